#pragma once

namespace mg {

class Engine;

// Creates the objects that the boot scene holds and every later scene relies on (the save
// manager, loaded as at boot, the rewarded-video manager with the video service's settings,
// the banner manager with the banner service's, and the notice that progress is not being
// saved) unless they exist already, so that a run that starts in another scene than "Boot"
// finds them too. Installed as the scene bootstrap; safe to call again within the same scene
// load.
void ensureLongLivedObjects(Engine& engine);

}  // namespace mg
