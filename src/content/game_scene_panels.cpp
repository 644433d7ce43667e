#include "content/banner_pop.hpp"
#include "content/game_scene_parts.hpp"
#include "content/mission_panels.hpp"
#include "content/panel_widgets.hpp"
#include "mission/game_manager.hpp"

namespace mg {

namespace {

// The rating panel's place among the mission panels; its content comes with the rating.
void buildRateUsPanel(SceneObject& canvas, GameManager& game) {
    using namespace panels;
    SceneObject& p = screen(canvas, "rateUsPanel");
    constexpr glm::vec2 size{900, 560};
    card(p, "Card", {0, 0}, size);
    titleRibbon(p, {0, 0}, size, "给我们评分", panels::palette::Amber);
    game.rateUsPanel = &p;
}

}  // namespace

// Tree order is drawing order: the level-up panel comes up over the results, the rating
// panel over both, and the loading screen over everything.
void buildMissionPanels(SceneObject& canvas, GameManager& game) {
    SceneObject& banner =
        widgets::text(canvas, "animatedHeadShotText", Place::at({0.5f, 0.5f}, {0, 180}, {800, 140}),
                      "爆头!", 96.0f, Text::Alignment::MiddleCenter, panels::palette::Gold)
            .object();
    banner.add<BannerPop>();
    banner.setActive(false);
    game.animatedHeadShotText = &banner;

    buildPausePanel(canvas, game);
    buildSettingPanel(canvas, game);
    buildFailPanel(canvas, game);
    buildCompleteLabel(canvas, game);
    buildCompletePanel(canvas, game);
    buildRewardPanel(canvas, game);
    buildLevelUpPanel(canvas, game);
    buildRateUsPanel(canvas, game);
    buildLoadingPanel(canvas, game);
}

}  // namespace mg
