#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/world/world_detail.hpp"

namespace mg {

class AnimatedModel;
class Camera;
class Engine;
class RenderShape;
class WorldMarker;
struct ShapeBounds;
struct WorldFrame;

// Collects one frame of the world from the scene: picks the camera (the active full-screen
// one of greatest depth), culls each render shape by the frustum, the far clip and the layer's
// cull distance, leaves out what model views show (ModelView::OwnLayer), turns the rest
// into instances (the weapon in hand apart), picks the models seen, adds shadows on the ground
// under what stands on it, the ground beyond the layout, the live effects and the shown markers.
// It keeps the lists of shapes, markers and cameras until the scene's structure changes.
class WorldGatherer {
public:
    static constexpr float HandFieldOfView = 60.0f;
    static constexpr float HandNearClip = 0.01f;
    static constexpr float HandFarClip = 4.0f;
    static constexpr float FogStartShare = 0.35f;  // of the far clip: fog begins here
    static constexpr float MarkerMargin = 28.0f;   // pixels on a 720-pixel-high screen
    // A marker's chevron is as long as a head of HeadMetres seen at its distance, within
    // these lengths in pixels on a 720-pixel-high screen.
    static constexpr float HeadMetres = 0.25f;
    static constexpr float MarkerLeastLength = 4.0f;
    static constexpr float MarkerMostLength = 11.0f;

    void gather(const Engine& engine, glm::vec2 screen, WorldFrame& frame);
    // The shadows and effects drawn from the next gather on.
    void setDetail(const WorldDetail& wanted) { detail = wanted; }

private:
    void refresh(const Engine& engine);
    void gatherShapes(const Camera& camera, double now, WorldFrame& frame) const;
    void gatherModels(const Camera& camera, double now, WorldFrame& frame) const;
    // The flash at a shape's muzzle while its shot is fresh, and the light it throws.
    static void addMuzzleFlash(const RenderShape& shape, const glm::mat4& world, double now,
                               bool held, WorldFrame& frame);
    // A blob under a small or moving shape, the sun's cast shadow under a standing one.
    void addShadow(const RenderShape& shape, const glm::mat4& world, const ShapeBounds& bounds,
                   WorldFrame& frame) const;

    WorldDetail detail{};
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<const RenderShape*> shapes;
    std::vector<const AnimatedModel*> models;
    std::vector<const WorldMarker*> markers;
    std::vector<const Camera*> cameras;
};

}  // namespace mg
