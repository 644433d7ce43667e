/*
 * Shows one card at a time about trouble with the save, found by asking the preference store every
 * frame. onFrame() picks the news, show() records it in shown and reveals the card, and fillIn()
 * words it from the store's present state. Until the close button sets shown back to Nothing, no
 * other kind of news takes the card over.
 */
#include "presentation/save_failure_notice.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/text.hpp"

namespace mg {

namespace {

std::string salvageMessage(const StoreSalvage& salvage) {
    const std::string kept = "<color=orange>" + std::to_string(salvage.rowsKept) + "</color>";
    if (!salvage.rowsLost)
        return "存档文件已损坏，已找回全部 " + kept + " 项数据。\n损坏的文件已另存在存档文件夹中。";
    return "存档文件已损坏：已找回 " + kept +
           " 项数据，其余已无法读取。\n损坏的文件已另存在存档文件夹中。";
}

}  // namespace

void SaveFailureNotice::onCreate() {
    if (Instance && Instance != this) {
        // A later copy leaves before it registers, and onDestroy() clears Instance just for its
        // holder, so the first one stays reachable.
        engine().destroy(object());
        return;
    }
    Instance = this;
    engine().keepAcrossScenes(object());
}

void SaveFailureNotice::onFrame() {
    // Checked before the early return below, because the card is still up when its words have to
    // change.
    if (shown == Shown::WritesFailing && !Prefs::writesLost()) {
        fillIn();  // the changes it spoke of are on disk now
        return;
    }
    if (shown != Shown::Nothing) return;
    const PreferenceStore* store = Prefs::store();
    // Salvage is told first; a write failure found meanwhile waits until that card is closed.
    if (!toldSalvage && store && store->salvaged()) {
        toldSalvage = true;
        show(Shown::Salvage);
    } else if (!toldFailure && Prefs::writesLost()) {
        toldFailure = true;
        show(Prefs::fileTakenAway() ? Shown::FolderGone : Shown::WritesFailing);
    }
}

void SaveFailureNotice::show(Shown what) {
    shown = what;
    fillIn();
    if (notice) notice->setActive(true);
}

void SaveFailureNotice::fillIn() {
    if (!title || !message) return;
    switch (shown) {
        case Shown::Salvage:
            title->text = "存档已修复";
            if (const PreferenceStore* store = Prefs::store(); store && store->salvaged())
                message->text = salvageMessage(*store->salvaged());
            break;
        case Shown::WritesFailing:
            // Asked again here, so that one state serves both the warning and the news that saving
            // works again.
            if (Prefs::writesLost()) {
                title->text = "进度暂未保存";
                message->text =
                    "设备存储空间已满或无法写入：进度暂未保存。\n释放空间后会自动保存；在此之前退出"
                    "会丢失这些进度。";
            } else {
                title->text = "进度已保存";
                message->text = "存储已恢复，之前未保存的进度已全部保存。";
            }
            break;
        case Shown::FolderGone:
            title->text = "进度无法保存";
            message->text =
                "存档文件夹已被删除或移走：本次游戏的进度无法保存，\n重启游戏后将从头开始。";
            break;
        case Shown::Nothing:
            break;
    }
}

void SaveFailureNotice::_CloseNoticeButton() {
    shown = Shown::Nothing;
    if (notice) notice->setActive(false);
}

void SaveFailureNotice::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace mg
