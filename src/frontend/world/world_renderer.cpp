/*
 * Draws the world, the weapon in hand, model views inside the interface and the enemy markers. For
 * each frame the gatherer fills a WorldFrame, uploadInstances packs its lists into one shared
 * instance buffer, and the passes then draw ranges of that buffer, one instanced call per mesh in
 * use. Solids come first, then the sky, then what is see-through, and the held weapon last on a
 * cleared depth buffer. GL objects are made on first need by makeReady. drawMarkers works from the
 * frame that draw or drawHeldOnly gathered last, so it belongs after them.
 */
#include "frontend/world/world_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "frontend/models/model_renderer.hpp"
#include "frontend/render/gl_program.hpp"
#include "frontend/render/quad_batch.hpp"
#include "frontend/world/model_view_gatherer.hpp"
#include "frontend/world/primitive_mesh.hpp"
#include "frontend/world/world_light.hpp"
#include "frontend/world/world_shaders.hpp"
#include "frontend/world/world_texture_array.hpp"
#include "frontend/world/world_textures.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render_shape.hpp"

namespace mg {

namespace {

// Mesh indices are 16 bits wide, so these counts must keep each mesh within 65,536 vertices.
constexpr int SphereRings = 8, SphereSegments = 12, CylinderSegments = 10;
// The part of the muzzle light's strength that reaches the weapon in hand.
constexpr float HeldMuzzleShare = 0.3f;

// Instance attributes: four matrix columns, then the colour and the shading bytes; the
// mesh's texture coordinates come after them.
constexpr GLuint FirstInstanceAttribute = 2;
// Locations 0 and 1 are the position and the normal, 2 to 7 belong to the instance, so 8 is the
// next one free.
constexpr GLuint TexcoordAttribute = 8;

// Gathering takes a surface's value less one as its texture layer, so the last surface must equal
// the number of layers. A surface added after Netting needs its layer and this check moved on to
// it.
static_assert(static_cast<int>(RenderPart::Surface::Netting) == world_textures::SurfaceCount,
              "every surface has its layer, in the order of the surfaces");

// Points the bound array's instance attributes at instances from `first` on in the bound
// instance buffer.
void bindInstanceAttributes(std::size_t first) {
    const auto stride = static_cast<GLsizei>(sizeof(WorldInstance));
    // With an instance of 72 bytes, column 2 of the matrix for first = 10 starts at byte 10 * 72 +
    // 32 = 752.
    const std::size_t base = first * sizeof(WorldInstance);
    const auto at = [base](std::size_t offset) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers
        return reinterpret_cast<const void*>(base + offset);
    };
    // An attribute holds at most four floats, so the matrix takes four locations in a row, one per
    // column.
    for (GLuint column = 0; column < 4; ++column) {
        const GLuint location = FirstInstanceAttribute + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(WorldInstance, model) + column * sizeof(glm::vec4)));
        // A divisor of 1 steps the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    const GLuint colour = FirstInstanceAttribute + 4, shading = FirstInstanceAttribute + 5;
    glEnableVertexAttribArray(colour);
    // Normalized, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(WorldInstance, color)));
    glVertexAttribDivisor(colour, 1);
    glEnableVertexAttribArray(shading);
    // These bytes are normalized too, so the shader receives the texture code divided by 255.
    glVertexAttribPointer(shading, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(WorldInstance, shading)));
    glVertexAttribDivisor(shading, 1);
}

void setVec3(const GlProgram& program, const char* name, glm::vec3 v) {
    glUniform3fv(program.uniform(name), 1, glm::value_ptr(v));
}

void setMat4(const GlProgram& program, const char* name, const glm::mat4& m) {
    // Not transposed: glm stores its matrices by columns, as GL expects.
    glUniformMatrix4fv(program.uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace

WorldRenderer::WorldRenderer(const std::filesystem::path& assetsDir,
                             const ProgramCache& programCache)
    : models(std::make_unique<ModelRenderer>(assetsDir / "models", programCache)),
      assets(assetsDir),
      programs(programCache) {}

void WorldRenderer::makeReady() {
    // The solid program doubles as the mark that all of this is done, so later calls cost one
    // test. The first call needs a current GL context.
    if (solid) return;
    solid = std::make_unique<GlProgram>(world_shaders::SolidVertex, world_shaders::SolidFragment,
                                        programs);
    sky =
        std::make_unique<GlProgram>(world_shaders::SkyVertex, world_shaders::SkyFragment, programs);
    // Kept ahead of the release below, so that the compiler is still loaded for whatever the
    // models compile.
    models->prepare();
    // The compiler's built-in functions take 7 MB; another program brings them back.
    glReleaseShaderCompiler();
    // Must exist before the meshes are uploaded, because upload ties each vertex array to it.
    glGenBuffers(1, &instanceBuffer);
    upload(meshes[Box], PrimitiveMesh::cube());
    upload(meshes[Sphere], PrimitiveMesh::sphere(SphereRings, SphereSegments));
    upload(meshes[Cylinder], PrimitiveMesh::cylinder(CylinderSegments));
    upload(meshes[Sprite], PrimitiveMesh::square());
    // A uniform is set on the program in use, so each program is made current before its
    // constants. They stay with the program and need no repeating per frame.
    solid->use();
    // Texture unit 0, the one textures->bind is given in drawSky and useSolid.
    glUniform1i(solid->uniform("uTextures"), 0);
    glUniform1fv(solid->uniform("uTileMetres"), world_textures::SurfaceCount,
                 world_textures::TileMetres.data());
    sky->use();
    glUniform1i(sky->uniform("uTextures"), 0);
    // Holds no attributes at all: the sky's vertices carry no data. An array of its own also keeps
    // that draw from reading a mesh's buffers.
    glGenVertexArrays(1, &skyArray);
    glBindVertexArray(0);
    textures = std::make_unique<WorldTextureArray>(assets);
}

// Needs the GL context that made these objects to be current. GL passes over names that are 0.
WorldRenderer::~WorldRenderer() {
    for (MeshBuffers& mesh : meshes) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &skyArray);
}

// Records a mesh's whole vertex layout in one vertex array, its own buffers and the shared
// instance buffer both. It leaves that array bound.
void WorldRenderer::upload(MeshBuffers& mesh, const PrimitiveMesh& data) {
    glGenVertexArrays(1, &mesh.vertexArray);
    glBindVertexArray(mesh.vertexArray);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(PrimitiveMesh::Vertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(PrimitiveMesh::Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers
                          reinterpret_cast<const void*>(offsetof(PrimitiveMesh::Vertex, normal)));
    glEnableVertexAttribArray(TexcoordAttribute);
    glVertexAttribPointer(TexcoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers
                          reinterpret_cast<const void*>(offsetof(PrimitiveMesh::Vertex, texcoord)));
    glGenBuffers(1, &mesh.indices);
    // The index buffer's binding is part of the vertex array, so it has to be made while the
    // mesh's array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    // The attributes set above keep the buffer that was bound when they were pointed, so switching
    // now affects only the instance attributes.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    bindInstanceAttributes(0);
}

// Packs all four passes into one buffer and returns where each list lies: solid, see-through, hand
// solid, hand see-through. The ranges hold only until the next call, which replaces the buffer's
// contents.
std::array<WorldRenderer::ListRanges, 4> WorldRenderer::uploadInstances(const WorldFrame& from) {
    // The vector keeps its memory from frame to frame, so a steady scene soon stops allocating.
    staging.clear();
    std::array<ListRanges, 4> placed{};
    const InstanceLists* lists[] = {&from.solid, &from.seeThrough, &from.handSolid,
                                    &from.handSeeThrough};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // The order must be that of the mesh slots, since drawLists pairs range k with mesh k.
        const std::vector<WorldInstance>* kinds[MeshCount] = {
            &lists[i]->boxes, &lists[i]->spheres, &lists[i]->cylinders, &lists[i]->sprites};
        for (std::size_t k = 0; k < MeshCount; ++k) {
            // Taken before the insert, so the staging size is the list's first index. Three boxes
            // and two spheres give ranges of 0 with 3, then 3 with 2, then an empty one starting
            // at 5.
            placed[i].ranges[k] = {staging.size(), kinds[k]->size()};
            staging.insert(staging.end(), kinds[k]->begin(), kinds[k]->end());
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Gives the buffer a new store each time, so GL need not wait for draws that still read the
    // old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging.size() * sizeof(WorldInstance)),
                 staging.data(), GL_STREAM_DRAW);
    return placed;
}

// Does what draw and drawHeldOnly share: gathers, uploads and sets the GL state for solids.
// Returns nothing when there is no camera, and the caller must then draw nothing.
std::optional<std::array<WorldRenderer::ListRanges, 4>> WorldRenderer::prepareFrame(
    const Engine& engine, glm::ivec2 target) {
    // The count starts over with each world frame; model views painted afterwards add to it.
    calls = 0;
    gatherer.gather(engine, glm::vec2(target), frame);
    // At least 1 each way, because drawMarkers divides by it, and set even when there is no
    // camera.
    frameTarget = glm::max(glm::vec2(target), glm::vec2(1.0f));
    if (!frame.hasCamera) return std::nullopt;
    // Waits for a camera, so a screen without a world view makes no GL objects here.
    makeReady();
    const auto ranges = uploadInstances(frame);
    glViewport(0, 0, target.x, target.y);
    // A scissor left on by paint would otherwise clip the whole world to one model view.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // Lets equal depth pass, so that something drawn right at the far plane still shows on a
    // buffer cleared to 1.
    glDepthFunc(GL_LEQUAL);
    // The unit meshes wind counter-clockwise seen from outside, so only their inner sides are
    // dropped.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    return ranges;
}

// Draws a whole frame and returns false if the scene has no usable camera. Depth is not cleared
// before the world's solids, so the target must come with its depth buffer ready.
bool WorldRenderer::draw(const Engine& engine, glm::ivec2 target) {
    const auto prepared = prepareFrame(engine, target);
    if (!prepared) return false;
    const auto& ranges = *prepared;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    useSolid(frame.view, true);
    drawLists(ranges[0]);
    const ModelRenderer::Light light{SunDirection, {frame.fogStart, frame.fogEnd}, muzzleLight()};
    calls += models->draw(frame.models, frame.view, light, engine.clock().gameTime());
    calls += models->drawStill(frame.stillModels, frame.view, light);
    // After the solids, so that only the sky left showing is shaded.
    drawSky(frame.view, engine.clock().gameTime());

    glEnable(GL_BLEND);
    // Colours are taken as already multiplied by their alpha. A colour with alpha 0 then simply
    // adds light, so one blend mode serves both covering and glowing instances.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through instances are still hidden by solids in front of them, but do not hide each
    // other by depth.
    glDepthMask(GL_FALSE);
    // Set up again because the models and the sky have put their own programs in use since the
    // first time.
    useSolid(frame.view, true);
    drawLists(ranges[1]);

    // Skipped when nothing is held, which saves clearing the depth buffer.
    if (frame.handSolid.size() + frame.handSeeThrough.size() + frame.handModels.size() > 0)
        drawHeld(ranges, engine.clock().gameTime());
    restoreState();
    return true;
}

// Gathers and uploads the full frame as draw does, but draws only the weapon, leaving the target's
// colours around it as they were.
bool WorldRenderer::drawHeldOnly(const Engine& engine, glm::ivec2 target) {
    const auto prepared = prepareFrame(engine, target);
    if (!prepared) return false;
    // drawHeld turns blending on but relies on its caller for the blend function.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawHeld(*prepared, engine.clock().gameTime());
    restoreState();
    return true;
}

// Draws one model view into its rectangle of the interface, cut to the part that is visible. It
// uses modelFrame, so the world's frame stays whole for drawMarkers, but it refills the instance
// buffer, which ends the use of earlier ranges.
void WorldRenderer::paint(const ModelView& view, const UiBox& rect, const UiBox& visible,
                          glm::ivec2 target, double now) {
    const glm::vec2 size = rect.size();
    // Also keeps the aspect below from dividing by zero.
    if (size.x < 1.0f || size.y < 1.0f || visible.empty()) return;
    if (!ModelViewGatherer::gather(view, size.x / size.y, now, modelFrame)) return;
    if (modelFrame.solid.size() + modelFrame.seeThrough.size() == 0) return;
    makeReady();
    const auto ranges = uploadInstances(modelFrame);

    // GL counts rows from the bottom of the target.
    const glm::ivec2 low = glm::ivec2(glm::round(rect.min));
    const glm::ivec2 high = glm::ivec2(glm::round(rect.max));
    // On a target 720 high, a rectangle from y 100 to 300 becomes a viewport starting at row 420
    // and 200 high.
    glViewport(low.x, target.y - high.y, high.x - low.x, high.y - low.y);
    // Rounded outward, so a pixel that is only partly visible is still drawn.
    const glm::ivec2 shownLow = glm::ivec2(glm::floor(visible.min));
    const glm::ivec2 shownHigh = glm::ivec2(glm::ceil(visible.max));
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative width or height, hence the floor at 0.
    glScissor(shownLow.x, target.y - shownHigh.y, std::max(0, shownHigh.x - shownLow.x),
              std::max(0, shownHigh.y - shownLow.y));
    // Must come before the clear, which leaves depth untouched while the mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);  // inside the scissor only: the rest of the frame keeps its own
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    // The light is given relative to the eye. The inverse view's rotation takes it into the world,
    // so the model stays lit from the same side of the screen wherever its camera stands.
    useSolid(modelFrame.view, false,
             glm::normalize(glm::mat3(glm::inverse(modelFrame.view.view)) * ModelLightFromEye));
    drawLists(ranges[0]);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The solid program and its settings still stand from the solids, so only the blending and the
    // depth mask change.
    glDepthMask(GL_FALSE);
    drawLists(ranges[1]);
    restoreState();
}

// Draws the weapon over everything else. The blend function must already be set.
void WorldRenderer::drawHeld(const std::array<ListRanges, 4>& ranges, double now) {
    glDepthMask(GL_TRUE);
    // Forgetting the world's depth keeps the weapon from sinking into a wall the player stands
    // against. It has to come after all world passes, which need that depth.
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    // The weapon in hand is never in fog.
    calls += models->draw(
        frame.handModels, frame.handView,
        {SunDirection, {1e6f, 2e6f}, muzzleLight() * glm::vec4(1.0f, 1.0f, 1.0f, HeldMuzzleShare)},
        now);
    useSolid(frame.handView, false);
    drawLists(ranges[2]);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    drawLists(ranges[3]);
}

// Puts depth and culling back to GL's own defaults for whatever draws next. Blending is not
// touched: each path that ends here leaves it on, with colours multiplied by alpha.
void WorldRenderer::restoreState() {
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

// Comes after the solids with the depth test on, and rebinds the texture array because the models
// may have used the unit in between.
void WorldRenderer::drawSky(const WorldView& view, double now) {
    sky->use();
    setMat4(*sky, "uInverseViewProjection", glm::inverse(view.viewProjection));
    setVec3(*sky, "uEye", view.eye);
    setVec3(*sky, "uSun", SunDirection);
    setVec3(*sky, "uZenith", world_light::Zenith);
    setVec3(*sky, "uHorizon", world_light::Horizon);
    setVec3(*sky, "uBelow", world_light::BelowHorizon);
    setVec3(*sky, "uSunColor", world_light::SunColor);
    // Wrapped well before a float loses the drift's fine steps.
    glUniform1f(sky->uniform("uTime"), static_cast<float>(std::fmod(now, 3600.0)));
    textures->bind(GL_TEXTURE0);
    glBindVertexArray(skyArray);
    // One triangle in all, counted as one draw call.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++calls;
}

// Makes the solid program current and sets everything that depends on the pass. drawLists relies
// on it having been called. With world false there is no fog and no ground shade.
void WorldRenderer::useSolid(const WorldView& view, bool world, glm::vec3 sun) {
    solid->use();
    setMat4(*solid, "uViewProjection", view.viewProjection);
    setVec3(*solid, "uEye", view.eye);
    setVec3(*solid, "uSun", sun);
    setVec3(*solid, "uSunColor", world_light::SunColor);
    setVec3(*solid, "uSkyLight", world_light::SkyLight);
    setVec3(*solid, "uGroundLight", world_light::GroundLight);
    setVec3(*solid, "uFogColor", world_light::Horizon);
    // The weapon in hand is never in fog.
    const glm::vec2 fog = world ? glm::vec2(frame.fogStart, frame.fogEnd) : glm::vec2(1e6f, 2e6f);
    // Sent as a start and one over the length, so the shader can multiply: fog from 70 to 200
    // gives 1/130. The small floor keeps equal distances from dividing by zero.
    glUniform2f(solid->uniform("uFog"), fog.x, 1.0f / std::max(fog.y - fog.x, 1e-3f));
    glUniform1f(solid->uniform("uGroundShade"), world ? 1.0f : 0.0f);
    // The weapon in hand is nearest the flash of all: it takes a share of its light, not the
    // glare the light's heart would give it.
    glm::vec4 muzzle = world ? muzzleLight() : glm::vec4(0.0f);
    // The held pass is known by the address of its view, so a copy of handView would get no muzzle
    // light. Model views, also drawn with world false, keep none.
    if (&view == &frame.handView) muzzle = muzzleLight() * glm::vec4(1, 1, 1, HeldMuzzleShare);
    glUniform4fv(solid->uniform("uMuzzle"), 1, glm::value_ptr(muzzle));
    setVec3(*solid, "uMuzzleLight", world_light::MuzzleLight);
    glUniform1f(solid->uniform("uMuzzleReach"), world_light::MuzzleReach);
    textures->bind(GL_TEXTURE0);
}

// The position in xyz and the strength in w; a strength of 0 means no light, so the position then
// does not matter.
glm::vec4 WorldRenderer::muzzleLight() const {
    return {frame.muzzleLight.position, frame.muzzleLight.strength};
}

void WorldRenderer::drawLists(const ListRanges& lists) {
    // How the shader lays textures on each mesh: boxes by world position, round parts along
    // their own coordinates, sprites whole.
    constexpr std::array<int, MeshCount> Mapping{0, 1, 1, 2};
    // Looked up once for the whole list; the value is set per mesh below.
    const GLint mapping = solid->uniform("uMapping");
    for (std::size_t k = 0; k < MeshCount; ++k) {
        if (lists.ranges[k].count == 0) continue;
        glUniform1i(mapping, Mapping[k]);
        drawInstances(meshes[k], lists.ranges[k]);
    }
}

void WorldRenderer::drawInstances(const MeshBuffers& mesh, Range range) {
    if (range.count == 0) return;
    glBindVertexArray(mesh.vertexArray);
    // The draw call has no argument for the first instance, so the start of the range goes into
    // the attribute pointers. They are changed in the mesh's vertex array and must therefore be
    // set again for every range.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    bindInstanceAttributes(range.first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(range.count));
    ++calls;
}

// Adds flat triangles to the interface's batch, in screen pixels, and makes no GL calls of its
// own.
void WorldRenderer::drawMarkers(QuadBatch& batch, glm::vec2 screen) const {
    // Markers were placed in pixels of the world's target, which may differ from the screen. A
    // target of 1280 by 720 on a screen of 2560 by 1440 doubles every position and length.
    const glm::vec2 stretch = screen / frameTarget;
    for (const WorldFrame::Marker& marker : frame.markers) {
        const MarkerPlacement& m = marker.placement;
        const glm::vec2 at = m.position * stretch;
        // A chevron over the head, its point down at the marker's place; at the edge it
        // points toward the enemy from where it is held.
        const glm::vec2 tip = m.onScreen ? glm::vec2(0.0f, 1.0f) : m.pointing;
        // The tip's direction turned a quarter, so it is as long as the tip's and at right angles
        // to it.
        const glm::vec2 side(-tip.y, tip.x);
        // The width is half the chevron's breadth: a length of 10 gives 5.6 to each side.
        const float length = marker.length * stretch.y, width = 0.56f * length;
        // Over a head the point itself sits on the spot; at the edge the chevron is centred there,
        // half its length ahead and half behind.
        const glm::vec2 point = m.onScreen ? at : at + tip * (0.5f * length);
        const glm::vec2 back = point - tip * length;
        // At least one pixel, so that the rim still shows on the smallest markers; a length of 10
        // gives 1.2.
        const float outline = std::max(1.0f, 0.12f * length);
        const std::array<glm::vec2, 3> uvs{};
        // The same triangle pushed outward on every side. It is added before the coloured one,
        // which then covers its middle and leaves a dark rim.
        const std::array<glm::vec2, 3> shadow{point + tip * outline,
                                              back + side * (width + outline) - tip * outline,
                                              back - side * (width + outline) - tip * outline};
        batch.addFan(shadow, uvs, Color{0.0f, 0.0f, 0.0f, 0.6f});
        const std::array<glm::vec2, 3> arrow{point, back + side * width, back - side * width};
        batch.addFan(arrow, uvs, marker.color);
    }
}

}  // namespace mg
