/*
 * Builds one slot per weapon under a shared parent and points a ModelView at that parent. Each
 * model is measured by the box its parts fill, shifted so that the middle of the box lies at the
 * slot's origin, and its slot is scaled until its reach is 1. With that common reach, the single
 * eye distance worked out at the end suits every weapon.
 */
#include "content/world/weapon_turntable.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "content/world/turn_from_start.hpp"
#include "content/world/weapon_models.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/model_view.hpp"
#include "presentation/rotate_swipe.hpp"

namespace mg {

namespace {

// The middle of a model's parts in its own frame, and how far they reach from it across
// the turntable (in x and z) and up or down (in y).
struct Extent {
    glm::vec3 middle{0.0f};
    float across = 0.0f, up = 0.0f;
};

Extent extentOf(const RenderShape& shape) {
    // The corners start inside out so that the first part replaces both; the result means
    // something only for a shape with at least one part.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const RenderPart& part : shape.parts) {
        const glm::mat3 turn = glm::mat3_cast(part.rotation);
        const glm::vec3 half = 0.5f * part.size;
        glm::vec3 reach(0.0f);
        // Adds up what each of the part's own axes contributes along the model's axes, giving the
        // upright box round a turned part: half sizes (1, 2) in x and y, turned 90 degrees about
        // z, reach (2, 1).
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(turn[axis]) * half[axis];
        low = glm::min(low, part.center - reach);
        high = glm::max(high, part.center + reach);
    }
    const glm::vec3 half = 0.5f * (high - low);
    // The x and z halves combine into a radius, which holds at every angle of the turn about y:
    // halves of 3 and 4 give 5.
    return {0.5f * (low + high), glm::length(glm::vec2(half.x, half.z)), half.y};
}

}  // namespace

std::array<SceneObject*, WeaponCount> buildWeaponTurntable(SceneObject& widget,
                                                           const TurntableLook& look,
                                                           const std::string& slotName) {
    ModelView& view = widget.add<ModelView>();
    view.fieldOfView = look.fieldOfView;
    view.pitchDegrees = look.pitchDegrees;

    std::array<SceneObject*, WeaponCount> slots{};
    SceneObject& turntable = widget.createChild("Turntable");
    for (int i = 0; i < WeaponCount; ++i) {
        SceneObject& slot = turntable.createChild(slotName + "[" + std::to_string(i) + "]");
        slot.add<TurnFromStart>().start = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
        auto& turning = slot.add<RotateSwipe>();
        turning.y_Axis = true;
        turning.manualRotateSpeed = look.degreesPerSecond;
        turning.onlyManualRotation = !look.fingerTurns;
        SceneObject& model = addBareWeaponModel(slot, i);
        const Extent extent = extentOf(*model.get<RenderShape>());
        // Cancels the middle inside the slot, so that the slot's turn and scale act about the
        // model's middle and not its origin.
        model.transform.position = -extent.middle;
        // Height is converted to the width it would need: in a 400 by 200 widget an up of 1 counts
        // as 2, so a tall model is limited by its height.
        const float reach = std::max(extent.across, extent.up * look.size.x / look.size.y);
        slot.transform.localScale = glm::vec3(1.0f / reach);
        slot.setActive(false);
        slots[static_cast<std::size_t>(i)] = &slot;
    }
    // Half the rectangle's width sees a reach of 1, with the margin, at the distance of the eye.
    const float halfWidthSlope =
        std::tan(glm::radians(0.5f * look.fieldOfView)) * look.size.x / look.size.y;
    // A 90 degree field of view and a 400 by 200 widget give a slope of 2, so a margin of 1.2 puts
    // the eye 0.6 away.
    view.distance = look.margin / halfWidthSlope;
    view.setSubject(&turntable);
    return slots;
}

}  // namespace mg
