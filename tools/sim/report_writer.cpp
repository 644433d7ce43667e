/*
 * Lays a finished simulation out as a folder: an SVG file for each chart and a Markdown page that
 * links them. The section functions append to one shared stream, so the order of calls in
 * writeReport is the order of the page. The simulation's per-hand vectors are matched by position
 * with its profiles, and its weapon results by position with the weapon prices, so those must keep
 * the same order. The page is written last, after the charts it refers to.
 */
#include "sim/report_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "balance/special_rewards.hpp"
#include "mission/game_manager.hpp"
#include "sim/campaign_loadout.hpp"
#include "sim/report_charts.hpp"

namespace mg::sim {

namespace {

// Text longer than 31 characters is cut to fit the buffer, not written past it.
std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// An empty count also stands for a goal beyond the curve's horizon, so "never" means not within
// the missions computed.
std::string missions(const std::optional<int>& count) {
    return count ? std::to_string(*count) : "never";
}

// Rounds to the nearest whole percent, so 299 wins in 300 runs print as 100%; the won/runs columns
// keep the exact figures.
std::string percentOf(double share) {
    return std::to_string(static_cast<int>(std::lround(share * 100.0))) + "%";
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Flushing before the check brings out errors that buffering would hide until the destructor,
    // which cannot report them. A file that failed to open is caught here too, as the stream is
    // then already in a failed state.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

// Joined by commas without spaces, so the list stays one argument in the command line the report
// quotes.
std::string hands(const Simulation& sim) {
    std::string names;
    for (const SkillProfile& profile : sim.profiles)
        names += (names.empty() ? "" : ",") + profile.name;
    return names;
}

// A header row over one column per hand: "| a | b | novice | competent |".
std::string headerRow(const Simulation& sim, const std::string& leading, const std::string& unit) {
    std::string row = "| " + leading;
    std::string rule = "|";
    // The leading text carries its own bars, so its columns are the bars plus one: "weapon |
    // price" has one bar and gives two left-aligned columns, followed by a right-aligned one for
    // each hand. Rows under this header must write the same number of cells.
    const auto columns = std::count(leading.begin(), leading.end(), '|') + 1;
    for (std::ptrdiff_t i = 0; i < columns; ++i) rule += "---|";
    for (const SkillProfile& profile : sim.profiles) {
        row += " | " + profile.name + unit;
        rule += "---:|";
    }
    return row + " |\n" + rule + "\n";
}

void profilesSection(const Simulation& sim, std::ostringstream& md) {
    md << "## Hands\n\nThe bot plays through the player's own controls; a hand sets how fast "
          "it notices a new target, how far its sights wander about the aim point (touch "
          "aim), how fast it can swing the view and how often it tries for a head.\n\n"
          "| hand | reaction (s) | aim wobble (deg) | turn rate (deg/s) | head-shot odds |\n"
          "|---|---:|---:|---:|---:|\n";
    for (const SkillProfile& profile : sim.profiles)
        md << "| " << profile.name << " | " << fixed(profile.skill.reactionTime, 2) << " | "
           << fixed(profile.skill.aimWobble, 2) << " | " << fixed(profile.skill.turnSpeed, 0)
           << " | " << fixed(profile.skill.headShotOdds, 2) << " |\n";
    // The gadget counts come from the function that also stocks each run, so they follow the
    // reward table; the rifle's levels are fixed words and must be kept in step by hand.
    md << "\nEach run plays level n on layout n from a fresh store holding what a player "
          "who won every earlier level once and bought and used nothing would hold: the "
          "starting rifle, the level-8 sniper rifle from level 9 on, and the gadgets of the "
          "earlier special levels (level 26 starts with "
       << campaignLoadoutBefore(26).grenades << " grenades and "
       << campaignLoadoutBefore(26).injections << " injections).\n\n";
}

std::string subjectOf(const Simulation& sim, const Outlier& outlier) {
    if (outlier.kind != Outlier::Kind::FarWeapon)
        return "layout " + std::to_string(outlier.subject);
    // The subject is used as a position in the price list, so that list must stand in weapon-index
    // order. A weapon is priced in one currency, and gold is named whenever it is above 0.
    const auto& price = sim.weaponPrices[static_cast<std::size_t>(outlier.subject)];
    return "weapon " + std::to_string(price.index) + " (" + price.name + ", " +
           (price.gold > 0 ? std::to_string(price.gold) + " gold"
                           : std::to_string(price.sp) + " SP") +
           ")";
}

void outliersSection(const Simulation& sim, std::ostringstream& md) {
    // The figures in this text and in the headings below repeat the defaults of OutlierLimits; a
    // change to those limits has to be made here as well.
    md << "## Flagged\n\nRules: a layout the competent hand loses more than half the time; a "
          "timed layout won with 80% or more of its countdown left (mean of the wins); a "
          "weapon more than 40 missions away (saving for it alone).\n\n";
    // A negative index means the competent hand was not among those played. Countdowns and weapons
    // are judged with every hand, so findings may still follow this note.
    if (sim.competentProfile < 0)
        md << "The competent hand was not played: no layout is judged too hard.\n\n";
    if (sim.outliers.empty()) {
        md << "Nothing is flagged.\n\n";
        return;
    }
    const struct {
        Outlier::Kind kind;
        const char* heading;
    } kinds[] = {{Outlier::Kind::HardLayout, "Layouts the competent hand mostly loses"},
                 {Outlier::Kind::GenerousCountdown, "Countdowns with 80% or more left"},
                 {Outlier::Kind::FarWeapon, "Weapons more than 40 missions away"}};
    for (const auto& kind : kinds) {
        bool any = false;
        for (const Outlier& outlier : sim.outliers) {
            if (outlier.kind != kind.kind) continue;
            // The heading waits for the first match, so a kind without findings leaves no empty
            // section.
            if (!any) md << "### " << kind.heading << "\n\n";
            any = true;
            md << "- " << subjectOf(sim, outlier) << ", "
               << sim.profiles[static_cast<std::size_t>(outlier.profile)].name << ": "
               << outlier.detail << "\n";
        }
        if (any) md << "\n";
    }
}

// "3 countdown, 1 killed", or "-" for a layout never lost.
std::string lossesByReason(const LayoutStats& l) {
    std::string losses;
    const auto add = [&](int count, const char* why) {
        // The separator depends on what is already written, not on the position, because reasons
        // with a zero count are skipped.
        if (count > 0) losses += (losses.empty() ? "" : ", ") + std::to_string(count) + " " + why;
    };
    add(l.timeOuts, "countdown");
    add(l.floorFalls, "floor");
    add(l.deaths, "killed");
    add(l.unfinished, "unfinished");
    return losses.empty() ? "-" : losses;
}

void missionSection(const Simulation& sim, std::ostringstream& md) {
    md << "## Missions\n\n" << headerRow(sim, "layout | enemies | countdown | floor", " won");
    // The first hand sets the number of rows, and every other hand must have as many layouts since
    // all are indexed alike below. With no hands at all this avoids calling front() on an empty
    // vector.
    const std::size_t layouts = sim.stats.empty() ? 0 : sim.stats.front().size();
    for (std::size_t l = 0; l < layouts; ++l) {
        // Countdown and health floor belong to the layout, not the hand, so one hand's entry
        // serves the whole row.
        const LayoutStats& first = sim.stats.front()[l];
        md << "| " << first.layout << " | " << GameManager::enemiesInLayout(first.layout) << " | "
           << (first.countdown > 0 ? std::to_string(first.countdown) + " s" : "-") << " | "
           << fixed(first.healthFloor, 0);
        for (const auto& row : sim.stats) md << " | " << row[l].wins << "/" << row[l].runs;
        md << " |\n";
    }
    for (std::size_t p = 0; p < sim.stats.size(); ++p) {
        md << "\n### " << sim.profiles[p].name
           << "\n\nMeans over the won runs; losses by reason: countdown out, health floor, "
              "killed, not finished in 15 minutes.\n\n"
              "| layout | won | time (s) | time left | health | head shots | points | gold | SP | "
              "losses |\n|---|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
        for (const LayoutStats& l : sim.stats[p]) {
            md << "| " << l.layout << " | " << percentOf(l.winRate()) << " | ";
            // Without a win the means are 0 and would read as measured values. The seven dashes
            // stand for the seven columns from time to SP; a column added to one branch needs its
            // match in the other.
            if (l.wins > 0)
                md << fixed(l.meanSeconds, 1) << " | "
                   << (l.countdown > 0 ? percentOf(l.countdownLeft()) : "-") << " | "
                   << fixed(l.meanHealth, 0) << " | " << fixed(l.meanHeadShots, 1) << " | "
                   << fixed(l.meanPoints, 0) << " | " << fixed(l.meanGold, 1) << " | "
                   << fixed(l.meanSp, 1) << " | ";
            else
                md << "- | - | - | - | - | - | - | ";
            md << lossesByReason(l) << " |\n";
        }
    }
    md << "\n";
}

void playerLevelsTable(const Simulation& sim, std::ostringstream& md) {
    md << "### Player levels\n\n"
       << headerRow(sim, "level | reached above (experience)", " missions");
    // Every hand's reach must hold at least this many levels; level 1 sits at position 0.
    for (int level = 1; level <= PlayerLevelsShown; ++level) {
        md << "| " << level << " | " << GameManager::levelThreshold(level);
        for (const auto& reach : sim.playerLevels)
            md << " | " << missions(reach[static_cast<std::size_t>(level - 1)]);
        md << " |\n";
    }
}

void weaponsTable(const Simulation& sim, std::ostringstream& md) {
    md << "\n### Weapons\n\nMissions until the balance first covers the price: saving for "
          "the one weapon, and buying the weapons of its currency one after another in "
          "catalogue order.\n\n"
       << headerRow(sim, "weapon | price", " alone / in order");
    for (std::size_t w = 0; w < sim.weaponPrices.size(); ++w) {
        const WeaponPrice& price = sim.weaponPrices[w];
        md << "| " << price.index << " " << price.name << " | "
           << (price.gold == 0 && price.sp == 0 ? "free"
               : price.gold > 0                 ? std::to_string(price.gold) + " gold"
                                                : std::to_string(price.sp) + " SP");
        for (const auto& reach : sim.weapons) {
            // weaponReach adds one entry for each price in the same order, so w finds the same
            // weapon in both lists.
            const WeaponReach& weapon = reach[w];
            // A prize shows the same count twice, as in "12 / 12 (prize)", because it is won and
            // not bought in either plan.
            md << " | " << missions(weapon.alone) << " / " << missions(weapon.inOrder)
               << (weapon.prize ? " (prize)" : "");
        }
        md << " |\n";
    }
}

void gadgetOffersTable(const Simulation& sim, std::ostringstream& md) {
    md << "\n### Gadget offers\n\n";
    if (sim.gadgetPrices.empty()) {
        md << "The gadget store has no offers in the game yet.\n";
    } else {
        md << headerRow(sim, "offer | gives | price", " missions");
        for (const GadgetPrice& offer : sim.gadgetPrices) {
            md << "| " << offer.index << " | " << offer.count << " " << offer.gadget << " | "
               << offer.sp << " SP";
            // The gold amount of 0 is met at mission 0, so the SP price alone decides the count.
            for (const EconomyCurve& curve : sim.curves)
                md << " | " << missions(curve.missionsToEarn(0, offer.sp));
            md << " |\n";
        }
    }
}

void levelRewardsTable(const Simulation& sim, std::ostringstream& md) {
    md << "\n### Level rewards\n\nThe special levels' prizes and the mission in which each is "
          "first won.\n\n"
       << headerRow(sim, "level | prize", " won after");
    for (const SpecialReward& reward : SpecialRewards) {
        std::string prize;
        const auto add = [&](int count, const char* one, const char* many) {
            if (count > 0)
                prize += (prize.empty() ? "" : ", ") + std::to_string(count) + " " +
                         (count == 1 ? one : many);
        };
        add(reward.grenades, "grenade", "grenades");
        add(reward.injections, "injection", "injections");
        // A weapon replaces the gadget text instead of joining it, so the cell names the weapon
        // alone.
        if (reward.weapon)
            prize = sim.weaponPrices[SpecialRewardWeapon].name + " (owned and selected)";
        md << "| " << reward.level << " | " << prize;
        // levelWonAt has one entry for each layout given to campaignCurve, so the campaign must
        // have covered every special level listed here.
        for (const EconomyCurve& curve : sim.curves)
            md << " | " << missions(curve.levelWonAt[static_cast<std::size_t>(reward.level - 1)]);
        md << " |\n";
    }
}

// As the bank mirrors earnings one for one, it is full once the hand has earned the cap, and the
// curve's totals answer directly. Each part is asked for with 0 of the other currency, so gold and
// SP fill independently. The caps stand in the text, the row labels and the calls alike.
void piggyBankTable(const Simulation& sim, std::ostringstream& md) {
    md << "\n### Piggy bank\n\nThe bank mirrors each win's gold and SP up to 1000 gold and 500 "
          "SP.\n\n"
       << headerRow(sim, "part", " missions to fill");
    md << "| gold (1000)";
    for (const EconomyCurve& curve : sim.curves)
        md << " | " << missions(curve.missionsToEarn(1000, 0));
    md << " |\n| SP (500)";
    for (const EconomyCurve& curve : sim.curves)
        md << " | " << missions(curve.missionsToEarn(0, 500));
    md << " |\n\n";
}

void economySection(const Simulation& sim, std::ostringstream& md) {
    md << "## Economy\n\nA campaign played in order: each level is replayed until won (1 / win "
          "rate missions, every attempt counted), then levels above 30 on layouts drawn at "
          "random. Reward points are also the experience; gold is points / 12 and SP points / "
          "40. Nothing is spent.\n\n";
    // Said ahead of the tables because it explains their "never" cells: a blocked hand wins no
    // later level, and its income stays that of the levels before.
    for (std::size_t p = 0; p < sim.curves.size(); ++p)
        if (sim.curves[p].blockedAt > 0)
            md << "The " << sim.profiles[p].name << " hand never won level "
               << sim.curves[p].blockedAt << ": its campaign stops there and it replays the "
               << "levels before.\n\n";
    playerLevelsTable(sim, md);
    weaponsTable(sim, md);
    gadgetOffersTable(sim, md);
    levelRewardsTable(sim, md);
    piggyBankTable(sim, md);
}

}  // namespace

// Creates the folder if needed and replaces files of the same name. A failed write throws: if a
// chart fails, the charts before it stay on disk but report.md is not written.
void writeReport(const Simulation& sim, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    const auto charts = reportCharts(sim);
    for (const ReportChart& chart : charts) writeFile(dir / chart.file, renderSvg(chart.chart));

    std::ostringstream md;
    md << "# Balance report\n\n"
       << "Made by `marrowgate-sim --runs " << sim.options.runs << " --profiles " << hands(sim)
       << " --seed " << sim.options.seed << "`: every layout played " << sim.options.runs
       << " times by each hand, " << sim.missions << " missions in " << fixed(sim.wallSeconds, 1)
       << " s on " << sim.options.jobs << " processes.";
    if (sim.brokenRuns > 0) md << " " << sim.brokenRuns << " runs gave no result and are left out.";
    md << "\n\n";
    outliersSection(sim, md);
    profilesSection(sim, md);
    // Shows the charts from the first position up to, but not including, the second, and stops at
    // the end of the list, so a shorter list is shown without reading past it.
    const auto show = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < charts.size(); ++i)
            md << "![" << charts[i].chart.title << "](" << charts[i].file << ")\n\n"
               << charts[i].caption << "\n\n";
    };
    // Must equal the number of mission charts that reportCharts puts at the front. One more
    // mission chart there without a change here would move the last of them down among the economy
    // charts.
    constexpr std::size_t MissionCharts = 6;
    show(0, MissionCharts);
    missionSection(sim, md);
    show(MissionCharts, charts.size());
    economySection(sim, md);
    writeFile(dir / "report.md", md.str());
}

}  // namespace mg::sim
