#include <filesystem>
#include <system_error>

#include "app/game_host.hpp"
#include "app/script_errors.hpp"
#include "app/script_runner.hpp"
#include "platform/prefs/sqlite_preference_store.hpp"
#include "platform/services/local_banner_ads.hpp"
#include "platform/services/scripted_device.hpp"

namespace mg {

namespace {

ScriptedDevice& scriptedDevice(GameHost& host) {
    ScriptedDevice* device = host.scriptedDevice();
    if (!device) throw ScriptError("the device is scripted only under a script");
    return *device;
}

// The last address handed to the URL opener, or "(none)".
std::string lastOpened(const ScriptedDevice& device) {
    return device.openedUrls().empty() ? "(none)" : device.openedUrls().back();
}

}  // namespace

void ScriptRunner::registerDeviceCommands() {
    // Without a network the device reports it unreachable and no banner loads.
    commands["network"] = [this](const ScriptLine& l) {
        needWords(l, 2, "network on|off");
        const bool on = onOff(l[1], "on", "off");
        scriptedDevice(host).setNetworkReachable(on);
        host.localBannerAds().setFill(on);
    };
    // Without an opener the device turns every link down, as a system with none does.
    commands["opener"] = [this](const ScriptLine& l) {
        needWords(l, 2, "opener on|off");
        scriptedDevice(host).setOpenerPresent(onOff(l[1], "on", "off"));
    };
    // A disk that fills and frees on cue: while full, the store refuses every write. The
    // store's folder deleted under the running game, as a cleaner app or the player does.
    commands["store"] = [this](const ScriptLine& l) {
        needWords(l, 3, "store full on|off | store folder delete");
        SqlitePreferenceStore& store = host.diskStore();
        if (l[1] == "full") {
            store.refuseWrites(onOff(l[2], "on", "off"));
        } else if (l[1] == "folder" && l[2] == "delete") {
            std::error_code failed;
            std::filesystem::remove_all(store.path().parent_path(), failed);
            if (failed) throw ScriptError("cannot delete the store's folder: " + failed.message());
        } else {
            throw ScriptError("store full on|off | store folder delete");
        }
    };
}

bool ScriptRunner::deviceQuery(const ScriptLine& l) {
    if (l.size() < 2 || l[1] != "opened") return false;
    const std::string opened = lastOpened(scriptedDevice(host));
    if (l[0] == "print") {
        out << opened << "\n";
        return true;
    }
    // print needs only two words, expect also the text. Before any address is opened, expect
    // opened "(none)" holds.
    needWords(l, 3, "expect opened \"TEXT\"");
    if (opened != l[2]) throw ExpectFailure("actual: " + opened);
    return true;
}

}  // namespace mg
