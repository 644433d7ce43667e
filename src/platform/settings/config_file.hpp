#pragma once
#include <filesystem>
#include <string_view>

namespace mg {

// Writes one of the player's configuration files whole: its folder made private to the user
// when missing, the text written beside it and renamed over, so that a run killed mid-write
// leaves the old file. False when it could not be written (the values then hold for this run
// only).
bool writeConfigFile(const std::filesystem::path& file, std::string_view text);

}  // namespace mg
