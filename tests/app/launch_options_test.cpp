#include "app/launch_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg {
namespace {

std::optional<int> parse(std::vector<std::string> words, LaunchOptions& options) {
    words.insert(words.begin(), "marrowgate");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return parseLaunchOptions(static_cast<int>(argv.size()), argv.data(), options);
}

TEST(LaunchOptions, ReadsWhatItIsGiven) {
    LaunchOptions options;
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
    const std::vector<std::vector<std::string>> mistakes = {
        {"--level", "0"},     {"--level", "abc"},
        {"--frames", "-1"},   {"--fps", "0"},
        {"--seed", "-1"},     {"--window", "0x0"},
        {"--window", "wide"}, {"--headless", "--window"},
        {"--no-such-option"}, {"--settings", "/nonexistent/settings.toml"},
    };
    for (const auto& words : mistakes) {
        SCOPED_TRACE(words.front() + (words.size() > 1 ? " " + words.back() : ""));
        LaunchOptions options;
        EXPECT_EQ(parse(words, options), 2);
    }
    LaunchOptions options;
    EXPECT_EQ(parse({"--help"}, options), 0);
}

}  // namespace
}  // namespace mg
