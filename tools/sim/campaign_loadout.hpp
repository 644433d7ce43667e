#pragma once

namespace mg::sim {

// What a player brings to a level when he has won every level before it once, in order,
// and has bought and used nothing: the starting rifle, the level-8 sniper rifle from level
// 9 on (owned and selected, as the prize leaves it) and the gadgets of the earlier special
// levels.
struct CampaignLoadout {
    bool sniperPrize = false;
    int grenades = 0;
    int injections = 0;
};

CampaignLoadout campaignLoadoutBefore(int level);
// Writes the loadout into the bound preference store.
void storeLoadout(const CampaignLoadout& loadout);

}  // namespace mg::sim
