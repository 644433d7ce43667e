// The glTF reader's one definition in the program.
#define TINYGLTF_IMPLEMENTATION
#include "frontend/models/gltf_file.hpp"

namespace mg {

namespace {

// A model with a picture in it is refused, rather than drawn without it.
bool refusePicture(tinygltf::Image*, const int, std::string* error, std::string*, int, int,
                   const unsigned char*, int, void*) {
    if (error) *error = "holds a picture, and the game's models are flat-coloured";
    return false;
}

}  // namespace

bool readGltfBinary(const std::filesystem::path& file, tinygltf::Model& model, std::string& error) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(refusePicture, nullptr);
    std::string warning;
    if (!std::filesystem::is_regular_file(file)) {
        error = "no such file";
        return false;
    }
    const bool read = loader.LoadBinaryFromFile(&model, &error, &warning, file.string());
    if (!read && error.empty()) error = "not a glTF binary file";
    return read;
}

}  // namespace mg
