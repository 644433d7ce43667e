/*
 * Checks how settings are put together from three layers: built-in defaults, a defaults file over
 * them, and an optional user file on top. Each fixture test writes small TOML files into a
 * directory of its own, loads them, and looks at both the resulting Settings and the text written
 * to the report stream. Mistakes in a user file are reported and the lower layer's value stays,
 * while having no usable pass phrase in any file throws SettingsError. The last two tests need no
 * fixture: one covers the form of a pass phrase, the other loads the settings file from the source
 * tree.
 */
#include "platform/settings/settings_loader.hpp"

#include <gtest/gtest.h>
#include <toml++/toml.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mg {
namespace {

// A pass phrase of the right form for these tests only.
constexpr const char* TestHash = "123456!?abc";

class SettingsFiles : public testing::Test {
protected:
    // The process id and the test's name keep runs that happen at the same time out of each
    // other's files.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("mg_settings_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Binary mode keeps the bytes exactly as given, which the invalid UTF-8 case relies on. The
    // stream is a temporary, so the file is flushed and closed before the path is returned.
    // Writing the same name again replaces the old content.
    std::filesystem::path write(const std::string& name, const std::string& text) {
        auto path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Sets only the pass phrase and the name, so any other key a test reads comes from the user
    // file or the built-in defaults.
    std::filesystem::path defaults() {
        return write("defaults.toml", "[save]\nhash = \"" + std::string(TestHash) +
                                          "\"\n[app]\nname = \"Shipped\"\n");
    }

    std::filesystem::path dir;
    std::ostringstream report;
};

TEST_F(SettingsFiles, KeysMissingFromEveryFileTakeTheBuiltInDefaults) {
    // A null user path means that there is no user file, which is not worth a report.
    const Settings loaded = loadSettings(defaults(), nullptr, report);
    const Settings builtIn;
    EXPECT_EQ(loaded.hash, TestHash);
    EXPECT_EQ(loaded.applicationName, "Shipped");
    EXPECT_EQ(loaded.applicationId, builtIn.applicationId);
    EXPECT_EQ(loaded.rewardedPlacement, "rewardedVideoZone");
    EXPECT_EQ(loaded.shareChooserTitle, "Share Via");
    EXPECT_EQ(loaded.gameLinks, builtIn.gameLinks);
    EXPECT_TRUE(loaded.standInAds);
    EXPECT_TRUE(loaded.fontPath.empty());
    EXPECT_EQ(report.str(), "");
}

TEST_F(SettingsFiles, UserFileReplacesOnlyTheKeysItSets) {
    const auto user = write("user.toml", R"([app]
id = "org.example.other"
[links]
games = ["https://a.example", "https://b.example"]
[desktop]
stand_in_ads = false
[ui]
font_path = "/fonts/x.ttf"
)");
    const Settings loaded = loadSettings(defaults(), &user, report);
    EXPECT_EQ(loaded.applicationId, "org.example.other");
    EXPECT_EQ(loaded.applicationName, "Shipped");  // from the defaults file
    EXPECT_EQ(loaded.hash, TestHash);
    // The list has four fixed places. A shorter one from the user replaces it whole: the places
    // left over become empty and do not keep built-in links.
    const std::array<std::string, 4> links = {"https://a.example", "https://b.example", "", ""};
    EXPECT_EQ(loaded.gameLinks, links);
    EXPECT_FALSE(loaded.standInAds);
    EXPECT_EQ(loaded.fontPath, "/fonts/x.ttf");
    EXPECT_EQ(report.str(), "");
}

TEST_F(SettingsFiles, BadUserInputIsReportedAndIgnored) {
    // Each case is a user file with one mistake, a piece of the message expected for it, and the
    // application name that must result. "Shipped" there means that the value from the defaults
    // file survived.
    struct Case {
        const char* name;
        const char* text;  // nullptr: the user file does not exist
        const char* reported;
        const char* keptName;  // applicationName after loading
    };
    const Case cases[] = {
        {"syntax error", "[app\nname = \"Broken\"\n", "whole file is ignored", "Shipped"},
        {"not UTF-8", "[app]\nname = \"\xff\xfe\"\n", "whole file is ignored", "Shipped"},
        {"missing file", nullptr, "whole file is ignored", "Shipped"},
        {"wrong type", "[app]\nname = 5\n", "app.name must be a text", "Shipped"},
        // the right key beside a wrong one still counts
        {"flag as text", "[desktop]\nstand_in_ads = \"yes\"\n[app]\nname = \"Mine\"\n",
         "desktop.stand_in_ads must be true or false", "Mine"},
        {"number link", "[links]\ngames = [\"a\", 5]\n", "links.games must be a list", "Shipped"},
        {"five links", "[links]\ngames = [\"a\", \"b\", \"c\", \"d\", \"e\"]\n",
         "links.games must be a list of up to 4 texts", "Shipped"},
        {"unknown key", "[app]\nnmae = \"Typo\"\n", "unknown setting app.nmae", "Shipped"},
        {"unknown table", "[sound]\nvolume = 1\n", "unknown setting sound", "Shipped"},
        {"short pass phrase", "[save]\nhash = \"12345!?abc\"\n", "save.hash must be six digits",
         "Shipped"},
        {"unknown quality", "[graphics]\nquality = \"ultra\"\n",
         "graphics.quality must be auto, low, medium or high", "Shipped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stream gathers text, so it is emptied for each case; otherwise an earlier message
        // could satisfy a later check.
        report.str("");
        // Unlike a null pointer, a path to a file that does not exist is reported.
        const auto user = c.text ? write("user.toml", c.text) : dir / "absent.toml";
        const Settings loaded = loadSettings(defaults(), &user, report);
        EXPECT_NE(report.str().find(c.reported), std::string::npos) << report.str();
        // The message has to name the file, so that a user knows which one to mend.
        EXPECT_NE(report.str().find(user.string()), std::string::npos) << report.str();
        EXPECT_EQ(loaded.applicationName, c.keptName);
        // Holds for the short pass phrase too: a malformed one from the user does not displace the
        // good one below it.
        EXPECT_EQ(loaded.hash, TestHash);
        EXPECT_EQ(loaded.quality, "auto");
    }
}

// A mail address that could add headers or recipients to the feedback mail is refused.
TEST_F(SettingsFiles, OnlyAPlainMailAddressIsTaken) {
    struct Case {
        const char* name;
        std::string text;
        const char* reported;
        bool mailSet;  // the mail address taken
    };
    // The doubled backslashes leave an escape for TOML to read, so the file itself is valid and
    // the line break appears only in the parsed address.
    const Case cases[] = {
        {"mail with a header", "[feedback]\nmail = \"a@b.example?cc=all@b.example\"\n",
         "feedback.mail must be a mail address", false},
        {"mail with a line break", "[feedback]\nmail = \"a@b.example\\r\\nBcc: c@d\"\n",
         "feedback.mail must be a mail address", false},
        {"mail without a domain", "[feedback]\nmail = \"nobody@\"\n",
         "feedback.mail must be a mail address", false},
        {"plain mail", "[feedback]\nmail = \"help+game@mail.example\"\n", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report.str("");
        const auto user = write("user.toml", c.text);
        const Settings loaded = loadSettings(defaults(), &user, report);
        // An empty text in the table means that nothing at all may be reported, not that any
        // report will do.
        if (*c.reported)
            EXPECT_NE(report.str().find(c.reported), std::string::npos) << report.str();
        else
            EXPECT_EQ(report.str(), "");
        // Taken is judged by differing from the built-in address, so the valid case must not use
        // that same address.
        EXPECT_EQ(loaded.supportMail != Settings{}.supportMail, c.mailSet);
    }
}

TEST_F(SettingsFiles, LongTextsAreCutAtAWholeCharacter) {
    // Grows by 9 bytes a turn to just over 1 MiB, far beyond the limit of 120 bytes.
    std::string name;
    while (name.size() < std::size_t{1024} * 1024) name += "指挥官";
    report.str("");
    const auto user = write("user.toml", "[app]\nname = \"" + name + "\"\n");
    const Settings loaded = loadSettings(defaults(), &user, report);
    EXPECT_LE(loaded.applicationName.size(), 120u);
    // With three bytes to a character, 117 to 120 bytes leaves room for 39 or 40 whole characters.
    EXPECT_GE(loaded.applicationName.size(), 117u);
    // What is kept must be the unchanged beginning of the name.
    EXPECT_EQ(name.compare(0, loaded.applicationName.size(), loaded.applicationName), 0);
    EXPECT_EQ(loaded.applicationName.size() % 3, 0u);  // three bytes a character: none cut
    EXPECT_NE(report.str().find("app.name is longer than 120 bytes; cut there"), std::string::npos)
        << report.str();
}

// Thousands of unknown keys name a few and count the rest, on one line.
TEST_F(SettingsFiles, UnknownKeysAreNamedUpToAFewThenCounted) {
    std::string text = "[app]\n";
    for (int i = 0; i < 2000; ++i) text += "unknown" + std::to_string(i) + " = 1\n";
    report.str("");
    const auto user = write("user.toml", text);
    loadSettings(defaults(), &user, report);
    const std::string said = report.str();
    // Five lines each name a key and a sixth counts the others: 2000 - 5 = 1995. Changing how many
    // are named changes both numbers.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 6) << said;
    EXPECT_NE(said.find("unknown setting app.unknown0; ignored"), std::string::npos);
    EXPECT_NE(said.find("1995 more unknown settings; ignored"), std::string::npos) << said;
}

// Four ways to lack a pass phrase: the key is missing, its value has the wrong form, the file does
// not parse, or the file does not exist.
TEST_F(SettingsFiles, NoUsablePassPhraseRefusesToStart) {
    const auto noHash = write("no_hash.toml", "[app]\nname = \"x\"\n");
    const auto badHash = write("bad_hash.toml", "[save]\nhash = \"abcdef!?123\"\n");
    const auto broken = write("broken.toml", "[save\n");
    const auto absent = dir / "absent.toml";
    for (const auto& path : {noHash, badHash, broken, absent}) {
        SCOPED_TRACE(path.string());
        EXPECT_THROW(loadSettings(path, nullptr, report), SettingsError);
    }
    // A user file may supply the pass phrase that the defaults lack.
    const auto user = write("user.toml", "[save]\nhash = \"" + std::string(TestHash) + "\"\n");
    // The check therefore has to come after both files are merged, not while the defaults are
    // being read.
    EXPECT_EQ(loadSettings(noHash, &user, report).hash, TestHash);
}

TEST_F(SettingsFiles, ReportsNeverShowThePassPhrase) {
    // One letter short, so it is refused and has to be reported. The message may name the key but
    // must repeat neither this value nor the one from the defaults.
    const auto user = write("user.toml", "[save]\nhash = \"999999!!zz\"\n");
    loadSettings(defaults(), &user, report);
    EXPECT_NE(report.str().find("save.hash"), std::string::npos);
    EXPECT_EQ(report.str().find("999999"), std::string::npos);
    EXPECT_EQ(report.str().find(TestHash), std::string::npos);
}

TEST(PassPhrase, FormIsSixDigitsTwoPunctuationThreeLetters) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The valid form is 11 bytes long. Beside wrong lengths the cases put a letter among the
    // digits, a letter or a space in place of punctuation, and a capital among the letters. The
    // last one has the right length but ends in a byte outside ASCII, which must not pass as a
    // letter. Repeated characters are allowed.
    const Case cases[] = {
        {"418207#!kwv", true},     {"000000..aaa", true},  {"418207#!kw", false},
        {"418207#!kwvx", false},   {"41820a#!kwv", false}, {"418207#akwv", false},
        {"418207#!kWv", false},    {"418207 !kwv", false}, {"", false},
        {"418207#!kw\xe9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isPassPhrase(c.text), c.valid);
    }
}

TEST(ShippedSettings, LoadCleanlyAndDocumentEveryKey) {
    // Reads the file from the source tree through a path fixed at build time, so the test does not
    // depend on the working directory.
    const std::filesystem::path shipped =
        std::filesystem::path(MG_SOURCE_DIR) / "assets" / "settings.toml";
    std::ostringstream report;
    const Settings loaded = loadSettings(shipped, nullptr, report);
    // An empty report means that the file holds no unknown key and no refused value.
    EXPECT_EQ(report.str(), "");
    EXPECT_TRUE(isPassPhrase(loaded.hash));

    const toml::table document = toml::parse_file(shipped.string());
    // The opposite direction: each key the loader knows must appear in the file, so a new setting
    // needs an entry there as well. The file is parsed separately because the loaded Settings
    // cannot tell a key that was set from one left at its default.
    for (const std::string& key : settingKeys()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(document.at_path(key).node() != nullptr);
    }
}

}  // namespace
}  // namespace mg
