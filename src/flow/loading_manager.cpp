/*
 * The death count is cleared before the sequence starts, so the store already holds zero through
 * both waits and when the scene load is requested.
 */
#include "flow/loading_manager.hpp"

#include "platform/engine/engine.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

void LoadingManager::onEnable() {
    Prefs::setInt(keys::death, 0);
    startSequence(LoadScene());
}

Sequence LoadingManager::LoadScene() {
    co_await wait(StepSeconds);
    co_await wait(StepSeconds);
    engine().loadScene(scenes::game);
}

}  // namespace mg
