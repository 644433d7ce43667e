/*
 * Fills the level map from stored preferences on each opening and turns a press on a level button
 * into the stored choice. Opening runs InitLevel, which labels, marks and places the buttons, then
 * OnLevelSelect, which reads the chosen button's position and sets a glide target. onFrame moves
 * the map toward that target until a press on the left half of the screen or a drag clears
 * canMove. Level indexes count from 0 while the stored currentLevel and nextLevel count from 1,
 * hence the conversions by one.
 */
#include "menus/level_selection.hpp"

#include <algorithm>

#include "economy/gadget_store.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/services/analytics.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event_system.hpp"
#include "player_data/preference_keys.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

namespace {

void setActive(SceneObject* object, bool active) {
    if (object) object->setActive(active);
}

bool levelUnlocked(int index) {
    return Prefs::getInt(keys::levelUnlockedKey(index)) == 1;
}

}  // namespace

AudioManager* LevelSelection::audioManager() const {
    return AudioManager::find(engine());
}

void LevelSelection::playMusic(const AudioClip* clip) const {
    AudioManager* audio = audioManager();
    if (!audio || !audio->backgroundMusicSouce) return;
    audio->backgroundMusicSouce->clip = clip;
    audio->backgroundMusicSouce->play();
}

int LevelSelection::levelCount() const {
    return content ? static_cast<int>(content->children().size()) : 0;
}

// With 30 buttons, a nextLevel of 31 gives 30 and is cut to 29; a nextLevel of 0 gives -1 and is
// raised to 0. An empty map also yields 0, so callers still check before indexing.
int LevelSelection::preselectedIndex() const {
    const int last = std::max(levelCount() - 1, 0);
    return std::clamp(Prefs::getInt(keys::nextLevel) - 1, 0, last);
}

int LevelSelection::shownWeaponIndex() {
    const int stored = Prefs::getInt(keys::selectedWeaponIndex);
    return stored >= 0 && stored < WeaponCount ? stored : 0;
}

// Indexes start at 0, so levelCount() names the level one past the last button: 30 buttons test
// index 30. The count check keeps an empty map from testing the first level instead.
bool LevelSelection::campaignComplete() const {
    return levelCount() > 0 && levelUnlocked(levelCount());
}

void LevelSelection::onEnable() {
    // Next from the last level stores the level after it, which the map does not have:
    // the moment the campaign ends. The screen then stores the last level as its choice,
    // so the notice is that moment's only.
    const bool campaignJustEnded =
        campaignComplete() && Prefs::getInt(keys::currentLevel) > levelCount();
    if (levelUnlocked(1)) {
        setActive(tutorialPanel, false);
        setActive(highlightImage, false);
    }
    playMusic(gameplay_3);
    descriptionIndex = preselectedIndex();
    // InitLevel gives the buttons new random heights, so it must run before OnLevelSelect copies
    // the chosen button's position. Both can overwrite currentLevel, which is why
    // campaignJustEnded is worked out above them.
    InitLevel();
    OnLevelSelect(preselectedIndex());

    if (explosive_G65Text) explosive_G65Text->text = std::to_string(Prefs::getInt(keys::grenade));
    if (adrenaline_25Text) adrenaline_25Text->text = std::to_string(Prefs::getInt(keys::injection));
    HideAllWeapons();
    if (weaponNameText) weaponNameText->text = Prefs::getText(keys::weaponName);
    setActive(weapons[static_cast<std::size_t>(shownWeaponIndex())], true);
    if (campaignJustEnded) setActive(campaignCompletePanel, true);
}

void LevelSelection::onDisable() {
    playMusic(mainMenu);
}

void LevelSelection::InitLevel() {
    if (!content) return;
    const int furthest = preselectedIndex();
    // With every level won there is no furthest level to mark: all of them are open.
    const bool everyLevelWon = campaignComplete();
    const auto& buttons = content->children();
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        SceneObject& level = *buttons[slot];
        const int i = static_cast<int>(slot);
        // Buttons below boundButtons were handled on an earlier opening; a second listener would
        // run OnLevelSelect twice per click.
        if (slot >= boundButtons)
            if (auto* button = level.get<Button>())
                button->onClick.addListener([this, i] { OnLevelSelect(i); });
        if (auto* label = level.child("Text"))
            if (auto* text = label->get<Text>()) text->text = std::to_string(i + 1);

        // Until the campaign is complete, the furthest level shows neither marker. With nextLevel
        // 3, slot 2 has both switched off while the other slots follow their stored lock state.
        const bool markerWithheld = i == furthest && !everyLevelWon;
        const bool open = levelUnlocked(i) && !markerWithheld;
        const bool locked = !levelUnlocked(i) && !markerWithheld;
        setActive(level.child("Locked"), locked);
        setActive(level.child("Unlocked"), open);

        if (auto* place = level.get<RectTransform>())
            place->anchoredPosition.y =
                static_cast<float>(engine().random().range(LowestButtonY, HighestButtonY + 1));
    }
    boundButtons = std::max(boundButtons, buttons.size());

    showDescriptionOf(descriptionIndex);
    Prefs::setInt(keys::currentLevel, furthest + 1);
}

// Index 4 shows layout 5, found at descriptions[4]. From LayoutCount upward each call draws again,
// so choosing the same level twice can change both the text and the stored levelIndex. The upper
// bound of range is excluded, hence the + 1.
void LevelSelection::showDescriptionOf(int index) {
    int layout = index + 1;
    if (index >= LayoutCount) {
        layout = engine().random().range(1, LayoutCount + 1);
        Prefs::setInt(keys::levelIndex, layout);
    }
    if (descriptionText) descriptionText->text = descriptions[static_cast<std::size_t>(layout - 1)];
}

void LevelSelection::OnLevelSelect(int index) {
    if (!content || index < 0 || index >= levelCount()) return;
    if (AudioManager* audio = audioManager()) audio->LevelSelectButtonClick();
    if (playButton) playButton->interactable = levelUnlocked(index);

    SceneObject& level = *content->children()[static_cast<std::size_t>(index)];
    const auto* place = level.get<RectTransform>();
    const glm::vec2 buttonPosition = place ? place->anchoredPosition : glm::vec2(0.0f);
    if (aimContainer) {
        aimContainer->anchoredPosition = buttonPosition;
        aimContainer->object().setActive(true);
    }
    // Negating the button's position cancels its place on the map, and the offset then moves it
    // right: a button at (800, -40) gives a target of (-445, 40).
    desiredMenuPosition = -glm::vec3(buttonPosition, 0.0f) + glm::vec3(AimOffsetX, 0.0f, 0.0f);
    canMove = true;

    showDescriptionOf(index);
    setActive(levelDescription, true);
    Prefs::setInt(keys::currentLevel, index + 1);
}

// OnLevelSelect has already stored the level to play, so this only swaps panels. The stored flag
// limits the analytics event to the first press.
void LevelSelection::_PlayButton() {
    if (Prefs::getInt(keys::levelSelectionPlay) != 1) {
        if (Analytics* analytics = services().analytics)
            analytics->customEvent("LevelSelectionPlay", {{"V119", 1}});
        Prefs::setInt(keys::levelSelectionPlay, 1);
    }
    if (AudioManager* audio = audioManager()) audio->LetsGoButtonClick();
    EnablePanel(loadingPanel);
}

void LevelSelection::_CloseLevelSelectionButton() {
    if (AudioManager* audio = audioManager()) audio->BackButtonClick();
    EnablePanel(mainMenuPanel);
}

void LevelSelection::_Adrenaline_25Button() {
    setActive(storePanel, true);
    if (GadgetStore* gadgets = storePanel ? storePanel->get<GadgetStore>() : nullptr)
        gadgets->_Adrenaline_25Button();
}

void LevelSelection::_Explosive_G65Button() {
    setActive(storePanel, true);
    if (GadgetStore* gadgets = storePanel ? storePanel->get<GadgetStore>() : nullptr)
        gadgets->_Explosive_65Button();
}

void LevelSelection::EnablePanel(SceneObject* panelToShow) {
    for (SceneObject* panel : {mainMenuPanel, levelSelectionPanel, storePanel, loadingPanel})
        setActive(panel, false);
    setActive(panelToShow, true);
}

void LevelSelection::HideAllWeapons() {
    for (SceneObject* model : weapons) setActive(model, false);
}

bool LevelSelection::mapDragged() const {
    const UiEventSystem* ui = services().ui;
    const Input* input = services().input;
    if (!mapScroll || !ui || !input) return false;
    if (ui->heldControl(UiEventSystem::mouseId) == mapScroll) return true;
    return std::any_of(input->touches().begin(), input->touches().end(),
                       [&](const Touch& t) { return ui->heldControl(t.id) == mapScroll; });
}

void LevelSelection::onFrame() {
    const Input* input = services().input;
    const bool tutorialShown = tutorialPanel && tutorialPanel->activeInScene();
    // On a screen 1920 wide, a press at x below 960 hides the marker and description and stops the
    // glide until the next OnLevelSelect. While the tutorial is up, such presses are ignored here.
    if (input && input->pointerPressed() && !tutorialShown &&
        input->pointerPosition().x < static_cast<float>(input->screenSize().x) / 2.0f) {
        if (aimContainer && aimContainer->object().activeSelf())
            aimContainer->object().setActive(false);
        setActive(levelDescription, false);
        canMove = false;
    }
    if (mapDragged()) canMove = false;
    // Each frame covers 15 percent of the remaining way: from 100 units off, 85 remain, then
    // 72.25. canMove stays set on arrival, so a drag has to clear it or the map would be pulled
    // back.
    if (canMove && menuContainer)
        menuContainer->anchoredPosition =
            glm::mix(menuContainer->anchoredPosition, glm::vec2(desiredMenuPosition), GlideFactor);
}

}  // namespace mg
