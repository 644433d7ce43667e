#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Without a display SDL would open its offscreen window, and the game would play on
// unseen until killed; it says so and ends as a start-up error instead.
TEST(StartUp, NoDisplayIsAStartUpErrorThatSaysSo) {
    const fs::path data =
        fs::temp_directory_path() / ("mg-no-display-" + std::to_string(::getpid()));
    const std::string command =
        "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 60 " +
        std::string(MG_GAME_BINARY) + " --data-dir " + data.string() + " --frames 1 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = ::pclose(pipe);
    fs::remove_all(data);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 2) << output;
    EXPECT_NE(output.find("marrowgate: no display to open a window on"), std::string::npos)
        << output;
}

}  // namespace
