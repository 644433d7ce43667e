#pragma once
#include <vector>

#include "frontend/models/model_instance.hpp"
#include "frontend/world/marker_placement.hpp"
#include "frontend/world/world_instance.hpp"
#include "frontend/world/world_view.hpp"
#include "platform/engine/color.hpp"

namespace mg {

// Everything the world renderer draws in one frame, gathered from the scene: the view,
// the solid and the see-through instances of the world and of the weapon in hand, the
// models, and the enemy markers. Built without GL, so that what is drawn can be checked without a
// screen.
struct WorldFrame {
    struct Marker {
        MarkerPlacement placement;
        Color color;
        // How long the marker's chevron is drawn, in screen pixels: no longer than a head
        // seen where the marker stands, within a readable least and a most.
        float length = 0.0f;
    };

    // The light a fresh shot throws about its muzzle.
    struct MuzzleLight {
        glm::vec3 position{0.0f};
        float strength = 0.0f;  // 0 (none) to 1
        bool held = false;      // the player's own weapon's
    };

    bool hasCamera = false;
    WorldView view;
    WorldView handView;  // the weapon in hand: its own projection, the same eye
    InstanceLists solid, seeThrough;
    InstanceLists handSolid, handSeeThrough;
    std::vector<ModelInstance> models;  // drawn with the world's solids
    std::vector<StillModelInstance> stillModels;
    std::vector<ModelInstance> handModels;  // the weapon in hand: with the hand's view
    std::vector<Marker> markers;
    float fogStart = 0.0f, fogEnd = 1.0f;
    MuzzleLight muzzleLight;

    void clear();
};

}  // namespace mg
