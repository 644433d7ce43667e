#pragma once
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class Image;
class SceneObject;

// Fades the screen through a full-screen overlay. A fade-out darkens it to the colour and
// then completes the revive: the player is restored where the mission started it, with the
// HUD showing the full health, and a second later the overlay goes and play resumes. A
// fade-in clears it again.
class FadeOverlay : public Component {
public:
    enum class Mode { FadeIn, FadeOut };
    static constexpr double ReviveHold = 1.0;  // black screen after the restore

    SceneObject* overlay = nullptr;  // the overlay object
    Image* overlayImage = nullptr;   // its picture, whose alpha is the fade
    // Starts a fade to colour over seconds of game time.
    void Fade(Color color, float seconds, Mode mode);

private:
    Sequence FadeOut(Color color, float seconds);
    Sequence FadeIn(Color color, float seconds);
    void RestorePlayer();
    void setOpacity(Color color, float opacity);
};

}  // namespace mg
