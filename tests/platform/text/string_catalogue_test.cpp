#include "platform/text/string_catalogue.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mg {
namespace {

constexpr Translation Table[] = {
    {"手雷", "Grenades"},
    {"第 {} 关", "Level {}"},
    {"买 <b>{}</b> {}", "Buy {2}: <b>{1}</b>"},
    {"{} 手雷", "{} grenades"},
    {"你的健康低于{}%", "Health below {}%"},
    {"杀死所有敌人。", "Kill them all."},
    {"关闭", "Close"},
    {"关闭", "Off", "choice"},
};

StringCatalogue english() {
    StringCatalogue catalogue;
    catalogue.add(Table);
    catalogue.setLanguage(Language::English);
    return catalogue;
}

TEST(StringCatalogue, DrawsEachTextInEnglish) {
    const StringCatalogue catalogue = english();
    struct Case {
        const char* chinese;
        const char* drawn;
    };
    const Case cases[] = {
        {"手雷", "Grenades"},
        {"第 12 关", "Level 12"},
        // The parts change places, and a part that is a text of its own is translated too.
        {"买 <b>5</b> 手雷", "Buy Grenades: <b>5</b>"},
        // The pattern that fixes the most text wins over "{} 手雷".
        {"第 3 手雷 关", "Level 3 grenades"},
        // Lines that no pattern holds together are translated one by one.
        {"你的健康低于70%\n杀死所有敌人。", "Health below 70%\nKill them all."},
        {"0/5", "0/5"},
        {"", ""},
        // Without an English the text is drawn as written.
        {"未知", "未知"},
        {"第  关", "第  关"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chinese);
        EXPECT_EQ(catalogue.drawn(c.chinese), c.drawn);
    }
    // A label that names its context takes that meaning; any other context, the plain one.
    EXPECT_EQ(catalogue.drawn("关闭", "choice"), "Off");
    EXPECT_EQ(catalogue.drawn("关闭"), "Close");
    EXPECT_EQ(catalogue.drawn("关闭", "title"), "Close");
    EXPECT_EQ(catalogue.drawn("手雷", "choice"), "Grenades");
}

TEST(StringCatalogue, EnglishIsWholeOrNone) {
    const StringCatalogue catalogue = english();
    EXPECT_EQ(catalogue.english("买 <b>2</b> 手雷"), "Buy Grenades: <b>2</b>");
    EXPECT_EQ(catalogue.english("买 <b>2</b> 地雷"), std::nullopt);
    EXPECT_EQ(catalogue.english("你的健康低于70%\n未知"), std::nullopt);
}

TEST(StringCatalogue, ChineseIsDrawnAsWritten) {
    StringCatalogue catalogue = english();
    catalogue.setLanguage(Language::Chinese);
    EXPECT_EQ(catalogue.drawn("第 12 关"), "第 12 关");
}

TEST(StringCatalogue, RefusesAFaultyTable) {
    const Translation twice[] = {{"手雷", "Grenades"}, {"手雷", "Bombs"}};
    const Translation missingPart[] = {{"第 {} 关", "Level {2}"}};
    const Translation tooManyParts[] = {{"第 {} 关", "Level {} of {}"}};
    const Translation touchingParts[] = {{"{}{} 关", "{} {}"}};
    const Translation patternInContext[] = {{"第 {} 关", "Level {}", "choice"}};
    using Entries = std::span<const Translation>;
    for (const Entries table : {Entries(twice), Entries(missingPart), Entries(tooManyParts),
                                Entries(touchingParts), Entries(patternInContext)}) {
        StringCatalogue catalogue;
        EXPECT_THROW(catalogue.add(table), std::invalid_argument) << table.front().english;
    }
}

TEST(StringCatalogue, LanguageOfTheLocale) {
    struct Case {
        const char *all, *messages, *lang;
        Language expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, Language::Chinese},
        {nullptr, nullptr, "en_US.UTF-8", Language::English},
        {nullptr, nullptr, "zh_CN.UTF-8", Language::Chinese},
        {nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", Language::English},
        {"zh_TW.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", Language::Chinese},
        {"", "", "en", Language::English},  // an empty variable does not count
        {"C.UTF-8", nullptr, "en_US.UTF-8", Language::Chinese},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageOfLocale(c.all, c.messages, c.lang), c.expected)
            << (c.lang ? c.lang : "-");
}

TEST(StringCatalogue, TellsCjkText) {
    EXPECT_TRUE(containsCjk("Level 手雷"));
    EXPECT_TRUE(containsCjk("OK！"));   // full-width punctuation
    EXPECT_TRUE(containsCjk("《A》"));  // CJK brackets
    EXPECT_FALSE(containsCjk("Heading to the front… 100% é"));
}

}  // namespace
}  // namespace mg
