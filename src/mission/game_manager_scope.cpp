#include "mission/game_manager.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

namespace {

// A scoped rifle's overlay, and its two first-person models (plain and upgraded), which
// stand aside while the overlay is up.
struct ScopedRifle {
    SceneObject* overlay;
    SceneObject* model;
    SceneObject* upgradedModel;
};

}  // namespace

void GameManager::ShowScope() {
    // A model is in hand only while its weapon's object, and so the model, is active.
    const auto aim = [](const ScopedRifle& rifle, SceneObject* otherOverlay) {
        const bool upgraded = rifle.upgradedModel->activeInScene();
        if (!rifle.model->activeInScene() && !upgraded) return;
        // Each rifle has its own reticle, the upgrade another.
        if (SceneObject* reticle = rifle.overlay->child("Reticle")) reticle->setActive(!upgraded);
        if (SceneObject* reticle = rifle.overlay->child("ReticleUpgraded"))
            reticle->setActive(upgraded);
        rifle.overlay->setActive(true);
        otherOverlay->setActive(false);
        rifle.model->setActive(false);
        rifle.upgradedModel->setActive(false);
    };
    aim({scopeImage_1, sniper_1, sniper_1_Updated}, scopeImage_2);
    aim({scopeImage_2, sniper_2, sniper_2_Updated}, scopeImage_1);
}

void GameManager::HideScope() {
    const auto release = [this](SceneObject* model, SceneObject* upgradedModel) {
        if (model->activeInScene() && upgradedModel->activeInScene()) return;
        scopeImage_1->setActive(false);
        scopeImage_2->setActive(false);
        model->setActive(true);
        upgradedModel->setActive(true);
    };
    release(sniper_1, sniper_1_Updated);
    release(sniper_2, sniper_2_Updated);
}

}  // namespace mg
