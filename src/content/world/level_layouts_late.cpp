#include <initializer_list>
#include <iterator>

#include "content/world/layout_builder.hpp"
#include "content/world/layout_paints.hpp"
#include "content/world/level_layouts.hpp"

// Layouts 21 to 30: the big battlefields, up to twenty soldiers in six squads.
namespace mg::layouts {

using B = LayoutBuilder;

namespace {

// A tent under camouflage netting: a low block with a ridge above.
void tent(LayoutBuilder& b, glm::vec2 at, float yawDegrees) {
    b.block("Tent", at, {3, 1.8f, 4}, paints::Netting, yawDegrees);
    b.box("TentRidge", {at.x, 2.0f, at.y}, {1.6f, 0.4f, 4.2f}, paints::Netting, yawDegrees);
}

// A burnt-out car left on the road.
void wreck(LayoutBuilder& b, glm::vec2 at, float yawDegrees) {
    b.wreck(at, {2, 1.5f, 4.5f}, yawDegrees);
}

// Blast walls standing out from alternate sides of a lane running along x between zLow and
// zHigh, at each of xs, reaching share of its width: the way weaves round them and no
// one sees far down the lane.
void blastWalls(LayoutBuilder& b, std::initializer_list<float> xs, float zLow, float zHigh,
                float share, bool lowSideFirst) {
    const float reach = share * (zHigh - zLow);
    bool lowSide = lowSideFirst;
    for (const float x : xs) {
        const float from = lowSide ? zLow : zHigh - reach;
        b.block("BlastWall", {x, from + 0.5f * reach}, {0.8f, 3, reach}, paints::Concrete);
        lowSide = !lowSide;
    }
}

// A row of buildings wall to wall along x from fromX to toX, depth deep, centred on z: a
// city block that the streets either side cannot see or walk through.
void buildingRow(LayoutBuilder& b, float fromX, float toX, float z, float depth, int variant) {
    constexpr float Heights[] = {9, 14, 7, 12, 10, 16, 8, 11};
    const Paint looks[] = {paints::Brick, paints::Plaster, paints::Concrete};
    constexpr int Buildings = 8;
    const float width = (toX - fromX) / Buildings;
    for (int i = 0; i < Buildings; ++i) {
        const int look = i + 3 * variant;
        const float height = Heights[look % std::size(Heights)];
        b.block("Building", {fromX + width * (static_cast<float>(i) + 0.5f), z},
                {width, height, depth}, looks[look % std::size(looks)]);
    }
}

}  // namespace

// Timed: a camp of four fenced sections, each gate at the other end from the last, with a
// pair of soldiers in each: the tents at the entrance, the mess, the store and the
// supply dump at the back are taken one after another.
void supplyCamp(LayoutBuilder& b) {
    b.ground({80, 130}, paints::Dirt, paints::Fence);
    b.fence({-40, 30}, {24, 30}, 3, paints::Netting);
    b.fence({32, 30}, {40, 30}, 3, paints::Netting);
    b.fence({-24, -5}, {40, -5}, 3, paints::Netting);
    b.fence({-40, -38}, {24, -38}, 3, paints::Netting);
    b.fence({32, -38}, {40, -38}, 3, paints::Netting);
    // The entrance.
    tent(b, {8, 46}, 0);
    tent(b, {26, 50}, 90);
    tent(b, {-10, 40}, 90);
    b.crates({20, 38}, 3);
    b.sandbags({-4, 52}, {2, 52});
    // The mess.
    tent(b, {-26, 16}, 0);
    tent(b, {-6, 20}, 90);
    tent(b, {4, 4}, 0);
    b.crates({-12, 6}, 4);
    b.truck({18, 14}, paints::Olive, 90);
    // The store.
    tent(b, {4, -16}, 90);
    tent(b, {26, -28}, 0);
    b.crates({10, -28}, 4, 90);
    b.barrels({-14, -22}, {3, 1.2f, 2});
    b.sandbags({-4, -30}, {2, -30});
    // The supply dump.
    b.truck({-24, -52}, paints::Olive, 90);
    b.crates({-4, -46}, 6);
    b.barrels({10, -56}, {4, 1.2f, 3});
    tent(b, {22, -50}, 90);
    b.player({-25, 58}, {18, 40});
    b.squad({18, 42}, 2, {-25, 58});
    b.squad({-18, 10}, 2, {28, 30});
    b.squad({18, -20}, 2, {-28, -5}, {{18, -20}, {0, -22}});
    b.squad({-14, -54}, 2, {28, -38});
}

void industrialPlant(LayoutBuilder& b) {
    b.ground({100, 80}, paints::Concrete, paints::Fence);
    b.building({-25, -15}, {20, 8, 16}, paints::Brick, B::South | B::East);
    b.building({25, -20}, {16, 7, 12}, paints::Metal, B::South | B::West);
    b.block("Chimney", {0, -32}, {4, 20, 4}, paints::Brick);
    b.box("Pipe", {0, 3.5f, -6}, {30, 0.8f, 0.8f}, paints::Metal);
    b.container({-8, 12}, paints::Rust, 90);
    b.container({10, 14}, paints::Navy);
    b.crates({-30, 14}, 4);
    b.truck({30, 10}, paints::White, 90);
    b.sandbags({-4, 24}, {4, 24});
    b.player({0, 35}, {0, 0});
    b.squad({-25, -15}, 3, {0, 35});
    b.squad({0, -12}, 3, {0, 35}, {{0, -12}, {-8, 0}});
    b.squad({25, -19}, 2, {0, 35});
    b.squad({38, 4}, 2, {0, 35});
}

// Health-limited: warehouses that hide the squads from each other.
void docksideWarehouses(LayoutBuilder& b) {
    b.ground({100, 70}, paints::Concrete, paints::Fence);
    b.stripe({0, -31}, {100, 8}, paints::Water);
    b.building({-30, -15}, {14, 6, 12}, paints::Metal, B::South | B::North);
    b.building({-8, -15}, {14, 6, 12}, paints::Rust, B::South | B::North);
    b.building({14, -15}, {14, 6, 12}, paints::Metal, B::South | B::North);
    b.container({-20, 8}, paints::Navy);
    b.container({-5, 10}, paints::Rust, 90);
    b.container({18, 6}, paints::Olive);
    b.container({32, 10}, paints::Red, 90);
    b.crates({-38, 14}, 4);
    b.sandbags({-3, 22}, {3, 22});
    b.player({0, 30}, {0, 0});
    b.squad({-30, -15}, 2, {-30, 0});
    b.squad({14, -15}, 2, {14, 0});
    b.squad({-19, 2}, 2, {0, 30}, {{-19, 2}, {-8, 2}});
    b.squad({34, -26}, 2, {0, 0});
}

// Timed: a hairpin road round a rocky spur, down one side and back up the other, with a
// squad at each bend and in the hairpin, too far apart to hear each other's fight.
void highwayAmbush(LayoutBuilder& b) {
    b.ground({70, 150}, paints::Sand, paints::Rock, 5);
    b.stripe({-18, 8}, {12, 134}, paints::Asphalt);
    b.stripe({18, 8}, {12, 134}, paints::Asphalt);
    b.stripe({0, -62}, {48, 12}, paints::Asphalt);
    // The spur between the two carriageways, solid from the north fence to the hairpin.
    for (const float z : {62.0f, 38.0f, 14.0f, -10.0f, -34.0f}) b.rock({0, z}, {14, 8, 26}, 0);
    // Down the west side.
    wreck(b, {-21, 48}, 15);
    b.truck({-14, 28}, paints::Olive, 5);
    wreck(b, {-24, 22}, 80);
    b.rock({-28, 2}, {5, 3, 6}, 25);
    wreck(b, {-16, -8}, -30);
    b.wall({-11.5f, -30}, {-11.5f, -12}, 0.8f, paints::Metal, 0.2f);
    // The hairpin.
    wreck(b, {-8, -56}, 60);
    b.truck({12, -68}, paints::White, 80);
    b.sandbags({-4, -54}, {4, -54});
    // Back up the east side.
    wreck(b, {20, -40}, 10);
    b.rock({28, -24}, {6, 3, 5}, -20);
    wreck(b, {15, -6}, -60);
    b.wall({11.5f, 10}, {11.5f, 28}, 0.8f, paints::Metal, 0.2f);
    b.truck({22, 30}, paints::White, -10);
    wreck(b, {16, 52}, 30);
    b.player({-18, 68}, {-18, 0});
    b.squad({-20, 36}, 2, {-18, 68});
    b.squad({-16, -20}, 2, {-18, 40});
    b.squad({0, -64}, 2, {-18, -40});
    b.squad({20, -14}, 2, {18, -60});
    b.squad({20, 42}, 2, {18, 0});
}

void mountainPass(LayoutBuilder& b) {
    b.ground({70, 130}, paints::Snow, paints::Rock, 8);
    for (int i = 0; i < 7; ++i) {
        const float z = -55.0f + 18.0f * static_cast<float>(i);
        b.rock({-28, z}, {12, 12, 18}, 10.0f - 6.0f * static_cast<float>(i % 3));
        b.rock({28, z + 9}, {12, 11, 17}, 7.0f * static_cast<float>(i % 3) - 7.0f);
    }
    b.rock({-8, 40}, {5, 3, 4}, 20);
    b.rock({9, 20}, {6, 3, 4}, -25);
    b.rock({-10, -8}, {5, 3, 5}, 30);
    b.rock({10, -30}, {6, 3, 4}, 5);
    b.rock({-4, -50}, {7, 4, 3}, -10);
    b.building({12, -52}, {6, 3, 5}, paints::Wood, B::South | B::West);
    b.sandbags({-3, 50}, {3, 50});
    b.player({0, 58}, {0, 0});
    b.squad({5, 30}, 2, {0, 58});
    b.squad({-8, 5}, 3, {0, 58}, {{-8, 5}, {6, 0}});
    b.squad({8, -20}, 2, {0, 58});
    b.squad({0, -42}, 3, {0, 0});
}

// Timed and health-limited: a base laid out in six long lanes between concrete walls, the
// way through each at the other end from the last, barracks and stores along the walls;
// the squads hold the lanes one by one down to the headquarters in the last.
void militaryBase(LayoutBuilder& b) {
    b.ground({150, 120}, paints::Concrete, paints::Fence);
    constexpr float LaneWalls[] = {40, 20, 0, -20, -40};
    for (int i = 0; i < 5; ++i) {
        const float z = LaneWalls[i];
        const bool gateEast = i % 2 == 0;
        b.wall({gateEast ? -75.0f : -61.0f, z}, {gateEast ? 61.0f : 75.0f, z}, 4, paints::Concrete,
               0.8f);
        // Barracks against the wall, on the side of the lane above it.
        for (const float x : {-45.0f, -5.0f, 35.0f})
            b.building({x + (gateEast ? 0.0f : 10.0f), z + 3.4f}, {12, 3.5f, 6}, paints::Olive,
                       B::South);
    }
    for (int lane = 0; lane < 6; ++lane) {
        const float top = lane == 0 ? 60.0f : LaneWalls[lane - 1];
        blastWalls(b, {-58, -25, -15, 15, 25, 58}, top - 20, top, 0.75f, lane % 2 == 0);
    }
    // Vehicles, crates and stores along the lanes.
    b.truck({21, 54}, paints::Olive, 90);
    b.crates({-32, 36}, 4);
    b.truck({10, 10}, paints::Olive, 90);
    b.container({40, 12}, paints::Navy, 90);
    b.crates({-40, -8}, 6);
    b.tank({50, -34}, 6, 5, paints::White);
    b.truck({0, -28}, paints::Olive, 90);
    b.building({-40, -52}, {20, 6, 10}, paints::Concrete, B::South | B::East);
    b.tower({60, -50}, 5);
    b.player({-68, 57}, {0, 57});
    b.squad({34, 50}, 2, {-68, 50});
    b.squad({-34, 28}, 2, {70, 30});
    b.squad({56, 10}, 1, {-68, 10}, {{56, 10}, {34, 10}});
    b.squad({-34, -10}, 2, {70, -10});
    b.squad({34, -30}, 1, {-68, -30}, {{34, -30}, {20, -30}});
    b.squad({-40, -44}, 2, {70, -44});
}

// Timed: eight streets of a city district, each closed at one end by its blocks and open
// to the next at the other, so that the way runs up and down them all; a squad holds each
// street behind its wrecks and sandbags.
void cityBlock(LayoutBuilder& b) {
    b.ground({150, 142}, paints::Asphalt, paints::Brick, 8);
    constexpr float Streets[] = {66.5f, 47.5f, 28.5f, 9.5f, -9.5f, -28.5f, -47.5f, -66.5f};
    constexpr float BlockDepth = 10;
    for (int i = 0; i < 7; ++i) {
        const float z = 0.5f * (Streets[i] + Streets[i + 1]);
        if (i % 2 == 0)
            buildingRow(b, -75, 63, z, BlockDepth, i);
        else
            buildingRow(b, -63, 75, z, BlockDepth, i);
    }
    // Each street's squad, on the far half from where the player comes in, among blast
    // walls that hide the player's approach until the last stretch.
    constexpr int Squads[] = {2, 2, 2, 2, 2, 2, 2, 1};
    for (int i = 0; i < 8; ++i) {
        const float z = Streets[i];
        const float side = i % 2 == 0 ? 1.0f : -1.0f;  // where the street's squad stands
        // The first street's squad stands at its far end, by the turn into the next.
        const float x = (i == 0 ? 55.0f : 35.0f) * side;
        blastWalls(b, {-60, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60}, z - 4.5f, z + 4.5f,
                   0.7f, i % 2 == 0);
        b.squad({x, z}, Squads[i], {x - 40 * side, z});
    }
    b.player({-68, 69.5f}, {0, 69.5f});
}

// Health-limited: halls and cooling towers with thirteen guards.
void powerStation(LayoutBuilder& b) {
    b.ground({110, 100}, paints::Concrete, paints::Fence);
    b.building({-25, -20}, {24, 10, 14}, paints::Brick, B::South | B::East | B::West);
    b.building({20, -25}, {18, 8, 12}, paints::Concrete, B::South | B::West);
    b.tank({-32, 18}, 12, 16, paints::White);
    b.tank({-12, 24}, 12, 16, paints::White);
    for (const float x : {8.0f, 14.0f, 20.0f, 26.0f})
        b.block("Transformer", {x, 8}, {3, 3, 3}, paints::Metal);
    b.box("PowerLine", {30, 10, 0}, {0.3f, 0.3f, 90}, paints::Metal);
    b.block("Pylon", {30, -40}, {1, 10, 1}, paints::Metal);
    b.block("Pylon", {30, 40}, {1, 10, 1}, paints::Metal);
    b.container({0, 30}, paints::Navy, 90);
    b.crates({-2, -4}, 4);
    b.sandbags({-4, 38}, {4, 38});
    b.player({40, 44}, {0, 0});
    b.squad({17, 16}, 4, {40, 44});
    b.squad({-25, -19}, 3, {0, 30});
    b.squad({20, -24}, 3, {20, 0});
    b.squad({-6, -38}, 3, {0, 0}, {{-20, -38}, {8, -38}});
}

// Health-limited: a sea fort behind a wall, reached from the quay through a row of
// containers; the squads on the flanks stand far enough out to be taken one by one.
void harbourFortress(LayoutBuilder& b) {
    b.ground({120, 110}, paints::Concrete, paints::Rock, 6);
    b.stripe({0, 50}, {120, 10}, paints::Water);
    for (const float x : {-42.0f, -35.5f, -29.0f, -16.0f, -9.5f, 9.5f, 16.0f, 29.0f, 35.5f, 42.0f})
        b.container({x, 30}, paints::Rust, 90);
    b.wall({-40, -20}, {-5, -20}, 7, paints::Rock, 2.0f);
    b.wall({5, -20}, {40, -20}, 7, paints::Rock, 2.0f);
    b.wall({-40, -20}, {-40, -50}, 7, paints::Rock, 2.0f);
    b.wall({40, -20}, {40, -50}, 7, paints::Rock, 2.0f);
    b.block("Bastion", {-40, -20}, {7, 9, 7}, paints::Rock, 45);
    b.block("Bastion", {40, -20}, {7, 9, 7}, paints::Rock, 45);
    b.building({0, -38}, {18, 6, 10}, paints::Rock, B::South | B::East | B::West);
    // The flanking squads' yards, walled off from the middle of the quay.
    b.wall({-30, -10}, {-30, 18}, 3, paints::Concrete, 0.6f);
    b.wall({30, -10}, {30, 18}, 3, paints::Concrete, 0.6f);
    b.container({-8, 8}, paints::Navy, 90);
    b.container({10, 6}, paints::Olive, 90);
    b.crates({-15, 20}, 4);
    b.crates({16, 20}, 3);
    b.sandbags({-4, 38}, {4, 38});
    b.player({0, 44}, {0, 0});
    b.squad({-46, 2}, 4, {-30, 30});
    b.squad({46, 2}, 4, {30, 30});
    b.squad({0, -8}, 3, {0, 44});
    b.squad({-20, -34}, 3, {0, -20});
    b.squad({22, -34}, 2, {0, -20});
}

// The last mission: twenty soldiers in six squads holding the way from the gate of a
// walled headquarters to its parade ground. They stand at staggered depths behind crates,
// sandbags and a wall that screens the west side of the gate, so that they join the fight
// a squad or two at a time as the player pushes in rather than all at once.
void commandHeadquarters(LayoutBuilder& b) {
    b.ground({140, 140}, paints::Grass, paints::Fence);
    b.wall({-55, -60}, {55, -60}, 4, paints::Concrete, 0.8f);
    b.wall({-55, -60}, {-55, 35}, 4, paints::Concrete, 0.8f);
    b.wall({55, -60}, {55, 35}, 4, paints::Concrete, 0.8f);
    b.wall({-55, 35}, {-5, 35}, 4, paints::Concrete, 0.8f);
    b.wall({5, 35}, {55, 35}, 4, paints::Concrete, 0.8f);
    // The wall that screens the west court from the gate, and the headquarters' yard wall.
    b.wall({-18, 35}, {-18, 14}, 3.5f, paints::Concrete, 0.6f);
    b.wall({-55, -22}, {-6, -22}, 3.5f, paints::Concrete, 0.6f);
    b.wall({6, -22}, {55, -22}, 3.5f, paints::Concrete, 0.6f);
    b.tower({-50, 30}, 6);
    b.tower({50, 30}, 6);
    b.tower({-50, -55}, 6);
    b.tower({50, -55}, 6);
    // Outside the gate.
    b.sandbags({-6, 48}, {6, 48});
    b.rock({-20, 52}, {5, 2, 4}, 30);
    b.truck({24, 50}, paints::Olive, 90);
    b.sandbags({-4, 40}, {4, 40});
    // The parade ground.
    b.crates({-6, 20}, 4, 90);
    b.crates({8, 8}, 4);
    b.sandbags({-8, -6}, {0, -6});
    b.truck({10, -14}, paints::Olive, 90);
    // The west court: barracks.
    b.building({-40, 18}, {10, 4, 14}, paints::Olive, B::East);
    b.crates({-30, 0}, 4);
    b.sandbags({-30, 10}, {-24, 10});
    // The east court: motor pool.
    b.truck({34, 22}, paints::Olive);
    b.truck({42, 22}, paints::Olive);
    b.tank({40, -10}, 6, 5, paints::White);
    b.sandbags({26, 8}, {26, 0});
    // The headquarters.
    b.building({0, -45}, {24, 8, 14}, paints::Concrete, B::North | B::East | B::West);
    b.sandbags({-10, -30}, {-4, -30});
    b.sandbags({4, -30}, {10, -30});
    b.crates({-38, -40}, 4);
    b.crates({34, -44}, 4, 90);
    b.player({0, 64}, {0, 0});
    b.squad({0, 44}, 3, {0, 64}, {{12, 44}, {-12, 44}});
    b.squad({-12, 26}, 4, {0, 35});
    b.squad({26, 10}, 3, {18, 10});
    b.squad({0, 20}, 3, {0, 35});
    b.squad({-16, -8}, 4, {0, 35});
    b.squad({10, 2}, 3, {0, 35});
}

}  // namespace mg::layouts
