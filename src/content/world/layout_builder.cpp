/*
 * Turns short calls with ground points into child objects of one layout root. Solids go through
 * solid(), which places a child and gives it a box collider; box() adds a painted shape of the
 * same size, block() first raises the centre so that the box stands on y = 0, and the prop methods
 * hand the new shape to layout_props instead. Walls and fences derive centre, length and yaw from
 * two end points, and buildings and the ground's boundary build on those. Stripes and the player's
 * markers bypass solid() and so get no collider. The one state carried between calls is the squad
 * colour counter.
 */
#include "content/world/layout_builder.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "content/world/enemy_object.hpp"
#include "content/world/layout_props.hpp"
#include "gameplay/physics/collider.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/scene_object.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

constexpr float GroundThickness = 1.0f;
// Measured between the end points given to wall(), which carries each piece half a BuildingWall
// further, so the clear opening is 1.8 - 0.3 = 1.5.
constexpr float DoorWidth = 1.8f;
constexpr float DoorHeight = 2.3f;
constexpr float BuildingWall = 0.3f;
// Stripes are centred on y = 0, so half of this, 0.01, stands above the ground.
constexpr float StripeThickness = 0.02f;
constexpr float PlayerStandHeight = 1.0f;  // the capsule's centre above the ground

const Paint TowerWood{Color::bytes(110, 80, 50), RenderPart::Surface::Wood};
const Paint Stone{Color::bytes(120, 112, 100), RenderPart::Surface::Concrete};
constexpr float CrateSize = 1.2f;

// Squads are told apart by colour, in turn.
const Color SquadColours[] = {
    Color::bytes(85, 100, 60), Color::bytes(110, 95, 70), Color::bytes(70, 80, 95),
    Color::bytes(95, 70, 70),  Color::bytes(60, 60, 60),
};

glm::quat yawRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// The y of a ground point is the world's z. A box of this height centred here has its foot at y =
// 0.
glm::vec3 onGround(glm::vec2 at, float height) {
    return {at.x, 0.5f * height, at.y};
}

}  // namespace

// Both parts are negated because yaw 0 faces -z: (0, -1) gives atan2(0, 1) = 0, and (1, 0) gives
// atan2(-1, 0) = -90 degrees, which turns -z to +x. The direction's length does not matter, so
// callers pass plain differences of points.
float LayoutBuilder::yawToward(glm::vec2 direction) {
    return glm::degrees(std::atan2(-direction.x, -direction.y));
}

SceneObject& LayoutBuilder::solid(std::string name, glm::vec3 center, glm::vec3 size,
                                  float yawDegrees) {
    SceneObject& solid = layout.createChild(std::move(name));
    solid.transform.position = center;
    solid.transform.rotation = yawRotation(yawDegrees);
    // The collider takes half sizes while the render shapes take full ones, so callers pass the
    // full size to both solid() and the drawing.
    solid.add<Collider>(CollisionShape::box(0.5f * size), collision::Level, false);
    return solid;
}

SceneObject& LayoutBuilder::box(std::string name, glm::vec3 center, glm::vec3 size, Paint paint,
                                float yawDegrees) {
    SceneObject& object = solid(std::move(name), center, size, yawDegrees);
    // Drawn about the object's own origin, since the transform already carries the place and the
    // yaw.
    object.add<RenderShape>().box(glm::vec3(0.0f), size, paint.color).madeOf(paint.surface);
    return object;
}

SceneObject& LayoutBuilder::block(std::string name, glm::vec2 at, glm::vec3 size, Paint paint,
                                  float yawDegrees) {
    return box(std::move(name), onGround(at, size.y), size, paint, yawDegrees);
}

void LayoutBuilder::ground(glm::vec2 size, Paint paint, Paint fencePaint, float fenceHeight) {
    // The slab's top lies at y = 0. It reaches 1 past the play area on each side, beyond the
    // boundary, which is 1 thick and centred on the edge and so reaches only 0.5 out.
    box("Ground", {0.0f, -0.5f * GroundThickness, 0.0f},
        {size.x + 2.0f, GroundThickness, size.y + 2.0f}, paint);
    const glm::vec2 half = 0.5f * size;
    const bool metal = fencePaint.surface == RenderPart::Surface::Metal;
    const bool wooden = fencePaint.surface == RenderPart::Surface::Wood;
    const auto side = [&](glm::vec2 from, glm::vec2 to) {
        // A metal boundary takes only its surface from the caller: the netting paint replaces the
        // colour passed in.
        if (metal)
            fence(from, to, fenceHeight, paints::Netting, 1.0f);
        else if (wooden)
            fence(from, to, fenceHeight, fencePaint, 1.0f);
        else
            wall(from, to, fenceHeight, fencePaint, 1.0f);
    };
    side({-half.x, -half.y}, {half.x, -half.y});
    side({-half.x, half.y}, {half.x, half.y});
    side({-half.x, -half.y}, {-half.x, half.y});
    side({half.x, -half.y}, {half.x, half.y});
}

void LayoutBuilder::stripe(glm::vec2 center, glm::vec2 size, Paint paint, float yawDegrees) {
    // Only drawn: the ground under it is what the player walks on. Its top is just above
    // the ground's, so that the two never fight over the same plane.
    SceneObject& strip = layout.createChild("Stripe");
    strip.transform.position = {center.x, 0.0f, center.y};
    strip.transform.rotation = yawRotation(yawDegrees);
    strip.add<RenderShape>()
        .box(glm::vec3(0.0f), {size.x, StripeThickness, size.y}, paint.color)
        .madeOf(paint.surface);
}

// The extra thickness carries the wall half a thickness past both points, so that two walls
// sharing an end point close their corner. From (0, 0) to (4, 0) at 0.4 thick, the box is 4.4 long
// and centred on (2, 0). The length is the box's z, which the yaw lays along the line.
void LayoutBuilder::wall(glm::vec2 from, glm::vec2 to, float height, Paint paint, float thickness) {
    const glm::vec2 along = to - from;
    const float length = glm::length(along);
    block("Wall", 0.5f * (from + to), {thickness, height, length + thickness}, paint,
          yawToward(-along));
}

void LayoutBuilder::fence(glm::vec2 from, glm::vec2 to, float height, Paint paint,
                          float thickness) {
    const glm::vec2 along = to - from;
    const glm::vec3 size{thickness, height, glm::length(along) + thickness};
    const glm::vec2 mid = 0.5f * (from + to);
    // Same footprint as wall(), but props::fence draws it in the object's own frame, where the
    // length must run along z.
    SceneObject& object = solid("Wall", onGround(mid, height), size, yawToward(-along));
    props::fence(object.add<RenderShape>(), size, paint);
}

void LayoutBuilder::building(glm::vec2 center, glm::vec3 size, Paint color, unsigned doors,
                             bool roof) {
    const glm::vec2 half{0.5f * size.x, 0.5f * size.z};
    // One side: a full wall, or two pieces either side of a doorway and a lintel above.
    const auto side = [&](glm::vec2 a, glm::vec2 b, bool door) {
        if (!door) {
            wall(a, b, size.y, color, BuildingWall);
            return;
        }
        const glm::vec2 mid = 0.5f * (a + b);
        const glm::vec2 dir = glm::normalize(b - a);
        const glm::vec2 gap = 0.5f * DoorWidth * dir;
        wall(a, mid - gap, size.y, color, BuildingWall);
        wall(mid + gap, b, size.y, color, BuildingWall);
        const float lintel = size.y - DoorHeight;
        // The lintel fills what is left above the doorway: a building 3 high gets one 0.7 high,
        // centred at 2.65. At 0.05 or less it is left out, which also keeps a negative height from
        // reaching box() in a low building.
        if (lintel > 0.05f)
            box("Lintel", {mid.x, DoorHeight + 0.5f * lintel, mid.y},
                {BuildingWall, lintel, DoorWidth}, color, yawToward(-dir));
    };
    const glm::vec2 c = center;
    side(c + glm::vec2(-half.x, -half.y), c + glm::vec2(half.x, -half.y), doors & North);
    side(c + glm::vec2(-half.x, half.y), c + glm::vec2(half.x, half.y), doors & South);
    side(c + glm::vec2(half.x, -half.y), c + glm::vec2(half.x, half.y), doors & East);
    side(c + glm::vec2(-half.x, -half.y), c + glm::vec2(-half.x, half.y), doors & West);
    // The roof's underside rests on the wall tops. It overhangs the size by 0.3 a side, 0.15 past
    // the walls' outer faces, as the walls are centred on the building's edge.
    if (roof)
        box("Roof", {c.x, size.y + 0.15f, c.y}, {size.x + 0.6f, 0.3f, size.z + 0.6f},
            Paint{color.darker(0.7f).color, RenderPart::Surface::Concrete});
}

void LayoutBuilder::sandbags(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 along = to - from;
    constexpr float Height = 1.1f, Thickness = 0.8f;
    const glm::vec3 size{Thickness, Height, glm::length(along) + Thickness};
    SceneObject& object =
        solid("Wall", onGround(0.5f * (from + to), Height), size, yawToward(-along));
    props::sandbags(object.add<RenderShape>(), size);
}

// Even crates stand on the ground and odd ones on top of them. With a count of 3, crates 0 and 1
// share a pile at heights 0.6 and 1.8, and crate 2 starts the next pile 1.3 along, leaving a gap
// of 0.1. The row runs along the crates' own x, so the yaw turns it with them.
void LayoutBuilder::crates(glm::vec2 at, int count, float yawDegrees) {
    // A stack grows as a row of two-high piles.
    for (int i = 0; i < count; ++i) {
        const int column = i / 2;
        const float height = CrateSize;
        const glm::quat turn = yawRotation(yawDegrees);
        const glm::vec3 offset = turn * glm::vec3(1.3f * static_cast<float>(column), 0.0f, 0.0f);
        SceneObject& crate =
            solid("Crate",
                  {at.x + offset.x, height * (0.5f + static_cast<float>(i % 2)), at.y + offset.z},
                  glm::vec3(height), yawDegrees);
        props::crate(crate.add<RenderShape>(), glm::vec3(height));
    }
}

void LayoutBuilder::barrels(glm::vec2 at, glm::vec3 size, float yawDegrees) {
    SceneObject& object = solid("Barrels", onGround(at, size.y), size, yawDegrees);
    props::barrels(object.add<RenderShape>(), size);
}

void LayoutBuilder::wreck(glm::vec2 at, glm::vec3 size, float yawDegrees) {
    SceneObject& object = solid("Wreck", onGround(at, size.y), size, yawDegrees);
    props::wreck(object.add<RenderShape>(), size);
}

void LayoutBuilder::container(glm::vec2 at, Paint color, float yawDegrees) {
    block("Container", at, {2.4f, 2.6f, 6.1f}, color, yawDegrees);
}

void LayoutBuilder::truck(glm::vec2 at, Paint color, float yawDegrees) {
    SceneObject& body = block("Truck", at, {2.4f, 2.8f, 5.0f}, color, yawDegrees);
    // The cab sits at the body's -z end, turned with it. It spans -2.4 to -4.0 while the body ends
    // at -2.5, so they overlap by 0.1 and leave no gap.
    const glm::vec3 cab = body.transform.rotation * glm::vec3(0.0f, 0.0f, -3.2f);
    block("TruckCab", {at.x + cab.x, at.y + cab.z}, {2.3f, 2.2f, 1.6f}, color, yawDegrees);
}

// Two square boxes share a centre, one turned 45 degrees, giving a footprint with eight corners.
// Those reach about 0.71 of the diameter from the centre, so a tank 4 across needs 2.83 of room
// there, not 2.
void LayoutBuilder::tank(glm::vec2 at, float diameter, float height, Paint color) {
    block("Tank", at, {diameter, height, diameter}, color, 45.0f);
    block("Tank", at, {diameter, height, diameter}, color);
}

void LayoutBuilder::tower(glm::vec2 at, float height) {
    for (const glm::vec2 leg : {glm::vec2(-1.2f, -1.2f), glm::vec2(1.2f, -1.2f),
                                glm::vec2(-1.2f, 1.2f), glm::vec2(1.2f, 1.2f)})
        block("TowerLeg", at + leg, {0.3f, height, 0.3f}, TowerWood);
    box("TowerPlatform", {at.x, height + 0.15f, at.y}, {3.2f, 0.3f, 3.2f}, TowerWood);
    // Stands on the platform's top, from height + 0.3 to height + 1.3, flush with its -z edge; the
    // other three sides stay open.
    box("TowerRail", {at.x, height + 0.8f, at.y - 1.5f}, {3.2f, 1.0f, 0.2f}, TowerWood);
}

void LayoutBuilder::rock(glm::vec2 at, glm::vec3 size, float yawDegrees) {
    block("Rock", at, size, Stone, yawDegrees);
}

// The place and the facing go on two separate objects, and only the first is tagged. lookAt is a
// point on the ground, not a direction.
void LayoutBuilder::player(glm::vec2 at, glm::vec2 lookAt) {
    SceneObject& start = layout.createChild(tags::playerPosition);
    start.tag = tags::playerPosition;
    start.transform.position = {at.x, PlayerStandHeight, at.y};
    SceneObject& facing = layout.createChild("PlayerSpawnPoint");
    facing.transform.position = start.transform.position;
    facing.transform.rotation = yawRotation(yawToward(lookAt - at));
}

void LayoutBuilder::squad(glm::vec2 at, int count, glm::vec2 faceToward,
                          const std::vector<glm::vec2>& route) {
    std::vector<glm::vec3> patrol;
    patrol.reserve(route.size());
    for (const glm::vec2 point : route) patrol.push_back({point.x, 0.0f, point.y});
    // The counter belongs to the builder, so a layout's first squad takes the first colour and the
    // sixth takes it again. Adding a squad call shifts the colours of those after it.
    const Color colour = SquadColours[squadColour++ % std::size(SquadColours)];
    addSquad(layout, {at.x, 0.0f, at.y}, count, colour, patrol, yawToward(faceToward - at));
}

}  // namespace mg
