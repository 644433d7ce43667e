/*
 * Builds a full-screen loading layer under the given canvas and returns it switched off, so the
 * caller decides when it appears. The bar and the percentage text are made first, then handed by
 * pointer to a LoadingProgress on the panel itself, next to a LoadingManager.
 */
#include "content/loading_progress.hpp"
#include "content/main_menu_parts.hpp"
#include "content/menu_palette.hpp"
#include "content/menu_widgets.hpp"
#include "flow/loading_manager.hpp"

namespace mg {

namespace {

namespace mw = menuWidgets;
namespace pal = menuPalette;

}  // namespace

SceneObject& buildMenuLoadingPanel(SceneObject& canvas) {
    Image& backdrop = widgets::image(canvas, "loadingPanel", Place::fill(), pal::Backdrop);
    SceneObject& panel = backdrop.object();
    panel.setActive(false);
    // 2520 by 1080 reference pixels is a 21:9 picture, fixed in size and centred, so narrower
    // screens see its middle.
    mw::decoration(panel, "Art", Place::at({0.5f, 0.5f}, {0, 0}, {2520, 1080}),
                   Color{0.55f, 0.55f, 0.6f, 1.0f}, "menu_background");
    mw::decoration(panel, "Emblem", Place::at({0.5f, 0.5f}, {0, 170}, {300, 300}), Color{},
                   "emblem_loading");
    widgets::text(panel, "Title", Place::at({0.5f, 0.5f}, {0, -40}, {1200, 100}), "正在前往战场…",
                  64.0f, Text::Alignment::MiddleCenter, pal::Text)
        .bold = true;

    Image& track =
        mw::decoration(panel, "ProgressTrack", Place::at({0.5f, 0.5f}, {0, -160}, {1000, 44}),
                       pal::Track, "pill.9");
    // A child of the track, inset by 6 on each side: 988 by 32 inside 1000 by 44.
    Image& bar =
        mw::decoration(track.object(), "ProgressBar", Place::fill(6.0f), pal::Amber, "pill.9");
    Text& percent =
        widgets::text(panel, "ProgressText", Place::at({0.5f, 0.5f}, {0, -230}, {400, 70}), "0%",
                      44.0f, Text::Alignment::MiddleCenter, pal::Amber);
    widgets::text(panel, "Tip", Place::at({0.5f, 0.0f}, {0, 120}, {1300, 80}),
                  "小提示：爆头能获得额外奖励，瞄准敌人的头部！", 40.0f,
                  Text::Alignment::MiddleCenter, pal::Muted);

    auto& progress = panel.add<LoadingProgress>();
    progress.bar = &bar;
    progress.percent = &percent;
    panel.add<LoadingManager>();
    return panel;
}

}  // namespace mg
