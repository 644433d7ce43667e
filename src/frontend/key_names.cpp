/*
 * Turns the window library's key positions into bindable names, and finds the position for a name
 * by trying that same conversion on one code after another.
 */
#include "frontend/key_names.hpp"

namespace mg {

std::optional<std::string> bindableKeyName(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return std::string(1, static_cast<char>('A' + (code - SDL_SCANCODE_A)));
    // The library numbers the digits from 1 to 9, then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return std::string(1, static_cast<char>('1' + (code - SDL_SCANCODE_1)));
    switch (code) {
        case SDL_SCANCODE_0:
            return "0";
        case SDL_SCANCODE_SPACE:
            return "Space";
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT:
            return "Shift";
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL:
            return "Ctrl";
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT:
            return "Alt";
        default:
            return std::nullopt;
    }
}

// Codes are tried from the lowest up and the first match wins, so a name shared by two keys gives
// the left one: "Shift" comes back as SDL_SCANCODE_LSHIFT. A code without a name yields an empty
// optional, which equals no string.
SDL_Scancode scancodeOfKey(std::string_view name) {
    for (int code = SDL_SCANCODE_UNKNOWN; code < SDL_NUM_SCANCODES; ++code) {
        const auto scancode = static_cast<SDL_Scancode>(code);
        if (bindableKeyName(scancode) == name) return scancode;
    }
    return SDL_SCANCODE_UNKNOWN;
}

}  // namespace mg
