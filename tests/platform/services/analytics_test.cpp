/*
 * Tests two analytics sinks. The file sink is checked by reading its lines back as JSON, for value
 * types, timestamps, appending across runs and text that is not UTF-8. The recording sink keeps
 * events in memory, finds them by name and by the text of their values, and passes them on to an
 * inner sink when it is given one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/jsonl_analytics.hpp"
#include "platform/services/recording_analytics.hpp"

namespace mg {
namespace {

// A file that cannot be opened reads as no lines, which the callers' size checks then catch.
std::vector<nlohmann::json> readLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));  // throws on a line that is not JSON
    }
    return lines;
}

// Wall-clock seconds since the epoch, with a fraction, to compare with the "time" field of a line.
double now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class JsonlFile : public testing::Test {
protected:
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() / ("mg_analytics_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        path = dir / "analytics.jsonl";
        // The directory is named after the process id alone, so tests run in one process share it,
        // and a log left there would be appended to.
        std::filesystem::remove(path);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    std::filesystem::path path;
};

TEST_F(JsonlFile, WritesOneTypedJsonObjectALine) {
    const double before = now();
    {
        JsonlAnalytics log(path);
        log.customEvent("LevelStart", {{"V119", 7}});
        log.customEvent("LevelComplete", {{"V119", 7}, {"Death", 2}});
        // The newline in the text has to be escaped in the file: written raw it would split the
        // event over two lines, and readLines would throw on the first half.
        log.customEvent(
            "Mixed", {{"text", std::string("枪1 \"quoted\"\n")}, {"ratio", 0.5}, {"flag", true}});
        log.customEvent("Empty", {});
    }
    const double after = now();

    const auto lines = readLines(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "LevelStart");
    EXPECT_EQ(lines[0]["data"], nlohmann::json({{"V119", 7}}));
    EXPECT_EQ(lines[1]["data"], nlohmann::json({{"V119", 7}, {"Death", 2}}));
    EXPECT_EQ(lines[2]["data"]["text"], "枪1 \"quoted\"\n");
    EXPECT_EQ(lines[2]["data"]["ratio"], 0.5);
    EXPECT_EQ(lines[2]["data"]["flag"], true);
    // An event without data still carries an empty object, not null.
    EXPECT_TRUE(lines[3]["data"].is_object());
    EXPECT_TRUE(lines[3]["data"].empty());
    for (const auto& line : lines) {
        ASSERT_TRUE(line["time"].is_number());
        // A second of slack on either side admits a time cut to whole seconds: with before at
        // 100.7, a time of 100 still passes, as the bound is 99.7.
        EXPECT_GE(line["time"].get<double>(), before - 1);
        EXPECT_LE(line["time"].get<double>(), after + 1);
    }
}

TEST_F(JsonlFile, AppendsAcrossRunsAndSurvivesTextThatIsNotUtf8) {
    // This log is closed at the end of the statement, so the next one opens a file that already
    // holds a line.
    JsonlAnalytics(path).customEvent("First", {});
    {
        JsonlAnalytics log(path);
        // The bytes 0xff and 0xfe never occur in UTF-8, so JSON cannot carry them as they are. The
        // event must still give a line that parses; what becomes of the text is not checked.
        log.customEvent("Login", {{"Name", std::string("bad \xff\xfe bytes")}});
        // Flushed per line: readable while the log is still open.
        const auto lines = readLines(path);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["event"], "First");
        EXPECT_EQ(lines[1]["event"], "Login");
    }
}

TEST(JsonlAnalytics, UnwritableFileDropsEventsWithoutThrowing) {
    // Construction on a path that cannot be opened must not throw either, or the test would fail
    // before it sends an event.
    JsonlAnalytics log("/nonexistent-dir/analytics.jsonl");
    EXPECT_NO_THROW(log.customEvent("LevelStart", {{"V119", 1}}));
}

// The inner sink for the forwarding test: it keeps every name in order, but the data of the latest
// event only.
class CountingAnalytics : public Analytics {
public:
    void customEvent(std::string name, AnalyticsData data) override {
        names.push_back(name);
        last = std::move(data);
    }
    std::vector<std::string> names;
    AnalyticsData last;
};

TEST(RecordingAnalytics, MatchesEventsByNameAndValueText) {
    RecordingAnalytics recorder;
    recorder.customEvent("LevelStart", {{"V119", 7}});
    recorder.customEvent("LevelComplete", {{"V119", 7}, {"Death", 0}});
    recorder.customEvent("Tuning", {{"ratio", 0.25}, {"on", true}, {"who", std::string("玩家")}});

    struct Case {
        const char* name;
        // Pairs the event must hold, with values as text: 7 matches "7", 0.25 matches "0.25" and
        // true matches "true". An empty map asks for the name alone, since keys the event has
        // beyond these do not matter.
        std::map<std::string, std::string> mustMatch;
        bool found;
    };
    const Case cases[] = {
        {"LevelStart", {}, true},
        {"LevelStart", {{"V119", "7"}}, true},
        {"LevelStart", {{"V119", "8"}}, false},
        {"LevelStart", {{"Death", "0"}}, false},  // a key the event lacks
        {"LevelComplete", {{"V119", "7"}, {"Death", "0"}}, true},
        {"LevelComplete", {{"V119", "7"}, {"Death", "1"}}, false},
        {"Tuning", {{"ratio", "0.25"}, {"on", "true"}, {"who", "玩家"}}, true},
        {"levelstart", {}, false},
        {"Login", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + testing::PrintToString(c.mustMatch));
        EXPECT_EQ(recorder.hasEvent(c.name, c.mustMatch), c.found);
    }
    // An ASSERT, because the next line reads the element at index 1.
    ASSERT_EQ(recorder.events().size(), 3u);
    EXPECT_EQ(recorder.events()[1].name, "LevelComplete");
    recorder.clear();
    EXPECT_FALSE(recorder.hasEvent("LevelStart"));
}

TEST(RecordingAnalytics, ForwardsEveryEventUnchanged) {
    CountingAnalytics inner;
    // inner is declared first and so outlives the recorder that points to it.
    RecordingAnalytics recorder(&inner);
    recorder.customEvent("MainMenuPlay", {{"V119", 1}});
    recorder.customEvent("Login", {{"V119", 1}});
    EXPECT_EQ(inner.names, (std::vector<std::string>{"MainMenuPlay", "Login"}));
    EXPECT_EQ(inner.last, (AnalyticsData{{"V119", 1}}));
    // Forwarding does not replace recording: the recorder still finds the event itself.
    EXPECT_TRUE(recorder.hasEvent("MainMenuPlay", {{"V119", "1"}}));
}

}  // namespace
}  // namespace mg
