#pragma once
#include <array>

#include "economy/gadget_store.hpp"

namespace mg {

// One offer of the gadget store: the SP it costs and the gadgets it gives.
struct GadgetOffer {
    int price;
    int reward;
};

// The four offers in the gadget store's order: two packs of adrenaline, two of grenades.
const std::array<GadgetOffer, GadgetStore::OfferCount>& gadgetOffers();

}  // namespace mg
