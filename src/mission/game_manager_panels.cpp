/*
 * Switches the mission's panels so that one shows at a time, and turns the HUD markers on or off
 * together.
 */
#include "gameplay/enemies/hud_marker.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

void GameManager::ShowPanel(SceneObject* panelToShow) {
    // The wanted panel is switched off with the rest before it is switched on. videoRewardPanel is
    // not in this list and keeps its state.
    for (SceneObject* panel : {fpsUICanvasPanel, settingPanel, hudEditorPanel, levelPausePanel,
                               levelFailPanel, levelCompleteLabel, levelCompletePanel, levelUpPanel,
                               rateUsPanel, rewardPanel, loadingPanel})
        panel->setActive(false);
    panelToShow->setActive(true);
}

void GameManager::EnableHudIcons() {
    setHudIcons(true);
}

void GameManager::DisableHudIcons() {
    setHudIcons(false);
}

void GameManager::setHudIcons(bool enabled) {
    // Searched afresh on each call, so markers created since the last one are included.
    hudIcons = engine().findAll<HudMarker>();
    for (HudMarker* marker : hudIcons) marker->setEnabled(enabled);
}

}  // namespace mg
