#include "app/application.hpp"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/game_host.hpp"
#include "app/launch_options.hpp"
#include "app/replay/replay_runner.hpp"
#include "app/script_runner.hpp"

namespace mg {

namespace {

// Ends a played run once the host has closed its store. What is left (the window and its
// GL context, the sound device, the pictures and sounds loaded) is the system's to reclaim
// with the process: unwinding it piece by piece was a third of a short run, the sound
// device alone waiting out two buffers as it closed. A sanitized build unwinds all the same,
// so that its leak check sees the whole run.
int endPlayedRun(GameHost& host, int exitCode) {
    host.finish();
#ifdef MG_SANITIZED
    return exitCode;
#else
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(exitCode);
#endif
}

}  // namespace

int runApplication(int argc, char** argv) {
    LaunchOptions options;
    if (const auto exitCode = parseLaunchOptions(argc, argv, options)) return *exitCode;
    try {
        const bool scripted = !options.scriptFile.empty();
        // A script's prints reach a process that reads them as they come, one line at a
        // time, even if this one is killed the moment after.
        if (scripted) std::setvbuf(stdout, nullptr, _IOLBF, 0);
        if (!options.replayFile.empty()) {
            const Replay replay = readReplayFile(options.replayFile.string());
            GameHost host(options, false);
            return endPlayedRun(host, replayMission(host, replay, std::cout, std::cerr));
        }
        GameHost host(options, scripted);
        if (scripted) return ScriptRunner(host, std::cout, std::cerr).run(options.scriptFile);
        return endPlayedRun(host, host.play());
    } catch (const std::exception& error) {
        std::cerr << "marrowgate: " << error.what() << "\n";
        return 2;
    }
}

}  // namespace mg
