/*
 * Builds ten battlefields as fixed sequences of calls on the LayoutBuilder passed in. Each
 * function sets the ground first, then places scenery, then the player's start, then the squads.
 * It returns nothing and keeps no state of its own, so the builder receives the whole result. Flat
 * positions are {x, z} pairs measured from the middle of the field, with south towards positive z,
 * where the player starts. The coordinates are separate literals that rely on one another, so
 * moving a wall, an opening or a start means checking the points given to the squads too.
 */
#include "content/world/layout_builder.hpp"
#include "content/world/layout_paints.hpp"
#include "content/world/level_layouts.hpp"

// Layouts 1 to 10: small fields with a few squads, the player's first missions.
namespace mg::layouts {

using B = LayoutBuilder;

void trainingYard(LayoutBuilder& b) {
    b.ground({50, 50}, paints::Grass, paints::Fence);
    b.building({0, -16}, {10, 3, 6}, paints::Wood, B::South);
    b.crates({-6, 8}, 4);
    b.crates({5, 4}, 3, 90);
    b.sandbags({-10, -4}, {-4, -4});
    b.sandbags({4, -6}, {10, -6});
    b.player({0, 20}, {0, 0});
    // The point {0, 20} is the player's start written out again, as in many squads below, so a
    // change to the player line does not carry over to it.
    b.squad({0, -9}, 2, {0, 20}, {{-8, -9}, {8, -9}});
}

void walledCompound(LayoutBuilder& b) {
    b.ground({70, 70}, paints::Dirt, paints::Fence);
    // The compound's wall, with its gate on the south side.
    b.wall({-14, -14}, {14, -14}, 3, paints::Concrete);
    b.wall({-14, -14}, {-14, 14}, 3, paints::Concrete);
    b.wall({14, -14}, {14, 14}, 3, paints::Concrete);
    // The south side comes in two pieces that stop at x = -2 and x = 2, which leaves the gate 4
    // wide. The inner squad's point {0, 14} is the middle of that opening and has to move with it.
    b.wall({-14, 14}, {-2, 14}, 3, paints::Concrete);
    b.wall({2, 14}, {14, 14}, 3, paints::Concrete);
    b.building({-5, -5}, {8, 3, 7}, paints::Plaster, B::South | B::East);
    b.building({7, -6}, {6, 3, 6}, paints::Plaster, B::West);
    b.tower({10, 10}, 4);
    b.crates({-8, 22}, 4);
    b.truck({12, 24}, paints::Olive, 90);
    b.sandbags({-4, 18}, {-1, 18});
    b.player({0, 31}, {0, 0});
    b.squad({0, 19}, 2, {0, 31}, {{-9, 19}, {9, 19}});
    b.squad({0, 5}, 3, {0, 14});
}

void village(LayoutBuilder& b) {
    b.ground({80, 80}, paints::Grass, paints::Wood);
    b.building({-18, -10}, {7, 3, 6}, paints::Plaster, B::South | B::East);
    b.building({-5, -18}, {6, 3, 6}, paints::Brick, B::South);
    b.building({10, -12}, {8, 3.5f, 6}, paints::Plaster, B::South | B::West);
    b.building({20, 4}, {6, 3, 7}, paints::Brick, B::West);
    b.building({-20, 10}, {6, 3, 6}, paints::Plaster, B::East);
    b.block("Well", {0, 0}, {2, 1, 2}, paints::Rock);
    b.wall({-30, 20}, {-10, 20}, 1.2f, paints::Wood, 0.2f);
    b.wall({10, 22}, {30, 22}, 1.2f, paints::Wood, 0.2f);
    b.crates({6, 12}, 2);
    b.truck({-8, 26}, paints::Rust, 70);
    b.player({0, 34}, {0, 0});
    b.squad({-8, 8}, 2, {0, 34}, {{-8, 8}, {8, 8}});
    b.squad({4, -4}, 2, {0, 20});
    b.squad({14, -24}, 2, {0, 0});
}

// Two storage halls with an alley between them: each hall holds one squad among its shelves.
void warehouse(LayoutBuilder& b) {
    b.ground({60, 60}, paints::Concrete, paints::Fence);
    // Each hall is 16 wide and centred 11 from the middle, so the alley runs from x = -3 to x = 3.
    // Neither hall lists its alley side among its flags.
    b.building({-11, -4}, {16, 7, 26}, paints::Metal, B::North | B::South | B::West);
    b.building({11, -4}, {16, 7, 26}, paints::Metal, B::North | B::South | B::East);
    for (const float x : {-15.0f, -7.0f, 7.0f, 15.0f})
        b.block("Shelf", {x, -10}, {2, 4, 10}, paints::Rust);
    b.crates({-1, -20}, 2, 90);
    b.crates({-14, 14}, 4);
    b.crates({8, 14}, 3);
    b.truck({-2, 20}, paints::White, 90);
    b.container({22, 19}, paints::Navy, 90);
    b.player({0, 26}, {0, 0});
    // The hall is 26 deep around z = -4, so its south face is at z = 9 and {-11, 9} is the middle
    // of that face. The other hall's squad mirrors this.
    b.squad({-11, 2}, 2, {-11, 9});
    b.squad({11, 2}, 2, {11, 9});
    b.squad({0, -14}, 2, {0, 26});
}

void checkpoint(LayoutBuilder& b) {
    b.ground({70, 100}, paints::Sand, paints::Fence);
    b.stripe({0, 0}, {10, 100}, paints::Asphalt);
    b.building({7, -2}, {3, 2.6f, 3}, paints::White, B::West);
    // Drums filled with sand block the lanes before the barrier.
    b.barrels({-3, -6}, {3, 1, 0.6f});
    // The road spans x = -5 to 5. The drums cover x = -4.5 to -1.5 at z = -6 and x = 1.5 to 4.5
    // here, one side at a time, so the way through stays open.
    b.barrels({3, -10}, {3, 1, 0.6f});
    b.block("Barrier", {-3, 12}, {3, 1, 0.6f}, paints::Concrete);
    b.sandbags({-9, -14}, {-5, -14});
    b.sandbags({5, -18}, {9, -18});
    b.sandbags({-8, 20}, {-4, 20});
    b.truck({-8, -26}, paints::Olive);
    b.container({9, -32}, paints::Rust);
    b.tower({-11, -2}, 4);
    b.player({0, 40}, {0, 0});
    b.squad({0, -1}, 2, {0, 40});
    b.squad({0, -22}, 3, {0, 20}, {{0, -22}, {0, -34}});
}

void fuelDepot(LayoutBuilder& b) {
    b.ground({90, 70}, paints::Dirt, paints::Fence);
    b.tank({-20, -15}, 6, 5, paints::White);
    b.tank({-10, -20}, 6, 5, paints::White);
    b.tank({20, -20}, 7, 6, paints::Red);
    // At x = 0 the truck stands on the straight line between the player's start {0, 30} and the
    // point {0, -10}.
    b.truck({0, -5}, paints::Olive, 90);
    b.truck({12, 2}, paints::Rust);
    b.container({-30, 10}, paints::Navy, 90);
    b.container({-30, 17}, paints::Rust, 90);
    b.crates({6, 14}, 6);
    b.building({26, 10}, {8, 3, 6}, paints::Plaster, B::West);
    b.sandbags({-6, 22}, {0, 22});
    b.player({0, 30}, {0, -10});
    b.squad({-10, 5}, 2, {0, 30});
    b.squad({5, -22}, 3, {0, 10}, {{5, -22}, {-3, -27}});
    b.squad({28, -6}, 2, {0, 20});
}

void ridge(LayoutBuilder& b) {
    b.ground({60, 110}, paints::Grass, paints::Rock, 6);
    // The valley's flanks.
    for (int i = 0; i < 6; ++i) {
        // Gives z = -45, -27, -9, 9, 27 and 45. Rocks 16 deep at steps of 18 leave gaps of about 2
        // on the west flank.
        const float z = -45.0f + 18.0f * static_cast<float>(i);
        b.rock({-24, z}, {10, 9, 16}, 8.0f * static_cast<float>(i % 3) - 8.0f);
        // The shift of 8 puts each east rock roughly opposite a gap in the west flank, so the gaps
        // do not line up across the valley.
        b.rock({24, z + 8}, {10, 8, 15}, 10.0f - 7.0f * static_cast<float>(i % 3));
    }
    b.rock({-6, 20}, {4, 3, 3}, 20);
    b.rock({7, 6}, {5, 2.5f, 4}, -15);
    b.rock({-8, -10}, {4, 3, 5}, 40);
    b.rock({6, -24}, {6, 3, 4}, 10);
    b.rock({-2, -40}, {8, 4, 3}, 0);
    b.sandbags({-3, 36}, {3, 36});
    b.player({0, 46}, {0, 0});
    b.squad({6, -4}, 2, {0, 40}, {{6, -4}, {-5, -2}});
    b.squad({-4, -30}, 2, {0, 40});
    b.squad({12, -44}, 1, {0, 0});
}

void port(LayoutBuilder& b) {
    b.ground({80, 80}, paints::Concrete, paints::Fence);
    // The water covers z = -40 to -28, from the field's edge to just short of the bollards at z =
    // -27.
    b.stripe({0, -34}, {80, 12}, paints::Water);
    for (const float x : {-30.0f, -20.0f, -10.0f, 0.0f, 10.0f, 20.0f, 30.0f})
        b.block("Bollard", {x, -27}, {0.6f, 0.8f, 0.6f}, paints::Metal);
    b.container({-22, -10}, paints::Rust);
    b.container({-19, -10}, paints::Navy);
    // A box is placed by its centre: 3.9 less half of 2.6 puts the underside at 2.6, on top of the
    // pair below if those are 2.6 high too. Its x is midway between theirs.
    b.box("Container", {-20.5f, 3.9f, -10}, {2.4f, 2.6f, 6.1f}, paints::Olive);
    b.container({10, -15}, paints::Red, 90);
    b.container({10, -5}, paints::Navy, 90);
    b.container({22, 8}, paints::Rust);
    b.container({-8, 10}, paints::Olive, 90);
    // The quay crane's legs and boom.
    for (const float x : {-4.0f, 4.0f}) b.block("CraneLeg", {x, -22}, {1, 12, 1}, paints::Red);
    // The underside is at 12, the height of the legs. The boom runs from z = -31 to -17, so it
    // reaches 3 out over the water.
    b.box("CraneBoom", {0, 12.5f, -24}, {10, 1, 14}, paints::Red);
    b.crates({-26, 14}, 4);
    b.player({0, 32}, {0, -10});
    b.squad({-5, -6}, 2, {0, 30}, {{-5, -6}, {4, -20}});
    b.squad({20, -20}, 2, {0, 20});
}

void radarOutpost(LayoutBuilder& b) {
    b.ground({60, 60}, paints::Snow, paints::Fence);
    b.building({0, -10}, {8, 3, 8}, paints::White, B::South);
    // Dish and mast are placed by absolute height over a building 3 high: the mast spans 2.75 to
    // 4.25 and the dish 3.5 to 6.5, so they overlap without a gap. A taller building would need
    // both raised.
    b.box("RadarDish", {0, 5, -10}, {5, 3, 0.3f}, paints::Metal);
    b.box("RadarMast", {0, 3.5f, -10}, {0.4f, 1.5f, 0.4f}, paints::Metal);
    b.tower({15, 5}, 5);
    b.tower({-15, 5}, 5);
    b.sandbags({-6, 2}, {-1, 2});
    b.sandbags({3, 4}, {8, 4});
    b.crates({10, -20}, 3);
    b.truck({-18, -18}, paints::White, 30);
    b.player({0, 25}, {0, -5});
    b.squad({-11, -2}, 1, {0, 25});
    b.squad({9, -17}, 2, {0, 10}, {{9, -17}, {-9, -17}});
}

void farm(LayoutBuilder& b) {
    b.ground({80, 80}, paints::Grass, paints::Wood);
    b.building({-15, -12}, {12, 5, 9}, paints::Red, B::South | B::East);
    b.building({15, -15}, {7, 3, 7}, paints::Plaster, B::South);
    b.crates({-1, 0}, 3);
    // This fence and the next stop at x = -5 and x = 5, leaving a gap 10 wide straight ahead of
    // the player.
    b.wall({-30, 5}, {-5, 5}, 1.2f, paints::Wood, 0.2f);
    b.wall({5, 5}, {30, 5}, 1.2f, paints::Wood, 0.2f);
    b.truck({8, -2}, paints::Olive, 30);
    b.tank({26, -28}, 4, 7, paints::Metal);
    b.player({0, 30}, {0, -10});
    b.squad({-15, -2}, 2, {0, 30}, {{-15, -2}, {-3, -4}});
    b.squad({15, -6}, 2, {0, 20});
}

}  // namespace mg::layouts
