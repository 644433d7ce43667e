/*
 * Builds the models held in view (weapons, bare hands, a grenade) out of simple solids. A weapon
 * index selects a name and a row of proportions, and drawWeapon turns that row into boxes around
 * the receiver's centre, with forward along negative z and up along positive y. Each builder adds
 * a new child to the slot and removes none, so whoever swaps models must clear the old one.
 */
#include "content/weapon_models.hpp"

#include <array>

#include "economy/weapon.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

namespace {

// Where a model is held in front of the eye: right, down and forward.
constexpr glm::vec3 HoldPoint{0.2f, -0.19f, -0.5f};

// The colours stand before Looks because its rows copy them, and constants in one file are
// initialised from top to bottom.
const Color Skin = Color::bytes(214, 170, 130);
const Color Glove = Color::bytes(55, 50, 42);
const Color Black = Color::bytes(30, 30, 32);
const Color Gunmetal = Color::bytes(58, 60, 64);
const Color Walnut = Color::bytes(105, 68, 40);
const Color Tan = Color::bytes(170, 145, 105);
const Color Olive = Color::bytes(85, 92, 58);
const Color Lens = Color::bytes(60, 110, 150);

// The proportions that give each weapon its outline, in metres of the model.
struct Look {
    float bodyLength;  // the receiver
    float bodyHeight;
    float barrelLength;  // ahead of the receiver
    float barrelWidth;
    // Also tested as a switch: drawWeapon leaves the magazine out unless this is above zero.
    float magazineHeight;  // 0: none below the body
    float magazineSlant;   // degrees the magazine leans forward
    float stockLength;     // behind the receiver
    float stockDrop;       // how far the stock's end sits below the body's line
    bool carryHandle;
    bool foregrip;
    bool scope;
    bool bipod;
    Color body;
    Color furniture;  // stock and grips
};

constexpr int ModelCount = WeaponCount;
// A row's position is its weapon index, and weaponModelName relies on the same order: 0 to 5 are
// the assault rifles, 6 to 9 the sniper rifles. Too many rows fail to compile, but missing ones
// would silently become zero-sized looks.
const std::array<Look, ModelCount> Looks{{
    // Six assault rifles, from a short carbine to a long battle rifle.
    {0.22f, 0.07f, 0.18f, 0.025f, 0.14f, 12.0f, 0.18f, 0.02f, false, false, false, false, Gunmetal,
     Walnut},
    {0.24f, 0.07f, 0.22f, 0.025f, 0.15f, 8.0f, 0.20f, 0.0f, true, false, false, false, Black,
     Black},
    {0.25f, 0.08f, 0.24f, 0.03f, 0.12f, 0.0f, 0.22f, 0.03f, false, true, false, false, Olive,
     Black},
    {0.20f, 0.09f, 0.16f, 0.03f, 0.10f, 0.0f, 0.10f, 0.05f, false, true, false, false, Black, Tan},
    {0.27f, 0.08f, 0.28f, 0.028f, 0.16f, 15.0f, 0.24f, 0.01f, true, true, false, false, Tan, Black},
    {0.30f, 0.09f, 0.32f, 0.032f, 0.13f, 5.0f, 0.26f, 0.04f, false, true, false, false, Gunmetal,
     Olive},
    // Sniper rifle 1, sniper rifle 2, then their upgrades.
    {0.30f, 0.07f, 0.50f, 0.022f, 0.06f, 0.0f, 0.30f, 0.05f, false, false, true, false, Walnut,
     Walnut},
    {0.34f, 0.08f, 0.58f, 0.028f, 0.08f, 0.0f, 0.28f, 0.02f, false, false, true, false, Olive,
     Black},
    {0.30f, 0.07f, 0.54f, 0.024f, 0.06f, 0.0f, 0.30f, 0.05f, false, false, true, true, Black,
     Walnut},
    {0.34f, 0.08f, 0.62f, 0.03f, 0.08f, 0.0f, 0.28f, 0.02f, false, false, true, true, Tan, Black},
}};

// Turns about the x axis, which runs across the weapon, so a part tilts within the weapon's side
// view.
glm::quat pitched(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
}

SceneObject& heldModel(SceneObject& slot, std::string name) {
    SceneObject& model = slot.createChild(std::move(name));
    model.transform.position = HoldPoint;
    return model;
}

// Every box is given by its centre and full size, so a part that touches the receiver's end is
// centred half its own length beyond halfBody. For the first rifle halfBody is 0.11 and the barrel
// 0.18 long, so the barrel's centre is at z -0.20 and it spans -0.11 to -0.29.
void drawWeapon(RenderShape& shape, const Look& look) {
    const float halfBody = 0.5f * look.bodyLength;
    const float barrelY = 0.25f * look.bodyHeight;
    shape.box({0.0f, 0.0f, 0.0f}, {0.05f, look.bodyHeight, look.bodyLength}, look.body);
    shape.box({0.0f, barrelY, -halfBody - 0.5f * look.barrelLength},
              {look.barrelWidth, look.barrelWidth, look.barrelLength}, Gunmetal);
    // The handguard around the barrel's first half.
    shape.box({0.0f, barrelY - 0.005f, -halfBody - 0.25f * look.barrelLength},
              {0.045f, 0.05f, 0.5f * look.barrelLength}, look.furniture);
    // The magazine's centre lies half its height below the underside: with a body 0.07 high and a
    // magazine of 0.14 that is -0.035 - 0.07 = -0.105, before the tilt.
    if (look.magazineHeight > 0.0f)
        shape.box({0.0f, -0.5f * look.bodyHeight - 0.5f * look.magazineHeight, -0.25f * halfBody},
                  {0.03f, look.magazineHeight, 0.05f}, Black, pitched(-look.magazineSlant));
    // The rear grip; its negative angle swings the lower end back towards the stock.
    shape.box({0.0f, -0.5f * look.bodyHeight - 0.04f, 0.6f * halfBody}, {0.03f, 0.08f, 0.035f},
              look.furniture, pitched(-15.0f));
    // The stock is a single level box, so the drop is shown by lowering all of it by half the
    // amount: 0.02 moves it down 0.01.
    shape.box({0.0f, -look.stockDrop * 0.5f, halfBody + 0.5f * look.stockLength},
              {0.04f, look.bodyHeight, look.stockLength}, look.furniture);
    if (look.carryHandle)
        shape.box({0.0f, 0.5f * look.bodyHeight + 0.02f, 0.0f},
                  {0.02f, 0.03f, 0.6f * look.bodyLength}, look.body);
    if (look.foregrip)
        shape.box({0.0f, barrelY - 0.07f, -halfBody - 0.3f * look.barrelLength},
                  {0.025f, 0.07f, 0.025f}, look.furniture);
    if (look.scope) {
        const float scopeY = 0.5f * look.bodyHeight + 0.035f;
        shape.box({0.0f, scopeY, -0.1f * halfBody}, {0.04f, 0.04f, 0.9f * look.bodyLength}, Black);
        // The extra 0.005 is half the lens's depth, which puts the lens right against the front
        // face of the tube instead of inside it.
        shape.box({0.0f, scopeY, -0.1f * halfBody - 0.45f * look.bodyLength - 0.005f},
                  {0.032f, 0.032f, 0.01f}, Lens);
    }
    // The sign of side sets both the offset and the tilt, so the two legs mirror each other and
    // their feet spread outwards.
    if (look.bipod)
        for (const float side : {-1.0f, 1.0f})
            shape.box({side * 0.025f, barrelY - 0.07f, -halfBody - 0.8f * look.barrelLength},
                      {0.01f, 0.12f, 0.01f}, Black,
                      glm::angleAxis(glm::radians(side * 12.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    // The front end of the barrel in the model's own space, -0.29 for the first rifle. It has to
    // follow any change to the barrel's placing above.
    shape.muzzle = glm::vec3(0.0f, barrelY, -halfBody - look.barrelLength);
}

}  // namespace

// The assault names count from one, so index 0 gives "assault_1". The default also takes indices
// outside the table without complaint.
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

// The remainder keeps the lookup inside the table: an index equal to WeaponCount draws row 0,
// though the name is still made from the index as given.
SceneObject& addBareWeaponModel(SceneObject& slot, int weaponIndex) {
    SceneObject& model = heldModel(slot, weaponModelName(weaponIndex));
    const auto index = static_cast<std::size_t>(weaponIndex) % Looks.size();
    drawWeapon(model.add<RenderShape>(), Looks[index]);
    return model;
}

// Takes the remainder again so that the hand is fitted to the same row that was drawn. The hand
// sits 0.1 ahead of the receiver's front, whatever the barrel's length.
SceneObject& addWeaponModel(SceneObject& slot, int weaponIndex) {
    SceneObject& model = addBareWeaponModel(slot, weaponIndex);
    const auto index = static_cast<std::size_t>(weaponIndex) % Looks.size();
    // The hand that holds the handguard.
    model.get<RenderShape>()->box({-0.02f, -0.03f, -0.5f * Looks[index].bodyLength - 0.1f},
                                  {0.05f, 0.05f, 0.08f}, Glove);
    return model;
}

// The hold point is 0.2 to the right, so the second hand's offset of -0.3 brings it to -0.1, left
// of the eye's centre line.
SceneObject& addHandsModel(SceneObject& slot) {
    SceneObject& model = heldModel(slot, "hands");
    model.add<RenderShape>()
        .box({0.0f, 0.0f, 0.0f}, {0.07f, 0.07f, 0.09f}, Glove)
        .box({-0.3f, 0.0f, 0.0f}, {0.07f, 0.07f, 0.09f}, Glove)
        .box({0.0f, -0.02f, 0.1f}, {0.06f, 0.06f, 0.14f}, Skin)
        .box({-0.3f, -0.02f, 0.1f}, {0.06f, 0.06f, 0.14f}, Skin);
    return model;
}

// The hand's box is centred below and behind the ball, which leaves the ball in view in front.
SceneObject& addGrenadeModel(SceneObject& slot) {
    SceneObject& model = heldModel(slot, "grenade");
    model.add<RenderShape>()
        .sphere({0.0f, 0.0f, 0.0f}, 0.04f, Olive)
        .box({0.0f, 0.045f, 0.0f}, {0.02f, 0.02f, 0.02f}, Gunmetal)
        .box({0.015f, 0.03f, 0.01f}, {0.008f, 0.05f, 0.012f}, Gunmetal)
        .box({0.0f, -0.04f, 0.04f}, {0.06f, 0.06f, 0.08f}, Glove);
    return model;
}

}  // namespace mg
