#include <functional>
#include <string>

#include "content/game_scene_parts.hpp"
#include "content/widget_factory.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "mission/game_manager.hpp"

namespace mg {

namespace {

const Color HudButton = Color::bytes(30, 40, 30, 170);
const Color FireButton = Color::bytes(150, 40, 30, 190);
const Color BarBack = Color::bytes(20, 20, 20, 180);
const Color HealthRed = Color::bytes(200, 40, 40);
const Color Overlay = Color::bytes(0, 0, 0, 240);
const Color Reticle = Color::bytes(0, 0, 0, 220);

constexpr float GadgetButton = 150.0f;
constexpr float ReferenceHeight = 1080.0f;  // the canvas's height in reference pixels

// A full-screen sniper scope, inactive until aimed: dark bands round a square window with
// the sight's cross in it.
SceneObject& scopeOverlay(SceneObject& canvas, std::string name) {
    SceneObject& scope = widgets::rect(canvas, std::move(name), Place::fill());
    constexpr float Window = 900.0f;
    constexpr float Band = 0.5f * (ReferenceHeight - Window);  // above and below the window
    const Place bands[] = {
        {{0.0f, 0.0f}, {0.5f, 1.0f}, {-Window / 4, 0}, {-Window / 2, 0}, {0.5f, 0.5f}},
        {{0.5f, 0.0f}, {1.0f, 1.0f}, {Window / 4, 0}, {-Window / 2, 0}, {0.5f, 0.5f}},
        Place::at({0.5f, 1.0f}, {0, -Band / 2}, {Window, Band}),
        Place::at({0.5f, 0.0f}, {0, Band / 2}, {Window, Band}),
    };
    for (const Place& band : bands)
        widgets::image(scope, "Surround", band, Overlay).raycastTarget = false;
    for (const glm::vec2 size : {glm::vec2(Window, 3), glm::vec2(3, Window)})
        widgets::image(scope, "Reticle", Place::at({0.5f, 0.5f}, {0, 0}, size), Reticle)
            .raycastTarget = false;
    scope.setActive(false);
    return scope;
}

// The weapon in hand pulls its trigger once for each press.
void fireCurrentWeapon(FirstPersonPlayer& player) {
    if (WeaponHandler* weapon = player.inventory->current()) weapon->Fire();
}

// A gadget button with the count it shows beside its label.
Text& gadgetButton(SceneObject& hud, std::string name, glm::vec2 position, std::string label,
                   std::string countName, std::function<void()> onClick) {
    Button& button = widgets::button(
        hud, std::move(name), Place::at({1.0f, 0.0f}, position, {GadgetButton, GadgetButton}),
        std::move(label), std::move(onClick), HudButton);
    return widgets::text(button.object(), std::move(countName),
                         Place::at({1.0f, 1.0f}, {-24, -24}, {60, 48}), "0", 36.0f);
}

}  // namespace

void buildMissionHud(SceneObject& canvas, GameManager& game, FirstPersonPlayer& player) {
    game.scopeImage_1 = &scopeOverlay(canvas, "scopeImage_1");
    game.scopeImage_2 = &scopeOverlay(canvas, "scopeImage_2");

    SceneObject& hud = widgets::rect(canvas, "fpsUICanvasPanel", Place::fill());
    game.fpsUICanvasPanel = &hud;

    Image& cross = widgets::image(hud, "crossHair", Place::at({0.5f, 0.5f}, {0, 0}, {24, 24}),
                                  Color{}, "crosshair");
    cross.raycastTarget = false;
    game.crossHair = &cross;

    Image& bar =
        widgets::image(hud, "HealthBar", Place::at({0.0f, 1.0f}, {290, -60}, {420, 40}), BarBack);
    bar.raycastTarget = false;
    Image& fill =
        widgets::image(bar.object(), "playerHealthFillImage", Place::fill(4.0f), HealthRed);
    fill.raycastTarget = false;
    game.playerHealthFillImage = &fill;
    game.playerHealthText =
        &widgets::text(hud, "playerHealthText", Place::at({0.0f, 1.0f}, {580, -60}, {160, 60}),
                       "100%", 44.0f, Text::Alignment::MiddleLeft);
    game.remainingEnemyText = &widgets::text(
        hud, "remainingEnemyText", Place::at({0.5f, 1.0f}, {0, -60}, {360, 80}), "0/0", 56.0f);
    game.remainingTimeText = &widgets::text(
        hud, "remainingTimeText", Place::at({0.5f, 1.0f}, {0, -140}, {520, 60}), "", 44.0f);

    Text& alert = widgets::text(hud, "alertText", Place::at({0.5f, 0.5f}, {0, 260}, {1100, 90}), "",
                                52.0f, Text::Alignment::MiddleCenter, Color::bytes(255, 200, 60));
    alert.object().setActive(false);
    game.alertText = &alert;

    widgets::button(hud, "PauseButton", Place::at({1.0f, 1.0f}, {-90, -90}, {120, 120}), "II",
                    nullptr, HudButton);
    game.remainingMedicKitText =
        &gadgetButton(hud, "MedicKitButton", {-640, 110}, "肾上腺素", "remainingMedicKitText",
                      [&game] { game._MedicKitButton(); });
    game.remainingGrenadeText =
        &gadgetButton(hud, "ThrowGrenadeButton", {-460, 110}, "手雷", "remainingGrenadeText",
                      [&player] { player.inventory->_ThrowGrenadeButton(); });
    widgets::button(
        hud, "NextWeaponButton", Place::at({1.0f, 0.0f}, {-200, 560}, {180, 120}), "换枪",
        [&player] { player.inventory->_NextWeaponButton(); }, HudButton);

    game.rightFireButton =
        &widgets::button(
             hud, "rightFireButton", Place::at({1.0f, 0.0f}, {-220, 300}, {240, 240}), "开火",
             [&player] { fireCurrentWeapon(player); }, FireButton)
             .object();
    game.leftFireButton =
        &widgets::button(
             hud, "leftFireButton", Place::at({0.0f, 0.5f}, {180, 120}, {200, 200}), "开火",
             [&player] { fireCurrentWeapon(player); }, FireButton)
             .object();
}

}  // namespace mg
