#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "content/hud/hud_arrangement.hpp"
#include "platform/engine/component.hpp"

namespace mg {

class HudArranger;
class Image;
class Slider;
class Text;

// The editor of the mission's buttons, over the paused mission: each button has a handle on
// top of it that a finger drags; the chosen one is resized and made fainter with the two
// sliders. A drop or a size that would leave a button off any screen from 4:3 to 21:9 or
// within a thumb's gap of another is taken back. The presets replace the whole arrangement;
// nothing is kept until it is saved, and leaving without saving (or with the back key)
// restores the kept one.
class HudEditor : public Component {
public:
    HudArranger* arranger = nullptr;
    SceneObject* hud = nullptr;          // shown under the editor while it is open
    SceneObject* openedFrom = nullptr;   // the settings panel it returns to
    SceneObject* handleLayer = nullptr;  // in the HUD, one handle per button, in its order
    std::vector<Image*> handles;
    Slider* sizeSlider = nullptr;
    Slider* opacitySlider = nullptr;
    Text* chosenLabel = nullptr;

    const HudArrangement& arrangement() const { return working; }
    int chosen() const { return chosenIndex; }

    void _OpenButton();
    void _Press(int index);
    void _Drag(int index, glm::vec2 delta);
    void _Release(int index);
    void _SizeSlider(float side);
    void _OpacitySlider(float opacity);
    void _LeftHandedButton();
    void _ResetButton();
    void _SaveButton();
    void _CancelButton();

protected:
    // Hidden from outside (the mission paused by a phone call shows its pause menu instead):
    // what was not saved is dropped, as on leaving without saving.
    void onDisable() override;

private:
    // Takes the candidate when it fits, else puts back what was there; true when taken.
    bool tryTaking(const HudArrangement& candidate);
    void show();
    void close();
    float canvasWidth() const;

    HudArrangement working;
    HudArrangement beforeDrag;
    // Buttons the mission has hidden (a fire button under auto-shoot), shown while editing so
    // that the player sees what is being placed.
    std::vector<SceneObject*> shownForEditing;
    int chosenIndex = 0;
};

}  // namespace mg
