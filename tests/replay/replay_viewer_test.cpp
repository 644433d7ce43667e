#include "app/replay/replay_viewer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/game_host.hpp"
#include "mission/autoplay_referee.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace mg {
namespace {

constexpr double Frame = 1.0 / 60.0;

// Every file under the data folder, by its path there, with its bytes.
std::map<std::string, std::string> folderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[std::filesystem::relative(entry.path(), folder).string()] = {
            std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return files;
}

bool press(GameHost& host, const std::string& path) {
    SceneObject* found = host.engine().findPath(path, false);
    Button* button = found ? found->get<Button>() : nullptr;
    return button && button->press();
}

// The bot plays a mission to its end screen as plain play records it; watching it again
// from there, at double speed to its end, with the free camera for a while, writes
// nothing at all to the data folder (the store, the analytics log, the recordings), and
// the way back leaves the end screen where it was.
TEST(ReplayViewer, WatchingAMissionAgainWritesNothingAndComesBackToTheEndScreen) {
    const auto data =
        std::filesystem::temp_directory_path() / ("mg-viewer-" + std::to_string(::getpid()));
    {
        LaunchOptions options;
        options.dataDir = data;
        options.level = 1;
        options.headless = true;
        options.autoplay = true;
        options.recordMissions = true;
        options.seed = 1;
        GameHost host(options, false);
        host.start();
        AutoplayReferee referee;
        for (int frame = 0; frame < 60 * 60 * 5; ++frame) {
            host.step(Frame);
            if (referee.update(host.engine()) != AutoplayReferee::Result::Playing) break;
        }
        ASSERT_NE(referee.outcome(), AutoplayReferee::Result::Playing) << referee.summary();
        // The reward first, then the results with the button.
        bool pressed = false;
        for (int frame = 0; frame < 60 * 30 && !pressed; ++frame) {
            host.step(Frame);
            press(host, "CollectButton");
            pressed = press(host, "levelCompletePanel/WatchAgainButton");
        }
        ASSERT_TRUE(pressed) << "the end screen offers to watch the mission again";
        host.store().flush();
        const auto before = folderContents(data);
        host.step(Frame);
        ASSERT_TRUE(host.watchingReplay());

        ASSERT_TRUE(press(host, "ReplaySpeedButton2"));
        ASSERT_TRUE(press(host, "ReplayCameraButton"));
        for (int frame = 0; frame < 60 * 60 * 5; ++frame) {
            host.step(Frame);
            if (host.engine().findPath("ReplayTitle", false)->get<Text>()->text == "回放结束")
                break;
        }
        EXPECT_EQ(host.engine().findPath("ReplayTitle", false)->get<Text>()->text, "回放结束");
        ASSERT_TRUE(press(host, "ReplayExitButton"));
        host.step(Frame);

        EXPECT_FALSE(host.watchingReplay());
        EXPECT_TRUE(GameManager::Instance && (GameManager::Instance->isLevelCompleted ||
                                              GameManager::Instance->isLevelFailed));
        EXPECT_TRUE(
            host.engine().findPath("levelCompletePanel/WatchAgainButton", false)->activeInScene());
        EXPECT_EQ(folderContents(data), before);
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace mg
