#pragma once
#include <vector>

#include "platform/engine/component.hpp"

namespace mg {

class SquadLeader;
class FormationFollower;

// Hands a squad's member list, set in the scene, to its captain when created, before the
// enemy AI starts.
class SquadMemberSetter : public Component {
public:
    SquadLeader* captain = nullptr;
    std::vector<FormationFollower*> squadMembers;

protected:
    void onCreate() override;
};

}  // namespace mg
