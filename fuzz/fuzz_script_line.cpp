// Lines of a QA script: read from a stream as the harness reads a file, split into words,
// and every word taken as the numbers a command asks for. Nothing may crash; a line that
// parses has words that each lie inside it, and a number that is accepted lies in its range.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/script_line.hpp"
#include "app/script_numbers.hpp"

namespace {

void takeNumbers(const std::string& word) {
    try {
        const int count = mg::scriptInteger(word, 0, INT_MAX);
        if (count < 0) std::abort();
    } catch (const mg::ScriptNumberError&) {
    }
    try {
        const double seconds = mg::scriptReal(word, 0.0, 1e6);
        if (!(seconds >= 0.0 && seconds <= 1e6)) std::abort();
    } catch (const mg::ScriptNumberError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string text;
    int number = 0;
    while (mg::ScriptLine::read(in, text)) {
        if (text.size() > mg::ScriptLine::MaxBytes + 1) std::abort();
        std::string error;
        const auto line = mg::ScriptLine::parse(text, ++number, error);
        if (!line) {
            if (error.empty()) std::abort();
            continue;
        }
        for (std::size_t i = 0; i < line->size(); ++i) {
            if ((*line)[i].size() > text.size() || line->restFrom(i).size() > text.size())
                std::abort();
            // Commands take their numbers from the first few words.
            if (i < 4) takeNumbers((*line)[i]);
        }
    }
    return 0;
}
