/*
 * Replaces the captain's member list with a copy of this one.
 */
#include "gameplay/enemies/squad_member_setter.hpp"

#include "gameplay/enemies/squad_leader.hpp"

namespace mg {

void SquadMemberSetter::onCreate() {
    if (captain) captain->squadMembers = squadMembers;
}

}  // namespace mg
