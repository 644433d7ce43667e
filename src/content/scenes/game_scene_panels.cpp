#include "content/hud/banner_pop.hpp"
#include "content/scenes/game_scene_parts.hpp"
#include "content/scenes/mission_panels.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "menus/rate_us.hpp"
#include "mission/game_manager.hpp"
#include "platform/ui/theme.hpp"
#include "presentation/destroy_after_time.hpp"

namespace mg {

// Tree order is drawing order: the level-up panel comes up over the results, the rating
// panel over both, and the loading screen over everything.
void buildMissionPanels(SceneObject& canvas, GameManager& game) {
    SceneObject& banner =
        widgets::text(canvas, "animatedHeadShotText", Place::at({0.5f, 0.5f}, {0, 180}, {800, 140}),
                      "爆头!", 96.0f, Text::Alignment::MiddleCenter, theme::Gold)
            .object();
    banner.add<BannerPop>();
    // Gone once it has faded, unless the next hit shows it again first.
    banner.add<DestroyAfterTime>().delay =
        BannerPop::PopSeconds + BannerPop::HoldSeconds + BannerPop::FadeSeconds;
    banner.setActive(false);
    game.animatedHeadShotText = &banner;

    buildPausePanel(canvas, game);
    buildSettingPanel(canvas, game);
    buildFailPanel(canvas, game);
    buildCompleteLabel(canvas, game);
    buildCompletePanel(canvas, game);
    buildRewardPanel(canvas, game);
    buildLevelUpPanel(canvas, game);
    game.rateUsPanel = &buildRateUsPanel(canvas).object();
    buildLoadingPanel(canvas, game);
}

}  // namespace mg
