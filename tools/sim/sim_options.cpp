/*
 * Fills a SimOptions from the command line, keeping its preset values for options not given.
 * Syntax and ranges are checked first, then the hands' names, and last the job count is settled.
 * An empty result means carry on.
 */
#include "sim/sim_options.hpp"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <thread>

#include "sim/skill_profiles.hpp"

namespace mg::sim {

namespace {

constexpr int UsageError = 2;

}  // namespace

std::optional<int> parseSimOptions(int argc, char** argv, SimOptions& options) {
    CLI::App cli{"Plays every layout with the bot at several skills and writes a balance report.",
                 "marrowgate-sim"};
    cli.add_option("--runs", options.runs, "Runs per layout and hand")->check(CLI::Range(1, 1000));
    cli.add_option("--profiles", options.profiles, "Hands to play, of novice, competent, expert")
        ->delimiter(',');
    cli.add_option("--jobs", options.jobs, "Missions played at a time (default: one per core)")
        ->check(CLI::Range(1, 1024));
    cli.add_option("--out", options.out,
                   "Folder for report.md and the charts (default: docs/balance)");
    cli.add_option("--seed", options.seed, "Seed of the first run; each run has its own");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help as a ParseError too; exit prints the text and returns 0 for it. Its
        // other codes all become 2.
        return cli.exit(error) == 0 ? 0 : UsageError;
    }
    // simulate dereferences the lookup of each name, so unknown ones must stop here.
    for (const std::string& name : options.profiles)
        if (!findSkillProfile(name)) {
            std::fprintf(stderr, "marrowgate-sim: no hand named \"%s\"\n", name.c_str());
            return UsageError;
        }
    if (options.profiles.empty()) {
        std::fprintf(stderr, "marrowgate-sim: --profiles names no hand\n");
        return UsageError;
    }
    // Zero means --jobs was not given. hardware_concurrency may return 0, hence the minimum of
    // one.
    if (options.jobs == 0)
        options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::nullopt;
}

}  // namespace mg::sim
