#include "sim/mission_run.hpp"

#include "app/game_host.hpp"
#include "gameplay/autoplay/autoplay_bot.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "mission/autoplay_referee.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/scene_object.hpp"
#include "sim/campaign_loadout.hpp"

namespace mg::sim {

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
// A minute past the referee's own limit: only a mission scene that never came up runs
// this long.
constexpr long MostFrames = static_cast<long>((AutoplayReferee::GameTimeLimit + 60.0) * 60.0);

// The bot of the mission's player, once the scene has it.
AutoplayBot* botOf(Engine& engine) {
    FirstPersonPlayer* player = FirstPersonPlayer::find(engine);
    return player ? player->object().get<AutoplayBot>() : nullptr;
}

}  // namespace

MissionResult playMission(const MissionPlan& plan, const AutoplaySkill& skill,
                          const std::filesystem::path& dataDir) {
    LaunchOptions options;
    options.dataDir = dataDir;
    options.headless = true;
    options.autoplay = true;
    options.level = plan.layout;
    options.seed = plan.seed;
    GameHost host(options, false);
    host.start();
    storeLoadout(campaignLoadoutBefore(plan.layout));

    AutoplayReferee referee;
    bool skilled = false;
    for (long frame = 0;
         frame < MostFrames && referee.outcome() == AutoplayReferee::Result::Playing; ++frame) {
        host.step(FrameSeconds);
        // Before the referee hands the player over, so the bot's first move has its skill.
        if (!skilled)
            if (AutoplayBot* bot = botOf(host.engine())) {
                bot->skill = skill;
                skilled = true;
            }
        referee.update(host.engine());
    }

    MissionResult result;
    result.layout = plan.layout;
    result.profile = plan.profile;
    result.won = referee.outcome() == AutoplayReferee::Result::Won;
    result.reason =
        referee.outcome() == AutoplayReferee::Result::Playing ? "no-mission" : referee.lossReason();
    result.seconds = referee.gameSeconds();
    result.health = referee.healthLeft();
    result.kills = referee.killCount();
    result.headShots = referee.headShotCount();
    if (const GameManager* game = GameManager::Instance) {
        result.enemies = game->totalEnemies;
        if (result.won) {
            result.points = game->totalReward;
            result.gold = game->gold;
            result.sp = game->sp;
        }
    }
    return result;
}

}  // namespace mg::sim
