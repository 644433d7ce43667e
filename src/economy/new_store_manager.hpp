#pragma once
#include "platform/engine/component.hpp"

namespace mg {

// The store's tab bar (weapons, gadgets) and its shared not-enough-currency panel.
class NewStoreManager : public Component {
public:
    void _WeaponsButton();
    void _GadgetsButton();
    void EnableNotEnoughCurrencyPanel(bool isGold);
    void _CloseNotEnoughCurrencyButton();
};

}  // namespace mg
