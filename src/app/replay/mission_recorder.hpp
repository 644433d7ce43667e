#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>
#include "platform/input/screen_insets.hpp"

#include "app/replay/replay_file.hpp"

namespace mg {

class Engine;
class PreferenceStore;

// Records every mission as it is played: it starts when a frame is about to load the
// mission scene (a restart starts a new one) and ends when a frame leaves it or the game
// ends. Each second of play reaches the file as it ends, so a process killed mid-mission
// keeps all but the last second. In the folder of recordings the newest few are kept.
class MissionRecorder {
public:
    static constexpr int KeptRecordings = 5;

    // What the recorder reads of the running game.
    struct Game {
        Engine& engine;
        PreferenceStore& store;
        glm::ivec2 screen;
        ScreenInsets insets;  // kept as the recording's first input when the display hides any
        bool autoplay;
        const VideoAds& ads;  // asked whether placement is ready as a recording starts
        std::string_view placement;
    };

    // Each mission a new file in folder, with the newest KeptRecordings kept; with
    // keepCutOff, one that never ended moves to folder/cut-off/ instead of going.
    static MissionRecorder intoFolder(std::filesystem::path folder, bool keepCutOff);
    // The first mission into file (the rest are not recorded).
    static MissionRecorder intoFile(std::filesystem::path file);

    // The input delivered before the next frame.
    void input(const InputEvent& event);
    // An answer the game had from the video service during the frame.
    void advertReady(bool ready);
    void advertResult(ShowResult result);

    // Before each frame of ticks; network() is asked as a recording starts and once a
    // second while it goes on (the system's answer takes a system call).
    void beforeFrame(const Game& game, std::uint32_t ticks, const std::function<bool()>& network);
    void afterFrame(const Game& game);
    // The game ends: the recording under way, if any, ends too.
    void finish(const Game& game);

    bool recording() const { return encoder.has_value(); }
    // The file of the recording under way or of the last one.
    const std::filesystem::path& file() const { return current; }
    // What that file holds so far, for watching the mission again without reading it back.
    const std::string& bytes() const { return written; }

private:
    MissionRecorder(std::filesystem::path where, bool rolling, bool keepingCutOff)
        : target(std::move(where)), rollingFolder(rolling), keepCutOff(keepingCutOff) {}
    void start(const Game& game, bool networkReachable);
    void stop(const Game& game);
    void write();
    void pruneOldRecordings() const;

    std::filesystem::path target;
    bool rollingFolder;
    bool keepCutOff;
    bool done = false;  // a single file's one mission is over
    std::filesystem::path current;
    std::ofstream out;
    std::string written;
    std::optional<ReplayEncoder> encoder;
    std::vector<InputEvent> pendingInput;
    std::optional<bool> lastAdvertReady;
    bool lastNetwork = true;
    std::uint64_t elapsedTicks = 0;
    std::uint32_t secondsWritten = 0;
};

}  // namespace mg
