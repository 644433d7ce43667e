#include "platform/services/local_device.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace mg {
namespace {

// Puts a fake xdg-open first on PATH. Each run writes its argument count and then each
// argument on a line of its own into a file "call.<pid>", renamed into place when whole.
class FakeOpener : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's directories.
        dir = std::filesystem::temp_directory_path() /
              ("mg_opener_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        const auto script = dir / "xdg-open";
        // The temporary stream closes at the end of this statement, so the script is complete and
        // no longer open for writing before anything runs it. The script writes to a part file
        // first and renames it, so a reader that looks for "call." never sees half a list.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "dir=$(dirname \"$0\")\n"
                                 "{ printf '%s\\n' \"$#\"; for a; do printf '%s\\n' \"$a\"; done; }"
                                 " > \"$dir/part.$$\"\n"
                                 "mv \"$dir/part.$$\" \"$dir/call.$$\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The value is copied before setenv, which may invalidate the pointer from getenv. An
        // unset PATH gives null, which must not go into a std::string.
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        setenv("PATH", (dir.string() + ":" + savedPath).c_str(), 1);
        // A shell started with this directory as its working directory would create
        // files here from "$(touch ...)".
        savedCwd = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        // Leave the directory before it is deleted, or the next SetUp would ask for a working
        // directory that no longer exists.
        std::filesystem::current_path(savedCwd);
        setenv("PATH", savedPath.c_str(), 1);
        std::filesystem::remove_all(dir);
    }

    // The argument lists of the calls so far, waiting up to a few seconds for count.
    std::vector<std::vector<std::string>> calls(std::size_t count) {
        // The opener runs as a separate process, so its file may appear after openUrl has
        // returned. At the deadline the list is returned as it is, perhaps too short, and the
        // caller's size check then fails instead of the test hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::vector<std::vector<std::string>> found;
        while (true) {
            // Each pass reads the directory afresh; without this, calls found in earlier passes
            // would be counted again.
            found.clear();
            for (const auto& entry : std::filesystem::directory_iterator(dir)) {
                if (!entry.path().filename().string().starts_with("call.")) continue;
                std::ifstream in(entry.path());
                std::string line;
                std::getline(in, line);
                std::vector<std::string> arguments;
                // The first line holds the argument count, so an empty argument still counts as
                // one. For "1" followed by an address, the loop reads a single line.
                for (int n = std::stoi(line); n > 0 && std::getline(in, line); --n) {
                    arguments.push_back(line);
                }
                found.push_back(arguments);
            }
            if (found.size() >= count || std::chrono::steady_clock::now() > deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return found;
    }

    std::filesystem::path dir;
    std::filesystem::path savedCwd;
    std::string savedPath;
};

TEST_F(FakeOpener, PassesTheUrlAsOneVerbatimArgumentWithoutAShell) {
    std::ostringstream out;
    LocalDevice device("com.marrowgate.game", "Marrowgate", out);
    EXPECT_FALSE(device.openUrl("; touch injected"));
    // ${IFS} stands in for a space, because an address with a real space is refused and would
    // never test the opener.
    const std::string url = "https://example.com/a;$(touch${IFS}injected)`touch${IFS}x`|&'\"*";
    ASSERT_TRUE(device.openUrl(url));

    const auto found = calls(1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], std::vector<std::string>{url});
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
    EXPECT_FALSE(std::filesystem::exists(dir / "x"));
}

// Every address that the policy accepts reaches the opener alone and byte for byte, shell
// metacharacters included; the others never start it.
TEST_F(FakeOpener, OnlyAllowedSchemesReachTheOpenerAndEachAsOneArgument) {
    std::ostringstream out;
    LocalDevice device("com.marrowgate.game", "Marrowgate", out);
    const std::vector<std::string> accepted = {
        "mailto:support@marrowgate.example?subject=$(touch${IFS}injected)&body=`touch${IFS}x`",
        "market://details?id=a;touch${IFS}injected",
        "HTTPS://example.com/?q=a|b&c>d<e",
    };
    // Among these are schemes outside the accepted ones, an option-like word, an address with
    // nothing after its scheme, white space inside the address and an https address without a
    // host.
    const char* refused[] = {"file:///etc/passwd",
                             "javascript:alert(1)",
                             "-h",
                             "mailto:",
                             "https://example.com/a b",
                             "https://example.com/\nx\n",
                             "xdg-open https://example.com",
                             "https:///path-only"};
    for (const char* url : refused) EXPECT_FALSE(device.openUrl(url)) << url;
    for (const std::string& url : accepted) ASSERT_TRUE(device.openUrl(url)) << url;

    // The refused addresses were tried first, so a call started by one of them would show up here
    // as an extra or unexpected entry.
    auto found = calls(accepted.size());
    ASSERT_EQ(found.size(), accepted.size());
    std::vector<std::string> arguments;
    for (const auto& call : found) {
        ASSERT_EQ(call.size(), 1u);
        arguments.push_back(call[0]);
    }
    // Separate processes finish in no fixed order, and neither does the directory listing have
    // one, so both lists are sorted before they are compared.
    std::sort(arguments.begin(), arguments.end());
    auto expected = accepted;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(arguments, expected);
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
    EXPECT_FALSE(std::filesystem::exists(dir / "x"));
}

TEST_F(FakeOpener, ShareShowsTheShareAndOpensAMailDraft) {
    std::ostringstream out;
    LocalDevice device("com.marrowgate.game", "Marrowgate", out);
    device.share("Mar rowgate", "https://apps.example.com/store/apps/details?id=a&b", "Share Via");

    EXPECT_NE(out.str().find("Share Via"), std::string::npos);
    EXPECT_NE(out.str().find("https://apps.example.com/store/apps/details?id=a&b"),
              std::string::npos);
    const auto found = calls(1);
    ASSERT_EQ(found.size(), 1u);
    // Subject and body are percent-encoded. The & inside the shared link becomes %26, since a bare
    // one would end the body field and begin another.
    EXPECT_EQ(found[0], std::vector<std::string>{
                            "mailto:?subject=Mar%20rowgate&body=https%3A%2F%2Fapps.example.com%2F"
                            "store%2Fapps%2Fdetails%3Fid%3Da%26b"});
}

// An opener that finds no program for the address (xdg-open's exit 3) or fails opened
// nothing; one that is still running after the moment a press waits has started a program
// in the foreground with the page.
TEST_F(FakeOpener, TheOpenersExitSaysWhetherTheLinkOpened) {
    struct Case {
        const char* body;
        bool opened;
    };
    const Case cases[] = {
        {"exit 0", true}, {"exit 3", false}, {"exit 4", false}, {"exec sleep 3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const auto script = dir / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\n" << c.body << "\n";
        LocalDevice device("com.marrowgate.game", "Marrowgate");
        EXPECT_EQ(device.openUrl("https://example.com"), c.opened);
    }
}

TEST_F(FakeOpener, NoOpenerOnPathIsAFailureNotACrash) {
    setenv("PATH", "/nonexistent-dir", 1);
    LocalDevice device("com.marrowgate.game", "Marrowgate");
    EXPECT_FALSE(device.openUrl("https://example.com"));
}

}  // namespace
}  // namespace mg
