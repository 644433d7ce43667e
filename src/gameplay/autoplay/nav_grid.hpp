#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/physics/physics_queries.hpp"

namespace mg {

class PhysicsWorld;

// A survey of where a standing player fits, in square cells over an area of the level,
// and the shortest walk between two places over it. Each cell records the floor under it
// and whether a player standing there would touch a wall; a cell is surveyed in the
// physics world the first time a search reaches it, so that a mission pays only for the
// ground its walks cover. Neighbouring cells connect when the step between their floors is
// one a player walks up (any drop is fine).
class NavGrid {
public:
    static constexpr float CellSize = 0.75f;
    static constexpr float MaxStepUp = 0.45f;
    static constexpr float MaxDrop = 2.5f;
    // A search that has looked at this many cells gives up: the goal is as good as
    // unreachable. Enough for a way that doubles back along a layout's lanes or streets,
    // where the goal is near as the crow flies and a long walk round.
    static constexpr int MaxExpanded = 20000;

    // Covers [min, max] (x, z), looking for floors from `floorY` - 2 to `floorY` + 2.5.
    // The world must outlive the grid's searches.
    void build(const PhysicsWorld& world, glm::vec2 min, glm::vec2 max, float floorY);
    bool built() const { return !cells.empty(); }
    bool walkable(glm::vec3 point);

    // Cell centres (at floor height) from the cell after `from` to the cell of `to`, or the
    // nearest walkable cell to it; false, and path empty, when there is no way (or none
    // found within MaxExpanded cells).
    bool findPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& path);

private:
    struct Cell {
        float floor = 0.0f;
        bool surveyed = false;
        bool open = false;
    };

    int indexOf(glm::vec3 point) const;  // -1 outside the grid
    const Cell& survey(int index);
    bool open(int index) { return survey(index).open; }
    int nearestOpen(int index);
    glm::vec3 centre(int index) const;
    bool connected(int from, int to);
    // The search's estimate of the cost from a cell to the goal: straight and diagonal
    // steps over open ground.
    float estimate(int index, int goal) const;
    // Reaches the current cell's neighbours from it, where that is cheaper than before.
    void expandFrom(int current, int goal);

    const PhysicsWorld* world = nullptr;
    float surveyHeight = 0.0f;
    std::vector<OverlapHit> touching;
    glm::vec2 origin{0.0f};
    int width = 0;
    int depth = 0;
    std::vector<Cell> cells;

    // Search scratch, kept between searches so that a search does not allocate.
    std::vector<float> cost;
    std::vector<int> cameFrom;
    std::vector<std::uint32_t> visited;  // stamp of the search that reached a cell
    std::uint32_t stamp = 0;
    std::vector<std::pair<float, int>> frontier;
};

}  // namespace mg
