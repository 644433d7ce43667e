#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class AnimatedModel;
class ReferenceList;
class WeaponHandler;

// Chooses the clip the weapon in hand plays from what its weapon does, for the eye only: the
// switch's second half as it comes up, its first half as it goes away, the reload stretched
// over the weapon's reload time (the magazine out and a fresh one in), a kick at each shot,
// a steady hold while aiming and a slow sway at the hip. Moves the hold with the screen's
// shape, nearer the middle on a narrow screen, so that the weapon stays clear of the buttons
// by the right thumb from 4:3 to 21:9. Changes nothing the game tests: the shots go where
// the sights are, and aiming still brings the sights to the eye wherever the hold is.
class HeldWeaponAnimation : public Component {
public:
    // Clip lengths in the model files.
    static constexpr double ReloadClipSeconds = 2.0;
    static constexpr double SwitchClipSeconds = 0.5;
    static constexpr double ShotClipSeconds = 0.2;
    static constexpr double ShotBlendSeconds = 0.03;
    // How far right of the eye the weapon is held at the hip, in metres: on the narrowest
    // screen the game plays on (4:3) and on the widest (21:9), and in between by the aspect.
    static constexpr float NarrowHoldX = -0.045f;
    static constexpr float WideHoldX = 0.075f;
    static constexpr float NarrowAspect = 4.0f / 3.0f;
    static constexpr float WideAspect = 21.0f / 9.0f;

    AnimatedModel* look = nullptr;

    void listReferences(ReferenceList& list) const override;
    // The hold's distance right of the eye on a screen of this width / height.
    static float holdX(float aspect);

protected:
    void onStart() override;
    void onEnable() override;
    void onLateFrame() override;

private:
    void followAspect();
    void chooseClip(double now);

    WeaponHandler* handler = nullptr;
    int shotsShown = 0;
    bool reloadShown = false;
    bool lowering = false;
    double raisedAt = -1.0e9;   // the switch's second half plays until then
    double busyUntil = -1.0e9;  // a shot's kick plays until then
};

}  // namespace mg
