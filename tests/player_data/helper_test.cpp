/*
 * Checks both layers of the save format: a record to XML and back through Serialize and
 * Deserialize, and text to its stored form and back through Encrypt and Decrypt. Encryption takes
 * its key from the static Helper::hash, which the fixture sets before a test and clears after it.
 * Deserialize and Decrypt answer bad input with an empty result, so a refusal is tested as false.
 * Records are filled and compared through SaveState::fields(), so a field added to that table
 * joins the random round trip unasked.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "platform/crypto/base64.hpp"
#include "player_data/helper.hpp"
#include "player_data/save_fixture.hpp"
#include "player_data/save_state.hpp"

namespace mg {
namespace {

// A SaveState document holding only the given elements.
std::string recordWith(const std::string& elements) {
    return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<SaveState>" + elements + "</SaveState>";
}

// Field by field, floats by their bits (so -0 and 0 differ, and NaN matches NaN).
void expectSameRecord(const SaveState& actual, const SaveState& expected) {
    for (const auto& field : SaveState::fields()) {
        SCOPED_TRACE(field.name);
        if (const auto* member = std::get_if<int SaveState::*>(&field.member)) {
            EXPECT_EQ(actual.*(*member), expected.*(*member));
        } else {
            // A member is either int or float; with a third kind in the variant, std::get would
            // throw here and not skip the field.
            const auto floatMember = std::get<float SaveState::*>(field.member);
            const float a = actual.*floatMember;
            const float e = expected.*floatMember;
            // The text "NaN" carries neither sign nor payload, so a NaN cannot come back with its
            // exact bits.
            if (std::isnan(e))
                EXPECT_TRUE(std::isnan(a)) << a;
            else
                EXPECT_EQ(std::bit_cast<std::uint32_t>(a), std::bit_cast<std::uint32_t>(e))
                    << a << " != " << e;
        }
    }
}

SaveState randomRecord(std::mt19937& rng) {
    SaveState record;
    // The default range is the whole of uint32, so negative ints, subnormals and infinities can
    // all be drawn.
    std::uniform_int_distribution<std::uint32_t> bits;
    for (const auto& field : SaveState::fields()) {
        if (const auto* member = std::get_if<int SaveState::*>(&field.member)) {
            record.*(*member) = static_cast<int>(bits(rng));
        } else {
            float value;
            // About one pattern in 256 is a NaN and is drawn again; the NaN round trip is covered
            // by the record of extremes.
            do {
                value = std::bit_cast<float>(bits(rng));
            } while (std::isnan(value));
            record.*std::get<float SaveState::*>(field.member) = value;
        }
    }
    return record;
}

class HelperTest : public ::testing::Test {
protected:
    // Each test gets a fixture of its own, so a test that changes the key does not pass it on to
    // the next.
    HelperTest() { Helper::hash = shippedPassPhrase(); }
    ~HelperTest() override { Helper::hash.clear(); }
};

TEST_F(HelperTest, DefaultRecordIsWrittenAsTheStoredText) {
    EXPECT_EQ(Helper::Serialize(SaveState{}), DefaultRecordXml);
}

TEST_F(HelperTest, FloatsTakeTheirShortestForm) {
    struct Case {
        float value;
        const char* text;
    };
    // The shortest text is the one that still reads back as the same float: 0.1f gives "0.1", not
    // "0.100000001". Negative zero keeps its sign, and the infinities are spelled INF as in XML
    // Schema, not "inf" as C++ streams print them.
    for (const Case c : {Case{0.75f, "0.75"}, Case{7.5f, "7.5"}, Case{2.0f, "2"}, Case{0.1f, "0.1"},
                         Case{-0.0f, "-0"}, Case{1e20f, "1e+20"},
                         Case{std::numeric_limits<float>::infinity(), "INF"},
                         Case{-std::numeric_limits<float>::infinity(), "-INF"},
                         Case{std::numeric_limits<float>::quiet_NaN(), "NaN"}}) {
        SaveState record;
        record.sprintSpeed = c.value;
        const std::string xml = Helper::Serialize(record);
        // The closing tag belongs to the search, so "2" does not pass for "2.5" or "2.0".
        EXPECT_NE(xml.find(std::string("<sprintSpeed>") + c.text + "</sprintSpeed>"),
                  std::string::npos)
            << xml;
    }
}

TEST_F(HelperTest, AnyRecordReadsBackFieldByField) {
    SaveState extremes;
    extremes.loadFirstTime = INT_MIN;
    extremes.cash = INT_MAX;
    extremes.weaponUnlocked = -1;
    extremes.soundFxVolume = std::numeric_limits<float>::denorm_min();
    extremes.backgroundVolume = std::numeric_limits<float>::max();
    extremes.controlSensitivity = -0.0f;
    extremes.sprintSpeed = std::numeric_limits<float>::quiet_NaN();
    expectSameRecord(Helper::Deserialize<SaveState>(Helper::Serialize(extremes)).value(), extremes);

    // A fixed seed makes a failure repeatable, and the trace shows the XML of the record that
    // failed.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 500; ++i) {
        const SaveState record = randomRecord(rng);
        SCOPED_TRACE(Helper::Serialize(record));
        const auto read = Helper::Deserialize<SaveState>(Helper::Serialize(record));
        ASSERT_TRUE(read);
        expectSameRecord(*read, record);
    }
}

TEST_F(HelperTest, MissingElementsKeepTheDefaultsAndUnknownOnesAreSkipped) {
    SaveState expected;
    expected.cash = 40;
    expected.soundFxVolume = 0.25f;
    // Only direct children of the root count: the 999 inside bonus must not replace the 40 read
    // before it.
    const auto read = Helper::Deserialize<SaveState>(
        recordWith("<cash>40</cash><rank>7</rank><soundFxVolume>0.25</soundFxVolume>"
                   "<bonus><cash>999</cash></bonus>"));
    ASSERT_TRUE(read);
    expectSameRecord(*read, expected);
    EXPECT_EQ(read->sprintSpeed, 7.5f);

    const auto empty = Helper::Deserialize<SaveState>(recordWith(""));
    ASSERT_TRUE(empty);
    expectSameRecord(*empty, SaveState{});
}

TEST_F(HelperTest, ValuesAreReadInEveryLexicalForm) {
    struct Case {
        const char* element;
        float sprintSpeed;
        int cash;
    };
    for (const Case c : {
             Case{"<sprintSpeed>1E3</sprintSpeed><cash>+5</cash>", 1000.0f, 5},
             Case{"<sprintSpeed>1e+20</sprintSpeed><cash>-12</cash>", 1e20f, -12},
             Case{"<sprintSpeed>-2.5e-3</sprintSpeed><cash> 3\n</cash>", -2.5e-3f, 3},
             Case{"<sprintSpeed> 7.25 </sprintSpeed><cash>007</cash>", 7.25f, 7},
             Case{"<sprintSpeed>INF</sprintSpeed><cash>0</cash>",
                  std::numeric_limits<float>::infinity(), 0},
             Case{"<sprintSpeed>-INF</sprintSpeed><cash>0</cash>",
                  -std::numeric_limits<float>::infinity(), 0},
         }) {
        SCOPED_TRACE(c.element);
        const auto read = Helper::Deserialize<SaveState>(recordWith(c.element));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->sprintSpeed, c.sprintSpeed);
        EXPECT_EQ(read->cash, c.cash);
    }
}

TEST_F(HelperTest, TextThatIsNotARecordIsRefused) {
    // A declared DOCTYPE is refused even where the rest would give a readable record. A number
    // must fill its element and fit its type: 99999999999 exceeds INT_MAX, 1e50 exceeds the
    // largest float (about 3.4e38), and an empty cash element is an error, whereas an absent one
    // means the default.
    for (const std::string& xml : {
             std::string(""),
             std::string("hello"),
             std::string("<SaveState><cash>1</cash>"),
             std::string("<Settings><cash>1</cash></Settings>"),
             std::string("<?xml version=\"1.0\"?><!DOCTYPE SaveState [<!ENTITY big \"9\">]>"
                         "<SaveState><cash>&big;</cash></SaveState>"),
             std::string("<!DOCTYPE SaveState SYSTEM \"file:///etc/passwd\"><SaveState/>"),
             recordWith("<cash>12x</cash>"),
             recordWith("<cash>1.5</cash>"),
             recordWith("<cash>99999999999</cash>"),
             recordWith("<cash></cash>"),
             recordWith("<sprintSpeed>fast</sprintSpeed>"),
             recordWith("<sprintSpeed>1e50</sprintSpeed>"),
         }) {
        EXPECT_FALSE(Helper::Deserialize<SaveState>(xml)) << xml;
    }
}

TEST_F(HelperTest, RecordTextIsCappedAt64KiB) {
    const std::string head = "<SaveState><cash>3</cash><!--";
    const std::string tail = "--></SaveState>";
    const std::string atCap =
        head + std::string(Helper::MaxRecordBytes - head.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(atCap.size(), Helper::MaxRecordBytes);
    EXPECT_EQ(Helper::Deserialize<SaveState>(atCap).value().cash, 3);
    // The extra byte goes inside the XML comment, so the document stays well formed and only its
    // length, one over the cap, can be the reason for refusal.
    EXPECT_FALSE(Helper::Deserialize<SaveState>(head + "x" + atCap.substr(head.size())));

    EXPECT_EQ(Helper::Decrypt(Helper::Encrypt(atCap)), atCap);
}

TEST_F(HelperTest, EncryptionIsDeterministicAndReversible) {
    // Lengths around the 8-byte block: 7 bytes are padded by one to a full block, while 8 bytes
    // gain a whole block of padding.
    for (const std::string& text : {std::string(), std::string("1234567"), std::string("12345678"),
                                    DefaultRecordXml, std::string("枪1 <b>兵</b>")}) {
        const std::string stored = Helper::Encrypt(text);
        EXPECT_EQ(Helper::Encrypt(text), stored);
        EXPECT_EQ(Helper::Decrypt(stored), text);
    }
}

TEST_F(HelperTest, TextThatDoesNotDecryptIsRefused) {
    const std::string stored = Helper::Encrypt(DefaultRecordXml);
    const std::string original = Helper::hash;
    Helper::hash = "000000..aaa";
    EXPECT_NE(Helper::Encrypt(DefaultRecordXml), stored);
    EXPECT_FALSE(Helper::Decrypt(stored)) << "wrong pass phrase";
    // The right key is back before the cases below, so each is refused for its own text.
    Helper::hash = original;

    const unsigned char sevenBytes[] = {1, 2, 3, 4, 5, 6, 7};
    // Taking off 12 characters leaves a multiple of four, so that text is still well-formed
    // Base64. The long run of 'A' is well formed too.
    for (const std::string& text : {
             std::string("not base64!"),
             std::string("QUJD"),                   // three bytes: not whole blocks
             Base64::encode(sevenBytes),            // not whole blocks either
             stored.substr(0, stored.size() - 12),  // cut short inside the last block
             stored + "\n",
             std::string(Helper::MaxRecordBytes * 2, 'A'),
         }) {
        EXPECT_FALSE(Helper::Decrypt(text)) << text.substr(0, 40);
    }
}

TEST_F(HelperTest, DecryptedBytesMustBeUtf8) {
    // In turn: an overlong form of '/', a surrogate code point, a three-byte character without its
    // last byte, and a byte that UTF-8 never uses. Key and padding are right in each.
    for (const std::string& text : {std::string("\xC0\xAF"), std::string("\xED\xA0\x80"),
                                    std::string("ab\xE6\x9E"), std::string("\xFF")}) {
        EXPECT_FALSE(Helper::Decrypt(Helper::Encrypt(text)));
    }
}

}  // namespace
}  // namespace mg
