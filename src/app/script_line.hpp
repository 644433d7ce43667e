#pragma once
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

// One line of a QA script split into words. A word in double quotes may hold spaces and
// the escapes \n, \" and \\; an unquoted word that starts with # begins a comment.
class ScriptLine {
public:
    // No command needs a longer line; a script with one is refused rather than read whole
    // into memory (a 40 MB line of words once took 1.4 GB).
    static constexpr std::size_t MaxBytes = std::size_t{64} * 1024;

    // Reads the next line of a script into text, without its line break. Of a line longer
    // than MaxBytes it reads MaxBytes + 1 bytes and leaves the rest, for parse to refuse.
    // False at the end of the stream.
    static bool read(std::istream& in, std::string& text);
    // Nullopt with an error text when the line is longer than MaxBytes, a quote is left
    // open or an escape is unknown.
    static std::optional<ScriptLine> parse(std::string_view text, int number, std::string& error);

    int number() const { return lineNumber; }
    std::size_t size() const { return words.size(); }
    bool empty() const { return words.empty(); }
    const std::string& operator[](std::size_t i) const { return words[i].text; }
    // The raw text from word i to the end of the line, comments and spaces included,
    // trailing spaces cut: values that run to the end of the line.
    std::string restFrom(std::size_t i) const;

private:
    struct Word {
        std::string text;
        std::size_t offset;
    };
    std::string raw;
    std::vector<Word> words;
    int lineNumber = 0;
};

}  // namespace mg
