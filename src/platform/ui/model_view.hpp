#pragma once
#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class SceneObject;

// A 3D model shown in a UI rectangle: a weapon turning in the store, the weapon carried into
// a mission beside the level map. Put it on a widget (an object with a RectTransform under
// a canvas) and give it a subject, the scene object whose render shapes, with those of
// everything below it, make the model.
//
// Drawing order: when the UI renderer reaches this widget in its walk of the canvas (a
// parent before its children, siblings in order) it draws the subject through a camera of
// its own into the widget's rectangle, over the UI drawn so far and under whatever comes
// after, so that a panel opened later in the tree covers the model as it covers any picture.
// The model is drawn on a depth buffer cleared inside the rectangle only, lit from above the
// viewer's shoulder, with no sky and no fog: the UI beneath shows around it. A clip from a scroll
// view cuts it like the widget's other contents.
//
// The camera: it stands `distance` metres from the subject's world position, raised by
// `pitchDegrees` and swung by `yawDegrees` about the vertical (0 stands on the world's +z
// side), looks at that position, sees `fieldOfView` degrees from the rectangle's bottom to
// its top and the rectangle's own aspect across. It follows the subject's position but not
// its rotation, so that a subject turned by another component (Rotate) turns in front of it.
//
// World cameras never draw the subject: setSubject() puts the subject and everything below
// it on OwnLayer, which the world renderer skips. Objects added below the subject later go
// on that layer with another setSubject(). A subject may sit anywhere in the scene; as a
// child of this widget it is active exactly while the widget is, and the UI walk passes
// over it (it has no graphics).
//
// Without a front end (headless runs, QA scripts) nothing is drawn and nothing else
// changes: the subject's objects keep their active flags for scripts to check.
class ModelView : public Component {
public:
    static constexpr int OwnLayer = 31;

    float fieldOfView = 30.0f;  // vertical, degrees
    float distance = 2.0f;      // metres from the subject's position to the eye
    float pitchDegrees = 0.0f;  // the eye above the subject, looking down at it
    float yawDegrees = 0.0f;
    float nearClip = 0.05f;
    float farClip = 50.0f;

    SceneObject* subject() const { return subjectObject; }
    // Shows subject here, and here only; null shows nothing.
    void setSubject(SceneObject* subject);

    // The camera's world matrix (it looks along its own -z, +y up) for the subject's
    // current position; identity when there is no subject.
    glm::mat4 eyeMatrix() const;

private:
    SceneObject* subjectObject = nullptr;
};

}  // namespace mg
