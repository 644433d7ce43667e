#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"

namespace mg {

// One solid piece of an object's look, placed in the object's own frame (its scale applies).
struct RenderPart {
    enum class Kind { Box, Capsule, Sphere, Cylinder };
    // What a part is made of: a texture the renderer lays over its colour (Plain: none).
    enum class Surface : std::uint8_t {
        Plain,
        Concrete,
        Brick,
        Plaster,
        Wood,
        Metal,
        Sand,
        Grass,
        Netting,
    };
    // A limb's parts (a leg and its boot) swing together with the walk cycle about the top
    // of the limb's highest part (hip or shoulder); a left leg moves with the right arm, as
    // people walk.
    enum class Limb { None, LeftLeg, RightLeg, LeftArm, RightArm };

    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    // Full extents: a box's width, height and depth; a capsule's or a cylinder's diameter
    // (x) and total height along its y axis (y); a sphere's diameter (x).
    glm::vec3 size{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Color color;
    Limb limb = Limb::None;
    Surface surface = Surface::Plain;
};

// A still model (a prop: a sandbag, a crate, a drum) drawn to fill a box in the object's
// frame: the model's own extent stretched over the box's full size, turned by rotation. Its
// materials of the side's colour take `color`.
struct ModelPart {
    std::string model;  // one of the game's model files, named without folder or extension
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Color color;
};

// What the world renderer draws for an object: a few coloured boxes, capsules, cylinders and
// spheres, some of them textured, and still models.
// Level boxes, soldiers, weapon models and grenades all carry one. Drawn only while the
// object is active in the scene and the shape is visible. Shapes below the camera's object
// (the weapon in hand) are drawn over the world, so that they never sink into a wall.
//
// The animation fields are for the eye only: they move nothing that the game tests or
// collides with.
class RenderShape : public Component {
public:
    static constexpr float LimbSwingDegrees = 35.0f;  // at a full stride
    static constexpr double FlashSeconds = 0.18;
    static constexpr double MuzzleFlashSeconds = 0.05;

    std::vector<RenderPart> parts;
    std::vector<ModelPart> models;
    Color tint;  // multiplies every part's colour (hit flashes, fading bodies)
    bool visible = true;
    // Weapon models: where the shots leave the barrel, in the object's frame.
    std::optional<glm::vec3> muzzle;
    float muzzleFlashScale = 1.0f;  // a soldier's flash is drawn larger, to be seen afar
    // Weapon models: where the eye is when aiming, on the line over the sights behind them,
    // in the object's frame; aiming brings this point to the eye.
    std::optional<glm::vec3> sights;
    // Textures on a stationary shape tile by world position, so that neighbouring walls
    // meet seamlessly; on a moving one (a soldier, the weapon in hand) they travel with it.
    bool stationary = true;

    // The walk cycle: the phase in radians and how much of a full stride (0 stands still).
    float gaitPhase = 0.0f;
    float gaitAmount = 0.0f;
    // A pulse toward flashColor that fades over FlashSeconds of game time from flashTime.
    Color flashColor{1.0f, 1.0f, 1.0f, 1.0f};
    float flashStrength = 0.0f;
    double flashTime = -1.0e9;
    // Game time of the last shot from the muzzle, for its flash.
    double muzzleFlashTime = -1.0e9;
    // A displacement in the object's frame ahead of the parts: recoil and reload motion.
    glm::vec3 poseOffset{0.0f};
    glm::quat poseRotation{1.0f, 0.0f, 0.0f, 0.0f};

    RenderShape& box(glm::vec3 center, glm::vec3 size, Color color,
                     glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    RenderShape& capsule(glm::vec3 center, float radius, float height, Color color);
    RenderShape& sphere(glm::vec3 center, float radius, Color color);
    // Flat ends, along its y axis turned by rotation.
    RenderShape& cylinder(glm::vec3 center, float radius, float height, Color color,
                          glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    RenderShape& model(std::string name, glm::vec3 center, glm::vec3 size, Color color,
                       glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Marks the part added last as a limb of the walk cycle.
    RenderShape& asLimb(RenderPart::Limb limb);
    // Gives the part added last a textured surface.
    RenderShape& madeOf(RenderPart::Surface surface);

    // Starts a flash pulse at game time now.
    void flash(Color color, float strength, double now);
    // How strongly the flash shows at game time now, 0 to 1.
    float flashAt(double now) const;
    bool muzzleFlashShownAt(double now) const;
    // The swing of a limb for the current gait, in degrees about the part's x axis.
    float limbSwingDegrees(RenderPart::Limb limb) const;
};

}  // namespace mg
