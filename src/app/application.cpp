#include "app/application.hpp"

#include <cstdio>
#include <iostream>

#include "app/game_host.hpp"
#include "app/launch_options.hpp"
#include "app/script_runner.hpp"

namespace mg {

int runApplication(int argc, char** argv) {
    LaunchOptions options;
    if (const auto exitCode = parseLaunchOptions(argc, argv, options)) return *exitCode;
    try {
        const bool scripted = !options.scriptFile.empty();
        // A script's prints reach a process that reads them as they come, one line at a
        // time, even if this one is killed the moment after.
        if (scripted) std::setvbuf(stdout, nullptr, _IOLBF, 0);
        GameHost host(options, scripted);
        if (scripted) return ScriptRunner(host, std::cout, std::cerr).run(options.scriptFile);
        return host.play();
    } catch (const std::exception& error) {
        std::cerr << "marrowgate: " << error.what() << "\n";
        return 2;
    }
}

}  // namespace mg
