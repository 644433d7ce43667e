#pragma once
#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class MeshRenderer;
class ScrollView;

// A background that follows a horizontal scroll view: the shared material of its renderer
// slides by scrollSpeed for every full width the view scrolls, except at the view's two
// ends, where it stays as it is.
class BGScroll : public Component {
public:
    float scrollSpeed = 0.0f;
    ScrollView* _scroll = nullptr;
    MeshRenderer* meshRenderer = nullptr;  // its own, found when created

    // vector: the scroll view's normalised position.
    void OnScrollChange(glm::vec2 vector);

protected:
    void onCreate() override;
};

}  // namespace mg
