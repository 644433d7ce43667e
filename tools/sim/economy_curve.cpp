/*
 * Turns one hand's win rates and mean rewards into running totals of experience, gold and SP by
 * mission count, then searches them for when a goal is reached. campaignCurve comes first: it
 * places each win at the sum of expected attempts so far and extends the totals at an average rate
 * past the last win. The reach functions only read that curve, where the position in a vector is
 * the number of missions played.
 */
#include "sim/economy_curve.hpp"

#include <cmath>

#include "balance/special_rewards.hpp"
#include "mission/game_manager.hpp"

namespace mg::sim {

namespace {

// Earnings of one level played until won.
struct Stint {
    double missions = 0.0;  // expected attempts: 1 / win rate
    double experience = 0.0, gold = 0.0, sp = 0.0;
};

// Needs at least one win, since a win rate of 0 would divide by zero; both callers leave such
// layouts out first. Lost missions credit nothing, so one mean win is the whole yield: 2 wins in 5
// runs give 2.5 missions for it.
Stint stintOf(const LayoutStats& layout) {
    return {1.0 / layout.winRate(), layout.meanPoints, layout.meanGold, layout.meanSp};
}

// Earnings per mission of playing these levels again and again, one after another.
Stint steadyRate(std::span<const LayoutStats> layouts) {
    Stint total;
    for (const LayoutStats& layout : layouts) {
        if (layout.wins == 0) continue;
        const Stint stint = stintOf(layout);
        total.missions += stint.missions;
        total.experience += stint.experience;
        total.gold += stint.gold;
        total.sp += stint.sp;
    }
    if (total.missions <= 0.0) return {};
    // Divides the sums instead of averaging each level's rate, so hard levels weigh by the
    // attempts they take: 100 points in 1 mission and 100 in 4 come to 200 / 5 = 40 a mission.
    return {1.0, total.experience / total.missions, total.gold / total.missions,
            total.sp / total.missions};
}

std::optional<int> firstReaching(const std::vector<double>& totals, double needed, bool strict) {
    for (std::size_t m = 0; m < totals.size(); ++m)
        if (strict ? totals[m] > needed : totals[m] >= needed) return static_cast<int>(m);
    return std::nullopt;
}

}  // namespace

std::optional<int> EconomyCurve::missionsToEarn(double goldNeeded, double spNeeded) const {
    const auto forGold = firstReaching(gold, goldNeeded, false);
    const auto forSp = firstReaching(sp, spNeeded, false);
    if (!forGold || !forSp) return std::nullopt;
    return std::max(*forGold, *forSp);
}

std::optional<int> EconomyCurve::missionsToExceed(double experienceNeeded) const {
    return firstReaching(experience, experienceNeeded, true);
}

EconomyCurve campaignCurve(std::span<const LayoutStats> layouts, int horizon) {
    EconomyCurve curve;
    const auto points = static_cast<std::size_t>(horizon) + 1;
    curve.experience.assign(points, 0.0);
    curve.gold.assign(points, 0.0);
    curve.sp.assign(points, 0.0);
    curve.levelWonAt.assign(layouts.size(), std::nullopt);

    // The campaign in order: a win lands at the expected mission of its last attempt.
    double at = 0.0;
    Stint earned;
    std::vector<std::pair<double, Stint>> wins;  // (mission, totals after it)
    for (const LayoutStats& layout : layouts) {
        if (layout.wins == 0) {
            curve.blockedAt = layout.layout;
            break;
        }
        const Stint stint = stintOf(layout);
        at += stint.missions;
        earned.experience += stint.experience;
        earned.gold += stint.gold;
        earned.sp += stint.sp;
        wins.emplace_back(at, earned);
        // With win rates 1 and 0.4 the wins fall at 1 and 3.5, so the levels count as won after 1
        // and 4 missions. The small slack keeps a sum that rounding left just above 3 from
        // becoming 4.
        curve.levelWonAt[static_cast<std::size_t>(layout.layout - 1)] =
            static_cast<int>(std::ceil(at - 1e-9));
    }
    // Then the same levels again (blocked), or random layouts above the last level.
    const std::size_t played =
        curve.blockedAt > 0 ? static_cast<std::size_t>(curve.blockedAt - 1) : layouts.size();
    // Blocked at level 5, only levels 1 to 4 feed the rate; blocked at level 1, the span is empty
    // and the rate zero, so the curve stays flat.
    const Stint rate = steadyRate(layouts.first(played));

    std::size_t nextWin = 0;
    Stint sofar;
    for (std::size_t m = 0; m < points; ++m) {
        const double mission = static_cast<double>(m);
        while (nextWin < wins.size() && wins[nextWin].first <= mission + 1e-9)
            sofar = wins[nextWin++].second;
        double beyond = 0.0;  // missions played after the campaign's last win
        // The last win can fall between missions: with it at 3.5, mission 4 already adds half a
        // mission at the steady rate.
        if (nextWin == wins.size()) beyond = mission - at;
        curve.experience[m] = sofar.experience + rate.experience * beyond;
        curve.gold[m] = sofar.gold + rate.gold * beyond;
        curve.sp[m] = sofar.sp + rate.sp * beyond;
    }
    return curve;
}

std::vector<WeaponReach> weaponReach(const EconomyCurve& curve,
                                     std::span<const WeaponPrice> prices) {
    std::vector<WeaponReach> reach;
    const auto& prizeWin = curve.levelWonAt.size() > 7 ? curve.levelWonAt[7] : std::optional<int>{};
    double goldInOrder = 0.0, spInOrder = 0.0;
    for (const WeaponPrice& price : prices) {
        WeaponReach weapon{price, std::nullopt, std::nullopt, false};
        if (price.gold == 0 && price.sp == 0) {
            weapon.alone = weapon.inOrder = 0;
        } else {
            weapon.alone = curve.missionsToEarn(price.gold, price.sp);
            const bool isPrize = price.index == SpecialRewardWeapon;
            // On a tie the weapon counts as bought, and its price joins the running totals below.
            if (isPrize && prizeWin && (!weapon.alone || *prizeWin < *weapon.alone)) {
                weapon.alone = *prizeWin;
                weapon.prize = true;
            }
            if (weapon.prize) {
                weapon.inOrder = weapon.alone;  // won, not bought
            } else {
                // Each currency pays for its own weapons.
                goldInOrder += price.gold;
                spInOrder += price.sp;
                // Gold weapons at 300 and 500 put the second at 800 gold. The 0 for an unused
                // currency is reached at mission 0, so it delays nothing.
                weapon.inOrder = curve.missionsToEarn(price.gold > 0 ? goldInOrder : 0.0,
                                                      price.sp > 0 ? spInOrder : 0.0);
            }
        }
        reach.push_back(weapon);
    }
    return reach;
}

std::vector<std::optional<int>> playerLevelReach(const EconomyCurve& curve, int levels) {
    std::vector<std::optional<int>> reach;
    for (int level = 1; level <= levels; ++level)
        reach.push_back(
            curve.missionsToExceed(static_cast<double>(GameManager::levelThreshold(level))));
    return reach;
}

}  // namespace mg::sim
