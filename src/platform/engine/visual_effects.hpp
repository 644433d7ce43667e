#pragma once
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/color.hpp"

namespace mg {

// One short-lived thing to see in the world: it starts at a game time and lasts a while.
struct VisualEffect {
    enum class Kind {
        Tracer,     // a short streak flying from `position` to `end`
        Impact,     // a puff and a lasting mark where a bullet met a wall, facing along `normal`
        Explosion,  // a flash, a fireball, sparks, debris and smoke, `size` its radius
        HitPuff,    // a small burst where a bullet met a body
    };

    Kind kind = Kind::Impact;
    glm::vec3 position{0.0f};
    glm::vec3 end{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float size = 0.1f;
    Color color;
    double startTime = 0.0;
    double duration = 0.1;

    // 0 when it starts, 1 when it is over.
    float progressAt(double now) const;
    bool liveAt(double now) const { return now >= startTime && now < startTime + duration; }
};

// The engine's list of transient effects: gameplay pushes muzzle tracers, impact marks,
// explosions and hit puffs as they happen; the world renderer draws the live ones. Times
// are game time, so effects hold still while the game is paused. The list is capped: the
// oldest entries make way, so a long fire fight never grows it; the bullet marks among
// them have a smaller cap of their own.
class VisualEffects {
public:
    static constexpr std::size_t Capacity = 256;
    // A tracer flies at TracerSpeed metres a second, but lasts between these two.
    static constexpr double TracerShortest = 0.035, TracerLongest = 0.12;
    static constexpr float TracerSpeed = 700.0f;
    static constexpr float TracerWidth = 0.012f;
    static constexpr double ImpactSeconds = 20.0;
    // Bullet marks kept at once: past this the oldest mark goes, whatever else is live.
    static constexpr std::size_t MarkCapacity = 48;
    static constexpr double ExplosionSeconds = 1.6;
    static constexpr double HitPuffSeconds = 0.3;

    void tracer(glm::vec3 from, glm::vec3 to, double now);
    void impact(glm::vec3 point, glm::vec3 normal, double now);
    void explosion(glm::vec3 center, float radius, double now);
    void hitPuff(glm::vec3 point, double now);
    void push(const VisualEffect& effect);

    // Every effect pushed and not yet over or pushed out, oldest first.
    const std::vector<VisualEffect>& all() const { return effects; }
    void clear() { effects.clear(); }

private:
    void dropFinished(double now);

    std::vector<VisualEffect> effects;
};

}  // namespace mg
