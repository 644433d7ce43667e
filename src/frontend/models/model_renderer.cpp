/*
 * Draws skinned models one at a time and still models in instanced batches, through two programs
 * that share one fragment shader. The first draw with something to show runs prepare(), which
 * uploads the models in the order of models.all(), so an index from models.indexOf() picks both
 * the model and its entry in buffers. A skinned model goes from pose to joint frames to skin
 * matrices before drawParts() issues its index ranges; still ones are sorted by model and written
 * to one instance buffer. The vectors for this work are members, refilled on each use.
 */
#include "frontend/models/model_renderer.hpp"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "frontend/models/model_animation.hpp"
#include "frontend/models/model_instance.hpp"
#include "frontend/models/model_shaders.hpp"
#include "frontend/render/gl_program.hpp"
#include "frontend/world/world_instance.hpp"
#include "frontend/world/world_light.hpp"
#include "frontend/world/world_view.hpp"
#include "platform/engine/animated_model.hpp"

namespace mg {

namespace {

// The offset counts from the start of the buffer bound to GL_ARRAY_BUFFER, so the vertex buffer
// must be bound before this runs.
void attribute(GLuint location, GLint size, GLenum type, bool normalised, std::size_t offset) {
    const auto stride = static_cast<GLsizei>(sizeof(ModelData::Vertex));
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers
    const auto* at = reinterpret_cast<const void*>(offset);
    glEnableVertexAttribArray(location);
    // Joint numbers must reach the shader's uvec4 as integers; glVertexAttribPointer would turn
    // them into floats.
    if (type == GL_UNSIGNED_BYTE && !normalised)
        glVertexAttribIPointer(location, size, type, stride, at);
    else
        glVertexAttribPointer(location, size, type, normalised ? GL_TRUE : GL_FALSE, stride, at);
}

void setVec3(GLint location, glm::vec3 v) {
    glUniform3fv(location, 1, glm::value_ptr(v));
}

}  // namespace

ModelRenderer::ModelRenderer(const std::filesystem::path& modelsFolder,
                             const ProgramCache& programCache)
    : models(modelsFolder), programs(programCache) {}

// GL ignores the name 0, which stillBuffer holds until prepare() has run; buffers is empty until
// then.
ModelRenderer::~ModelRenderer() {
    glDeleteBuffers(1, &stillBuffer);
    for (Buffers& b : buffers) {
        glDeleteVertexArrays(1, &b.stillArray);
        glDeleteVertexArrays(1, &b.vertexArray);
        glDeleteBuffers(1, &b.vertices);
        glDeleteBuffers(1, &b.indices);
    }
}

namespace {

constexpr std::array<const char*, 12> UniformNames{
    "uJoints",   "uModel",    "uViewProjection", "uSide", "uFlash",    "uSun",
    "uSunColor", "uSkyLight", "uGroundLight",    "uEye",  "uFogColor", "uFog"};
// Locations 0 to 4 belong to the mesh, so the instance's five follow at 5 to 9, as StillVertex
// declares them.
constexpr GLuint FirstStillAttribute = 5;

// Points the bound array's still-instance attributes at instances from byte `base` on in
// the bound instance buffer, `stride` bytes apart: a matrix, then the side's colour.
void stillAttributes(std::size_t base, GLsizei stride) {
    // A matrix takes four locations, one for each column, at bytes 0, 16, 32 and 48; the colour
    // follows at 64.
    for (GLuint column = 0; column < 5; ++column) {
        const bool colour = column == 4;
        const GLuint location = FirstStillAttribute + column;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers
        const auto* at = reinterpret_cast<const void*>(
            base + (colour ? sizeof(glm::mat4) : column * sizeof(glm::vec4)));
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, colour ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              colour ? GL_TRUE : GL_FALSE, stride, at);
        // Steps once for each instance rather than for each vertex.
        glVertexAttribDivisor(location, 1);
    }
}

// The model's own vertex attributes from the bound vertex buffer.
void meshAttributes() {
    using V = ModelData::Vertex;
    attribute(0, 3, GL_FLOAT, false, offsetof(V, position));
    attribute(1, 3, GL_FLOAT, false, offsetof(V, normal));
    attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(V, color));
    attribute(3, 4, GL_UNSIGNED_BYTE, false, offsetof(V, joints));
    // Normalised bytes: 255 arrives as 1.0, so weights whose bytes add up to 255 blend to a full
    // matrix.
    attribute(4, 4, GL_UNSIGNED_BYTE, true, offsetof(V, weights));
}

// The matrix that takes a model's rest extent onto the unit box about the origin.
glm::mat4 toUnitBox(const ModelData& model) {
    // The lower bound keeps a model that is flat along an axis from dividing by zero.
    const glm::vec3 extent = glm::max(model.boundsMax - model.boundsMin, glm::vec3(1e-4f));
    // The shift to the centre applies first, then the scale. With bounds (0,0,0) to (2,4,2), the
    // corner (2,4,2) moves to (1,2,1) and lands on (0.5,0.5,0.5).
    return glm::translate(glm::scale(glm::mat4(1.0f), 1.0f / extent),
                          -0.5f * (model.boundsMin + model.boundsMax));
}

}  // namespace

void ModelRenderer::prepare() {
    if (program) return;
    program = std::make_unique<GlProgram>(model_shaders::Vertex, model_shaders::Fragment, programs);
    still =
        std::make_unique<GlProgram>(model_shaders::StillVertex, model_shaders::Fragment, programs);
    for (const char* name : UniformNames) {
        uniforms.push_back(program->uniform(name));
        stillUniforms.push_back(still->uniform(name));
    }
    // Made before the loop, since each model's stillArray records this buffer as the source of its
    // instance attributes.
    glGenBuffers(1, &stillBuffer);
    for (const ModelData& model : models.all()) {
        Buffers b;
        glGenVertexArrays(1, &b.vertexArray);
        glBindVertexArray(b.vertexArray);
        glGenBuffers(1, &b.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(model.vertices.size() * sizeof(ModelData::Vertex)),
                     model.vertices.data(), GL_STATIC_DRAW);
        meshAttributes();
        glGenBuffers(1, &b.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(model.indices.size() * sizeof(std::uint32_t)),
                     model.indices.data(), GL_STATIC_DRAW);
        glGenVertexArrays(1, &b.stillArray);
        glBindVertexArray(b.stillArray);
        glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
        meshAttributes();
        // The index buffer binding is part of the vertex array, so the second array needs its own.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
        // An attribute keeps the buffer that was bound when its pointer was set. The mesh
        // attributes above therefore stay on b.vertices while the instance ones read stillBuffer.
        glBindBuffer(GL_ARRAY_BUFFER, stillBuffer);
        stillAttributes(0, sizeof(StillInstance));
        buffers.push_back(b);
    }
    // Unbound so that a later index buffer binding does not change the last model's array.
    glBindVertexArray(0);
}

// Uniforms go to the program in use, so the caller must call use() on the one that `at` belongs to
// first.
void ModelRenderer::setLight(const std::vector<GLint>& at, const WorldView& view, Light light) {
    glUniformMatrix4fv(at[ViewProjection], 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    setVec3(at[Sun], light.sun);
    setVec3(at[SunColor], world_light::SunColor);
    setVec3(at[SkyLight], world_light::SkyLight);
    setVec3(at[GroundLight], world_light::GroundLight);
    setVec3(at[Eye], view.eye);
    setVec3(at[FogColor], world_light::Horizon);
    // The shader multiplies by the inverse length. Fog from 100 to 300 gives (100, 0.005), so a
    // point 200 away is half fogged; the lower bound avoids a division by zero when start and end
    // meet.
    glUniform2f(at[Fog], light.fog.x, 1.0f / std::max(light.fog.y - light.fog.x, 1e-3f));
    glUniform4fv(at[Muzzle], 1, glm::value_ptr(light.muzzle));
    setVec3(at[MuzzleLight], world_light::MuzzleLight);
    glUniform1f(at[MuzzleReach], world_light::MuzzleReach);
}

int ModelRenderer::drawStill(const std::vector<StillModelInstance>& instances,
                             const WorldView& view, Light light) {
    if (instances.empty()) return 0;
    prepare();
    stillOrder.clear();
    for (const StillModelInstance& instance : instances) {
        const std::size_t index = models.indexOf(*instance.model);
        // The model is first fitted to the unit box, then instance.box carries that box to its
        // place and size.
        StillInstance placed{instance.box * toUnitBox(models.all()[index]),
                             WorldInstance::pack(instance.color)};
        stillOrder.emplace_back(index, placed);
    }
    // Brings each model's instances together for one draw; being stable, the sort keeps their
    // given order within a model.
    std::stable_sort(stillOrder.begin(), stillOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Copied without the model index, which the attribute layout has no room for. Places match
    // those in stillOrder, so `first` below also counts instances in the buffer.
    stillStaging.clear();
    for (const auto& entry : stillOrder) stillStaging.push_back(entry.second);
    glBindBuffer(GL_ARRAY_BUFFER, stillBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(stillStaging.size() * sizeof(StillInstance)),
                 stillStaging.data(), GL_STREAM_DRAW);
    still->use();
    setLight(stillUniforms, view, light);
    int calls = 0;
    // One pass for each run of equal model indices: 0, 0, 2 gives the runs [0,2) and [2,3), thus
    // two calls.
    for (std::size_t first = 0; first < stillOrder.size();) {
        const std::size_t index = stillOrder[first].first;
        std::size_t end = first;
        while (end < stillOrder.size() && stillOrder[end].first == index) ++end;
        glBindVertexArray(buffers[index].stillArray);
        // OpenGL ES 3.0 has no first-instance argument for this draw, so the pointers are moved to
        // each run's start instead, and they take the buffer bound here.
        glBindBuffer(GL_ARRAY_BUFFER, stillBuffer);
        // Read from this model's first instance on.
        stillAttributes(first * sizeof(StillInstance), sizeof(StillInstance));
        glDrawElementsInstanced(GL_TRIANGLES,
                                static_cast<GLsizei>(models.all()[index].indices.size()),
                                GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(end - first));
        ++calls;
        first = end;
    }
    glBindVertexArray(0);
    return calls;
}

int ModelRenderer::draw(const std::vector<ModelInstance>& instances, const WorldView& view,
                        Light light, double now) {
    if (instances.empty()) return 0;
    prepare();
    program->use();
    setLight(uniforms, view, light);
    int calls = 0;
    for (const ModelInstance& instance : instances) {
        const std::size_t index = models.indexOf(instance.look->model);
        const ModelData& model = models.all()[index];
        // Each step feeds the next: posed, then frames, then skin, all overwritten for the next
        // instance.
        lookPose(model, *instance.look, now, posed, blendFrom);
        jointFrames(model, posed, frames);
        skinMatrices(model, frames, skin);
        // Needs at least one matrix for front(), and no more than the 32 that uJoints holds.
        glUniformMatrix4fv(uniforms[Joints], static_cast<GLsizei>(skin.size()), GL_FALSE,
                           glm::value_ptr(skin.front()));
        glUniformMatrix4fv(uniforms[Model], 1, GL_FALSE, glm::value_ptr(instance.world));
        const Color side = instance.look->side;
        setVec3(uniforms[Side], {side.r, side.g, side.b});
        const Color flash = instance.flash;
        // The alpha is the flash's strength: 0 leaves the lit colour as it is, 1 replaces it.
        glUniform4f(uniforms[Flash], flash.r, flash.g, flash.b, flash.a);
        glBindVertexArray(buffers[index].vertexArray);
        calls += drawParts(model, *instance.look);
    }
    glBindVertexArray(0);
    return calls;
}

// Draws from the vertex array the caller has bound, which must be this model's.
int ModelRenderer::drawParts(const ModelData& model, const AnimatedModel& look) {
    // The shown parts' index ranges, those that meet joined, so that a look whose parts lie
    // side by side in the file is one draw.
    ranges.clear();
    // A look that names no parts shows the whole model.
    if (look.parts.empty()) {
        ranges.emplace_back(0u, static_cast<std::uint32_t>(model.indices.size()));
    } else {
        for (const std::string& name : look.parts) {
            const ModelData::Part* part = model.part(name);
            if (!part) throw std::runtime_error("model " + model.name + " has no part " + name);
            ranges.emplace_back(part->firstIndex, part->firstIndex + part->indexCount);
        }
        // Looks may name parts in any order; joining below compares only neighbours, so it needs
        // them sorted by first index.
        std::sort(ranges.begin(), ranges.end());
    }
    int calls = 0;
    for (std::size_t i = 0; i < ranges.size();) {
        // Ranges [0,30), [30,60) and [90,120) become two draws, 0 to 60 and 90 to 120. Taking the
        // larger end keeps a range lying inside another from shortening it, and a part named twice
        // is drawn once.
        auto [first, end] = ranges[i];
        for (++i; i < ranges.size() && ranges[i].first <= end; ++i)
            end = std::max(end, ranges[i].second);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers
        const auto* at = reinterpret_cast<const void*>(std::size_t{first} * sizeof(std::uint32_t));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT, at);
        ++calls;
    }
    return calls;
}

}  // namespace mg
