#include <gtest/gtest.h>

#include <string>

#include "content/hud/hud_arrangement.hpp"
#include "content/hud/hud_layout.hpp"

namespace mg {
namespace {

// Two buttons in the bottom right corner, pinned by their own bottom-right corners, and one
// at the top left: the shape of the mission's HUD, small enough to see a fault in.
HudArrangement corner() {
    return {false,
            {{"Fire", {1, 0}, {1, 0}, {-130, 100}, 240, 1.0f},
             {"Aim", {1, 0}, {1, 0}, {-400, 210}, 130, 0.5f},
             {"Pause", {0, 1}, {0, 1}, {130, -40}, 130, 1.0f}}};
}

TEST(HudArrangement, WrittenAndReadBackIsTheSameInEitherHand) {
    for (const HudArrangement& arrangement : {corner(), hudArrangement::mirrored(corner())}) {
        const auto back = hudArrangement::read(hudArrangement::write(arrangement));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, arrangement);
    }
}

TEST(HudArrangement, TextThatIsNoArrangementIsRefused) {
    const std::string fire = "; Fire 1 0 1 0 -130 100 240 1";
    for (const std::string& text :
         {std::string(), std::string("hud 2 right") + fire, std::string("hud 1 both") + fire,
          std::string("hud 1 right extra") + fire,
          std::string("hud 1 right; Fire 1 0 1 0 -130 100 240"),
          std::string("hud 1 right; Fire 1 0 1 0 -130 100 240 1 1"),
          std::string("hud 1 right; Fire 1 0 1 0 nan 100 240 1")}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(hudArrangement::read(text));
    }
}

// The mirror image holds the left hand's buttons where the right hand's were, measured from
// the other edge; twice mirrored is the original.
TEST(HudArrangement, TheMirrorSwapsSidesOnEveryScreen) {
    const HudArrangement left = hudArrangement::mirrored(corner());
    EXPECT_TRUE(left.leftHanded);
    EXPECT_EQ(hudArrangement::mirrored(left), corner());
    for (const float width : hudArrangement::CanvasWidths) {
        const UiBox right = hudArrangement::box(corner().buttons[0], width);
        const UiBox mirrored = hudArrangement::box(left.buttons[0], width);
        EXPECT_FLOAT_EQ(mirrored.min.x, width - right.max.x);
        EXPECT_FLOAT_EQ(mirrored.min.y, right.min.y);
    }
}

// A button dropped past the middle is pinned to the side it now lies nearer, where it stays.
TEST(HudArrangement, ADroppedButtonIsPinnedToTheNearerSide) {
    HudButtonPlace fire = corner().buttons[0];
    fire.position.x = -1500;  // its box from 180 to 420 on a 1920-wide screen
    const HudButtonPlace pinned = hudArrangement::pinnedToNearerSide(fire, 1920);
    EXPECT_EQ(pinned.anchor.x, 0.0f);
    EXPECT_EQ(pinned.pivot.x, 0.0f);
    const UiBox before = hudArrangement::box(fire, 1920), after = hudArrangement::box(pinned, 1920);
    EXPECT_FLOAT_EQ(after.min.x, before.min.x);
    EXPECT_FLOAT_EQ(after.min.y, before.min.y);
    EXPECT_FLOAT_EQ(hudArrangement::box(pinned, 1440).min.x, before.min.x);
}

TEST(HudArrangement, OnlyAnArrangementThatHoldsOnEveryScreenFits) {
    const HudArrangement defaults = corner();
    EXPECT_TRUE(hudArrangement::fits(defaults, defaults));
    EXPECT_TRUE(hudArrangement::fits(hudArrangement::mirrored(defaults), defaults));

    struct Case {
        const char* what;
        void (*change)(HudArrangement&);
    };
    const Case cases[] = {
        {"smaller than a thumb", [](HudArrangement& a) { a.buttons[1].side = hud::MinButton - 1; }},
        {"larger than the most",
         [](HudArrangement& a) { a.buttons[0].side = hudArrangement::MaxSide + 1; }},
        {"too faint", [](HudArrangement& a) { a.buttons[1].opacity = 0.1f; }},
        {"over another",
         [](HudArrangement& a) {
             a.buttons[1].position = {-200, 150};
         }},
        {"closer than the gap",
         [](HudArrangement& a) { a.buttons[1].position.x = -370 - hud::MinGap + 1; }},
        {"off the right edge", [](HudArrangement& a) { a.buttons[0].position.x = 10; }},
        // On 16:9 and 21:9 it is on the screen; 4:3 leaves it off the left edge.
        {"off the narrowest screen", [](HudArrangement& a) { a.buttons[0].position.x = -1500; }},
        {"a button renamed", [](HudArrangement& a) { a.buttons[2].name = "Menu"; }},
        {"a button missing", [](HudArrangement& a) { a.buttons.pop_back(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HudArrangement changed = defaults;
        c.change(changed);
        EXPECT_FALSE(hudArrangement::fits(changed, defaults));
    }
}

}  // namespace
}  // namespace mg
