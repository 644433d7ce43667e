#include "content/world/weapon_models.hpp"

#include <array>

#include "content/world/held_weapon_animation.hpp"
#include "platform/engine/animated_model.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/scene_object.hpp"
#include "player_data/weapon.hpp"

namespace mg {

namespace {

// Where a model is held before the eye: a little right of the line of sight and below it,
// level with it, so that the barrel runs toward the crosshair and the weapon stays in the
// lower middle of the screen, clear of the buttons at the right edge. A weapon's butt sits
// ButtReach ahead of the eye, so that a long rifle is held further out, and its line of
// sight SightDrop below the eye whatever its sights.
constexpr glm::vec3 HoldPoint{0.085f, -0.15f, -0.56f};
constexpr float ButtReach = 0.2f;
constexpr float SightDrop = 0.095f;

const Color Skin = Color::bytes(214, 170, 130);
const Color Glove = Color::bytes(55, 50, 42);
const Color Sleeve = Color::bytes(62, 66, 46);
const Color Black = Color::bytes(30, 30, 32);
const Color Gunmetal = Color::bytes(58, 60, 64);
const Color Walnut = Color::bytes(105, 68, 40);
const Color Tan = Color::bytes(170, 145, 105);
const Color Olive = Color::bytes(85, 92, 58);
const Color Lens = Color::bytes(60, 110, 150);
const Color RedDotGlow = Color::bytes(220, 40, 30);
// The flash at the muzzle in hand, close to the eye, is drawn smaller than a soldier's.
constexpr float HeldFlashScale = 0.7f;

enum class Magazine { Curved, Straight, Box, Rear, Small };
enum class Stock { Solid, Skeleton, Wire, Thumbhole, None };
enum class Optic { Irons, RedDot, Scope, LongScope };
enum class Muzzle { Plain, Brake, Suppressor };
constexpr float BrakeLength = 0.05f;
constexpr float SuppressorLength = 0.16f;
constexpr float EyeBehindButt = 0.06f;

// What gives each weapon its outline, in metres of the model.
struct Look {
    float bodyLength;  // the receiver
    float bodyHeight;
    float barrelLength;  // ahead of the receiver
    float barrelRadius;
    float handguardLength;  // share of the barrel it covers
    Magazine magazine;
    float magazineLength;
    Stock stock;
    float stockLength;  // behind the receiver
    Optic optic;
    Muzzle muzzle;
    bool carryHandle;
    bool bipod;
    bool gasTube;
    Color body;
    Color furniture;  // stock, grip and handguard
};

constexpr int ModelCount = WeaponCount;
const std::array<Look, ModelCount> Looks{{
    // A wooden rifle with a curved magazine and a gas tube over the barrel.
    {0.24f, 0.065f, 0.24f, 0.011f, 0.6f, Magazine::Curved, 0.2f, Stock::Solid, 0.22f, Optic::Irons,
     Muzzle::Plain, false, false, true, Gunmetal, Walnut},
    // A black rifle with a carry handle and a straight magazine.
    {0.26f, 0.07f, 0.3f, 0.01f, 0.55f, Magazine::Straight, 0.17f, Stock::Solid, 0.24f, Optic::Irons,
     Muzzle::Brake, true, false, false, Black, Black},
    // A short bullpup: the magazine behind the grip, a red-dot sight.
    {0.46f, 0.085f, 0.14f, 0.012f, 0.3f, Magazine::Rear, 0.15f, Stock::None, 0.0f, Optic::RedDot,
     Muzzle::Plain, false, false, false, Olive, Black},
    // A compact carbine with a wire stock and a long suppressor.
    {0.2f, 0.075f, 0.12f, 0.011f, 0.5f, Magazine::Straight, 0.22f, Stock::Wire, 0.2f, Optic::RedDot,
     Muzzle::Suppressor, false, false, false, Black, Tan},
    // A battle rifle: long handguard, box magazine, a short scope.
    {0.28f, 0.08f, 0.34f, 0.013f, 0.75f, Magazine::Straight, 0.15f, Stock::Solid, 0.26f,
     Optic::Scope, Muzzle::Brake, false, false, false, Tan, Black},
    // A light machine gun: a box of belted rounds under it, a carry handle and a bipod.
    {0.32f, 0.09f, 0.4f, 0.015f, 0.4f, Magazine::Box, 0.12f, Stock::Skeleton, 0.24f, Optic::Irons,
     Muzzle::Brake, true, true, false, Gunmetal, Olive},
    // Sniper rifle 1: walnut stock with a thumbhole, a slim barrel, a scope.
    {0.32f, 0.07f, 0.55f, 0.009f, 0.4f, Magazine::Small, 0.06f, Stock::Thumbhole, 0.32f,
     Optic::LongScope, Muzzle::Plain, false, false, false, Gunmetal, Walnut},
    // Sniper rifle 2: a skeleton stock, a heavy barrel with a brake, a bipod.
    {0.34f, 0.08f, 0.6f, 0.013f, 0.35f, Magazine::Small, 0.09f, Stock::Skeleton, 0.3f,
     Optic::LongScope, Muzzle::Brake, false, true, false, Olive, Black},
    // Sniper rifle 1 upgraded: black, suppressed, on a bipod.
    {0.32f, 0.07f, 0.5f, 0.01f, 0.4f, Magazine::Small, 0.07f, Stock::Thumbhole, 0.32f,
     Optic::LongScope, Muzzle::Suppressor, false, true, false, Black, Walnut},
    // Sniper rifle 2 upgraded: an anti-materiel rifle with a long brake and a big magazine.
    {0.38f, 0.09f, 0.66f, 0.016f, 0.3f, Magazine::Straight, 0.12f, Stock::Skeleton, 0.3f,
     Optic::LongScope, Muzzle::Brake, false, true, false, Tan, Black},
}};

glm::quat pitched(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
}

// A cylinder lying along the model's z axis.
const glm::quat AlongZ = pitched(90.0f);

SceneObject& heldModel(SceneObject& slot, std::string name) {
    SceneObject& model = slot.createChild(std::move(name));
    model.transform.position = HoldPoint;
    return model;
}

// Where the line of sight runs over the model, above its receiver.
float sightHeight(const Look& look) {
    switch (look.optic) {
        case Optic::Irons:
            return 0.5f * look.bodyHeight + (look.carryHandle ? 0.045f : 0.022f);
        case Optic::RedDot:
            return 0.5f * look.bodyHeight + 0.04f;
        case Optic::Scope:
        case Optic::LongScope:
            return 0.5f * look.bodyHeight + 0.05f;
    }
    return 0.0f;
}

void drawMagazine(RenderShape& shape, const Look& look, float frontZ) {
    const float below = -0.5f * look.bodyHeight;
    const float l = look.magazineLength;
    switch (look.magazine) {
        case Magazine::Curved:
            // Two pieces leaning ever further forward read as the banana curve.
            shape.box({0.0f, below - 0.25f * l, frontZ + 0.01f}, {0.026f, 0.5f * l, 0.05f}, Black,
                      pitched(-8.0f));
            shape.box({0.0f, below - 0.66f * l, frontZ - 0.015f}, {0.026f, 0.56f * l, 0.05f}, Black,
                      pitched(-26.0f));
            return;
        case Magazine::Straight:
        case Magazine::Small:
            shape.box({0.0f, below - 0.5f * l, frontZ + 0.01f}, {0.026f, l, 0.055f}, Black,
                      pitched(-4.0f));
            return;
        case Magazine::Box:
            shape.box({0.0f, below - 0.5f * l, frontZ}, {0.07f, l, 0.1f}, Olive);
            return;
        case Magazine::Rear:
            shape.box({0.0f, below - 0.5f * l, 0.3f * look.bodyLength}, {0.028f, l, 0.055f}, Black,
                      pitched(-6.0f));
            return;
    }
}

void drawStock(RenderShape& shape, const Look& look, float rearZ) {
    const float l = look.stockLength;
    const Color c = look.furniture;
    switch (look.stock) {
        case Stock::Solid:
            shape.box({0.0f, -0.012f, rearZ + 0.5f * l}, {0.038f, look.bodyHeight, l}, c);
            shape.box({0.0f, -0.03f, rearZ + l - 0.01f}, {0.042f, look.bodyHeight + 0.045f, 0.02f},
                      Black);
            return;
        case Stock::Thumbhole:
            shape.box({0.0f, 0.005f, rearZ + 0.5f * l}, {0.04f, 0.035f, l}, c);  // the comb
            shape.box({0.0f, -0.045f, rearZ + 0.6f * l}, {0.04f, 0.05f, 0.8f * l}, c);
            shape.box({0.0f, -0.03f, rearZ + l - 0.01f}, {0.044f, 0.1f, 0.02f}, Black);
            return;
        case Stock::Skeleton:
            shape.box({0.0f, 0.012f, rearZ + 0.5f * l}, {0.02f, 0.016f, l}, c);
            shape.box({0.0f, -0.04f, rearZ + 0.5f * l}, {0.02f, 0.016f, l}, c, pitched(-6.0f));
            shape.box({0.0f, -0.02f, rearZ + l - 0.012f}, {0.035f, 0.1f, 0.024f}, c);
            shape.box({0.0f, 0.03f, rearZ + 0.6f * l}, {0.03f, 0.018f, 0.12f}, c);  // cheek rest
            return;
        case Stock::Wire:
            for (const float side : {-1.0f, 1.0f})
                shape.box({side * 0.012f, -0.01f, rearZ + 0.5f * l}, {0.006f, 0.006f, l}, Gunmetal);
            shape.box({0.0f, -0.02f, rearZ + l}, {0.03f, 0.07f, 0.01f}, Gunmetal);
            return;
        case Stock::None:
            shape.box({0.0f, -0.01f, rearZ - 0.01f}, {0.044f, look.bodyHeight + 0.02f, 0.02f},
                      Black);
            return;
    }
}

void drawOptic(RenderShape& shape, const Look& look, float frontZ, float rearZ) {
    const float top = 0.5f * look.bodyHeight;
    const float sight = sightHeight(look);
    switch (look.optic) {
        case Optic::Irons:
            // The rear notch over the receiver and the front post near the muzzle.
            for (const float side : {-1.0f, 1.0f})
                shape.box({side * 0.007f, sight - 0.007f, rearZ - 0.03f}, {0.004f, 0.016f, 0.008f},
                          Black);
            shape.box({0.0f, top + 0.01f, frontZ - look.barrelLength + 0.05f},
                      {0.005f, sight - top + 0.004f, 0.006f}, Black);
            return;
        case Optic::RedDot:
            shape.box({0.0f, top + 0.012f, 0.0f}, {0.03f, 0.024f, 0.07f}, Black);
            shape.cylinder({0.0f, sight, 0.0f}, 0.018f, 0.06f, Black, AlongZ);
            shape.sphere({0.0f, sight, -0.02f}, 0.003f, RedDotGlow);
            return;
        case Optic::Scope:
        case Optic::LongScope: {
            const float length = look.optic == Optic::LongScope ? 0.32f : 0.2f;
            const float radius = look.optic == Optic::LongScope ? 0.02f : 0.016f;
            for (const float z : {-0.3f * length, 0.3f * length})
                shape.box({0.0f, top + 0.01f, z}, {0.02f, 0.03f, 0.02f}, Black);
            shape.cylinder({0.0f, sight, 0.0f}, radius * 0.8f, length, Black, AlongZ);
            for (const float end : {-0.5f, 0.5f})
                shape.cylinder({0.0f, sight, end * length}, radius * 1.15f, 0.08f * length, Black,
                               AlongZ);
            shape.cylinder({0.0f, sight, -0.5f * length - 0.002f}, radius, 0.004f, Lens, AlongZ);
            shape.cylinder({0.0f, sight + radius, 0.0f}, 0.008f, 0.02f, Gunmetal);  // turret
            return;
        }
    }
}

// The muzzle at the end of the barrel or of its device, and the eye's place for aiming: a
// little behind the butt on the line over the sights, so that the stock drops out of view
// below them. The modelled weapons in hand are built by the same rules.
void markPoints(RenderShape& shape, const Look& look) {
    const float halfBody = 0.5f * look.bodyLength;
    float muzzleZ = -halfBody - look.barrelLength;
    if (look.muzzle == Muzzle::Brake) muzzleZ -= BrakeLength;
    if (look.muzzle == Muzzle::Suppressor) muzzleZ -= SuppressorLength;
    shape.muzzle = glm::vec3(0.0f, 0.2f * look.bodyHeight, muzzleZ);
    shape.muzzleFlashScale = HeldFlashScale;
    shape.sights = glm::vec3(0.0f, sightHeight(look), halfBody + look.stockLength + EyeBehindButt);
    shape.stationary = false;
}

void drawWeapon(RenderShape& shape, const Look& look) {
    const float halfBody = 0.5f * look.bodyLength;
    const float frontZ = -halfBody;
    const float barrelY = 0.2f * look.bodyHeight;
    const float barrelEnd = frontZ - look.barrelLength;
    shape.box({0.0f, 0.0f, 0.0f}, {0.045f, look.bodyHeight, look.bodyLength}, look.body);
    shape.box({0.0f, 0.5f * look.bodyHeight - 0.004f, 0.0f}, {0.03f, 0.008f, look.bodyLength},
              Gunmetal);  // the rail along the top
    shape.cylinder({0.0f, barrelY, frontZ - 0.5f * look.barrelLength}, look.barrelRadius,
                   look.barrelLength, Gunmetal, AlongZ);
    const float guard = look.handguardLength * look.barrelLength;
    shape.box({0.0f, barrelY - 0.004f, frontZ - 0.5f * guard}, {0.042f, 0.05f, guard},
              look.furniture);
    if (look.gasTube)
        shape.cylinder({0.0f, barrelY + 0.02f, frontZ - 0.5f * guard}, 0.007f, guard * 1.1f,
                       Gunmetal, AlongZ);
    // The pistol grip behind the trigger guard.
    const float gripZ = look.stock == Stock::None ? -0.15f * look.bodyLength : 0.55f * halfBody;
    shape.box({0.0f, -0.5f * look.bodyHeight - 0.045f, gripZ}, {0.03f, 0.09f, 0.035f},
              look.furniture, pitched(-18.0f));
    shape.box({0.0f, -0.5f * look.bodyHeight - 0.012f, gripZ - 0.045f}, {0.008f, 0.024f, 0.05f},
              Black);
    drawMagazine(shape, look, look.stock == Stock::None ? 0.0f : -0.35f * halfBody);
    drawStock(shape, look, halfBody);
    drawOptic(shape, look, frontZ, halfBody);
    if (look.carryHandle)
        shape.box({0.0f, 0.5f * look.bodyHeight + 0.025f, 0.05f * halfBody},
                  {0.02f, 0.035f, 0.7f * look.bodyLength}, look.body);
    switch (look.muzzle) {
        case Muzzle::Plain:
            break;
        case Muzzle::Brake:
            shape.cylinder({0.0f, barrelY, barrelEnd - 0.025f}, look.barrelRadius * 1.7f,
                           BrakeLength, Black, AlongZ);
            break;
        case Muzzle::Suppressor:
            shape.cylinder({0.0f, barrelY, barrelEnd - 0.08f}, look.barrelRadius * 2.2f,
                           SuppressorLength, Black, AlongZ);
            break;
    }
    if (look.bipod)
        for (const float side : {-1.0f, 1.0f})
            shape.box({side * 0.02f, barrelY - 0.02f, barrelEnd + 0.5f * look.barrelLength},
                      {0.008f, 0.008f, 0.16f}, Black,
                      glm::angleAxis(glm::radians(side * 6.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    markPoints(shape, look);
}

}  // namespace

std::string weaponModelName(int weaponIndex) {
    switch (weaponIndex) {
        case 6:
            return "sniper_1";
        case 7:
            return "sniper_2";
        case 8:
            return "sniper_1_Updated";
        case 9:
            return "sniper_2_Updated";
        default:
            return "assault_" + std::to_string(weaponIndex + 1);
    }
}

namespace {

const Look& lookOf(int weaponIndex) {
    return Looks[static_cast<std::size_t>(weaponIndex) % Looks.size()];
}

// The weapon's object before the eye: its butt ButtReach ahead, its line of sight SightDrop
// below.
SceneObject& placedModel(SceneObject& slot, int weaponIndex) {
    SceneObject& model = heldModel(slot, weaponModelName(weaponIndex));
    const Look& look = lookOf(weaponIndex);
    model.transform.position.z = -(ButtReach + 0.5f * look.bodyLength + look.stockLength);
    model.transform.position.y = -SightDrop - sightHeight(look);
    return model;
}

}  // namespace

SceneObject& addBareWeaponModel(SceneObject& slot, int weaponIndex) {
    SceneObject& model = placedModel(slot, weaponIndex);
    drawWeapon(model.add<RenderShape>(), lookOf(weaponIndex));
    return model;
}

SceneObject& addWeaponModel(SceneObject& slot, int weaponIndex) {
    SceneObject& model = placedModel(slot, weaponIndex);
    // The shape has no parts of its own: it carries the muzzle, the sights and the pose that
    // the weapon handler gives; the model shows the arms and the weapon.
    auto& shape = model.add<RenderShape>();
    markPoints(shape, lookOf(weaponIndex));
    auto& look = model.add<AnimatedModel>();
    look.model = heldModelName(weaponIndex);
    auto& animation = model.add<HeldWeaponAnimation>();
    animation.look = &look;
    return model;
}

std::string heldModelName(int weaponIndex) {
    return "held_" + weaponModelName(weaponIndex);
}

SceneObject& addHandsModel(SceneObject& slot) {
    SceneObject& model = heldModel(slot, "hands");
    auto& shape = model.add<RenderShape>();
    shape.stationary = false;
    for (const float side : {0.0f, -0.16f}) {
        shape.box({side, 0.0f, 0.0f}, {0.06f, 0.07f, 0.09f}, Glove)
            .box({side, -0.02f, 0.12f}, {0.07f, 0.07f, 0.18f}, Sleeve)
            .box({side, -0.01f, 0.05f}, {0.055f, 0.05f, 0.04f}, Skin);
    }
    return model;
}

SceneObject& addGrenadeModel(SceneObject& slot) {
    SceneObject& model = heldModel(slot, "grenade");
    auto& shape = model.add<RenderShape>();
    shape.stationary = false;
    shape.sphere({0.0f, 0.0f, 0.0f}, 0.035f, Olive)
        .cylinder({0.0f, 0.04f, 0.0f}, 0.012f, 0.02f, Gunmetal)
        .box({0.014f, 0.025f, 0.01f}, {0.008f, 0.05f, 0.012f}, Gunmetal)
        .box({0.0f, -0.035f, 0.035f}, {0.06f, 0.06f, 0.08f}, Glove)
        .box({0.01f, -0.06f, 0.14f}, {0.075f, 0.075f, 0.2f}, Sleeve);
    return model;
}

}  // namespace mg
