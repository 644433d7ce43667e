#pragma once
#include <string>
#include <vector>

#include "gameplay/mission_hooks.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "player_data/layout_count.hpp"

namespace mg {

class ReferenceList;
class AudioClip;
class AudioManager;
class Button;
class Camera;
class FirstPersonPlayer;
class HudMarker;
class Image;
class LookControl;
class SceneObject;
class Slider;
class Text;
class Toggle;

// The mission controller of the "Game" scene: picks and activates the layout, places the
// player, applies the settings, keeps the HUD, the kill count and the mission flags, and
// switches the mission panels. The gameplay layer reaches it through MissionHooks while it
// is the live controller. Fields are references set by the scene builder, in the order the
// mission's data is grouped: player and cameras, panels, clips, HUD, settings, results,
// failure, layouts, then mission state.
class GameManager : public Component, public MissionHooks {
public:
    void listReferences(ReferenceList& list) const override;
    static constexpr int LayoutCount = mg::LayoutCount;
    static constexpr int FullHealth = 100;
    static constexpr int RewardDisplayCount = 8;
    // The mission camera's far clip behind a menu (nothing drawn behind it) and in play.
    static constexpr float MenuFarClip = 1.0f;
    static constexpr float PlayFarClip = 120.0f;

    // --- player and cameras
    FirstPersonPlayer* fpsPlayer = nullptr;
    LookControl* fpsCamera = nullptr;
    Camera* mainCamera = nullptr;

    // --- panels and screen objects
    SceneObject* fpsUICanvasPanel = nullptr;
    SceneObject* settingPanel = nullptr;
    SceneObject* hudEditorPanel = nullptr;  // over the HUD; hidden with the other panels
    SceneObject* levelPausePanel = nullptr;
    SceneObject* levelFailPanel = nullptr;
    SceneObject* levelCompleteLabel = nullptr;
    SceneObject* levelCompletePanel = nullptr;
    SceneObject* levelUpPanel = nullptr;
    SceneObject* rateUsPanel = nullptr;
    SceneObject* rewardPanel = nullptr;
    SceneObject* loadingPanel = nullptr;
    SceneObject* animatedHeadShotText = nullptr;
    SceneObject* scopeImage_1 = nullptr;
    SceneObject* scopeImage_2 = nullptr;
    SceneObject* sniper_1 = nullptr;
    SceneObject* sniper_1_Updated = nullptr;
    SceneObject* sniper_2 = nullptr;
    SceneObject* sniper_2_Updated = nullptr;
    SceneObject* leftFireButton = nullptr;
    SceneObject* rightFireButton = nullptr;

    // --- clips, played through the scene's AudioManager
    const AudioClip* gameplay_1 = nullptr;
    const AudioClip* gameplay_2 = nullptr;
    const AudioClip* headshot = nullptr;
    const AudioClip* gameOver = nullptr;
    const AudioClip* getReady = nullptr;
    const AudioClip* medicKit = nullptr;

    // --- HUD
    Text* remainingEnemyText = nullptr;
    Text* remainingTimeText = nullptr;
    Text* remainingGrenadeText = nullptr;
    Text* remainingMedicKitText = nullptr;
    Text* playerHealthText = nullptr;
    Text* alertText = nullptr;
    Image* playerHealthFillImage = nullptr;
    Image* crossHair = nullptr;
    Button* pauseButton = nullptr;

    // --- settings panel
    Toggle* autoShoot = nullptr;
    Slider* soundFxSlider = nullptr;
    Slider* backgroundMusicSlider = nullptr;
    Slider* controlSenstivitySlider = nullptr;
    Slider* sprintSpeedSlider = nullptr;

    // --- results screen
    Text* enemyKillAmountText = nullptr;
    Text* headShotAmountText = nullptr;
    Text* levelBonusAmountText = nullptr;
    Text* totalRewardText = nullptr;
    Text* goldText = nullptr;
    Text* spText = nullptr;
    SceneObject* freeSecretBonusButton = nullptr;
    SceneObject* homeButton = nullptr;
    SceneObject* restartButton = nullptr;
    SceneObject* nextButton = nullptr;
    Button* freeSecretVideoButton = nullptr;
    SceneObject* videoRewardPanel = nullptr;
    Text* rewardText = nullptr;
    std::vector<SceneObject*> rewards = std::vector<SceneObject*>(RewardDisplayCount, nullptr);

    // --- failure screen
    Text* levelFailReasonText = nullptr;
    Button* freeRetryVideoButton = nullptr;
    SceneObject* popup = nullptr;
    Image* popupImage = nullptr;
    std::vector<std::string> popupSprites;  // picture names, one per weapon index

    // Position i holds layout number i + 1; all start inactive.
    std::vector<SceneObject*> levels;

    // --- mission state
    int totalEnemies = 0;
    int enemyKilled = 0;
    int headShot = 0;
    int totalTime = 0;
    int levelIndex = 0;  // the layout number in use, 1 to 30
    bool isLevelFailed = false;
    bool isLevelCompleted = false;
    std::vector<HudMarker*> hudIcons;
    int levelBonus = 100;
    int totalReward = 0;
    int sp = 0;
    int gold = 0;
    float startPlayTime = 0.0f;
    std::string levelFailReason;
    std::vector<int> lockedWeaponIndexes;
    int CurrentExp = 0;
    int LastLevel = 0;
    bool levelup = false;
    bool isMedicKitSoundPlayed = false;
    bool freeRetryButtonPressed = false;
    bool freeSecretButtonPressed = false;

    // --- class-wide
    static inline GameManager* Instance = nullptr;
    static inline bool purchaseButtonPresed = false;
    static inline int currentPopupIndex = 0;

    ~GameManager() override;

    // The layout's enemy total from the fixed table; 0 outside 1 to 30.
    static int enemiesInLayout(int layout);
    // The layout's countdown in seconds; 0 for a layout without one.
    static int countdownOfLayout(int layout);
    // The health at or below which the layout's mission fails (the last hit point on most).
    static float healthFloorOfLayout(int layout);
    // Whether the layout holds the player to a health floor of its own, above the last hit
    // point.
    static bool hasHealthFloor(int layout);

    // --- set-up and HUD
    void EnableCurrentLevel();
    void SetTotalEnemies();
    // Hides every mission panel, then shows panelToShow.
    void ShowPanel(SceneObject* panelToShow);
    void EnableHudIcons();
    void DisableHudIcons();
    void _MedicKitButton();

    // --- timer and failure
    void InitializeTime();
    void StartTime();  // one tick of the countdown
    void CheckLevelFail();
    Sequence LevelFail();
    void ShowPopup(int index);
    void _ClosePopup();
    void _PurchaseWeaponButton();
    void _FreeRetryButton();
    void RevivePlayer();

    // --- kills, score and rewards
    void CalculateScore();
    void UnlockNextLevel();
    Sequence GiveReward();
    void _CollectButton();
    Sequence ShowLevelComplete();
    void DisableLevelCompleteButtons();
    Sequence EnableLevelCompleteButtons();
    void _FreeSecretButton();
    void SecretReward();
    void _CloseVideoRewardPanel();

    // --- experience
    void ShowLevelUp();
    // The triangular number val * (val - 1) / 2; 0 below 2.
    static long long MultiPliyer(long long val);
    // The experience beyond which player level n is reached.
    static long long levelThreshold(long long n);
    // The player level that experience gives: the highest whose threshold it passes.
    static int levelOfExperience(long long experience);
    // "LastLevel" as play can have left it: from 0 up to the level that "Experience"
    // gives; a stored level outside that (an edited store) reads as that level.
    static int storedPlayerLevel();

    // --- in-mission menus and settings
    void _PauseButton();
    void _SettingButton();
    void _CloseSettingButton();
    void _ResumeButton();
    void _RestartButton();
    void _HomeButton();
    void _NextButton();
    void _SoundFxSlider(float value);
    void _BackgroundMusicSlider(float value);
    void _ControlSensitivitySlider(float value);
    void _SprintSpeedSlider(float value);
    void _AutoShoot(bool value);

    // --- MissionHooks
    void OnEnemyKilled() override;
    void ShowScope() override;
    void HideScope() override;
    void UpdateText() override;
    void ShowHeadShotText() override;
    void HideHeadShotText() override;
    void AddHeadShot() override;
    void ShowAlert(bool isMedicKitButton) override;
    void ToggleFireButtons() override;
    void SetCrossHairColor(Color color) override;
    void ReviveFinished() override;

protected:
    void onCreate() override;       // set-up: singleton, layout choice, start time
    void onStart() override;        // mission start
    void onPhysicsStep() override;  // the failure check
    // The back key pauses play or resumes from the pause menu; losing the window's focus
    // pauses play.
    void onFrame() override;
    void onDestroy() override;

private:
    void retire();  // gives up Instance and the hooks if this is the live controller
    AudioManager* audioManager() const;
    void playClick() const;  // the button click, when the scene has an audio manager
    // Back from the pause menu or the settings: time runs, the HUD and markers return.
    void backToPlay(SceneObject* menu);
    void playEffect(const AudioClip* clip) const;
    // The win: victory music, the reward credited, the next level unlocked, the results on
    // their way.
    void completeMission();
    bool timeIsOut() const;  // a timed layout's countdown has run out
    // A menu over play takes the revive's black screen away, so that the menu can be seen;
    // back in play the black screen returns for the rest of the revive.
    void hideFadeUnderMenu();
    void placePlayer();
    void applySettings();
    void setHudIcons(bool enabled);

    bool fadeUnderMenu = false;  // a menu hid the revive's black screen
};

}  // namespace mg
