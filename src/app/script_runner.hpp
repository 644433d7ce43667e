#pragma once
#include <climits>
#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/script_line.hpp"

namespace mg {

class GameHost;
class SceneObject;

// Runs a QA script against a game: one command a line (see README, "QA scripts"). Every
// failed expectation is reported with the script's file and line and the actual value;
// an unknown command or a missing object ends the run as an error.
class ScriptRunner {
public:
    ScriptRunner(GameHost& game, std::ostream& results, std::ostream& errors);

    // Returns the exit code: 0 when every expect held, 1 otherwise.
    int run(const std::filesystem::path& script);

private:
    static constexpr int MaxCount = INT_MAX;
    // A touch far off any screen still reaches the game as it is; beyond this it is a typo.
    static constexpr double MaxTouchPixels = 1e6;

    // A command returns normally when it held; it throws ScriptFailure otherwise.
    using Command = std::function<void(const ScriptLine&)>;

    // Runs the lines of script (the top script or an included one); false once one ended
    // the run as an error, which has then been reported.
    bool runLines(std::istream& file, const std::filesystem::path& script);
    // include FILE: the steps of FILE, its path relative to the including script, run in
    // place. False when they ended the run.
    bool include(const ScriptLine& line, const std::filesystem::path& script);
    void registerCommands();
    // The command table by group: scenes and time, the player's input, the game's state
    // (prefs, randomness, enemies, the bot), and the reports (print, expect, dump, screenshot)
    // with the scripted adverts.
    void registerTimeCommands();
    void registerInputCommands();
    void registerGameCommands();
    void registerReportCommands();
    void execute(const ScriptLine& line);
    void runFrames(int count);
    void runFramesOf(int count, double seconds);

    // Arguments.
    static void needWords(const ScriptLine& line, std::size_t count, const char* usage);
    // A frame, physics step or enemy count: a whole number from 0 to MaxCount.
    static int count(const std::string& word);
    static bool onOff(const std::string& word, const char* on, const char* off);
    SceneObject& object(const std::string& path) const;
    template <class T>
    T& component(const std::string& path, const char* kind) const;

    // The command groups.
    void prefCommand(const ScriptLine& line);
    void expectCommand(const ScriptLine& line);
    void expectPref(const ScriptLine& line);
    // Whether the stored float at key reads as the number wanted.
    bool sameFloat(const std::string& key, const std::string& wanted) const;
    void expectText(const ScriptLine& line);
    void expectShown(const ScriptLine& line);
    void expectEnglish();
    std::string shownText(const std::string& path);
    void expectActive(const ScriptLine& line);
    void expectPlace(const ScriptLine& line);
    void expectInteractable(const ScriptLine& line);
    void expectScene(const ScriptLine& line);
    void expectEvent(const ScriptLine& line);
    void expectSound(const ScriptLine& line);
    // Against the pose the last print pose of PATH wrote.
    void expectMoved(const ScriptLine& line);
    void expectTurned(const ScriptLine& line);
    void expectTimescale(const ScriptLine& line);
    void printCommand(const ScriptLine& line);
    void touchCommand(const ScriptLine& line);
    void adsCommand(const ScriptLine& line);
    // The device's commands, kept in script_device_commands.cpp: network on|off, and
    // print opened | expect opened "TEXT", which deviceQuery answers (false for any other
    // print or expect).
    void registerDeviceCommands();
    bool deviceQuery(const ScriptLine& line);
    // The keyboard's and the window's, kept in script_keyboard_commands.cpp: key NAME, and
    // expect focus NAME|none | expect fullscreen on|off, which keyboardQuery answers.
    void registerKeyboardCommands();
    bool keyboardQuery(const ScriptLine& line);
    // The phone's own, kept in script_phone_commands.cpp: gyro X Y (the phone turned by
    // those degrees, right and up, as its gyroscope reports it), app background|foreground,
    // and print vibrations |
    // expect vibrations N (the pulses asked of the device so far), print drawn | expect drawn
    // N (frames the window drew, since the last print), which phoneQuery answers.
    void registerPhoneCommands();
    bool phoneQuery(const ScriptLine& line);
    // The game pad's, kept in script_pad_commands.cpp: pad plug|unplug, pad press, hold or
    // release BUTTON, pad stick left|right X Y, pad trigger left|right VALUE; and
    // expect pad plugged|unplugged | expect device touch|keys|pad (the last used), which
    // padQuery answers.
    void registerPadCommands();
    bool padQuery(const ScriptLine& line);
    void dump(const SceneObject& object, int depth) const;
    std::string prefValue(const std::string& key) const;
    struct Pose {
        glm::vec3 position;
        glm::vec3 forward;
    };
    Pose pose(const std::string& path) const;
    const Pose& printedPose(const std::string& path) const;

    GameHost& host;
    std::ostream& out;
    std::ostream& err;
    std::map<std::string, Command> commands;
    double frameSeconds;
    int failures = 0;
    // The game starts in the boot and no frame has run yet: a first scene command that
    // loads another scene then prepares the store as the boot would, as --scene does.
    bool bootPending = false;
    // The pref commands run meanwhile, run again after that preparation so that they hold
    // over it, as they would over --scene's.
    std::vector<ScriptLine> prefsBeforeFirstScene;
    // The last pose written by print pose, for expect moved and expect turned.
    std::map<std::string, Pose> printedPoses;
    long shownAtPrint = 0;
    // The scripts being run, the top one first and the innermost include last, so that a
    // script that includes itself, directly or not, is caught.
    std::vector<std::filesystem::path> including;
};

}  // namespace mg
