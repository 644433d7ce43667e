/*
 * Builds ten more battlefields by issuing fixed calls on the builder it is given, in the order
 * ground, scenery, player, squads. Two local helpers assemble the airfield's aircraft and hangars
 * from simpler pieces; the other layouts call the builder directly. Nothing is kept between calls,
 * so the layouts do not depend on each other. Walls, gates and squad points are tied together only
 * by matching numbers: a squad's point is often the player's start or the middle of a gate, and
 * both have to be edited together.
 */
#include "content/world/layout_builder.hpp"
#include "content/world/layout_paints.hpp"
#include "content/world/level_layouts.hpp"

// Layouts 11 to 20: larger fields, more squads, the first timed and health-limited missions.
namespace mg::layouts {

using B = LayoutBuilder;

namespace {

// A parked aircraft: fuselage, wings and tail.
void aircraft(LayoutBuilder& b, glm::vec2 at, float yawDegrees) {
    // Both parts share one centre and one yaw, so the aircraft turns as a whole. The wing sits at
    // height 1.4, inside the 2.2 high fuselage. The y of the flat position is the world's z, which
    // is why it goes third in the box.
    b.block("Fuselage", at, {2.2f, 2.2f, 12}, paints::White, yawDegrees);
    b.box("Wing", {at.x, 1.4f, at.y}, {14, 0.3f, 2.5f}, paints::White, yawDegrees);
}

// A hangar: three walls and a roof, open on its south side.
void hangar(LayoutBuilder& b, glm::vec2 center, glm::vec3 size) {
    // Half the width and half the depth; size.y is the height and is used as it stands. For the
    // hangar at {-35, -22} sized {18, 8, 14} this is {9, 7}, so the back wall runs from x = -44 to
    // -26 at z = -29 and the open side is at z = -15.
    const glm::vec2 half{0.5f * size.x, 0.5f * size.z};
    b.wall(center + glm::vec2(-half.x, -half.y), center + glm::vec2(half.x, -half.y), size.y,
           paints::Metal);
    b.wall(center + glm::vec2(-half.x, -half.y), center + glm::vec2(-half.x, half.y), size.y,
           paints::Metal);
    b.wall(center + glm::vec2(half.x, -half.y), center + glm::vec2(half.x, half.y), size.y,
           paints::Metal);
    // The slab is 0.4 thick and centred 0.2 above the walls, so its underside meets their tops
    // exactly. The extra 0.6 gives an overhang of 0.3 on each side.
    b.box("Roof", {center.x, size.y + 0.2f, center.y}, {size.x + 0.6f, 0.4f, size.z + 0.6f},
          paints::Metal);
}

}  // namespace

void railYard(LayoutBuilder& b) {
    b.ground({100, 60}, paints::Dirt, paints::Fence);
    for (const float z : {-10.0f, 2.0f}) b.stripe({0, z}, {100, 2.6f}, paints::Rust);
    // The containers stand on the two rails, 6.5 apart. This row breaks between x = -17 and 5 and
    // the next between -13.5 and 10; the two breaks overlap around the middle, so there is a way
    // through both rows.
    for (const float x : {-30.0f, -23.5f, -17.0f, 5.0f, 11.5f, 18.0f})
        b.container({x, -10}, paints::Rust, 90);
    for (const float x : {-20.0f, -13.5f, 10.0f, 16.5f, 23.0f})
        b.container({x, 2}, paints::Navy, 90);
    b.building({-2, 20}, {12, 4, 6}, paints::Brick, B::South | B::North);
    b.crates({30, 16}, 4);
    b.block("SignalBox", {-40, -20}, {3, 4, 3}, paints::Brick);
    b.player({-40, 22}, {0, 0});
    // Stands between the two rows of containers, with its points at x = -8 and 8 on the same z =
    // -4.
    b.squad({0, -4}, 2, {-40, 22}, {{-8, -4}, {8, -4}});
    b.squad({30, -18}, 2, {0, 0});
    b.squad({-12, 12}, 1, {-40, 22});
}

void marketSquare(LayoutBuilder& b) {
    b.ground({70, 70}, paints::Plaster, paints::Brick, 5);
    b.building({-20, -20}, {8, 4, 8}, paints::Brick, B::South | B::East);
    b.building({0, -25}, {10, 4, 6}, paints::Plaster, B::South);
    b.building({20, -20}, {8, 4, 8}, paints::Brick, B::South | B::West);
    b.building({-22, 5}, {6, 4, 10}, paints::Plaster, B::East);
    b.building({22, 5}, {6, 4, 10}, paints::Plaster, B::West);
    // Each point is spelled out as a glm::vec2 because the loop deduces the list's element type,
    // which bare inner braces would not provide.
    for (const glm::vec2 stall :
         {glm::vec2(-6, -5), glm::vec2(6, -5), glm::vec2(-6, 5), glm::vec2(6, 5)}) {
        b.block("Stall", stall, {3, 1, 2}, paints::Wood);
        // The awning's underside is at 2.35 and the stall is 1 high, so there is an open band
        // between them. It is 0.4 larger than the stall both ways, which makes it stick out 0.2
        // all round.
        b.box("Awning", {stall.x, 2.4f, stall.y}, {3.4f, 0.1f, 2.4f}, paints::Red);
    }
    b.block("Fountain", {0, 0}, {3, 1, 3}, paints::Rock);
    b.crates({-10, 20}, 3);
    b.player({0, 30}, {0, 0});
    b.squad({0, -12}, 2, {0, 30});
    b.squad({-12, 0}, 3, {0, 30}, {{-12, 0}, {-12, -12}});
    b.squad({13, -10}, 2, {0, 20});
}

void bridgeCrossing(LayoutBuilder& b) {
    b.ground({60, 110}, paints::Grass, paints::Rock, 5);
    b.stripe({0, 0}, {60, 10}, paints::Water);
    // The bridge shares the river's centre but is 12 long against the water's 10, so it reaches 1
    // on to each bank.
    b.stripe({0, 0}, {8, 12}, paints::Asphalt);
    // The river banks' railings leave only the bridge to cross on.
    b.wall({-30, -5}, {-4, -5}, 1.4f, paints::Concrete, 0.3f);
    b.wall({4, -5}, {30, -5}, 1.4f, paints::Concrete, 0.3f);
    b.wall({-30, 5}, {-4, 5}, 1.4f, paints::Concrete, 0.3f);
    b.wall({4, 5}, {30, 5}, 1.4f, paints::Concrete, 0.3f);
    // These two follow the bridge's edges at x = -4 and 4 and join the bank railings at their
    // corners. Without them the bridge would be open to the water along both sides.
    b.wall({-4, -5}, {-4, 5}, 1.4f, paints::Concrete, 0.3f);
    b.wall({4, -5}, {4, 5}, 1.4f, paints::Concrete, 0.3f);
    // Hedges on the near bank hide the far one until the bridge is close.
    b.wall({-30, 14}, {-6, 14}, 2.5f, paints::Grass, 1.0f);
    b.wall({6, 14}, {30, 14}, 2.5f, paints::Grass, 1.0f);
    // Covers x = -3 to 3 on the line from the player's start to the bridge, in front of the 12
    // wide opening between the hedges.
    b.block("Booth", {0, 22}, {6, 2.6f, 3}, paints::White);
    b.crates({-8, 30}, 4);
    b.crates({6, 9}, 3);
    b.truck({-12, 36}, paints::Olive, 10);
    b.sandbags({-4, -10}, {4, -10});
    b.building({-16, -30}, {8, 3, 6}, paints::Brick, B::South | B::East);
    b.truck({14, -24}, paints::Olive, 80);
    b.rock({20, -42}, {8, 4, 6}, 30);
    b.player({0, 45}, {0, 0});
    b.squad({0, -15}, 2, {0, 45});
    b.squad({-15, -22}, 2, {0, 0});
    b.squad({12, -36}, 2, {0, 0}, {{12, -36}, {0, -30}});
}

void airfield(LayoutBuilder& b) {
    b.ground({120, 80}, paints::Grass, paints::Fence);
    b.stripe({0, 0}, {110, 12}, paints::Asphalt);
    hangar(b, {-35, -22}, {18, 8, 14});
    hangar(b, {-10, -26}, {14, 7, 10});
    // With no turn the fuselage spans z = -26 to -14, so it clears the back wall at -29 and sticks
    // out 1 past the open side. The 14 wide wing leaves 2 to each side wall.
    aircraft(b, {-35, -20}, 0);
    // Turned 90 degrees, its wing lies along z from -13 to 1 and so reaches over the runway, which
    // starts at z = -6.
    aircraft(b, {8, -6}, 90);
    b.building({38, 18}, {5, 10, 5}, paints::White, B::West);
    b.tank({42, -25}, 6, 5, paints::White);
    b.crates({20, 22}, 4);
    b.truck({-20, 20}, paints::Olive, 90);
    b.sandbags({-4, 24}, {4, 24});
    b.player({0, 34}, {0, 0});
    b.squad({-30, -10}, 2, {0, 30});
    b.squad({-2, -16}, 2, {0, 34}, {{-2, -16}, {20, -16}});
    b.squad({25, -22}, 2, {0, 0});
    b.squad({30, 10}, 2, {0, 34});
}

void bunkerLine(LayoutBuilder& b) {
    b.ground({70, 90}, paints::Dirt, paints::Fence);
    b.sandbags({-25, 0}, {-5, 0});
    b.sandbags({5, 0}, {25, 0});
    // This second line has its gap at x = -4 to 4, straight behind the first line's gap at -5 to
    // 5, so the middle of the field stays open as far as the bunkers.
    b.sandbags({-20, -20}, {-4, -20});
    b.sandbags({4, -20}, {20, -20});
    // The last argument is the one ruinedTown passes as false for its roofless houses. South faces
    // the player's start.
    b.building({-12, -32}, {6, 2.2f, 4}, paints::Concrete, B::South, true);
    b.building({12, -32}, {6, 2.2f, 4}, paints::Concrete, B::South, true);
    b.rock({-8, 14}, {3, 1, 2}, 30);
    b.rock({9, 20}, {3, 1, 3}, -10);
    b.rock({0, 10}, {2, 1, 2}, 45);
    b.player({0, 38}, {0, 0});
    b.squad({-12, -4}, 2, {0, 38});
    b.squad({12, -25}, 2, {0, 30});
    b.squad({0, -38}, 1, {0, 0});
}

void refinery(LayoutBuilder& b) {
    b.ground({110, 90}, paints::Concrete, paints::Fence);
    b.tank({-35, -25}, 10, 8, paints::White);
    b.tank({-20, -25}, 10, 8, paints::White);
    b.tank({20, -30}, 12, 9, paints::Red);
    b.tank({40, -26}, 8, 6, paints::White);
    b.block("Column", {-5, -32}, {3, 14, 3}, paints::Metal);
    b.block("Column", {2, -34}, {3, 18, 3}, paints::Metal);
    // The underside is at 2.9, and the second pipe's at 3.6, so both cross the field overhead. The
    // squad at {12, -14} stands beneath the second one.
    b.box("Pipe", {0, 3.2f, -12}, {70, 0.6f, 0.6f}, paints::Metal);
    b.box("Pipe", {0, 3.9f, -14}, {70, 0.6f, 0.6f}, paints::Rust);
    b.building({32, 10}, {10, 4, 8}, paints::Plaster, B::West);
    b.container({-32, 10}, paints::Navy);
    b.container({-28, 10}, paints::Rust);
    b.truck({5, 5}, paints::White, 90);
    b.truck({-12, 16}, paints::Olive);
    b.sandbags({-4, 26}, {4, 26});
    b.player({0, 40}, {0, 0});
    b.squad({-15, 0}, 3, {0, 40}, {{-15, 0}, {-28, -8}});
    b.squad({12, -14}, 3, {0, 40});
    b.squad({34, -8}, 2, {0, 20});
    b.squad({-8, -40}, 2, {0, 0});
}

// Three lone soldiers far apart: each one can be taken on its own from cover.
void sniperValley(LayoutBuilder& b) {
    b.ground({60, 120}, paints::Grass, paints::Rock, 6);
    for (int i = 0; i < 6; ++i) {
        // Gives z = -50, -30 and so on up to 50. The rocks are 18 deep, so about 2 stays open
        // between neighbours, and the east flank's shift of 10 sets a rock opposite each of those
        // gaps except at the ends.
        const float z = -50.0f + 20.0f * static_cast<float>(i);
        b.rock({-25, z}, {8, 10, 18}, 6.0f * static_cast<float>(i % 2));
        b.rock({25, z + 10}, {8, 9, 18}, -6.0f * static_cast<float>(i % 2));
    }
    b.sandbags({-3, 44}, {3, 44});
    b.rock({-8, 28}, {4, 2, 3}, 20);
    b.rock({8, 16}, {4, 2, 3}, -30);
    b.rock({-6, 2}, {5, 2.5f, 3}, 10);
    b.rock({5, -12}, {4, 2, 4}, 35);
    b.rock({-4, -30}, {5, 2.5f, 3}, -15);
    b.rock({8, -44}, {4, 3, 4}, 0);
    b.player({0, 50}, {0, 0});
    // The second soldier is about 28 from this one, and the third is as far again from the second.
    b.squad({-10, -10}, 1, {0, 50});
    b.squad({12, -28}, 1, {0, 50});
    b.squad({-6, -50}, 1, {0, 50});
}

// Timed: three yards one behind another, walled apart with their gates at opposite ends,
// so that the five soldiers are met a yard at a time: a guard among the parked trucks,
// two at the workshop, two at the fuel store at the back.
void motorPool(LayoutBuilder& b) {
    b.ground({70, 124}, paints::Asphalt, paints::Fence);
    // The first gate is the break from x = 20 to 27 and the second, at z = -22, runs from x = -35
    // to -27. The player therefore has to cross nearly the whole middle yard to get from one to
    // the other.
    b.wall({-35, 20}, {20, 20}, 4, paints::Concrete, 0.8f);
    b.wall({27, 20}, {35, 20}, 4, paints::Concrete, 0.8f);
    b.wall({-27, -22}, {35, -22}, 4, paints::Concrete, 0.8f);
    // The vehicle park.
    for (const float x : {-14.0f, -8.0f, -2.0f}) b.truck({x, 38}, paints::Olive);
    b.truck({12, 44}, paints::Rust, 90);
    b.crates({24, 34}, 3);
    b.sandbags({12, 26}, {18, 26});
    // The workshop yard.
    b.building({-8, 2}, {20, 5, 9}, paints::Concrete, B::South | B::North);
    b.truck({8, 8}, paints::Olive, 90);
    b.crates({-24, 10}, 4);
    b.barrels({14, -6}, {3, 1.2f, 2});
    b.sandbags({-24, -4}, {-18, -4});
    // The fuel store.
    b.tank({12, -48}, 7, 6, paints::White);
    b.tank({24, -52}, 6, 5, paints::Red);
    b.truck({-6, -40}, paints::White, 90);
    b.barrels({0, -52}, {4, 1.2f, 3});
    b.sandbags({6, -32}, {12, -32});
    b.player({-22, 55}, {20, 25});
    b.squad({18, 30}, 1, {-22, 55}, {{18, 30}, {4, 30}});
    b.squad({-16, 10}, 2, {23, 20});
    // The point {-31, -22} is the middle of the second gate, as {23, 20} lies in the first for the
    // workshop pair. Moving a gate means changing these too.
    b.squad({16, -38}, 2, {-31, -22});
}

void ruinedTown(LayoutBuilder& b) {
    b.ground({90, 90}, paints::Dirt, paints::Brick, 5);
    // Houses without roofs, and walls left standing at odd heights.
    b.building({-25, -20}, {8, 3, 8}, paints::Plaster, B::South | B::East, false);
    b.building({20, -25}, {10, 2.5f, 7}, paints::Brick, B::South | B::West, false);
    b.building({-22, 15}, {7, 2, 7}, paints::Brick, B::East | B::North, false);
    b.building({24, 12}, {8, 3.5f, 6}, paints::Plaster, B::West, false);
    // A wall may run at a slant between its two ends. These four are 1.3 to 2.6 high, so they
    // differ in how much they hide.
    b.wall({-8, -8}, {-2, -10}, 2.2f, paints::Brick);
    b.wall({4, 4}, {9, 2}, 1.6f, paints::Plaster);
    b.wall({-4, 20}, {3, 22}, 1.3f, paints::Brick);
    b.wall({6, -20}, {10, -14}, 2.6f, paints::Plaster);
    b.rock({0, -30}, {5, 1.5f, 4}, 20);
    b.crates({-12, 30}, 2);
    b.truck({10, 30}, paints::Rust, 120);
    b.player({0, 40}, {0, 0});
    b.squad({-15, 8}, 3, {0, 40});
    b.squad({15, -4}, 3, {0, 40}, {{15, -4}, {0, -4}});
    b.squad({-8, -27}, 3, {0, 0});
}

// Health-limited: the gate's towers and a courtyard, with cover all the way up.
void fortressGate(LayoutBuilder& b) {
    b.ground({80, 100}, paints::Rock, paints::Rock, 6);
    // The wall reaches both edges of the field, x = -40 and 40, so the 8 wide gate is the only
    // break in it.
    b.wall({-40, -20}, {-4, -20}, 6, paints::Rock, 1.5f);
    b.wall({4, -20}, {40, -20}, 6, paints::Rock, 1.5f);
    // Spans x = -8 to -4, so its inner face is flush with the wall's end and the gate keeps its
    // full width. It rises 2 above the wall.
    b.block("GateTower", {-6, -20}, {4, 8, 4}, paints::Rock);
    b.block("GateTower", {6, -20}, {4, 8, 4}, paints::Rock);
    b.building({0, -40}, {14, 5, 8}, paints::Brick, B::South);
    // The three sandbag rows step 12 nearer the gate each time and switch sides, west, east, west.
    b.sandbags({-6, 20}, {-1, 20});
    b.sandbags({2, 8}, {7, 8});
    b.sandbags({-7, -4}, {-2, -4});
    b.rock({10, 28}, {4, 2, 3}, 15);
    b.rock({-12, 10}, {3, 2, 3}, 40);
    b.crates({-18, -32}, 3);
    b.crates({16, -30}, 3);
    b.player({0, 42}, {0, 0});
    b.squad({0, -13}, 2, {0, 42});
    // Both courtyard squads stand 8 behind the wall, one on each side, and share the gate's middle
    // {0, -20} as their point.
    b.squad({-12, -28}, 2, {0, -20});
    b.squad({12, -28}, 2, {0, -20});
}

}  // namespace mg::layouts
