#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

class Graphic;
class RectTransform;
class Selectable;

// The look of a panel button beyond the tint of its face: while a finger holds it, its icon
// and label sink as if the button were pushed in; while it is not interactable its face
// turns grey and they fade, so that the button reads as unavailable at a glance.
class ButtonFace : public Component {
public:
    static constexpr float PressDepth = 6.0f;  // reference pixels the content sinks
    static constexpr float DisabledOpacity = 0.45f;

    Color disabledColour = theme::DisabledFace;

    // A graphic on the button (icon, label) that follows its state.
    void addContent(Graphic& graphic);

protected:
    void onCreate() override;
    void onLateFrame() override;

private:
    struct Content {
        Graphic* graphic;
        RectTransform* rect;
        glm::vec2 position;
        float opacity;
    };
    Selectable* control = nullptr;
    Graphic* face = nullptr;
    Color faceColour;
    std::vector<Content> contents;
};

}  // namespace mg
