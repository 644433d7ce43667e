#include <gtest/gtest.h>

#include <random>
#include <string>

#include "player_data/helper.hpp"
#include "player_data/record_cipher.hpp"
#include "player_data/save_fixture.hpp"

namespace mg {
namespace {

class RecordCipherTest : public ::testing::Test {
protected:
    RecordCipherTest() { Helper::hash = shippedPassPhrase(); }
    ~RecordCipherTest() override { Helper::hash.clear(); }

    // Encrypts text with the reusing cipher and checks it against a whole encryption.
    void expectSameAsWhole(const std::string& text) {
        EXPECT_EQ(cipher.encrypt(text), Helper::Encrypt(text)) << text.size() << " bytes";
    }

    RecordCipher cipher;
};

TEST_F(RecordCipherTest, EverySuccessiveTextEncryptsAsAWholeEncryption) {
    const std::string base = DefaultRecordXml;
    const std::size_t last = base.size() - 1;
    // Edits at the start, in the middle, in the last partial block and in the padding's
    // reach; of the same length and of other lengths; repeats; growth and shrinkage.
    for (const std::string& text : {
             base,
             base,
             std::string(base).replace(0, 1, "#"),
             std::string(base).replace(200, 4, "9.25"),
             std::string(base).replace(200, 4, "0.333333"),
             std::string(base).replace(last, 1, "!"),
             base.substr(0, last),
             base.substr(0, base.size() / 8 * 8),
             base + "tail",
             std::string(),
             base,
         }) {
        expectSameAsWhole(text);
    }
}

TEST_F(RecordCipherTest, RandomEditsAndAKeyChangeStayExact) {
    std::mt19937 rng(7);
    std::string text = DefaultRecordXml;
    for (int step = 0; step < 400; ++step) {
        if (step == 200) Helper::hash = "another key";
        std::uniform_int_distribution<std::size_t> at(0, text.size());
        std::uniform_int_distribution<int> length(0, 12);
        std::uniform_int_distribution<int> letter('a', 'z');
        const std::size_t where = at(rng);
        const auto removed =
            std::min<std::size_t>(static_cast<std::size_t>(length(rng)), text.size() - where);
        // Half of the edits keep the length, as a slider moving through values of one width.
        const std::size_t added = step % 2 ? removed : static_cast<std::size_t>(length(rng));
        std::string replacement;
        for (std::size_t i = 0; i < added; ++i) replacement += static_cast<char>(letter(rng));
        text.replace(where, removed, replacement);
        SCOPED_TRACE(step);
        expectSameAsWhole(text);
    }
}

}  // namespace
}  // namespace mg
