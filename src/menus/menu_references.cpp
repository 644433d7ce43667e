/*
 * Pairs the reference fields of three menu components with names, so that whoever passes in a
 * ReferenceList receives each as a name and its current value. The methods are const and test
 * nothing, so a field that is still null is handed over as null. A field left out here never
 * reaches the list, so a new reference needs its own line.
 */
#include "menus/level_selection.hpp"
#include "menus/main_menu_manager.hpp"
#include "menus/rate_us.hpp"
#include "platform/engine/references.hpp"

namespace mg {

void LevelSelection::listReferences(ReferenceList& list) const {
    list("mainMenuPanel", mainMenuPanel);
    list("levelSelectionPanel", levelSelectionPanel);
    list("storePanel", storePanel);
    list("loadingPanel", loadingPanel);
    list("content", content);
    list("menuContainer", menuContainer);
    list("aimContainer", aimContainer);
    list("levelDescription", levelDescription);
    list("descriptionText", descriptionText);
    list("playButton", playButton);
    list("weaponNameText", weaponNameText);
    list("weapons", weapons);
    list("explosive_G65Text", explosive_G65Text);
    list("adrenaline_25Text", adrenaline_25Text);
    list("tutorialPanel", tutorialPanel);
    list("highlightImage", highlightImage);
    list("mainMenu", mainMenu);
    list("gameplay_3", gameplay_3);
    list("mapScroll", mapScroll);
}

// Plain state such as lockedWeaponIndexes stays out; storePanel is the reference the store buttons
// work through.
void MainMenuManager::listReferences(ReferenceList& list) const {
    list("loginPanel", loginPanel);
    list("mainMenuPanel", mainMenuPanel);
    list("settingPanel", settingPanel);
    list("quitPanel", quitPanel);
    list("levelSelectionPanel", levelSelectionPanel);
    list("storePanel", storePanel);
    list("aboutUsPanel", aboutUsPanel);
    list("loadingPanel", loadingPanel);
    list("playerName", playerName);
    list("tutorialPanel", tutorialPanel);
    list("highlightImage", highlightImage);
    list("autoShoot", autoShoot);
    list("soundFxSlider", soundFxSlider);
    list("backgroundMusicSlider", backgroundMusicSlider);
    list("controlSenstivitySlider", controlSenstivitySlider);
}

// The star array goes over whole, as one entry for its five pointers. The number field is left out
// because it is a count and not a reference.
void RateUs::listReferences(ReferenceList& list) const {
    list("rateUsPanel", rateUsPanel);
    list("noInternetPanel", noInternetPanel);
    list("rateUsButton", rateUsButton);
    list("feedbackButton", feedbackButton);
    list("laterButton", laterButton);
    list("good", good);
    list("bad", bad);
    list("filledStars", filledStars);
}

}  // namespace mg
