/*
 * Marks a subject's whole object tree with one layer and works out, on each call, a camera pose
 * that orbits the subject's position.
 */
#include "platform/ui/model_view.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/scene_object.hpp"

namespace mg {

namespace {

void putOnLayer(SceneObject& object, int layer) {
    object.layer = layer;
    for (const auto& child : object.children()) putOnLayer(*child, layer);
}

}  // namespace

void ModelView::setSubject(SceneObject* subject) {
    subjectObject = subject;
    if (subject) putOnLayer(*subject, OwnLayer);
}

glm::mat4 ModelView::eyeMatrix() const {
    if (!subjectObject) return glm::mat4(1.0f);
    // The pitch is negated because a positive turn about +x would lower the +z offset. At pitch 90
    // and yaw 0 the eye stands straight above.
    const glm::quat turn = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(-pitchDegrees), glm::vec3(1, 0, 0));
    const glm::vec3 eye = subjectObject->worldPosition() + turn * glm::vec3(0, 0, distance);
    return glm::translate(glm::mat4(1.0f), eye) * glm::mat4_cast(turn);
}

}  // namespace mg
