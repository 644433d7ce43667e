/*
 * Checks the steps that turn a shape or a visual effect into instance lists, the boxes, spheres,
 * cylinders and sprites with a matrix and colour each, without a window or a picture. The unit
 * meshes come first, because the later tests read sizes and places from the matrices on the
 * understanding that a mesh is one unit across and centred on the origin. Shapes then go through
 * ShapeInstancer and effects through EffectInstancer. Both append to the lists they are given, so
 * lists used twice must be cleared in between. Time is passed in as a number, so a test can look
 * at a moment without running frames.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "frontend/world/effect_instancer.hpp"
#include "frontend/world/primitive_mesh.hpp"
#include "frontend/world/shape_instancer.hpp"
#include "frontend/world/world_instance.hpp"
#include "frontend/world/world_textures.hpp"
#include "frontend/world/world_view.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/visual_effects.hpp"

namespace mg {
namespace {

// The w of 1 makes the matrix's translation count. A unit mesh spans -0.5 to 0.5, so {0, 0.5f, 0}
// gives the middle of an instance's top and the zero vector its centre.
glm::vec3 transformed(const glm::mat4& m, glm::vec3 p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

TEST(PrimitiveMesh, EveryTriangleFacesOutwardAndFitsTheUnitSize) {
    struct Case {
        const char* what;
        PrimitiveMesh mesh;
    };
    const Case cases[] = {{"cube", PrimitiveMesh::cube()},
                          {"sphere", PrimitiveMesh::sphere(8, 12)},
                          {"cylinder", PrimitiveMesh::cylinder(10)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.mesh.indices.size() % 3, 0u);
        for (const auto& v : c.mesh.vertices) {
            // What is left after taking off 0.5 and clamping at zero is how far the vertex sticks
            // out of the unit cube, so any vertex inside it gives 0.
            EXPECT_LE(glm::length(glm::max(glm::abs(v.position) - 0.5f, 0.0f)), 1e-5f);
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        // Counter-clockwise seen from outside: the winding's normal leads away from the
        // middle and agrees with the vertex normals. (Sphere poles give empty triangles.)
        for (std::size_t i = 0; i < c.mesh.indices.size(); i += 3) {
            const auto& a = c.mesh.vertices[c.mesh.indices[i]];
            const auto& b = c.mesh.vertices[c.mesh.indices[i + 1]];
            const auto& d = c.mesh.vertices[c.mesh.indices[i + 2]];
            const glm::vec3 winding = glm::cross(b.position - a.position, d.position - a.position);
            // The cross product's length is twice the triangle's area. An empty triangle has no
            // direction to test, and its zero dot products would fail the strict comparisons
            // below.
            if (glm::length(winding) < 1e-6f) continue;
            // The sum of the corners is three times the triangle's middle, which points outward
            // because the mesh is centred on the origin.
            EXPECT_GT(glm::dot(winding, a.position + b.position + d.position), 0.0f) << i;
            EXPECT_GT(glm::dot(winding, a.normal + b.normal + d.normal), 0.0f) << i;
        }
    }
}

class ShapeInstances : public ::testing::Test {
protected:
    Engine engine;
    // Initialised from engine, so engine has to stay declared above it.
    RenderShape& shape = engine.createObject("soldier").add<RenderShape>();
    InstanceLists lists;
};

TEST_F(ShapeInstances, PartsTakeTheObjectsPlaceTintAndKind) {
    shape.box({0, 1, 0}, {2, 1, 1}, Color{1, 0, 0, 1})
        .sphere({0, 2, 0}, 0.25f, Color{0, 1, 0, 1})
        .capsule({1, 1, 0}, 0.1f, 1.0f, Color{0, 0, 1, 1});
    shape.tint = Color{0.5f, 1, 1, 1};
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), {10, 0, -5});
    ShapeInstancer::append(shape, world, 0.0, lists);

    ASSERT_EQ(lists.boxes.size(), 1u);
    ASSERT_EQ(lists.spheres.size(), 3u);  // the head and the capsule's two ends
    ASSERT_EQ(lists.cylinders.size(), 1u);
    // The box's far corner is its centre plus half its size, {1, 1.5, 0.5}, moved by {10, 0, -5}.
    EXPECT_EQ(transformed(lists.boxes[0].model, glm::vec3(0.5f)), glm::vec3(11, 1.5f, -4.5f));
    // The tint multiplies the part's colour: red 1 * 0.5 * 255 = 127.5, rounded to 128, while
    // green and blue stay 0 under a tint of 1.
    EXPECT_EQ(lists.boxes[0].color, (std::array<std::uint8_t, 4>{128, 0, 0, 255}));
    // The capsule's body stops a radius short of each end; the ends sit there.
    EXPECT_NEAR(transformed(lists.cylinders[0].model, {0, 0.5f, 0}).y, 1.4f, 1e-5f);
    // The capsule is 1 m tall about y = 1, so it ends at 1.5. The end sphere, centred at 1.4 with
    // a radius of 0.1, reaches exactly that height.
    EXPECT_NEAR(transformed(lists.spheres[2].model, {0, 0.5f, 0}).y, 1.5f, 1e-5f);

    const ShapeBounds bounds = ShapeInstancer::bounds(shape, world);
    // Each limit comes from a different part: the box's left side at 10 - 1, the sphere's top at 2
    // + 0.25, and the capsule's side at 10 + 1 + 0.1, just past the box's 11.
    EXPECT_NEAR(bounds.min.x, 9.0f, 1e-5f);
    EXPECT_NEAR(bounds.max.y, 2.25f, 1e-5f);
    EXPECT_NEAR(bounds.max.x, 11.1f, 1e-5f);
}

TEST_F(ShapeInstances, LimbsSwingOppositeWaysAboutTheirJoint) {
    using Limb = RenderPart::Limb;
    // Legs from the hip (0.9 m) down, each with a boot that swings with it.
    shape.box({-0.1f, 0.5f, 0}, {0.2f, 0.8f, 0.2f}, Color{}).asLimb(Limb::LeftLeg);
    shape.box({-0.1f, 0.05f, 0}, {0.2f, 0.1f, 0.3f}, Color{}).asLimb(Limb::LeftLeg);
    shape.box({0.1f, 0.5f, 0}, {0.2f, 0.8f, 0.2f}, Color{}).asLimb(Limb::RightLeg);
    shape.box({0, 1.2f, 0}, {0.5f, 0.6f, 0.3f}, Color{});  // the body stays put
    shape.gaitAmount = 1.0f;
    shape.gaitPhase = glm::half_pi<float>();  // a full stride one way
    ShapeInstancer::append(shape, glm::mat4(1.0f), 0.0, lists);
    ASSERT_EQ(lists.boxes.size(), 4u);

    // The leg is 0.8 m tall about y = 0.5, so its top is the 0.9 m joint, the one point of it that
    // a swing leaves in place. Its centre, used as the knee, hangs 0.4 m lower and does move.
    const glm::vec3 leftHip = transformed(lists.boxes[0].model, {0, 0.5f, 0});
    const glm::vec3 leftKnee = transformed(lists.boxes[0].model, {0, 0, 0});
    const glm::vec3 leftBoot = transformed(lists.boxes[1].model, {0, 0, 0});
    const glm::vec3 rightKnee = transformed(lists.boxes[2].model, {0, 0, 0});
    EXPECT_NEAR(leftHip.y, 0.9f, 1e-5f);
    EXPECT_NEAR(leftHip.z, 0.0f, 1e-5f);
    // The two feet go opposite ways along the walking direction, boot with its leg.
    EXPECT_GT(std::abs(leftKnee.z), 0.1f);
    // A negative product means the two z values have opposite signs, whichever leg happens to
    // lead; the boot's positive product below means the same sign.
    EXPECT_LT(leftKnee.z * rightKnee.z, 0.0f);
    EXPECT_GT(leftBoot.z * leftKnee.z, 0.0f);
    EXPECT_EQ(transformed(lists.boxes[3].model, glm::vec3(0)), glm::vec3(0, 1.2f, 0));

    lists.clear();
    // The phase is still at a full stride, so this shows that the amount scales the swing: at 0
    // the leg hangs straight whatever the phase.
    shape.gaitAmount = 0.0f;
    ShapeInstancer::append(shape, glm::mat4(1.0f), 0.0, lists);
    EXPECT_NEAR(transformed(lists.boxes[0].model, {0, 0, 0}).z, 0.0f, 1e-6f);
}

TEST_F(ShapeInstances, FlashPulsesTowardItsColourAndFades) {
    shape.box({0, 0, 0}, {1, 1, 1}, Color{0, 0, 0, 1});
    shape.flash(Color{1, 0, 0, 1}, 1.0f, 10.0);
    struct Case {
        double now;
        std::uint8_t red;
    };
    // The part is black, so its red channel shows the flash alone. It is full at the start time of
    // 10, half (127.5) midway and gone at the end, and a time before the start shows nothing.
    const Case cases[] = {{10.0, 255},
                          {10.0 + 0.5 * RenderShape::FlashSeconds, 128},
                          {10.0 + RenderShape::FlashSeconds, 0},
                          {9.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        lists.clear();
        ShapeInstancer::append(shape, glm::mat4(1.0f), c.now, lists);
        EXPECT_NEAR(lists.boxes[0].color[0], c.red, 1);
        EXPECT_EQ(lists.boxes[0].color[1], 0);
    }
}

TEST_F(ShapeInstances, PoseMovesTheWholeModelInItsOwnFrame) {
    shape.box({0, 0, -0.2f}, {0.05f, 0.05f, 0.4f}, Color{});
    shape.poseOffset = {0, 0, 0.05f};  // kicked back toward the eye
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), {0, 1, 0});
    ShapeInstancer::append(shape, turned, 0.0, lists);
    const glm::vec3 centre = transformed(lists.boxes[0].model, glm::vec3(0));
    // Turned a quarter left, the object looks along world -x: the part 20 cm ahead, kicked
    // 5 cm back toward the eye, sits 15 cm along -x.
    EXPECT_NEAR(centre.x, -0.15f, 1e-5f);
    // An offset applied along the world's axes instead would leave the part at x = -0.2, z = 0.05,
    // so the two checks together tell the frames apart.
    EXPECT_NEAR(centre.z, 0.0f, 1e-5f);
}

TEST_F(ShapeInstances, PartsCarryTheirSurfacesTexture) {
    using Surface = RenderPart::Surface;
    shape.box({0, 0, 0}, {1, 1, 1}, Color{}).madeOf(Surface::Brick);
    shape.box({0, 2, 0}, {1, 1, 1}, Color{});
    ShapeInstancer::append(shape, glm::mat4(1.0f), 0.0, lists);
    ASSERT_EQ(lists.boxes.size(), 2u);
    // The layer is stored plus one, which keeps 0 free to mean no texture even though layers count
    // from 0.
    EXPECT_EQ(lists.boxes[0].shading[3], world_textures::layerOf("brick") + 1);
    EXPECT_EQ(lists.boxes[1].shading[3], 0) << "plain colour";

    // A moving shape's texture travels with it.
    lists.clear();
    shape.stationary = false;
    ShapeInstancer::append(shape, glm::mat4(1.0f), 0.0, lists);
    EXPECT_EQ(lists.boxes[0].shading[3],
              (world_textures::layerOf("brick") + 1) | WorldInstance::FollowsObject);
}

int textureLayer(const WorldInstance& instance) {
    // The low six bits hold the layer plus one; the mask drops flags kept above them. An
    // untextured instance gives -1, which matches no layer.
    return (instance.shading[3] & 63) - 1;
}

class EffectInstances : public ::testing::Test {
protected:
    // An eye at the origin looking along -z.
    WorldView view = WorldView::look(glm::mat4(1.0f), 60.0f, 16.0f / 9.0f, 0.1f, 200.0f);
    VisualEffects effects;

    // Fills new lists on each call, so moments can be compared without clearing. It shows the
    // first effect only, so a test must add its effect before calling this.
    InstanceLists at(double now) {
        InstanceLists out;
        EffectInstancer::append(effects.all().front(), now, view, out);
        return out;
    }
};

TEST_F(EffectInstances, ATracerIsAThinShortStreakFlyingAlongTheShot) {
    effects.tracer({0.2f, -0.2f, -0.5f}, {0.0f, 0.0f, -60.0f}, 0.0);
    const VisualEffect& tracer = effects.all().front();
    EXPECT_LE(tracer.duration, VisualEffects::TracerLongest);
    // The eye is at z = 0 looking along -z, so starting from 0 also requires the first streak to
    // lie ahead of the eye.
    float lastZ = 0.0f;
    for (const double share : {0.0, 0.5, 0.95}) {
        SCOPED_TRACE(share);
        const InstanceLists out = at(share * tracer.duration);
        ASSERT_EQ(out.cylinders.size(), 1u);
        const glm::mat4& rod = out.cylinders[0].model;
        // The mesh is one unit tall along y, so the length of the matrix's second column is the
        // streak's length in metres.
        EXPECT_LE(glm::length(glm::vec3(rod[1])), 2.5f + 1e-4f) << "short, not a beam";
        // Thin: its own width near by, about a pixel where it is far.
        const float far = 0.0025f * glm::length(glm::vec3(rod[3]));
        EXPECT_LE(glm::length(glm::vec3(rod[0])), std::max(tracer.size, far)) << "thin";
        EXPECT_LT(rod[3].z, lastZ) << "further along with time";
        lastZ = rod[3].z;
    }
    EXPECT_EQ(at(tracer.duration).size(), 0u) << "gone when it arrives";
}

// A bullet that meets a wall throws a puff of dust and chips off it at once and leaves a
// hole on the wall's face, which stays after the puff has gone and fades at the end.
TEST_F(EffectInstances, ABulletThrowsAPuffOffTheWallAndLeavesAHoleOnIt) {
    const glm::vec3 normal{1.0f, 0.0f, 0.0f};
    effects.impact({-3.0f, 1.2f, -8.0f}, normal, 0.0);
    const auto holes = [](const InstanceLists& out) {
        return std::count_if(out.sprites.begin(), out.sprites.end(), [](const WorldInstance& i) {
            return textureLayer(i) == world_textures::BulletHoleLayer;
        });
    };
    const InstanceLists puff = at(0.1);
    EXPECT_EQ(holes(puff), 1);
    EXPECT_GT(puff.sprites.size(), 1u) << "dust";
    EXPECT_GT(puff.boxes.size(), 0u) << "chips";

    const InstanceLists later = at(5.0);
    // The size counts every kind of instance, so this also proves that no dust or chips remain and
    // that sprites[0] below is the hole.
    ASSERT_EQ(later.size(), 1u) << "only the hole is left";
    const glm::mat4& hole = later.sprites[0].model;
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec3(hole[2])), normal), 1.0f, 1e-4f)
        << "it lies on the wall's face";
    // The first two columns span the sprite's plane, so both must be at right angles to the wall's
    // normal for the hole to lie flat.
    EXPECT_NEAR(glm::dot(glm::vec3(hole[0]), normal), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::vec3(hole[1]), normal), 0.0f, 1e-4f);
    EXPECT_GT(later.sprites[0].color[3], 250) << "still whole";
    EXPECT_LT(at(0.97 * VisualEffects::ImpactSeconds).sprites[0].color[3], 100) << "fading";
    EXPECT_EQ(at(VisualEffects::ImpactSeconds).size(), 0u);
}

TEST_F(EffectInstances, AGrenadeBlastBurstsIntoFireSparksAndDebrisThenSmoke) {
    const glm::vec3 centre{0.0f, 0.1f, -12.0f};
    effects.explosion(centre, 2.5f, 0.0);
    // The moments below are shares of the effect's own duration, so they keep their meaning if
    // that duration changes.
    const double length = effects.all().front().duration;
    const auto sprites = [](const InstanceLists& out, int layer) {
        return std::count_if(out.sprites.begin(), out.sprites.end(),
                             [&](const WorldInstance& i) { return textureLayer(i) == layer; });
    };

    const InstanceLists early = at(0.1 * length);
    EXPECT_GT(sprites(early, world_textures::FireballLayer), 0);
    EXPECT_GT(early.cylinders.size(), 8u) << "sparks";
    EXPECT_GT(early.boxes.size(), 8u) << "debris";

    const InstanceLists late = at(0.9 * length);
    EXPECT_EQ(sprites(late, world_textures::FireballLayer), 0) << "the fire is out";
    EXPECT_GT(sprites(late, world_textures::SmokeLayer), 0);
    // The blast is centred 0.1 m up, so the limit is y = 0: no chunk's middle may sink below it.
    // The loop also passes if no debris is left by then.
    for (const WorldInstance& chunk : late.boxes)
        EXPECT_GT(chunk.model[3].y, centre.y - 0.1f) << "debris lies on the ground";
}

}  // namespace
}  // namespace mg
