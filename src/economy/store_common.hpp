#pragma once
#include <string_view>

#include "economy/constant_update.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/prefs.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

// What the three store components share.

// One of the audio manager's interface sounds; a scene without an audio manager stays silent.
inline void playStoreSound(const Engine& engine, void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::find(engine)) (audio->*sound)();
}

// Redraws the balances after a sale; the display exists only while the main menu is loaded.
inline void refreshCurrencyDisplay() {
    if (ConstantUpdate::Instance) ConstantUpdate::Instance->UpdateCurrency();
}

// Whether the stored balance under key pays price. Every sale asks at the moment it pays,
// not only when its confirmation opens: a confirmation can outlive the balance it saw. A
// price of nothing is always paid, whatever an edited store holds.
inline bool balanceCovers(std::string_view key, int price) {
    return price <= 0 || Prefs::getInt(key) >= price;
}

// Shows or hides a panel or marker that the scene may leave out.
inline void setShown(SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace mg
