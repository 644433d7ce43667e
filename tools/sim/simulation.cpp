#include "sim/simulation.hpp"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "mission/game_manager.hpp"
#include "sim/mission_run.hpp"
#include "sim/process_pool.hpp"
#include "sim/progress_bar.hpp"

namespace mg::sim {

namespace {

constexpr int Layouts = GameManager::LayoutCount;

// Task t plays profile t / (layouts * runs), layout (t / runs) % layouts + 1.
MissionPlan planOf(int task, const SimOptions& options) {
    const int perProfile = Layouts * options.runs;
    return {(task % perProfile) / options.runs + 1, task / perProfile,
            options.seed + static_cast<std::uint32_t>(task)};
}

// Where a run's throwaway store goes: in memory where the system has a place for it,
// since a store on disk spends more time in its syncs than the mission takes to play.
std::filesystem::path scratchFolder() {
    std::error_code error;
    std::filesystem::path memory = "/dev/shm";
    if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory(memory, error))
        return memory;
    return std::filesystem::temp_directory_path();
}

// In a run's own process: a fresh data folder for its store, removed afterwards.
std::string playInChild(int task, const SimOptions& options,
                        const std::vector<SkillProfile>& profiles) {
    const MissionPlan plan = planOf(task, options);
    const auto dataDir = scratchFolder() / ("marrowgate-sim-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    const MissionResult result =
        playMission(plan, profiles[static_cast<std::size_t>(plan.profile)].skill, dataDir);
    std::filesystem::remove_all(dataDir);
    return result.toLine();
}

}  // namespace

Simulation simulate(const SimOptions& options) {
    Simulation sim;
    sim.options = options;
    for (const std::string& name : options.profiles) {
        sim.profiles.push_back(*findSkillProfile(name));
        if (name == "competent") sim.competentProfile = static_cast<int>(sim.profiles.size()) - 1;
    }
    const int profileCount = static_cast<int>(sim.profiles.size());
    sim.missions = profileCount * Layouts * options.runs;

    const auto started = std::chrono::steady_clock::now();
    ProgressBar bar(sim.missions, stderr);
    bar.show(0);
    const auto answers = runInProcesses(
        sim.missions, options.jobs,
        [&](int task) { return playInChild(task, options, sim.profiles); },
        [&](int finished) { bar.show(finished); });
    bar.finish();
    sim.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::vector<MissionResult> results;
    for (const auto& answer : answers) {
        const auto result = answer ? MissionResult::fromLine(*answer) : std::nullopt;
        if (result)
            results.push_back(*result);
        else
            ++sim.brokenRuns;
    }
    sim.stats = gatherStats(results, profileCount, Layouts);
    sim.weaponPrices = weaponPrices();
    sim.gadgetPrices = gadgetPrices();
    for (const auto& row : sim.stats) {
        sim.curves.push_back(campaignCurve(row, EconomyHorizon));
        sim.weapons.push_back(weaponReach(sim.curves.back(), sim.weaponPrices));
        sim.playerLevels.push_back(playerLevelReach(sim.curves.back(), PlayerLevelsShown));
    }
    sim.outliers = findOutliers(sim.stats, sim.competentProfile, sim.weapons);
    return sim;
}

}  // namespace mg::sim
