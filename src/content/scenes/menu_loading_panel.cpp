/*
 * Builds the loading screen of the menu scene and returns it inactive. The scene's builder gives
 * the same panel to the main menu and to level selection, so both ways into a mission share one
 * screen. The bar and the percentage are driven by a LoadingProgress component, which sits on the
 * panel beside the LoadingManager.
 */
#include "content/scenes/main_menu_parts.hpp"
#include "content/widgets/loading_progress.hpp"
#include "content/widgets/menu_widgets.hpp"
#include "flow/loading_manager.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

SceneObject& buildMenuLoadingPanel(SceneObject& canvas) {
    namespace mw = menuWidgets;
    using namespace panels;
    SceneObject& panel =
        widgets::image(canvas, "loadingPanel", Place::fill(), theme::Ground).object();
    panel.setActive(false);
    mw::decoration(panel, "Art", Place::at({0.5f, 0.5f}, {0, 0}, {2520, 1080}), theme::ArtDimmed,
                   "menu_background");
    // Glow and emblem share a centre; the glow comes first so that it stays behind.
    icon(panel, "Glow", Place::at({0.5f, 0.5f}, {0, 190}, {700, 700}), "rays",
         theme::Amber.withAlpha(0.12f));
    icon(panel, "Emblem", Place::at({0.5f, 0.5f}, {0, 190}, {300, 300}), "emblem_loading");
    widgets::text(panel, "Title", Place::at({0.5f, 0.5f}, {0, -40}, {1200, 110}), "正在前往战场…",
                  72.0f, Text::Alignment::MiddleCenter, theme::Text)
        .bold = true;

    // The component needs both references, the bar's fill and the text, which starts at "0%" to
    // match an empty bar.
    auto& progress = panel.add<LoadingProgress>();
    progress.bar = &bar(panel, "ProgressBar", "Fill",
                        Place::at({0.5f, 0.5f}, {0, -160}, {1000, 44}), theme::Amber);
    progress.percent =
        &widgets::text(panel, "ProgressText", Place::at({0.5f, 0.5f}, {0, -235}, {400, 70}), "0%",
                       theme::LabelSize, Text::Alignment::MiddleCenter, theme::Gold);
    widgets::text(panel, "Tip", Place::at({0.5f, 0.0f}, {0, 120}, {1300, 80}),
                  "小提示：爆头能获得额外奖励，瞄准敌人的头部！", theme::BodySize,
                  Text::Alignment::MiddleCenter, theme::Muted);
    panel.add<LoadingManager>();
    return panel;
}

}  // namespace mg
