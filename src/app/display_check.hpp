#pragma once

namespace mg {

// Whether the window just opened is on a screen a player can see. Without a display SDL
// falls back to its offscreen driver, and the game would then play on unseen until killed.
// A driver asked for by name in SDL_VIDEODRIVER (offscreen, in tests) is taken as meant.
bool windowIsVisible();

}  // namespace mg
