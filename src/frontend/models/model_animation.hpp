#pragma once
#include "frontend/models/model_data.hpp"
#include "frontend/models/model_pose.hpp"

namespace mg {

class AnimatedModel;

// The pose a look shows at game time now: its clip at its time, blended from the clip
// before while the change lasts. `scratch` holds the clip before. Throws std::runtime_error
// when the look names a clip the model lacks.
void lookPose(const ModelData& model, const AnimatedModel& look, double now, ModelPose& pose,
              ModelPose& scratch);

}  // namespace mg
