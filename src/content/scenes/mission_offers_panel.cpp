#include "content/scenes/mission_offers_panel.hpp"

#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/input/input.hpp"

namespace mg {

void MissionOffersPanel::onLateFrame() {
    const Input* input = services().input;
    if (input && (input->keyPressed(Key::B) || input->padPressed(PadButton::Back))) open();
    RewardedOffersPanel::onLateFrame();
}

bool MissionOffersPanel::mayOpen() const {
    // Not while a failure or its revive runs (the black screen would lie over the offers),
    // nor once the mission is won.
    return game->fpsUICanvasPanel->activeInScene() && engine().clock().timeScale() > 0.0 &&
           !game->fpsPlayer->dead() && !game->isLevelFailed && !game->isLevelCompleted;
}

void MissionOffersPanel::coverScene() {
    game->DisableHudIcons();
    game->fpsUICanvasPanel->setActive(false);
    engine().clock().setTimeScale(0.0);
}

void MissionOffersPanel::uncoverScene() {
    engine().clock().setTimeScale(1.0);
    game->fpsUICanvasPanel->setActive(true);
    game->EnableHudIcons();
}

}  // namespace mg
