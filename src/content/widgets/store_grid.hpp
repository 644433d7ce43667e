#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace mg {

// Lays the shown children of its object out in centred rows of equal cells, as few rows as
// maxColumns allows and the rows as even as they can be, so that a category's weapons stay
// together whichever rows are hidden.
class StoreGrid : public Component {
public:
    glm::vec2 cell{260.0f, 360.0f};
    glm::vec2 spacing{18.0f, 24.0f};
    int maxColumns = 5;

    void arrange();

protected:
    void onEnable() override;
    void onLateFrame() override;

private:
    std::uint64_t arrangedAt = ~std::uint64_t{0};  // the structure version arranged for
};

}  // namespace mg
