/*
 * Drives a fresh Engine one frame at a time and checks which component hooks run, in what order
 * and in which frame. Hook order is compared with an exact list, so an extra hook fails a test
 * just as a missing one does. Scene loads and destroys are requests that the next engine.frame
 * carries out, while switching a started component off calls its hook at once. The last test
 * builds a small object tree and looks objects up by name, path, tag and type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.hpp"

namespace mg {
namespace {

constexpr double Frame = 1.0 / 60.0;

// Writes each hook it receives into a shared log as "name:hook".
class Recorder : public Component {
public:
    // Keeps a reference to the caller's vector, so recorders on different objects append to one
    // list and their relative order shows.
    Recorder(std::vector<std::string>& calls, std::string label)
        : log(calls), name(std::move(label)) {}
    // Frames and physics steps are counted, not logged, so the exact log comparisons don't depend
    // on how many frames a test runs.
    int frames = 0;
    int physicsSteps = 0;

protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { ++physicsSteps; }
    void onFrame() override { ++frames; }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* hook) { log.push_back(name + ":" + hook); }
    std::vector<std::string>& log;
    std::string name;
};

// The recorders are attached in the order a, c, b, yet the hooks are expected in the order a, b,
// c: a parent comes before its child whatever the order of the add calls. Each hook finishes its
// pass over all objects before the next hook begins.
TEST(Lifecycle, SceneLoadCreatesEverythingBeforeAnyStart) {
    Engine engine;
    std::vector<std::string> log;
    engine.registerScene("S", [&](Engine& e) {
        e.createObject("a").add<Recorder>(log, "a");
        auto& b = e.createObject("b");
        b.createChild("c").add<Recorder>(log, "c");
        b.add<Recorder>(log, "b");
        // Checked inside the builder, after all three adds, so a hook fired by add itself is
        // caught here.
        EXPECT_TRUE(log.empty()) << "no hook may run while the scene is being built";
    });
    engine.loadScene("S");
    EXPECT_TRUE(log.empty()) << "a scene load waits for the next frame";
    engine.frame(Frame);
    const std::vector<std::string> expected{"a:create", "b:create", "c:create",
                                            "a:enable", "b:enable", "c:enable",
                                            "a:start",  "b:start",  "c:start"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(engine.activeScene(), "S");
}

TEST(Lifecycle, ActivityFollowsParentsAndStartRunsOnce) {
    Engine engine;
    std::vector<std::string> log;
    auto& parent = engine.createObject("parent");
    auto& child = parent.createChild("child");
    auto& rec = child.add<Recorder>(log, "c");
    engine.frame(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"c:create", "c:enable", "c:start"}));

    log.clear();
    // Deactivating the parent takes the child out of the scene but leaves the child's own flag
    // set, which is why the next two checks differ.
    parent.setActive(false);
    EXPECT_FALSE(child.activeInScene());
    EXPECT_TRUE(child.activeSelf());
    child.setActive(false);  // already inactive in the scene: nothing more happens
    // The child's own flag is false by now, so bringing the parent back doesn't wake it. The log
    // still holds the single disable.
    parent.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));
    child.setActive(true);
    engine.frame(Frame);
    // A second activation brings enable but no second start or create.
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable", "c:enable"}));

    log.clear();
    rec.setEnabled(false);
    const int framesBefore = rec.frames;
    engine.frame(Frame);
    EXPECT_EQ(rec.frames, framesBefore) << "a disabled component gets no frame hooks";
    rec.setEnabled(true);
    // No frame runs between setEnabled(true) and this check, so the enable hook has to come from
    // the call itself.
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable", "c:enable"}));
}

TEST(Lifecycle, ObjectCreatedInactiveIsCreatedOnFirstActivation) {
    Engine engine;
    std::vector<std::string> log;
    auto& o = engine.createObject("late");
    // Deactivated before the component is added, so the Recorder is on an inactive object from its
    // first moment.
    o.setActive(false);
    o.add<Recorder>(log, "o");
    engine.frame(Frame);
    // Even create is held back, although a whole frame has passed.
    EXPECT_TRUE(log.empty());
    o.setActive(true);
    engine.frame(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"o:create", "o:enable", "o:start"}));
}

TEST(Lifecycle, DestroyHappensAtEndOfFrameWithChildren) {
    Engine engine;
    std::vector<std::string> log;
    auto& root = engine.createObject("root");
    root.add<Recorder>(log, "r");
    root.createChild("kid").add<Recorder>(log, "k");
    engine.frame(Frame);
    log.clear();
    engine.destroy(root);
    engine.destroy(*root.child("kid"));  // queued under a queued parent: freed once
    // Only the next engine.frame removes the object; until then it can still be found, and so
    // could its child in the line above.
    EXPECT_NE(engine.find("root"), nullptr) << "destroy is deferred";
    engine.frame(Frame);
    EXPECT_EQ(engine.find("root"), nullptr);
    // Both disables come before the first destroy, parent first in each pass. The kid was queued
    // twice, through its parent and by itself, but appears once per hook.
    EXPECT_EQ(log, (std::vector<std::string>{"r:disable", "k:disable", "r:destroy", "k:destroy"}));
}

TEST(Lifecycle, SceneLoadKeepsOnlyObjectsKeptAcrossScenes) {
    Engine engine;
    std::vector<std::string> log;
    engine.registerScene("One", [&](Engine& e) {
        auto& kept = e.createObject("kept");
        kept.add<Recorder>(log, "kept");
        // Marking the object inside the builder is enough: the mark still counts when the next
        // scene replaces this one.
        e.keepAcrossScenes(kept);
        e.createObject("local").add<Recorder>(log, "local");
    });
    engine.registerScene("Two", [&](Engine& e) { e.createObject("fresh"); });
    engine.loadScene("One");
    engine.frame(Frame);
    log.clear();
    engine.loadScene("Two");
    engine.frame(Frame);
    EXPECT_NE(engine.find("kept"), nullptr);
    EXPECT_EQ(engine.find("local"), nullptr);
    EXPECT_NE(engine.find("fresh"), nullptr);
    // The kept object has no entry at all: it isn't disabled and enabled again on the way, it just
    // stays.
    EXPECT_EQ(log, (std::vector<std::string>{"local:disable", "local:destroy"}));

    engine.reloadActiveScene();
    engine.frame(Frame);
    EXPECT_EQ(engine.activeScene(), "Two");
    // An unknown name leaves no load pending, so the active scene isn't torn down for one that
    // can't be built.
    engine.loadScene("Nowhere");  // unknown scenes are ignored
    EXPECT_FALSE(engine.sceneLoadPending());
}

// Steps follow scaled time at fifty per game second. 120 frames at scale 0.5 give 120 / 60 * 0.5 =
// 1 s and so 50 steps, as do 30 frames at scale 2.0; scale 0 gives none.
TEST(Lifecycle, PhysicsStepsFollowGameTime) {
    struct Case {
        double timeScale;
        int frames;
        int expectedSteps;
    };
    for (const Case c :
         {Case{1.0, 60, 50}, Case{0.0, 60, 0}, Case{0.5, 120, 50}, Case{2.0, 30, 50}}) {
        Engine engine;
        std::vector<std::string> log;
        auto& rec = engine.createObject("p").add<Recorder>(log, "p");
        // A frame of zero length lets the component start without moving game time, so the count
        // begins at zero.
        engine.frame(0.0);  // starts it
        engine.clock().setTimeScale(c.timeScale);
        for (int i = 0; i < c.frames; ++i) engine.frame(Frame);
        EXPECT_EQ(rec.physicsSteps, c.expectedSteps) << "time scale " << c.timeScale;
    }
}

class Tagged : public Component {};

// Implements one repeating hook and not the others, so being left out of those must not cost it
// this one.
class LateOnly : public Component {
public:
    int lateFrames = 0;

protected:
    void onLateFrame() override { ++lateFrames; }
};

TEST(Lifecycle, EachRepeatingHookReachesTheComponentsThatImplementIt) {
    Engine engine;
    std::vector<std::string> log;
    engine.createObject("plain").add<Tagged>();  // implements no hook: left out after one call
    auto& late = engine.createObject("late").add<LateOnly>();
    for (int i = 0; i < 3; ++i) engine.frame(Frame);
    EXPECT_EQ(late.lateFrames, 3);

    // A component that joins later, and one that comes back after a pause, get every frame.
    auto& joined = engine.createObject("joined").add<Recorder>(log, "j");
    late.object().setActive(false);
    engine.frame(Frame);
    late.object().setActive(true);
    for (int i = 0; i < 3; ++i) engine.frame(Frame);
    // Joined saw the one frame of the pause and the three after it, 1 + 3 = 4. Late missed the
    // pause, 3 + 3 = 6.
    EXPECT_EQ(joined.frames, 4);
    EXPECT_EQ(late.lateFrames, 6);
}

TEST(Queries, ByNamePathTagAndType) {
    Engine engine;
    auto& canvas = engine.createObject("Canvas");
    auto& panel = canvas.createChild("levelFailPanel");
    panel.createChild("HomeButton").tag = "Button";
    auto& other = canvas.createChild("pausePanel");
    other.createChild("HomeButton").add<Tagged>();
    auto& player = engine.createObject("Player");
    player.tag = "PlayerPosition";
    player.add<Tagged>();

    // Two objects bear this name; the one under the panel created first is found.
    EXPECT_EQ(engine.find("HomeButton")->parent()->name, "levelFailPanel");
    // A path may begin below the root: pausePanel is itself a child of Canvas. The panel name
    // picks the right one of the two buttons.
    EXPECT_EQ(engine.findPath("pausePanel/HomeButton")->parent(), &other);
    EXPECT_EQ(engine.findPath("Canvas/levelFailPanel/HomeButton")->tag, "Button");
    EXPECT_EQ(engine.findWithTag("PlayerPosition"), &player);
    EXPECT_EQ(engine.findAll<Tagged>().size(), 2u);

    other.setActive(false);
    EXPECT_EQ(engine.findPath("pausePanel/HomeButton"), nullptr);
    // The second argument lets the search include inactive objects. The button's own flag was
    // never cleared; its parent's was.
    EXPECT_NE(engine.findPath("pausePanel/HomeButton", true), nullptr);
    // Of the two Tagged components, the one under the inactive panel drops out and the player's
    // remains.
    EXPECT_EQ(engine.findAll<Tagged>().size(), 1u) << "only components on active objects";
    player.setActive(false);
    EXPECT_EQ(engine.findWithTag("PlayerPosition"), nullptr);
    EXPECT_EQ(engine.findPath("levelFailPanel/Missing"), nullptr);
}

}  // namespace
}  // namespace mg
