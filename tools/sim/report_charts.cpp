/*
 * Shapes the figures of a finished simulation into the charts of the report, computing no new
 * statistics beyond percentages. Charts by layout go through perLayout and layoutChart; the others
 * read the curves, player levels and weapons the simulation already holds. Series are matched to
 * hands by index, so those vectors must follow the order of sim.profiles. A missing figure travels
 * as NaN, which holds its place so that later values stay under their own categories.
 */
#include "sim/report_charts.hpp"

#include <cmath>
#include <functional>
#include <limits>

namespace mg::sim {

namespace {

// NaN is unequal even to itself, so code looking for it needs std::isnan and not a comparison with
// None.
constexpr double None = std::numeric_limits<double>::quiet_NaN();
// The last mission shown; with mission 0 the axis has 151 categories.
constexpr int CurveMissionsShown = 150;

// One colour per hand, weakest first; further hands cycle.
std::string colourOf(std::size_t profile) {
    // Chosen by profile index, so a hand keeps its colour from chart to chart; a fifth hand gets
    // the first colour again.
    static const char* const colours[] = {"#e6862a", "#2a9d8f", "#5a4fcf", "#c0392b"};
    return colours[profile % std::size(colours)];
}

std::vector<std::string> layoutNames(std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t i = 1; i <= count; ++i) names.push_back(std::to_string(i));
    return names;
}

// A series per hand with one figure per layout.
std::vector<ChartSeries> perLayout(const Simulation& sim,
                                   const std::function<double(const LayoutStats&)>& figure) {
    std::vector<ChartSeries> series;
    for (std::size_t p = 0; p < sim.stats.size(); ++p) {
        ChartSeries one{sim.profiles[p].name, colourOf(p), {}};
        // Pushes a value for every layout, None included, so that value i belongs to category i.
        for (const LayoutStats& layout : sim.stats[p]) one.values.push_back(figure(layout));
        series.push_back(one);
    }
    return series;
}

// Per layout: the mean of won runs, none where no run was won.
std::function<double(const LayoutStats&)> ofWins(double LayoutStats::*field) {
    // Without wins the stored mean is 0, which would pass for a real result. The member pointer is
    // captured by value, so the returned function stays valid after this call.
    return [field](const LayoutStats& layout) { return layout.wins > 0 ? layout.*field : None; };
}

Chart layoutChart(const Simulation& sim, std::string title, std::string yLabel,
                  std::vector<ChartSeries> series) {
    Chart chart;
    chart.title = std::move(title);
    chart.xLabel = "layout (level)";
    chart.yLabel = std::move(yLabel);
    // The first hand's row sets the number of categories, which suits all hands because
    // gatherStats makes every row equally long.
    chart.categories = layoutNames(sim.stats.empty() ? 0 : sim.stats.front().size());
    chart.series = std::move(series);
    return chart;
}

// Reads the first hand's row alone: countdown and health floor belong to the layout, and
// gatherStats stores the same ones for each hand.
std::vector<double> referenceOf(const Simulation& sim,
                                const std::function<double(const LayoutStats&)>& figure) {
    std::vector<double> marks;
    if (!sim.stats.empty())
        for (const LayoutStats& layout : sim.stats.front()) marks.push_back(figure(layout));
    return marks;
}

ReportChart winRate(const Simulation& sim) {
    Chart chart = layoutChart(sim, "Win rate per mission", "won (%)",
                              perLayout(sim, [](const LayoutStats& l) {
                                  // Tests the runs and not the wins: a layout played but never won
                                  // is a true 0%, while one never played has no figure.
                                  return l.runs > 0 ? 100.0 * l.winRate() : None;
                              }));
    chart.top = 100.0;
    // Matches the default mostLostShare of 0.5 in OutlierLimits but is not read from it, so the
    // two have to be changed together.
    chart.limit = 50.0;
    chart.limitLabel = "half the runs";
    return {"win_rate.svg", "Share of runs won, per layout and hand.", chart};
}

ReportChart gameTime(const Simulation& sim) {
    Chart chart = layoutChart(sim, "Game time to the winning kill", "seconds (mean of wins)",
                              perLayout(sim, ofWins(&LayoutStats::meanSeconds)));
    chart.style = Chart::Style::Lines;
    // An untimed layout stores a countdown of 0, which would otherwise become a mark at zero
    // seconds.
    chart.marks = referenceOf(sim, [](const LayoutStats& l) {
        return l.countdown > 0 ? static_cast<double>(l.countdown) : None;
    });
    chart.marksLabel = "countdown";
    // The layout numbers in this caption are fixed text while the marks follow the game's
    // countdowns, so a change to which layouts are timed has to be repeated here.
    return {"game_time.svg",
            "Game time of a won mission; the black marks are the countdowns of the timed "
            "layouts (18, 21, 24, 26, 27), whose axis they stretch.",
            chart};
}

ReportChart healthLeft(const Simulation& sim) {
    Chart chart = layoutChart(sim, "Health left at the win", "hit points (mean of wins)",
                              perLayout(sim, ofWins(&LayoutStats::meanHealth)));
    chart.top = 100.0;
    // Unlike the countdown, a floor of 0 is passed on as a mark, since it is a real limit on
    // health.
    chart.marks = referenceOf(sim, [](const LayoutStats& l) { return l.healthFloor; });
    chart.marksLabel = "health floor";
    return {"health_left.svg",
            "Hit points left at the winning kill; the black marks are the layouts' health floors.",
            chart};
}

// The title is used twice, as the chart's heading and as the start of the caption, so it must read
// well before "per won mission".
ReportChart reward(const Simulation& sim, const char* file, const char* title, const char* unit,
                   double LayoutStats::*field) {
    Chart chart = layoutChart(sim, title, unit, perLayout(sim, ofWins(field)));
    return {file, std::string(title) + " per won mission (mean); a lost mission earns nothing.",
            chart};
}

ReportChart experienceCurve(const Simulation& sim) {
    Chart chart;
    chart.title = "Experience over the campaign";
    chart.xLabel = "missions played (won or lost)";
    chart.yLabel = "experience";
    chart.style = Chart::Style::Lines;
    for (int m = 0; m <= CurveMissionsShown; ++m) chart.categories.push_back(std::to_string(m));
    for (std::size_t p = 0; p < sim.curves.size(); ++p) {
        ChartSeries one{sim.profiles[p].name, colourOf(p), {}};
        const auto& totals = sim.curves[p].experience;
        // Ends at the shorter of the shown range and the curve: a horizon of 100 fills 101 of the
        // 151 categories and leaves the rest without values.
        for (int m = 0; m <= CurveMissionsShown && m < static_cast<int>(totals.size()); ++m)
            one.values.push_back(totals[static_cast<std::size_t>(m)]);
        chart.series.push_back(one);
    }
    return {"experience_curve.svg",
            "Total experience after each mission of a campaign played in order, each level "
            "replayed until won.",
            chart};
}

// Something out of reach becomes a gap and not a zero, because 0 is a real answer here: a weapon
// without a price is owned after 0 missions.
std::vector<double> missionFigures(const std::vector<std::optional<int>>& reach) {
    std::vector<double> values;
    values.reserve(reach.size());
    for (const auto& missions : reach) values.push_back(missions ? *missions : None);
    return values;
}

ReportChart playerLevels(const Simulation& sim) {
    Chart chart;
    chart.title = "Missions to reach each player level";
    chart.xLabel = "player level";
    chart.yLabel = "missions";
    chart.style = Chart::Style::Lines;
    // The names stop at PlayerLevelsShown but the figures are taken whole, so each list in
    // sim.playerLevels should have been made for that many levels.
    for (int level = 1; level <= PlayerLevelsShown; ++level)
        chart.categories.push_back(std::to_string(level));
    for (std::size_t p = 0; p < sim.playerLevels.size(); ++p)
        chart.series.push_back(
            {sim.profiles[p].name, colourOf(p), missionFigures(sim.playerLevels[p])});
    return {"player_levels.svg", "Missions until the experience passes each level's threshold.",
            chart};
}

ReportChart weaponMissions(const Simulation& sim) {
    Chart chart;
    chart.title = "Missions to afford each weapon";
    chart.xLabel = "weapon";
    chart.yLabel = "missions (saving for it alone)";
    // weaponReach keeps the order of the prices it is given, so values sit under the right names
    // only if sim.weapons was made from this same list.
    for (const WeaponPrice& price : sim.weaponPrices) chart.categories.push_back(price.name);
    for (std::size_t p = 0; p < sim.weapons.size(); ++p) {
        std::vector<std::optional<int>> alone;
        for (const WeaponReach& weapon : sim.weapons[p]) alone.push_back(weapon.alone);
        chart.series.push_back({sim.profiles[p].name, colourOf(p), missionFigures(alone)});
    }
    // Takes the default limit, not one a caller may have handed to findOutliers. The label below
    // spells the number out and has to change with it.
    chart.limit = OutlierLimits{}.mostMissionsToWeapon;
    chart.limitLabel = "40 missions";
    return {"weapons.svg",
            "Missions until the balance first covers each weapon's price (the level-8 prize "
            "counts from that level's win).",
            chart};
}

}  // namespace

// Sets the order of the returned list. The three reward charts share one builder and differ only
// in file name, wording and the mean they read.
std::vector<ReportChart> reportCharts(const Simulation& sim) {
    return {winRate(sim),
            gameTime(sim),
            healthLeft(sim),
            reward(sim, "points.svg", "Reward points (the experience gained)", "points",
                   &LayoutStats::meanPoints),
            reward(sim, "gold.svg", "Gold", "gold", &LayoutStats::meanGold),
            reward(sim, "sp.svg", "SP", "SP", &LayoutStats::meanSp),
            experienceCurve(sim),
            playerLevels(sim),
            weaponMissions(sim)};
}

}  // namespace mg::sim
