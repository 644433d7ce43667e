#pragma once
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/services/scripted_device.hpp"
#include "player_data/save_state.hpp"

namespace mg {

// One run of the game on a memory store with every scene registered, as the application
// builds it, and a scripted device whose busy indicator the tests watch. The store is
// bound for the life of the run; a run starts with the boot flag of the process clear.
class BootRun {
public:
    static constexpr double Frame = 1.0 / 60.0;

    explicit BootRun(MemoryPreferenceStore& store);
    ~BootRun();
    BootRun(const BootRun&) = delete;
    BootRun& operator=(const BootRun&) = delete;

    // Stores record under "save" as the game would.
    static void storeRecord(MemoryPreferenceStore& store, const SaveState& record);
    // The record stored under "save" now; fails the test when it does not read.
    static SaveState storedRecord(const MemoryPreferenceStore& store);

    // Queues scene and runs frames of 1/60 s until seconds of game time have passed.
    void start(const std::string& scene, double seconds);
    void runFor(double seconds);
    void press(const std::string& buttonPath);

    Engine engine;
    ScriptedDevice device{"com.marrowgate.test", "Marrowgate"};
};

}  // namespace mg
