#pragma once
#include <filesystem>

namespace mg {

// The folder that holds the preference store, the analytics log and the kept GL programs:
// the one asked for, or $XDG_DATA_HOME/marrowgate, or ~/.local/share/marrowgate. Throws
// when there is no home to put it in.
std::filesystem::path dataDirectoryPath(const std::filesystem::path& requested);
// That folder, created when missing; failure is an exception that says which folder.
std::filesystem::path prepareDataDirectory(const std::filesystem::path& requested);

// The folder that holds settings.toml, sounds and pictures: $MARROWGATE_ASSETS; else,
// installed, share/marrowgate beside the binary's bin folder; else, in the source tree,
// the first "assets" folder found walking up from the executable; else share/marrowgate
// under the prefix the build was configured with.
std::filesystem::path findAssetsDirectory();

}  // namespace mg
