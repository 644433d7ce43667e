#pragma once
#include <GLES3/gl3.h>

#include <glm/glm.hpp>

namespace mg {

// An offscreen picture: of the canvas for a letterboxed window (the world and the interface
// draw into it at the canvas's size as they would into a landscape window, then it is copied
// into its band of the window), or of the world at a reduced render scale, stretched over
// the canvas before the interface draws on top. Needs a current GL context for its whole
// life.
class CanvasTarget {
public:
    CanvasTarget() = default;
    ~CanvasTarget();
    CanvasTarget(const CanvasTarget&) = delete;
    CanvasTarget& operator=(const CanvasTarget&) = delete;

    // Later drawing goes into a picture of this size (made again when the size changes).
    void bind(glm::ivec2 size);
    // Copies the picture into the window's framebuffer with its top-left corner at offset
    // (pixels, y down), which stays bound for reading and drawing.
    void copyToWindow(glm::ivec2 offset, glm::ivec2 drawable) const;
    // Stretches the picture, filtered, over the whole of another target of the given size
    // (framebuffer 0 is the window), which stays bound for reading and drawing.
    void stretchOnto(GLuint target, glm::ivec2 size) const;
    GLuint id() const { return framebuffer; }

private:
    void release();

    GLuint framebuffer = 0, colour = 0, depth = 0;
    glm::ivec2 allocated{0};
};

}  // namespace mg
