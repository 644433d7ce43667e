/*
 * Builds a game engine for the boot tests, over an in-memory store and a scripted device, and
 * drives it frame by frame. The key, the bound store and the preloader flag are static, so
 * construction sets all three and destruction unbinds the store: one run must end before the next
 * begins.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/scenes.hpp"
#include "flow/boot_run.hpp"
#include "flow/preloader.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/button.hpp"
#include "player_data/helper.hpp"

namespace mg {

namespace {

// Any key serves the flow; the shipped pass phrase stays in the settings.
constexpr const char* TestKey = "boot flow tests";

}  // namespace

BootRun::BootRun(MemoryPreferenceStore& store) {
    Helper::hash = TestKey;
    Prefs::bind(&store);
    Preloader::fromPreloader = false;
    engine.services().device = &device;
    registerScenes(engine);
}

BootRun::~BootRun() {
    Prefs::bind(nullptr);
}

void BootRun::storeRecord(MemoryPreferenceStore& store, const SaveState& record) {
    Helper::hash = TestKey;
    store.setText("save", Helper::Encrypt(Helper::Serialize(record)));
}

SaveState BootRun::storedRecord(const MemoryPreferenceStore& store) {
    Helper::hash = TestKey;
    const auto xml = Helper::Decrypt(store.getText("save"));
    EXPECT_TRUE(xml) << "the stored save does not decrypt";
    const auto record = Helper::Deserialize<SaveState>(xml.value_or(""));
    EXPECT_TRUE(record) << "the stored save is not a record";
    // EXPECT lets the function go on, so a failed read is reported and still returns a default
    // record.
    return record.value_or(SaveState{});
}

void BootRun::start(const std::string& scene, double seconds) {
    engine.loadScene(scene);
    runFor(seconds);
}

void BootRun::runFor(double seconds) {
    // Rounding, not truncating, keeps a quotient just under a whole number from losing a frame.
    const int frames = static_cast<int>(std::lround(seconds / Frame));
    for (int i = 0; i < frames; ++i) engine.frame(Frame);
}

void BootRun::press(const std::string& buttonPath) {
    SceneObject* found = engine.findPath(buttonPath);
    // ASSERT returns from this function only; the calling test carries on.
    ASSERT_NE(found, nullptr) << buttonPath;
    ASSERT_NE(found->get<Button>(), nullptr) << buttonPath;
    EXPECT_TRUE(found->get<Button>()->press()) << buttonPath;
}

}  // namespace mg
