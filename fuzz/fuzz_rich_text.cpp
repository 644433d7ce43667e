// The text widget's markup: any text must come back as runs, none of them empty, each of
// a size the renderer can draw (finite, no taller than the reference screen), whose texts
// together never hold more than the input did (tags only ever drop out).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ui/rich_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const mg::TextRun base{"", 40.0f, mg::Color{}, false};
    std::size_t total = 0;
    for (const mg::TextRun& run : mg::RichText::parse(text, base)) {
        if (run.text.empty() || !(run.size > 0.0f && run.size <= mg::RichText::MaxSize))
            std::abort();
        total += run.text.size();
    }
    if (total > text.size()) std::abort();
    return 0;
}
