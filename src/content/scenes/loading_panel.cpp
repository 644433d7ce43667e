/*
 * Builds the mission's loading screen, from the back forwards, and leaves its moving part to a
 * LoadingBar component that is handed the bar's fill.
 */
#include "content/scenes/mission_panels.hpp"
#include "content/widgets/loading_bar.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "mission/game_manager.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

void buildLoadingPanel(SceneObject& canvas, GameManager& game) {
    using namespace panels;
    // The Image lookup below is guarded: a screen without one keeps its look, and the rest is
    // still built.
    SceneObject& p = screen(canvas, "loadingPanel");
    // Opaque: nothing of the mission shows while the next scene loads.
    if (auto* backdrop = p.get<Image>()) backdrop->color = theme::Ground;
    game.loadingPanel = &p;
    icon(p, "Glow", Place::at({0.5f, 0.5f}, {0, 120}, {700, 700}), "rays",
         theme::Amber.withAlpha(0.12f));
    Text& title = widgets::text(p, "Title", Place::at({0.5f, 0.5f}, {0, 90}, {1200, 140}),
                                "加载中...", 96.0f, Text::Alignment::MiddleCenter, theme::Text);
    title.bold = true;
    auto& loading = p.add<LoadingBar>();
    // The component works on the image that bar() returns, so the bar's place and size can change
    // here without touching it.
    loading.fill =
        &bar(p, "LoadingBar", "Fill", Place::at({0.5f, 0.5f}, {0, -60}, {900, 40}), theme::Amber);
    widgets::text(p, "Tip", Place::at({0.5f, 0.5f}, {0, -160}, {1200, 60}),
                  "提示:爆头可以获得额外奖励", 38.0f, Text::Alignment::MiddleCenter, theme::Muted);
}

}  // namespace mg
