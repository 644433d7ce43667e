/*
 * Builds the world the menu tests run in and gives them short ways to act on it and read it. The
 * constructor points the engine's services at the run's own members and binds Prefs to its store.
 * Tests then load a scene, and frame is the single step through which start, runFor and
 * tapScreenAt advance time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "content/scenes/scenes.hpp"
#include "flow/preloader.hpp"
#include "frame_count.hpp"
#include "menu_run.hpp"
#include "menus/level_selection.hpp"
#include "menus/main_menu_manager.hpp"
#include "mission/game_manager.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/button.hpp"
#include "player_data/helper.hpp"

namespace mg {

MenuRun::MenuRun() {
    Helper::hash = "menu tests";
    Prefs::bind(&store);
    // These statics outlive a run, so values left by an earlier test in the process would
    // otherwise leak in.
    Preloader::fromPreloader = false;
    GameManager::purchaseButtonPresed = false;
    GameManager::currentPopupIndex = 0;
    Services& services = engine.services();
    services.audio = &audio;
    services.analytics = &analytics;
    services.device = &device;
    services.input = &input;
    services.settings = &settings;
    registerScenes(engine);
}

// The body runs before the members are destroyed, so Prefs lets go of the store while it still
// exists.
MenuRun::~MenuRun() {
    Prefs::bind(nullptr);
}

void MenuRun::storeRecord(const SaveState& record) {
    store.setText("save", Helper::Encrypt(Helper::Serialize(record)));
}

SaveState MenuRun::storedRecord() const {
    const auto xml = Helper::Decrypt(store.getText("save"));
    // A failed decryption and a failed parse both end as an empty optional, and so in the same
    // exception.
    const auto record = xml ? Helper::Deserialize<SaveState>(*xml) : std::nullopt;
    if (!record) throw std::runtime_error("the stored save does not read");
    return *record;
}

void MenuRun::start() {
    engine.loadScene("MainMenu");
    frame();
}

void MenuRun::frame() {
    engine.frame(Frame);
    // Ended only after the engine's step, so that the scene sees what the test fed in.
    input.endFrame();
}

void MenuRun::runFor(double seconds) {
    for (int i = 0, frames = framesIn(seconds, Frame); i < frames; ++i) frame();
}

// Runs no frame, so only what the handler does at once is visible afterwards. A missing Button
// returns from here alone, and the calling test goes on.
void MenuRun::press(std::string_view buttonPath) {
    Button* button = find(buttonPath).get<Button>();
    ASSERT_NE(button, nullptr) << buttonPath;
    EXPECT_TRUE(button->press()) << buttonPath;
}

void MenuRun::tapScreenAt(float x) {
    const glm::vec2 at{x, Input::DefaultScreenSize.y / 2.0f};
    input.touchDown(0, at);
    frame();
    input.touchUp(0, at);
    frame();
}

long MenuRun::playsOf(std::string_view clip) const {
    return std::count_if(audio.plays().begin(), audio.plays().end(),
                         [&](const NullAudioBackend::Play& p) { return p.clip == clip; });
}

long MenuRun::eventsNamed(std::string_view name) const {
    return std::count_if(analytics.events().begin(), analytics.events().end(),
                         [&](const AnalyticsEvent& e) { return e.name == name; });
}

SceneObject& MenuRun::find(std::string_view path) const {
    SceneObject* found = engine.findPath(path, true);
    if (!found) throw std::runtime_error("no object " + std::string(path));
    return *found;
}

MainMenuManager& MenuRun::menu() const {
    auto* manager = engine.findFirst<MainMenuManager>();
    if (!manager) throw std::runtime_error("no main menu");
    return *manager;
}

LevelSelection& MenuRun::levels() const {
    auto* screen = find("levelSelectionPanel").get<LevelSelection>();
    if (!screen) throw std::runtime_error("no level selection");
    return *screen;
}

}  // namespace mg
