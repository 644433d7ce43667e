#pragma once
#include <functional>
#include <string>

#include "platform/engine/sequence.hpp"

namespace mg {

class Engine;
class ReferenceList;
class SceneObject;
struct Services;

// Base of every behaviour attached to a SceneObject. All hooks run on the main thread and
// only while the component is enabled and its object is active in the scene:
//   onCreate     once, when the object is first active in the scene (even if the
//                component itself is disabled);
//   onEnable     each time the component becomes enabled and active;
//   onStart      once, before the first frame after it was first enabled, and after
//                every onCreate of the same scene load has run;
//   onPhysicsStep  every fixed step of 0.02 s of game time;
//   onFrame, onLateFrame  every frame, before and after due sequences and timers;
//   onDisable    each time it stops being enabled and active;
//   onDestroy    once, when the object is destroyed, if onCreate has run.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *owner; }
    Engine& engine() const;
    Services& services() const;

    bool enabled() const { return isEnabled; }
    void setEnabled(bool value);
    // Enabled, and the object is active in the scene.
    bool isActiveAndEnabled() const;

    // Runs a timed sequence owned by this component: it starts at once, runs to its first
    // wait, and is stopped and freed when this component's object is deactivated or
    // destroyed, whichever object's method the sequence runs.
    void startSequence(Sequence sequence);
    void stopAllSequences();

    // Calls action after firstDelay seconds of game time, then every interval seconds,
    // until stopRepeating or until this component's object is deactivated.
    int startRepeating(std::function<void()> action, double firstDelay, double interval);
    void stopRepeating(int timerId);

    // Names into list each reference that the builder of its scene must set (see
    // platform/engine/references.hpp); a component that needs none lists nothing.
    virtual void listReferences(ReferenceList& /*list*/) const {}

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // The three repeating hooks: a component that does not override one is called once and
    // then left out of that pass. An override must not call these base versions.
    virtual void onPhysicsStep() { unusedHooks |= PhysicsStepHook; }
    virtual void onFrame() { unusedHooks |= FrameHook; }
    virtual void onLateFrame() { unusedHooks |= LateFrameHook; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class Engine;

    static constexpr unsigned PhysicsStepHook = 1u, FrameHook = 2u, LateFrameHook = 4u;
    unsigned unusedHooks = 0;  // the repeating hooks this component leaves to the base

    SceneObject* owner = nullptr;
    bool isEnabled = true;
    bool created = false;
    bool started = false;
    bool enabledCalled = false;  // onEnable ran more recently than onDisable
};

}  // namespace mg
