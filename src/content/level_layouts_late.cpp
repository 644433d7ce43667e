/*
 * Describes battlefields as plain sequences of calls on a LayoutBuilder, one function to a level.
 * Each lays the ground, adds scenery and cover, then sets the player's start and the squads.
 * Ground positions are pairs of x and z, and the player starts at the positive z end with the
 * enemies mostly towards negative z. A squad is given its place, its number of soldiers and a
 * further point, and some also get a list of two points. The functions keep no state of their own,
 * so a level can be changed without touching the others.
 */
#include "content/layout_builder.hpp"
#include "content/layout_palette.hpp"
#include "content/level_layouts.hpp"

// Layouts 21 to 30: the big battlefields, up to twenty soldiers in six squads.
namespace mg::layouts {

using B = LayoutBuilder;

namespace {

// A tent under camouflage netting: a low block with a ridge above.
void tent(LayoutBuilder& b, glm::vec2 at, float yawDegrees) {
    b.block("Tent", at, {3, 1.8f, 4}, palette::Netting, yawDegrees);
    b.box("TentRidge", {at.x, 2.0f, at.y}, {1.6f, 0.4f, 4.2f}, palette::Netting, yawDegrees);
}

// A burnt-out car left on the road.
void wreck(LayoutBuilder& b, glm::vec2 at, float yawDegrees) {
    // The size is the same for each car, 2 by 4.5 and 1.5 high; only place and turn vary.
    b.block("Wreck", at, {2, 1.5f, 4.5f}, palette::Rust, yawDegrees);
}

}  // namespace

// Timed: eight soldiers among the tents of a small camp.
void supplyCamp(LayoutBuilder& b) {
    b.ground({60, 60}, palette::Dirt, palette::Fence);
    tent(b, {-14, 6}, 0);
    tent(b, {-14, -4}, 0);
    tent(b, {14, 8}, 90);
    tent(b, {0, -18}, 90);
    tent(b, {16, -10}, 20);
    b.crates({-3, 4}, 4);
    b.crates({4, -4}, 3, 90);
    b.truck({-6, -24}, palette::Olive, 90);
    // First cover: 8 in front of the start at z 24 and still short of the nearest tents.
    b.sandbags({-4, 16}, {2, 16});
    b.player({0, 24}, {0, 0});
    b.squad({-8, 8}, 2, {0, 24});
    b.squad({8, 2}, 2, {0, 24});
    b.squad({-7, -10}, 2, {0, 24});
    b.squad({9, -15}, 2, {0, 24});
}

// Ten soldiers, 3 + 3 + 2 + 2, round a factory. The first and third squads are placed inside the
// footprints of the two buildings, so moving a building means moving its squad.
void industrialPlant(LayoutBuilder& b) {
    b.ground({100, 80}, palette::Concrete, palette::Fence);
    b.building({-25, -15}, {20, 8, 16}, palette::Brick, B::South | B::East);
    b.building({25, -20}, {16, 7, 12}, palette::Metal, B::South | B::West);
    b.block("Chimney", {0, -32}, {4, 20, 4}, palette::Brick);
    // Thirty long about x 0, so it runs from -15, level with the brick building's near side, to
    // 15, just short of the metal one at 17.
    b.box("Pipe", {0, 3.5f, -6}, {30, 0.8f, 0.8f}, palette::Metal);
    b.container({-8, 12}, palette::Rust, 90);
    b.container({10, 14}, palette::Navy);
    b.crates({-30, 14}, 4);
    b.truck({30, 10}, palette::White, 90);
    b.sandbags({-4, 24}, {4, 24});
    b.player({0, 35}, {0, 0});
    b.squad({-25, -15}, 3, {0, 35});
    b.squad({0, -12}, 3, {0, 35}, {{0, -12}, {-8, 0}});
    b.squad({25, -19}, 2, {0, 35});
    b.squad({38, 4}, 2, {0, 35});
}

// Health-limited: warehouses that hide the squads from each other.
void docksideWarehouses(LayoutBuilder& b) {
    b.ground({100, 70}, palette::Concrete, palette::Fence);
    // Eight deep about z -31, so the water covers z -35 to -27. The last squad, at z -26, stands
    // just short of it.
    b.stripe({0, -31}, {100, 8}, palette::Water);
    // The three warehouses are 14 wide and 22 apart, which leaves alleys of 8 between them. Squads
    // are placed in the outer two; the middle one has none.
    b.building({-30, -15}, {14, 6, 12}, palette::Metal, B::South | B::North);
    b.building({-8, -15}, {14, 6, 12}, palette::Rust, B::South | B::North);
    b.building({14, -15}, {14, 6, 12}, palette::Metal, B::South | B::North);
    b.container({-20, 8}, palette::Navy);
    b.container({-5, 10}, palette::Rust, 90);
    b.container({18, 6}, palette::Olive);
    b.container({32, 10}, palette::Red, 90);
    b.crates({-38, 14}, 4);
    b.sandbags({-3, 22}, {3, 22});
    b.player({0, 30}, {0, 0});
    b.squad({-30, -15}, 2, {-30, 0});
    b.squad({14, -15}, 2, {14, 0});
    b.squad({-19, 2}, 2, {0, 30}, {{-19, 2}, {-8, 2}});
    b.squad({34, -26}, 2, {0, 0});
}

// Timed: ten soldiers spread along a highway, met one squad after another.
void highwayAmbush(LayoutBuilder& b) {
    b.ground({50, 110}, palette::Sand, palette::Rock, 5);
    // The road is 12 wide, from x -6 to 6, and as long as the ground. The wrecks are centred on
    // it, on alternate sides, so that cover is never far along the way.
    b.stripe({0, 0}, {12, 110}, palette::Asphalt);
    wreck(b, {-3, 36}, 15);
    wreck(b, {4, 22}, -30);
    wreck(b, {-4, 6}, 80);
    wreck(b, {3, -12}, 10);
    wreck(b, {-2, -30}, -60);
    b.truck({6, 32}, palette::Olive, 5);
    b.truck({-5, -20}, palette::White, -10);
    // Low rails half a unit outside the road's edge at x 6, each along only 18 of its length, so
    // the roadside stays open elsewhere.
    b.wall({-6.5f, -40}, {-6.5f, -22}, 0.8f, palette::Metal, 0.2f);
    b.wall({6.5f, 0}, {6.5f, 18}, 0.8f, palette::Metal, 0.2f);
    b.rock({-14, 14}, {5, 3, 6}, 25);
    b.rock({15, -6}, {6, 3, 5}, -20);
    b.rock({-14, -36}, {5, 3, 5}, 40);
    b.player({0, 48}, {0, 0});
    // The squads stand at z 28, 12, -4, -22 and -40. The first is 20 down the road from the start,
    // and the steps of 16 to 18 between them keep the meetings apart.
    b.squad({-6, 28}, 2, {0, 48});
    b.squad({10, 12}, 2, {0, 48});
    b.squad({-6, -4}, 2, {0, 48});
    b.squad({8, -22}, 2, {0, 48});
    b.squad({0, -40}, 2, {0, 48});
}

// Ten soldiers, 2 + 3 + 2 + 3, in a valley between two rows of rock, with loose rocks down the
// middle as cover.
void mountainPass(LayoutBuilder& b) {
    b.ground({70, 130}, palette::Snow, palette::Rock, 8);
    for (int i = 0; i < 7; ++i) {
        // Steps of 18 from z -55 to 53 match the depth of the left-hand rocks, so that side closes
        // up. A longer step would open gaps.
        const float z = -55.0f + 18.0f * static_cast<float>(i);
        // The remainder cycles the turn through 10, 4 and -2 degrees, so neighbouring rocks do not
        // line up like a wall.
        b.rock({-28, z}, {12, 12, 18}, 10.0f - 6.0f * static_cast<float>(i % 3));
        // Shifted by 9, half a step, so the two sides do not mirror each other. Rocks 12 wide at x
        // -28 and 28 leave a pass of about 44 between them.
        b.rock({28, z + 9}, {12, 11, 17}, 7.0f * static_cast<float>(i % 3) - 7.0f);
    }
    b.rock({-8, 40}, {5, 3, 4}, 20);
    b.rock({9, 20}, {6, 3, 4}, -25);
    b.rock({-10, -8}, {5, 3, 5}, 30);
    b.rock({10, -30}, {6, 3, 4}, 5);
    b.rock({-4, -50}, {7, 4, 3}, -10);
    b.building({12, -52}, {6, 3, 5}, palette::Wood, B::South | B::West);
    b.sandbags({-3, 50}, {3, 50});
    b.player({0, 58}, {0, 0});
    b.squad({5, 30}, 2, {0, 58});
    b.squad({-8, 5}, 3, {0, 58}, {{-8, 5}, {6, 0}});
    b.squad({8, -20}, 2, {0, 58});
    b.squad({0, -42}, 3, {0, 0});
}

// Timed and health-limited: a walled base with barracks, taken building by building.
void militaryBase(LayoutBuilder& b) {
    b.ground({110, 110}, palette::Concrete, palette::Fence);
    b.wall({-40, -45}, {40, -45}, 4, palette::Concrete, 0.8f);
    b.wall({-40, -45}, {-40, 30}, 4, palette::Concrete, 0.8f);
    b.wall({40, -45}, {40, 30}, 4, palette::Concrete, 0.8f);
    // The front wall comes in two pieces, leaving a gap from x -4 to 4. The other three sides are
    // unbroken, so this is the way in, with a tower on either side.
    b.wall({-40, 30}, {-4, 30}, 4, palette::Concrete, 0.8f);
    b.wall({4, 30}, {40, 30}, 4, palette::Concrete, 0.8f);
    b.tower({-7, 33}, 5);
    b.tower({7, 33}, 5);
    // Barracks 8 wide at these places leave a central lane from x -6 to 6, in line with the gate.
    for (const float x : {-25.0f, -10.0f, 10.0f, 25.0f})
        b.building({x, 12}, {8, 3.5f, 12}, palette::Olive, B::East | B::West);
    b.building({0, -30}, {20, 6, 12}, palette::Concrete, B::South | B::East | B::West);
    b.truck({-28, -12}, palette::Olive, 90);
    b.truck({-20, -12}, palette::Olive, 90);
    b.tank({28, -30}, 6, 5, palette::White);
    b.crates({18, -10}, 6);
    b.sandbags({-6, -8}, {6, -8});
    b.player({0, 48}, {0, 0});
    b.squad({-18, 22}, 3, {0, 40});
    // The two points cross the base along z 2, which passes clear of the barracks, whose near ends
    // are at z 6.
    b.squad({18, 2}, 3, {0, 40}, {{18, 2}, {-18, 2}});
    b.squad({0, -16}, 2, {0, 30});
    b.squad({-30, -34}, 2, {0, 0});
}

// Timed: five squads among the blocks of a city district.
void cityBlock(LayoutBuilder& b) {
    b.ground({120, 120}, palette::Asphalt, palette::Brick, 8);
    // Blocks 22 wide set 36 apart leave streets 14 wide; the cars and the squad points below rely
    // on those streets.
    for (const float x : {-36.0f, 0.0f, 36.0f})
        for (const float z : {-36.0f, 0.0f}) {
            // True when exactly one coordinate is 0: the blocks at {0, -36}, {-36, 0} and {36, 0}
            // are 14 high. The centre block, where both are 0, and the two far corners are 9 high.
            const bool tall = (x == 0.0f) != (z == 0.0f);
            b.building({x, z}, {22, tall ? 14.0f : 9.0f, 22},
                       tall ? palette::Brick : palette::Plaster,
                       B::North | B::South | B::East | B::West);
        }
    b.building({-36, 36}, {22, 6, 16}, palette::Concrete, B::North | B::East);
    b.building({36, 36}, {22, 6, 16}, palette::Concrete, B::North | B::West);
    for (const glm::vec2 car : {glm::vec2(-18, 20), glm::vec2(18, -18), glm::vec2(-18, -22),
                                glm::vec2(4, 20), glm::vec2(20, 16)})
        wreck(b, car, 90);
    b.truck({-14, 30}, palette::White);
    b.block("Kiosk", {18, 0}, {2.5f, 2.5f, 2.5f}, palette::Red);
    b.sandbags({-3, 44}, {3, 44});
    b.player({0, 54}, {0, 0});
    b.squad({0, 22}, 3, {0, 54});
    b.squad({-18, -8}, 3, {0, 54}, {{-18, -8}, {-18, 14}});
    b.squad({18, 8}, 3, {0, 54});
    b.squad({0, -18}, 3, {0, 40}, {{-12, -18}, {12, -18}});
    // Set 8 behind the far row of blocks, which ends at z -47, so this squad is hidden from the
    // start.
    b.squad({-36, -55}, 3, {0, 0});
}

// Health-limited: halls and cooling towers with thirteen guards.
void powerStation(LayoutBuilder& b) {
    b.ground({110, 100}, palette::Concrete, palette::Fence);
    b.building({-25, -20}, {24, 10, 14}, palette::Brick, B::South | B::East | B::West);
    b.building({20, -25}, {18, 8, 12}, palette::Concrete, B::South | B::West);
    b.tank({-32, 18}, 12, 16, palette::White);
    b.tank({-12, 24}, 12, 16, palette::White);
    // Each is 3 wide and they stand 6 apart, so the row has gaps of 3 to shoot or walk through.
    for (const float x : {8.0f, 14.0f, 20.0f, 26.0f})
        b.block("Transformer", {x, 8}, {3, 3, 3}, palette::Metal);
    // Ninety long about z 0, at the height of the pylons' tops. It reaches from z -45 to 45, 5
    // past the pylons at -40 and 40; move or resize them together.
    b.box("PowerLine", {30, 10, 0}, {0.3f, 0.3f, 90}, palette::Metal);
    b.block("Pylon", {30, -40}, {1, 10, 1}, palette::Metal);
    b.block("Pylon", {30, 40}, {1, 10, 1}, palette::Metal);
    b.container({0, 30}, palette::Navy, 90);
    b.crates({-2, -4}, 4);
    b.sandbags({-4, 38}, {4, 38});
    b.player({40, 44}, {0, 0});
    b.squad({17, 16}, 4, {40, 44});
    b.squad({-25, -19}, 3, {0, 30});
    b.squad({20, -24}, 3, {20, 0});
    // Its two points lie 14 to either side of its place, along z -38 behind both halls.
    b.squad({-6, -38}, 3, {0, 0}, {{-20, -38}, {8, -38}});
}

// Health-limited: a sea fort behind a wall, reached from the quay through a row of
// containers; the squads on the flanks stand far enough out to be taken one by one.
void harbourFortress(LayoutBuilder& b) {
    b.ground({120, 110}, palette::Concrete, palette::Rock, 6);
    // The water covers z 45 to 55, so the start at z 44 is right at its edge.
    b.stripe({0, 50}, {120, 10}, palette::Water);
    // Centres within a group are 6.5 apart, but the steps are 13 on each flank and 19 in the
    // middle. Those wider steps are the ways through; evening out the spacing would close them.
    for (const float x : {-42.0f, -35.5f, -29.0f, -16.0f, -9.5f, 9.5f, 16.0f, 29.0f, 35.5f, 42.0f})
        b.container({x, 30}, palette::Rust, 90);
    // The two front pieces leave an entrance 10 wide, from x -5 to 5.
    b.wall({-40, -20}, {-5, -20}, 7, palette::Rock, 2.0f);
    b.wall({5, -20}, {40, -20}, 7, palette::Rock, 2.0f);
    b.wall({-40, -20}, {-40, -50}, 7, palette::Rock, 2.0f);
    b.wall({40, -20}, {40, -50}, 7, palette::Rock, 2.0f);
    // Bastions stand on the front corners and rise 2 above the wall, covering the joints where its
    // pieces meet.
    b.block("Bastion", {-40, -20}, {7, 9, 7}, palette::Rock, 45);
    b.block("Bastion", {40, -20}, {7, 9, 7}, palette::Rock, 45);
    b.building({0, -38}, {18, 6, 10}, palette::Rock, B::South | B::East | B::West);
    // The flanking squads' yards, walled off from the middle of the quay.
    b.wall({-30, -10}, {-30, 18}, 3, palette::Concrete, 0.6f);
    b.wall({30, -10}, {30, 18}, 3, palette::Concrete, 0.6f);
    b.container({-8, 8}, palette::Navy, 90);
    b.container({10, 6}, palette::Olive, 90);
    b.crates({-15, 20}, 4);
    b.crates({16, 20}, 3);
    b.sandbags({-4, 38}, {4, 38});
    b.player({0, 44}, {0, 0});
    // The flank squads stand 16 beyond the yard walls at x -30 and 30, which screen them from the
    // middle squad at {0, -8}.
    b.squad({-46, 2}, 4, {-30, 30});
    b.squad({46, 2}, 4, {30, 30});
    b.squad({0, -8}, 3, {0, 44});
    b.squad({-20, -34}, 3, {0, -20});
    b.squad({22, -34}, 2, {0, -20});
}

// The last mission: twenty soldiers in six squads round a walled headquarters.
void commandHeadquarters(LayoutBuilder& b) {
    b.ground({130, 130}, palette::Grass, palette::Fence);
    b.wall({-45, -45}, {45, -45}, 4, palette::Concrete, 0.8f);
    b.wall({-45, -45}, {-45, 35}, 4, palette::Concrete, 0.8f);
    b.wall({45, -45}, {45, 35}, 4, palette::Concrete, 0.8f);
    // The front wall leaves a gate 10 wide, from x -5 to 5; the other sides have no opening.
    b.wall({-45, 35}, {-5, 35}, 4, palette::Concrete, 0.8f);
    b.wall({5, 35}, {45, 35}, 4, palette::Concrete, 0.8f);
    // The four towers stand 5 inside the walls at the corners.
    b.tower({-40, 30}, 6);
    b.tower({40, 30}, 6);
    b.tower({-40, -40}, 6);
    b.tower({40, -40}, 6);
    b.building({0, -25}, {24, 8, 14}, palette::Concrete, B::South | B::East | B::West);
    b.building({-28, 10}, {10, 4, 16}, palette::Olive, B::East);
    b.building({28, 10}, {10, 4, 16}, palette::Olive, B::West);
    b.tank({-30, -30}, 6, 5, palette::White);
    b.truck({14, 18}, palette::Olive, 90);
    b.truck({-12, 20}, palette::Olive, 90);
    b.crates({0, 6}, 6, 90);
    b.sandbags({-8, 26}, {-2, 26});
    b.sandbags({3, -4}, {10, -4});
    b.sandbags({-6, 48}, {6, 48});
    b.rock({-20, 52}, {5, 2, 4}, 30);
    b.player({0, 58}, {0, 0});
    // The only squad outside the walls: its two points lie along z 44, between the gate at z 35
    // and the player's sandbags at z 48. The other five are inside, and the six add up to 3 + 4 +
    // 3 + 3 + 4 + 3 = 20.
    b.squad({12, 44}, 3, {0, 58}, {{12, 44}, {-12, 44}});
    b.squad({3, 22}, 4, {0, 58});
    b.squad({-18, 0}, 3, {0, 40});
    b.squad({18, -2}, 3, {0, 40});
    b.squad({0, -12}, 4, {0, 40});
    b.squad({28, -36}, 3, {0, 0});
}

}  // namespace mg::layouts
