#pragma once
#include <filesystem>
#include <system_error>

namespace mg {

// The folder that holds the preference store and the analytics log: the one asked for, or
// $XDG_DATA_HOME/marrowgate, or ~/.local/share/marrowgate. Throws when there is no home to
// put it in.
std::filesystem::path dataDirectoryPath(const std::filesystem::path& requested);
// That folder, created when missing; failure is an exception that says which folder.
std::filesystem::path prepareDataDirectory(const std::filesystem::path& requested);

// Where what may be deleted at any time is kept (the linked GL programs):
// $XDG_CACHE_HOME/marrowgate, or ~/.cache/marrowgate; empty when there is no home.
std::filesystem::path cacheDirectoryPath();

// Where the player's own desktop choices are kept: $XDG_CONFIG_HOME/marrowgate, or
// ~/.config/marrowgate; empty when there is no home.
std::filesystem::path configDirectoryPath();

// Creates each missing folder of the path readable and writable by the user alone (0700),
// as the XDG base directory rules ask of the folders a program makes; folders already
// there keep their modes.
void createPrivateDirectories(const std::filesystem::path& dir, std::error_code& error);

}  // namespace mg
