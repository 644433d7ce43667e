/*
 * Turns the scene into flat plans for the cameras that cover only part of the screen, then paints
 * them. plan picks and orders those cameras, and planFor projects the world through each one into
 * pixel outlines, dots and an arrow. draw only reads that result, so it needs the same screen size
 * that plan was given. What covers what is settled by the order of the lists: insets by camera
 * depth, faces by height.
 */
#include "frontend/camera_insets.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frontend/render/quad_batch.hpp"
#include "frontend/world/world_view.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/world_marker.hpp"
#include "platform/ui/model_view.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

constexpr float ShadeOfTops = 0.8f;  // tops a little darker than the lit world

// One part in world space: min and max serve the culling and the sort by height, while top is what
// gets painted.
struct PlacedPart {
    glm::vec3 min, max;
    std::array<glm::vec3, 4> top;  // the top face's corners, in order round it
    Color color;
};

// The object itself is checked first, then each parent up to the root, so a shape hung at any
// depth below a camera counts. planFor leaves such shapes out.
bool underAnyCamera(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->get<Camera>()) return true;
    return false;
}

// The world box around one part of a shape and the face it shows from above: a box's own
// top face, turned as the box is; the top of the world box for the round parts.
PlacedPart placed(const RenderPart& part, const glm::mat4& world, Color tint) {
    // Read from right to left: the part turns about its own centre, moves to its place in the
    // shape, then follows the object into the world.
    const glm::mat4 local =
        world * glm::translate(glm::mat4(1.0f), part.center) * glm::mat4_cast(part.rotation);
    // A round part takes its width on both x and z from size.x, and its height is never less than
    // that width: a size.x of 1 with a size.y of 0.4 gives half extents of 0.5 on all three axes.
    const glm::vec3 half =
        0.5f * (part.kind == RenderPart::Kind::Box
                    ? part.size
                    : glm::vec3(part.size.x, std::max(part.size.y, part.size.x), part.size.x));
    // The bounds start inside out, so that the first corner replaces both.
    glm::vec3 lo(1e30f), hi(-1e30f);
    // The three bits of corner pick the signs of x, y and z: corner 5 is binary 101, which gives
    // (1, -1, 1). A turned box can reach furthest at any corner, so all eight are tried.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                             (corner & 4) ? 1.0f : -1.0f);
        const glm::vec3 p = glm::vec3(local * glm::vec4(sign * half, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    PlacedPart out{lo, hi, {}, part.color * tint};
    // The corners go round the square, not row by row; otherwise the outline would cross itself
    // and no longer be convex, as a Face must be.
    const std::array<glm::vec2, 4> round{glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1),
                                         glm::vec2(-1, 1)};
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec2 s = round[i];
        out.top[i] = part.kind == RenderPart::Kind::Box
                         ? glm::vec3(local * glm::vec4(s.x * half.x, half.y, s.y * half.z, 1.0f))
                         : glm::vec3(s.x > 0 ? hi.x : lo.x, hi.y, s.y > 0 ? hi.z : lo.z);
    }
    return out;
}

glm::vec2 toInset(const WorldView& view, glm::vec3 point, const UiBox& pixels) {
    return pixels.min + glm::vec2(view.toScreen(point, pixels.size()));
}

// Only a strictly greater depth replaces the current choice, so the first of equals stays. The
// result is null when no enabled camera covers the screen, and planFor then keeps the default
// heading.
const Camera* fullScreenCamera(const Engine& engine) {
    const Camera* main = nullptr;
    for (const Camera* c : engine.findAll<Camera>())
        if (c->enabled() && c->coversScreen() && (!main || c->depth > main->depth)) main = c;
    return main;
}

CameraInsets::Inset planFor(const Engine& engine, const Camera& camera, glm::vec2 screen,
                            const Camera* main) {
    CameraInsets::Inset inset;
    // Corner in x and y, size in z and w, as shares of the screen. On 1000 by 500 pixels, (0.75,
    // 0.7, 0.2, 0.25) spans x from 750 to 950 and y from 25 to 150.
    const glm::vec4 v = camera.viewport;
    // The viewport counts from the bottom left, the screen from the top left.
    inset.pixels = {{v.x * screen.x, (1.0f - v.y - v.w) * screen.y},
                    {(v.x + v.z) * screen.x, (1.0f - v.y) * screen.y}};
    const glm::vec2 size = inset.pixels.size();
    const WorldView view =
        WorldView::look(camera.object().worldMatrix(), camera.fieldOfView,
                        size.x / std::max(size.y, 1.0f), camera.nearClip, camera.farClip);

    std::vector<PlacedPart> parts;
    for (const RenderShape* shape : engine.findAll<RenderShape>()) {
        if (!shape->enabled() || !shape->visible || underAnyCamera(shape->object())) continue;
        if (shape->object().layer == ModelView::OwnLayer) continue;  // a model view's alone
        const glm::mat4 world = shape->object().worldMatrix();
        for (const RenderPart& part : shape->parts) {
            const PlacedPart p = placed(part, world, shape->tint);
            // Culling uses a sphere round the world box, with half the diagonal as its radius, so
            // no corner sticks out of it: a 3 by 4 by 12 box has a diagonal of 13 and a radius of
            // 6.5.
            const glm::vec3 center = 0.5f * (p.min + p.max);
            if (view.draws(camera, shape->object().layer, center,
                           0.5f * glm::length(p.max - p.min)))
                parts.push_back(p);
        }
    }
    // Lower tops first, so that a wall stands over the floor it is on.
    std::sort(parts.begin(), parts.end(),
              [](const PlacedPart& a, const PlacedPart& b) { return a.max.y < b.max.y; });
    for (const PlacedPart& p : parts) {
        CameraInsets::Face face;
        for (const glm::vec3& corner : p.top)
            face.points.push_back(toInset(view, corner, inset.pixels));
        // Alpha is set to 1 whatever the part's own colour says, so see-through parts are planned
        // as solid ones.
        face.color =
            Color{p.color.r * ShadeOfTops, p.color.g * ShadeOfTops, p.color.b * ShadeOfTops, 1.0f};
        inset.faces.push_back(std::move(face));
    }

    for (const WorldMarker* marker : engine.findAll<WorldMarker>()) {
        if (!marker->shown()) continue;
        const glm::vec3 at = marker->object().worldPosition();
        // With a radius of 0 a marker is judged by its point alone.
        if (!view.sees(at, 0.0f)) continue;
        inset.markers.push_back({toInset(view, at, inset.pixels), marker->color});
    }

    // The player stands below the camera's rig.
    const glm::vec3 below = view.eye - glm::vec3(0.0f, view.eye.y, 0.0f);
    // The eye is dropped to height 0: an eye at (3, 20, -5) gives the ground point (3, 0, -5).
    inset.player = toInset(view, below, inset.pixels);
    if (main) {
        // A camera looks along its negative z axis, and the third column of its world matrix is
        // the positive one.
        const glm::vec3 forward = -glm::vec3(main->object().worldMatrix()[2]);
        // Projecting a second ground point and taking the difference on the screen brings in this
        // camera's own turn, so the arrow is right even if the plan does not have north at the
        // top.
        const glm::vec2 ahead =
            toInset(view, below + glm::vec3(forward.x, 0.0f, forward.z), inset.pixels);
        // A main camera looking straight up or down has no direction along the ground. Normalising
        // that near-zero difference would give NaN, so the default heading stays.
        if (glm::length(ahead - inset.player) > 1e-4f)
            inset.heading = glm::normalize(ahead - inset.player);
    }
    return inset;
}

}  // namespace

std::vector<CameraInsets::Inset> CameraInsets::plan(const Engine& engine, glm::vec2 screen) {
    std::vector<const Camera*> cameras;
    for (const Camera* c : engine.findAll<Camera>())
        if (c->enabled() && !c->coversScreen()) cameras.push_back(c);
    // The stable sort keeps cameras of equal depth in the order findAll gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    const Camera* main = fullScreenCamera(engine);
    std::vector<Inset> insets;
    insets.reserve(cameras.size());
    for (const Camera* camera : cameras) insets.push_back(planFor(engine, *camera, screen, main));
    return insets;
}

void CameraInsets::draw(const std::vector<Inset>& insets, QuadBatch& batch, glm::vec2 screen) {
    // A screen 1440 pixels high gives a unit of 2, so a marker reaches 10 pixels from its centre
    // and the arrow is 28 long.
    const float unit = screen.y / 720.0f;
    // The fans carry no texture coordinates of their own, so they share these zeros. A face may
    // have at most eight points, or the span would run past the array; planFor makes four.
    const std::array<glm::vec2, 8> noUvs{};
    for (const Inset& inset : insets) {
        // A part only partly in view is kept whole, so its outline can run past the inset; the
        // clip cuts it there.
        batch.setClip(inset.pixels);
        batch.addRect(inset.pixels, theme::MapGround);
        for (const Face& face : inset.faces)
            batch.addFan(face.points, std::span(noUvs.data(), face.points.size()), face.color);
        for (const Dot& dot : inset.markers) {
            const float r = MarkerRadius * unit;
            // This square is one unit larger on each side and goes first, so its rim shows as an
            // outline round the dot.
            batch.addRect({dot.at - glm::vec2(r + unit), dot.at + glm::vec2(r + unit)},
                          theme::MapOutline);
            batch.addRect({dot.at - glm::vec2(r), dot.at + glm::vec2(r)}, dot.color);
        }
        const glm::vec2 tip = inset.heading;
        const glm::vec2 side(-tip.y, tip.x);
        const float length = PlayerLength * unit;
        const std::array<glm::vec2, 3> arrow{
            inset.player + tip * (0.6f * length),
            inset.player - tip * (0.4f * length) + side * (0.35f * length),
            inset.player - tip * (0.4f * length) - side * (0.35f * length)};
        batch.addFan(arrow, std::span(noUvs.data(), 3), theme::MapPlayer);
    }
    // Without this, whatever is batched next would still be cut to the last inset.
    batch.setClip(std::nullopt);
}

}  // namespace mg
