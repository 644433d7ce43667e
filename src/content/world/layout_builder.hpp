#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/world/layout_paints.hpp"

namespace mg {

class SceneObject;

// Puts together one level layout out of solid boxes under the layout's root object: the
// ground and its boundary, walls, buildings, cover, the player's start and the enemy
// squads. Every solid is a child object with a static collider on the level layer and a
// render shape that fills it: a painted box, or a prop (sandbags, planked crates, barrels,
// a fence, a wreck) drawn within the collider's box, so that what the player sees is what stops
// bullets. Places on the ground are given as (x, z) with the ground's top at y = 0; yaw
// angles are degrees about +y, 0 facing -z.
class LayoutBuilder {
public:
    // Which walls of a building have a doorway, as bits: north is -z, east is +x.
    static constexpr unsigned NoDoor = 0, North = 1, South = 2, East = 4, West = 8;

    explicit LayoutBuilder(SceneObject& root) : layout(root) {}

    SceneObject& root() const { return layout; }

    // One solid box: its centre, full size, paint and yaw.
    SceneObject& box(std::string name, glm::vec3 center, glm::vec3 size, Paint paint,
                     float yawDegrees = 0.0f);
    // A box standing on the ground.
    SceneObject& block(std::string name, glm::vec2 at, glm::vec3 size, Paint paint,
                       float yawDegrees = 0.0f);
    // The ground, size.x by size.y centred on the origin, fenced by walls that keep the
    // player in: a metal fence is drawn as camouflage netting on posts, a wooden one as
    // planks on posts, any other as a plain wall.
    void ground(glm::vec2 size, Paint paint, Paint fence, float fenceHeight = 3.0f);
    // A flat strip painted on the ground (a road, a river, a runway), drawn but not solid.
    void stripe(glm::vec2 center, glm::vec2 size, Paint paint, float yawDegrees = 0.0f);
    // A straight wall standing on the ground from one point to another.
    void wall(glm::vec2 from, glm::vec2 to, float height, Paint paint, float thickness = 0.4f);
    // A wall of the same size drawn as a fence: panels of the paint between posts.
    void fence(glm::vec2 from, glm::vec2 to, float height, Paint paint, float thickness = 0.4f);
    // A hollow building with walls, doorways on the given sides and a roof.
    void building(glm::vec2 center, glm::vec3 size, Paint paint, unsigned doors, bool roof = true);
    // Low cover a soldier crouches behind: courses of bags.
    void sandbags(glm::vec2 from, glm::vec2 to);
    // Wooden crates with their frames and braces, stacked two high.
    void crates(glm::vec2 at, int count, float yawDegrees = 0.0f);
    // A block of the given size drawn as oil drums standing in rows.
    void barrels(glm::vec2 at, glm::vec3 size, float yawDegrees = 0.0f);
    void container(glm::vec2 at, Paint paint, float yawDegrees = 0.0f);
    // A burnt-out car of the given size, left where it was hit.
    void wreck(glm::vec2 at, glm::vec3 size, float yawDegrees);
    void truck(glm::vec2 at, Paint paint, float yawDegrees = 0.0f);
    // A round tank (fuel, water), solid as a squat box turned twice, drawn round.
    void tank(glm::vec2 at, float diameter, float height, Paint paint);
    // A watchtower on four legs with a platform.
    void tower(glm::vec2 at, float height);
    // A rock outcrop or a hill's flank: a tall, turned block.
    void rock(glm::vec2 at, glm::vec3 size, float yawDegrees);

    // The player's start (tagged "PlayerPosition") and facing ("PlayerSpawnPoint"),
    // looking toward lookAt.
    void player(glm::vec2 at, glm::vec2 lookAt);
    // A squad of count soldiers around at, facing toward faceToward, walking route in a
    // loop (empty: on guard).
    void squad(glm::vec2 at, int count, glm::vec2 faceToward,
               const std::vector<glm::vec2>& route = {});

    // The yaw that turns -z toward direction.
    static float yawToward(glm::vec2 direction);

private:
    // A solid with its collider and no look yet.
    SceneObject& solid(std::string name, glm::vec3 center, glm::vec3 size, float yawDegrees);

    SceneObject& layout;
    int squadColour = 0;
};

}  // namespace mg
