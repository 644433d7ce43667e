#pragma once
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "player_data/weapon.hpp"

namespace mg {

class ReferenceList;
class AudioManager;
class NewStoreManager;
class SceneObject;
class Slider;
class Text;
class Toggle;
class WeaponStore;

// The controller of the "MainMenu" scene. Its screens are panels under one canvas, one of
// them shown at a time: the main menu, the name panel, settings, the quit confirmation,
// level selection, the store, the about panel and the loading panel. When the scene starts
// it restores the settings from the save record, opens the main menu (or level selection
// after a mission left through Next), asks a new player for a name, greets a returning one
// and reopens the store on the weapon a mission offered. Its handlers serve the menu's
// buttons, sliders and toggle.
class MainMenuManager : public Component {
public:
    void listReferences(ReferenceList& list) const override;
    static constexpr int WeaponCount = mg::WeaponCount;
    // The random name of a player who gave none: "玩家" and 1 to 9998.
    static constexpr int LowestNameNumber = 1;
    static constexpr int HighestNameNumber = 9998;

    SceneObject* loginPanel = nullptr;
    SceneObject* mainMenuPanel = nullptr;
    SceneObject* settingPanel = nullptr;
    SceneObject* quitPanel = nullptr;
    SceneObject* levelSelectionPanel = nullptr;
    SceneObject* storePanel = nullptr;  // carries NewStoreManager, WeaponStore, GadgetStore
    SceneObject* aboutUsPanel = nullptr;
    SceneObject* loadingPanel = nullptr;
    Text* playerName = nullptr;
    SceneObject* tutorialPanel = nullptr;
    SceneObject* highlightImage = nullptr;
    Toggle* autoShoot = nullptr;
    Slider* soundFxSlider = nullptr;
    Slider* backgroundMusicSlider = nullptr;
    Slider* controlSenstivitySlider = nullptr;
    std::vector<int> lockedWeaponIndexes;

    // Deactivates every panel, then activates panelToShow.
    void EnablePanel(SceneObject* panelToShow);

    void _PlayButton();
    void _LoadoutButton();
    void _FeaturedWeaponsButton(int index);
    void _PlayerName(const std::string& text);
    void _CloseLoginButton();
    void _SettingButton();
    void _CloseSettingButton();
    void _SoundFxSlider(float value);
    void _BackgroundMusicSlider(float value);
    void _ControlSensitivitySlider(float value);
    void _AutoShoot(bool on);
    void _CloseStoreButton();
    void _AboutUsButton();
    void _CloseAboutUsPanel();
    void _QuitButton();
    void _CloseQuitButton();
    void _YesButton();

    // Links opened outside the game; the addresses are settings.
    void _RateButton();
    void _MoreButton();
    void _PrivacyPolicyButton();
    void _WebsiteButton();
    void _FBButton();
    void _TwitterButton();
    void _YoutubeButton();
    void _InstagramButton();

protected:
    void onStart() override;
    // The back key opens the quit confirmation from the main menu, unless an advert is on
    // the screen.
    void onFrame() override;

private:
    AudioManager* audioManager() const;
    void releasePointerLock() const;
    void applySettings();
    void showName();
    void openStoreOnWeapons();
    NewStoreManager* storeNavigation() const;
    WeaponStore* weaponStore() const;
    void saveRecord() const;
    void sendMenuEvent(const char* name) const;
    void openLink(const std::string& url) const;
};

}  // namespace mg
