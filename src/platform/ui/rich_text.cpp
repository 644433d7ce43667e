/*
 * Turns marked-up text into styled runs in three passes: tokenize() splits the source into
 * literals and well-formed tags, matchTags() marks the tags that have a partner, and parse() walks
 * the tokens while tracking the open styles. Tokens hold views into the caller's text, so that
 * text must stay alive during the parse, while the runs own their characters. A tag without a
 * partner is emitted from its raw characters, just like a literal.
 */
#include "platform/ui/rich_text.hpp"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

namespace mg {

namespace {

enum class TagType { Bold, Size, Color };
// Sizes the array of stacks that TagType values index, so it must grow with the enum.
constexpr std::size_t tagTypeCount = 3;

// The size and color fields carry a value only on opening tags of that type; matched stays false
// until matchTags() finds a partner.
struct Token {
    enum class Kind { Literal, Open, Close };
    Kind kind = Kind::Literal;
    TagType type = TagType::Bold;
    std::string_view raw;  // the source characters, shown when the tag is not used
    float size = 0.0f;
    Color color;
    bool matched = false;
};

std::string lowered(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower() is undefined for negative values,
    // which UTF-8 bytes above 127 can be as plain char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> parseSize(std::string_view value) {
    float size = 0.0f;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, size);
    // The whole value must be consumed, so "12px" is refused. The range test is negated so that
    // NaN, which fails both comparisons, is refused too.
    if (error != std::errc{} || stop != end || !(size > 0.0f && size <= RichText::MaxSize))
        return std::nullopt;
    return size;
}

// Reads the inside of "<...>"; nullopt when it is not a tag we know, well formed.
std::optional<Token> readTag(std::string_view inner) {
    Token token;
    if (!inner.empty() && inner.front() == '/') {
        token.kind = Token::Kind::Close;
        const std::string name = lowered(inner.substr(1));
        if (name == "b")
            token.type = TagType::Bold;
        else if (name == "size")
            token.type = TagType::Size;
        else if (name == "color")
            token.type = TagType::Color;
        else
            return std::nullopt;
        return token;
    }
    token.kind = Token::Kind::Open;
    const auto equals = inner.find('=');
    // Without '=' the position is npos and substr() takes all of the inner text, so "b" is read
    // whole. A bare "size" is then refused, and "b=1" falls through to the final nullopt.
    const std::string name = lowered(inner.substr(0, equals));
    if (equals == std::string_view::npos) {
        if (name != "b") return std::nullopt;
        token.type = TagType::Bold;
        return token;
    }
    const std::string_view value = unquoted(inner.substr(equals + 1));
    if (name == "size") {
        const auto size = parseSize(value);
        if (!size) return std::nullopt;
        token.type = TagType::Size;
        token.size = *size;
        return token;
    }
    if (name == "color") {
        const auto color = Color::parse(value);
        if (!color) return std::nullopt;
        token.type = TagType::Color;
        token.color = *color;
        return token;
    }
    return std::nullopt;
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0;
    auto flushLiteral = [&](std::size_t end) {
        if (end <= literalStart) return;
        Token literal;
        literal.raw = text.substr(literalStart, end - literalStart);
        tokens.push_back(literal);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const auto close = text.find('>', i + 1);
        // With no '>' left, no later '<' can form a tag either, so the rest becomes one literal.
        if (close == std::string_view::npos) break;
        const std::string_view inner = text.substr(i + 1, close - i - 1);
        // In "1 < <b>x</b>" the first '<' finds the '>' of "<b>", but another '<' lies between
        // them; skipping only the first lets the scan reach the real tag.
        if (inner.find('<') != std::string_view::npos) continue;  // this '<' is plain text
        auto tag = readTag(inner);
        if (!tag) continue;
        flushLiteral(i);
        tag->raw = text.substr(i, close - i + 1);
        tokens.push_back(*tag);
        // The loop's own increment then steps past the '>'.
        i = close;
        literalStart = close + 1;
    }
    flushLiteral(text.size());
    return tokens;
}

// Pairs each closing tag with the latest unpaired opening tag of its type.
void matchTags(std::vector<Token>& tokens) {
    // One stack per type lets tags of different types overlap: in "<b><size=20>x</b></size>" all
    // four find partners. In "<b><b>x</b>" the second opening tag is paired and the first stays
    // plain text.
    std::array<std::vector<std::size_t>, tagTypeCount> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& token = tokens[i];
        auto& stack = open[static_cast<std::size_t>(token.type)];
        if (token.kind == Token::Kind::Open) {
            stack.push_back(i);
        } else if (token.kind == Token::Kind::Close && !stack.empty()) {
            tokens[stack.back()].matched = true;
            token.matched = true;
            stack.pop_back();
        }
    }
}

// Merging by style means tags that change nothing leave no seam: "a<b></b>c" on a base that is not
// bold gives the single run "ac".
void append(std::vector<TextRun>& runs, std::string_view text, const TextRun& style) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().size == style.size && runs.back().color == style.color &&
        runs.back().bold == style.bold) {
        runs.back().text += text;
        return;
    }
    TextRun run = style;
    run.text = std::string(text);
    runs.push_back(std::move(run));
}

}  // namespace

std::vector<TextRun> RichText::parse(std::string_view text, const TextRun& base) {
    auto tokens = tokenize(text);
    matchTags(tokens);

    std::vector<TextRun> runs;
    std::vector<float> sizes;
    std::vector<Color> colors;
    int boldDepth = 0;
    for (const Token& token : tokens) {
        if (token.kind == Token::Kind::Literal || !token.matched) {
            TextRun style = base;
            style.size = sizes.empty() ? base.size : sizes.back();
            style.color = colors.empty() ? base.color : colors.back();
            style.bold = base.bold || boldDepth > 0;
            append(runs, token.raw, style);
            continue;
        }
        const bool opening = token.kind == Token::Kind::Open;
        switch (token.type) {
            case TagType::Bold:
                // A depth rather than a flag, so that an inner </b> does not end an outer bold.
                boldDepth += opening ? 1 : -1;
                break;
            // The pop cannot meet an empty stack: a matched closing tag comes after its matched
            // opening tag, which pushed a value.
            case TagType::Size:
                if (opening)
                    sizes.push_back(token.size);
                else
                    sizes.pop_back();
                break;
            case TagType::Color:
                if (opening)
                    colors.push_back(token.color);
                else
                    colors.pop_back();
                break;
        }
    }
    return runs;
}

}  // namespace mg
