// Renders a picture of each of the ten weapons from the models the player holds in a
// mission, through the front end's world renderer: each weapon seen from its right side and
// a little above, lit as in play, on a clear background, rendered large and shrunk so that
// its edges are smooth, then cropped. Writes <out>/weapon_<index>.png.
//
//   marrowgate-portraits OUTPUT_DIR ASSETS_DIR
//
// ASSETS_DIR holds the world's textures (its "textures" folder).
// Needs a GL ES 3 context: a display, a virtual one, or SDL_VIDEODRIVER=offscreen.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "content/scenes/mission_panels.hpp"
#include "content/world/weapon_models.hpp"
#include "frontend/gl_window.hpp"
#include "frontend/render/frame_capture.hpp"
#include "frontend/render/program_cache.hpp"
#include "frontend/world/world_renderer.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "player_data/weapon.hpp"
#include "weapon_portraits/portrait_image.hpp"

namespace mg::portraits {
namespace {

constexpr glm::ivec2 Target{7680, 2880};  // the render, before shrinking
constexpr int Supersampling = 2;
constexpr int Margin = 6;              // clear pixels round the cropped weapon
constexpr float Distance = 1.1f;       // metres from the eye: the longest rifle fits
constexpr float YawDegrees = -90.0f;   // the muzzle points right
constexpr float PitchDegrees = 12.0f;  // the top tilted toward the eye
// The eye looks down this far, from where the afternoon sun stands, so that the side it
// sees is in full light.
constexpr float EyeDropDegrees = 30.0f;

// A colour and depth target of Target pixels, bound while it lives.
class RenderTarget {
public:
    RenderTarget() {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(2, buffers);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Target.x, Target.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  buffers[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Target.x, Target.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("the GL driver cannot render to a target this large");
    }
    ~RenderTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(2, buffers);
        glDeleteFramebuffers(1, &framebuffer);
    }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Rows top first, premultiplied (the world's shader writes premultiplied colour).
    PortraitImage read() const {
        PortraitImage image;
        image.size = Target;
        const auto row = static_cast<std::size_t>(Target.x) * 4;
        std::vector<std::uint8_t> bottomUp(row * Target.y);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, Target.x, Target.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        image.rgba.resize(bottomUp.size());
        for (int y = 0; y < Target.y; ++y)
            std::memcpy(image.rgba.data() + row * y, bottomUp.data() + row * (Target.y - 1 - y),
                        row);
        return image;
    }

private:
    GLuint framebuffer = 0;
    GLuint buffers[2] = {0, 0};
};

void save(const PortraitImage& image, const std::filesystem::path& file) {
    FrameCapture picture;
    picture.size = image.size;
    picture.rgba = image.straightAlpha();
    if (!picture.savePng(file)) throw std::runtime_error("cannot write " + file.string());
}

void renderAll(const std::filesystem::path& out, const std::filesystem::path& assets) {
    GlWindow window("weapon portraits", {64, 64});  // only for its GL context
    const ProgramCache nothingKept({});  // a tool run once: nothing to gain by keeping them
    WorldRenderer renderer(assets, nothingKept);
    RenderTarget target;
    Engine engine;
    SceneObject& eye = engine.createObject("PortraitCamera");
    eye.add<Camera>();
    const glm::vec3 sun = WorldRenderer::SunDirection;
    eye.transform.rotation = glm::angleAxis(std::atan2(sun.x, sun.z), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(-EyeDropDegrees), glm::vec3(1, 0, 0));
    const glm::quat pose = glm::angleAxis(glm::radians(PitchDegrees), glm::vec3(1, 0, 0)) *
                           glm::angleAxis(glm::radians(YawDegrees), glm::vec3(0, 1, 0));
    for (int index = 0; index < WeaponCount; ++index) {
        // Each model under the eye, as the weapon in hand is, and alone while it is drawn.
        SceneObject& slot = eye.createChild("Slot");
        SceneObject& model = addBareWeaponModel(slot, index);
        model.transform.position = {0.0f, 0.0f, -Distance};
        model.transform.rotation = pose;
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (!renderer.drawHeldOnly(engine, Target)) throw std::runtime_error("no camera");
        const PortraitImage picture = target.read().shrunk(Supersampling).cropped(Margin);
        const auto file = out / (weaponPortrait(index) + ".png");
        save(picture, file);
        std::cout << file.string() << " " << picture.size.x << "x" << picture.size.y << "\n";
        slot.setActive(false);
    }
}

}  // namespace
}  // namespace mg::portraits

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: marrowgate-portraits OUTPUT_DIR ASSETS_DIR\n";
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        mg::portraits::renderAll(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "marrowgate-portraits: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
