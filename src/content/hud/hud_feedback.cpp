/*
 * Builds the two HUD layers of combat feedback and ties each component to what it watches and what
 * it drives. A builder makes a full-screen layer, adds the components to it, creates their
 * pictures and texts, and stores plain pointers to these in the components. Nothing is updated
 * from here afterwards: the components read the player and the game for themselves and switch
 * their widgets on and off. The pointers are taken at build time, so the player's inventory and
 * the right fire button have to be set on their owners before the second builder runs.
 */
#include "content/hud/hud_feedback.hpp"

#include <string>

#include "content/hud/ammo_readout.hpp"
#include "content/hud/damage_indicator.hpp"
#include "content/hud/edge_glow.hpp"
#include "content/hud/haptic_feedback.hpp"
#include "content/hud/hit_marker.hpp"
#include "content/hud/kill_confirmation.hpp"
#include "content/hud/low_health_warning.hpp"
#include "content/hud/weapon_name_banner.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/safe_area.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/widget_factory.hpp"
#include "presentation/sound_names.hpp"

namespace mg {

namespace {

// A picture that only shows: it never takes a touch.
Image& overlay(SceneObject& parent, std::string name, const Place& place, Color colour,
               std::string picture) {
    Image& image = widgets::image(parent, std::move(name), place, colour, std::move(picture));
    image.raycastTarget = false;
    // Switches off the whole object, not just the picture, so children hang on the same switch.
    // The component given the image has to activate it.
    image.object().setActive(false);
    return image;
}

// A text that starts empty and hidden and lets touches through; the component given it supplies
// both the words and the activation.
Text& label(SceneObject& parent, std::string name, const Place& place, float size,
            Text::Alignment alignment = Text::Alignment::MiddleCenter) {
    Text& text = widgets::text(parent, std::move(name), place, "", size, alignment);
    text.raycastTarget = false;
    text.object().setActive(false);
    return text;
}

// Null when the engine runs without an audio service, so a component has to test its clip before
// playing it. The clip itself stays with the backend.
const AudioClip* clip(const Engine& engine, std::string_view name) {
    AudioBackend* audio = engine.services().audio;
    return audio ? &audio->loadClip(name) : nullptr;
}

// Pinned to a corner of the screen, offset inwards to the widget's own matching corner.
Place inward(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    // The factor is +1 for an anchor of 0 and -1 for an anchor of 1, so positive offsets point
    // into the screen from any corner. Anchor {1, 0} with offset {130, 345} gives {-130, 345}:
    // left from the right edge and up from the bottom. An anchor of 0.5 would cancel the offset on
    // that axis.
    return {anchor, anchor, offset * (glm::vec2(1.0f) - 2.0f * anchor), size, anchor};
}

}  // namespace

void buildDamageOverlays(SceneObject& hud, FirstPersonPlayer& player) {
    SceneObject& layer = widgets::rect(hud, "DamageOverlays", Place::fill());
    auto& warning = layer.add<LowHealthWarning>();
    warning.player = &player;
    warning.vignette = EdgeGlow::build(layer, "LowHealthVignette", theme::Warning, 260.0f);
    // May be null; the vignette then still throbs, without the sound.
    warning.heartbeat = clip(hud.engine(), sounds::heartbeat);

    auto& indicator = layer.add<DamageIndicator>();
    indicator.player = &player;
    indicator.flash = EdgeGlow::build(layer, "DamageFlash", theme::Hurt, 200.0f);
    // Each arc is the near half of a glowing ring centred on its edge.
    SceneObject& arcs = widgets::rect(layer, "DamageDirection", Place::fill());
    // Wide pictures serve the top and bottom edges, tall ones the sides. Being centred on the
    // edge, each reaches only half its depth into the screen: 190 of 380.
    const glm::vec2 across(1000.0f, 380.0f), upright(380.0f, 760.0f);
    indicator.arcs[DamageIndicator::Front] = &overlay(
        arcs, "Front", Place::at({0.5f, 1.0f}, {0, 0}, across), theme::Hurt, "damage_glow");
    indicator.arcs[DamageIndicator::Right] = &overlay(
        arcs, "Right", Place::at({1.0f, 0.5f}, {0, 0}, upright), theme::Hurt, "damage_glow");
    indicator.arcs[DamageIndicator::Behind] = &overlay(
        arcs, "Behind", Place::at({0.5f, 0.0f}, {0, 0}, across), theme::Hurt, "damage_glow");
    indicator.arcs[DamageIndicator::Left] = &overlay(
        arcs, "Left", Place::at({0.0f, 0.5f}, {0, 0}, upright), theme::Hurt, "damage_glow");
}

void buildCombatFeedback(SceneObject& hud, GameManager& game, FirstPersonPlayer& player) {
    SceneObject& layer = widgets::rect(hud, "CombatFeedback", Place::fill());
    layer.add<SafeArea>();
    auto& haptics = layer.add<HapticFeedback>();
    haptics.player = &player;
    haptics.game = &game;
    const glm::vec2 centre(0.5f);

    auto& marker = layer.add<HitMarker>();
    marker.game = &game;
    marker.marker =
        &overlay(layer, "HitMarker", Place::at(centre, {0, 0}, {56, 56}), Color{}, "hit_marker");

    // Up and to the right of the crosshair, clear of the aim and of the head-shot banner.
    auto& kills = layer.add<KillConfirmation>();
    kills.game = &game;
    // Left active here: KillConfirmation::onStart records where it rests and then hides it.
    kills.root = &widgets::rect(layer, "KillConfirmation", Place::at(centre, {170, 60}, {220, 64}));
    kills.headShotBadge =
        &overlay(*kills.root, "HeadShotBadge", Place::at({0.0f, 0.5f}, {28, 0}, {52, 52}),
                 theme::Gold, "icon_headshot");
    // Made with widgets::text rather than label(), which would leave it inactive: KillConfirmation
    // switches the root and the badge, but never the count's own object.
    kills.count =
        &widgets::text(*kills.root, "KillText", Place::at({0.0f, 0.5f}, {130, 0}, {110, 64}), "+1",
                       52.0f, Text::Alignment::MiddleLeft);
    kills.count->raycastTarget = false;

    auto& ammo = layer.add<AmmoReadout>();
    ammo.player = &player;
    // Copied once, so a fire button assigned to the game later would not reach the readout.
    ammo.fireButton = game.rightFireButton;
    ammo.byFireButtons = {
        &label(layer, "rightAmmoText", inward({1.0f, 0.0f}, {130, 345}, {240, 54}),
               theme::ButtonLabelSize),
        &label(layer, "leftAmmoText", inward({0.0f, 1.0f}, {290, 128}, {180, 48}), theme::BodySize),
    };
    ammo.byCrossHair = &label(layer, "crossHairAmmoText",
                              Place::at(centre, AmmoReadout::UnderCrossHair, {260, 48}), 36.0f);
    // The ring's dark track, with the part reloaded so far filling it clockwise from the top.
    Image& track = overlay(layer, "ReloadRing", Place::at(centre, {0, 0}, {96, 96}),
                           theme::ReloadTrack, "hud_ring");
    // A child of the track, so it shows and hides with it. It is not made with overlay(), which
    // would switch the fill off separately and keep it hidden when the track comes on.
    Image& ring =
        widgets::image(track.object(), "Fill", Place::fill(), theme::ReloadFill, "hud_ring");
    ring.raycastTarget = false;
    ring.fillMethod = Image::FillMethod::Radial360;
    ring.fillOrigin = Image::FillOrigin::Top;
    ammo.reloadRing = &track.object();
    ammo.reloadFill = &ring;
    ammo.emptyClick = clip(hud.engine(), sounds::emptyClick);

    auto& banner = layer.add<WeaponNameBanner>();
    // While this is null the banner does nothing in its late frame.
    banner.inventory = player.inventory;
    banner.label =
        &label(layer, "WeaponNameText", Place::at({0.5f, 1.0f}, {0, -220}, {600, 50}), 38.0f);
}

}  // namespace mg
