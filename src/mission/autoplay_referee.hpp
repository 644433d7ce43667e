#pragma once
#include <string>

namespace mg {

class Engine;
class GameManager;

// Runs a mission for the bot and calls the result: it hands the player to the bot as soon
// as the mission scene is up; the mission is won when the completion flow starts (the
// last kill), lost when the failure sequence starts (the reason is "time", "health-floor"
// or "dead"), and lost as well when the bot has not finished within GameTimeLimit of
// game time (a layout it cannot finish).
class AutoplayReferee {
public:
    enum class Result { Playing, Won, Lost };
    static constexpr double GameTimeLimit = 15.0 * 60.0;

    // Called after every frame.
    Result update(Engine& engine);
    // One line: layout, result, game time, health, kills and head shots.
    std::string summary() const;

    // The call so far and the figures it was made on.
    Result outcome() const { return result; }
    const char* lossReason() const { return reason; }  // empty unless lost
    double gameSeconds() const { return seconds; }
    float healthLeft() const { return health; }
    int killCount() const { return kills; }
    int headShotCount() const { return headShots; }

private:
    static const char* failureCause(const GameManager& game);

    Result result = Result::Playing;
    const char* reason = "";
    int layout = 0;
    double seconds = 0.0;
    float health = 0.0f;
    int kills = 0, enemies = 0, headShots = 0;
};

}  // namespace mg
