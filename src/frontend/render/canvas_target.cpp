/*
 * Holds an offscreen colour and depth picture that is drawn into, then blitted to the window or
 * another framebuffer. Call bind first, draw, then copy; both copies read the size bind last
 * recorded. Storage is replaced only when that size changes.
 */
#include "frontend/render/canvas_target.hpp"

namespace mg {

CanvasTarget::~CanvasTarget() {
    release();
}

void CanvasTarget::release() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (colour) glDeleteRenderbuffers(1, &colour);
    if (depth) glDeleteRenderbuffers(1, &depth);
    // Zeroed so that a second release deletes nothing and bind allocates afresh.
    framebuffer = colour = depth = 0;
    allocated = glm::ivec2(0);
}

void CanvasTarget::bind(glm::ivec2 size) {
    if (size != allocated) {
        release();
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        allocated = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CanvasTarget::copyToWindow(glm::ivec2 offset, glm::ivec2 drawable) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A blit obeys the scissor box, so a clip left on would cut the copy.
    glDisable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom.
    const int bottom = drawable.y - offset.y - allocated.y;
    // With a drawable 1000 high, a picture 600 high at offset.y 100 gets bottom 300 and fills rows
    // 300 to 900.
    glBlitFramebuffer(0, 0, allocated.x, allocated.y, offset.x, bottom, offset.x + allocated.x,
                      bottom + allocated.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void CanvasTarget::stretchOnto(GLuint target, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glDisable(GL_SCISSOR_TEST);
    // Colour only: GL refuses to blit depth with GL_LINEAR.
    glBlitFramebuffer(0, 0, allocated.x, allocated.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace mg
