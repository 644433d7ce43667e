/*
 * Places every part of a shape with one chain of matrices: the object's matrix, the shape's pose,
 * the swing of the part's limb, then the part's own place, turn and size. append works out one
 * frame per limb first and then walks the parts, adding to the list of the unit mesh each part is
 * drawn with. bounds and modelBox start from the same posed matrix, so culling, shadows and still
 * models agree with the drawn parts on where the shape stands. Nothing is kept between calls.
 */
#include "frontend/world/shape_instancer.hpp"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frontend/world/world_instance.hpp"
#include "platform/engine/render_shape.hpp"

namespace mg {

namespace {

// Sizes the arrays indexed by a part's limb, so each limb value must stay below it. Limb 0 is the
// one that does not swing.
constexpr std::size_t LimbKinds = 5;

// The alpha stays that of a, so a flash never changes how see-through a part is.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// Applied to a point from right to left: scaled along the part's own axes, then turned, then
// moved. Scaling last would skew a turned part.
glm::mat4 placed(glm::vec3 center, const glm::quat& rotation, glm::vec3 size) {
    return glm::scale(glm::translate(glm::mat4(1.0f), center) * glm::mat4_cast(rotation), size);
}

// The joint each limb swings about: the top of its highest part, at that part's depth.
std::array<glm::vec3, LimbKinds> limbPivots(const RenderShape& shape) {
    std::array<glm::vec3, LimbKinds> pivots;
    // Lower than a real part reaches, so the first part of a limb always replaces it. A limb
    // without parts keeps this value, but then no part reads its frame either.
    pivots.fill(glm::vec3(0.0f, -1.0e9f, 0.0f));
    for (const RenderPart& part : shape.parts) {
        auto& pivot = pivots[static_cast<std::size_t>(part.limb)];
        const float top = part.center.y + 0.5f * part.size.y;
        // The swing is about the x axis, so the pivot's x makes no difference and stays 0. A part
        // centred at y 0.4 and 0.8 high puts the joint at 0.8.
        if (top > pivot.y) pivot = {0.0f, top, part.center.z};
    }
    return pivots;
}

}  // namespace

glm::mat4 ShapeInstancer::posed(const RenderShape& shape, const glm::mat4& objectWorld) {
    // The pose works in the object's own space: parts are turned first, then offset, then taken
    // into the world.
    return objectWorld * glm::translate(glm::mat4(1.0f), shape.poseOffset) *
           glm::mat4_cast(shape.poseRotation);
}

void ShapeInstancer::append(const RenderShape& shape, const glm::mat4& objectWorld, double now,
                            InstanceLists& out) {
    const glm::mat4 frame = posed(shape, objectWorld);
    const float flash = shape.flashAt(now);
    const bool walking = shape.gaitAmount > 0.0f;
    std::array<glm::mat4, LimbKinds> limbFrames;
    // Limb 0 and a shape standing still use the plain frame, so the loop over the parts needs no
    // special case.
    limbFrames.fill(frame);
    if (walking) {
        const auto pivots = limbPivots(shape);
        for (std::size_t k = 1; k < LimbKinds; ++k) {
            const float degrees = shape.limbSwingDegrees(static_cast<RenderPart::Limb>(k));
            // Moves the joint to the origin, swings, and moves it back, so the joint itself stays
            // in place.
            limbFrames[k] = frame * glm::translate(glm::mat4(1.0f), pivots[k]) *
                            glm::rotate(glm::mat4(1.0f), glm::radians(degrees), {1, 0, 0}) *
                            glm::translate(glm::mat4(1.0f), -pivots[k]);
        }
    }
    for (const RenderPart& part : shape.parts) {
        const glm::mat4& partFrame = limbFrames[static_cast<std::size_t>(part.limb)];
        Color colour = part.color * shape.tint;
        // Mixed in after the tint, so a full flash shows the flash colour itself whatever the
        // tint.
        if (flash > 0.0f) colour = mix(colour, shape.flashColor, flash);
        WorldInstance instance;
        instance.color = WorldInstance::pack(colour);
        // Surface values run one above the texture layers, so surface 0 becomes layer -1, no
        // texture. On a shape that can move the texture travels along instead of sliding over it.
        instance.shading[3] =
            WorldInstance::textureCode(static_cast<int>(part.surface) - 1, !shape.stationary);
        switch (part.kind) {
            case RenderPart::Kind::Box:
                instance.model = partFrame * placed(part.center, part.rotation, part.size);
                out.boxes.push_back(instance);
                break;
            case RenderPart::Kind::Cylinder:
                instance.model = partFrame * placed(part.center, part.rotation, part.size);
                out.cylinders.push_back(instance);
                break;
            case RenderPart::Kind::Sphere:
                // Only size.x counts, as the diameter; the other two sizes are ignored.
                instance.model =
                    partFrame * placed(part.center, part.rotation, glm::vec3(part.size.x));
                out.spheres.push_back(instance);
                break;
            case RenderPart::Kind::Capsule: {
                const float diameter = part.size.x;
                // A capsule's height includes its round ends. At 0.4 wide and 1.0 high the body is
                // 0.6 and the spheres sit at 0.3 above and below the centre, reaching 0.5 each
                // way. When the height is less than the diameter the body is 0 and both spheres
                // share the centre.
                const float body = std::max(0.0f, part.size.y - diameter);
                // Holds no part size, so that the end spheres are not stretched by the body's
                // proportions.
                const glm::mat4 axis =
                    partFrame * placed(part.center, part.rotation, glm::vec3(1.0f));
                instance.model = axis * glm::scale(glm::mat4(1.0f), {diameter, body, diameter});
                out.cylinders.push_back(instance);
                for (const float end : {-0.5f, 0.5f}) {
                    instance.model = axis * placed({0.0f, end * body, 0.0f}, glm::quat(1, 0, 0, 0),
                                                   glm::vec3(diameter));
                    out.spheres.push_back(instance);
                }
                break;
            }
        }
    }
}

ShapeBounds ShapeInstancer::bounds(const RenderShape& shape, const glm::mat4& objectWorld) {
    // Starts inside out, so the first part sets both corners. A shape with no parts or models
    // stays so, which is what ShapeBounds::empty tests.
    ShapeBounds b{glm::vec3(1.0e30f), glm::vec3(-1.0e30f)};
    const glm::mat4 frame = posed(shape, objectWorld);
    const auto take = [&](glm::vec3 center, const glm::quat& rotation, glm::vec3 half) {
        const glm::mat4 m =
            frame * glm::translate(glm::mat4(1.0f), center) * glm::mat4_cast(rotation);
        const glm::vec3 c(m[3]);
        const glm::mat3 a(m);
        // The half size of the upright box around a turned one: each world axis sums what the
        // three box axes add to it. Half sizes of 1 by 0.5 turned a quarter about z reach 0.5 in x
        // and 1 in y. The object's scale is already in the columns.
        const glm::vec3 reach =
            glm::abs(a[0]) * half.x + glm::abs(a[1]) * half.y + glm::abs(a[2]) * half.z;
        b.min = glm::min(b.min, c - reach);
        b.max = glm::max(b.max, c + reach);
    };
    // Measures the parts without the walk's limb swing.
    for (const RenderPart& part : shape.parts)
        take(part.center, part.rotation,
             0.5f * (part.kind == RenderPart::Kind::Sphere ? glm::vec3(part.size.x)
                     : part.kind == RenderPart::Kind::Capsule ||
                             part.kind == RenderPart::Kind::Cylinder
                         ? glm::vec3(part.size.x, part.size.y, part.size.x)
                         : part.size));
    for (const ModelPart& part : shape.models) take(part.center, part.rotation, 0.5f * part.size);
    return b;
}

glm::mat4 ShapeInstancer::modelBox(const RenderShape& shape, const glm::mat4& objectWorld,
                                   const ModelPart& part) {
    return posed(shape, objectWorld) * placed(part.center, part.rotation, part.size);
}

}  // namespace mg
