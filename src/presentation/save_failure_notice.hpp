#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class Text;

// Tells the player what became of their progress when the store could not keep it as usual,
// each thing once a run: a damaged store salvaged at the start (how much came back), writes
// that fail (a full disk: the changes wait in memory and are saved once space is free), or
// the store's folder taken away (nothing of this run can be kept). While the card for
// failing writes is up and a write succeeds again, it says so. Saying nothing would let the
// player believe what the screens show is kept. Lives on a canvas kept across scenes; the
// first one wins.
class SaveFailureNotice : public Component {
public:
    static inline SaveFailureNotice* Instance = nullptr;

    SceneObject* notice = nullptr;  // the card, hidden until there is something to tell
    Text* title = nullptr;
    Text* message = nullptr;

    void _CloseNoticeButton();

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    enum class Shown { Nothing, Salvage, WritesFailing, FolderGone };

    void show(Shown what);
    // The card's words for what it tells now.
    void fillIn();

    Shown shown = Shown::Nothing;
    bool toldSalvage = false;
    bool toldFailure = false;
};

}  // namespace mg
