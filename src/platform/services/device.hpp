#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/busy_indicator.hpp"

namespace mg {

// The phone platform's services to the game: opening links outside the game, the share
// sheet, network reachability, the busy indicator, the application's identity, quitting
// and the pointer lock. The busy indicator, quitting and the pointer lock are states
// that the front end reads every frame and acts on. All calls come from the main thread.
class Engine;

class Device {
public:
    Device(std::string applicationId, std::string applicationName);
    virtual ~Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Hands url to the system to open in another application. Only what isOpenableUrl
    // accepts is passed on; true only when an opener took it. Nothing is reported back
    // about what the other application does with it. Where the system has no opener at
    // all, the player is told so once a run, on the notice of the engine presenting it.
    bool openUrl(std::string_view url);
    // The platform's share facility with a subject, a text and the chooser's title.
    virtual void share(std::string_view subject, std::string_view text,
                       std::string_view chooserTitle) = 0;
    virtual bool networkReachable() const = 0;

    // Where there is no system share sheet (the desktop), shares show on the game's own
    // sheet over the scenes of this engine.
    void presentSharesOn(Engine& engine) { sheetEngine = &engine; }
    // The engine whose scenes show the notice that no link can be opened here. The notice
    // is built at once, before any scene, so that it is the first to see the back key.
    void presentNoticesOn(Engine& engine);

    // Puts text on the system clipboard: the front end hands it over after the frame.
    void copyToClipboard(std::string text);
    // The text waiting for the clipboard, once; the front end takes it every frame.
    std::optional<std::string> takeClipboardText();

    void startBusyIndicator(BusyStyle style);
    void stopBusyIndicator();
    const BusyIndicator& busyIndicator() const { return busy; }

    const std::string& applicationId() const { return id; }
    const std::string& applicationName() const { return name; }

    // Asks the main loop to end the application after the current frame.
    void quit() { quitAsked = true; }
    bool quitRequested() const { return quitAsked; }

    // Whether the pointer is captured for looking around (a mission) or free for menus.
    void lockPointer() { pointerIsLocked = true; }
    void releasePointerLock() { pointerIsLocked = false; }
    bool pointerLocked() const { return pointerIsLocked; }

    // A screen that changes only when the player touches it (a mission's pause menu over the
    // stopped game) is shown or gone: while one is, the window draws nothing new between the
    // player's inputs and the main loop sleeps until the next, to save the battery.
    void showStillScreen(bool shown) { stillScreens += shown ? 1 : -1; }
    bool stillScreenShown() const { return stillScreens > 0; }

protected:
    enum class Launch { Opened, NoOpener, Failed };
    // Opens url, which isOpenableUrl has accepted: whether an opener took it, or there is
    // none on the system, or it failed otherwise.
    virtual Launch launchUrl(const std::string& url) = 0;
    // Shows the share on the game's own sheet; false when the device presents none.
    bool showShareSheet(std::string_view subject, std::string_view text,
                        std::string_view chooserTitle);

private:
    std::string id;
    std::string name;
    BusyIndicator busy;
    bool quitAsked = false;
    bool pointerIsLocked = false;
    int stillScreens = 0;
    Engine* sheetEngine = nullptr;
    Engine* noticeEngine = nullptr;
    bool noOpenerTold = false;
    std::string copied;
    bool clipboardPending = false;
};

}  // namespace mg
