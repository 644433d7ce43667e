#include "content/scenes/audio_manager_object.hpp"
#include "content/scenes/main_menu_parts.hpp"
#include "content/scenes/scenes.hpp"
#include "content/scenes/store_panel.hpp"
#include "economy/constant_update.hpp"
#include "menus/level_selection.hpp"
#include "menus/main_menu_manager.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/ui/widget_factory.hpp"
#include "presentation/sound_names.hpp"

namespace mg {

namespace {

// The store's counters go to the scene's currency display.
void showStoreCounters(ConstantUpdate& currency, const StorePanelParts& store) {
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

}  // namespace

// The main menu, level selection and the store: panels under one canvas, in the order
// they cover each other (the store over the menu or level selection, the name panel over
// the menu, the quit confirmation over everything but the loading screen).
void buildMainMenuScene(Engine& engine) {
    addAudioManager(engine, sounds::musicMainMenu);
    auto& menu = engine.createObject("MainMenuManager").add<MainMenuManager>();
    auto& currency = engine.createObject("ConstantUpdate").add<ConstantUpdate>();

    SceneObject& canvas = widgets::canvas(engine, "Canvas");
    buildMenuBackdrop(canvas);
    buildMainMenuPanel(canvas, menu, currency);
    LevelSelection& levels = buildLevelSelectionPanel(canvas, currency);
    buildSettingPanel(canvas, menu);
    buildAboutUsPanel(canvas, menu);
    const StorePanelParts store = buildStorePanel(canvas);
    showStoreCounters(currency, store);
    if (store.closeStoreButton)
        store.closeStoreButton->onClick.addListener([&menu] { menu._CloseStoreButton(); });
    buildLoginPanel(canvas, menu);
    buildQuitPanel(canvas, menu);
    SceneObject& loading = buildMenuLoadingPanel(canvas);

    menu.levelSelectionPanel = levels.levelSelectionPanel;
    menu.storePanel = store.storePanel;
    menu.loadingPanel = &loading;
    levels.mainMenuPanel = menu.mainMenuPanel;
    levels.storePanel = store.storePanel;
    levels.loadingPanel = &loading;
    if (AudioBackend* audio = engine.services().audio) {
        levels.mainMenu = &audio->loadClip(sounds::musicMainMenu);
        levels.gameplay_3 = &audio->loadClip(sounds::musicLevelSelection);
    }
}

}  // namespace mg
