#pragma once
#include <filesystem>
#include <string>

// The glTF reader's declarations: no pictures (the game's models are flat-coloured) and no
// files beside the model (a binary model holds everything it needs).
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

namespace mg {

// Reads a glTF binary file; false with the reason in `error` when it cannot.
bool readGltfBinary(const std::filesystem::path& file, tinygltf::Model& model, std::string& error);

}  // namespace mg
