/*
 * Each late frame picks a line by the real time, looks for a visible top banner among the adverts
 * and, if there is one, searches the top edge for a free place for the plate. plateWidth() sizes
 * the plate from the line, freePlace() tries boxes from the centre outwards, and covers() tests
 * each against the buttons, texts and pictures on screen. Boxes are in the canvas's reference
 * space, and shownAt keeps the frame's result for standing() and for placing the plate.
 */
#include "platform/services/house_banner.hpp"

#include <array>
#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/input/input.hpp"
#include "platform/services/advert_widgets.hpp"
#include "platform/services/local_banner_ads.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/ui_layout.hpp"

namespace mg {

namespace {

// The game's modes, as the banner tells of them.
constexpr std::array Lines = {
    "狙击任务：远距离一枪爆头",
    "限时任务：倒计时结束前全歼敌人",
    "精英关卡：三十关之后的随机战场",
    "免费道具：看视频领手雷和肾上腺素",
};

// The first in order of creation wins when several are visible. The pointer goes into the
// service's own list, so use it within the frame and do not keep it: a new advert may move the
// list.
const LocalBannerAds::Advert* topBanner(const LocalBannerAds& ads) {
    for (const auto& advert : ads.adverts())
        if (advert.visible() && advert.position == AdPosition::Top) return &advert;
    return nullptr;
}

// A character whose UTF-8 starts with this byte or a higher one (U+1000 on: CJK, full-width
// forms) is drawn wide; one below, narrow.
constexpr unsigned char WideLead = 0xE1;
// Share of the font size that a narrow character is taken to be wide.
constexpr float NarrowShare = 0.6f;
constexpr float SeenAlpha = 0.05f;  // a picture fainter than this is not in the way

// The walk starts at the object itself, so the root counts as being under itself.
bool under(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// Boxes that merely share an edge have no common area and do not overlap, so the banner may stand
// flush against a widget.
bool overlaps(const UiBox& a, const UiBox& b) {
    const UiBox common = a.intersect(b);
    return common.size().x > 0.0f && common.size().y > 0.0f;
}

}  // namespace

HouseBanner& HouseBanner::build(Engine& engine, const LocalBannerAds& ads) {
    SceneObject& root = engine.createObject(ObjectName);
    root.add<RectTransform>().stretchToParent();
    root.add<Canvas>().sortOrder = SortOrder;
    auto& banner = root.add<HouseBanner>();
    // Held by pointer and read each late frame, so the service must outlive the banner.
    banner.ads = &ads;

    // The plate has no size yet; onLateFrame() sets it along with the position before showing it.
    Image& plate =
        advert::block(root, "Banner", Place::at({0.5f, 1.0f}, {0, 0}, {0, 0}), theme::Plate);
    plate.picture = theme::RoundedShape;
    banner.face = &plate.object();
    banner.rect = plate.object().get<RectTransform>();
    // Both hold the plate's height; the tag keeps its width at the left, the line takes the
    // rest of the plate's, which follows the line.
    const Place tagPlace{{0, 0}, {0, 1}, {0, 0}, {TagWidth, 0}, {0, 0.5f}};
    // The negative size takes LineFrom and LineMargin off the plate's width: a plate of 352 leaves
    // 240 for the line.
    const Place linePlace{{0, 0}, {1, 1}, {LineFrom, 0}, {-LineFrom - LineMargin, 0}, {0, 0.5f}};
    Image& tag = advert::block(plate.object(), "Tag", tagPlace, theme::Gold);
    tag.picture = theme::RoundedShape;
    advert::label(tag.object(), "Text", Place::spanning({0, 0}, {1, 1}), "新玩法", FontSize,
                  theme::InkOnGold)
        .bold = true;
    Text& text = advert::label(plate.object(), "Line", linePlace, Lines[0], FontSize, theme::Text,
                               Text::Alignment::MiddleLeft);
    text.shrinkToFit = true;  // one line on the plate, however long its language tells it
    banner.line = &text;
    // Hides the plate and not the root, which carries this component and has to stay active to
    // bring the plate back.
    banner.face->setActive(false);

    engine.keepAcrossScenes(root);
    return banner;
}

// Twelve wide characters at size 20 measure 240, which makes the plate 96 + 240 + 16 = 352. With
// no text it is 112.
float HouseBanner::plateWidth(const std::vector<TextRun>& runs) {
    float width = 0.0f;
    for (const TextRun& run : runs)
        for (const char c : run.text) {
            const auto byte = static_cast<unsigned char>(c);
            // Later bytes of a UTF-8 character are passed over, so each character is measured
            // once, by its first byte.
            if ((byte & 0xC0u) == 0x80u) continue;  // within a character
            width += run.size * (byte >= WideLead ? 1.0f : NarrowShare);
        }
    return LineFrom + width + LineMargin;
}

void HouseBanner::onLateFrame() {
    // Real time keeps the lines changing while game time stands still. At 9 seconds the index is
    // 2, the third line; at 16 it is 4, which wraps to the first.
    const auto index = static_cast<std::size_t>(engine().clock().realTime() / LineSeconds);
    line->text = Lines[index % Lines.size()];
    const LocalBannerAds::Advert* advert = topBanner(*ads);
    // The line's text is set above, so the width measured here belongs to the line being shown.
    // Without an advert the search is skipped.
    shownAt = advert ? freePlace({plateWidth(line->runs(services().strings)),
                                  static_cast<float>(advert->size.height) * ReferencePixelsPerDp})
                     : std::nullopt;
    face->setActive(shownAt.has_value());
    if (!shownAt) return;
    rect->sizeDelta = shownAt->size();
    const UiBox canvas = UiLayout::canvasBox(screen());
    // The plate hangs from the top centre of the canvas by its own middle, so x is the distance
    // from the canvas's centre, and going down half its height puts its upper edge on the
    // screen's.
    rect->anchoredPosition = {shownAt->center().x - canvas.center().x, -0.5f * shownAt->size().y};
}

glm::vec2 HouseBanner::screen() const {
    // Without an input service the default size stands in, so that the layout still has a canvas.
    return glm::vec2(services().input ? services().input->screenSize() : Input::DefaultScreenSize);
}

std::optional<UiBox> HouseBanner::freePlace(glm::vec2 size) const {
    const UiBox canvas = UiLayout::canvasBox(screen());
    const float middle = canvas.center().x;
    // The furthest the plate can move before leaving the canvas. With a canvas 1920 wide and a
    // plate of 352 it is 784, so the last shift tried is 780. A plate wider than the canvas makes
    // it negative, and no place is tried.
    const float reach = 0.5f * (canvas.size().x - size.x);
    for (int step = 0; static_cast<float>(step) * SearchStep <= reach; ++step) {
        const float shift = static_cast<float>(step) * SearchStep;
        // At each distance the right side is tried before the left.
        for (const float side : {1.0f, -1.0f}) {
            const float x = middle + side * shift;
            const UiBox box{{x - 0.5f * size.x, canvas.max.y - size.y},
                            {x + 0.5f * size.x, canvas.max.y}};
            if (!covers(box)) return box;
            // Both sides are the same place at the centre, so it is tested once.
            if (shift == 0.0f) break;
        }
    }
    return std::nullopt;
}

// Gives the widget's whole rectangle and not just a yes, because covers() needs a picture's area
// to tell a backdrop.
std::optional<UiBox> HouseBanner::inTheWay(const Component& widget, const UiBox& box) const {
    if (under(widget.object(), object())) return std::nullopt;
    const auto placed = UiLayout::place(widget.object(), screen());
    if (!placed || !overlaps(placed->reference, box)) return std::nullopt;
    return placed->reference;
}

bool HouseBanner::covers(const UiBox& box) const {
    // Buttons count whatever their colour, unlike texts and pictures, which are passed over when
    // too faint.
    for (const Button* button : engine().findAll<Button>())
        if (inTheWay(*button, box)) return true;
    for (const Text* text : engine().findAll<Text>())
        if (!text->text.empty() && text->color.a > SeenAlpha && inTheWay(*text, box)) return true;
    const glm::vec2 canvas = UiLayout::canvasBox(screen()).size();
    const float backdrop = BackdropShare * canvas.x * canvas.y;
    for (const Image* image : engine().findAll<Image>()) {
        if (image->color.a <= SeenAlpha) continue;
        const auto met = inTheWay(*image, box);
        // The picture's own area decides, not the part under the box. Exactly half the canvas
        // already counts as a backdrop: on 1920 by 1080, a picture of 1920 by 540 is ignored and
        // one of 1000 by 1000 is in the way.
        if (met && met->size().x * met->size().y < backdrop) return true;
    }
    return false;
}

}  // namespace mg
