#pragma once
#include <string>

#include "platform/engine/component.hpp"

namespace mg {

class ReferenceList;
class Image;
class Text;

// The store's tab bar (weapons, gadgets) and its shared not-enough-currency panel. It sits
// on the store panel beside the weapon store and the gadget store, which open that panel
// when a balance falls short.
class NewStoreManager : public Component {
public:
    void listReferences(ReferenceList& list) const override;
    static constexpr const char* NotEnoughGoldMessage = "你的金币不够";
    static constexpr const char* NotEnoughSpMessage = "你的硬币不够";
    static constexpr const char* AdrenalineFullMessage = "你的肾上腺素已经带不下了";
    static constexpr const char* GrenadesFullMessage = "你的手雷已经带不下了";
    static constexpr const char* EarnMoreHint = "完成任务就能赚到更多";
    static constexpr const char* UseSomeHint = "先在任务中用掉一些吧";

    // The content of each tab and the highlighted state of each tab button.
    SceneObject* weaponsPanel = nullptr;
    SceneObject* gadgetsPanel = nullptr;
    SceneObject* weaponsPressedButton = nullptr;
    SceneObject* gadgetsPressedButton = nullptr;

    SceneObject* notEnoughCurrencyPanel = nullptr;
    Text* notEnoughCurrencyText = nullptr;
    Text* notEnoughCurrencyHint = nullptr;  // how to come by what fell short
    Image* _image = nullptr;                // the icon of the currency that fell short
    std::string gold;                       // picture of the gold icon
    std::string sp;                         // picture of the SP icon
    std::string adrenaline;                 // pictures of the gadgets, for a count that is full
    std::string grenade;

    void _WeaponsButton();
    void _GadgetsButton();
    // Hides both tab highlights, then shows go.
    void EnableButton(SceneObject* go);
    // Hides both tab contents, then shows go.
    void EnablePanel(SceneObject* go);
    // The gold message and icon when isGold, else the SP ones; then shows the panel.
    void EnableNotEnoughCurrencyPanel(bool isGold);
    // The same panel telling that the grenade (or adrenaline) count has no room for a sale.
    void EnableCountFullPanel(bool grenades);
    // Also brings back the weapon preview that a failed buy from the full specification hid.
    void _CloseNotEnoughCurrencyButton();

private:
    void showNotice(const char* message, const std::string& picture, const char* hint);
};

}  // namespace mg
