/*
 * Builds a small menu scene in a single function and connects its parts. The store arrives from
 * buildStorePanel as a set of pointers: the loadout and close listeners use them to show and hide
 * the store panel, and ConstantUpdate receives the store's counters. The play button leaves for
 * the game scene.
 */
#include <string>

#include "content/audio_manager_object.hpp"
#include "content/scenes.hpp"
#include "content/store_panel.hpp"
#include "content/widget_factory.hpp"
#include "economy/constant_update.hpp"
#include "economy/new_store_manager.hpp"
#include "economy/weapon_store.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/button.hpp"
#include "player_data/preference_keys.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/sound_names.hpp"

namespace mg {

// A stand-in main menu until the real one is built: the title, the player's balances as
// stored, the menu music, a play button into the game scene and the loadout button, which
// opens the store on its weapons tab and, once per return from a mission, offers the first
// weapon not owned.
void buildMainMenuScene(Engine& engine) {
    AudioManager& audio = addAudioManager(engine, sounds::musicMainMenu);
    auto& root = widgets::canvas(engine, "Canvas");
    widgets::image(root, "Background", Place::fill(), Color::bytes(24, 30, 36));
    widgets::text(root, "Title", Place::at({0.5f, 1.0f}, {0, -160}, {1400, 180}), "MARROWGATE",
                  110.0f);
    // Both balances are read from the preferences once, while the scene is built; unlike the
    // store's counters, these texts are not handed to ConstantUpdate.
    widgets::text(root, "goldText", Place::at({0.5f, 0.5f}, {-260, 60}, {480, 90}),
                  "金币 " + std::to_string(Prefs::getInt(keys::gold)), 56.0f);
    widgets::text(root, "spText", Place::at({0.5f, 0.5f}, {260, 60}, {480, 90}),
                  "SP " + std::to_string(Prefs::getInt(keys::secretPoints)), 56.0f);
    widgets::button(root, "PlayButton", Place::at({0.5f, 0.5f}, {0, -160}, {480, 150}), "开始",
                    [&engine, &audio] {
                        audio.PlayButtonClick();
                        engine.loadScene("Game");
                    });

    // Made without a handler because the store it opens does not exist yet; the listener is added
    // once that is built.
    Button& loadout = widgets::button(
        root, "LoadoutButton", Place::at({0.5f, 0.5f}, {0, -340}, {480, 150}), "武器库", nullptr);

    const StorePanelParts store = buildStorePanel(root);
    // store is a local variable, so the lambda takes a copy of it that outlives this function.
    loadout.onClick.addListener([store] {
        store.storePanel->setActive(true);
        store.navigation->_WeaponsButton();
        if (Prefs::getInt(keys::mmPopupCount) == 1) return;
        // Any stored value other than 1 counts as not owned. If weapons 0 and 1 are unlocked and 2
        // is not, ShowPopup(2) runs and the search ends there; when no weapon is left to offer, no
        // popup appears.
        for (int i = 0; i < WeaponCount; ++i)
            if (Prefs::getInt(keys::weaponUnlockedKey(i)) != 1) {
                store.weaponStore->ShowPopup(i);
                return;
            }
    });
    store.closeStoreButton->onClick.addListener([store, &audio] {
        audio.BackButtonClick();
        store.storePanel->setActive(false);
    });
    auto& currency = engine.createObject("ConstantUpdate").add<ConstantUpdate>();
    currency.storeGold = store.storeGold;
    currency.storeSP = store.storeSP;
    currency.fullSpecificationGold = store.fullSpecificationGold;
    currency.fullSpecificationSP = store.fullSpecificationSP;
    currency.adrenaline_25SP = store.adrenaline_25SP;
    currency.explosive_G65SP = store.explosive_G65SP;
    currency.adrenaline_25 = store.adrenaline_25;
    currency.explosive_G65 = store.explosive_G65;
    currency.adrenaline_25Gadget = store.adrenaline_25Gadget;
    currency.explosive_G65Gadget = store.explosive_G65Gadget;
}

}  // namespace mg
