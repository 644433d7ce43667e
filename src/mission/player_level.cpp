#include "mission/player_level.hpp"

namespace mg {

void PlayerLevel::onStart() {}

}  // namespace mg
