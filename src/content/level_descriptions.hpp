#pragma once
#include <string>
#include <vector>

namespace mg {

// The briefing of each of the thirty level layouts, layout 1 first: the place, a line of
// background, and the objective the mission holds the player to (the enemies to kill, the
// countdown of a timed layout, the health a layout does not let the player fall to).
std::vector<std::string> levelDescriptions();

// The health, in percent, that a layout's mission fails at; 0 for a layout without a floor.
int healthFloorOfLayout(int layout);

}  // namespace mg
