#include <functional>
#include <string>

#include "content/cross_hair_arms.hpp"
#include "content/game_scene_parts.hpp"
#include "content/hide_after.hpp"
#include "content/widget_factory.hpp"
#include "gameplay/player/desktop_controls.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/touch_controls.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "mission/game_manager.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg {

namespace {

const Color HudButton = Color::bytes(30, 40, 30, 170);
const Color FireButton = Color::bytes(150, 40, 30, 190);
const Color BarBack = Color::bytes(20, 20, 20, 180);
const Color HealthRed = Color::bytes(200, 40, 40);
const Color Overlay = Color::bytes(0, 0, 0, 240);
const Color Reticle = Color::bytes(0, 0, 0, 220);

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

// Screen edges keep this margin, and a widget by a corner moves this far along the edge, so
// that nothing sits under a notch or a rounded corner.
constexpr float EdgeMargin = 40.0f;
constexpr float CornerMargin = 130.0f;
constexpr float SmallButton = 130.0f;  // every touch target is at least 96
constexpr float CrossArm = 18.0f;

// Pinned to a corner or edge of the screen (0,0 bottom left; 1,1 top right) with offset
// measured inwards from that point to the widget's own matching corner.
Place inward(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    const glm::vec2 away =
        glm::vec2(1.0f) - 2.0f * anchor;  // +1 from a low edge, -1 from a high one
    return {anchor, anchor, offset * away, size, anchor};
}

Button& hudButton(SceneObject& hud, std::string name, const Place& place, std::string label,
                  std::function<void()> onClick, Color colour = HudButton) {
    return widgets::button(hud, std::move(name), place, std::move(label), std::move(onClick),
                           colour);
}

// A gadget button with the count it shows in its corner.
Text& gadgetButton(SceneObject& hud, std::string name, const Place& place, std::string label,
                   std::string countName, std::function<void()> onClick) {
    Button& button = hudButton(hud, std::move(name), place, std::move(label), std::move(onClick));
    // A long label stays clear of the count in the corner.
    if (SceneObject* caption = button.object().child("Text"))
        if (auto* text = caption->get<Text>()) text->fontSize = 26.0f;
    return widgets::text(button.object(), std::move(countName),
                         Place::at({1.0f, 1.0f}, {-24, -24}, {60, 48}), "0", 36.0f);
}

// The present's picture over the word "free".
void giftIcon(SceneObject& button) {
    Image& gift = widgets::image(button, "Icon", Place::at({0.5f, 0.5f}, {0, 16}, {72, 72}),
                                 Color::bytes(255, 200, 70), "icon_gift");
    gift.preserveAspect = true;
    gift.raycastTarget = false;
    if (SceneObject* caption = button.child("Text")) {
        auto* text = caption->get<Text>();
        text->text = "免费";
        text->fontSize = 28.0f;
        text->alignment = Text::Alignment::LowerCenter;
    }
}

// A thin cross with a gap round the centre dot; its arms follow the dot's colour.
Image& crossHair(SceneObject& hud) {
    Image& centre = widgets::image(hud, "crossHair", Place::at({0.5f, 0.5f}, {0, 0}, {6, 6}),
                                   Color{}, "crosshair");
    centre.raycastTarget = false;
    auto& arms = centre.object().add<CrossHairArms>();
    constexpr float Reach = 8.0f + CrossArm / 2;  // from the centre to an arm's middle
    const Place places[] = {
        Place::at({0.5f, 0.5f}, {0, Reach}, {3, CrossArm}),
        Place::at({0.5f, 0.5f}, {0, -Reach}, {3, CrossArm}),
        Place::at({0.5f, 0.5f}, {Reach, 0}, {CrossArm, 3}),
        Place::at({0.5f, 0.5f}, {-Reach, 0}, {CrossArm, 3}),
    };
    for (const Place& place : places) {
        Image& arm = widgets::image(centre.object(), "Arm", place, Color{});
        arm.raycastTarget = false;
        arms.arms.push_back(&arm);
    }
    return centre;
}

// The floating stick's pictures, placed by the touch controls where the thumb lands.
RectTransform& stickPicture(SceneObject& hud, std::string name, float size, Color colour) {
    Image& picture =
        widgets::image(hud, std::move(name), Place::at({0.0f, 0.0f}, {0, 0}, {size, size}), colour);
    picture.raycastTarget = false;
    picture.object().setActive(false);
    return *picture.object().get<RectTransform>();
}

void buildTouchControls(SceneObject& hud, GameManager& game, FirstPersonPlayer& player) {
    if (auto* touch = player.object().get<TouchControls>()) {
        touch->fireButtons = {game.leftFireButton, game.rightFireButton};
        touch->stickRing = &stickPicture(hud, "MoveStickRing", 2 * TouchControls::StickRadius,
                                         Color::bytes(255, 255, 255, 50));
        touch->stickKnob =
            &stickPicture(hud, "MoveStickKnob", 110, Color::bytes(255, 255, 255, 120));
    }
    if (auto* desktop = player.object().get<DesktopControls>()) {
        desktop->playScreen = &hud;
        desktop->useAdrenaline = [&game] { game._MedicKitButton(); };
    }
}

}  // namespace

void buildMissionHud(SceneObject& canvas, GameManager& game, FirstPersonPlayer& player) {
    game.scopeImage_1 = &scopeOverlay(canvas, "scopeImage_1");
    game.scopeImage_2 = &scopeOverlay(canvas, "scopeImage_2");

    SceneObject& hud = widgets::rect(canvas, "fpsUICanvasPanel", Place::fill());
    game.fpsUICanvasPanel = &hud;
    game.crossHair = &crossHair(hud);

    // Top left: health; top centre: the kill count and the timer; top right: pause.
    Image& bar = widgets::image(
        hud, "HealthBar", inward({0.0f, 1.0f}, {CornerMargin, EdgeMargin}, {420, 40}), BarBack);
    bar.raycastTarget = false;
    Image& fill =
        widgets::image(bar.object(), "playerHealthFillImage", Place::fill(4.0f), HealthRed);
    fill.raycastTarget = false;
    game.playerHealthFillImage = &fill;
    game.playerHealthText =
        &widgets::text(hud, "playerHealthText",
                       inward({0.0f, 1.0f}, {CornerMargin + 440, EdgeMargin - 10}, {160, 60}),
                       "100%", 44.0f, Text::Alignment::MiddleLeft);
    game.remainingEnemyText =
        &widgets::text(hud, "remainingEnemyText",
                       Place::at({0.5f, 1.0f}, {0, -EdgeMargin - 40}, {360, 80}), "0/0", 56.0f);
    game.remainingTimeText =
        &widgets::text(hud, "remainingTimeText",
                       Place::at({0.5f, 1.0f}, {0, -EdgeMargin - 110}, {520, 60}), "", 44.0f);

    Text& alert = widgets::text(hud, "alertText", Place::at({0.5f, 0.5f}, {0, 260}, {1100, 90}), "",
                                52.0f, Text::Alignment::MiddleCenter, Color::bytes(255, 200, 60));
    alert.raycastTarget = false;
    alert.object().add<HideAfter>();
    alert.object().setActive(false);
    game.alertText = &alert;

    hudButton(hud, "PauseButton", inward({1.0f, 1.0f}, {CornerMargin, EdgeMargin}, {120, 120}),
              "II", [&game] { game._PauseButton(); });
    hudButton(hud, "NextWeaponButton",
              inward({1.0f, 1.0f}, {CornerMargin + 150, EdgeMargin}, {180, 120}), "换枪",
              [&player] { player.inventory->_NextWeaponButton(); });

    // Bottom right, round the right thumb: fire, aim, jump and the two gadgets.
    game.rightFireButton =
        &hudButton(hud, "rightFireButton", inward({1.0f, 0.0f}, {CornerMargin, 150}, {240, 240}),
                   "开火", nullptr, FireButton)
             .object();
    hudButton(hud, "AimButton",
              inward({1.0f, 0.0f}, {CornerMargin + 270, 150}, {SmallButton, SmallButton}), "瞄准",
              [&player] { player.input.aim = !player.input.aim; });
    hudButton(hud, "JumpButton",
              inward({1.0f, 0.0f}, {CornerMargin + 40, 420}, {SmallButton, SmallButton}), "跳",
              [&player] { player.input.jump = true; });
    game.remainingGrenadeText = &gadgetButton(
        hud, "ThrowGrenadeButton",
        inward({1.0f, 0.0f}, {CornerMargin + 270, 310}, {SmallButton, SmallButton}), "手雷",
        "remainingGrenadeText", [&player] { player.inventory->_ThrowGrenadeButton(); });
    game.remainingMedicKitText =
        &gadgetButton(hud, "MedicKitButton",
                      inward({1.0f, 0.0f}, {CornerMargin + 430, 150}, {SmallButton, SmallButton}),
                      "肾上腺素", "remainingMedicKitText", [&game] { game._MedicKitButton(); });

    // Top left, under the health bar: the free gadgets, for a video. The mission's offers
    // give the button its handler.
    Button& gifts =
        hudButton(hud, "FreeGadgetsButton",
                  inward({0.0f, 1.0f}, {CornerMargin, EdgeMargin + 80}, {SmallButton, SmallButton}),
                  "", nullptr, Color::bytes(120, 80, 20, 190));
    giftIcon(gifts.object());

    // Left edge, above where the move stick usually lands.
    game.leftFireButton = &hudButton(hud, "leftFireButton",
                                     Place::at({0.0f, 0.5f}, {EdgeMargin + 160, 40}, {200, 200}),
                                     "开火", nullptr, FireButton)
                               .object();

    buildTouchControls(hud, game, player);
}

}  // namespace mg
