/*
 * Moves the player between the menu's panels and, when the scene starts, decides which one opens.
 * onStart reads one-shot flags from the save record, GameManager and Preloader and clears each as
 * it acts on it, so a later start does not repeat the step. The panel buttons play a click sound
 * and call EnablePanel, which hides the panels before showing one. Absent services, panels and
 * audio are skipped, whereas SaveManager::Instance must already exist when onStart runs.
 */
#include "menus/main_menu_manager.hpp"

#include "flow/preloader.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/device.hpp"
#include "platform/services/video_ads.hpp"
#include "platform/ui/text.hpp"
#include "player_data/player_name.hpp"
#include "player_data/preference_keys.hpp"
#include "player_data/save_manager.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

namespace {

void setActive(SceneObject* object, bool active) {
    if (object) object->setActive(active);
}

bool isActive(const SceneObject* object) {
    return object && object->activeInScene();
}

}  // namespace

AudioManager* MainMenuManager::audioManager() const {
    return AudioManager::find(engine());
}

void MainMenuManager::saveRecord() const {
    SaveManager::Instance->Save();
}

void MainMenuManager::sendMenuEvent(const char* name) const {
    if (Analytics* analytics = services().analytics) analytics->customEvent(name, {{"V119", 1}});
}

void MainMenuManager::releasePointerLock() const {
    if (Device* device = services().device) device->releasePointerLock();
    if (Input* input = services().input) input->setPointerLocked(false);
}

void MainMenuManager::onStart() {
    releasePointerLock();
    if (Prefs::getInt(keys::levelUnlockedKey(1)) == 1) {
        setActive(tutorialPanel, false);
        setActive(highlightImage, false);
    }

    // The flag is cleared in the record before saveRecord writes it, so level selection opens once
    // after Next and later starts open the main menu.
    SaveState& record = SaveManager::Instance->state;
    if (record.nextButtonPressed == 1) {
        record.nextButtonPressed = 0;
        EnablePanel(levelSelectionPanel);
    } else {
        EnablePanel(mainMenuPanel);
    }
    saveRecord();

    // This has to follow the panel choice above, because EnablePanel hides the store panel.
    if (GameManager::purchaseButtonPresed) {
        GameManager::purchaseButtonPresed = false;
        _FeaturedWeaponsButton(GameManager::currentPopupIndex);
    }
    // The name panel is laid over the open screen without EnablePanel, so it must come after the
    // panel choice above, which hides loginPanel. It returns on each start until _CloseLoginButton
    // stores login as 1.
    if (Prefs::getInt(keys::login) != 1) {
        if (AudioManager* audio = audioManager()) audio->LoginButtonClick();
        setActive(loginPanel, true);
    }
    showName();
    applySettings();
    if (Preloader::fromPreloader) {
        Preloader::fromPreloader = false;
        if (AudioManager* audio = audioManager()) audio->WelcomeBackClick();
    }
}

void MainMenuManager::onFrame() {
    const Input* input = services().input;
    if (!input || !input->backPressed()) return;
    const VideoAds* ads = services().videoAds;
    if (ads && ads->isShowing()) return;  // the advert over the menu has the back key
    // EnablePanel hides mainMenuPanel when another screen opens, so the back key does nothing on
    // those screens.
    if (!isActive(quitPanel) && isActive(mainMenuPanel)) _QuitButton();
}

// Hiding comes first because panelToShow may itself be in the list; a null panelToShow leaves all
// eight hidden.
void MainMenuManager::EnablePanel(SceneObject* panelToShow) {
    for (SceneObject* panel : {loginPanel, mainMenuPanel, settingPanel, quitPanel,
                               levelSelectionPanel, storePanel, aboutUsPanel, loadingPanel})
        setActive(panel, false);
    setActive(panelToShow, true);
}

void MainMenuManager::_PlayButton() {
    // The stored flag limits the event to the first press, and it is set even when there is no
    // analytics service.
    if (Prefs::getInt(keys::mainMenuPlay) != 1) {
        sendMenuEvent("MainMenuPlay");
        Prefs::setInt(keys::mainMenuPlay, 1);
    }
    if (AudioManager* audio = audioManager()) audio->PlayButtonClick();
    EnablePanel(levelSelectionPanel);
}

void MainMenuManager::showName() {
    if (!playerName) return;
    const std::string name = Prefs::getText(keys::name);
    // A typed name is the player's own text, markup included, drawn as typed in every
    // language; one the game made up is the game's text, drawn in the player's language.
    playerName->richText = isMadeUpName(name);
    playerName->text = shownName(name);
}

// Stores the text without redrawing the label; _CloseLoginButton calls showName afterwards to
// display it.
void MainMenuManager::_PlayerName(const std::string& text) {
    Prefs::setText(keys::name, text);
}

void MainMenuManager::_CloseLoginButton() {
    sendMenuEvent("Login");
    if (AudioManager* audio = audioManager()) audio->BackButtonClick();
    // The key's presence decides, not its text, so a stored name is kept even if it is empty. The
    // upper bound of range is excluded, and the + 1 makes 9998 reachable. The name must be stored
    // before showName reads it back.
    if (!Prefs::hasKey(keys::name)) {
        const int number = engine().random().range(LowestNameNumber, HighestNameNumber + 1);
        Prefs::setText(keys::name, madeUpName(number));
    }
    showName();
    Prefs::setInt(keys::login, 1);
    EnablePanel(mainMenuPanel);
}

void MainMenuManager::_SettingButton() {
    if (AudioManager* audio = audioManager()) audio->SettingButtonClick();
    EnablePanel(settingPanel);
}

void MainMenuManager::_CloseSettingButton() {
    if (AudioManager* audio = audioManager()) audio->BackButtonClick();
    EnablePanel(mainMenuPanel);
}

void MainMenuManager::_AboutUsButton() {
    if (AudioManager* audio = audioManager()) audio->ButtonClick();
    EnablePanel(aboutUsPanel);
}

void MainMenuManager::_CloseAboutUsPanel() {
    if (AudioManager* audio = audioManager()) audio->BackButtonClick();
    EnablePanel(mainMenuPanel);
}

void MainMenuManager::_QuitButton() {
    if (AudioManager* audio = audioManager()) audio->ButtonClick();
    EnablePanel(quitPanel);
}

void MainMenuManager::_CloseQuitButton() {
    if (AudioManager* audio = audioManager()) audio->BackButtonClick();
    EnablePanel(mainMenuPanel);
}

void MainMenuManager::_YesButton() {
    if (Device* device = services().device) device->quit();
}

}  // namespace mg
