#include "balance/gadget_offers.hpp"

namespace mg {

// A won mission brings 400 to 500 reward points, that is 10 to 12 SP (points / 40) beside
// 33 to 40 gold. A pair of injections at 8 SP costs most of one mission's SP, so topping up
// what a hard mission used keeps pace with play but leaves little toward the sniper rifles
// (60 to 300 SP). A grenade, which clears a squad at once, costs more: a pair at 10 SP is a
// whole mission's SP. The packs of five save 10% and 12% (18 against 20, 22 against 25), so
// saving up pays without making the pairs pointless; a watched video's two free gadgets are
// then worth about one mission's SP.
const std::array<GadgetOffer, GadgetOfferCount>& gadgetOffers() {
    static const std::array<GadgetOffer, GadgetOfferCount> offers{{
        {8, 2},   // adrenaline
        {18, 5},  // adrenaline
        {10, 2},  // grenades
        {22, 5},  // grenades
    }};
    return offers;
}

}  // namespace mg
