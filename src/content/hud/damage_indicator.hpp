#pragma once
#include <array>

#include <glm/glm.hpp>

#include "content/hud/edge_glow.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class FirstPersonPlayer;
class Image;

// Shows a hit taken: a short red flash over the whole screen and, when the shooter is
// known, a red arc at the screen edge toward them (the top edge ahead, the bottom behind).
// A shot from between two edges lights both, each by how nearly it points there, and the
// arcs follow the shooter as the player turns until they fade. While the player is well the
// arcs keep to the edge; below a quarter of his health they reach further in.
class DamageIndicator : public Component {
public:
    enum Edge { Front, Right, Behind, Left };
    static constexpr double ArcSeconds = 1.6;
    static constexpr double FlashSeconds = 0.35;
    // An arc shows only when the shooter lies this close to its direction (cosine).
    static constexpr float ArcThreshold = 0.3f;
    // Above this share of full health an arc is held to a band along its edge, this share
    // of its full depth, so that the view stays clear while the player is well.
    static constexpr float WoundedShare = 0.25f;
    static constexpr float EdgeBandShare = 0.4f;

    FirstPersonPlayer* player = nullptr;
    std::array<Image*, 4> arcs{};  // by Edge
    EdgeGlow flash;

    // The shooter's direction from the player's view, degrees clockwise from straight ahead
    // (90: on the right).
    static float bearingDegrees(glm::vec3 forward, glm::vec3 eye, glm::vec3 shooter);
    // How strongly each edge's arc shows for a shooter at this bearing, 0 to 1.
    static std::array<float, 4> edgeWeights(float bearingDegrees);

protected:
    void onStart() override;
    void onLateFrame() override;

private:
    void draw(double now);

    std::array<glm::vec2, 4> fullSizes{};  // each arc's size as built, by Edge
};

}  // namespace mg
