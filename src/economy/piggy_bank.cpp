#include "economy/piggy_bank.hpp"

namespace mg {

void PiggyBank::onStart() {}
void PiggyBank::onPhysicsStep() {}
void PiggyBank::draw() {}

}  // namespace mg
