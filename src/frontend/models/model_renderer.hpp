#pragma once
#include <GLES3/gl3.h>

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

// Draws the frame's models, each posed on the processor from the clips it plays and skinned
// on the GPU, one draw call for each run of its shown parts. Reads the models at its
// construction (a start-up error names a file that cannot be read) and puts them on the GPU
// at the first draw; needs a current GL context from then on.
class ModelRenderer {
public:
    struct Light {
        glm::vec3 sun{0.0f, 1.0f, 0.0f};
        glm::vec2 fog{1e6f, 2e6f};  // start and end distance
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

private:
    struct Buffers {
        GLuint vertexArray = 0, vertices = 0, indices = 0;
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
        Fog
    };
    int drawParts(const ModelData& model, const AnimatedModel& look);

    ModelLibrary models;
    const ProgramCache& programs;
    std::unique_ptr<GlProgram> program;
    std::vector<Buffers> buffers;
    ModelPose posed, blendFrom;
    std::vector<glm::mat4> frames, skin;
    std::vector<GLint> uniforms;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;  // first and end index
};

}  // namespace mg
