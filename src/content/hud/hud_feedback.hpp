#pragma once

namespace mg {

class FirstPersonPlayer;
class GameManager;
class SceneObject;

// The HUD's combat feedback, in two layers of the play screen. Under the controls: the red
// flash and arcs of a hit taken and the low-health vignette. Over them, round the crosshair
// and by the fire buttons: the hit marker, the kill confirmation, the rounds in hand and the
// reload ring, and the name of a weapon just drawn. The second layer needs the fire buttons.
void buildDamageOverlays(SceneObject& hud, FirstPersonPlayer& player);
void buildCombatFeedback(SceneObject& hud, GameManager& game, FirstPersonPlayer& player);

}  // namespace mg
