#pragma once

namespace mg {

// A run that starts straight in a scene other than the boot (--scene, --level) finds the
// store as a boot would have left it: the save record loaded (or created) and the boot's
// first-run values or one-time copy written. Call before the first frame.
void prepareStoreForDirectStart();

}  // namespace mg
