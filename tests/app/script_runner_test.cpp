/*
 * Tests the game's script language from outside, by running the game binary as a child process and
 * reading its exit code and combined output. runScript() writes the script and its included files
 * into a new folder, runs the game there with its own data directory, and deletes everything
 * before it returns. No state therefore passes from one run to the next. A script that holds exits
 * with 0; a failed expectation or an error exits with 1 and names the script file and line.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ScriptResult {
    // -1 when the command did not exit normally, so a crash cannot pass for one of the script's
    // own exit codes.
    int exitCode;
    std::string output;  // standard output and error together
};

// A script beside the one run, for include: its path under the run's folder and its lines.
struct ScriptFile {
    std::string path;
    std::string text;
};

// Runs the game binary on a script in a fresh data directory, the scripts it includes
// written beside it, and runs it from another folder than its own.
ScriptResult runScript(const std::string& script, const std::string& options = "",
                       const std::vector<ScriptFile>& beside = {}) {
    // The process id keeps test processes running side by side apart; the random number separates
    // the calls within one process.
    const fs::path dir = fs::temp_directory_path() / ("mg-script-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(std::rand()));
    fs::create_directories(dir);
    const fs::path file = dir / "test.txt";
    // The unnamed stream closes at the end of the statement, so the text is complete on disk
    // before the game starts.
    std::ofstream(file) << script;
    for (const ScriptFile& other : beside) {
        // A path such as steps/press.txt needs its folder made first, since opening a file does
        // not create one.
        fs::create_directories((dir / other.path).parent_path());
        std::ofstream(dir / other.path) << other.text;
    }
    // The data directory is a subfolder, which keeps the store apart from the scripts. The options
    // are pasted in unquoted, so the shell splits them into words, and 2>&1 sends errors into the
    // same pipe.
    const std::string command = std::string(MG_GAME_BINARY) + " --data-dir " +
                                (dir / "data").string() + " --script " + file.string() + " " +
                                options + " 2>&1";
    ScriptResult run{0, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    // Long lines arrive in pieces of up to 511 characters and are joined again here. Reading to
    // the end comes before pclose, which waits for the child: a child blocked on a full pipe could
    // not finish.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    // pclose returns a wait status, not the exit code, which has to be unpacked from it.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    fs::remove_all(dir);
    return run;
}

TEST(ScriptRunner, FailingExpectationReportsLineAndActualValue) {
    const ScriptResult run = runScript(
        "scene WidgetGallery\n"
        "# a comment line\n"
        "expect text ClickCount == \"5\"\n"
        "expect text ClickCount == \"0\"\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("test.txt:3:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("actual: \"0\""), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("test.txt:4:"), std::string::npos) << "line 4 held";
}

TEST(ScriptRunner, ErrorsNameTheLineAndStopTheScript) {
    struct Case {
        std::string script;
        const char* message;
    };
    // The numeric cases sit just past a limit or are not finite: 2147483648 is one more than the
    // largest 32-bit integer, and 1e39 is beyond what a float can hold. The script of 40 MiB on
    // one line must be refused for its length, not read as a command.
    for (const Case& c : {
             Case{"scene WidgetGallery\nfly away\n", "test.txt:2:"},
             Case{"scene WidgetGallery\ntap NoSuchButton\n", "no object \"NoSuchButton\""},
             Case{"scene Nowhere\n", "no scene \"Nowhere\""},
             Case{"expect text \"open quote\n", "not closed"},
             Case{"frames many\n", "not a number"},
             Case{"pref set gold int 1.5\n", "not a whole number"},
             Case{"pref set gold int 2147483648\n", "out of range"},
             Case{"pref set Volume float 1e39\n", "out of range"},
             Case{"scene WidgetGallery\nwait nan\nexpect scene Nowhere\n", "test.txt:2:"},
             Case{"frames 1e300\nexpect scene Nowhere\n", "test.txt:1:"},
             Case{"frames -1\n", "out of range"},
             Case{"physics inf\n", "not a finite number"},
             Case{"kill-enemy 1e10\n", "out of range"},
             Case{"touch down 10 10 5e9\n", "test.txt:1:"},
             Case{"touch down nan 10\n", "not a finite number"},
             Case{"damage-player -5\n", "out of range"},
             Case{"rng next nan\n", "not a finite number"},
             Case{"frames 1\n" + std::string(std::size_t{40} * 1024 * 1024, 'w') + "\n",
                  "test.txt:2: the line is longer than 65536 bytes"},
             Case{"ads ready maybe\n", "expected on or off"},
             Case{"ads rewind\n", "ads takes ready, finish, skip or fail"},
             Case{"scene Game\ndamage-player 5 towards Player\n",
                  "expected: damage-player AMOUNT [from PATH]"},
             Case{"scene Game\ndamage-player 5 from Nobody\n", "no object \"Nobody\""},
         }) {
        const ScriptResult run = runScript(c.script);
        // Cut to 60 characters so that a failure of the 40 MiB case does not print the whole
        // script.
        const std::string shown = c.script.substr(0, 60);
        EXPECT_EQ(run.exitCode, 1) << shown;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << shown << run.output;
    }
}

TEST(ScriptRunner, PassingScriptExitsZeroAndPrints) {
    // The text value is the rest of the line, with its space and quotes kept as they are. A key
    // with no value prints as (absent) and is not an error.
    const ScriptResult run = runScript(
        "pref set Name text 兵 \"一\"\n"
        "print pref Name\n"
        "print pref Missing\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("兵 \"一\"\n(absent)\n"), std::string::npos) << run.output;
}

// Shared steps: an included script runs in place, its path taken from the including
// script's folder (steps/ including menu.txt finds steps/menu.txt), and a failure in it
// names its own file and line.
TEST(ScriptRunner, IncludedStepsRunInPlace) {
    // The first file names press.txt without a folder, so it is found only if paths start from
    // steps/ and not from the main script's folder.
    const std::vector<ScriptFile> steps = {
        {"steps/open_gallery.txt", "scene WidgetGallery\ninclude press.txt\n"},
        {"steps/press.txt", "# pressed once\ntap PressButton\n"},
        {"steps/expect_two.txt", "\nexpect text ClickCount == \"2\"\n"},
    };
    // Two presses in all: open_gallery.txt includes press.txt once, and the main script includes
    // it again. The same file may be included more than once, as long as it does not include
    // itself.
    const ScriptResult held = runScript(
        "include steps/open_gallery.txt\n"
        "include steps/press.txt\n"
        "include steps/expect_two.txt\n",
        "", steps);
    EXPECT_EQ(held.exitCode, 0) << held.output;

    const ScriptResult failed =
        runScript("include steps/open_gallery.txt\ninclude steps/expect_two.txt\n", "", steps);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.output.find("steps/expect_two.txt:2:"), std::string::npos) << failed.output;
}

TEST(ScriptRunner, IncludeErrorsNameTheLineAndStopTheScript) {
    struct Case {
        std::string script;
        std::vector<ScriptFile> beside;
        const char* message;
    };
    // Covers a file that cannot be read, a missing name, a script including itself, a loop through
    // two files, and a bad command inside an included file. In the loop test.txt includes a.txt,
    // which includes b.txt; the error lands on b.txt:1, where a.txt would be entered a second
    // time.
    for (const Case& c : {
             Case{"frames 1\ninclude steps/none.txt\nexpect scene Nowhere\n",
                  {},
                  "test.txt:2: include steps/none.txt\n    error: cannot read"},
             Case{"include\n", {}, "usage: include FILE"},
             Case{"include test.txt\n", {}, "an include may not loop"},
             Case{"include a.txt\nexpect scene Nowhere\n",
                  {{"a.txt", "frames 1\ninclude b.txt\n"}, {"b.txt", "include a.txt\n"}},
                  "b.txt:1: include a.txt"},
             Case{"include a.txt\nexpect scene Nowhere\n",
                  {{"a.txt", "frames 1\nfly away\n"}},
                  "a.txt:2: fly away"},
         }) {
        const ScriptResult run = runScript(c.script, "", c.beside);
        EXPECT_EQ(run.exitCode, 1) << c.script;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.script << run.output;
        // Several scripts end with an expectation about a scene called Nowhere. Had the script
        // gone on, that line would fail and print the name, so its absence shows that an error in
        // an included file stops the including script too.
        EXPECT_EQ(run.output.find("Nowhere"), std::string::npos) << "ran on after the error";
    }
}

TEST(ScriptRunner, TakesEveryThirtyTwoBitIntegerAndFingerId) {
    // Both ends of the range, -2147483648 and 2147483647, must survive storing and reading back
    // and work as finger ids. Each touch down is matched by an up with the same id. Zero frames
    // and a wait of zero are also valid.
    const ScriptResult run = runScript(
        "pref set gold int -2147483648\n"
        "expect pref gold == -2147483648\n"
        "pref set gold int 2147483647\n"
        "expect pref gold == 2147483647\n"
        "scene WidgetGallery\n"
        "touch down 10 10 -2147483648\n"
        "touch up 10 10 -2147483648\n"
        "touch down 10 10 2147483647\n"
        "touch up 10 10 2147483647\n"
        "frames 0\n"
        "wait 0\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(ScriptRunner, DirectStartFindsTheStoreAsABootLeavesIt) {
    // The script sets no preference itself and the data folder is new, so the values can come only
    // from starting with --level 3. The first three expectations come before any frame is asked
    // for: the store must be ready by then.
    const ScriptResult run = runScript(
        "expect pref currentLevel == 3\n"
        "expect pref weaponUnlocked-0 == 1\n"
        "expect pref save present\n"
        "frames 1\n"
        "expect scene Game\n",
        "--level 3");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The device's commands: the opened address printed and checked, the network switched.
TEST(ScriptRunner, OpenedAddressesAndTheNetwork) {
    // The address is printed before and after the tap, so the output must show (none) followed
    // directly by the address. The network commands only have to be accepted.
    const ScriptResult held = runScript(
        "pref set Login int 1\n"
        "scene MainMenu\n"
        "print opened\n"
        "tap WebsiteButton\n"
        "print opened\n"
        "expect opened \"https://marrowgate.example\"\n"
        "network off\n"
        "network on\n");
    EXPECT_EQ(held.exitCode, 0) << held.output;
    EXPECT_NE(held.output.find("(none)\nhttps://marrowgate.example\n"), std::string::npos)
        << held.output;

    // No button is tapped in this run, so nothing has been opened and the failure report gives
    // (none) as the actual value.
    const ScriptResult failed = runScript("expect opened \"https://example.com\"\n");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.output.find("actual: (none)"), std::string::npos) << failed.output;
    // Any word other than on or off is an error, with the same message the ads command gives.
    const ScriptResult bad = runScript("network maybe\n");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.output.find("expected on or off"), std::string::npos) << bad.output;
}

}  // namespace
