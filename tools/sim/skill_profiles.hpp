#pragma once
#include <span>
#include <string>
#include <string_view>

#include "gameplay/autoplay/autoplay_bot.hpp"

namespace mg::sim {

// A player's hands on a touch screen, as the bot plays them.
struct SkillProfile {
    std::string name;
    AutoplaySkill skill;
};

// Novice, competent and expert, weakest first.
std::span<const SkillProfile> skillProfiles();
// The profile of that name; nullptr when there is none.
const SkillProfile* findSkillProfile(std::string_view name);

}  // namespace mg::sim
