/*
 * Turns a glTF binary into the flat ModelData the game draws, refusing what it cannot represent.
 * readModel loads the file and hands it to readGltf, which first resolves the node tree, then the
 * skeleton, then the meshes and last the clips. That order matters: the skeleton needs the tree's
 * parents and matrices, and both vertices and clip channels need the skeleton's map from the
 * file's joints to the model's. Numbers come in through readAccessor, which checks ranges and
 * converts to float. Failures are thrown as Unusable, or as std::out_of_range from a bad
 * reference, and readModel turns both into one error that names the file.
 */
#include "frontend/models/model_reader.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "frontend/models/gltf_file.hpp"

namespace mg {

namespace {

// glTF's number for a plain list of triangles, three indices each.
constexpr int TrianglesMode = 4;
constexpr const char* SidePrefix = "side";
constexpr std::size_t MaxVertices = 65536;

// A reason the model cannot be used; the file's name is put before it by readModel.
struct Unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int componentCount(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR:
            return 1;
        case TINYGLTF_TYPE_VEC2:
            return 2;
        case TINYGLTF_TYPE_VEC3:
            return 3;
        case TINYGLTF_TYPE_VEC4:
            return 4;
        case TINYGLTF_TYPE_MAT4:
            return 16;
        default:
            throw Unusable("an accessor of a kind the game does not read");
    }
}

// One component of an element as a float, integers normalised when the accessor says so.
float component(const unsigned char* p, int type, bool normalised) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float v = 0.0f;
            // Copied byte by byte because the data may not be aligned for a float; the integers
            // below are read the same way.
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            // Normalised, a byte of 51 becomes 0.2; otherwise it stays 51, as a joint number must.
            return static_cast<float>(*p) / (normalised ? 255.0f : 1.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            std::uint16_t v = 0;
            std::memcpy(&v, p, sizeof v);
            return static_cast<float>(v) / (normalised ? 65535.0f : 1.0f);
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            std::uint32_t v = 0;
            std::memcpy(&v, p, sizeof v);
            // A float holds whole numbers exactly up to 16777216, far above any vertex index that
            // readPrimitive accepts.
            return static_cast<float>(v);
        }
        default:
            throw Unusable("an accessor of a component type the game does not read");
    }
}

// Every element of an accessor as floats (integers normalised where the accessor says so,
// else as their values), `width` of them an element.
std::vector<float> readAccessor(const tinygltf::Model& gltf, int index, int width) {
    // An attribute the primitive lacks arrives here as -1, so a mesh without positions is refused
    // at this point.
    if (index < 0 || index >= static_cast<int>(gltf.accessors.size()))
        throw Unusable("a missing accessor");
    const tinygltf::Accessor& accessor = gltf.accessors[static_cast<std::size_t>(index)];
    if (componentCount(accessor.type) != width) throw Unusable("an accessor of the wrong shape");
    if (accessor.bufferView < 0) throw Unusable("an accessor without data");
    // at() throws std::out_of_range for a bad index, a negative one included since the cast makes
    // it huge; readModel reports it.
    const tinygltf::BufferView& view =
        gltf.bufferViews.at(static_cast<std::size_t>(accessor.bufferView));
    const tinygltf::Buffer& buffer = gltf.buffers.at(static_cast<std::size_t>(view.buffer));
    const int size =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    if (size <= 0) throw Unusable("an accessor of an unknown component type");
    const std::size_t element = static_cast<std::size_t>(size) * static_cast<std::size_t>(width);
    // A stride of 0 means the elements lie packed one after another; a larger one steps over other
    // attributes interleaved with them.
    const std::size_t stride = view.byteStride > 0 ? view.byteStride : element;
    const std::size_t begin = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a whole stride: three elements of 12 bytes at
    // stride 32 take 2 * 32 + 12 = 76 bytes. An empty accessor is left out because count - 1 would
    // wrap round.
    if (accessor.count > 0 &&
        (begin + stride * (accessor.count - 1) + element > view.byteOffset + view.byteLength ||
         view.byteOffset + view.byteLength > buffer.data.size()))
        throw Unusable("an accessor reaching past its buffer");

    std::vector<float> out(accessor.count * static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* at = buffer.data.data() + begin + i * stride;
        for (int c = 0; c < width; ++c) {
            const unsigned char* p = at + static_cast<std::size_t>(c * size);
            const float value = component(p, accessor.componentType, accessor.normalized);
            out[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] =
                std::isfinite(value) ? value : throw Unusable("a number that is not finite");
        }
    }
    return out;
}

ModelData::JointPose nodePose(const tinygltf::Node& node) {
    ModelData::JointPose pose;
    // A node gives either a whole matrix or separate parts. The file's matrix is column by column,
    // as glm's is, so it is copied straight across and then taken apart, since joints are blended
    // by their parts.
    if (node.matrix.size() == 16) {
        glm::mat4 m(1.0f);
        for (int i = 0; i < 16; ++i)
            glm::value_ptr(m)[i] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
        pose.translation = glm::vec3(m[3]);
        // The length of each of the first three columns is that axis's scale: a column (0, 2, 0)
        // gives scale 2. Dividing it out leaves the pure rotation that quat_cast needs.
        pose.scale = {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                      glm::length(glm::vec3(m[2]))};
        pose.rotation =
            glm::quat_cast(glm::mat3(glm::vec3(m[0]) / pose.scale.x, glm::vec3(m[1]) / pose.scale.y,
                                     glm::vec3(m[2]) / pose.scale.z));
        return pose;
    }
    const auto& t = node.translation;
    const auto& r = node.rotation;
    const auto& s = node.scale;
    const auto f = [](double v) { return static_cast<float>(v); };
    if (t.size() == 3) pose.translation = {f(t[0]), f(t[1]), f(t[2])};
    // The file stores xyzw and glm's constructor takes w first. Any part the node leaves out keeps
    // the default of JointPose.
    if (r.size() == 4) pose.rotation = glm::quat(f(r[3]), f(r[0]), f(r[1]), f(r[2]));
    if (s.size() == 3) pose.scale = {f(s[0]), f(s[1]), f(s[2])};
    return pose;
}

// Scales first, then turns, then shifts, the same order as in jointFrames, so that baked and
// animated transforms agree.
glm::mat4 poseMatrix(const ModelData::JointPose& pose) {
    return glm::translate(glm::mat4(1.0f), pose.translation) * glm::mat4_cast(pose.rotation) *
           glm::scale(glm::mat4(1.0f), pose.scale);
}

// The tree of nodes: each node's parent and its matrix in the file's frame.
struct NodeTree {
    // -1 for a node with no parent.
    std::vector<int> parent;
    std::vector<glm::mat4> global;

    explicit NodeTree(const tinygltf::Model& gltf)
        : parent(gltf.nodes.size(), -1), global(gltf.nodes.size(), glm::mat4(1.0f)) {
        for (std::size_t i = 0; i < gltf.nodes.size(); ++i)
            for (int child : gltf.nodes[i].children) {
                // A child that already has a parent would hang in two places, and one `parent`
                // entry could not describe it.
                if (child < 0 || child >= static_cast<int>(gltf.nodes.size()) ||
                    parent[static_cast<std::size_t>(child)] >= 0)
                    throw Unusable("a node tree that is not a tree");
                parent[static_cast<std::size_t>(child)] = static_cast<int>(i);
            }
        std::vector<bool> done(gltf.nodes.size(), false);
        // Parents must all be known before this pass, since resolve() climbs through them.
        for (std::size_t i = 0; i < gltf.nodes.size(); ++i) resolve(gltf, i, done, 0);
    }

    // Counts the steps up to the top, 0 for a node without a parent. The climb ends only because
    // the constructor has refused loops.
    int depth(int node) const {
        int d = 0;
        for (int p = parent[static_cast<std::size_t>(node)]; p >= 0;
             p = parent[static_cast<std::size_t>(p)])
            ++d;
        return d;
    }

private:
    // Settles the parent before the node itself, so nodes may stand in any order in the file;
    // `done` keeps each matrix from being worked out twice.
    void resolve(const tinygltf::Model& gltf, std::size_t i, std::vector<bool>& done,
                 std::size_t guard) {
        if (done[i]) return;
        // A climb without a loop visits each node at most once, so a count above the number of
        // nodes proves there is one.
        if (guard > gltf.nodes.size()) throw Unusable("a node tree with a loop");
        const glm::mat4 local = poseMatrix(nodePose(gltf.nodes[i]));
        if (parent[i] >= 0) {
            const auto p = static_cast<std::size_t>(parent[i]);
            resolve(gltf, p, done, guard + 1);
            global[i] = global[p] * local;
        } else {
            global[i] = local;
        }
        done[i] = true;
    }
};

// The skeleton, parents first; `order[k]` is the skin's joint k's place in it.
struct Skeleton {
    // For skin joints at nodes {7, 3, 5} with depths {2, 0, 1}, `nodes` becomes {3, 5, 7} and
    // `order` {2, 0, 1}: the skin's joint 0 is the model's joint 2.
    std::vector<int> nodes;  // the node of each joint, in the model's joint order
    std::vector<int> order;  // the skin's joint index -> the model's joint index
    std::map<int, int> jointOfNode;
};

// The skin's joints ordered by their depth in the tree, so that parents come first.
std::vector<std::size_t> parentsFirst(const tinygltf::Model& gltf, const NodeTree& tree,
                                      const tinygltf::Skin& skin) {
    std::vector<std::size_t> byDepth(skin.joints.size());
    std::iota(byDepth.begin(), byDepth.end(), std::size_t{0});
    // Checked before the sort, because depth() uses the node number as an index.
    for (int node : skin.joints)
        if (node < 0 || node >= static_cast<int>(gltf.nodes.size()))
            throw Unusable("a joint that is not a node");
    // A parent is always less deep than its child, so sorting by depth is enough. The stable sort
    // keeps joints of equal depth in the skin's order.
    std::stable_sort(byDepth.begin(), byDepth.end(), [&](std::size_t a, std::size_t b) {
        return tree.depth(skin.joints[a]) < tree.depth(skin.joints[b]);
    });
    return byDepth;
}

// The nearest joint above a node, -1 for none.
int jointAbove(const NodeTree& tree, const Skeleton& skeleton, int node) {
    int above = tree.parent[static_cast<std::size_t>(node)];
    // Passes over nodes that are not joints; readSkeleton compares the result with the direct
    // parent to notice such a gap.
    while (above >= 0 && !skeleton.jointOfNode.contains(above))
        above = tree.parent[static_cast<std::size_t>(above)];
    return above >= 0 ? skeleton.jointOfNode.at(above) : -1;
}

// Fills the model's joints and skeletonBase, and returns the maps that the vertices and clips are
// translated with.
Skeleton readSkeleton(const tinygltf::Model& gltf, const NodeTree& tree, ModelData& model) {
    Skeleton skeleton;
    if (gltf.skins.empty()) {
        // Without a skin the model gets one joint at rest. The maps stay empty; baked vertices do
        // not need them, as Vertex's defaults bind fully to joint 0.
        model.joints.push_back({"root", -1, {}, glm::mat4(1.0f)});
        return skeleton;
    }
    if (gltf.skins.size() > 1) throw Unusable("more than one skeleton");
    const tinygltf::Skin& skin = gltf.skins.front();
    if (skin.joints.empty()) throw Unusable("a skeleton without joints");
    if (skin.joints.size() > static_cast<std::size_t>(MaxModelJoints))
        throw Unusable("more than " + std::to_string(MaxModelJoints) + " joints");
    std::vector<float> inverseBinds;
    if (skin.inverseBindMatrices >= 0)
        inverseBinds = readAccessor(gltf, skin.inverseBindMatrices, 16);
    if (!inverseBinds.empty() && inverseBinds.size() != skin.joints.size() * 16)
        throw Unusable("a skeleton whose bind matrices do not match its joints");

    const std::vector<std::size_t> byDepth = parentsFirst(gltf, tree, skin);
    skeleton.order.assign(skin.joints.size(), 0);
    // A pass of its own, so that jointOfNode is complete before jointAbove searches it below.
    for (std::size_t k = 0; k < byDepth.size(); ++k) {
        const std::size_t j = byDepth[k];
        const int node = skin.joints[j];
        skeleton.order[j] = static_cast<int>(k);
        skeleton.nodes.push_back(node);
        skeleton.jointOfNode[node] = static_cast<int>(k);
    }
    for (std::size_t k = 0; k < byDepth.size(); ++k) {
        const std::size_t j = byDepth[k];
        const int node = skeleton.nodes[k];
        ModelData::Joint joint;
        joint.name = gltf.nodes[static_cast<std::size_t>(node)].name;
        joint.rest = nodePose(gltf.nodes[static_cast<std::size_t>(node)]);
        joint.parent = jointAbove(tree, skeleton, node);
        if (joint.parent < 0) {
            const int base = tree.parent[static_cast<std::size_t>(node)];
            // A top joint's rest pose is relative to the node above it, so that node's whole
            // transform is kept for jointFrames to start from.
            model.skeletonBase =
                base >= 0 ? tree.global[static_cast<std::size_t>(base)] : glm::mat4(1.0f);
        } else if (tree.parent[static_cast<std::size_t>(node)] !=
                   skeleton.nodes[static_cast<std::size_t>(joint.parent)]) {
            // The joint's pose is relative to the node in between, whose own transform has no
            // place in the model and would be lost.
            throw Unusable("a joint hung from a node that is not a joint");
        }
        // The file lists these in the skin's order, so they are picked by j and not by k. Without
        // any, the joint keeps the identity.
        if (!inverseBinds.empty())
            std::memcpy(glm::value_ptr(joint.inverseBind), inverseBinds.data() + j * 16,
                        sizeof(glm::mat4));
        model.joints.push_back(std::move(joint));
    }
    return skeleton;
}

std::array<std::uint8_t, 4> materialColor(const tinygltf::Model& gltf, int material) {
    // White, not side-coloured, for a primitive without a material.
    if (material < 0 || material >= static_cast<int>(gltf.materials.size()))
        return {255, 255, 255, 0};
    const tinygltf::Material& m = gltf.materials[static_cast<std::size_t>(material)];
    const auto& factor = m.pbrMetallicRoughness.baseColorFactor;
    std::array<std::uint8_t, 4> color{255, 255, 255, 0};
    // Each channel is clamped and rounded to a byte: 0.5 gives 127.5, stored as 128.
    for (std::size_t c = 0; c < 3 && c < factor.size(); ++c)
        color[c] = static_cast<std::uint8_t>(std::lround(std::clamp(factor[c], 0.0, 1.0) * 255.0));
    // The material's name alone decides whether it takes the side colour.
    if (m.name.starts_with(SidePrefix)) color[3] = 255;
    return color;
}

// Binds a vertex to its joints in the model's order, its weights in bytes that sum to 255.
void bindToJoints(ModelData::Vertex& v, const float* joints, const float* weights,
                  const Skeleton& skeleton) {
    float total = 0.0f;
    for (std::size_t c = 0; c < 4; ++c) total += weights[c];
    // The weights are divided by their sum below, so it has to be above zero; they need not add up
    // to 1 in the file.
    if (total <= 0.0f) throw Unusable("a vertex bound to no joint");
    int given = 0;
    for (std::size_t c = 0; c < 4; ++c) {
        const auto skinJoint = static_cast<std::size_t>(joints[c]);
        // Holds for all four slots, even one with weight 0.
        if (skinJoint >= skeleton.order.size())
            throw Unusable("a vertex bound to a joint the skeleton lacks");
        v.joints[c] = static_cast<std::uint8_t>(skeleton.order[skinJoint]);
        v.weights[c] = static_cast<std::uint8_t>(std::lround(255.0f * weights[c] / total));
        given += v.weights[c];
    }
    // Rounding may leave the sum a step off a whole weight; the largest takes it.
    const auto largest = static_cast<std::size_t>(
        std::max_element(v.weights.begin(), v.weights.end()) - v.weights.begin());
    // Weights 0.5 and 0.5 each round to 128, which makes 256; the first then becomes 128 + 255 -
    // 256 = 127.
    v.weights[largest] = static_cast<std::uint8_t>(v.weights[largest] + 255 - given);
}

// Appends one primitive's vertices and indices to the model's shared lists. `bake` is the node's
// matrix for a mesh without a skin and null for a skinned one, which needs joints and weights
// instead.
void readPrimitive(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive,
                   const glm::mat4* bake, const Skeleton& skeleton, ModelData& model) {
    if (primitive.mode != TrianglesMode) throw Unusable("lines or points");
    const auto attribute = [&](const char* name) {
        const auto it = primitive.attributes.find(name);
        return it == primitive.attributes.end() ? -1 : it->second;
    };
    const std::vector<float> positions = readAccessor(gltf, attribute("POSITION"), 3);
    const std::size_t count = positions.size() / 3;
    const int normalAccessor = attribute("NORMAL");
    const std::vector<float> normals =
        normalAccessor >= 0 ? readAccessor(gltf, normalAccessor, 3) : std::vector<float>{};
    if (!normals.empty() && normals.size() != positions.size())
        throw Unusable("normals that do not match the positions");
    std::vector<float> joints, weights;
    if (!bake) {
        joints = readAccessor(gltf, attribute("JOINTS_0"), 4);
        weights = readAccessor(gltf, attribute("WEIGHTS_0"), 4);
        if (joints.size() != count * 4 || weights.size() != count * 4)
            throw Unusable("joints or weights that do not match the positions");
    }
    const std::size_t first = model.vertices.size();
    // The limit is for the whole model, all parts together.
    if (first + count > MaxVertices) throw Unusable("more than 65536 vertices");
    const auto color = materialColor(gltf, primitive.material);
    for (std::size_t i = 0; i < count; ++i) {
        ModelData::Vertex v;
        v.position = {positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]};
        if (!normals.empty()) v.normal = {normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]};
        if (bake) {
            v.position = glm::vec3(*bake * glm::vec4(v.position, 1.0f));
            // Normals take the inverse transpose, so that they stay at right angles to the surface
            // when the matrix scales its axes unequally; normalising restores the length.
            v.normal = glm::normalize(glm::transpose(glm::inverse(glm::mat3(*bake))) * v.normal);
        } else {
            bindToJoints(v, joints.data() + 4 * i, weights.data() + 4 * i, skeleton);
        }
        v.color = color;
        model.vertices.push_back(v);
    }
    // Without indices the vertices are already in drawing order, three to a triangle, so they are
    // numbered as they come.
    if (primitive.indices < 0) {
        for (std::size_t i = 0; i < count; ++i)
            model.indices.push_back(static_cast<std::uint32_t>(first + i));
        return;
    }
    for (float index : readAccessor(gltf, primitive.indices, 1)) {
        // Checked against this primitive's own count, before the shift: with 100 vertices already
        // in the model, index 5 becomes 105.
        if (index >= static_cast<float>(count)) throw Unusable("an index past its vertices");
        model.indices.push_back(static_cast<std::uint32_t>(first) +
                                static_cast<std::uint32_t>(index));
    }
}

// One channel of a clip; nothing for one that moves no joint or moves morph weights (the
// game's models have none).
std::optional<ModelData::Channel> readChannel(const tinygltf::Model& gltf,
                                              const tinygltf::Animation& animation,
                                              const tinygltf::AnimationChannel& channel,
                                              const Skeleton& skeleton) {
    using Path = ModelData::Channel::Path;
    // A rigless model has an empty map, so all its channels are dropped here.
    const auto joint = skeleton.jointOfNode.find(channel.target_node);
    if (joint == skeleton.jointOfNode.end()) return std::nullopt;
    static const std::map<std::string, Path> Paths{
        {"translation", Path::Translation}, {"rotation", Path::Rotation}, {"scale", Path::Scale}};
    const auto path = Paths.find(channel.target_path);
    if (path == Paths.end()) return std::nullopt;
    const tinygltf::AnimationSampler& sampler =
        animation.samplers.at(static_cast<std::size_t>(channel.sampler));
    // Such a sampler stores two tangents beside each value, which Channel has no place for.
    if (sampler.interpolation == "CUBICSPLINE")
        throw Unusable("a clip eased with tangents (export it sampled)");
    ModelData::Channel out;
    out.joint = joint->second;
    out.path = path->second;
    out.step = sampler.interpolation == "STEP";
    out.times = readAccessor(gltf, sampler.input, 1);
    const int width = out.path == Path::Rotation ? 4 : 3;
    const std::vector<float> values = readAccessor(gltf, sampler.output, width);
    // One value for each key lets keyAt's index be used on `values` as well, and at least one key
    // is what keyAt relies on.
    if (out.times.empty() || values.size() != out.times.size() * static_cast<std::size_t>(width))
        throw Unusable("a clip whose keys do not match their times");
    // keyAt searches by halves, which needs rising times; equal neighbours are allowed.
    if (!std::is_sorted(out.times.begin(), out.times.end()))
        throw Unusable("a clip whose key times go back");
    for (std::size_t k = 0; k < out.times.size(); ++k) {
        const float* v = values.data() + k * static_cast<std::size_t>(width);
        // The fourth number matters only for a rotation; shifts and scales leave it at 0.
        out.values.emplace_back(v[0], v[1], v[2], width == 4 ? v[3] : 0.0f);
    }
    return out;
}

void readClips(const tinygltf::Model& gltf, const Skeleton& skeleton, ModelData& model) {
    for (const tinygltf::Animation& animation : gltf.animations) {
        ModelData::Clip clip;
        clip.name = animation.name;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            auto read = readChannel(gltf, animation, channel, skeleton);
            if (!read) continue;
            // The clip lasts until its latest key: channels ending at 0.8 and 1.2 seconds give
            // 1.2. Channels that were skipped do not count.
            clip.length = std::max(clip.length, read->times.back());
            clip.channels.push_back(std::move(*read));
        }
        // Kept even when no channel was, so that its name is still found; it then shows the rest
        // pose and has length 0.
        model.clips.push_back(std::move(clip));
    }
}

ModelData readGltf(const tinygltf::Model& gltf, ModelData model) {
    const NodeTree tree(gltf);
    const Skeleton skeleton = readSkeleton(gltf, tree, model);
    // Goes by nodes rather than meshes: a mesh used by two nodes becomes two parts, and one that
    // no node uses is left out.
    for (std::size_t n = 0; n < gltf.nodes.size(); ++n) {
        const tinygltf::Node& node = gltf.nodes[n];
        if (node.mesh < 0) continue;
        const tinygltf::Mesh& mesh = gltf.meshes.at(static_cast<std::size_t>(node.mesh));
        const bool skinned = node.skin >= 0;
        // Its vertices would have no joints and weights to follow the skeleton with.
        if (!skinned && !gltf.skins.empty())
            throw Unusable("a mesh outside the skeleton of a rigged model");
        ModelData::Part part{node.name.empty() ? mesh.name : node.name,
                             static_cast<std::uint32_t>(model.indices.size()), 0};
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            readPrimitive(gltf, primitive, skinned ? nullptr : &tree.global[n], skeleton, model);
        // The primitives append to one list, so the part is a single run: 300 indices before and
        // 360 after make a count of 60.
        part.indexCount = static_cast<std::uint32_t>(model.indices.size()) - part.firstIndex;
        model.parts.push_back(std::move(part));
    }
    if (model.vertices.empty()) throw Unusable("no triangles");
    // Starts with the bounds turned inside out so that the first vertex sets both; the check above
    // makes sure there is one.
    model.boundsMin = glm::vec3(std::numeric_limits<float>::max());
    model.boundsMax = glm::vec3(std::numeric_limits<float>::lowest());
    for (const ModelData::Vertex& v : model.vertices) {
        model.boundsMin = glm::min(model.boundsMin, v.position);
        model.boundsMax = glm::max(model.boundsMax, v.position);
    }
    readClips(gltf, skeleton, model);
    return model;
}

}  // namespace

ModelData readModel(const std::filesystem::path& file) {
    const std::string where = "model " + file.string() + ": ";
    tinygltf::Model gltf;
    std::string error;
    if (!readGltfBinary(file, gltf, error)) throw std::runtime_error(where + error);
    ModelData model;
    // The name that ModelLibrary finds the model by: "rifle.glb" is "rifle".
    model.name = file.stem().string();
    try {
        return readGltf(gltf, std::move(model));
    } catch (const Unusable& reason) {
        throw std::runtime_error(where + reason.what());
    } catch (const std::out_of_range&) {
        // Comes from the at() calls, when the file names a buffer, mesh or sampler by a number it
        // does not have.
        throw std::runtime_error(where + "a reference to something the file lacks");
    }
}

}  // namespace mg
