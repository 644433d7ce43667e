#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"
#include "player_data/layout_count.hpp"
#include "player_data/weapon.hpp"

namespace mg {

class ReferenceList;
class AudioClip;
class AudioManager;
class Button;
class RectTransform;
class SceneObject;
class ScrollView;
class Text;

// The level-selection screen of the main-menu scene: a scrolling map of level buttons
// with their lock and open markers, the chosen level's description, the equipped weapon,
// the gadget counts, and the play button that starts the chosen level through the
// loading panel. Each opening of the panel rebuilds the screen from the store.
class LevelSelection : public Component {
public:
    void listReferences(ReferenceList& list) const override;
    static constexpr int LayoutCount = mg::LayoutCount;
    static constexpr int WeaponCount = mg::WeaponCount;
    // Where the chosen level's button comes to rest: this far right of the map's anchor.
    static constexpr float AimOffsetX = 355.0f;
    // The share of the remaining way the map glides each frame.
    static constexpr float GlideFactor = 0.15f;
    // The heights the buttons are given each time the screen opens: -100 to 99.
    static constexpr int LowestButtonY = -100;
    static constexpr int HighestButtonY = 99;

    SceneObject* mainMenuPanel = nullptr;
    SceneObject* levelSelectionPanel = nullptr;
    SceneObject* storePanel = nullptr;
    SceneObject* loadingPanel = nullptr;
    // Its children in order are the buttons of levels 1, 2, 3 and on.
    SceneObject* content = nullptr;
    RectTransform* menuContainer = nullptr;
    // Sits over the chosen level's button: a sibling of content placed at that button's
    // position, so that it is drawn above every level and never counts as one.
    RectTransform* aimContainer = nullptr;
    SceneObject* levelDescription = nullptr;
    Text* descriptionText = nullptr;
    Button* playButton = nullptr;
    Text* weaponNameText = nullptr;
    std::vector<SceneObject*> weapons = std::vector<SceneObject*>(WeaponCount, nullptr);
    Text* explosive_G65Text = nullptr;
    Text* adrenaline_25Text = nullptr;
    SceneObject* tutorialPanel = nullptr;
    SceneObject* highlightImage = nullptr;
    // The notice that the campaign is over, shown when Next from the last level opens the
    // screen.
    SceneObject* campaignCompletePanel = nullptr;
    const AudioClip* mainMenu = nullptr;
    const AudioClip* gameplay_3 = nullptr;
    // Layout number n's description is entry n - 1.
    std::vector<std::string> descriptions = std::vector<std::string>(LayoutCount);
    // The scroll view that lets the player drag the map (menuContainer is its content);
    // a drag stops the glide, so the map stays where the finger leaves it.
    ScrollView* mapScroll = nullptr;

    int descriptionIndex = 0;
    glm::vec3 desiredMenuPosition{0.0f};
    bool canMove = false;

    void OnLevelSelect(int index);
    void _PlayButton();
    void _CloseLevelSelectionButton();
    void _Adrenaline_25Button();
    void _Explosive_G65Button();

    void EnablePanel(SceneObject* panelToShow);
    void InitLevel();
    void HideAllWeapons();

    int levelCount() const;
    // The level index that the screen opens on: "nextLevel" - 1, kept to the buttons
    // the map has (a "nextLevel" past the last button, or 0, would index no button).
    int preselectedIndex() const;
    // Every level of the map has been won: the one after the last is unlocked.
    bool campaignComplete() const;
    // The weapon whose model the screen shows: "selectedWeaponIndex", or weapon 0 for a
    // stored index outside the catalogue, as a mission would arm the player.
    static int shownWeaponIndex();

protected:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    AudioManager* audioManager() const;
    void playMusic(const AudioClip* clip) const;
    // A level above the thirty layouts plays a layout drawn at random: it is stored in
    // "LevelIndex" and its description is shown.
    void showDescriptionOf(int index);
    bool mapDragged() const;

    std::size_t boundButtons = 0;  // buttons whose click already reaches OnLevelSelect
};

}  // namespace mg
