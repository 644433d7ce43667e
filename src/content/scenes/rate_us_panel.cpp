/*
 * Assembles the rating dialogue: a RateUs component, the widgets it drives and the callbacks that
 * lead back into it. The outer screen carries the component, while an inner part of the same name
 * holds the stars, messages and buttons, so that part can be hidden without switching off the
 * component. The component keeps raw pointers to the widgets and the lambdas keep a reference to
 * the component, so neither side may be destroyed alone.
 */
#include <string>

#include "content/scenes/mission_panels.hpp"
#include "content/widgets/button_face.hpp"
#include "content/widgets/panel_widgets.hpp"
#include "menus/rate_us.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

using namespace panels;

constexpr glm::vec2 CardSize{960, 620};
constexpr float StarSide = 136.0f;
constexpr float StarSpacing = 156.0f;

// A star the player taps: a dark star with its lit image over it, which the panel's
// animation and the chosen rating switch on.
void buildStar(SceneObject& part, RateUs& rate, int amount) {
    // Star 3 sits in the centre and each step moves one spacing aside: amounts 1 to 5 give -312,
    // -156, 0, 156 and 312. The 3 fits five stars, so another StarCount needs another centre here.
    const float x = StarSpacing * static_cast<float>(amount - 3);
    ButtonFace& look =
        pressableFace(part, "StarButton" + std::to_string(amount),
                      Place::at({0.5f, 0.5f}, {x, 70}, {StarSide, StarSide}), theme::Well,
                      "icon_star", [&rate, amount] { rate._StarButton(amount); });
    Image& lit = icon(look.object(), "filledStars[" + std::to_string(amount - 1) + "]",
                      Place::fill(), "icon_star", theme::Gold);
    // The lit image fills the button, so it must let taps through to the button under it.
    lit.raycastTarget = false;
    look.addContent(lit);
    // Ratings count from 1 and the array from 0: star 5 is filledStars[4].
    rate.filledStars[static_cast<std::size_t>(amount - 1)] = &lit.object();
}

// Both answers are placed at the same spot under the stars, so only one of them can be shown at a
// time.
SceneObject& message(SceneObject& part, std::string name, std::string text, Color colour) {
    SceneObject& line =
        widgets::text(part, std::move(name), Place::at({0.5f, 0.5f}, {0, -60}, {860, 70}),
                      std::move(text), theme::BodySize, Text::Alignment::MiddleCenter, colour)
            .object();
    line.setActive(false);
    return line;
}

// The rate and feedback buttons are both given x = -200 and so are alternatives; the later button
// at 200 fits beside either.
SceneObject& hiddenButton(SceneObject& part, std::string name, float x, std::string label,
                          std::string iconPicture, Color colour, std::function<void()> onClick) {
    SceneObject& b =
        button(part, std::move(name), Place::at({0.5f, 0.5f}, {x, -190}, {380, ButtonHeight}),
               std::move(label), std::move(iconPicture), colour, std::move(onClick))
            .object();
    b.setActive(false);
    return b;
}

// The notice over the card when rating or feedback finds no network; its button brings the
// stars back.
void buildNoInternet(SceneObject& panel, RateUs& rate) {
    // A child of the outer screen rather than of the inner part, so it can show while that part is
    // inactive.
    SceneObject& notice = card(panel, "noInternetPanel", {0, -30}, {860, 460}).object();
    icon(notice, "Icon", Place::at({0.5f, 0.5f}, {0, 110}, {120, 120}), "icon_website", theme::Red);
    widgets::text(notice, "Message", Place::at({0.5f, 0.5f}, {0, -10}, {800, 70}),
                  "没有网络连接，请稍后再试", 42.0f, Text::Alignment::MiddleCenter, theme::Text);
    // The lambda reads both panels from rate at the tap, so it doesn't matter that noInternetPanel
    // is set only further down.
    button(notice, "CloseNoInternetButton", Place::at({0.5f, 0.5f}, {0, -150}, {320, ButtonHeight}),
           "好的", "icon_back", theme::Steel, [&rate] {
               rate.noInternetPanel->setActive(false);
               rate.rateUsPanel->setActive(true);
           });
    notice.setActive(false);
    rate.noInternetPanel = &notice;
}

}  // namespace

// The rating panel over the results: five stars that light in turn, a message that answers
// the rating and the buttons it leads to.
RateUs& buildRateUsPanel(SceneObject& canvas) {
    SceneObject& p = screen(canvas, "rateUsPanel");
    auto& rate = p.add<RateUs>();
    card(p, "Card", {0, 0}, CardSize);
    titleRibbon(p, {0, 0}, CardSize, "给我们评分", theme::Amber);

    SceneObject& part = widgets::rect(p, "rateUsPanel", Place::at({0.5f, 0.5f}, {0, 0}, CardSize));
    rate.rateUsPanel = &part;
    widgets::text(part, "Caption", Place::at({0.5f, 0.5f}, {0, 200}, {860, 60}),
                  "喜欢这个游戏吗？给它打个分吧", theme::BodySize, Text::Alignment::MiddleCenter,
                  theme::Muted);
    for (int amount = 1; amount <= RateUs::StarCount; ++amount) buildStar(part, rate, amount);
    rate.good = &message(part, "good", "太棒了！请到商店给我们五星好评", theme::Gold);
    rate.bad = &message(part, "bad", "很抱歉！告诉我们哪里可以做得更好", theme::Text);
    rate.rateUsButton = &hiddenButton(part, "rateUsButton", -200, "立即评分", "icon_rate",
                                      theme::Green, [&rate] { rate._NowButton(); });
    rate.feedbackButton = &hiddenButton(part, "feedbackButton", -200, "反馈意见", "icon_website",
                                        theme::Blue, [&rate] { rate._FeedbackButton(); });
    rate.laterButton = &hiddenButton(part, "laterButton", 200, "以后再说", "icon_back",
                                     theme::Steel, [&rate] { rate._LaterButton(); });
    buildNoInternet(p, rate);
    return rate;
}

}  // namespace mg
