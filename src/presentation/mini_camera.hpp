#pragma once
#include <cstdint>

#include "platform/engine/component.hpp"

namespace mg {

class SceneObject;

// Keeps its object (the mini-map's camera rig) on the player, whom it finds by the player's
// tag; until there is a player it stays where it is. The search starts again whenever the
// scene's objects change, so that it never follows an object that is gone.
class MiniCamera : public Component {
public:
    SceneObject* Player = nullptr;

protected:
    void onLateFrame() override;

private:
    std::uint64_t seenStructure = 0;
};

}  // namespace mg
