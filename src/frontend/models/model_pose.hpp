#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "frontend/models/model_data.hpp"

namespace mg {

// A pose of a model's skeleton: every joint's turn, shift and scale against its parent.
using ModelPose = std::vector<ModelData::JointPose>;

// The skeleton at rest.
void restPose(const ModelData& model, ModelPose& pose);
// The clip at `seconds` (held at its ends); joints the clip leaves alone stay at rest.
void sampleClip(const ModelData& model, const ModelData::Clip& clip, float seconds,
                ModelPose& pose);
// Moves `pose` toward `toward` by `weight` (0 keeps it, 1 takes `toward`).
void blendPose(ModelPose& pose, const ModelPose& toward, float weight);
// Each joint's frame in the model's, from the pose.
void jointFrames(const ModelData& model, const ModelPose& pose, std::vector<glm::mat4>& frames);
// What the skinned draw takes: each joint's frame times its inverse bind.
void skinMatrices(const ModelData& model, const std::vector<glm::mat4>& frames,
                  std::vector<glm::mat4>& skin);

}  // namespace mg
