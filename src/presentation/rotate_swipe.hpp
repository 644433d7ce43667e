#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/component.hpp"
#include "platform/input/touch.hpp"

namespace mg {

class SceneObject;

// A display model that spins by itself and that the player can turn with a finger. While a
// finger moves across the touch area the model turns about the world's vertical axis, grows
// by half and the interface elements around it shrink to nothing; once no finger touches
// the screen it spins again at its own size and the elements come back.
class RotateSwipe : public Component {
public:
    static constexpr float SwipeScale = 1.5f;

    // The touch area's share of the screen, as it is computed when enabled.
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        bool contains(glm::vec2 p) const {
            return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
        }
    };

    float manualRotateSpeed = 5.0f;  // automatic spin, degrees a second
    float rotateSpeed = 0.5f;        // degrees of turn per pixel of finger movement
    bool onlyManualRotation = true;  // ignore touches
    bool x_Axis = false;
    bool y_Axis = false;
    bool z_Axis = false;
    std::vector<SceneObject*> UIElements;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    Touch touch;
    Rect _rect;  // screen pixels, origin at the bottom left
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 defaultScale{1.0f};
    bool isScaled = false;

    void ShowUIElements();
    void HideUIElements();

protected:
    void onEnable() override;
    void onLateFrame() override;
};

}  // namespace mg
