/*
 * Runs a QA script against the game: it reads the script line by line, looks up the first word in
 * the commands table and lets that handler act on the GameHost. Printed results go to one stream,
 * failures and errors to the other. An ExpectFailure is counted and the script goes on, while
 * another exception ends it. Handlers share state from line to line: bootPending with the
 * preferences set before the first scene, and the poses that print pose leaves for expect moved
 * and expect turned.
 */
#include "app/script_runner.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/game_host.hpp"
#include "app/script_errors.hpp"
#include "app/script_numbers.hpp"
#include "flow/direct_start.hpp"
#include "gameplay/autoplay/autoplay_bot.hpp"
#include "gameplay/enemies/enemy_ai.hpp"
#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/enemies/enemy_hit_zone.hpp"
#include "gameplay/physics/world_pose.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "platform/audio/null_audio_backend.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/services/recording_analytics.hpp"
#include "platform/services/scripted_video_ads.hpp"
#include "platform/text/string_catalogue.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_layout.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

// Writes text with the escapes a script line takes, so that a failure shows line breaks and the
// text can be pasted back into an expect line. A label reading say "hi" comes out as "say \"hi\"".
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

// The events sent so far, for a failure message: LevelStart{V119=7} MainMenuPlay{...}
std::string describeEvents(const RecordingAnalytics& analytics) {
    std::string out;
    for (const auto& event : analytics.events()) {
        out += (out.empty() ? "" : " ") + event.name + "{";
        // Reset for each event, so commas stand only between the fields of one event.
        bool first = true;
        for (const auto& [key, value] : event.data) {
            out += (first ? "" : ",") + key + "=" + analyticsText(value);
            first = false;
        }
        out += "}";
    }
    return out.empty() ? "none" : out;
}

// The enemies of the scene still alive, in scene order.
std::vector<EnemyHealth*> livingEnemies(const Engine& engine) {
    std::vector<EnemyHealth*> living;
    // A disabled enemy is left out like a dead one, so kill-enemy neither counts nor picks it.
    for (EnemyHealth* enemy : engine.findAll<EnemyHealth>())
        if (enemy->enabled() && !enemy->dead()) living.push_back(enemy);
    return living;
}

FirstPersonPlayer& scenePlayer(const Engine& engine) {
    FirstPersonPlayer* player = FirstPersonPlayer::find(engine);
    if (!player) throw ScriptError("the scene has no player");
    return *player;
}

// The fewest digits that read back as the same double. A float is widened first and shows its
// exact neighbourhood: 0.1f comes out as 0.10000000149011612, which is why sameFloat exists. The
// longest such text has 24 characters, so the buffer is large enough; to_chars writes no
// terminator, hence the end pointer.
std::string shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// The handlers registered here capture this, so a copied or moved runner would hold commands that
// still act on the first one.
ScriptRunner::ScriptRunner(GameHost& game, std::ostream& results, std::ostream& errors)
    : host(game), out(results), err(errors), frameSeconds(1.0 / game.options().fps) {
    registerCommands();
}

// Gives the exit status: 0 when the script ran to its end, or to the game's quitting, with no
// failed expectation, and 1 otherwise.
int ScriptRunner::run(const std::filesystem::path& script) {
    std::ifstream file(script);
    if (!file) {
        err << script.string() << ": cannot read the script\n";
        return 1;
    }
    host.start();
    // True while the game was started with neither a scene nor a level and no frame has been run
    // by the script. The first scene command then has to prepare the store itself.
    bootPending = host.options().scene.empty() && host.options().level <= 0;
    std::error_code failed;
    // The script heads its own chain of includes, so an included file that names it again is
    // refused as a loop.
    including.push_back(std::filesystem::weakly_canonical(script, failed));
    if (!runLines(file, script)) return 1;
    return failures == 0 ? 0 : 1;
}

// Runs one file, the script or an included one. True lets the including file carry on, even after
// failed expectations; false means an error has already been reported, and the callers stop
// without a second message.
bool ScriptRunner::runLines(std::istream& file, const std::filesystem::path& script) {
    std::string text;
    int number = 0;
    while (ScriptLine::read(file, text)) {
        // Empty and comment lines count too, so that the number in a message matches the file.
        ++number;
        std::string parseError;
        const auto line = ScriptLine::parse(text, number, parseError);
        const std::string where = script.string() + ":" + std::to_string(number) + ": ";
        if (!line) {
            err << where << parseError << "\n";
            return false;
        }
        if (line->empty()) continue;
        try {
            // Handled here and not through the commands table, because it needs the path of the
            // file being run and its result decides whether this loop goes on.
            if ((*line)[0] == "include") {
                if (!include(*line, script)) return false;
            } else {
                execute(*line);
            }
        } catch (const ExpectFailure& failure) {
            // This handler has to stand before the one for std::exception, from which
            // ExpectFailure also derives; behind it, the first failed expectation would end the
            // script.
            ++failures;
            err << where << text << "\n    " << failure.what() << "\n";
        } catch (const std::exception& error) {
            err << where << text << "\n    error: " << error.what() << "\n";
            return false;
        }
        // An included file that stops here returns true, and the including loop then meets this
        // same test and stops as well.
        if (host.quitRequested()) break;
    }
    return true;
}

bool ScriptRunner::include(const ScriptLine& line, const std::filesystem::path& script) {
    needWords(line, 2, "include FILE");
    // The path is the including script's, wherever the game was started from.
    const std::filesystem::path steps = script.parent_path() / line[1];
    std::error_code failed;
    // The canonical form makes different spellings of one file equal, such as "a/../b" and "b";
    // comparing the paths as written would miss a loop.
    const std::filesystem::path identity = std::filesystem::weakly_canonical(steps, failed);
    // The chain holds just the files now being run, not those already finished, so a file may be
    // included twice in a row.
    if (std::find(including.begin(), including.end(), identity) != including.end())
        throw ScriptError(steps.string() + " is already being run: an include may not loop");
    std::ifstream file(steps);
    if (!file) throw ScriptError("cannot read " + steps.string());
    including.push_back(identity);
    const bool carriedOn = runLines(file, steps);
    // Reached after an error too, since runLines reports exceptions itself and returns false; the
    // chain stays matched to the files being run.
    including.pop_back();
    return carriedOn;
}

// The line must not be empty, which runLines has checked before it calls this.
void ScriptRunner::execute(const ScriptLine& line) {
    const auto command = commands.find(line[0]);
    if (command == commands.end()) throw ScriptError("unknown command \"" + line[0] + "\"");
    // A command that reaches into the game (a tap, a slider, a stored value) changes what the
    // screen shows without an input: the next frame is drawn even under a still screen.
    static const std::set<std::string, std::less<>> watching = {
        "frames", "wait", "physics", "print", "expect", "dump", "screenshot", "include"};
    // Comes before the command, so that frames the command runs itself are covered as well. A new
    // command wakes the screen unless its name is added to the list.
    if (!watching.contains(line[0])) host.wakeScreen();
    command->second(line);
}

void ScriptRunner::runFrames(int count) {
    runFramesOf(count, frameSeconds);
}

void ScriptRunner::runFramesOf(int count, double seconds) {
    // Once a frame has run, the game has begun from its own start, and a later scene command no
    // longer prepares the store. A count of 0 changes nothing.
    if (count > 0) bootPending = false;
    // Quitting is checked before each step, so a long wait ends early when the game asks to quit.
    for (int i = 0; i < count && !host.quitRequested(); ++i) host.step(seconds);
}

// The count includes the command word: "frames 10" has two. It is a lower bound, and extra words
// pass unless the caller looks at them.
void ScriptRunner::needWords(const ScriptLine& line, std::size_t count, const char* usage) {
    if (line.size() < count) throw ScriptError(std::string("usage: ") + usage);
}

// Whole numbers from 0 to MaxCount. "3.0" and "1e3" are taken as 3 and 1000, while "-1" and "2.5"
// throw a ScriptNumberError, which ends the script.
int ScriptRunner::count(const std::string& word) {
    return scriptInteger(word, 0, MaxCount);
}

// The two words come from the caller and are matched exactly, capitals included; a third word is
// an error instead of passing for off.
bool ScriptRunner::onOff(const std::string& word, const char* on, const char* off) {
    if (word == on) return true;
    if (word == off) return false;
    throw ScriptError("expected " + std::string(on) + " or " + off + ", not \"" + word + "\"");
}

// A missing object ends the script and does not count as a failed expectation, so "expect active
// PATH false" still needs the object to exist.
SceneObject& ScriptRunner::object(const std::string& path) const {
    SceneObject* found = host.engine().findPath(path, true);
    if (!found) throw ScriptError("no object \"" + path + "\"");
    return *found;
}

// Finds the object first and then its component, with a separate error for each; kind serves the
// message alone.
template <class T>
T& ScriptRunner::component(const std::string& path, const char* kind) const {
    T* found = object(path).get<T>();
    if (!found) throw ScriptError("\"" + path + "\" has no " + kind);
    return *found;
}

// The parts fill one table by assignment, so a name registered twice would keep the later handler
// without a warning.
void ScriptRunner::registerCommands() {
    registerTimeCommands();
    registerInputCommands();
    registerGameCommands();
    registerReportCommands();
    registerDeviceCommands();
    registerKeyboardCommands();
    registerPhoneCommands();
    registerPadCommands();
}

void ScriptRunner::registerTimeCommands() {
    commands["scene"] = [this](const ScriptLine& l) {
        needWords(l, 2, "scene NAME");
        if (!host.engine().hasScene(l[1])) throw ScriptError("no scene \"" + l[1] + "\"");
        const bool prepare = bootPending && l[1] != scenes::boot;
        // Cleared before the preferences are replayed: prefCommand appends to
        // prefsBeforeFirstScene while the flag is set, and growing that vector during the loop
        // over it would invalidate the loop's iterators.
        bootPending = false;
        if (prepare) {
            prepareStoreForDirectStart();
            // These lines already took effect when they were read. Running them again after the
            // preparation makes the script's values stand over whatever the preparation writes to
            // the same keys.
            for (const ScriptLine& pref : prefsBeforeFirstScene) prefCommand(pref);
        }
        host.engine().loadScene(l[1]);
        runFrames(1);
    };
    commands["frames"] = [this](const ScriptLine& l) {
        needWords(l, 2, "frames N");
        runFrames(count(l[1]));
    };
    commands["wait"] = [this](const ScriptLine& l) {
        needWords(l, 2, "wait SECONDS");
        // No longer than the most frames a count can say.
        const double seconds = scriptReal(l[1], 0.0, MaxCount * frameSeconds);
        // Rounds up to whole frames; the small amount taken off keeps a rounding error in the
        // division from adding one. At 60 frames a second, 0.5 s is 30 frames and 0.51 s, or 30.6,
        // becomes 31. A wait of 0 runs none.
        const double frames = std::ceil(seconds / frameSeconds - 1e-6);
        runFrames(static_cast<int>(std::clamp(frames, 0.0, double{MaxCount})));
    };
    commands["physics"] = [this](const ScriptLine& l) {
        needWords(l, 2, "physics N");
        const double scale = host.engine().clock().timeScale();
        if (scale <= 0.0) throw ScriptError("no physics steps run at time scale 0");
        // Dividing by the scale makes the scaled time of a frame equal to one physics step: at
        // scale 0.5 a frame lasts two steps of unscaled time. The scale is read once, before the
        // first frame.
        runFramesOf(count(l[1]), Clock::PhysicsStep / scale);
    };
}

void ScriptRunner::registerInputCommands() {
    commands["tap"] = [this](const ScriptLine& l) {
        needWords(l, 2, "tap PATH");
        auto& button = component<Button>(l[1], "button");
        // A button that exists but cannot be pressed is a failed expectation, and the script goes
        // on; a missing object or button ends it. The press goes to the button itself and passes
        // through no touch position.
        if (!button.object().activeInScene()) throw ExpectFailure(l[1] + " is not active");
        if (!button.interactable) throw ExpectFailure(l[1] + " is not interactable");
        button.press();
    };
    commands["slide"] = [this](const ScriptLine& l) {
        needWords(l, 3, "slide PATH VALUE");
        if (!component<Slider>(l[1], "slider").userSetValue(static_cast<float>(scriptReal(l[2]))))
            throw ExpectFailure(l[1] + " is not active or not interactable");
    };
    commands["toggle"] = [this](const ScriptLine& l) {
        needWords(l, 3, "toggle PATH on|off");
        if (!component<Toggle>(l[1], "toggle").userSetIsOn(onOff(l[2], "on", "off")))
            throw ExpectFailure(l[1] + " is not active or not interactable");
    };
    commands["type"] = [this](const ScriptLine& l) {
        needWords(l, 3, "type PATH TEXT");
        auto& field = component<InputField>(l[1], "input field");
        if (!field.focus()) throw ExpectFailure(l[1] + " is not active or not interactable");
        // A quoted TEXT is taken as quoted; a bare one runs to the end of the line.
        const std::string raw = l.restFrom(2);
        // Word 2 exists, as needWords has checked, so raw has a first character. A bare text keeps
        // its spaces and even a # that would otherwise begin a comment.
        field.typeText(raw.front() == '"' ? l[2] : raw);
        field.unfocus();
    };
    commands["touch"] = [this](const ScriptLine& l) { touchCommand(l); };
}

void ScriptRunner::registerGameCommands() {
    commands["pref"] = [this](const ScriptLine& l) { prefCommand(l); };
    commands["record"] = [this](const ScriptLine& l) {
        needWords(l, 2, "record on");
        if (l[1] != "on") throw ScriptError("record takes on");
        host.recordMissions();
    };
    commands["rng"] = [this](const ScriptLine& l) {
        needWords(l, 3, "rng next VALUE | rng seed N");
        if (l[1] == "next")
            // A draw returns a 32-bit integer or a float within its range: nothing beyond.
            host.engine().random().queueNext(
                scriptReal(l[2], std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        else if (l[1] == "seed")
            // What --seed does, for a script whose figures depend on the bot's play.
            host.engine().random().seed(
                static_cast<std::uint32_t>(scriptInteger(l[2], 0, INT_MAX)));
        else
            throw ScriptError("rng next VALUE | rng seed N");
    };
    commands["kill-enemy"] = [this](const ScriptLine& l) {
        const int dying = l.size() >= 2 ? count(l[1]) : 1;
        // The list is taken once, before the first death, so the enemies that die do not shift the
        // places of those still to be killed.
        const auto living = livingEnemies(host.engine());
        if (static_cast<std::size_t>(dying) > living.size())
            throw ScriptError("only " + std::to_string(living.size()) + " live enemies");
        for (int i = 0; i < dying; ++i) living[static_cast<std::size_t>(i)]->Die();
    };
    commands["hit"] = [this](const ScriptLine& l) {
        needWords(l, 3, "hit PATH DAMAGE");
        // The lower bound refuses negative damage, and the default upper bound keeps the cast to
        // float finite.
        const auto damage = static_cast<float>(scriptReal(l[2], 0.0));
        component<EnemyHitZone>(l[1], "enemy hit zone").ApplyDamage(damage);
    };
    commands["damage-player"] = [this](const ScriptLine& l) {
        needWords(l, 2, "damage-player AMOUNT [from PATH]");
        const auto amount = static_cast<float>(scriptReal(l[1], 0.0));
        std::optional<glm::vec3> from;
        if (l.size() > 2) {
            // Either both words of "from PATH" are there or neither is: three words, or more than
            // four, are an error. Without them the damage is passed on with no position.
            if (l.size() != 4 || l[2] != "from")
                throw ScriptError("expected: damage-player AMOUNT [from PATH]");
            from = WorldPose::of(object(l[3])).position;
        }
        scenePlayer(host.engine()).ApplyDamage(amount, from);
    };
    commands["autoplay"] = [this](const ScriptLine& l) {
        needWords(l, 2, "autoplay on|off");
        const bool on = onOff(l[1], "on", "off");
        auto* bot = scenePlayer(host.engine()).object().get<AutoplayBot>();
        if (!bot) throw ScriptError("the player has no bot");
        bot->setEnabled(on);
    };
    // Captures nothing, because the switch belongs to the EnemyAi class and not to the enemies of
    // one scene.
    commands["ai"] = [](const ScriptLine& l) {
        needWords(l, 2, "ai on|off");
        EnemyAi::setGlobalEnabled(onOff(l[1], "on", "off"));
    };
}

void ScriptRunner::registerReportCommands() {
    commands["ads"] = [this](const ScriptLine& l) { adsCommand(l); };
    commands["print"] = [this](const ScriptLine& l) { printCommand(l); };
    commands["expect"] = [this](const ScriptLine& l) { expectCommand(l); };
    // With a path it writes that object and what lies below it, without one the whole scene from
    // its roots.
    commands["dump"] = [this](const ScriptLine& l) {
        if (l.size() >= 2) {
            dump(object(l[1]), 0);
            return;
        }
        for (const auto& root : host.engine().roots()) dump(*root, 0);
    };
    commands["screenshot"] = [this](const ScriptLine& l) {
        needWords(l, 2, "screenshot FILE");
        if (!host.frontend()) throw ScriptError("screenshot needs --window");
        // stepAndCapture runs a frame without passing through runFramesOf, so the flag has to be
        // cleared here as well.
        bootPending = false;
        if (!host.stepAndCapture(frameSeconds, l[1])) throw ScriptError("cannot write " + l[1]);
    };
}

void ScriptRunner::adsCommand(const ScriptLine& l) {
    needWords(l, 2, "ads ready on|off | ads finish|skip|fail");
    ScriptedVideoAds* ads = host.scriptedVideoAds();
    if (!ads) throw ScriptError("the video service is scripted only under a script");
    // Readiness is a plain setting and runs no frame, unlike the three results below, which end a
    // video that is showing.
    if (l[1] == "ready") {
        needWords(l, 3, "ads ready on|off");
        ads->setReady(onOff(l[2], "on", "off"));
        return;
    }
    const std::map<std::string, ShowResult> results = {{"finish", ShowResult::Finished},
                                                       {"skip", ShowResult::Skipped},
                                                       {"fail", ShowResult::Failed}};
    const auto result = results.find(l[1]);
    if (result == results.end()) throw ScriptError("ads takes ready, finish, skip or fail");
    // The throw skips the frame below, so a result with no video to end does not move the game on.
    if (!ads->complete(result->second)) throw ExpectFailure("no video is showing");
    // The service hands the result over after the next frame, as it does on a device.
    runFrames(1);
}

void ScriptRunner::touchCommand(const ScriptLine& l) {
    needWords(l, 4, "touch down|move|up X Y [FINGER]");
    const glm::vec2 at{static_cast<float>(scriptReal(l[2], -MaxTouchPixels, MaxTouchPixels)),
                       static_cast<float>(scriptReal(l[3], -MaxTouchPixels, MaxTouchPixels))};
    // Without a number the touch is finger 0; a gesture with two fingers needs a different number
    // for each. The command runs no frame itself, so a drag is written as down, move and up lines
    // with frames lines between them.
    const int finger = l.size() >= 5 ? scriptInteger(l[4], INT_MIN, INT_MAX) : 0;
    Input& input = host.input();
    if (l[1] == "down")
        input.touchDown(finger, at);
    else if (l[1] == "move")
        input.touchMove(finger, at);
    else if (l[1] == "up")
        input.touchUp(finger, at);
    else
        throw ScriptError("touch takes down, move or up");
}

void ScriptRunner::prefCommand(const ScriptLine& l) {
    // Kept for replay and also carried out now, so that a print or expect before the first scene
    // sees the value.
    if (bootPending) prefsBeforeFirstScene.push_back(l);
    PreferenceStore& store = host.store();
    needWords(l, 3, "pref set KEY int|float|text VALUE | pref del KEY");
    if (l[1] == "del") {
        store.deleteKey(l[2]);
        return;
    }
    if (l[1] != "set") throw ScriptError("pref takes set or del");
    needWords(l, 5, "pref set KEY int|float|text VALUE");
    // Takes the raw rest of the line, so "pref set KEY text a b" stores both words, and quotes or
    // a # are stored as written. For the same reason a comment after an int or float makes it fail
    // as not a number.
    const std::string value = l.restFrom(4);
    if (l[3] == "int") {
        store.setInt(l[2], scriptInteger(value, INT_MIN, INT_MAX));
    } else if (l[3] == "float") {
        store.setFloat(l[2], static_cast<float>(scriptReal(value)));
    } else if (l[3] == "text") {
        store.setText(l[2], value);
    } else {
        throw ScriptError("a preference is int, float or text");
    }
}

std::string ScriptRunner::prefValue(const std::string& key) const {
    const PreferenceStore& store = host.store();
    // A key without a known type is read as text. The callers check hasKey first where an absent
    // key has to be told apart from an empty one.
    switch (store.typeOf(key).value_or(PreferenceType::Text)) {
        case PreferenceType::Int:
            return std::to_string(store.getInt(key));
        case PreferenceType::Float:
            return shortest(store.getFloat(key));
        case PreferenceType::Text:
            return store.getText(key);
    }
    return {};
}

ScriptRunner::Pose ScriptRunner::pose(const std::string& path) const {
    const WorldPose world = WorldPose::of(object(path));
    return {world.position, world.forward()};
}

// Poses are filed under the path as written, so the print pose line and the later expect line have
// to spell it alike.
const ScriptRunner::Pose& ScriptRunner::printedPose(const std::string& path) const {
    const auto it = printedPoses.find(path);
    if (it == printedPoses.end()) throw ScriptError("no print pose " + path + " before");
    return it->second;
}

void ScriptRunner::printCommand(const ScriptLine& l) {
    // These come before the word count because lines such as "print focus" have just two words.
    // The four claim different words, so their order does not matter.
    if (deviceQuery(l) || keyboardQuery(l) || phoneQuery(l) || padQuery(l)) return;
    needWords(l, 3, "print pref KEY | print text PATH | print shown PATH | print pose PATH");
    if (l[1] == "pref") {
        out << (host.store().hasKey(l[2]) ? prefValue(l[2]) : "(absent)") << "\n";
    } else if (l[1] == "text") {
        out << component<Text>(l[2], "text").text << "\n";
    } else if (l[1] == "shown") {
        out << shownText(l[2]) << "\n";
    } else if (l[1] == "pose") {
        const Pose now = pose(l[2]);
        // Replaces an earlier pose of the same path: moved and turned are measured from the latest
        // print.
        printedPoses[l[2]] = now;
        out << "position " << shortest(now.position.x) << " " << shortest(now.position.y) << " "
            << shortest(now.position.z) << " forward " << shortest(now.forward.x) << " "
            << shortest(now.forward.y) << " " << shortest(now.forward.z) << "\n";
    } else {
        throw ScriptError("print takes pref, text, shown or pose");
    }
}

void ScriptRunner::expectCommand(const ScriptLine& l) {
    if (deviceQuery(l) || keyboardQuery(l) || phoneQuery(l) || padQuery(l)) return;
    // Has no third word, so it has to be taken before the check below.
    if (l.size() == 2 && l[1] == "english") {
        expectEnglish();
        return;
    }
    needWords(l, 3, "expect WHAT ...");
    using Expectation = void (ScriptRunner::*)(const ScriptLine&);
    static const std::map<std::string, Expectation> expectations = {
        {"pref", &ScriptRunner::expectPref},
        {"text", &ScriptRunner::expectText},
        {"shown", &ScriptRunner::expectShown},
        {"active", &ScriptRunner::expectActive},
        {"interactable", &ScriptRunner::expectInteractable},
        {"place", &ScriptRunner::expectPlace},
        {"scene", &ScriptRunner::expectScene},
        {"event", &ScriptRunner::expectEvent},
        {"sound", &ScriptRunner::expectSound},
        {"moved", &ScriptRunner::expectMoved},
        {"turned", &ScriptRunner::expectTurned},
        {"timescale", &ScriptRunner::expectTimescale},
    };
    const auto expectation = expectations.find(l[1]);
    // A misspelt expectation ends the script, so it cannot pass for one that held.
    if (expectation == expectations.end())
        throw ScriptError("unknown expectation \"" + l[1] + "\"");
    (this->*expectation->second)(l);
}

void ScriptRunner::expectPref(const ScriptLine& l) {
    const std::string& key = l[2];
    const bool present = host.store().hasKey(key);
    needWords(l, 4, "expect pref KEY == VALUE | expect pref KEY absent|present");
    if (l[3] == "absent") {
        if (present) throw ExpectFailure("actual: " + quoted(prefValue(key)));
        return;
    }
    // Absent and present are looked for before "==", since those lines end at the fourth word.
    if (l[3] == "present") {
        if (!present) throw ExpectFailure("actual: absent");
        return;
    }
    needWords(l, 5, "expect pref KEY == VALUE");
    if (l[3] != "==") throw ScriptError("expect pref KEY == VALUE");
    const std::string wanted = l.restFrom(4);
    if (!present) throw ExpectFailure("actual: absent");
    const std::string actual = prefValue(key);
    // The text is compared first, then the value: a stored 0.1f prints as 0.10000000149011612 and
    // differs from "0.1" as text, yet sameFloat finds them equal.
    if (actual != wanted && !sameFloat(key, wanted)) throw ExpectFailure("actual: " + actual);
}

bool ScriptRunner::sameFloat(const std::string& key, const std::string& wanted) const {
    if (host.store().typeOf(key) != PreferenceType::Float) return false;
    try {
        // Rounds the wanted number to a float as pref set does, so the same digits give the same
        // value and no tolerance is needed.
        return static_cast<float>(scriptReal(wanted)) == host.store().getFloat(key);
    } catch (const ScriptNumberError&) {
        // A wanted text that is no number simply does not match; the caller then reports the
        // actual value, and the script goes on.
        return false;
    }
}

// Compares the text held by the label itself, where expectShown compares what its runs show in the
// current language. The wanted text is a single word of the line, so one with spaces has to be
// quoted.
void ScriptRunner::expectText(const ScriptLine& l) {
    needWords(l, 5, "expect text PATH == \"TEXT\"");
    const std::string& actual = component<Text>(l[2], "text").text;
    if (actual != l[4]) throw ExpectFailure("actual: " + quoted(actual));
}

void ScriptRunner::expectShown(const ScriptLine& l) {
    needWords(l, 5, "expect shown PATH == \"TEXT\"");
    const std::string actual = shownText(l[2]);
    if (actual != l[4]) throw ExpectFailure("actual: " + quoted(actual));
}

// Every label on screen reads without a Chinese character, but those drawn as written in
// every language (the player's own name, a language's own name).
void ScriptRunner::expectEnglish() {
    constexpr std::size_t Named = 5;
    std::vector<std::string> chinese;
    const StringCatalogue* strings = host.engine().services().strings;
    for (const Text* label : host.engine().findAll<Text>()) {
        if (!label->isActiveAndEnabled() || !label->richText) continue;
        std::string shown;
        // The runs are joined first, so a label split by markup is tested and reported once, as a
        // whole.
        for (const TextRun& run : label->runs(strings)) shown += run.text;
        if (containsCjk(shown)) chinese.push_back(label->object().path() + " " + mg::quoted(shown));
    }
    if (chinese.empty()) return;
    std::string named;
    // Lists the first five and leaves the rest to the count: of 12 labels, 5 are named and the
    // message still says 12.
    for (std::size_t i = 0; i < std::min(Named, chinese.size()); ++i) named += "\n  " + chinese[i];
    throw ExpectFailure(std::to_string(chinese.size()) + " labels in Chinese:" + named);
}

// A label's text as the player reads it: in the language shown, without its markup.
std::string ScriptRunner::shownText(const std::string& path) {
    std::string shown;
    for (const TextRun& run : component<Text>(path, "text").runs(host.engine().services().strings))
        shown += run.text;
    return shown;
}

void ScriptRunner::expectActive(const ScriptLine& l) {
    needWords(l, 4, "expect active PATH true|false");
    // False as well when the object itself is active but a parent is not; dump shows the two cases
    // apart.
    const bool actual = object(l[2]).activeInScene();
    if (actual != onOff(l[3], "true", "false"))
        throw ExpectFailure(std::string("actual: ") + (actual ? "true" : "false"));
}

void ScriptRunner::expectInteractable(const ScriptLine& l) {
    needWords(l, 4, "expect interactable PATH true|false");
    const auto* control = object(l[2]).get<Selectable>();
    if (!control) throw ScriptError("\"" + l[2] + "\" is not a control");
    // Looks at the control's own flag and not at whether its object is active, so both
    // expectations are needed to know that a tap would go through.
    if (control->interactable != onOff(l[3], "true", "false"))
        throw ExpectFailure(std::string("actual: ") + (control->interactable ? "true" : "false"));
}

// Where a widget stands: its centre and size in the canvas's reference pixels (1080 high,
// from the bottom left), each within half a pixel.
void ScriptRunner::expectPlace(const ScriptLine& l) {
    needWords(l, 7, "expect place PATH X Y WIDTH HEIGHT");
    const auto placed = UiLayout::place(object(l[2]));
    if (!placed) throw ScriptError("\"" + l[2] + "\" is not placed on a canvas");
    const glm::vec2 centre = placed->reference.center(), size = placed->reference.size();
    // The order has to match that of actual below: centre X and Y, then width and height.
    const float wanted[] = {
        static_cast<float>(scriptReal(l[3])), static_cast<float>(scriptReal(l[4])),
        static_cast<float>(scriptReal(l[5])), static_cast<float>(scriptReal(l[6]))};
    const float actual[] = {centre.x, centre.y, size.x, size.y};
    constexpr float Within = 0.5f;
    // One value out of reach is enough to fail, and the message then gives all four. With 100
    // wanted, 100.5 still passes and 100.6 does not.
    for (std::size_t i = 0; i < std::size(wanted); ++i)
        if (std::abs(actual[i] - wanted[i]) > Within)
            throw ExpectFailure("actual: " + shortest(centre.x) + " " + shortest(centre.y) + " " +
                                shortest(size.x) + " " + shortest(size.y));
}

void ScriptRunner::expectScene(const ScriptLine& l) {
    if (host.engine().activeScene() != l[2])
        throw ExpectFailure("actual: " + host.engine().activeScene());
}

void ScriptRunner::expectEvent(const ScriptLine& l) {
    std::map<std::string, std::string> fields;
    for (std::size_t i = 3; i < l.size(); ++i) {
        // Splits at the first equals sign, so a value may hold further ones: "KEY=a=b" gives the
        // value "a=b". A key given twice keeps its last value, and a line with no fields passes an
        // empty map.
        const auto eq = l[i].find('=');
        if (eq == std::string::npos) throw ScriptError("event fields are KEY=VALUE");
        fields[l[i].substr(0, eq)] = l[i].substr(eq + 1);
    }
    if (!host.analytics().hasEvent(l[2], fields))
        throw ExpectFailure("no such event; sent: " + describeEvents(host.analytics()));
}

void ScriptRunner::expectSound(const ScriptLine& l) {
    const auto* audio = host.recordedAudio();
    if (!audio) throw ScriptError("sounds are recorded only under a script");
    if (!audio->played(l[2])) throw ExpectFailure("not played");
}

void ScriptRunner::expectMoved(const ScriptLine& l) {
    constexpr float LeastMove = 0.5f;  // units
    const Pose& before = printedPose(l[2]);
    const Pose now = pose(l[2]);
    // The straight distance between the two positions, not the way covered: an object that has
    // walked round and come back counts as not moved.
    const float moved = glm::distance(before.position, now.position);
    if (moved < LeastMove) throw ExpectFailure("moved only " + shortest(moved));
}

// expect turned PATH: by a few degrees at least; expect turned PATH DEGREES: by that
// angle, to a tenth of a degree.
void ScriptRunner::expectTurned(const ScriptLine& l) {
    constexpr float LeastTurnDegrees = 2.0f;
    constexpr double Tolerance = 0.1;
    const Pose& before = printedPose(l[2]);
    const Pose now = pose(l[2]);
    // The angle between the two forward directions; a dot product of 0 gives 90 degrees. Rounding
    // can push the product just past 1, where acos gives NaN, and since comparisons with NaN are
    // false the checks below would then pass; the clamp prevents that. A roll about the forward
    // axis does not show.
    const float turned =
        glm::degrees(std::acos(std::clamp(glm::dot(before.forward, now.forward), -1.0f, 1.0f)));
    if (l.size() >= 4) {
        // The angle has no sign and ends at 180, hence the range: a turn of 30 degrees to either
        // side is 30, and one of 270 is 90.
        if (std::abs(turned - scriptReal(l[3], 0.0, 180.0)) > Tolerance)
            throw ExpectFailure("turned " + shortest(turned) + " degrees");
        return;
    }
    if (turned < LeastTurnDegrees)
        throw ExpectFailure("turned only " + shortest(turned) + " degrees");
}

void ScriptRunner::expectTimescale(const ScriptLine& l) {
    const double actual = host.engine().clock().timeScale();
    // The small tolerance allows for a scale that was computed or held with less precision than
    // the decimal in the script.
    if (std::abs(actual - scriptReal(l[2])) > 1e-6)
        throw ExpectFailure("actual: " + shortest(actual));
}

// Writes one object per line and then its children, two spaces further in for each level. An
// object that is off only because of a parent is marked differently from one switched off itself.
void ScriptRunner::dump(const SceneObject& o, int depth) const {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name
        << (o.activeInScene() ? ""
            : o.activeSelf()  ? " (inactive parent)"
                              : " (inactive)");
    if (const auto* text = o.get<Text>()) out << " " << quoted(text->text);
    out << "\n";
    for (const auto& c : o.children()) dump(*c, depth + 1);
}

}  // namespace mg
