#include <functional>
#include <string>

#include "content/hud/button_hints.hpp"
#include "content/hud/cross_hair_arms.hpp"
#include "content/hud/gadget_button_look.hpp"
#include "content/hud/hud_arranger.hpp"
#include "content/hud/hud_feedback.hpp"
#include "content/hud/hud_layout.hpp"
#include "content/hud/scoped_hud.hpp"
#include "content/hud/thumb_cluster.hpp"
#include "content/scenes/game_scene_parts.hpp"
#include "gameplay/player/desktop_controls.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/gyro_aim.hpp"
#include "gameplay/player/pad_controls.hpp"
#include "gameplay/player/touch_controls.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "mission/game_manager.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/safe_area.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/widget_factory.hpp"
#include "presentation/destroy_after_time.hpp"

namespace mg {

namespace {

constexpr float ReferenceHeight = 1080.0f;  // the canvas's height in reference pixels

// The reticle a scope shows, as a picture of the window's size, and the lit dot some have
// at its middle.
struct ReticleLook {
    const char* picture;
    bool litDot = false;
};

void addReticle(SceneObject& scope, std::string name, const ReticleLook& look, float window) {
    SceneObject& reticle = widgets::rect(scope, std::move(name), Place::fill());
    widgets::image(reticle, "Lines", Place::at({0.5f, 0.5f}, {0, 0}, glm::vec2(window)),
                   theme::ScopeReticle, look.picture)
        .raycastTarget = false;
    if (look.litDot)
        widgets::image(reticle, "LitDot", Place::at({0.5f, 0.5f}, {0, 0}, glm::vec2(10.0f)),
                       theme::ScopeLitDot, "hud_disc")
            .raycastTarget = false;
}

// A full-screen sniper scope, inactive until aimed: a round window as tall as the screen in
// the dark of the tube, black beyond it to the sides, and the reticle of the rifle in hand,
// its plain model's or its upgrade's (the mission shows the one it is aimed with).
SceneObject& scopeOverlay(SceneObject& canvas, std::string name, const ReticleLook& plain,
                          const ReticleLook& upgraded) {
    SceneObject& scope = widgets::rect(canvas, std::move(name), Place::fill());
    constexpr float Window = ReferenceHeight;
    widgets::image(scope, "Surround", Place::at({0.5f, 0.5f}, {0, 0}, glm::vec2(Window)),
                   theme::ScopeSurround, "scope_surround")
        .raycastTarget = false;
    // The sides beyond the window, each reaching a little under it to leave no seam.
    constexpr float Under = 4.0f;
    const Place sides[] = {
        {{0.0f, 0.0f},
         {0.5f, 1.0f},
         {-Window / 4 + Under / 2, 0},
         {-Window / 2 + Under, 0},
         {0.5f, 0.5f}},
        {{0.5f, 0.0f},
         {1.0f, 1.0f},
         {Window / 4 - Under / 2, 0},
         {-Window / 2 + Under, 0},
         {0.5f, 0.5f}},
    };
    for (const Place& side : sides)
        widgets::image(scope, "Side", side, theme::ScopeSurround).raycastTarget = false;
    addReticle(scope, "Reticle", plain, Window);
    addReticle(scope, "ReticleUpgraded", upgraded, Window);
    scope.setActive(false);
    return scope;
}

// Screen edges keep this margin, and a widget by a corner moves this far along the edge, so
// that nothing sits under a notch or a rounded corner.
constexpr float EdgeMargin = 40.0f;
constexpr float CornerMargin = 130.0f;
constexpr float Small = 130.0f;        // the round buttons
constexpr float Step = Small + 30.0f;  // from one round button to the next, gap included
constexpr float CrossArm = 18.0f;

// Pinned to a corner or edge of the screen (0,0 bottom left; 1,1 top right) with offset
// measured inwards from that point to the widget's own matching corner.
Place inward(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    const glm::vec2 away =
        glm::vec2(1.0f) - 2.0f * anchor;  // +1 from a low edge, -1 from a high one
    return {anchor, anchor, offset * away, size, anchor};
}

// A round button showing one of our icons; its "Text" label stays empty.
Button& hudButton(SceneObject& hud, std::string name, const Place& place, std::string icon,
                  std::function<void()> onClick, Color colour = theme::HudButton) {
    Button& button = widgets::button(hud, std::move(name), place, "", std::move(onClick), colour);
    button.object().get<Image>()->picture = "hud_disc";
    const float side = 0.56f * std::min(place.size.x, place.size.y);
    Image& picture =
        widgets::image(button.object(), "Icon", Place::at({0.5f, 0.5f}, {0, 0}, {side, side}),
                       Color{}, std::move(icon));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    return button;
}

// A gadget button with the count it shows on a badge in its corner; at 0 it looks spent.
Text& gadgetButton(SceneObject& hud, std::string name, const Place& place, std::string icon,
                   std::string countName, std::function<void()> onClick) {
    Button& button = hudButton(hud, std::move(name), place, std::move(icon), std::move(onClick));
    const Place corner = Place::at({1.0f, 1.0f}, {-14, -14}, {54, 54});
    Image& badge = widgets::image(button.object(), "CountBadge", corner, theme::Badge, "hud_disc");
    badge.raycastTarget = false;
    Text& count =
        widgets::text(button.object(), std::move(countName), corner, "0", theme::CaptionSize);
    count.raycastTarget = false;
    count.shrinkToFit = true;
    auto& look = button.object().add<GadgetButtonLook>();
    look.count = &count;
    look.face = button.object().get<Image>();
    look.icon = button.object().child("Icon")->get<Image>();
    return count;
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
    Image& picture = widgets::image(
        hud, std::move(name), Place::at({0.0f, 0.0f}, {0, 0}, {size, size}), colour, "hud_disc");
    picture.raycastTarget = false;
    picture.object().setActive(false);
    return *picture.object().get<RectTransform>();
}

void buildTouchControls(SceneObject& hud, GameManager& game, FirstPersonPlayer& player) {
    if (auto* touch = player.object().get<TouchControls>()) {
        touch->fireButtons = {game.leftFireButton, game.rightFireButton};
        touch->stickRing =
            &stickPicture(hud, "MoveStickRing", 2 * TouchControls::StickRadius, theme::StickRing);
        touch->stickKnob = &stickPicture(hud, "MoveStickKnob", 110, theme::StickKnob);
    }
    if (auto* desktop = player.object().get<DesktopControls>()) {
        desktop->playScreen = &hud;
        desktop->useAdrenaline = [&game] { game._MedicKitButton(); };
    }
    if (auto* gyro = player.object().get<GyroAim>()) gyro->playScreen = &hud;
    if (auto* pad = player.object().get<PadControls>()) {
        pad->playScreen = &hud;
        pad->useAdrenaline = [&game] { game._MedicKitButton(); };
    }
}

// Top left: a heart, the health bar and the per cent beside it; top centre: the kill count
// and, on timed levels, the countdown under it.
void buildStatus(SceneObject& hud, GameManager& game) {
    Image& heart = widgets::image(hud, "HealthIcon",
                                  inward({0.0f, 1.0f}, {CornerMargin, EdgeMargin - 2}, {44, 44}),
                                  theme::Red, "icon_heart");
    heart.raycastTarget = false;
    Image& bar = widgets::image(
        hud, "HealthBar", inward({0.0f, 1.0f}, {CornerMargin + 54, EdgeMargin + 2}, {280, 36}),
        theme::HudBar);
    bar.raycastTarget = false;
    Image& fill =
        widgets::image(bar.object(), "playerHealthFillImage", Place::fill(4.0f), theme::Red);
    fill.raycastTarget = false;
    game.playerHealthFillImage = &fill;
    game.playerHealthText =
        &widgets::text(hud, "playerHealthText",
                       inward({0.0f, 1.0f}, {CornerMargin + 344, EdgeMargin - 10}, {130, 60}),
                       "100%", theme::BodySize, Text::Alignment::MiddleLeft);
    game.remainingEnemyText =
        &widgets::text(hud, "remainingEnemyText",
                       Place::at({0.5f, 1.0f}, {0, -EdgeMargin - 40}, {220, 80}), "0/0", 56.0f);
    game.remainingTimeText = &widgets::text(
        hud, "remainingTimeText", Place::at({0.5f, 1.0f}, {0, -EdgeMargin - 110}, {360, 60}), "",
        theme::BodySize);

    Text& alert = widgets::text(hud, "alertText", Place::at({0.5f, 0.5f}, {0, 230}, {600, 80}), "",
                                theme::LabelSize, Text::Alignment::MiddleCenter, theme::Gold);
    alert.raycastTarget = false;
    alert.object().add<DestroyAfterTime>().delay = 2.5;  // real seconds the alert stays
    alert.object().setActive(false);
    game.alertText = &alert;
}

// The buttons go where the player arranged them; the status, the ammo readouts by the fire
// buttons and the mini-map change sides with them for the left hand.
void arrangeHud(SceneObject& hud, FirstPersonPlayer& player, ThumbCluster& thumb) {
    auto& arranger = hud.add<HudArranger>();
    arranger.touch = player.object().get<TouchControls>();
    arranger.thumb = &thumb;
    const auto rectOf = [](SceneObject* object) {
        return object ? object->get<RectTransform>() : nullptr;
    };
    SceneObject* feedback = hud.child("CombatFeedback");
    arranger.followers = {rectOf(hud.child("HealthIcon")), rectOf(hud.child("HealthBar")),
                          rectOf(hud.child("playerHealthText"))};
    for (const char* name : {"rightAmmoText", "leftAmmoText"})
        arranger.followers.push_back(rectOf(feedback ? feedback->child(name) : nullptr));
    if (SceneObject* canvas = hud.parent())
        arranger.followers.push_back(rectOf(canvas->child("MiniMapFrame")));
    arranger.takeDefaults();
    arranger.apply(arranger.stored());
}

// Every text over the world gets a dark ring about its glyphs, so that it reads on the
// brightest sand as on the darkest shade.
void outlineTexts(SceneObject& root) {
    if (auto* label = root.get<Text>()) label->outline = theme::Outline;
    for (const auto& child : root.children()) outlineTexts(*child);
}

}  // namespace

// Controls keep out of the band round the horizon (hud::CentralBandLow to High) and out of
// the move stick's lower left, and hold their corners at any aspect from 4:3 to 21:9.
void buildMissionHud(SceneObject& canvas, GameManager& game, FirstPersonPlayer& player) {
    game.scopeImage_1 =
        &scopeOverlay(canvas, "scopeImage_1", {"reticle_duplex"}, {"reticle_mildot"});
    game.scopeImage_2 =
        &scopeOverlay(canvas, "scopeImage_2", {"reticle_chevron"}, {"reticle_ring", true});

    SceneObject& hud = widgets::rect(canvas, "fpsUICanvasPanel", Place::fill());
    hud.add<SafeArea>();
    game.fpsUICanvasPanel = &hud;
    buildDamageOverlays(hud, player);
    game.crossHair = &crossHair(hud);
    buildStatus(hud, game);

    // Top right: pause in the corner, the next weapon beside it, adrenaline under them.
    const glm::vec2 round(Small);
    game.pauseButton =
        &hudButton(hud, "PauseButton", inward({1.0f, 1.0f}, {CornerMargin, EdgeMargin}, round),
                   "icon_pause", [&game] { game._PauseButton(); });
    hudButton(hud, "NextWeaponButton",
              inward({1.0f, 1.0f}, {CornerMargin + Step, EdgeMargin}, round), "icon_swap",
              [&player] { player.inventory->_NextWeaponButton(); });
    game.remainingMedicKitText = &gadgetButton(
        hud, "MedicKitButton", inward({1.0f, 1.0f}, {CornerMargin, EdgeMargin + Step + 40}, round),
        "icon_adrenaline", "remainingMedicKitText", [&game] { game._MedicKitButton(); });

    // Bottom right, round the right thumb: fire, and two columns beside it (aim over reload,
    // jump over the grenade), all under the horizon band.
    constexpr float FireSize = 240.0f;
    constexpr float Low = 50.0f, High = Low + Step;  // the two rows' lower edges
    game.rightFireButton =
        &hudButton(hud, "rightFireButton",
                   inward({1.0f, 0.0f}, {CornerMargin, 100}, glm::vec2(FireSize)), "icon_fire",
                   nullptr, theme::HudFire)
             .object();
    const float nearColumn = CornerMargin + FireSize + 30.0f, farColumn = nearColumn + Step;
    Button& aim = hudButton(hud, "AimButton", inward({1.0f, 0.0f}, {nearColumn, High}, round),
                            "icon_aim", [&player] { player.input.aim = !player.input.aim; });
    Button& reload = hudButton(hud, "ReloadButton", inward({1.0f, 0.0f}, {nearColumn, Low}, round),
                               "icon_reload", [&player] { player.input.reload = true; });
    Button& jump = hudButton(hud, "JumpButton", inward({1.0f, 0.0f}, {farColumn, High}, round),
                             "icon_jump", [&player] { player.input.jump = true; });
    game.remainingGrenadeText = &gadgetButton(
        hud, "ThrowGrenadeButton", inward({1.0f, 0.0f}, {farColumn, Low}, round), "icon_grenade",
        "remainingGrenadeText", [&player] { player.inventory->_ThrowGrenadeButton(); });
    // With auto-shoot hiding the fire button, the columns close up into its corner.
    auto& thumb = hud.add<ThumbCluster>();
    thumb.fireButton = game.rightFireButton;
    const float cornerColumn = CornerMargin, nextColumn = CornerMargin + Step;
    SceneObject& grenade = *hud.child("ThrowGrenadeButton");
    thumb.columns = {{aim.object().get<RectTransform>(), nearColumn, cornerColumn},
                     {reload.object().get<RectTransform>(), nearColumn, cornerColumn},
                     {jump.object().get<RectTransform>(), farColumn, nextColumn},
                     {grenade.get<RectTransform>(), farColumn, nextColumn}};

    // Top left, under the health bar: the free gadgets, for a video (the mission's offers
    // give the button its handler); beside it, above the horizon and clear of where the
    // left thumb lands for the stick, the left fire button.
    hudButton(hud, "FreeGadgetsButton",
              inward({0.0f, 1.0f}, {CornerMargin, EdgeMargin + 80}, round), "icon_gift", nullptr,
              theme::HudGift);
    constexpr float LeftFire = 180.0f;
    game.leftFireButton =
        &hudButton(hud, "leftFireButton",
                   inward({0.0f, 1.0f}, {CornerMargin + Small + 30, EdgeMargin + 140},
                          glm::vec2(LeftFire)),
                   "icon_fire", nullptr, theme::HudFire)
             .object();

    buildCombatFeedback(hud, game, player);
    buildTouchControls(hud, game, player);
    addButtonHints(hud);
    arrangeHud(hud, player, thumb);
    outlineTexts(hud);
    outlineTexts(*game.scopeImage_1);
    outlineTexts(*game.scopeImage_2);

    auto& scoped = hud.add<ScopedHud>();
    scoped.scopes = {game.scopeImage_1, game.scopeImage_2};
    for (const char* name : {"crossHair", "remainingTimeText", "alertText", "PauseButton",
                             "NextWeaponButton", "MedicKitButton", "ReloadButton", "JumpButton",
                             "ThrowGrenadeButton", "FreeGadgetsButton"})
        if (SceneObject* object = hud.child(name)) scoped.hiddenWhileScoped.push_back(object);
}

}  // namespace mg
