/*
 * Fills a WorldFrame from the scene in one pass, with no drawing. gather empties the frame,
 * refreshes the cached component lists, picks the camera and sets the views; only then does it add
 * shapes, models, the far ground, effects and markers, because culling, marker placement and the
 * choice of the muzzle light all read frame.view. Things that hang below the camera's object count
 * as held: they go to the hand's lists and skip culling and shadows. Without a usable camera the
 * frame stays empty with hasCamera false.
 */
#include "frontend/world/world_gatherer.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "frontend/world/camera_shake.hpp"
#include "frontend/world/effect_instancer.hpp"
#include "frontend/world/ground_shadows.hpp"
#include "frontend/world/shape_instancer.hpp"
#include "frontend/world/world_frame.hpp"
#include "frontend/world/world_light.hpp"
#include "platform/engine/animated_model.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/world_marker.hpp"
#include "platform/ui/model_view.hpp"

namespace mg {

namespace {

const Color FarGround = Color::bytes(118, 108, 86);
constexpr float FarGroundDrop = 0.06f;  // below the layouts' ground, so the two never meet
// Below this on both sides a standing thing's shadow is a blob: its shape would not show.
constexpr float BlobOnlyBelow = 0.5f;
// A modelled look is culled by a sphere about its middle and shades the ground at its feet.
constexpr float ModelReach = 0.9f;
constexpr glm::vec3 ModelFootprint{0.28f, 0.0f, 0.22f};  // half, across and along
constexpr float ModelHeight = 1.8f;

// Walks up the parents only, so an object does not count as below itself.
bool below(const SceneObject& object, const SceneObject* ancestor) {
    for (const SceneObject* o = object.parent(); o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

void WorldGatherer::refresh(const Engine& engine) {
    // The lists hold plain pointers into the scene, so they are good only while the structure
    // version stands still. Whether a component is enabled is read only on a rebuild; whether it
    // is visible or shown is read anew for each frame.
    if (version == engine.structureVersion()) return;
    version = engine.structureVersion();
    shapes.clear();
    models.clear();
    markers.clear();
    cameras.clear();
    // The tests form one chain, so a component lands in one list at most.
    engine.forEachActiveComponent([&](Component& c) {
        if (!c.enabled()) return;
        if (const auto* shape = dynamic_cast<const RenderShape*>(&c))
            shapes.push_back(shape);
        else if (const auto* model = dynamic_cast<const AnimatedModel*>(&c))
            models.push_back(model);
        else if (const auto* marker = dynamic_cast<const WorldMarker*>(&c))
            markers.push_back(marker);
        else if (const auto* camera = dynamic_cast<const Camera*>(&c))
            cameras.push_back(camera);
    });
}

void WorldGatherer::gather(const Engine& engine, glm::vec2 screen, WorldFrame& frame) {
    // Comes before the early return below, so that a frame without a camera does not show the last
    // one's contents.
    frame.clear();
    refresh(engine);
    const Camera* camera = nullptr;
    // Of two cameras at the same depth the first in the list wins.
    for (const Camera* c : cameras)
        if (c->coversScreen() && (!camera || c->depth > camera->depth)) camera = c;
    // A target without height would also divide by zero in the aspect.
    if (!camera || screen.x <= 0.0f || screen.y <= 0.0f) return;

    const double now = engine.clock().gameTime();
    const float aspect = screen.x / screen.y;
    // The shake's strength is measured from the unshaken place, so the shake does not feed back
    // into itself.
    const glm::mat4 steady = camera->object().worldMatrix();
    const glm::mat4 eye = camera_shake::shaken(
        steady, camera_shake::strength(engine.effects(), glm::vec3(steady[3]), now), now);
    frame.hasCamera = true;
    frame.view =
        WorldView::look(eye, camera->fieldOfView, aspect, camera->nearClip, camera->farClip);
    // Shares the shaken eye but has its own field of view and clip planes, so the weapon looks the
    // same whatever the world camera's are.
    frame.handView = WorldView::look(eye, HandFieldOfView, aspect, HandNearClip, HandFarClip);
    frame.fogEnd = frame.view.farClip;
    // With a far clip of 200 the fog runs from 70 to 200.
    frame.fogStart = FogStartShare * frame.view.farClip;

    gatherShapes(*camera, now, frame);
    gatherModels(*camera, now, frame);

    // The plain beyond the layout, as far as the eye reaches.
    const float reach = 2.0f * frame.view.farClip;
    // The slab is centred under the eye and moves with it, reaching one far clip to each side. Its
    // centre lies at -0.11 and it is 0.1 thick, so its top is at -0.06. The texture is tiled by
    // world position, so it does not slide along with the eye.
    frame.solid.boxes.push_back(
        {glm::scale(glm::translate(glm::mat4(1.0f),
                                   {frame.view.eye.x, -FarGroundDrop - 0.05f, frame.view.eye.z}),
                    {reach, 0.1f, reach}),
         WorldInstance::pack(FarGround),
         {0, 0, 0,
          WorldInstance::textureCode(static_cast<int>(RenderPart::Surface::Sand) - 1, false)}});

    // The culling sphere reaches from the effect's position to its end point plus its size, so a
    // long streak is kept while its far end may still be in sight.
    for (const VisualEffect& effect : engine.effects().all())
        if (frame.view.sees(effect.position,
                            effect.size + glm::length(effect.end - effect.position)))
            EffectInstancer::append(effect, now, frame.view, frame.seeThrough,
                                    detail.richExplosions);

    // Marker sizes are given for a screen 720 pixels high: at 1080 the unit is 1.5 and the margin
    // 42 pixels.
    const float unit = screen.y / 720.0f;
    const float margin = MarkerMargin * unit;
    // Pixels a metre spans at a depth of one metre.
    const float pixelsPerMetre = 0.5f * screen.y * frame.view.projection[1][1];
    for (const WorldMarker* marker : markers) {
        if (!marker->shown()) continue;
        const glm::vec3 anchor = marker->anchor();
        // Kept from zero or below, which an anchor beside or behind the eye can give, since the
        // head's size is divided by it.
        const float depth = std::max(frame.view.toScreen(anchor, screen).z, 0.1f);
        // On a 720-pixel screen with projection[1][1] at 1, a metre at depth 1 spans 360 pixels. A
        // head at 10 metres is then 9 pixels, at 30 metres 3, raised to 4, and at 5 metres 18, cut
        // to 11.
        const float head = HeadMetres * pixelsPerMetre / depth;
        frame.markers.push_back(
            {MarkerPlacement::place(frame.view, anchor, screen, margin), marker->color,
             std::clamp(head, MarkerLeastLength * unit, MarkerMostLength * unit)});
    }
}

void WorldGatherer::gatherShapes(const Camera& camera, double now, WorldFrame& frame) const {
    const SceneObject& cameraObject = camera.object();
    for (const RenderShape* shape : shapes) {
        if (!shape->visible) continue;
        const SceneObject& object = shape->object();
        if (object.layer == ModelView::OwnLayer) continue;  // a model view's alone
        const glm::mat4 world = object.worldMatrix();
        const bool held = below(object, &cameraObject);
        // Must come before the bounds are taken: with nothing to measure they would be inside out
        // and useless for culling.
        if (shape->parts.empty() && shape->models.empty()) {
            // A modelled look's flashes, hit pulses and muzzle live on a shape of no parts.
            addMuzzleFlash(*shape, world, now, held, frame);
            continue;
        }
        // The shape's instances go to the hand's list, which is drawn with the hand's own
        // projection.
        if (held) {
            ShapeInstancer::append(*shape, world, now, frame.handSolid);
            addMuzzleFlash(*shape, world, now, true, frame);
            continue;
        }
        // Measured once, for the culling sphere here and for the shadow below.
        const ShapeBounds bounds = ShapeInstancer::bounds(*shape, world);
        if (!frame.view.draws(camera, object.layer, bounds.center(), bounds.radius())) continue;
        ShapeInstancer::append(*shape, world, now, frame.solid);
        // Each entry is built from the address of the part's own model, not from a copy of it.
        for (const ModelPart& part : shape->models)
            frame.stillModels.push_back({&part.model, ShapeInstancer::modelBox(*shape, world, part),
                                         part.color * shape->tint});
        addMuzzleFlash(*shape, world, now, false, frame);
        addShadow(*shape, world, bounds, frame);
    }
}

void WorldGatherer::gatherModels(const Camera& camera, double now, WorldFrame& frame) const {
    for (const AnimatedModel* look : models) {
        if (!look->visible || look->model.empty()) continue;
        const SceneObject& object = look->object();
        const auto* shape = object.get<RenderShape>();
        if (below(object, &camera.object())) {
            // The weapon in hand, posed by its shape (the aim) and never culled or shadowed.
            const glm::mat4 held = object.worldMatrix() * look->placement;
            // The alpha of this colour is the strength of the flash, so a held model never pulses.
            frame.handModels.push_back({look,
                                        shape ? ShapeInstancer::posed(*shape, held) : held,
                                        {1.0f, 1.0f, 1.0f, 0.0f}});
            continue;
        }
        const glm::mat4 world = object.worldMatrix() * look->placement;
        // The rest pose's extent, twice over: a clip may reach past it (a soldier lying).
        const glm::vec3 center(world * glm::vec4(0.0f, ModelReach, 0.0f, 1.0f));
        // The sphere is centred 0.9 above the feet with a radius of 1.8, so without scaling it
        // spans from 0.9 below the feet to 2.7 above.
        if (!frame.view.draws(camera, object.layer, center, 2.0f * ModelReach)) continue;
        ModelInstance instance{look, world, {1.0f, 1.0f, 1.0f, 0.0f}};
        // The shape on the same object is optional; without one the flash strength stays 0.
        if (shape) {
            instance.flash = shape->flashColor;
            instance.flash.a = shape->flashAt(now);
        }
        frame.models.push_back(instance);
        if (!detail.blobShadows) continue;
        const glm::vec3 feet(world[3]);
        // The footprint has no height of its own, so the box stands from the feet up to 1.8 and
        // does not turn with the model.
        ground_shadows::blob(feet - ModelFootprint,
                             feet + ModelFootprint + glm::vec3(0.0f, ModelHeight, 0.0f),
                             frame.seeThrough);
    }
}

// Adds the flash and then offers its light to the frame. It reads frame.view.eye, so the view must
// be set beforehand.
void WorldGatherer::addMuzzleFlash(const RenderShape& shape, const glm::mat4& world, double now,
                                   bool held, WorldFrame& frame) {
    // The muzzle is optional, and testing it first is what allows it to be read through the
    // pointer below.
    if (!shape.muzzle || !shape.muzzleFlashShownAt(now)) return;
    const glm::mat4 posed = ShapeInstancer::posed(shape, world);
    // Added before the light is chosen: a flash that loses the light is still drawn.
    EffectInstancer::appendMuzzleFlash(shape, posed, now,
                                       held ? frame.handSeeThrough : frame.seeThrough);
    // One light for the frame: the player's own shot, else the nearest soldier's.
    const glm::vec3 at(posed * glm::vec4(*shape.muzzle, 1.0f));
    WorldFrame::MuzzleLight& light = frame.muzzleLight;
    const glm::vec3 eye = frame.view.eye;
    // A held shot always takes the light and no other shot can take it back. Between two others
    // the nearer wins, and at equal distance the first one stays.
    if (light.strength > 0.0f && !held &&
        (light.held || glm::distance(at, eye) >= glm::distance(light.position, eye)))
        return;
    const auto age =
        static_cast<float>((now - shape.muzzleFlashTime) / RenderShape::MuzzleFlashSeconds);
    // Fades from 1 at the shot through 0.7 at half the flash's time to 0.4 at its end, where it
    // stops rather than dying to nothing.
    light = {at, std::clamp(1.0f - 0.6f * age, 0.0f, 1.0f), held};
}

void WorldGatherer::addShadow(const RenderShape& shape, const glm::mat4& world,
                              const ShapeBounds& bounds, WorldFrame& frame) const {
    // The size is that of the upright world box, so a turned shape counts as wider than it is.
    const glm::vec3 size = bounds.max - bounds.min;
    // The longer side decides: a still crate of 0.4 by 0.3 gets a blob, a still wall of 0.4 by 2 a
    // cast shadow.
    if (!shape.stationary || std::max(size.x, size.z) < BlobOnlyBelow) {
        if (detail.blobShadows) ground_shadows::blob(bounds.min, bounds.max, frame.seeThrough);
        return;
    }
    if (!detail.castShadows) return;
    // Measured in the object's own space, pose included, and passed on with the world matrix, so
    // the shadow follows a turned wall instead of the larger upright box around it.
    const ShapeBounds local = ShapeInstancer::bounds(shape, glm::mat4(1.0f));
    ground_shadows::cast(local.min, local.max, world, world_light::SunDirection, frame.seeThrough);
}

}  // namespace mg
