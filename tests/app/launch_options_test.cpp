/*
 * Checks how command lines become LaunchOptions, and what is printed and returned when they do
 * not. Each test passes its words through parse(), which builds an argv as main would get it. The
 * result has three outcomes: nullopt lets the run go on, 0 ends it successfully after help or
 * version, and 2 reports a usage error. Tests of messages capture the process's standard output or
 * error around the call.
 */
#include "app/launch_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg {
namespace {

// Takes the words by value because argv needs writable characters. The pointers reach into these
// strings, which live until the function returns.
std::optional<int> parse(std::vector<std::string> words, LaunchOptions& options) {
    // Stands in for the program name in argv[0], so the given words begin at index 1. It goes in
    // before any pointer is taken, since inserting moves the strings.
    words.insert(words.begin(), "marrowgate");
    std::vector<char*> argv;
    argv.reserve(words.size());
    for (std::string& word : words) argv.push_back(word.data());
    return parseLaunchOptions(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(LaunchOptions, ReadsWhatItIsGiven) {
    LaunchOptions options;
    // One --window word fills three fields: 800x600 gives the width and the height and turns
    // windowed on.
    EXPECT_EQ(
        parse({"--level", "7", "--window", "800x600", "--frames", "5", "--seed", "3"}, options),
        std::nullopt);
    EXPECT_EQ(options.level, 7);
    EXPECT_TRUE(options.windowed);
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 600);
    EXPECT_EQ(options.frames, 5);
    EXPECT_EQ(options.seed, 3u);
}

TEST(LaunchOptions, EveryMistakeIsAUsageErrorAndHelpIsNot) {
    // Covers values out of range, words that are not whole numbers or carry trailing text, missing
    // files, empty paths, options that exclude each other, and headless runs with nothing to end
    // them. A seed does not end a run, so --headless --seed 4 fails like --headless alone.
    const std::vector<std::vector<std::string>> mistakes = {
        {"--level", "0"},
        {"--level", "abc"},
        {"--frames", "-1"},
        {"--fps", "0"},
        {"--seed", "-1"},
        {"--window", "0x0"},
        {"--window", "wide"},
        {"--headless", "--window"},
        {"--no-such-option"},
        {"--settings", "/nonexistent/settings.toml"},
        {"--headless"},
        {"--headless", "--seed", "4"},
        {"--fps", "nan"},
        {"--frames", "1e3"},
        {"--window", "1280x720abc"},
        {"--window", "1280x"},
        {"--window", "x720"},
        {"--data-dir", ""},
        {"--scene", "MainMenu", "--level", "5"},
    };
    for (const auto& words : mistakes) {
        // Names the case by its first and last word; a single word is not shown twice.
        SCOPED_TRACE(words.front() + (words.size() > 1 ? " " + words.back() : ""));
        // Fresh for each case, so nothing an earlier command line set can affect the next.
        LaunchOptions options;
        EXPECT_EQ(parse(words, options), 2);
    }
    LaunchOptions options;
    EXPECT_EQ(parse({"--help"}, options), 0);
}

// A mistake says what is wrong with the word given, not only that it is wrong.
TEST(LaunchOptions, MistakesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> words;
        const char* message;
    };
    // Each message is a fragment searched for in the output, so the wording around it may change.
    // The number 1.5 is refused as not a number, since a level is whole, while 0 is a number but
    // below the range.
    const Case cases[] = {
        {{"--level", "abc"}, "--level: \"abc\" is not a number"},
        {{"--level", "1.5"}, "\"1.5\" is not a number"},
        {{"--level", "0"}, "not in range 1 to 100000"},
        {{"--frames", "ten"}, "--frames: \"ten\" is not a number"},
        {{"--seed", "x"}, "--seed: \"x\" is not a number"},
        {{"--headless"}, "--headless needs --frames N, --script FILE, --autoplay or --replay FILE"},
        {{"--window", "1280x720abc"}, "--window takes WIDTHxHEIGHT"},
        {{"--data-dir", ""}, "an empty path names nothing"},
        {{"--level", "5", "--scene", "MainMenu"}, "--level starts in Game; it cannot go with"},
        {{"--replay", MG_SOURCE_DIR "/README.md", "--level", "3"}, "--replay plays its recording"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        LaunchOptions options;
        // Capture starts just before parsing and ends before the checks, so their own failure
        // reports are not swallowed.
        testing::internal::CaptureStderr();
        const auto exitCode = parse(c.words, options);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, 2);
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
    }
}

// --level names the mission the run starts in, so it goes with --scene Game alone.
TEST(LaunchOptions, LevelGoesWithTheGameSceneOnly) {
    LaunchOptions options;
    EXPECT_EQ(parse({"--scene", "Game", "--level", "5"}, options), std::nullopt);
    EXPECT_EQ(options.level, 5);
}

TEST(LaunchOptions, VersionIsPrintedAndEndsWell) {
    LaunchOptions options;
    testing::internal::CaptureStdout();
    EXPECT_EQ(parse({"--version"}, options), 0);
    // Compared whole, unlike the error messages: the name, one space, the version and a newline,
    // with nothing else printed.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("marrowgate ") + MG_VERSION + "\n");
}

// Headless, a run needs something that ends it.
TEST(LaunchOptions, HeadlessRunsThatEnd) {
    const std::string script = std::string(MG_SOURCE_DIR) + "/tests/scenarios/boot_first_run.txt";
    // Each list adds a different ending to --headless: a frame count, autoplay or a script.
    // Headless on its own is among the mistakes above.
    for (const std::vector<std::string>& words : {
             std::vector<std::string>{"--headless", "--frames", "3"},
             std::vector<std::string>{"--headless", "--autoplay", "--level", "2"},
             std::vector<std::string>{"--headless", "--script", script},
         }) {
        // The second word tells the cases apart, as the first is --headless in all of them.
        SCOPED_TRACE(words[1]);
        LaunchOptions options;
        EXPECT_EQ(parse(words, options), std::nullopt);
    }
}

}  // namespace
}  // namespace mg
