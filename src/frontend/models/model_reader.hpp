#pragma once
#include <filesystem>

#include "frontend/models/model_data.hpp"

namespace mg {

// The most joints a model's skeleton may have: what one draw of a skinned model takes.
inline constexpr int MaxModelJoints = 32;

// Reads one glTF binary model: its meshes' triangles with their materials' colours, the
// skin's joints and their clips. Throws std::runtime_error naming the file when it cannot
// be read or holds what the game cannot draw (lines or points, more than one skeleton,
// more than MaxModelJoints joints, eased curves with tangents, more than 65536 vertices).
ModelData readModel(const std::filesystem::path& file);

}  // namespace mg
