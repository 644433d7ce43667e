#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/clock.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/sequence_scheduler.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/engine/visual_effects.hpp"

namespace mg {

// The engine: the scene tree, the scene registry, the clock, the timed sequences and the
// frame loop. One frame runs, in this order: pending scene load; pending starts; physics
// steps; onFrame; due sequences and timers; onLateFrame; drawing; end-of-frame waits;
// pending destroys.
class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- scenes
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    // Both take effect at the start of the next frame. An unknown name is ignored.
    void loadScene(std::string name);
    void reloadActiveScene();
    const std::string& activeScene() const { return activeSceneName; }
    bool sceneLoadPending() const { return !pendingScene.empty(); }
    // The scene the next frame loads; empty when none is pending.
    const std::string& pendingSceneName() const { return pendingScene; }
    // Runs before every scene builder (long-lived objects that every scene expects).
    void setSceneBootstrap(SceneBuilder bootstrap) { sceneBootstrap = std::move(bootstrap); }

    // --- objects
    // A new root object, active by default.
    SceneObject& createObject(std::string name);
    // Removed at the end of the frame, with its children.
    void destroy(SceneObject& object);
    void keepAcrossScenes(SceneObject& object);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return rootObjects; }

    // --- queries; "active" means active in the scene
    SceneObject* find(std::string_view name) const;  // first active object so named
    // "A/B/C": an object named A anywhere, then its child B, then C. With includeInactive,
    // inactive objects are found too (the QA harness needs them).
    SceneObject* findPath(std::string_view path, bool includeInactive = false) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        forEachActiveComponent([&](Component& c) {
            if (auto* typed = dynamic_cast<T*>(&c)) found.push_back(typed);
        });
        return found;
    }
    template <class T>
    T* findFirst() const {
        T* found = nullptr;
        forEachActiveComponent([&](Component& c) {
            if (!found) found = dynamic_cast<T*>(&c);
        });
        return found;
    }
    void forEachActiveComponent(const std::function<void(Component&)>& visit) const;
    void forEachObject(const std::function<void(SceneObject&)>& visit) const;
    // Changes whenever an object or component comes or goes, or activity or an enabled
    // flag changes: lets per-frame systems keep what they found until it moves on. No two
    // engines of a process share a version, even one made where another stood.
    std::uint64_t structureVersion() const { return structureChanges; }

    // --- time
    Clock& clock() { return gameClock; }
    const Clock& clock() const { return gameClock; }
    SequenceScheduler& sequences() { return scheduler; }
    Random& random() { return rng; }
    // Transient effects for the world renderer; emptied when a scene loads.
    VisualEffects& effects() { return visualEffects; }
    const VisualEffects& effects() const { return visualEffects; }

    // --- frame
    // Runs one frame that took realSeconds of real time.
    void frame(double realSeconds);
    // Called after every fixed physics step's component hooks (the collision world).
    void setPhysicsWorldStep(std::function<void(double)> step) {
        physicsWorldStep = std::move(step);
    }
    void setDrawHook(std::function<void()> draw) { drawHook = std::move(draw); }
    // Services are set up by the application before the first frame.
    Services& services() { return serviceSet; }
    const Services& services() const { return serviceSet; }

private:
    friend class Component;
    friend class SceneObject;

    // Lifecycle bookkeeping, called by SceneObject and Component.
    void objectsActivated(const std::vector<SceneObject*>& objects);
    void objectsDeactivated(const std::vector<SceneObject*>& objects);
    void componentAdded(Component& component);
    void componentEnabledChanged(Component& component);

    void performSceneLoad();
    void runPendingStarts();
    struct HookPass {
        void (Component::*hook)();
        unsigned bit;  // Component::unusedHooks bit of this hook
        std::vector<Component*> targets;
        std::uint64_t version = ~std::uint64_t{0};
        bool stale = false;  // a target turned out to leave the hook to the base
    };
    void runHook(HookPass& pass);
    void structureChanged() { ++structureChanges; }
    static std::uint64_t firstVersion();
    const std::vector<Component*>& activeComponents();
    void createAndEnable(const std::vector<SceneObject*>& objects);
    void enable(Component& component);
    void disable(Component& component);
    void destroyNow(SceneObject& object);
    void destroyPending();

    Clock gameClock;
    SequenceScheduler scheduler{gameClock};
    Random rng;
    VisualEffects visualEffects;
    Services serviceSet;
    std::map<std::string, SceneBuilder, std::less<>> scenes;
    SceneBuilder sceneBootstrap;
    std::string activeSceneName;
    std::string pendingScene;
    std::vector<std::unique_ptr<SceneObject>> rootObjects;
    std::vector<SceneObject*> destroyQueue;
    bool building = false;  // hooks wait until the scene builder is done
    std::function<void(double)> physicsWorldStep;
    std::function<void()> drawHook;
    std::vector<Component*> pendingStarts;
    // Components of active objects in tree order, rebuilt when the structure changes.
    std::vector<Component*> hookTargets;
    std::uint64_t hookTargetsVersion = ~std::uint64_t{0};
    std::uint64_t structureChanges = firstVersion();
    // Each repeating hook's own list: the active components that implement it.
    HookPass physicsPass{&Component::onPhysicsStep, Component::PhysicsStepHook, {}};
    HookPass framePass{&Component::onFrame, Component::FrameHook, {}};
    HookPass lateFramePass{&Component::onLateFrame, Component::LateFrameHook, {}};
};

}  // namespace mg
