#include "content/hud/gadget_button_look.hpp"

#include <string>

#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

// The count as the mission writes it: plain decimal digits, a minus sign when below zero.
bool noneLeft(const std::string& shown) {
    return shown.empty() || shown == "0" || shown.front() == '-';
}

}  // namespace

void GadgetButtonLook::onStart() {
    if (face) faceColour = face->color;
    if (icon) iconColour = icon->color;
    show(count && noneLeft(count->text));
}

void GadgetButtonLook::onLateFrame() {
    if (!count) return;
    const bool nowSpent = noneLeft(count->text);
    if (nowSpent != isSpent) show(nowSpent);
}

void GadgetButtonLook::show(bool nowSpent) {
    isSpent = nowSpent;
    if (face) face->color = nowSpent ? theme::HudSpentFace : faceColour;
    if (icon) icon->color = nowSpent ? theme::HudSpentIcon : iconColour;
    if (count) count->color = nowSpent ? theme::HudSpentIcon : Color{};
}

}  // namespace mg
