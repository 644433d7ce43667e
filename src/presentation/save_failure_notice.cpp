/*
 * Polls Prefs each frame until a lost write is reported, then opens the card once; the button
 * closes it for good.
 */
#include "presentation/save_failure_notice.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/prefs.hpp"

namespace mg {

void SaveFailureNotice::onCreate() {
    if (Instance && Instance != this) {
        engine().destroy(object());
        return;
    }
    Instance = this;
    engine().keepAcrossScenes(object());
}

void SaveFailureNotice::onFrame() {
    if (told || !Prefs::writesLost()) return;
    told = true;
    if (notice) notice->setActive(true);
}

void SaveFailureNotice::_CloseNoticeButton() {
    if (notice) notice->setActive(false);
}

void SaveFailureNotice::onDestroy() {
    // A duplicate destroyed by onCreate must not clear the pointer to the first notice.
    if (Instance == this) Instance = nullptr;
}

}  // namespace mg
