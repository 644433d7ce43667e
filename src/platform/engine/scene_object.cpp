/*
 * Keeps the object tree and each object's cached activity, which combines its own flag, its
 * parent's activity and pending destruction. Activity changes run down the tree first, then reach
 * the engine as one list. Paths and world matrices are worked out from the parent links on each
 * call.
 */
#include "platform/engine/scene_object.hpp"

#include "platform/engine/engine.hpp"

namespace mg {

SceneObject::SceneObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), owningEngine(&engine) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool value) {
    if (activeFlag == value) return;
    activeFlag = value;
    refreshActivity(parentObject ? parentObject->activeInHierarchy : true);
}

void SceneObject::refreshActivity(bool parentActive) {
    const bool now = parentActive && activeFlag && !destroying;
    if (now == activeInHierarchy) return;
    std::vector<SceneObject*> changed;
    // Flags across the subtree are settled before the engine is told, so hooks it runs see the
    // final activity.
    collectActivityChange(now, changed);
    if (now)
        owningEngine->objectsActivated(changed);
    else
        owningEngine->objectsDeactivated(changed);
}

void SceneObject::collectActivityChange(bool now, std::vector<SceneObject*>& changed) {
    activeInHierarchy = now;
    changed.push_back(this);
    for (auto& c : childObjects) {
        const bool childNow = now && c->activeFlag && !c->destroying;
        // A child switched off by its own flag stays inactive when its parent turns on, so its
        // subtree is skipped.
        if (childNow != c->activeInHierarchy) c->collectActivityChange(childNow, changed);
    }
}

SceneObject& SceneObject::createChild(std::string childName) {
    auto created = std::make_unique<SceneObject>(*owningEngine, std::move(childName));
    SceneObject& ref = *created;
    ref.parentObject = this;
    childObjects.push_back(std::move(created));
    // The child is already linked and stored here, so hooks can reach its parent.
    if (activeInHierarchy) ref.refreshActivity(true);  // tells the engine of the change
    return ref;
}

SceneObject* SceneObject::child(std::string_view childName) const {
    for (const auto& c : childObjects)
        if (c->name == childName) return c.get();
    return nullptr;
}

SceneObject* SceneObject::findPath(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        at = at->child(path.substr(0, slash));
        // For "A/B", the first pass looks up "A" and leaves "B"; the last name has no slash and
        // empties the path. An empty path returns this object, and a missing child ends the loop
        // with null.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const {
    return parentObject ? parentObject->path() + "/" + name : name;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& added = *component;
    componentList.push_back(std::move(component));
    // On an inactive object the component is only stored; the engine receives the object when it
    // becomes active.
    if (activeInHierarchy) owningEngine->componentAdded(added);
}

glm::mat4 SceneObject::worldMatrix() const {
    const glm::mat4 local = transform.localMatrix();
    return parentObject ? parentObject->worldMatrix() * local : local;
}

glm::vec3 SceneObject::worldPosition() const {
    return glm::vec3(worldMatrix()[3]);
}

}  // namespace mg
