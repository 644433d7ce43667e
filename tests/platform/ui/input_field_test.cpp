/*
 * Drives an input field directly, without the event system, and checks how text is filtered,
 * limited, edited and shown. Text arrives either through setText, which needs no focus, or through
 * typeText and backspace, which do. The fixture records the change and end-of-edit events in two
 * lists, so the tests can check the stored text and the notifications together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"

namespace mg {
namespace {

class InputFieldFixture : public ::testing::Test {
protected:
    InputFieldFixture() {
        SceneObject& object = engine.createObject("nameField");
        field = &object.add<InputField>();
        field->textComponent = &object.createChild("Text").add<Text>();
        field->placeholder = &object.createChild("Placeholder").add<Text>();
        field->onValueChanged.addListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.addListener([this](const std::string& t) { ends.push_back(t); });
    }

    Engine engine;
    InputField* field = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldFixture, KeepsPrintableTextOnly) {
    struct Case {
        std::string typed, kept;
    };
    // Filtering removes single characters, not whole sequences: of the terminal colour code only
    // the escape byte goes, and its printable rest "[31m" stays. The string with a zero byte is
    // built with an explicit length, since a plain literal would end at that byte.
    const Case cases[] = {
        {"玩家 42", "玩家 42"},
        {"a\nb\r\tc", "abc"},
        {std::string("x\0y", 3), "xy"},
        {"\x1b[31mred", "[31mred"},
        {"del\x7f", "del"},
        {"c1\xc2\x85", "c1"},        // NEXT LINE
        {"sep\xe2\x80\xa8", "sep"},  // LINE SEPARATOR
        {"bad\xff\xc3", "bad"},      // stray and truncated bytes
        {"\xc0\xaf"
         "over",
         "over"},  // overlong '/'
        {"\xed\xa0\x80"
         "sur",
         "sur"},  // a lone surrogate
        {"😀ok", "😀ok"},
        {"<b>x</b>", "<b>x</b>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        field->setText(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
}

TEST_F(InputFieldFixture, LimitCountsCodePointsWhileTyping) {
    field->setCharacterLimit(5);
    ASSERT_TRUE(field->focus());

    field->typeText("你好");
    field->typeText("ab\ncd");  // the newline is dropped, then the limit stops at "c"
    EXPECT_EQ(field->text(), "你好abc");
    field->typeText("中");
    EXPECT_EQ(field->text(), "你好abc");
    // The refused character leaves no entry: an edit that changes nothing is not announced.
    EXPECT_EQ(changes, (std::vector<std::string>{"你好", "你好abc"}));

    // Backspace removes a whole code point, so four calls take "c", "b", "a" and the three-byte
    // "好".
    field->backspace();
    field->backspace();
    field->backspace();
    field->backspace();
    EXPECT_EQ(field->text(), "你");
    field->setText("一二三四五六七");
    EXPECT_EQ(field->text(), "一二三四五");
    // Lowering the limit cuts the text already held, not just later input.
    field->setCharacterLimit(2);
    EXPECT_EQ(field->text(), "一二");
}

TEST_F(InputFieldFixture, TypingNeedsFocusAndLosingItEndsTheEdit) {
    field->typeText("ignored");
    field->backspace();
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(changes.empty());

    field->focus();
    field->typeText("Ann");
    field->unfocus();
    // The second call finds no edit to end, so "Ann" is reported once.
    field->unfocus();
    EXPECT_EQ(ends, std::vector<std::string>{"Ann"});

    field->interactable = false;
    EXPECT_FALSE(field->focus());
}

TEST_F(InputFieldFixture, ShowsMarkupAsTypedAndThePlaceholderWhileEmpty) {
    field->textComponent->richText = true;  // whatever the scene said
    EXPECT_TRUE(field->placeholder->object().activeSelf());

    field->setText("<color=red>Bob</color>");
    // Setting the text switches markup off on the text component, which is why the tags come out
    // as one literal run.
    EXPECT_FALSE(field->textComponent->richText);
    EXPECT_EQ(field->textComponent->runs().size(), 1u);
    EXPECT_EQ(field->textComponent->runs()[0].text, "<color=red>Bob</color>");
    EXPECT_FALSE(field->placeholder->object().activeSelf());

    // The quiet setter still refreshes the placeholder; it skips only the event, so the count
    // stays at the one change from setText.
    field->setTextWithoutNotify("");
    EXPECT_TRUE(field->placeholder->object().activeSelf());
    EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
}  // namespace mg
