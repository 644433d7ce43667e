/*
 * Adds up what the special levels below a given level award and writes the sum to the preference
 * store.
 */
#include "sim/campaign_loadout.hpp"

#include "balance/special_rewards.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"

namespace mg::sim {

CampaignLoadout campaignLoadoutBefore(int level) {
    CampaignLoadout loadout;
    for (const SpecialReward& reward : SpecialRewards) {
        // Strictly earlier levels count: level 8 starts without its own prize, level 9 with it.
        if (reward.level >= level) continue;
        loadout.grenades += reward.grenades;
        loadout.injections += reward.injections;
        loadout.sniperPrize = loadout.sniperPrize || reward.weapon;
    }
    return loadout;
}

void storeLoadout(const CampaignLoadout& loadout) {
    Prefs::setInt(keys::grenade, loadout.grenades);
    Prefs::setInt(keys::injection, loadout.injections);
    // Without the prize the weapon keys stay untouched, leaving the store's own selection.
    if (!loadout.sniperPrize) return;
    Prefs::setInt(keys::weaponUnlockedKey(SpecialRewardWeapon), 1);
    Prefs::setInt(keys::weaponEquippedKey(SpecialRewardWeapon), 1);
    Prefs::setInt(keys::selectedWeaponIndex, SpecialRewardWeapon);
}

}  // namespace mg::sim
