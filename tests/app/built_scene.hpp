/*
 * Ties a headless game host and its temporary folder to the lifetime of one object. The
 * constructor starts the host and steps it once, so engine() hands out a scene past its first
 * frame. The destructor finishes the host before it deletes the folder.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/game_host.hpp"
#include "app/launch_options.hpp"
#include "platform/engine/engine.hpp"

namespace mg {

// A real scene as the game builds it, started directly on a throw-away data folder, one
// frame run.
class BuiltScene {
public:
    explicit BuiltScene(const std::string& scene, const std::string& purpose)
        : data(std::filesystem::temp_directory_path() /
               ("mg-" + purpose + "-" + std::to_string(::getpid()) + scene)),
          host(options(scene, data), true) {
        host.start();
        step();
    }
    ~BuiltScene() {
        host.finish();
        std::filesystem::remove_all(data);
    }
    BuiltScene(const BuiltScene&) = delete;
    BuiltScene& operator=(const BuiltScene&) = delete;

    Engine& engine() { return host.engine(); }
    void step() { host.step(1.0 / 60.0); }

private:
    static LaunchOptions options(const std::string& scene, const std::filesystem::path& data) {
        LaunchOptions launch;
        launch.dataDir = data;
        launch.scene = scene;
        launch.headless = true;
        return launch;
    }

    // Must stay declared before host: members are initialised in this order, and host's options
    // read the path.
    std::filesystem::path data;
    GameHost host;
};

}  // namespace mg
