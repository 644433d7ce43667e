/*
 * Runs an A* search over a flat array of cells. build sizes the arrays; findPath moves both ends
 * to open cells, takes the cheapest cell from a heap until the goal comes up, and follows the
 * cameFrom links back to make the path. The survey results stay in cells and are shared by later
 * searches, while cost and cameFrom hold values of the current search only where visited equals
 * stamp.
 */
#include "gameplay/autoplay/nav_grid.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "gameplay/physics/collision_layers.hpp"
#include "gameplay/physics/physics_world.hpp"

namespace mg {

namespace {

constexpr float ProbeAbove = 2.5f;  // the floor ray starts this far above the survey height
constexpr float ProbeBelow = 2.0f;
constexpr float BodyRadius = 0.36f;  // a little under the player's, so doorways stay open
constexpr float BodyHeight = 0.95f;  // centre of the fit test above the floor
constexpr int NearestSearchRadius = 4;
constexpr float Diagonal = 1.41421356f;

}  // namespace

// The y of min and max is the world's z. Sizes round up, so the last cells may pass max: 10 m at
// 0.75 m a cell gives 14 cells, or 10.5 m. Building again forgets the whole survey.
void NavGrid::build(const PhysicsWorld& physics, glm::vec2 min, glm::vec2 max, float floorY) {
    world = &physics;
    surveyHeight = floorY;
    origin = min;
    width = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / CellSize)));
    depth = std::max(1, static_cast<int>(std::ceil((max.y - min.y) / CellSize)));
    cells.assign(static_cast<std::size_t>(width) * depth, Cell{});
    cost.assign(cells.size(), 0.0f);
    cameFrom.assign(cells.size(), -1);
    // Zero means not reached, since findPath raises stamp before it marks a cell.
    visited.assign(cells.size(), 0);
    frontier.reserve(cells.size());
}

const NavGrid::Cell& NavGrid::survey(int index) {
    Cell& cell = cells[index];
    if (cell.surveyed) return cell;
    // Set before the probes, so that a cell without a floor stays closed and is not probed again.
    // Later changes in the level go unnoticed until the next build.
    cell.surveyed = true;
    glm::vec3 probe = centre(index);
    probe.y = surveyHeight + ProbeAbove;
    const auto floorHit = world->raycast(probe, {0.0f, -1.0f, 0.0f}, ProbeAbove + ProbeBelow,
                                         collision::MovementMask);
    if (!floorHit) return cell;
    cell.floor = floorHit->point.y;
    // The sphere spans 0.59 to 1.31 m above the floor, so a low step or kerb does not close the
    // cell.
    world->overlapSphere({probe.x, cell.floor + BodyHeight, probe.z}, BodyRadius,
                         collision::MovementMask, touching);
    cell.open = touching.empty();
    return cell;
}

bool NavGrid::walkable(glm::vec3 point) {
    const int index = indexOf(point);
    return index >= 0 && open(index);
}

int NavGrid::indexOf(glm::vec3 point) const {
    // floor, not a bare cast: 0.3 m outside the edge gives -0.4, which a cast would turn into
    // column 0 and floor turns into -1.
    const int x = static_cast<int>(std::floor((point.x - origin.x) / CellSize));
    const int z = static_cast<int>(std::floor((point.z - origin.y) / CellSize));
    if (x < 0 || z < 0 || x >= width || z >= depth) return -1;
    return z * width + x;
}

glm::vec3 NavGrid::centre(int index) const {
    const int x = index % width;
    const int z = index / width;
    return {origin.x + (static_cast<float>(x) + 0.5f) * CellSize, cells[index].floor,
            origin.y + (static_cast<float>(z) + 0.5f) * CellSize};
}

// Looks up to 4 cells (3 m) away along each axis and returns -1 when nothing there is open. The
// distance is compared before open is called, which spares needless surveys.
int NavGrid::nearestOpen(int index) {
    if (index < 0 || open(index)) return index;
    const int cx = index % width;
    const int cz = index / width;
    int best = -1;
    int bestDistance = 0;
    for (int dz = -NearestSearchRadius; dz <= NearestSearchRadius; ++dz)
        for (int dx = -NearestSearchRadius; dx <= NearestSearchRadius; ++dx) {
            const int x = cx + dx;
            const int z = cz + dz;
            if (x < 0 || z < 0 || x >= width || z >= depth) continue;
            const int distance = dx * dx + dz * dz;
            if (best >= 0 && distance >= bestDistance) continue;
            if (!open(z * width + x)) continue;
            best = z * width + x;
            bestDistance = distance;
        }
    return best;
}

// open(to) must come first, because it fills in the floor read below; from must already be
// surveyed. Links can be one-way: a 1 m ledge can be dropped from but not climbed.
bool NavGrid::connected(int from, int to) {
    if (!open(to)) return false;
    const float rise = cells[to].floor - cells[from].floor;
    return rise <= MaxStepUp && rise >= -MaxDrop;
}

float NavGrid::estimate(int index, int goal) const {
    const int column = index % width;
    const int row = index / width;
    const int goalColumn = goal % width;
    const int goalRow = goal / width;
    const float dx = std::abs(static_cast<float>(column - goalColumn));
    const float dz = std::abs(static_cast<float>(row - goalRow));
    // For 5 columns and 2 rows this gives 5 + 0.414 * 2 = 5.83. It does not exceed the true cost,
    // which is what makes the route shortest when the goal is taken from the heap.
    return std::max(dx, dz) + (Diagonal - 1.0f) * std::min(dx, dz);
}

void NavGrid::expandFrom(int current, int goal) {
    const int x = current % width;
    const int z = current / width;
    for (int dz = -1; dz <= 1; ++dz)
        for (int dx = -1; dx <= 1; ++dx) {
            // Checked on x and z apart, since an index past the right edge would land in the next
            // row.
            if ((dx == 0 && dz == 0) || x + dx < 0 || z + dz < 0 || x + dx >= width ||
                z + dz >= depth)
                continue;
            const int next = current + dz * width + dx;
            if (!connected(current, next)) continue;
            // No corner cutting: a diagonal step needs both sides open.
            if (dx != 0 && dz != 0 && (!open(current + dx) || !open(current + dz * width)))
                continue;
            const float step = (dx != 0 && dz != 0) ? Diagonal : 1.0f;
            const float reached = cost[current] + step;
            // A cost left by an earlier search does not count, as its stamp differs.
            if (visited[next] == stamp && reached >= cost[next]) continue;
            visited[next] = stamp;
            cost[next] = reached;
            cameFrom[next] = current;
            // Any older, dearer entry for this cell stays in the heap and findPath skips it later.
            frontier.emplace_back(reached + estimate(next, goal), next);
            std::push_heap(frontier.begin(), frontier.end(), std::greater<>());
        }
}

bool NavGrid::findPath(glm::vec3 from, glm::vec3 to, std::vector<glm::vec3>& path) {
    path.clear();
    const int start = nearestOpen(indexOf(from));
    const int goal = nearestOpen(indexOf(to));
    if (start < 0 || goal < 0) return false;
    if (start == goal) {
        path.push_back(centre(goal));
        return true;
    }
    ++stamp;
    frontier.clear();
    cost[start] = 0.0f;
    cameFrom[start] = -1;
    visited[start] = stamp;
    frontier.emplace_back(estimate(start, goal), start);
    int expanded = 0;
    while (!frontier.empty() && expanded < MaxExpanded) {
        std::pop_heap(frontier.begin(), frontier.end(), std::greater<>());
        const auto [priority, current] = frontier.back();
        frontier.pop_back();
        if (current == goal) break;
        // If a cell was queued at cost 5 and then at 4.41, the older entry still yields 5 here and
        // is dropped. The small margin absorbs rounding.
        if (priority - estimate(current, goal) > cost[current] + 1e-4f) continue;  // a stale entry
        ++expanded;
        expandFrom(current, goal);
    }
    // The goal may have been reached but not yet expanded when the limit ran out; that route is
    // still walkable, though perhaps not the shortest.
    if (visited[goal] != stamp) return false;
    for (int i = goal; i != start; i = cameFrom[i]) path.push_back(centre(i));
    std::reverse(path.begin(), path.end());
    return true;
}

}  // namespace mg
