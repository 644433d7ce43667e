#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/color.hpp"

namespace mg {

class SceneObject;
class SquadLeader;

// Builds one enemy soldier under `parent`, standing at `position` (feet, local to the
// parent) and facing `yawDegrees`: the soldier model in the squad's colour, a cap or a helmet
// and maybe a vest, its clips chosen by a SoldierAnimation; a hit-zone child with its collider for
// the head (x2), the body (x1) and the limbs (x0.75); its health, AI and marker. The soldier's hit
// zones are named "Head", "Body", "LeftArm", "RightArm" and "Legs".
SceneObject& addSoldier(SceneObject& parent, std::string name, glm::vec3 position, float yawDegrees,
                        Color colour);

// Builds a squad of `count` soldiers under `parent`: an object "Squad<k>" (k counting the
// squads already under `parent` from 1) holding soldiers "Soldier1" ... "Soldier<count>"
// around `center`, the first the captain, the others its formation followers, handed over
// by a SquadMemberSetter. The captain walks `patrolRoute` (positions local to `parent`) in
// a loop; an empty route keeps the squad on guard where it stands.
SquadLeader& addSquad(SceneObject& parent, glm::vec3 center, int count, Color colour,
                      const std::vector<glm::vec3>& patrolRoute, float facingDegrees = 0.0f);

}  // namespace mg
