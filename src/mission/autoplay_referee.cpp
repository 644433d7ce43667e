/*
 * Judges a bot-played mission from the outside by reading the live GameManager and the player
 * after each frame. While the result is Playing, update refreshes the figures and then looks for a
 * verdict; summary prints whatever was last stored.
 */
#include "mission/autoplay_referee.hpp"

#include <cstdio>

#include "gameplay/autoplay/autoplay_bot.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

const char* AutoplayReferee::failureCause(const GameManager& game) {
    // Time is tested first, so layout 26, which has both a countdown and a health floor, reports
    // "time" once its count is spent. The countdown test is needed because an untimed layout keeps
    // totalTime at 0.
    if (GameManager::countdownOfLayout(game.levelIndex) > 0 && game.totalTime <= 0) return "time";
    return GameManager::hasHealthFloor(game.levelIndex) ? "health-floor" : "dead";
}

AutoplayReferee::Result AutoplayReferee::update(Engine& engine) {
    // A verdict is final: the figures stay those of the deciding frame.
    if (result != Result::Playing) return result;
    const GameManager* game = GameManager::Instance;
    FirstPersonPlayer* player = FirstPersonPlayer::find(engine);
    if (!game || !player) return result;
    if (auto* bot = player->object().get<AutoplayBot>(); bot && !bot->enabled())
        bot->setEnabled(true);

    layout = game->levelIndex;
    seconds = engine.clock().gameTime() - game->startPlayTime;
    health = player->hitPoints;
    kills = game->enemyKilled;
    enemies = game->totalEnemies;
    headShots = game->headShot;
    // Completion is tested first, so a win seen in the frame that passes the time limit still
    // counts.
    if (game->isLevelCompleted) {
        result = Result::Won;
    } else if (game->isLevelFailed) {
        result = Result::Lost;
        reason = failureCause(*game);
    } else if (seconds >= GameTimeLimit) {
        result = Result::Lost;
        reason = "time-limit";
    }
    return result;
}

std::string AutoplayReferee::summary() const {
    const char* shown = result == Result::Won ? "won" : result == Result::Lost ? "lost" : "playing";
    char line[160];
    std::snprintf(line, sizeof line,
                  "layout=%d result=%s%s%s time=%.1f health=%.1f kills=%d/%d headshots=%d", layout,
                  shown, *reason ? " reason=" : "", reason, seconds, health, kills, enemies,
                  headShots);
    return line;
}

}  // namespace mg
