#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/render/model_view_painter.hpp"
#include "frontend/world/world_frame.hpp"
#include "frontend/world/world_gatherer.hpp"
#include "frontend/world/world_light.hpp"

namespace mg {

class Engine;
class GlProgram;
class ModelRenderer;
class ProgramCache;
class QuadBatch;
class WorldTextureArray;
struct PrimitiveMesh;

// Draws the 3D world under the game's canvases: the sky, the solids of the world lit by the
// sun, the see-through effects and shadows, then the weapon in hand over everything on a
// cleared depth buffer, so that it never sinks into a wall. Each pass is one instanced draw
// call per unit mesh. Markers go into the UI's quad batch, under the canvases. Needs a
// current GL context for its whole life.
//
// It also paints the models of ModelView widgets for the UI renderer, with the same meshes
// and light, into the widget's rectangle.
class WorldRenderer : public ModelViewPainter {
public:
    static inline const glm::vec3& SunDirection = world_light::SunDirection;
    // A model view's light, in its eye's frame: from above the viewer's left shoulder, so that
    // the side of the model that faces the viewer is lit however the view stands.
    static inline const glm::vec3 ModelLightFromEye =
        glm::normalize(glm::vec3(-0.35f, 0.6f, 0.75f));

    // Its programs come from (and go to) programs, which outlives it. Reads the models of
    // assetsDir/models at once: throws std::runtime_error naming a file it cannot read.
    WorldRenderer(const std::filesystem::path& assetsDir, const ProgramCache& programs);
    ~WorldRenderer() override;
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Gathers and draws the world; false (and nothing drawn) when the scene has no camera.
    bool draw(const Engine& engine, glm::ivec2 target);
    // The shadows and effects the world is drawn with from the next frame (the quality's).
    void setDetail(const WorldDetail& detail) { gatherer.setDetail(detail); }
    // Only the weapon in hand, over whatever the target already holds (pictures of the
    // weapons are made this way, on a clear background); false when there is no camera.
    bool drawHeldOnly(const Engine& engine, glm::ivec2 target);
    // The markers of the frame drawn last, over a screen of this size: the frame may have
    // been drawn smaller (a reduced render scale) and stretched over it.
    void drawMarkers(QuadBatch& batch, glm::vec2 screen) const;
    // A model view's subject in its rectangle, on a depth buffer cleared there alone.
    void paint(const ModelView& view, const UiBox& rect, const UiBox& visible, glm::ivec2 target,
               double now) override;

    const WorldFrame& lastFrame() const { return frame; }
    const ModelRenderer& modelRenderer() const { return *models; }
    int drawCalls() const { return calls; }

private:
    enum Mesh { Box, Sphere, Cylinder, Sprite, MeshCount };
    struct MeshBuffers {
        GLuint vertexArray = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };

    // Where one list's instances sit in the frame's single instance upload.
    struct Range {
        std::size_t first = 0, count = 0;
    };
    struct ListRanges {
        std::array<Range, MeshCount> ranges{};
    };

    // Builds the programs, meshes and textures at the first world or model drawn: a screen
    // without either (the title screen) never pays for them.
    void makeReady();
    void upload(MeshBuffers& mesh, const PrimitiveMesh& data);
    // Gathers the frame, uploads its instances and sets the state both passes start from
    // (the whole target, depth test, back faces culled); nothing when no camera draws.
    std::optional<std::array<ListRanges, 4>> prepareFrame(const Engine& engine, glm::ivec2 target);
    // Every instance of the frame in one buffer store: re-specifying a buffer between
    // draws makes the software rasteriser finish the frame so far first.
    std::array<ListRanges, 4> uploadInstances(const WorldFrame& lists);
    void drawHeld(const std::array<ListRanges, 4>& ranges, double now);
    void restoreState();
    void drawSky(const WorldView& view, double now);
    void useSolid(const WorldView& view, bool world, glm::vec3 sun = SunDirection);
    // The frame's shot light as the shaders take it: its place and its strength.
    glm::vec4 muzzleLight() const;
    void drawLists(const ListRanges& lists);
    void drawInstances(const MeshBuffers& mesh, Range range);

    std::unique_ptr<GlProgram> solid, sky;
    std::unique_ptr<ModelRenderer> models;
    std::filesystem::path assets;
    const ProgramCache& programs;
    std::unique_ptr<WorldTextureArray> textures;
    std::array<MeshBuffers, MeshCount> meshes{};
    GLuint instanceBuffer = 0;
    GLuint skyArray = 0;  // no attributes: the sky's triangle makes its own corners
    WorldGatherer gatherer;
    WorldFrame frame;
    glm::vec2 frameTarget{1.0f};  // the pixels the frame drawn last was drawn at
    WorldFrame modelFrame;        // a model view's, apart from the world's last frame
    std::vector<WorldInstance> staging;
    int calls = 0;
};

}  // namespace mg
