#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class InputField;
class SceneObject;

// Shows the player that a text field has the keyboard: a frame lights up around it in the
// accent colour and a caret blinks after the typed text, where the next letter goes. The
// placeholder steps aside meanwhile, so that the caret stands at the start of an empty field.
class FieldFocusCue : public Component {
public:
    static constexpr double BlinkSeconds = 0.5;  // real time, on and then off

    InputField* field = nullptr;
    SceneObject* frame = nullptr;  // behind the field, a little larger

protected:
    void onLateFrame() override;

private:
    bool cueShown = false;
};

}  // namespace mg
