#pragma once
#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "frontend/models/model_library.hpp"
#include "frontend/models/model_pose.hpp"

namespace mg {

class AnimatedModel;
class GlProgram;
class ProgramCache;
struct WorldView;
struct ModelInstance;
struct StillModelInstance;

// Draws the frame's models, each posed on the processor from the clips it plays and skinned
// on the GPU, one draw call for each run of its shown parts. Reads the models at its
// construction (a start-up error names a file that cannot be read) and puts them on the GPU
// at the first draw; needs a current GL context from then on.
class ModelRenderer {
public:
    struct Light {
        glm::vec3 sun{0.0f, 1.0f, 0.0f};
        glm::vec2 fog{1e6f, 2e6f};  // start and end distance
        glm::vec4 muzzle{0.0f};     // a shot's light: its place and strength (0: none)
    };

    ModelRenderer(const std::filesystem::path& modelsFolder, const ProgramCache& programs);
    ~ModelRenderer();
    ModelRenderer(const ModelRenderer&) = delete;
    ModelRenderer& operator=(const ModelRenderer&) = delete;

    const ModelLibrary& library() const { return models; }
    // Builds the program and puts the models on the GPU, if not done yet.
    void prepare();
    // Returns the draw calls made.
    int draw(const std::vector<ModelInstance>& instances, const WorldView& view, Light light,
             double now);
    // Still models, one instanced draw for each model among them; returns the draw calls.
    // Throws std::runtime_error for a model the library lacks.
    int drawStill(const std::vector<StillModelInstance>& instances, const WorldView& view,
                  Light light);

private:
    struct Buffers {
        GLuint vertexArray = 0, vertices = 0, indices = 0;
        GLuint stillArray = 0;  // the same mesh with the still instances' attributes
    };
    // One still instance as the instanced draw reads it.
    struct StillInstance {
        glm::mat4 model{1.0f};
        std::array<std::uint8_t, 4> side{255, 255, 255, 255};
    };
    // The program's uniforms, in the order prepare() looks them up.
    enum Uniform {
        Joints,
        Model,
        ViewProjection,
        Side,
        Flash,
        Sun,
        SunColor,
        SkyLight,
        GroundLight,
        Eye,
        FogColor,
        Fog,
        Muzzle,
        MuzzleLight,
        MuzzleReach
    };
    int drawParts(const ModelData& model, const AnimatedModel& look);
    // The view and the light into one program's uniforms, found at `at` by Uniform.
    static void setLight(const std::vector<GLint>& at, const WorldView& view, Light light);

    ModelLibrary models;
    const ProgramCache& programs;
    std::unique_ptr<GlProgram> program, still;
    std::vector<GLint> stillUniforms;  // by Uniform, -1 for those it lacks
    GLuint stillBuffer = 0;
    std::vector<std::pair<std::size_t, StillInstance>> stillOrder;  // by model
    std::vector<StillInstance> stillStaging;
    std::vector<Buffers> buffers;
    ModelPose posed, blendFrom;
    std::vector<glm::mat4> frames, skin;
    std::vector<GLint> uniforms;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;  // first and end index
};

}  // namespace mg
