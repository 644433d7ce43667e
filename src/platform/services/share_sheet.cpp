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

namespace mg {

namespace {

using advert::Spot;

const Color Dim = Color::bytes(6, 10, 16, 225);
const Color Pale = Color::bytes(238, 242, 246);
const Color Muted = Color::bytes(150, 166, 182);
const Color Amber = Color::bytes(255, 176, 32);
const Color Green = Color::bytes(62, 170, 80);
const Color Steel = Color::bytes(84, 100, 120);
const Color Well = Color::bytes(0, 0, 0, 80);
constexpr const char* CopyText = "复制链接";
constexpr const char* CopiedText = "已复制";

// A raised button with a centred label; returns the label.
Text& sheetButton(SceneObject& parent, std::string name, const Spot& spot, const char* label,
                  Color colour, std::function<void()> onClick) {
    Image& face = advert::block(parent, std::move(name), spot, colour);
    face.picture = "button.9";
    face.raycastTarget = true;
    auto& button = face.object().add<Button>();
    button.targetGraphic = &face;
    button.onClick.addListener(std::move(onClick));
    Text& text =
        advert::label(face.object(), "Text", Spot::spanning({0, 0}, {1, 1}), label, 44, Pale);
    text.bold = true;
    return text;
}

}  // namespace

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
    advert::block(root, "Backdrop", Spot::spanning({0, 0}, {1, 1}), Dim).raycastTarget = true;

    Image& card =
        advert::block(root, "Card", Spot::pinned({0.5f, 0.5f}, {0, 0}, {1100, 640}), Color{});
    card.picture = "panel.9";
    card.raycastTarget = true;
    Image& ribbon = advert::block(card.object(), "Ribbon",
                                  Spot::pinned({0.5f, 1.0f}, {0, 0}, {560, 110}), Amber);
    ribbon.picture = "ribbon.9";
    sheet.title =
        &advert::label(ribbon.object(), "ShareTitle", Spot::spanning({0, 0}, {1, 1}), "", 52, Pale);
    sheet.title->bold = true;

    advert::label(card.object(), "SubjectCaption", Spot::pinned({0.5f, 0.5f}, {0, 190}, {980, 44}),
                  "分享", 32, Muted, Text::Alignment::MiddleLeft);
    sheet.subject = &advert::label(card.object(), "ShareSubject",
                                   Spot::pinned({0.5f, 0.5f}, {0, 130}, {980, 70}), "", 52, Pale,
                                   Text::Alignment::MiddleLeft);
    sheet.subject->bold = true;
    Image& box = advert::block(card.object(), "LinkBox",
                               Spot::pinned({0.5f, 0.5f}, {0, 10}, {1000, 120}), Well);
    box.picture = "rounded.9";
    sheet.link =
        &advert::label(box.object(), "ShareLink", Spot::pinned({0.5f, 0.5f}, {0, 0}, {950, 100}),
                       "", 30, Pale, Text::Alignment::MiddleLeft);
    // The text comes from the settings; it is shown as it is, never read as markup.
    sheet.link->richText = false;
    sheet.subject->richText = false;
    sheet.title->richText = false;

    sheet.copyLabel = &sheetButton(card.object(), "CopyLinkButton",
                                   Spot::pinned({0.5f, 0.5f}, {-230, -180}, {420, 120}), CopyText,
                                   Green, [&sheet] { sheet.copyLink(); });
    sheetButton(card.object(), "CloseShareButton",
                Spot::pinned({0.5f, 0.5f}, {230, -180}, {420, 120}), "关闭", Steel,
                [&sheet] { sheet.close(); });

    engine.keepAcrossScenes(root);
    root.setActive(false);
    return sheet;
}

void ShareSheet::show(std::string_view subjectText, std::string_view text,
                      std::string_view chooserTitle) {
    title->text = std::string(chooserTitle);
    subject->text = std::string(subjectText);
    link->text = std::string(text);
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
