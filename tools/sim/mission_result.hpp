#pragma once
#include <optional>
#include <string>

namespace mg::sim {

// What one bot-played mission came to. The reward figures are those the mission
// credited at its winning kill; a lost mission credits nothing.
struct MissionResult {
    int layout = 0;
    int profile = 0;  // index into the profiles played
    bool won = false;
    std::string reason;    // why it was lost: time, health-floor, dead, time-limit
    double seconds = 0.0;  // game time from set-up to the winning kill or the failure
    float health = 0.0f;   // hit points left
    int kills = 0, enemies = 0, headShots = 0;
    int points = 0, gold = 0, sp = 0;  // points are also the experience gained

    // One line of key=value pairs, the form a run process reports in.
    std::string toLine() const;
    // nullopt when the line is not a whole result.
    static std::optional<MissionResult> fromLine(const std::string& line);
};

}  // namespace mg::sim
