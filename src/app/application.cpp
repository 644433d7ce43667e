#include "app/application.hpp"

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
        GameHost host(options, scripted);
        if (scripted) return ScriptRunner(host, std::cout, std::cerr).run(options.scriptFile);
        return host.play();
    } catch (const std::exception& error) {
        std::cerr << "marrowgate: " << error.what() << "\n";
        return 2;
    }
}

}  // namespace mg
