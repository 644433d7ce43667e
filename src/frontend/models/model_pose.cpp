/*
 * Turns a clip and a time into the matrices a skinned draw needs. A pose starts at rest, the
 * clip's channels overwrite what they move, and a second pose may be blended in. jointFrames then
 * chains the local transforms from the top joints down, and skinMatrices adds the inverse binds.
 * The functions keep no state and write into vectors the caller passes.
 */
#include "frontend/models/model_pose.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace mg {

namespace {

// Where `seconds` falls among the keys: the key before it and how far toward the next.
std::pair<std::size_t, float> keyAt(const std::vector<float>& times, float seconds) {
    // front() needs at least one key; readChannel refuses a channel without any.
    if (seconds <= times.front()) return {0, 0.0f};
    if (seconds >= times.back()) return {times.size() - 1, 0.0f};
    // The first key later than `seconds`. With keys at 0, 0.5 and 1 and seconds 0.75 it is key 2,
    // so k is 1 and the fraction (0.75 - 0.5) / 0.5 = 0.5. Of several keys at the same time, the
    // last is taken.
    const auto next = std::upper_bound(times.begin(), times.end(), seconds);
    const auto k = static_cast<std::size_t>(next - times.begin()) - 1;
    const float span = times[k + 1] - times[k];
    return {k, span > 0.0f ? (seconds - times[k]) / span : 0.0f};
}

// Keys store a quaternion as xyzw, while glm's constructor takes w first.
glm::quat asQuat(const glm::vec4& v) {
    return {v.w, v.x, v.y, v.z};
}

}  // namespace

void restPose(const ModelData& model, ModelPose& pose) {
    pose.resize(model.joints.size());
    for (std::size_t j = 0; j < model.joints.size(); ++j) pose[j] = model.joints[j].rest;
}

void sampleClip(const ModelData& model, const ModelData::Clip& clip, float seconds,
                ModelPose& pose) {
    restPose(model, pose);
    for (const ModelData::Channel& channel : clip.channels) {
        auto [k, t] = keyAt(channel.times, seconds);
        if (channel.step) t = 0.0f;
        // At the last key there is no next one, so the key is paired with itself.
        const std::size_t next = std::min(k + 1, channel.values.size() - 1);
        ModelData::JointPose& joint = pose[static_cast<std::size_t>(channel.joint)];
        const glm::vec4& a = channel.values[k];
        const glm::vec4& b = channel.values[next];
        switch (channel.path) {
            case ModelData::Channel::Path::Translation:
                joint.translation = glm::mix(glm::vec3(a), glm::vec3(b), t);
                break;
            case ModelData::Channel::Path::Rotation:
                joint.rotation = glm::normalize(glm::slerp(asQuat(a), asQuat(b), t));
                break;
            case ModelData::Channel::Path::Scale:
                joint.scale = glm::mix(glm::vec3(a), glm::vec3(b), t);
                break;
        }
    }
}

void blendPose(ModelPose& pose, const ModelPose& toward, float weight) {
    const float w = std::clamp(weight, 0.0f, 1.0f);
    // Stops at the shorter pose; any further joints of `pose` keep their values.
    for (std::size_t j = 0; j < pose.size() && j < toward.size(); ++j) {
        pose[j].translation = glm::mix(pose[j].translation, toward[j].translation, w);
        pose[j].rotation = glm::normalize(glm::slerp(pose[j].rotation, toward[j].rotation, w));
        pose[j].scale = glm::mix(pose[j].scale, toward[j].scale, w);
    }
}

void jointFrames(const ModelData& model, const ModelPose& pose, std::vector<glm::mat4>& frames) {
    frames.resize(model.joints.size());
    for (std::size_t j = 0; j < model.joints.size(); ++j) {
        const ModelData::JointPose& p = pose[j];
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), p.translation) *
                                glm::mat4_cast(p.rotation) * glm::scale(glm::mat4(1.0f), p.scale);
        const int parent = model.joints[j].parent;
        // The parent's frame is already this pass's own, because joints come parents first; in
        // another order a stale matrix would be read.
        frames[j] =
            (parent >= 0 ? frames[static_cast<std::size_t>(parent)] : model.skeletonBase) * local;
    }
}

void skinMatrices(const ModelData& model, const std::vector<glm::mat4>& frames,
                  std::vector<glm::mat4>& skin) {
    skin.resize(frames.size());
    // The inverse bind takes a vertex from the bind pose into the joint's own space, and the frame
    // then carries it to where the joint is now.
    for (std::size_t j = 0; j < frames.size(); ++j)
        skin[j] = frames[j] * model.joints[j].inverseBind;
}

}  // namespace mg
