#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/color.hpp"
#include "platform/ui/ui_box.hpp"

namespace mg {

class GlProgram;
class ProgramCache;

// Draws 2D shapes in screen pixels (origin top left, y down), textured or plain, tinted and
// alpha blended, in the order they are added. Shapes that share a texture and a clip
// rectangle go to the GPU in one draw call. Needs a current GL context for its whole life.
class QuadBatch {
public:
    explicit QuadBatch(const ProgramCache& programs);
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Starts drawing onto a target of this size (sets the blend state and the viewport).
    void begin(glm::ivec2 targetPixels);
    // Sets that state again after another renderer drew between two flushes (a model view
    // in the middle of a canvas); the clip and the draw-call count carry on.
    void resume();
    // rect in screen pixels; uv the texture's part (0..1, v down); texture 0 is plain white.
    void addQuad(const UiBox& rect, const UiBox& uv, Color color, GLuint texture = 0);
    void addRect(const UiBox& rect, Color color) { addQuad(rect, {{0, 0}, {1, 1}}, color); }
    // A shape that every point sees from points[0] (a convex polygon, a pie slice), as a
    // triangle fan; uvs has one entry per point.
    void addFan(std::span<const glm::vec2> points, std::span<const glm::vec2> uvs, Color color,
                GLuint texture = 0);
    // Later shapes are cut to this screen rectangle; nullopt lifts the clip.
    void setClip(std::optional<UiBox> clip);
    // Sends what is queued.
    void flush();

    // Draw calls since begin(); the frame counter shows it.
    int drawCalls() const { return calls; }

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        std::array<std::uint8_t, 4> color;  // premultiplied RGBA
    };

    void switchTexture(GLuint texture);
    static std::array<std::uint8_t, 4> pack(Color color);

    std::unique_ptr<GlProgram> program;
    GLint screenUniform = -1;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0, whiteTexture = 0;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    GLuint texture = 0;
    std::optional<UiBox> clip;
    glm::ivec2 target{1};
    int calls = 0;
};

}  // namespace mg
