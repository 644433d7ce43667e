#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

#include "frontend/models/model_data.hpp"

namespace mg {

// Every model of the game, read from the models folder at start-up, so that a model that
// cannot be read stops the start with its file's name rather than drawing nothing later.
class ModelLibrary {
public:
    // Reads every .glb file of `folder` (none when the folder is absent); throws
    // std::runtime_error naming the first file that cannot be read.
    explicit ModelLibrary(const std::filesystem::path& folder);

    // The model named (its file's name without the extension); throws std::runtime_error
    // when there is none, so that a look asking for a missing model is found at once.
    const ModelData& get(std::string_view name) const;
    // Its place in all(), the same for the library's life.
    std::size_t indexOf(std::string_view name) const;
    const std::vector<ModelData>& all() const { return models; }

private:
    std::vector<ModelData> models;
};

}  // namespace mg
