#pragma once
#include <functional>
#include <string>

#include "content/widgets/store_style.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/widget_factory.hpp"

namespace mg {

// The pieces the store's screens are built from, in the store's look. Each returns what
// its caller wires or fills; every object is named as the scene conventions ask.
namespace store_widgets {

// A picture at its place; decoration, so touches pass through it.
Image& picture(SceneObject& parent, std::string name, const Place& place, std::string picture,
               Color tint = Color{});
Text& label(SceneObject& parent, std::string name, const Place& place, std::string content,
            float size, Color color = theme::Text, bool bold = false,
            Text::Alignment alignment = Text::Alignment::MiddleCenter);
// A label's lift above the middle of its button: the buttons' faces stand on a lip.
inline constexpr float LabelLift = 4.0f;

// A button drawn with a picture (its pressed state darkens it) and, when label is not empty,
// a label child "Text" in the middle of its face.
Button& pictureButton(SceneObject& parent, std::string name, const Place& place,
                      std::string picture, std::string label, Color labelColor,
                      std::function<void()> onClick, float labelSize = theme::LabelSize);
// The size of the wide buttons: buy, equip, cancel.
inline constexpr glm::vec2 WideButtonSize{440.0f, 112.0f};
// A round button with a white icon: back, close, browse.
Button& iconButton(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                   std::string icon, std::function<void()> onClick);
// A dark pill with a currency or gadget icon and the count beside it; returns the count,
// named name.
Text& counter(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
              std::string icon);
// The bar across the top of a store screen; the caller places its contents.
SceneObject& topBar(SceneObject& screen);
// A full-screen panel on the store's backdrop, inactive until shown.
SceneObject& screen(SceneObject& parent, std::string name);
// A dialog: a full-screen dimmed panel, inactive until shown, with its card "Card" of the
// given picture and size in the middle. Its contents are the panel's own children, placed
// from the middle of the screen, so that their paths stay short (permissionPanel/GrantPermission).
SceneObject& dialog(SceneObject& parent, std::string name, std::string card, glm::vec2 size);
// The purchase confirmation both stores ask with ("permissionPanel"): a dialog titled
// 确认购买 with the price "permissionPriceText" beside its currency icon, and the buttons
// "ClosePermissionPanelButton" and "GrantPermission". The caller adds what is being bought
// above the price and the currency icon at PurchaseIconPlace.
struct PurchaseDialog {
    SceneObject& panel;
    Text& priceText;
};
inline const Place PurchaseIconPlace = Place::at({0.5f, 0.5f}, {-60, -5}, {64, 64});
PurchaseDialog purchaseDialog(SceneObject& parent, std::function<void()> cancel,
                              std::function<void()> buy);
// A stat bar: a slider that only shows its value (nothing on it takes a touch).
Slider& statBar(SceneObject& parent, std::string name, const Place& place, float max);

}  // namespace store_widgets
}  // namespace mg
