#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>

#include "balance/weapon_catalogue.hpp"

namespace mg {
namespace {

// What the store and the missions rely on: ten records in index order, the first six for
// gold only and the last four for SP only, the starting rifle free and named as the boot
// writes it, prices rising within each kind, and each kind playing as its kind.
TEST(WeaponCatalogue, HoldsTenWeaponsSoldAsTheirIndexSays) {
    const auto& weapons = weaponCatalogue();
    ASSERT_EQ(weapons.size(), 10u);
    EXPECT_EQ(weapons[0]._name, "枪1");
    EXPECT_EQ(weapons[0]._goldPrice, 0);
    EXPECT_EQ(weapons[0]._spPrice, 0);

    std::set<std::string> names;
    int previousPrice = 0;
    for (int i = 0; i < WeaponCount; ++i) {
        SCOPED_TRACE(i);
        const Weapon& w = weapons[static_cast<std::size_t>(i)];
        names.insert(w._name);
        EXPECT_EQ(isSoldForGold(i) ? w._spPrice : w._goldPrice, 0);
        const int price = w._goldPrice + w._spPrice;
        if (i > 0) {
            EXPECT_GT(price, 0);
        }
        if (i > 0 && i != FirstSniperWeapon) {
            EXPECT_GT(price, previousPrice) << "prices rise within each kind";
        }
        previousPrice = price;
        EXPECT_GE(static_cast<int>(w._baseMagzineSize), 1);
        EXPECT_GE(static_cast<int>(w._baseNumberOfMagzine), 1);
        EXPECT_GE(static_cast<int>(w._baseDamage), 1);
        EXPECT_GT(w._baseFireRate, 0.0f);
        EXPECT_GT(w._baseMaxZoom, 0.0f);
    }
    EXPECT_EQ(names.size(), 10u) << "every weapon has a name of its own";

    const auto rifles = std::span(weapons).first(FirstSniperWeapon);
    const auto snipers = std::span(weapons).subspan(FirstSniperWeapon);
    const auto most = [](auto range, float Weapon::*stat) {
        return std::ranges::max(range, {}, stat).*stat;
    };
    const auto least = [](auto range, float Weapon::*stat) {
        return std::ranges::min(range, {}, stat).*stat;
    };
    EXPECT_GT(least(snipers, &Weapon::_baseDamage), most(rifles, &Weapon::_baseDamage));
    EXPECT_GT(least(snipers, &Weapon::_baseRange), most(rifles, &Weapon::_baseRange));
    EXPECT_GT(least(snipers, &Weapon::_baseFireRate), most(rifles, &Weapon::_baseFireRate))
        << "seconds between shots";
    EXPECT_LT(most(snipers, &Weapon::_baseMaxZoom), least(rifles, &Weapon::_baseMaxZoom))
        << "a narrower field of view";
    EXPECT_LT(most(snipers, &Weapon::_baseMaxSpread), least(rifles, &Weapon::_baseMaxSpread));
}

}  // namespace
}  // namespace mg
