#pragma once
#include "platform/engine/component.hpp"

namespace mg {

// Tells the player, once a run, that the store could not keep a change (a full disk): what
// the screens show from then on may be gone after a restart, and saying nothing would let
// them believe it is kept. Lives on a canvas kept across scenes; the first one wins.
class SaveFailureNotice : public Component {
public:
    static inline SaveFailureNotice* Instance = nullptr;

    SceneObject* notice = nullptr;  // the card, hidden until a write is lost

    void _CloseNoticeButton();

protected:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    bool told = false;
};

}  // namespace mg
