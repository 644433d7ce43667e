#pragma once
#include <array>

namespace mg {

// The gadget store sells four offers: two packs of adrenaline injections, then two of grenades.
inline constexpr int GadgetOfferCount = 4;
inline constexpr int FirstGrenadeGadgetOffer = 2;

// One offer of the gadget store: the SP it costs and the gadgets it gives.
struct GadgetOffer {
    int price;
    int reward;
};

// The four offers in the gadget store's order: two packs of adrenaline, two of grenades.
const std::array<GadgetOffer, GadgetOfferCount>& gadgetOffers();

}  // namespace mg
