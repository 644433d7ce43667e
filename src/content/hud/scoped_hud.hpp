#pragma once
#include <vector>

#include "platform/engine/component.hpp"

namespace mg {

class SceneObject;

// Clears the HUD while the player looks through a scope: of the controls and readouts, only
// health, the rounds, the kill count, the fire buttons and the aim button (which leaves the
// scope) stay over it. What it put away comes back when the scope goes down; what the game
// shows meanwhile (an alert) waits for it too.
class ScopedHud : public Component {
public:
    std::vector<SceneObject*> scopes;  // the scope overlays
    std::vector<SceneObject*> hiddenWhileScoped;

    bool scoped() const;

protected:
    void onLateFrame() override;

private:
    std::vector<SceneObject*> putAway;
};

}  // namespace mg
