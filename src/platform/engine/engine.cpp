/*
 * Runs the game one frame at a time over a tree of objects and decides when each component hook is
 * called. Scene loads, destroys and first starts requested during a frame are only queued, and
 * frame() carries them out at fixed points. Each change to the tree or to activity raises one
 * version number, and the hook passes rebuild their cached component lists when it differs. While
 * a scene builder runs, the building flag holds back the create, enable and disable hooks until
 * the whole scene stands.
 */
#include "platform/engine/engine.hpp"

#include <algorithm>
#include <atomic>
#include <iostream>

namespace mg {

namespace {

// Walks the live child lists depth first, a parent before its children, so visit must not add or
// remove objects. With activeOnly, an inactive object is skipped together with everything below
// it.
void visitObjects(const std::vector<std::unique_ptr<SceneObject>>& objects, bool activeOnly,
                  const std::function<void(SceneObject&)>& visit) {
    for (const auto& object : objects) {
        if (activeOnly && !object->activeInScene()) continue;
        visit(*object);
        visitObjects(object->children(), activeOnly, visit);
    }
}

SceneObject* findNamed(const std::vector<std::unique_ptr<SceneObject>>& objects,
                       std::string_view name, bool includeInactive) {
    for (const auto& object : objects) {
        if (!includeInactive && !object->activeInScene()) continue;
        if (object->name == name) return object.get();
        if (auto* found = findNamed(object->children(), name, includeInactive)) return found;
    }
    return nullptr;
}

// Follows the rest of a path below one candidate; every step must be active unless
// inactive objects are wanted.
SceneObject* descend(SceneObject* from, std::string_view rest, bool includeInactive) {
    // For "A/B/C" the rest is "B/C": the first turn steps to child B and leaves "C", the second
    // steps to C and leaves nothing, which ends the loop. A null child ends it too, and an empty
    // rest returns the candidate itself.
    while (from && !rest.empty()) {
        const auto slash = rest.find('/');
        from = from->child(rest.substr(0, slash));
        if (from && !includeInactive && !from->activeInScene()) return nullptr;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return from;
}

// A candidate that has the first name but lacks the rest of the path does not end the search: it
// goes on below that candidate and then through later ones.
SceneObject* findPathFrom(const std::vector<std::unique_ptr<SceneObject>>& objects,
                          std::string_view first, std::string_view rest, bool includeInactive) {
    for (const auto& object : objects) {
        if (!includeInactive && !object->activeInScene()) continue;
        if (object->name == first)
            if (auto* found = descend(object.get(), rest, includeInactive)) return found;
        if (auto* found = findPathFrom(object->children(), first, rest, includeInactive))
            return found;
    }
    return nullptr;
}

}  // namespace

Engine::Engine() = default;

std::uint64_t Engine::firstVersion() {
    // Each engine counts in a range of its own, 2^32 changes wide.
    static std::atomic<std::uint64_t> engines{0};
    return engines.fetch_add(1) << 32;
}

Engine::~Engine() {
    // Sequence frames may hold pointers into objects: free them first.
    scheduler.clear();
    rootObjects.clear();
}

void Engine::registerScene(std::string name, SceneBuilder builder) {
    scenes[std::move(name)] = std::move(builder);
}

bool Engine::hasScene(std::string_view name) const {
    return scenes.find(name) != scenes.end();
}

void Engine::loadScene(std::string name) {
    if (!hasScene(name)) {
        std::cerr << "marrowgate: no scene named \"" << name << "\"\n";
        return;
    }
    // A later request in the same frame replaces this one. The name is known to be registered
    // here, which performSceneLoad relies on when it looks up the builder with at().
    pendingScene = std::move(name);
}

void Engine::reloadActiveScene() {
    if (!activeSceneName.empty()) pendingScene = activeSceneName;
}

SceneObject& Engine::createObject(std::string name) {
    auto created = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *created;
    rootObjects.push_back(std::move(created));
    structureChanged();
    ref.refreshActivity(true);
    return ref;
}

void Engine::destroy(SceneObject& object) {
    // A second call finds the flag set and returns, so an object is queued once; the same holds
    // for anything inside a subtree that destroyNow has already marked.
    if (object.destroying) return;
    object.destroying = true;
    destroyQueue.push_back(&object);
}

void Engine::keepAcrossScenes(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    root->kept = true;
}

SceneObject* Engine::find(std::string_view name) const {
    return findNamed(rootObjects, name, false);
}

SceneObject* Engine::findPath(std::string_view path, bool includeInactive) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return findPathFrom(rootObjects, first, rest, includeInactive);
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    visitObjects(rootObjects, true, [&](SceneObject& o) {
        if (!found && o.tag == tag) found = &o;
    });
    return found;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    visitObjects(rootObjects, true, [&](SceneObject& o) {
        if (o.tag == tag) found.push_back(&o);
    });
    return found;
}

// Active here is about the object: its disabled components are visited as well, so a caller that
// needs enabled ones must check.
void Engine::forEachActiveComponent(const std::function<void(Component&)>& visit) const {
    visitObjects(rootObjects, true, [&](SceneObject& o) {
        for (const auto& c : o.components()) visit(*c);
    });
}

void Engine::forEachObject(const std::function<void(SceneObject&)>& visit) const {
    visitObjects(rootObjects, false, visit);
}

// --- lifecycle

void Engine::enable(Component& component) {
    if (component.enabledCalled || !component.isEnabled || !component.created) return;
    component.enabledCalled = true;
    if (!component.started) pendingStarts.push_back(&component);
    component.onEnable();
}

void Engine::disable(Component& component) {
    if (!component.enabledCalled) return;
    component.enabledCalled = false;
    component.onDisable();
}

void Engine::createAndEnable(const std::vector<SceneObject*>& objects) {
    if (building) return;  // the scene load runs these once the builder is done
    // The components are copied to a flat list before any hook runs, because a hook may add
    // components or objects and so move the vectors being walked. The onCreate loop finishes
    // before the enabling loop begins, so onEnable can use what other components set up.
    std::vector<Component*> list;
    for (SceneObject* o : objects)
        for (const auto& c : o->components()) list.push_back(c.get());
    for (Component* c : list) {
        if (c->created || !c->owner->activeInScene()) continue;
        c->created = true;
        c->onCreate();
    }
    for (Component* c : list)
        if (c->owner->activeInScene()) enable(*c);
}

void Engine::objectsActivated(const std::vector<SceneObject*>& objects) {
    structureChanged();
    createAndEnable(objects);
}

void Engine::objectsDeactivated(const std::vector<SceneObject*>& objects) {
    structureChanged();
    for (SceneObject* o : objects) {
        for (const auto& c : o->components()) {
            scheduler.stopOwnedBy(*c);
            if (!building) disable(*c);
        }
    }
}

void Engine::componentAdded(Component& component) {
    structureChanged();
    if (building) return;
    component.created = true;
    component.onCreate();
    if (component.owner->activeInScene()) enable(component);
}

void Engine::componentEnabledChanged(Component& component) {
    structureChanged();
    if (building) return;
    if (component.isEnabled)
        enable(component);
    else
        disable(component);
}

void Engine::runPendingStarts() {
    // Starts may enable further components; those start in the same pass.
    for (int round = 0; round < 16 && !pendingStarts.empty(); ++round) {
        // Swapping empties the queue before the hooks run, so components they enable land in a
        // fresh list for the next round. After 16 rounds the rest stay queued for the next frame,
        // so starts that keep enabling others cannot hang this one.
        std::vector<Component*> due;
        due.swap(pendingStarts);
        for (Component* c : due) {
            // A component enabled, disabled and enabled again before its start is queued twice;
            // the second entry stops here.
            if (c->started) continue;
            if (!c->isActiveAndEnabled()) {
                continue;  // it queues again when it is next enabled
            }
            c->started = true;
            c->onStart();
        }
    }
}

namespace {

void collectActive(const std::vector<std::unique_ptr<SceneObject>>& objects,
                   std::vector<Component*>& out) {
    for (const auto& object : objects) {
        if (!object->activeInScene()) continue;
        for (const auto& c : object->components()) out.push_back(c.get());
        collectActive(object->children(), out);
    }
}

}  // namespace

const std::vector<Component*>& Engine::activeComponents() {
    if (hookTargetsVersion != structureChanges) {
        hookTargets.clear();
        collectActive(rootObjects, hookTargets);
        hookTargetsVersion = structureChanges;
    }
    return hookTargets;
}

void Engine::runHook(HookPass& pass) {
    // The base version of a hook sets the component's bit when called, which marks the pass stale;
    // the next pass then rebuilds without that component.
    if (pass.version != structureChanges || pass.stale) {
        pass.targets.clear();
        for (Component* c : activeComponents())
            if (!(c->unusedHooks & pass.bit)) pass.targets.push_back(c);
        pass.version = structureChanges;
        pass.stale = false;
    }
    // Only a pass's start rebuilds the list, so a hook that changes the structure leaves it
    // alone until the next pass; the components it lists stay alive until the frame's end.
    for (std::size_t i = 0; i < pass.targets.size(); ++i) {
        Component* c = pass.targets[i];
        // The list dates from the start of the pass and can hold unstarted or disabled components,
        // so each is checked just before its call: an earlier hook may have switched it off.
        if (!c->enabledCalled || !c->started || !c->owner->activeInScene()) continue;
        (c->*pass.hook)();
        if (c->unusedHooks & pass.bit) pass.stale = true;
    }
}

void Engine::destroyNow(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    subtree.push_back(&object);
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (const auto& c : subtree[i]->children()) subtree.push_back(c.get());

    for (SceneObject* o : subtree) {
        o->destroying = true;
        for (const auto& c : o->components()) {
            scheduler.stopOwnedBy(*c);
            disable(*c);
        }
    }
    for (SceneObject* o : subtree) {
        for (const auto& c : o->components()) {
            if (c->created) c->onDestroy();
            // A destroyed component left in this queue would be a dangling pointer at the next
            // start pass.
            std::erase(pendingStarts, c.get());
        }
    }

    structureChanged();
    auto& siblings = object.parentObject ? object.parentObject->childObjects : rootObjects;
    std::erase_if(siblings, [&](const auto& o) { return o.get() == &object; });
}

void Engine::destroyPending() {
    while (!destroyQueue.empty()) {
        std::vector<SceneObject*> queue;
        queue.swap(destroyQueue);
        // An object goes with its destroyed ancestor; destroying it first would leave the
        // ancestor's list holding a freed pointer.
        std::vector<SceneObject*> tops;
        for (SceneObject* o : queue) {
            bool underQueued = false;
            for (SceneObject* p = o->parent(); p; p = p->parent())
                underQueued = underQueued || p->destroying;
            if (!underQueued) tops.push_back(o);
        }
        for (SceneObject* o : tops) destroyNow(*o);
    }
}

void Engine::performSceneLoad() {
    const std::string name = std::move(pendingScene);
    // Clearing the request first lets a hook that runs during the load ask for another scene,
    // which the next frame then loads.
    pendingScene.clear();
    destroyPending();
    std::vector<SceneObject*> leaving;
    for (const auto& root : rootObjects)
        if (!root->kept) leaving.push_back(root.get());
    for (SceneObject* root : leaving) destroyNow(*root);
    destroyPending();  // anything that the leaving objects destroyed on their way out
    visualEffects.clear();

    activeSceneName = name;
    building = true;
    if (sceneBootstrap) sceneBootstrap(*this);
    scenes.at(name)(*this);
    building = false;

    // Kept objects are in this list too; their created and enabledCalled flags stop onCreate and
    // onEnable from running a second time.
    std::vector<SceneObject*> active;
    visitObjects(rootObjects, true, [&](SceneObject& o) { active.push_back(&o); });
    createAndEnable(active);
}

void Engine::frame(double realSeconds) {
    const int physicsSteps = gameClock.beginFrame(realSeconds);
    // Load, then starts, then physics: a new scene's components get their onStart before their
    // first step.
    if (!pendingScene.empty()) performSceneLoad();
    runPendingStarts();
    for (int i = 0; i < physicsSteps; ++i) {
        runHook(physicsPass);
        if (physicsWorldStep) physicsWorldStep(Clock::PhysicsStep);
    }
    runHook(framePass);
    scheduler.resumeDue();
    runHook(lateFramePass);
    if (drawHook) drawHook();
    scheduler.resumeEndOfFrame();
    // Destroying comes last, so the raw pointers in the hook lists stay good through the frame's
    // hooks and drawing.
    destroyPending();
}

}  // namespace mg
