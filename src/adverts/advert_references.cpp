/*
 * Registers the scene pointers of RewardedAds by name in a ReferenceList.
 */
#include "adverts/rewarded_ads.hpp"
#include "platform/engine/references.hpp"

namespace mg {

void RewardedAds::listReferences(ReferenceList& list) const {
    list("rewardPanel", rewardPanel);
    list("rewardText", rewardText);
}

}  // namespace mg
