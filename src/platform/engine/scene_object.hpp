#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/transform.hpp"

namespace mg {

class Engine;

// A node of the scene tree: a name, a tag, a layer, an own active flag, a transform and
// components. It is active in the scene when it and all its parents are active. Objects
// are created and owned by the Engine (roots) or by their parent (children).
class SceneObject {
public:
    static constexpr int LayerCount = 32;

    SceneObject(Engine& engine, std::string objectName);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform;

    Engine& engine() const { return *owningEngine; }

    bool activeSelf() const { return activeFlag; }
    bool activeInScene() const { return activeInHierarchy; }
    // Changes the own flag; objects whose activity in the scene changes get their
    // onCreate/onEnable or onDisable at once, and deactivation stops their sequences.
    void setActive(bool value);

    SceneObject* parent() const { return parentObject; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return childObjects; }
    // Creates a child, active by default.
    SceneObject& createChild(std::string childName);
    SceneObject* child(std::string_view childName) const;
    // "A/B/C" below this object.
    SceneObject* findPath(std::string_view path) const;
    std::string path() const;  // "Root/Child/..." from the top of the tree

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }

    template <class T>
    T* get() const {
        for (const auto& c : componentList)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    // First component of type T on this object or its descendants (active or not).
    template <class T>
    T* getInChildren() const {
        if (T* own = get<T>()) return own;
        for (const auto& c : childObjects)
            if (T* found = c->getInChildren<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

    bool keptAcrossScenes() const { return kept; }
    bool destroyPending() const { return destroying; }

    glm::mat4 worldMatrix() const;
    glm::vec3 worldPosition() const;

private:
    friend class Engine;

    void attach(std::unique_ptr<Component> component);
    void refreshActivity(bool parentActive);
    void collectActivityChange(bool now, std::vector<SceneObject*>& changed);

    Engine* owningEngine;
    SceneObject* parentObject = nullptr;
    std::vector<std::unique_ptr<SceneObject>> childObjects;
    std::vector<std::unique_ptr<Component>> componentList;
    bool activeFlag = true;
    bool activeInHierarchy = false;
    bool kept = false;
    bool destroying = false;
};

}  // namespace mg
