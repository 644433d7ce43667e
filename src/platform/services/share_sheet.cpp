/*
 * Shows shared text on a card and copies it to the clipboard on request. The widget tree is built
 * once, hidden, with empty texts; the component keeps pointers to the four labels that change, and
 * each showing fills them before the root is made active. Copying reads the text back from the
 * link label, so that label is the sheet's only store of what is being shared. Closing just
 * deactivates the root, leaving the texts in place until the next showing.
 */
#include "platform/services/share_sheet.hpp"

#include <utility>

#include "platform/engine/engine.hpp"
#include "platform/services/advert_widgets.hpp"
#include "platform/services/device.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/closes_on_back.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

constexpr const char* CopyText = "复制链接";
constexpr const char* CopiedText = "已复制";

// A raised button with a centred label; returns the label.
Text& sheetButton(SceneObject& parent, std::string name, const Place& spot, const char* label,
                  Color colour, std::function<void()> onClick) {
    // The face is both the touch area and the button's target graphic. The label is returned
    // because the copy button changes its wording later; the close button's caller ignores it.
    Image& face = advert::block(parent, std::move(name), spot, colour);
    face.picture = theme::ButtonShape;
    face.raycastTarget = true;
    auto& button = face.object().add<Button>();
    button.targetGraphic = &face;
    button.onClick.addListener(std::move(onClick));
    Text& text = advert::label(face.object(), "Text", Place::spanning({0, 0}, {1, 1}), label, 44,
                               theme::Text);
    text.bold = true;
    return text;
}

}  // namespace

// The device is stored only when the sheet is built: a later call that finds the sheet returns it
// and ignores the device argument. The sheet holds a plain pointer, so the first device must live
// as long as the sheet can be used.
ShareSheet& ShareSheet::of(Engine& engine, Device& device) {
    if (SceneObject* existing = engine.findPath(ObjectName, true))
        if (auto* sheet = existing->get<ShareSheet>()) return *sheet;

    SceneObject& root = engine.createObject(ObjectName);
    root.add<RectTransform>().stretchToParent();
    root.add<Canvas>().sortOrder = SortOrder;
    auto& sheet = root.add<ShareSheet>();
    sheet.device = &device;
    root.add<ClosesOnBack>().onBack = [&sheet] { sheet.close(); };
    // Takes every touch that misses the card, so that nothing behind it reacts.
    advert::block(root, "Backdrop", Place::spanning({0, 0}, {1, 1}), theme::Backdrop)
        .raycastTarget = true;

    Image& card =
        advert::block(root, "Card", Place::at({0.5f, 0.5f}, {0, 0}, {1100, 640}), Color{});
    card.picture = theme::CardShape;
    card.raycastTarget = true;
    Image& ribbon = advert::block(card.object(), "Ribbon",
                                  Place::at({0.5f, 1.0f}, {0, 0}, {560, 110}), theme::Amber);
    ribbon.picture = theme::RibbonShape;
    sheet.title = &advert::label(ribbon.object(), "ShareTitle", Place::spanning({0, 0}, {1, 1}), "",
                                 52, theme::Text);
    sheet.title->bold = true;

    advert::label(card.object(), "SubjectCaption", Place::at({0.5f, 0.5f}, {0, 190}, {980, 44}),
                  "分享", theme::CaptionSize, theme::Muted, Text::Alignment::MiddleLeft);
    sheet.subject =
        &advert::label(card.object(), "ShareSubject", Place::at({0.5f, 0.5f}, {0, 130}, {980, 70}),
                       "", 52, theme::Text, Text::Alignment::MiddleLeft);
    sheet.subject->bold = true;
    Image& box = advert::block(card.object(), "LinkBox",
                               Place::at({0.5f, 0.5f}, {0, 10}, {1000, 120}), theme::Well);
    box.picture = theme::RoundedShape;
    sheet.link =
        &advert::label(box.object(), "ShareLink", Place::at({0.5f, 0.5f}, {0, 0}, {950, 100}), "",
                       30, theme::Text, Text::Alignment::MiddleLeft);
    // The text comes from the settings; it is shown as it is, never read as markup.
    sheet.link->richText = false;
    sheet.subject->richText = false;
    sheet.title->richText = false;

    // The two buttons are 420 wide with positions 460 apart (-230 and 230), which leaves a gap of
    // 40 between them; a wider button needs both moved.
    sheet.copyLabel = &sheetButton(card.object(), "CopyLinkButton",
                                   Place::at({0.5f, 0.5f}, {-230, -180}, {420, 120}), CopyText,
                                   theme::Green, [&sheet] { sheet.copyLink(); });
    sheetButton(card.object(), "CloseShareButton", Place::at({0.5f, 0.5f}, {230, -180}, {420, 120}),
                "关闭", theme::Steel, [&sheet] { sheet.close(); });

    engine.keepAcrossScenes(root);
    root.setActive(false);
    return sheet;
}

void ShareSheet::show(std::string_view subjectText, std::string_view text,
                      std::string_view chooserTitle) {
    title->text = std::string(chooserTitle);
    subject->text = std::string(subjectText);
    link->text = std::string(text);
    // The caption still reads as copied if the button was pressed during the previous showing, so
    // it is set back each time.
    copyLabel->text = CopyText;
    object().setActive(true);
}

void ShareSheet::copyLink() {
    device->copyToClipboard(link->text);
    copyLabel->text = CopiedText;
}

void ShareSheet::close() {
    object().setActive(false);
}

}  // namespace mg
