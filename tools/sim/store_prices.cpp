#include "sim/store_prices.hpp"

#include "balance/weapon_catalogue.hpp"

// The gadget store's offers are content of their own once the store sells them.
#if __has_include("content/gadget_offers.hpp")
#include "content/gadget_offers.hpp"
#define MG_SIM_HAS_GADGET_OFFERS 1
#endif

namespace mg::sim {

std::vector<WeaponPrice> weaponPrices() {
    std::vector<WeaponPrice> prices;
    int index = 0;
    for (const Weapon& weapon : weaponCatalogue())
        prices.push_back({index++, weapon._name, weapon._goldPrice, weapon._spPrice});
    return prices;
}

std::vector<GadgetPrice> gadgetPrices() {
    std::vector<GadgetPrice> prices;
#ifdef MG_SIM_HAS_GADGET_OFFERS
    int index = 0;
    for (const GadgetOffer& offer : gadgetOffers()) {
        const bool grenades = index >= GadgetStore::FirstGrenadeOffer;
        prices.push_back(
            {index++, grenades ? "grenades" : "adrenaline", offer.reward, offer.price});
    }
#endif
    return prices;
}

}  // namespace mg::sim
