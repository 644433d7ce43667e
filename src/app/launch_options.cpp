/*
 * Turns the command line into LaunchOptions in two stages. CLI11 first parses argv and checks each
 * value alone, writing most of them straight into the caller's struct, so an option that is not
 * given keeps the value the struct came with. Hand-written checks then refuse combinations that
 * contradict each other or would never end. An empty result means the program may go on; a number
 * is the exit code to end with, and the struct may then be only partly filled.
 */
#include "app/launch_options.hpp"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "presentation/scene_names.hpp"

namespace mg {

namespace {

constexpr int UsageError = 2;

// Ahead of a range check, which would call a word that is no number "not in range".
const CLI::Validator WholeNumber(
    [](std::string& text) -> std::string {
        // CLI11 takes an empty string as a pass and other text as the error. from_chars stops at
        // the first character it cannot use, so "12abc" leaves ptr short of the end and is
        // refused, as are an empty word and a value too large for long long.
        long long value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc{} && result.ptr == text.data() + text.size()) return {};
        return "\"" + text + "\" is not a number";
    },
    "INT");
const CLI::Validator RealNumber(
    [](std::string& text) -> std::string {
        // from_chars also reads "inf" and "nan" as doubles, so finiteness needs its own test.
        double value = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc{} && result.ptr == text.data() + text.size() &&
            std::isfinite(value))
            return {};
        return "\"" + text + "\" is not a number";
    },
    "NUMBER");
// An empty directory would silently stand for the default one.
const CLI::Validator NotEmpty(
    [](std::string& text) -> std::string {
        return text.empty() ? "an empty path names nothing" : "";
    },
    "DIR");

// WIDTHxHEIGHT and nothing more: "1280x720abc" is a mistake, not 1280x720.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    // For "1280x720" the first read stops at the x; the second starts just after it and must reach
    // the end. ptr is compared with end before the character is looked at, since "1280" alone
    // leaves nothing there to read. Both numbers are stored before their limits are tested, so a
    // false result can leave them changed.
    const char* const end = text.data() + text.size();
    const auto first = std::from_chars(text.data(), end, width);
    if (first.ec != std::errc{} || first.ptr == end || *first.ptr != 'x') return false;
    const auto second = std::from_chars(first.ptr + 1, end, height);
    return second.ec == std::errc{} && second.ptr == end && width >= 160 && height >= 120 &&
           width <= 8192 && height <= 8192;
}

}  // namespace

std::optional<int> parseLaunchOptions(int argc, char** argv, LaunchOptions& options) {
    CLI::App cli{"Marrowgate: a first-person military shooter.", "marrowgate"};
    std::string window;
    std::uint32_t seed = 0;
    cli.add_option("--data-dir", options.dataDir,
                   "Where progress and the analytics log are kept "
                   "(default: $XDG_DATA_HOME/marrowgate)")
        ->check(NotEmpty);
    cli.add_option("--settings", options.settingsFile, "A settings file over assets/settings.toml")
        ->check(CLI::ExistingFile);
    cli.add_flag("--headless", options.headless, "No window: frames run as fast as possible");
    cli.add_option("--script", options.scriptFile, "Run a QA script and exit 0 when it held")
        ->check(CLI::ExistingFile);
    cli.add_option("--scene", options.scene, "Start in this scene instead of Boot");
    // Checks run in the order they are added, so the word test comes first. A range from 1 leaves
    // 0 to mean that no level was given.
    auto* levelOption = cli.add_option("--level", options.level,
                                       "Store this level as currentLevel and start in Game")
                            ->check(WholeNumber)
                            ->check(CLI::Range(1, 100000));
    cli.add_flag("--autoplay", options.autoplay, "Hand the player to the bot");
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the random draws")
            ->check(WholeNumber)
            ->check(CLI::Range(std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max()));
    // The size may be left out: --window alone asks for 1280x720.
    cli.add_option("--window", window, "Open a window of this size (WxH), also with --script")
        ->expected(0, 1)
        ->default_str("1280x720");
    // At least 1, because the headless check at the end reads 0 as no limit given.
    cli.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(WholeNumber)
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    cli.add_option("--screenshot", options.screenshotFile, "Write the last frame as PNG");
    cli.add_option("--fps", options.fps, "Frames per second of a script's frames")
        ->check(RealNumber)
        ->check(CLI::Range(1.0, 1000.0));
    cli.add_flag("--show-fps", options.showFps, "Show a frame-time counter");
    cli.add_option("--notch", options.notch,
                   "Simulate a display notch on this edge, with rounded corners (in a window)")
        ->check(CLI::IsMember({"left", "right"}));
    cli.add_option("--replay", options.replayFile,
                   "Play a recorded mission again, checking it second by second")
        ->check(CLI::ExistingFile);
    cli.add_option("--record", options.recordFile, "Record the first mission into this file");
    cli.set_version_flag("--version", std::string("marrowgate ") + MG_VERSION);

    // CLI11 throws for --help and --version as well; exit prints their text and returns 0, while
    // its various error codes all become UsageError.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help ends well; every mistake on the command line is a usage error.
        return cli.exit(error) == 0 ? 0 : UsageError;
    }
    // A seed of 0 is a valid choice, so the count, not the value, tells whether one was given.
    if (seedOption->count() > 0) options.seed = seed;
    // --level starts a mission: another first scene would leave it stored and unplayed.
    if (levelOption->count() > 0 && !options.scene.empty() && options.scene != scenes::game) {
        std::fprintf(stderr, "marrowgate: --level starts in Game; it cannot go with --scene %s\n",
                     options.scene.c_str());
        return UsageError;
    }
    if (cli.count("--window") > 0) {
        options.windowed = true;
        if (!window.empty() && !parseWindowSize(window, options.width, options.height)) {
            std::fprintf(stderr, "marrowgate: --window takes WIDTHxHEIGHT, as 1280x720\n");
            return UsageError;
        }
    }
    // The range check starts --level at 1, so a level above 0 stands for the option itself.
    if (!options.replayFile.empty() && (!options.scriptFile.empty() || options.level > 0 ||
                                        !options.scene.empty() || !options.recordFile.empty())) {
        std::fprintf(stderr,
                     "marrowgate: --replay plays its recording's mission; it cannot go with "
                     "--script, --level, --scene or --record\n");
        return UsageError;
    }
    // Relies on windowed having been set from --window above.
    if (options.headless && options.windowed) {
        std::fprintf(stderr, "marrowgate: --headless and --window exclude each other\n");
        return UsageError;
    }
    // Without a window nothing else ends a run: it would go on unseen for ever.
    if (options.headless && options.frames == 0 && options.scriptFile.empty() &&
        !options.autoplay && options.replayFile.empty()) {
        std::fprintf(stderr,
                     "marrowgate: --headless needs --frames N, --script FILE, --autoplay or "
                     "--replay FILE to end the run\n");
        return UsageError;
    }
    // Empty rather than 0, which would end the program as --help does.
    return std::nullopt;
}

}  // namespace mg
