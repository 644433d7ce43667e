#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "durability/killed_game.hpp"
#include "platform/prefs/sqlite_preference_store.hpp"
#include "platform/settings/settings_loader.hpp"
#include "player_data/helper.hpp"
#include "player_data/save_state.hpp"

namespace mg {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A QA script that knows which key each of its print lines shows.
class KillScript {
public:
    void line(const std::string& command) { text += command + "\n"; }
    void print(const std::string& key) {
        line("print pref " + key);
        printedKeys.push_back(key);
    }
    void save(const fs::path& file) const { std::ofstream(file) << text; }
    // The key the script's printed line number index shows.
    const std::string& keyOf(std::size_t index) const { return printedKeys.at(index); }

private:
    std::string text;
    std::vector<std::string> printedKeys;
};

// A value that the rounds of a script move one way only. What the store holds after a kill
// must be at least as far along as the value last printed for it: that value was written by
// a command that had returned.
struct Watched {
    std::string key;
    bool rising;
    // The value from a preference's text (the save record is decrypted and read).
    std::function<double(const std::string&)> read;
};

double asInt(const std::string& text) {
    return std::stod(text);
}

std::optional<SaveState> decodedSave(const std::string& text) {
    const auto xml = Helper::Decrypt(text);
    return xml ? Helper::Deserialize<SaveState>(*xml) : std::nullopt;
}

double soundFxOf(const std::string& save) {
    const auto record = decodedSave(save);
    return record ? record->soundFxVolume : -1.0;
}

// One kind of play, looped: each run of the game plays its script from the start on the
// store that the last killed run left behind.
struct Family {
    const char* name;
    std::vector<Watched> watched;
    std::function<void(KillScript&)> write;
};

// Names the case in test listings.
void PrintTo(const Family& family, std::ostream* out) {
    *out << family.name;
}

// The main menu after the boot, the name panel already dealt with.
void bootToMainMenu(KillScript& script) {
    script.line("pref set Login int 1");
    script.line("wait 5.1");
}

const Family families[] = {
    {"Purchase",
     {{"Grenade", true, asInt}, {"secretPoints", false, asInt}},
     [](KillScript& script) {
         bootToMainMenu(script);
         script.line("pref set secretPoints int 1000000000");
         script.line("tap LoadoutButton");
         script.line("tap GadgetsButton");
         script.line("tap GrenadeCard/Explosive_65Button");
         for (int round = 0; round < 20000; ++round) {
             script.line("tap BuyButton3");
             script.line("tap storePanel/permissionPanel/GrantPermission");
             script.print("Grenade");
             script.print("secretPoints");
         }
     }},
    {"Reward",
     {{"Experience", true, asInt}, {"gold", true, asInt}, {"secretPoints", true, asInt}},
     [](KillScript& script) {
         bootToMainMenu(script);
         script.line("ai off");
         // The winning kill credits and saves, the results fill the bank and level the
         // player up, Next stores the level and saves again.
         for (int round = 0; round < 200; ++round) {
             script.line("pref set currentLevel int 4");
             script.line("scene Game");
             script.line("kill-enemy 6");
             script.print("Experience");
             script.print("gold");
             script.print("secretPoints");
             script.line("wait 4.6");
             script.line("physics 70");
             script.line("tap nextButton");
             script.line("frames 2");
         }
     }},
    {"SettingsDrag",
     {{"save", true, soundFxOf}},
     [](KillScript& script) {
         bootToMainMenu(script);
         script.line("tap SettingButton");
         // Every change of the slider saves the record; the value only grows.
         constexpr int Steps = 60000;
         for (int step = 1; step <= Steps; ++step) {
             script.line("slide soundFxSlider " + std::to_string(double(step) / Steps));
             if (step % 10 == 0) script.print("save");
         }
     }},
};

std::string storedText(const PreferenceStore& store, const std::string& key) {
    switch (store.typeOf(key).value_or(PreferenceType::Text)) {
        case PreferenceType::Int:
            return std::to_string(store.getInt(key));
        case PreferenceType::Float:
        case PreferenceType::Text:
            break;  // no float is watched
    }
    return store.getText(key);
}

bool anyFileAside(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

class GameKill : public testing::TestWithParam<Family> {
protected:
    void SetUp() override {
        const Settings settings =
            loadSettings(fs::path(MG_SOURCE_DIR) / "assets/settings.toml", nullptr);
        Helper::hash = settings.hash;
    }
};

// The game is killed at random moments of its play, each time on the store the last run left:
// the file stays healthy, every value a returned command printed is still there, and the save
// record still reads. A last, whole run boots on it and finds the same.
TEST_P(GameKill, KilledAtRandomMomentsKeepsEveryReturnedWrite) {
    const Family& family = GetParam();
    ScratchDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path store = data / "prefs.sqlite3";
    const fs::path scriptFile = dir.path() / "play.txt";
    KillScript script;
    family.write(script);
    script.save(scriptFile);

    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> delayMs(15, 250);
    constexpr int Kills = 12;
    for (int kill = 0; kill < Kills; ++kill) {
        const auto delay = std::chrono::milliseconds(delayMs(random));
        SCOPED_TRACE("kill " + std::to_string(kill) + " after " + std::to_string(delay.count()) +
                     " ms");
        const KilledRun run = runAndKill(data, scriptFile, delay);
        ASSERT_FALSE(run.endedEarly) << "the game ended before the kill: exit " << run.exitCode
                                     << ", signal " << run.endSignal << ": " << run.errors;
        EXPECT_EQ(run.errors.find("preference store"), std::string::npos) << run.errors;
        if (!fs::exists(store)) continue;  // killed before the store was made
        EXPECT_EQ(storeIntegrity(store), "ok");
        EXPECT_FALSE(anyFileAside(data));

        std::map<std::string, std::string> lastPrinted;
        for (std::size_t i = 0; i < run.printed.size(); ++i)
            lastPrinted[script.keyOf(i)] = run.printed[i];
        SqlitePreferenceStore reopened(store);
        for (const Watched& watched : family.watched) {
            const auto printed = lastPrinted.find(watched.key);
            if (printed == lastPrinted.end()) continue;
            const std::string stored = storedText(reopened, watched.key);
            const double before = watched.read(printed->second);
            const double now = watched.read(stored);
            EXPECT_TRUE(watched.rising ? now >= before : now <= before)
                << watched.key << ": stored " << stored << ", printed " << printed->second;
        }
        if (reopened.hasKey("save")) {
            EXPECT_TRUE(decodedSave(reopened.getText("save"))) << "the save record does not read";
        }
    }

    // The game boots on what the kills left: the record reads (nothing is put aside as
    // unreadable) and the values are the ones in the file.
    KillScript boot;
    bootToMainMenu(boot);
    boot.line("expect scene MainMenu");
    boot.line("expect pref save.unreadable absent");
    {
        SqlitePreferenceStore reopened(store);
        for (const Watched& watched : family.watched) {
            if (!reopened.hasKey(watched.key)) continue;
            boot.line("expect pref " + watched.key + " == " + storedText(reopened, watched.key));
        }
    }
    const fs::path bootFile = dir.path() / "boot.txt";
    boot.save(bootFile);
    const KilledRun last = runAndKill(data, bootFile, 60s);
    EXPECT_TRUE(last.endedEarly);
    EXPECT_EQ(last.exitCode, 0) << last.errors;
}

INSTANTIATE_TEST_SUITE_P(Play, GameKill, testing::ValuesIn(families),
                         [](const testing::TestParamInfo<Family>& test) {
                             return std::string(test.param.name);
                         });

}  // namespace
}  // namespace mg
