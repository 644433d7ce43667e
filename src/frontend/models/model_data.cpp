/*
 * Looks up a model's clips, parts and joints by name with a linear search that takes the first
 * match.
 */
#include "frontend/models/model_data.hpp"

#include <algorithm>

namespace mg {

namespace {

template <typename T>
const T* named(const std::vector<T>& list, std::string_view name) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const T& item) { return item.name == name; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

const ModelData::Clip* ModelData::clip(std::string_view clipName) const {
    return named(clips, clipName);
}

const ModelData::Part* ModelData::part(std::string_view partName) const {
    return named(parts, partName);
}

int ModelData::joint(std::string_view jointName) const {
    const Joint* found = named(joints, jointName);
    // `found` points into `joints`, so the subtraction gives its index: the third joint gives 2.
    return found ? static_cast<int>(found - joints.data()) : -1;
}

}  // namespace mg
