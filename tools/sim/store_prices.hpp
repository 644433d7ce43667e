#pragma once
#include <string>
#include <vector>

namespace mg::sim {

struct WeaponPrice {
    int index;
    std::string name;
    int gold, sp;
};

struct GadgetPrice {
    int index;
    std::string gadget;  // "adrenaline" or "grenades"
    int count;           // gadgets the offer gives
    int sp;
};

// What the stores ask, read from the game's own weapon records and gadget offers. A game
// whose gadget store has no offers yet gives none.
std::vector<WeaponPrice> weaponPrices();
std::vector<GadgetPrice> gadgetPrices();

}  // namespace mg::sim
