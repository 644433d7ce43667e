/*
 * Loads a folder of models into a vector and finds them there by name; nothing here changes the
 * vector after the constructor, which keeps indices and references valid.
 */
#include "frontend/models/model_library.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "frontend/models/model_reader.hpp"

namespace mg {

ModelLibrary::ModelLibrary(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".glb") files.push_back(entry.path());
    // The system lists a folder in no set order; sorting by path keeps the indices, and which bad
    // file is reported first, the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) models.push_back(readModel(file));
}

std::size_t ModelLibrary::indexOf(std::string_view name) const {
    const auto it = std::find_if(models.begin(), models.end(),
                                 [&](const ModelData& m) { return m.name == name; });
    if (it == models.end()) throw std::runtime_error("no model named " + std::string(name));
    return static_cast<std::size_t>(it - models.begin());
}

const ModelData& ModelLibrary::get(std::string_view name) const {
    return models[indexOf(name)];
}

}  // namespace mg
