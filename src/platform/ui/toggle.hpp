#pragma once
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace mg {

class Graphic;
class ToggleGroup;

// An on/off switch. Its graphic (the check mark) is active exactly while it is on. In a
// group, turning one on turns the others off.
class Toggle : public Selectable {
public:
    ~Toggle() override;

    UiEvent<bool> onValueChanged;
    Graphic* graphic = nullptr;

    bool isOn() const { return on; }
    // From code: calls the handlers only when the state changed.
    void setIsOn(bool value);
    void setIsOnWithoutNotify(bool value);
    // A tap by the player: refused (false) unless usable(), and when the group forbids
    // switching its last toggle off; otherwise as setIsOn.
    bool userSetIsOn(bool value);

    ToggleGroup* group() const { return owningGroup; }
    // Joins the group (leaving the previous one); null leaves it.
    void setGroup(ToggleGroup* value);

protected:
    void onEnable() override;

private:
    friend class ToggleGroup;
    void assign(bool value, bool notify);
    void showGraphic() const;

    bool on = false;
    ToggleGroup* owningGroup = nullptr;
};

}  // namespace mg
