#pragma once
#include <glm/glm.hpp>

namespace mg {

class VisualEffects;

// A short shake of the view for a blast near the eye: for the eye alone, it turns the
// view drawn and never the camera's object, so that nothing the game aims or decides
// moves with it.
namespace camera_shake {

inline constexpr double Seconds = 0.55;      // how long a blast shakes the view
inline constexpr float MostDegrees = 2.2f;   // at the blast's first instant, at its heart
inline constexpr float ReachMetres = 28.0f;  // a blast this far away shakes nothing

// How hard the live blasts shake an eye at `eye` at game time now, 0 to 1.
float strength(const VisualEffects& effects, glm::vec3 eye, double now);
// The eye's matrix turned by the shake of that strength at game time now.
glm::mat4 shaken(const glm::mat4& eye, float strength, double now);

}  // namespace camera_shake
}  // namespace mg
