/*
 * Flattens the game's weapon catalogue and gadget offers into price rows, each numbered from 0 by
 * its place in its table.
 */
#include "sim/store_prices.hpp"

#include "balance/gadget_offers.hpp"
#include "balance/weapon_catalogue.hpp"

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
    int index = 0;
    for (const GadgetOffer& offer : gadgetOffers()) {
        // The offer's position alone decides its kind, so gadgetOffers() must keep adrenaline
        // before grenades; read before index++ below advances.
        const bool grenades = index >= FirstGrenadeGadgetOffer;
        prices.push_back(
            {index++, grenades ? "grenades" : "adrenaline", offer.reward, offer.price});
    }
    return prices;
}

}  // namespace mg::sim
