/*
 * Poses a skeleton by sampling up to two clips into the caller's two buffers, mixing them in
 * `scratch` and swapping the result into `pose`.
 */
#include "frontend/models/model_animation.hpp"

#include <stdexcept>

#include "platform/engine/animated_model.hpp"

namespace mg {

namespace {

const ModelData::Clip* clipOf(const ModelData& model, const std::string& name) {
    // An empty name is no error: it means no clip, which sample() shows as the rest pose.
    if (name.empty()) return nullptr;
    const ModelData::Clip* clip = model.clip(name);
    if (!clip) throw std::runtime_error("model " + model.name + " has no clip " + name);
    return clip;
}

void sample(const ModelData& model, const ModelData::Clip* clip,
            const AnimatedModel::Playing& playing, double now, ModelPose& pose) {
    if (!clip) {
        restPose(model, pose);
        return;
    }
    sampleClip(model, *clip,
               static_cast<float>(playing.timeAt(now, static_cast<double>(clip->length))), pose);
}

}  // namespace

void lookPose(const ModelData& model, const AnimatedModel& look, double now, ModelPose& pose,
              ModelPose& scratch) {
    sample(model, clipOf(model, look.playing().clip), look.playing(), now, pose);
    const float blend = look.blendAt(now);
    if (blend >= 1.0f) return;
    sample(model, clipOf(model, look.before().clip), look.before(), now, scratch);
    // The clip before is moved toward the present one, so at blend 0.25 the result is still three
    // quarters the old clip. It lies in `scratch`, hence the swap.
    blendPose(scratch, pose, blend);
    pose.swap(scratch);
}

}  // namespace mg
