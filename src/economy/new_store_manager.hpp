#pragma once
#include <string>

#include "platform/engine/component.hpp"

namespace mg {

class Image;
class Text;

// The store's tab bar (weapons, gadgets) and its shared not-enough-currency panel. It sits
// on the store panel beside the weapon store and the gadget store, which open that panel
// when a balance falls short.
class NewStoreManager : public Component {
public:
    static constexpr const char* NotEnoughGoldMessage = "你的金币不够";
    static constexpr const char* NotEnoughSpMessage = "你的硬币不够";

    // The content of each tab and the highlighted state of each tab button.
    SceneObject* weaponsPanel = nullptr;
    SceneObject* gadgetsPanel = nullptr;
    SceneObject* weaponsPressedButton = nullptr;
    SceneObject* gadgetsPressedButton = nullptr;

    SceneObject* notEnoughCurrencyPanel = nullptr;
    Text* notEnoughCurrencyText = nullptr;
    Image* _image = nullptr;  // the icon of the currency that fell short
    std::string gold;         // picture of the gold icon
    std::string sp;           // picture of the SP icon

    void _WeaponsButton();
    void _GadgetsButton();
    // Hides both tab highlights, then shows go.
    void EnableButton(SceneObject* go);
    // Hides both tab contents, then shows go.
    void EnablePanel(SceneObject* go);
    // The gold message and icon when isGold, else the SP ones; then shows the panel.
    void EnableNotEnoughCurrencyPanel(bool isGold);
    // Also brings back the weapon preview that a failed buy from the full specification hid.
    void _CloseNotEnoughCurrencyButton();
};

}  // namespace mg
