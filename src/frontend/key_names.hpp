#pragma once
#include <SDL_scancode.h>

#include <optional>
#include <string>
#include <string_view>

namespace mg {

// The keyboard's keys that may be bound to a mission's action, between the window library's
// physical key positions and the names the controls file gives them. Both Shifts are Shift,
// both Ctrls Ctrl and both Alts Alt.
std::optional<std::string> bindableKeyName(SDL_Scancode code);
// SDL_SCANCODE_UNKNOWN for a name that is no bindable key.
SDL_Scancode scancodeOfKey(std::string_view name);

}  // namespace mg
