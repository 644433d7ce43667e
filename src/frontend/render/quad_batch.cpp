/*
 * Shapes become vertices and indices on the CPU and reach the GPU in flush(), which uploads both
 * lists and issues one indexed draw. The texture and the clip belong to the whole queue rather
 * than to a vertex, so changing either one flushes first what was added under the old value. A
 * frame runs begin(), then any mix of setClip() and add calls, then a last flush(), without which
 * the tail of the queue stays undrawn. Colours are premultiplied in pack(), and the blend function
 * set in resume() relies on that.
 */
#include "frontend/render/quad_batch.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/render/gl_program.hpp"

namespace mg {
namespace {

// Maps pixels to clip space and turns y over: on an 800 by 600 target (0, 0) becomes (-1, 1) and
// (800, 600) becomes (1, -1).
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screen;
out vec2 fragUv;
out vec4 fragColor;
void main() {
    gl_Position = vec4(position.x / screen.x * 2.0 - 1.0, 1.0 - position.y / screen.y * 2.0, 0.0, 1.0);
    fragUv = uv;
    fragColor = color;
}
)";

// The product goes to a blend that does not multiply by alpha again, so texels have to be
// premultiplied just as the vertex colour is.
constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
in vec2 fragUv;
in vec4 fragColor;
uniform sampler2D picture;
out vec4 outColor;
void main() {
    outColor = texture(picture, fragUv) * fragColor;
}
)";

}  // namespace

QuadBatch::QuadBatch(const ProgramCache& programs)
    : program(std::make_unique<GlProgram>(VertexShader, FragmentShader, programs)) {
    // The compiler's built-in functions take 7 MB; another program brings them back.
    glReleaseShaderCompiler();
    screenUniform = program->uniform("screen");
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array records this binding, so flush() gets the index buffer back by binding the
    // array alone. The GL_ARRAY_BUFFER binding is not recorded, which is why flush() binds the
    // vertex buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE maps the bytes 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);

    // One white texel leaves the vertex colour unchanged when multiplied, so plain shapes need no
    // shader of their own.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

QuadBatch::~QuadBatch() {
    glDeleteTextures(1, &whiteTexture);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void QuadBatch::begin(glm::ivec2 targetPixels) {
    // At least one pixel each way, because the vertex shader divides by this size.
    target = glm::max(targetPixels, glm::ivec2(1));
    calls = 0;
    // The queue is not emptied here, so shapes meant for an earlier target must be flushed before
    // begin().
    clip.reset();
    resume();
}

void QuadBatch::resume() {
    glViewport(0, 0, target.x, target.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The source is added as it is, since its colour already carries its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::addQuad(const UiBox& rect, const UiBox& uv, Color color, GLuint tex) {
    // Corners run around the rectangle from the top left, so the fan's two triangles share the
    // diagonal from min to max.
    const glm::vec2 points[4] = {
        rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    const glm::vec2 uvs[4] = {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}};
    addFan(points, uvs, color, tex);
}

void QuadBatch::addFan(std::span<const glm::vec2> points, std::span<const glm::vec2> uvs,
                       Color color, GLuint tex) {
    if (points.size() < 3 || uvs.size() != points.size() || color.a <= 0.0f) return;
    // This must come before first is read: a texture change flushes and empties vertices, and
    // indices have to restart at 0 with them.
    switchTexture(tex ? tex : whiteTexture);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const auto packed = pack(color);
    for (std::size_t i = 0; i < points.size(); ++i) vertices.push_back({points[i], uvs[i], packed});
    // Four points starting at vertex 8 give the triangles 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(first);
        indices.push_back(first + i);
        indices.push_back(first + i + 1);
    }
}

void QuadBatch::setClip(std::optional<UiBox> value) {
    if (value == clip) return;
    // flush() reads clip, so the queue has to go out before the new value is stored.
    flush();
    clip = value;
}

void QuadBatch::switchTexture(GLuint tex) {
    if (tex == texture) return;
    flush();
    texture = tex;
}

void QuadBatch::flush() {
    if (indices.empty()) return;
    if (clip) {
        // GL counts scissor rows from the bottom of the target.
        const glm::ivec2 low = glm::ivec2(glm::floor(clip->min));
        // Rounding outwards keeps pixels the clip covers only in part. With a target 100 high, a
        // clip from y 10.4 to 20.2 becomes rows 10 to 21, so the scissor starts at 79 and is 11
        // high.
        const glm::ivec2 high = glm::ivec2(glm::ceil(clip->max));
        glEnable(GL_SCISSOR_TEST);
        // GL rejects a negative width or height, hence the floor of 0 for an inverted clip.
        glScissor(low.x, target.y - high.y, std::max(0, high.x - low.x),
                  std::max(0, high.y - low.y));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    program->use();
    glUniform2f(screenUniform, static_cast<float>(target.x), static_cast<float>(target.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++calls;
    // Clearing keeps the vectors' capacity for the next batch.
    vertices.clear();
    indices.clear();
}

std::array<std::uint8_t, 4> QuadBatch::pack(Color color) {
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Alpha is clamped before it multiplies the colour. Red 1, green 0.5, blue 0 at alpha 0.5
    // packs to 128, 64, 0, 128.
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    return {byte(color.r * a), byte(color.g * a), byte(color.b * a), byte(a)};
}

}  // namespace mg
