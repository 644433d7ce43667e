#pragma once
#include <array>
#include <string>

#include "balance/gadget_offers.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class ReferenceList;
class NewStoreManager;
class Text;

// The store's gadgets tab: four offers of adrenaline injections (offers 0 and 1) and
// grenades (2 and 3), sold for SP only. Its texts are filled each time the store panel is
// shown; the counts bought live in the preference store.
class GadgetStore : public Component {
public:
    void listReferences(ReferenceList& list) const override;
    static constexpr int OfferCount = GadgetOfferCount;
    static constexpr int FirstGrenadeOffer = FirstGrenadeGadgetOffer;

    SceneObject* panel = nullptr;  // the gadget overview
    SceneObject* adrenaline_25Panel = nullptr;
    SceneObject* explosive_65Panel = nullptr;
    SceneObject* permissionPanel = nullptr;  // buy confirmation
    // The SP price and the gadgets given, per offer: the scene fills them from gadgetOffers().
    std::array<int, OfferCount> price{};
    std::array<int, OfferCount> reward{};
    std::array<Text*, OfferCount> priceText{};
    std::array<Text*, OfferCount> rewardText{};
    // What the confirmation panel says is being bought, and for how much.
    Text* permissionOfferText = nullptr;
    Text* permissionPriceText = nullptr;

    NewStoreManager* _newStoreManager = nullptr;
    int currentIndex = 0;  // the offer being bought

    // "买 N 肾上腺素" or "买 N 手雷" with N large and orange, for offer index.
    static std::string offerText(int index, int count);

    void _Adrenaline_25Button();
    void _Explosive_65Button();
    void _CloseButton();
    void _BuyButton(int index);
    void _GrantPermission();
    void _ClosePermissionPanelButton();
    // Hides both detail panels, then shows go.
    void EnablePanel(SceneObject* go);
    void ProcessPayment();
    void GiveReward();

protected:
    void onEnable() override;
    // A confirmation does not wait behind another screen: it closes with the store.
    void onDisable() override;

private:
    // Whether offer index can be sold now: the SP pays for it and the count it adds to has
    // room for all of it. When not, the store says why and nothing is charged.
    bool saleAllowed(int index);
    void closePermission();
};

}  // namespace mg
