#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.hpp"

namespace mg {

class Camera;
class Engine;

// The root of a tree of widgets. Its rectangle is the whole screen in reference units: the
// layout scales uniformly so that 1080 reference pixels fill the screen height, and the
// width follows the screen's aspect. Canvases with a higher sort order draw, and take
// touches, on top. A canvas nested in another lays out as an ordinary child rectangle.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenOverlay, CameraSpace };

    RenderMode renderMode = RenderMode::ScreenOverlay;
    int sortOrder = 0;
    // The camera a CameraSpace canvas renders through, and its distance in front of it;
    // the front end draws there.
    Camera* worldCamera = nullptr;
    float planeDistance = 100.0f;
    // Which touch router takes this canvas's touches: one engine can show two sets of
    // controls fed by different inputs (a recorded mission and the live controls over it).
    int inputGroup = 0;

    // The screen size in pixels that layout queries on this canvas use. The UI event system
    // refreshes it from the input every frame; until then it is the reference layout.
    glm::vec2 screenSize() const { return screenPixels; }
    void setScreenSize(glm::vec2 pixels) { screenPixels = pixels; }
    // The margins that SafeArea keeps its widgets inside, in screen pixels (x: left and
    // right, y: top and bottom); the UI event system refreshes them with the screen size.
    glm::vec2 safeMargins() const { return marginPixels; }
    void setSafeMargins(glm::vec2 pixels) { marginPixels = pixels; }

    // The active, enabled root canvases of the scene, the one drawn first (lowest sort order)
    // first; equal sort orders keep tree order, so the later one is on top.
    static std::vector<Canvas*> inDrawOrder(const Engine& engine);

private:
    glm::vec2 screenPixels{1920.0f, 1080.0f};
    glm::vec2 marginPixels{0.0f};
};

}  // namespace mg
