#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mg {

// One model as the game draws it, read from its file: every part's triangles in one vertex
// list, each vertex bound to up to four joints of one skeleton; the skeleton's rest pose;
// and the clips, as keyed joint turns, shifts and scales. A model without a rig has one
// joint that never moves. Colours are the materials', flattened into the vertices.
struct ModelData {
    struct Vertex {
        glm::vec3 position{0.0f};
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        // The material's colour; alpha 255 when it takes the wearer's side colour instead,
        // its RGB then the shade of it.
        std::array<std::uint8_t, 4> color{255, 255, 255, 0};
        std::array<std::uint8_t, 4> joints{0, 0, 0, 0};
        std::array<std::uint8_t, 4> weights{255, 0, 0, 0};
    };
    // The triangles of one named part (a mesh of the file): a helmet, a cap, the rifle.
    struct Part {
        std::string name;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };
    struct JointPose {
        glm::vec3 translation{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    // Joints come parents first, so that one pass from the front composes a pose.
    struct Joint {
        std::string name;
        int parent = -1;
        JointPose rest;
        glm::mat4 inverseBind{1.0f};
    };
    struct Channel {
        enum class Path { Translation, Rotation, Scale };
        int joint = 0;
        Path path = Path::Rotation;
        bool step = false;              // held between keys rather than eased
        std::vector<float> times;       // seconds, rising
        std::vector<glm::vec4> values;  // xyz, or a quaternion's xyzw
    };
    struct Clip {
        std::string name;
        float length = 0.0f;
        std::vector<Channel> channels;
    };

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    std::vector<Joint> joints;
    // What the skeleton hangs from: the transform of the nodes above its top joints.
    glm::mat4 skeletonBase{1.0f};
    std::vector<Clip> clips;
    glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};  // at rest, in the model's frame

    const Clip* clip(std::string_view clipName) const;
    const Part* part(std::string_view partName) const;
    int joint(std::string_view jointName) const;  // -1 when there is none of that name
};

}  // namespace mg
