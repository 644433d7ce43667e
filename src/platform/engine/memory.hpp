#pragma once

namespace mg {

// Hands memory that the game has freed back to the system where the C library can, so
// that a scene change on a phone leaves the next scene as much room as possible.
void reclaimUnusedMemory();

}  // namespace mg
