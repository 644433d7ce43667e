#pragma once
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/settings.hpp"
#include "platform/settings/settings_error.hpp"

namespace mg {

// Builds the settings from the built-in defaults, then the shipped defaults file, then
// the user's file (when userFile is given), each key of a later file replacing the
// earlier value. The shipped file must exist and parse, and some file must give a valid
// pass phrase, or SettingsError is thrown. A user file that is missing or does not parse
// is reported on report and ignored as a whole. In either file a key of the wrong type,
// a pass phrase of the wrong form, or a key no setting has is reported and ignored; the
// other keys still count. Reports never contain the pass phrase.
Settings loadSettings(const std::filesystem::path& defaults, const std::filesystem::path* userFile,
                      std::ostream& report = std::cerr);

// Every key loadSettings reads, as "table.key", in the order settings.toml lists them.
std::vector<std::string> settingKeys();

// Six ASCII digits, two ASCII punctuation characters and three lower-case ASCII letters,
// in that order: the form of the save pass phrase.
bool isPassPhrase(std::string_view text);

// One of the graphics qualities: "auto", "low", "medium", "high".
bool isQualityName(std::string_view text);

// A plain mail address, "name@domain" of ASCII letters, digits and "._+-" ("." and "-" in
// the domain): it goes into the mail link as it stands, so that no character of it can add
// a header or another recipient.
bool isMailAddress(std::string_view text);

}  // namespace mg
