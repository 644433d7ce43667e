/*
 * Builds the full-screen advert once and keeps it hidden, so that one card serves every later
 * showing. play() stores the callback and the start time, and draw() then works out the art's
 * pose, both countdowns, the skip button and the progress bar from the real time passed since that
 * start. onFrame() redraws until Length is reached; the skip button and the back key share skip().
 * Both results leave through end(), which hides the card and hands the callback its result, while
 * dismiss() drops the callback unheard. build() has to come first, because draw() uses the
 * pointers it fills in.
 */
#include "platform/services/house_advert_card.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/engine.hpp"
#include "platform/services/advert_widgets.hpp"
#include "platform/services/house_advert_art.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/closes_on_back.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

// The interface's stretchable pictures: a raised button, a rounded box, a pill.

// Whole seconds left until a moment, as a counter shows them: 4.2 left reads 5.
int secondsLeft(double until, double now) {
    // Rounding up keeps a counter at 1 until its moment comes. Past that moment the result is zero
    // or negative, 5 against 6.3 giving -1, so draw() hides the skip counter by then.
    return static_cast<int>(std::ceil(until - now));
}

// The title block on the left: the game's name, what it is, three selling points and the
// call to play.
void pitch(SceneObject& card) {
    SceneObject& block =
        widgets::rect(card, "Pitch", Place::at({0.0f, 0.5f}, {560, 40}, {920, 720}));
    // The label is as wide as the block, so left-aligned text starts at the block's left edge; y
    // is measured from the block's middle, upwards.
    const auto line = [&block](std::string name, float y, std::string text, float size,
                               Color colour) -> Text& {
        return advert::label(block, std::move(name),
                             Place::at({0.5f, 0.5f}, {0, y}, {920, size * 1.4f}), std::move(text),
                             size, colour, Text::Alignment::MiddleLeft);
    };
    // The shadow is made first so that the gold title lies over it.
    for (const bool shadow : {true, false}) {
        Text& title = line(shadow ? "TitleShadow" : "Title", 246, "MARROWGATE", 140,
                           shadow ? theme::Badge : theme::Gold);
        title.bold = true;
        // At this size the name may be wider than the 920 of its box; it runs on instead of
        // wrapping.
        title.horizontalOverflow = Text::Overflow::Overflow;
        if (shadow) title.object().get<RectTransform>()->anchoredPosition += glm::vec2(6, -6);
    }
    line("Genre", 110, "第一人称军事射击", 60, theme::Text);
    const char* points[] = {"30 张战场地图，一关比一关凶险", "10 把枪，从突击步枪到狙击枪",
                            "手雷与肾上腺素，随时扭转战局"};
    // The points stand at 10, -64 and -138, which leaves room for the call to play, whose top is
    // at -228.
    float y = 10;
    for (const char* point : points) {
        advert::block(block, "Bullet", Place::at({0.0f, 0.5f}, {14, y}, {18, 18}), theme::Gold);
        auto& text = line("Point", y, point, 42, theme::Text);
        // Moves the text clear of the bullet, which spans 5 to 23 from the block's left edge.
        text.object().get<RectTransform>()->anchoredPosition.x += 44;
        y -= 74;
    }
    Image& call = advert::block(block, "PlayNow", Place::at({0.0f, 0.5f}, {240, -290}, {480, 124}),
                                theme::Gold);
    call.picture = theme::ButtonShape;
    Image& play = advert::block(call.object(), "Icon", Place::at({0.0f, 0.5f}, {70, 4}, {56, 56}),
                                theme::InkOnGold);
    play.picture = "icon_play";
    play.preserveAspect = true;
    advert::label(call.object(), "Text", Place::at({0.5f, 0.5f}, {36, 4}, {360, 110}), "立即出击",
                  60, theme::InkOnGold)
        .bold = true;
}

}  // namespace

HouseAdvertCard& HouseAdvertCard::build(Engine& engine) {
    SceneObject& root = engine.createObject(ObjectName);
    root.add<RectTransform>().stretchToParent();
    root.add<Canvas>().sortOrder = SortOrder;
    auto& card = root.add<HouseAdvertCard>();
    // The back key skips the advert once it may be skipped; until then it does nothing.
    root.add<ClosesOnBack>().onBack = [&card] { card.skip(); };

    // Opaque and a touch target: nothing of the scene behind shows through or takes a tap.
    auto& backdrop =
        advert::block(root, "Backdrop", Place::spanning({0, 0}, {1, 1}), theme::AdvertGround);
    backdrop.raycastTarget = true;
    // Built after the backdrop and before the title block, so that the picture lies between them.
    card.art = &HouseAdvertArt::build(root);
    pitch(root);

    // Top left: the advert's tag. Top right: the reward's countdown, then the skip.
    Image& tag =
        advert::block(root, "AdTag", Place::at({0, 1}, {110, -70}, {120, 56}), theme::Shade);
    tag.picture = theme::PillShape;
    advert::label(tag.object(), "Text", Place::spanning({0, 0}, {1, 1}), "广告", theme::SmallSize,
                  theme::Soft);

    Image& reward =
        advert::block(root, "Reward", Place::at({1, 1}, {-300, -80}, {520, 104}), theme::Shade);
    reward.picture = theme::RoundedShape;
    // Starts empty, as does the skip countdown; draw() writes both before the card is shown.
    card.rewardCountdown =
        &advert::label(reward.object(), "Countdown", Place::at({0.5f, 0.5f}, {0, 12}, {500, 56}),
                       "", theme::LabelSize, theme::Gold);
    advert::label(reward.object(), "Hint", Place::at({0.5f, 0.5f}, {0, -28}, {500, 36}),
                  "看完广告即可领取奖励", 28, theme::Soft);

    // The countdown and the button share this spot, and draw() shows one or the other. Its right
    // edge is 40 from the screen's, in line with the reward box above: -170 + 130 and -300 + 260
    // both give -40.
    const Place skipSpot = Place::at({1, 1}, {-170, -210}, {260, 104});
    card.skipCountdown = &advert::label(root, "SkipCountdown", skipSpot, "", theme::SmallSize,
                                        theme::Soft, Text::Alignment::MiddleRight);
    Image& skipFace = advert::block(root, "SkipButton", skipSpot, theme::Badge);
    skipFace.picture = theme::PillShape;
    skipFace.raycastTarget = true;
    advert::label(skipFace.object(), "Text", Place::at({0.5f, 0.5f}, {-22, 0}, {180, 90}), "跳过",
                  44, theme::Text);
    Image& next = advert::block(skipFace.object(), "Icon",
                                Place::at({1.0f, 0.5f}, {-62, 0}, {44, 44}), theme::Gold);
    next.picture = "icon_next";
    next.preserveAspect = true;
    auto& skipButton = skipFace.object().add<Button>();
    skipButton.targetGraphic = &skipFace;
    // Goes through skip() like the back key, so both obey the same time limit.
    skipButton.onClick.addListener([&card] { card.skip(); });
    // Keeps the whole button object, so that hiding it takes its label and icon along.
    card.skipButton = &skipFace.object();

    // Bottom edge: how far the advert has played.
    advert::block(root, "Track", Place::spanning({0, 0}, {1, 0}), theme::StickRing)
        .object()
        .get<RectTransform>()
        ->sizeDelta.y = 12;
    Image& bar = advert::block(root, "Progress", Place::spanning({0, 0}, {1, 0}), theme::Gold);
    // The anchors span the width but have no height between them, so the bar's thickness comes
    // from sizeDelta alone.
    bar.object().get<RectTransform>()->sizeDelta.y = 12;
    card.progress = &bar;

    engine.keepAcrossScenes(root);
    // Hidden until play(); the active flag of this root is also what playing() reads.
    root.setActive(false);
    return card;
}

// Calling this while the card is up restarts it from zero and replaces the earlier callback, which
// is then not called.
void HouseAdvertCard::play(std::function<void(ShowResult)> whenEnded) {
    onEnd = std::move(whenEnded);
    // Must be set before draw(), which measures from it; otherwise the first picture would show
    // the counters of the previous showing.
    startedAt = engine().clock().realTime();
    draw();
    // Shown after drawing, so that the card comes up already reading 15 and 5.
    object().setActive(true);
}

bool HouseAdvertCard::playing() const {
    return object().activeSelf();
}

void HouseAdvertCard::skip() {
    // Asked too early, this changes nothing. On a card that has already ended, onEnd is empty and
    // no second result is sent.
    if (skippable()) end(ShowResult::Skipped);
}

void HouseAdvertCard::dismiss() {
    // Cleared before hiding, so that no later end() can report on a video that was ended
    // elsewhere.
    onEnd = {};
    object().setActive(false);
}

void HouseAdvertCard::onFrame() {
    // Tested before drawing, so the progress bar is not drawn at or past its full length.
    if (elapsed() >= Length) {
        end(ShowResult::Finished);
        return;
    }
    if (playing()) draw();
}

void HouseAdvertCard::end(ShowResult result) {
    // Hidden before the callback runs, so that the callback finds playing() false and may start
    // the card again without it being hidden afterwards.
    object().setActive(false);
    // The callback is moved out and the member emptied before the call. This keeps it to one call
    // per play(), and a new callback set from inside it is not overwritten.
    if (auto ended = std::exchange(onEnd, {})) ended(result);
}

double HouseAdvertCard::elapsed() const {
    return engine().clock().realTime() - startedAt;
}

void HouseAdvertCard::draw() {
    // Read once, so that the art, counters and bar agree on the moment. At 4.2 seconds the reward
    // counter reads 11, the skip counter 1 and the bar stands at 0.28.
    const double seconds = elapsed();
    art->pose(seconds);
    rewardCountdown->text = std::to_string(secondsLeft(Length, seconds)) + " 秒后获得奖励";
    skipButton->setActive(skippable());
    skipCountdown->object().setActive(!skippable());
    skipCountdown->text = std::to_string(secondsLeft(SkipAfter, seconds)) + " 秒后可跳过";
    progress->setFillAmount(static_cast<float>(seconds / Length));
}

}  // namespace mg
