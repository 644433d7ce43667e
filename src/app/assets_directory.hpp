#pragma once
#include <filesystem>

namespace mg {

// The folder that holds settings.toml and the sounds, pictures and textures:
// $MARROWGATE_ASSETS; else, installed, share/marrowgate beside the binary's bin folder;
// else, in the source tree, the first "assets" folder found walking up from the
// executable; else share/marrowgate under the prefix the build was configured with. A
// folder that lacks any of them is an exception naming the folder and MARROWGATE_ASSETS,
// so that a broken install says so instead of starting without its pictures.
std::filesystem::path findAssetsDirectory();

}  // namespace mg
