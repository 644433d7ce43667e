#pragma once
#include <optional>
#include <vector>

#include "platform/engine/component.hpp"

namespace mg {

class EnemyHealth;
class GameManager;
class Image;

// The ticks round the crosshair that confirm a shot landed: white for a hit, bigger and
// golden for a head shot, red for a kill. It watches the enemies' hit points and the
// mission's head-shot and kill counts, so every way of hurting an enemy shows alike.
class HitMarker : public Component {
public:
    enum class Kind { Hit, HeadShot, Kill };

    static constexpr double HitSeconds = 0.25;
    static constexpr double KillSeconds = 0.5;

    Image* marker = nullptr;
    GameManager* game = nullptr;

    // What the marker shows now, if anything.
    std::optional<Kind> showing() const;

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    std::optional<Kind> landedThisFrame();
    void draw(double now);

    struct Watched {
        EnemyHealth* health;
        float hitPoints;
    };
    std::vector<Watched> enemies;
    int kills = 0, headShots = 0;
    Kind kind = Kind::Hit;
    double shownAt = -1.0e9;
};

}  // namespace mg
