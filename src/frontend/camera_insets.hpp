#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/color.hpp"
#include "platform/ui/ui_box.hpp"

namespace mg {

class Engine;
class QuadBatch;

// The cameras that draw into part of the screen (the mini-map), over the world view and
// under the interface, lowest depth first. Each shows a plan of what it sees: the ground,
// the top face of every solid part in view (culled by the camera's far clip and layer
// distances; what model views show left out), the shown enemy markers as dots and, at
// the point below the camera, the player as an arrow along the full-screen camera's
// heading. Built without GL, so that what is drawn can be checked without a screen.
class CameraInsets {
public:
    struct Face {
        std::vector<glm::vec2> points;  // screen pixels, a convex outline
        Color color;
    };
    struct Dot {
        glm::vec2 at;
        Color color;
    };
    struct Inset {
        UiBox pixels;             // screen pixels, origin top left
        std::vector<Face> faces;  // lowest first
        std::vector<Dot> markers;
        glm::vec2 player{0.0f};
        glm::vec2 heading{0.0f, -1.0f};  // on the screen, unit
    };

    static constexpr float MarkerRadius = 5.0f;   // pixels on a 720-pixel-high screen
    static constexpr float PlayerLength = 14.0f;  // pixels on a 720-pixel-high screen

    static std::vector<Inset> plan(const Engine& engine, glm::vec2 screen);
    static void draw(const std::vector<Inset>& insets, QuadBatch& batch, glm::vec2 screen);
};

}  // namespace mg
