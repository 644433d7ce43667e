/*
 * Reads a script line by line and splits each line into words, with quotes and escapes resolved. A
 * caller repeats read until it returns false and hands each text to parse. The parsed line keeps
 * the raw text and the offset of each word, from which restFrom returns text unsplit.
 */
#include "app/script_line.hpp"

namespace mg {

namespace {

// Counting \r as a space lets scripts with Windows line endings parse.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Reads the quoted word whose opening quote is text[i] into word, leaving i past its closing
// quote. False with an error text for an unknown escape or a quote left open.
bool readQuoted(std::string_view text, std::size_t& i, std::string& word, std::string& error) {
    ++i;
    while (i < text.size()) {
        const char c = text[i++];
        if (c == '"') return true;
        if (c != '\\') {
            word += c;
            continue;
        }
        // A backslash at the very end has nothing to escape, so the quote counts as open.
        if (i >= text.size()) break;
        const char escaped = text[i++];
        if (escaped == 'n') {
            word += '\n';
        } else if (escaped == '"' || escaped == '\\') {
            word += escaped;
        } else {
            error = std::string("unknown escape \\") + escaped;
            return false;
        }
    }
    error = "a quoted text is not closed";
    return false;
}

}  // namespace

bool ScriptLine::read(std::istream& in, std::string& text) {
    text.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return false;
    constexpr int End = std::char_traits<char>::eof();
    int c = buffer->sbumpc();
    // Only an end before the first byte gives false, so a last line without a line break is still
    // read.
    if (c == End) return false;
    while (c != End && c != '\n') {
        text += static_cast<char>(c);
        if (text.size() > MaxBytes) break;
        c = buffer->sbumpc();
    }
    return true;
}

std::optional<ScriptLine> ScriptLine::parse(std::string_view text, int number, std::string& error) {
    if (text.size() > MaxBytes) {
        error = "the line is longer than " + std::to_string(MaxBytes) + " bytes";
        return std::nullopt;
    }
    ScriptLine line;
    line.raw = std::string(text);
    line.lineNumber = number;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSpace(text[i])) {
            ++i;
            continue;
        }
        // Taken before the quote is skipped: in type A "b c" the last word has offset 7, the quote
        // itself.
        const std::size_t start = i;
        if (text[i] == '#') break;
        std::string word;
        if (text[i] == '"') {
            if (!readQuoted(text, i, word, error)) return std::nullopt;
        } else {
            while (i < text.size() && !isSpace(text[i])) word += text[i++];
        }
        line.words.push_back({std::move(word), start});
    }
    return line;
}

std::string ScriptLine::restFrom(std::size_t i) const {
    if (i >= words.size()) return {};
    std::string rest = raw.substr(words[i].offset);
    while (!rest.empty() && isSpace(rest.back())) rest.pop_back();
    return rest;
}

}  // namespace mg
