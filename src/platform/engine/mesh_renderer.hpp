#pragma once
#include <memory>

#include "platform/engine/component.hpp"
#include "platform/engine/material.hpp"

namespace mg {

// Draws its object with a material that other renderers may share: changing the shared
// material (its texture offset, say) changes every object that uses it.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial = std::make_shared<Material>();
};

}  // namespace mg
