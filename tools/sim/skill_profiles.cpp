#include "sim/skill_profiles.hpp"

#include <array>

namespace mg::sim {

// Touch aim: a thumb on glass swings the view slower and settles less than a mouse. A
// novice drags the sights across in about two seconds, needs most of a second to notice a
// new enemy, and the sights drift over a soldier's chest; he aims for the body. A
// competent player turns and reacts at about a practised pace and tries for heads half
// the time. An expert flicks, holds the sights within a head's width and always tries for
// the head where it pays. The competent hand is the bot's own default but for the heads.
std::span<const SkillProfile> skillProfiles() {
    static const std::array<SkillProfile, 3> profiles{{
        {"novice",
         {.reactionTime = 0.7f, .aimWobble = 1.2f, .turnSpeed = 90.0f, .headShotOdds = 0.1f}},
        {"competent",
         {.reactionTime = 0.35f, .aimWobble = 0.35f, .turnSpeed = 180.0f, .headShotOdds = 0.5f}},
        {"expert",
         {.reactionTime = 0.22f, .aimWobble = 0.15f, .turnSpeed = 300.0f, .headShotOdds = 1.0f}},
    }};
    return profiles;
}

const SkillProfile* findSkillProfile(std::string_view name) {
    for (const SkillProfile& profile : skillProfiles())
        if (profile.name == name) return &profile;
    return nullptr;
}

}  // namespace mg::sim
