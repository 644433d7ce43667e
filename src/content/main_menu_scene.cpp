#include <string>

#include "content/audio_manager_object.hpp"
#include "content/scenes.hpp"
#include "content/widget_factory.hpp"
#include "platform/prefs/prefs.hpp"
#include "player_data/preference_keys.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/sound_names.hpp"

namespace mg {

// A stand-in main menu until the real one is built: the title, the player's balances as
// stored, the menu music, and a play button into the game scene.
void buildMainMenuScene(Engine& engine) {
    AudioManager& audio = addAudioManager(engine, sounds::musicMainMenu);
    auto& root = widgets::canvas(engine, "Canvas");
    widgets::image(root, "Background", Place::fill(), Color::bytes(24, 30, 36));
    widgets::text(root, "Title", Place::at({0.5f, 1.0f}, {0, -160}, {1400, 180}), "MARROWGATE",
                  110.0f);
    widgets::text(root, "goldText", Place::at({0.5f, 0.5f}, {-260, 60}, {480, 90}),
                  "金币 " + std::to_string(Prefs::getInt(keys::gold)), 56.0f);
    widgets::text(root, "spText", Place::at({0.5f, 0.5f}, {260, 60}, {480, 90}),
                  "SP " + std::to_string(Prefs::getInt(keys::secretPoints)), 56.0f);
    widgets::button(root, "PlayButton", Place::at({0.5f, 0.5f}, {0, -160}, {480, 150}), "开始",
                    [&engine, &audio] {
                        audio.PlayButtonClick();
                        engine.loadScene("Game");
                    });
}

}  // namespace mg
