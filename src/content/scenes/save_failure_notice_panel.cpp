/*
 * Builds the save failure notice on its own canvas and hands its title, message and root to a
 * SaveFailureNotice controller, which fills and closes it.
 */
#include "content/scenes/save_failure_notice_panel.hpp"

#include "content/widgets/panel_widgets.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/theme.hpp"
#include "presentation/save_failure_notice.hpp"

namespace mg {

namespace {

using namespace panels;

// Above the mission's panels and the level-up canvas, below the house advert.
constexpr int NoticeSortOrder = 5;
// With its middle at y 250 the card covers 70 to 430, the upper half of the screen.
constexpr glm::vec2 CardSize{1100, 360};
constexpr glm::vec2 CardAt{0, 250};

}  // namespace

void addSaveFailureNotice(Engine& engine) {
    SceneObject& canvas = widgets::canvas(engine, "saveFailureCanvas", NoticeSortOrder);
    auto& controller = canvas.add<SaveFailureNotice>();
    SceneObject& notice = widgets::rect(canvas, "saveFailureNotice", Place::fill());
    card(notice, "Card", CardAt, CardSize);
    // The controller writes the words of what it tells.
    controller.title = &titleRibbon(notice, CardAt, CardSize, "", theme::Red);
    controller.message = &widgets::text(
        notice, "Message", Place::at({0.5f, 0.5f}, CardAt + glm::vec2(0, 25), {980, 120}), "",
        36.0f, Text::Alignment::MiddleCenter, theme::Text);
    button(notice, "CloseNoticeButton",
           Place::at({0.5f, 0.5f}, CardAt + glm::vec2(0, -105), {360, ButtonHeight}), "知道了",
           "icon_close", theme::Blue, [&controller] { controller._CloseNoticeButton(); });
    // Hides the notice but not the canvas: the controller is on the canvas, and has to stay active
    // to show the notice later.
    notice.setActive(false);
    controller.notice = &notice;
}

}  // namespace mg
