#include "economy/piggy_bank.hpp"

#include <algorithm>
#include <string>

#include "mission/game_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {

namespace {

constexpr float SpCapacity = static_cast<float>(PiggyBank::SPTHRESH);
constexpr float GoldCapacity = static_cast<float>(PiggyBank::GOLDTHRESH);
constexpr float TotalCapacity = static_cast<float>(PiggyBank::Total);

std::string truncated(float value) {
    return std::to_string(static_cast<int>(value));
}

}  // namespace

void PiggyBank::onStart() {
    const GameManager& game = *GameManager::Instance;
    ExtraGold = static_cast<float>(game.gold);
    ExtraSP = static_cast<float>(game.sp);
    // Contents outside the bank (a damaged or edited store) count as the nearest it holds:
    // from above its capacity the fill would run away from its target and never end.
    if (Prefs::hasKey(keys::bankedSP)) {
        BankedGold = static_cast<float>(std::clamp(Prefs::getInt(keys::bankedGold), 0, GOLDTHRESH));
        BankedSP = static_cast<float>(std::clamp(Prefs::getInt(keys::bankedSP), 0, SPTHRESH));
    }
    SPTarget = std::min(ExtraSP + BankedSP, SpCapacity);
    GoldTarget = std::min(ExtraGold + BankedGold, GoldCapacity);
    SPFactor = (SPTarget - BankedSP) / Steps;
    GoldFactor = (GoldTarget - BankedGold) / Steps;
    draw();
    if (feedChuching && CommonSource) CommonSource->playOneShot(*feedChuching);
}

void PiggyBank::onPhysicsStep() {
    if (finished) return;
    ++steps;
    BankedGold = std::min(BankedGold + GoldFactor, GoldCapacity);
    BankedSP = std::min(BankedSP + SPFactor, SpCapacity);
    draw();
    const bool spFull = static_cast<int>(BankedSP) >= static_cast<int>(SPTarget);
    const bool goldFull = GoldTarget <= static_cast<float>(static_cast<int>(BankedGold));
    if (!spFull || !goldFull) return;

    // The last step may have drawn a step beyond the targets: the end shows what is stored.
    BankedSP = SPTarget;
    BankedGold = GoldTarget;
    draw();
    if (CommonSource) CommonSource->stop();
    Prefs::setInt(keys::bankedGold, static_cast<int>(BankedGold));
    Prefs::setInt(keys::bankedSP, static_cast<int>(BankedSP));
    startSequence(GameManager::Instance->EnableLevelCompleteButtons());
    finished = true;
}

void PiggyBank::draw() {
    const float contents = BankedGold + BankedSP;
    filledText->text = truncated(contents / TotalCapacity * 100.0f) + "% 充满";
    PigGoldText->text = truncated(BankedGold) + "/" + std::to_string(GOLDTHRESH);
    PigSPText->text = truncated(BankedSP) + "/" + std::to_string(SPTHRESH);
    PiggyGoldBar->setFillAmount(contents / TotalCapacity);
}

}  // namespace mg
