// The stored "save" text as the game reads it at start: Decrypt, then Deserialize. Any
// text must end as a record or as nothing. The input also goes to the XML reader directly,
// since few random texts get through the cipher. A record that is read must write and read
// back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "player_data/helper.hpp"
#include "player_data/save_state.hpp"

namespace {

// A pass phrase of the settings' form, for this program only; the seed corpus is
// encrypted with it.
constexpr const char* FuzzPassPhrase = "135790!?fzz";

void readRecord(std::string_view xml) {
    const auto record = mg::Helper::Deserialize<mg::SaveState>(xml);
    if (!record) return;
    const std::string written = mg::Helper::Serialize(*record);
    const auto again = mg::Helper::Deserialize<mg::SaveState>(written);
    if (!again || mg::Helper::Serialize(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mg::Helper::hash = FuzzPassPhrase;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto xml = mg::Helper::Decrypt(text)) readRecord(*xml);
    readRecord(text);
    return 0;
}
