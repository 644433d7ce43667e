#pragma once
#include <string>
#include <vector>

namespace mg {

// The briefing of each of the thirty level layouts, layout 1 first: the place, a line of
// background, and the objective the mission holds the player to (the enemies to kill, the
// countdown of a timed layout, the health a layout does not let the player fall to).
std::vector<std::string> levelDescriptions();

}  // namespace mg
