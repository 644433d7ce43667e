/*
 * Assembles the player in stages: components go onto the root and the camera child, the pointers
 * between them are filled in, and then the weapon slots are hung under the camera and listed in
 * the inventory. Each handler stores the player's address, so the player component has to exist
 * before the first slot is built. The fade overlay comes last, on a canvas of its own, and is
 * shared by the fade component and the player.
 */
#include "content/world/player_object.hpp"

#include <string>

#include "content/world/weapon_models.hpp"
#include "gameplay/physics/collider.hpp"
#include "gameplay/player/desktop_controls.hpp"
#include "gameplay/player/fade_overlay.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "gameplay/player/gyro_aim.hpp"
#include "gameplay/player/look_control.hpp"
#include "gameplay/player/movement_control.hpp"
#include "gameplay/player/pad_controls.hpp"
#include "gameplay/player/touch_controls.hpp"
#include "gameplay/weapons/weapon_handler.hpp"
#include "gameplay/weapons/weapon_inventory.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/widget_factory.hpp"
#include "player_data/weapon.hpp"
#include "presentation/camera_culling.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

constexpr float MissionFarClip = 120.0f;
// How far the mission camera sees each kind of thing: the layout at large as far as the far
// clip, small clutter (layer 23) only near, landmarks (layer 24) as far as the far clip.
constexpr int DefaultViewDistance = 120;
constexpr int NearViewDistance = 40;
constexpr int FarViewDistance = 120;
constexpr int FadeCanvasOrder = 100;  // above the HUD and every panel

// Only the unarmed slot's object starts active, so one slot is live at first and the others wait
// to be switched on. The caller hangs the model on the handler's object.
WeaponHandler& addSlot(SceneObject& camera, FirstPersonPlayer& player, int slot) {
    SceneObject& holder = camera.createChild("weaponSlots[" + std::to_string(slot) + "]");
    holder.setActive(slot == WeaponInventory::UnarmedSlot);
    auto& handler = holder.add<WeaponHandler>();
    handler.player = &player;
    return handler;
}

void buildFadeOverlay(Engine& engine, FirstPersonPlayer& player, FadeOverlay& fade) {
    SceneObject& canvas = widgets::canvas(engine, "fadeCanvas", FadeCanvasOrder);
    Image& image = widgets::image(canvas, "fadeOverlay", Place::fill(), Color{0, 0, 0, 0});
    // The image fills the screen above every panel, so as a raycast target it would lie between
    // the pointer and the controls beneath it.
    image.raycastTarget = false;
    // Starts hidden as well as fully transparent; whatever fades must activate the object before
    // raising its alpha.
    image.object().setActive(false);
    fade.overlay = &image.object();
    fade.overlayImage = &image;
    player.fadeOverlayObject = &image.object();
}

}  // namespace

FirstPersonPlayer& buildPlayerObject(Engine& engine, std::vector<Weapon> weapons) {
    SceneObject& root = engine.createObject(FirstPersonPlayer::ObjectName);
    root.tag = tags::player;
    // The keyboard, the pad and the touch screen come first, so that the frame's movement
    // and shots see them.
    root.add<DesktopControls>();
    root.add<PadControls>();
    root.add<TouchControls>();
    root.add<GyroAim>();
    root.add<Collider>(
        CollisionShape::capsule(MovementControl::CapsuleRadius, MovementControl::CapsuleHeight),
        collision::Player, true);
    auto& player = root.add<FirstPersonPlayer>();
    auto& movement = root.add<MovementControl>();
    auto& look = root.add<LookControl>();
    auto& fade = root.add<FadeOverlay>();
    auto& inventory = root.add<WeaponInventory>();

    SceneObject& cameraObject = root.createChild(FirstPersonPlayer::CameraName);
    // Relative to the root, so the eye and the weapons under it follow wherever the root goes.
    cameraObject.transform.position = {0.0f, FirstPersonPlayer::EyeHeight, 0.0f};
    auto& camera = cameraObject.add<Camera>();
    camera.fieldOfView = WeaponHandler::DefaultFieldOfView;
    camera.farClip = MissionFarClip;
    auto& culling = cameraObject.add<CameraCulling>();
    culling.defaultCam = DefaultViewDistance;
    culling.NearCam = NearViewDistance;
    culling.FarCam = FarViewDistance;

    // Plain pointers with no null checks here: a component added to the player later must be wired
    // in this block too.
    movement.moved = &root;
    look.body = &root;
    look.camera = &cameraObject;
    player.movement = &movement;
    player.look = &look;
    player.inventory = &inventory;
    player.fade = &fade;
    player.camera = &cameraObject;
    inventory.player = &player;

    // Pushed first, so that weapon index i lands at position i + 1 in slots, the same number its
    // object is named with. Changing the order of the pushes breaks that match.
    WeaponHandler& hands = addSlot(cameraObject, player, WeaponInventory::UnarmedSlot);
    hands.unarmed = true;
    hands.usesAmmunition = false;
    hands.owned = true;
    hands.cyclable = false;
    addHandsModel(hands.object());
    inventory.slots.push_back(&hands);

    for (int index = 0; index < WeaponInventory::WeaponCount; ++index) {
        // Catalogue index 6, for example, gets the object "weaponSlots[7]" and the model
        // "held_sniper_1".
        WeaponHandler& handler = addSlot(cameraObject, player, index + 1);
        // Ready with its own record, so that a mission's start hands it full ammunition.
        handler.InitializeWeapon(weapons, index);
        handler.roundsInMagazine = handler.magazineSize;
        handler.scoped = isSniperRifle(index);
        addWeaponModel(handler.object(), index);
        inventory.slots.push_back(&handler);
    }

    WeaponHandler& grenade = addSlot(cameraObject, player, WeaponInventory::GrenadeSlot);
    grenade.isGrenade = true;
    grenade.owned = true;
    grenade.cyclable = false;
    grenade.maxAmmunition = 0;
    addGrenadeModel(grenade.object());
    inventory.slots.push_back(&grenade);
    // The same handler as the last entry in slots, not a second grenade.
    inventory.grenadeHandler = &grenade;

    // Has to follow the loop, which still reads the catalogue; weapons must not be used after
    // this.
    inventory.weapons = std::move(weapons);
    buildFadeOverlay(engine, player, fade);
    return player;
}

}  // namespace mg
