/*
 * Builds a modal card once per engine and afterwards only switches it on and off. The accessor
 * looks the notice up by its object name and assembles the canvas, backdrop, card and button when
 * that finds nothing, leaving the root inactive. Showing and closing toggle the root's active
 * flag, and the close button and the back key both end in the same close call.
 */
#include "platform/services/no_opener_notice.hpp"

#include "platform/engine/engine.hpp"
#include "platform/services/advert_widgets.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/closes_on_back.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {}  // namespace

NoOpenerNotice& NoOpenerNotice::of(Engine& engine) {
    // After the build the root is inactive until shown, so this lookup has to reach hidden objects
    // too; otherwise a call made while it is hidden would build another notice.
    if (SceneObject* existing = engine.findPath(ObjectName, true))
        if (auto* notice = existing->get<NoOpenerNotice>()) return *notice;

    SceneObject& root = engine.createObject(ObjectName);
    root.add<RectTransform>().stretchToParent();
    root.add<Canvas>().sortOrder = SortOrder;
    auto& notice = root.add<NoOpenerNotice>();
    root.add<ClosesOnBack>().onBack = [&notice] { notice.close(); };
    // Takes every touch that misses the card, so that nothing behind it reacts.
    advert::block(root, "Backdrop", Place::spanning({0, 0}, {1, 1}), theme::Backdrop)
        .raycastTarget = true;

    Image& card =
        advert::block(root, "Card", Place::at({0.5f, 0.5f}, {0, 0}, {1100, 520}), Color{});
    card.picture = theme::CardShape;
    // The card takes touches as well, so a press beside the button neither closes the notice nor
    // reaches the scene.
    card.raycastTarget = true;
    advert::label(card.object(), "Title", Place::at({0.5f, 0.5f}, {0, 150}, {1000, 80}),
                  "无法打开链接", 56, theme::Text)
        .bold = true;
    advert::label(card.object(), "Message", Place::at({0.5f, 0.5f}, {0, 40}, {1000, 70}), Message,
                  40, theme::Text);
    advert::label(card.object(), "Hint", Place::at({0.5f, 0.5f}, {0, -30}, {1000, 60}),
                  "装上浏览器后，这些按钮就能打开网页", theme::CaptionSize, theme::Muted);

    Image& face = advert::block(card.object(), "CloseNoOpenerButton",
                                Place::at({0.5f, 0.5f}, {0, -165}, {420, 120}), theme::Steel);
    face.picture = theme::ButtonShape;
    face.raycastTarget = true;
    auto& button = face.object().add<Button>();
    button.targetGraphic = &face;
    button.onClick.addListener([&notice] { notice.close(); });
    advert::label(face.object(), "Text", Place::spanning({0, 0}, {1, 1}), "知道了",
                  theme::LabelSize, theme::Text)
        .bold = true;

    engine.keepAcrossScenes(root);
    root.setActive(false);
    return notice;
}

void NoOpenerNotice::show() {
    object().setActive(true);
}

void NoOpenerNotice::close() {
    object().setActive(false);
}

}  // namespace mg
