#include <string>

#include "content/audio_manager_object.hpp"
#include "content/store_panel.hpp"
#include "economy/weapon_store.hpp"
#include "content/scenes.hpp"
#include "content/widget_factory.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/sound_names.hpp"

namespace mg {

// A stand-in main menu until the real one is built: the title, the player's balances as
// stored, the menu music, and a play button into the game scene.
void buildMainMenuScene(Engine& engine) {
    AudioManager& audio = addAudioManager(engine, sounds::musicMainMenu);
    auto& root = widgets::canvas(engine, "Canvas");
    widgets::image(root, "Background", Place::fill(), Color::bytes(24, 30, 36));
    widgets::text(root, "Title", Place::at({0.5f, 1.0f}, {0, -160}, {1400, 180}), "MARROWGATE",
                  110.0f);
    widgets::text(root, "goldText", Place::at({0.5f, 0.5f}, {-260, 60}, {480, 90}),
                  "金币 " + std::to_string(Prefs::getInt(keys::gold)), 56.0f);
    widgets::text(root, "spText", Place::at({0.5f, 0.5f}, {260, 60}, {480, 90}),
                  "SP " + std::to_string(Prefs::getInt(keys::secretPoints)), 56.0f);
    widgets::button(root, "PlayButton", Place::at({0.5f, 0.5f}, {0, -160}, {480, 150}), "开始",
                    [&engine, &audio] {
                        audio.PlayButtonClick();
                        engine.loadScene("Game");
                    });
    StorePanelParts parts = buildStorePanel(root);
    for (Text* t : {parts.storeGold, parts.fullSpecificationGold})
        t->text = std::to_string(Prefs::getInt(keys::gold));
    for (Text* t : {parts.storeSP, parts.fullSpecificationSP, parts.adrenaline_25SP, parts.explosive_G65SP})
        t->text = std::to_string(Prefs::getInt(keys::secretPoints));
    parts.adrenaline_25->text = std::to_string(Prefs::getInt(keys::injection));
    parts.explosive_G65->text = std::to_string(Prefs::getInt(keys::grenade));
    parts.adrenaline_25Gadget->text = "你有 <size=40><color=orange>" + std::to_string(Prefs::getInt(keys::injection)) + "</color></size> 肾上腺素";
    parts.explosive_G65Gadget->text = "你有 <size=40><color=orange>" + std::to_string(Prefs::getInt(keys::grenade)) + "</color></size> 手雷";
    parts.storePanel->setActive(true);
    if (Prefs::getInt("debugPopup") == 1) parts.weaponStore->ShowPopup(4);
}

}  // namespace mg
