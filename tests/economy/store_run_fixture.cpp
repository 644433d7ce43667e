/*
 * Binds the global preferences to the run's own store and registers a scene whose builder fills
 * parts once open() loads it. Presses and reads then go through find, which throws on an unknown
 * path, so a mistyped name can't pass as a hidden object.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/scenes/audio_manager_object.hpp"
#include "economy/new_store_manager.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/widget_factory.hpp"
#include "store_run.hpp"

namespace mg {

StoreRun::StoreRun() {
    Prefs::bind(&store);
    engine.services().audio = &audio;
    // The builder keeps this, which is why a run must not be copied; parts holds no built panel
    // until it has run.
    engine.registerScene("StoreTest", [this](Engine& e) {
        addAudioManager(e, "");
        parts = buildStorePanel(widgets::canvas(e, "Canvas"));
    });
}

StoreRun::~StoreRun() {
    // Members are destroyed after this body, so the engine goes down with no store bound.
    Prefs::bind(nullptr);
}

void StoreRun::open() {
    engine.loadScene("StoreTest");
    engine.frame(1.0 / 60.0);
    parts.storePanel->setActive(true);
    parts.navigation->_WeaponsButton();
    engine.frame(1.0 / 60.0);
    // Drops sounds from opening, leaving takeSounds only what the test causes.
    audio.clearPlays();
}

void StoreRun::reopen() {
    parts.storePanel->setActive(false);
    parts.storePanel->setActive(true);
}

void StoreRun::press(std::string_view path) {
    Button* button = find(path).get<Button>();
    // A failed ASSERT leaves only press; the calling test carries on.
    ASSERT_NE(button, nullptr) << path;
    EXPECT_TRUE(button->press()) << path;
}

SceneObject& StoreRun::find(std::string_view path) const {
    SceneObject* found = engine.findPath(path, true);
    if (!found) throw std::runtime_error("no object " + std::string(path));
    return *found;
}

std::string StoreRun::text(std::string_view path) const {
    const Text* label = find(path).get<Text>();
    if (!label) throw std::runtime_error(std::string(path) + " has no text");
    return label->text;
}

std::string StoreRun::picture(std::string_view path) const {
    const Image* image = find(path).get<Image>();
    if (!image) throw std::runtime_error(std::string(path) + " has no image");
    return image->picture;
}

std::vector<std::string> StoreRun::takeSounds() {
    std::vector<std::string> clips;
    for (const auto& play : audio.plays())
        if (play.oneShot) clips.push_back(play.clip);
    // Clears plays that were not one-shots too, though they are never returned.
    audio.clearPlays();
    return clips;
}

WeaponStore& StoreRun::weapons() const {
    return *parts.weaponStore;
}
GadgetStore& StoreRun::gadgets() const {
    return *parts.gadgetStore;
}
NewStoreManager& StoreRun::navigation() const {
    return *parts.navigation;
}

}  // namespace mg
