#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class Text;

// Animates a banner each time it is shown: its text pops in large and settles to its own
// size, holds, then fades out. The mission hides it at the next body hit; otherwise it is
// hidden once it has faded (DestroyAfterTime on the same object).
class BannerPop : public Component {
public:
    static constexpr double PopSeconds = 0.18;
    static constexpr float PopScale = 1.8f;  // size at the first frame, over the settled size
    static constexpr double HoldSeconds = 0.7;
    static constexpr double FadeSeconds = 0.5;

    // The size and opacity for a banner shown that many game seconds ago.
    static float scaleAt(double shown);
    static float opacityAt(double shown);

protected:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

private:
    void draw();

    Text* label = nullptr;
    float fontSize = 0.0f;
    float opacity = 1.0f;
    double shown = 0.0;
};

}  // namespace mg
