#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/visual_effects.hpp"

namespace mg {
namespace {

TEST(VisualEffects, FinishedEffectsGoAndTheListStaysCapped) {
    VisualEffects effects;
    effects.impact({0, 0, 0}, {0, 0, 1}, 0.0);
    effects.tracer({0, 0, 0}, {0, 0, -10}, 0.0);
    // The tracer is long over a second later; the impact mark is still on the wall.
    effects.hitPuff({0, 1, 0}, 1.0);
    ASSERT_EQ(effects.all().size(), 2u);
    EXPECT_EQ(effects.all()[0].kind, VisualEffect::Kind::Impact);
    EXPECT_EQ(effects.all()[1].kind, VisualEffect::Kind::HitPuff);

    // A long fire fight: the oldest marks make way for the newest, the hit puff staying.
    for (int i = 0; i < 1000; ++i) effects.impact({float(i), 0, 0}, {0, 0, 1}, 1.0);
    EXPECT_EQ(effects.all().size(), VisualEffects::MarkCapacity + 1);
    EXPECT_EQ(effects.all().front().kind, VisualEffect::Kind::HitPuff);
    EXPECT_EQ(effects.all()[1].position.x, 1000.0f - VisualEffects::MarkCapacity);
    EXPECT_EQ(effects.all().back().position.x, 999.0f);
    // Whatever else is pushed, the whole list keeps its own cap.
    for (int i = 0; i < 1000; ++i) effects.tracer({0, 0, 0}, {float(i), 0, -10}, 1.0);
    EXPECT_EQ(effects.all().size(), VisualEffects::Capacity);
    EXPECT_EQ(effects.all().back().end.x, 999.0f);
}

TEST(VisualEffects, ProgressRunsFromStartToEnd) {
    const VisualEffect e{VisualEffect::Kind::Explosion, {}, {}, {0, 1, 0}, 2.0f, {}, 10.0, 2.0};
    struct Case {
        double now;
        float progress;
        bool live;
    };
    const Case cases[] = {
        {9.0, 0.0f, false}, {10.0, 0.0f, true}, {11.0, 0.5f, true}, {12.0, 1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_FLOAT_EQ(e.progressAt(c.now), c.progress);
        EXPECT_EQ(e.liveAt(c.now), c.live);
    }
}

TEST(VisualEffects, ASceneLoadClearsThem) {
    Engine engine;
    engine.registerScene("Next", [](Engine&) {});
    engine.effects().explosion({0, 0, 0}, 2.0f, 0.0);
    engine.loadScene("Next");
    engine.frame(1.0 / 60.0);
    EXPECT_TRUE(engine.effects().all().empty());
}

}  // namespace
}  // namespace mg
