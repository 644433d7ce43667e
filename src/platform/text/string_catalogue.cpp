/*
 * Finds the English for a Chinese text at the moment it is drawn. add checks a table and sorts its
 * entries into exact texts and patterns with changing parts; english then tries the exact texts,
 * the cache built, the patterns and last the single lines, and drawn falls back on the text
 * itself. Patterns and lines call english again for their pieces, so translations nest. The
 * lookups are const yet write to built, so a catalogue shared between threads needs a lock around
 * them too.
 */
#include "platform/text/string_catalogue.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/text/utf8.hpp"

namespace mg {

namespace {

constexpr std::string_view Slot = "{}";
// Patterns built from counters that change every second would pile up over a long session.
constexpr std::size_t BuiltLimit = 4096;

// A text with n slots gives n + 1 pieces, some perhaps empty: "{}/{}" gives "", "/" and "". add
// and parts take the number of slots from this count.
std::vector<std::string_view> piecesOf(std::string_view chinese) {
    std::vector<std::string_view> pieces;
    std::size_t from = 0;
    for (std::size_t at = chinese.find(Slot); at != std::string_view::npos;
         at = chinese.find(Slot, from)) {
        pieces.push_back(chinese.substr(from, at - from));
        from = at + Slot.size();
    }
    pieces.push_back(chinese.substr(from));
    return pieces;
}

// Calls onSlot with the part index (from 0) of each "{}" or "{N}" of an English pattern and
// onText with the text between them.
template <class OnText, class OnSlot>
void walkEnglish(std::string_view english, OnText onText, OnSlot onSlot) {
    // Counts the "{}" alone; a numbered slot does not move it, so "{2} of {}" calls onSlot with 1
    // and then 0.
    std::size_t next = 0;
    std::size_t from = 0;
    while (from < english.size()) {
        const std::size_t open = english.find('{', from);
        const std::size_t close =
            open == std::string_view::npos ? open : english.find('}', open + 1);
        if (close == std::string_view::npos) break;
        onText(english.substr(from, open - from));
        const std::string_view inside = english.substr(open + 1, close - open - 1);
        if (inside.empty())
            onSlot(next++);
        else if (inside.size() == 1 && inside[0] >= '1' && inside[0] <= '9')
            onSlot(static_cast<std::size_t>(inside[0] - '1'));
        else
            throw std::invalid_argument("a part of an English text is {} or {1} to {9}: " +
                                        std::string(english));
        from = close + 1;
    }
    onText(english.substr(from));
}

// A text's key among the exact ones: the text itself, after its context when it has one.
std::string exactKey(std::string_view context, std::string_view chinese) {
    if (context.empty()) return std::string(chinese);
    std::string key(context);
    key += '\x1f';
    key += chinese;
    return key;
}

// Everything below 0x2E80, digits and Latin letters among it, is outside, and english hands such a
// text back unchanged when no entry names it. Widening a range makes more texts need an entry.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

}  // namespace

void StringCatalogue::add(std::span<const Translation> table) {
    for (const Translation& entry : table) {
        std::vector<std::string_view> pieces = piecesOf(entry.chinese);
        const std::size_t slots = pieces.size() - 1;
        // A trial walk that keeps nothing: a malformed slot or a part number too high fails here,
        // when the table is added, and fromPattern may index its parts without a check.
        walkEnglish(
            entry.english, [](std::string_view) {},
            [&](std::size_t part) {
                if (part >= slots)
                    throw std::invalid_argument("the English names a part its Chinese lacks: " +
                                                std::string(entry.english));
            });
        if (slots > 0 && !entry.context.empty())
            throw std::invalid_argument("a pattern has no context: " + std::string(entry.chinese));
        const bool known = slots == 0
                               ? exact.contains(exactKey(entry.context, entry.chinese))
                               : std::any_of(patterns.begin(), patterns.end(),
                                             [&](const Pattern& p) { return p.pieces == pieces; });
        if (known) throw std::invalid_argument("a text given twice: " + std::string(entry.chinese));
        all.push_back(entry);
        if (slots == 0) {
            exact.emplace(exactKey(entry.context, entry.chinese), entry.english);
            continue;
        }
        // With no text between two slots nothing shows where the first part ends; parts would find
        // the empty piece one byte on and split there, perhaps inside a character. The first and
        // last pieces may be empty.
        for (std::size_t i = 1; i < slots; ++i)
            if (pieces[i].empty())
                throw std::invalid_argument("two parts with nothing between them: " +
                                            std::string(entry.chinese));
        const std::size_t fixed = entry.chinese.size() - slots * Slot.size();
        patterns.push_back({std::move(pieces), entry.english, fixed});
    }
    // Cached answers, misses included, may be out of date once there are new entries.
    built.clear();
}

std::string StringCatalogue::drawn(std::string_view text, std::string_view context) const {
    if (current == Language::Chinese) return std::string(text);
    std::optional<std::string> english = this->english(text, context);
    return english ? *std::move(english) : std::string(text);
}

std::optional<std::string> StringCatalogue::english(std::string_view text,
                                                    std::string_view context) const {
    // A miss under the context falls through to the plain text's entry. The context goes no
    // further: parts and lines are looked up without it.
    if (!context.empty())
        if (const auto it = exact.find(exactKey(context, text)); it != exact.end())
            return std::string(it->second);
    if (const auto it = exact.find(std::string(text)); it != exact.end())
        return std::string(it->second);
    if (!containsCjk(text)) return std::string(text);
    // A stored none counts as an answer too, so a text without English is not matched against the
    // patterns again on the next frame.
    if (const auto it = built.find(std::string(text)); it != built.end()) return it->second;
    std::optional<std::string> result = fromPattern(text);
    if (!result && text.find('\n') != std::string_view::npos) result = lineByLine(text);
    if (built.size() >= BuiltLimit) built.clear();
    built.emplace(text, result);
    return result;
}

std::optional<std::string> StringCatalogue::fromPattern(std::string_view text) const {
    const Pattern* best = nullptr;
    std::vector<std::string_view> bestParts;
    for (const Pattern& pattern : patterns) {
        // A tie goes to the pattern added first. With "{}关" (3 fixed bytes) and "第{}关" (6), the
        // text "第3关" fits both, and the second wins with the part "3" instead of "第3".
        if (best && pattern.fixedLength <= best->fixedLength) continue;
        if (auto found = parts(pattern, text)) {
            best = &pattern;
            bestParts = *std::move(found);
        }
    }
    if (!best) return std::nullopt;
    std::vector<std::string> englishParts;
    for (std::string_view part : bestParts) {
        std::optional<std::string> english = this->english(part);
        // Only the winning pattern is tried: one part without English gives up on it, even where a
        // less specific pattern would fit.
        if (!english) return std::nullopt;
        englishParts.push_back(*std::move(english));
    }
    std::string out;
    walkEnglish(
        best->english, [&](std::string_view piece) { out += piece; },
        [&](std::size_t part) { out += englishParts[part]; });
    return out;
}

// A text of several lines that no pattern fits, such as a problem over its remedy, is
// translated a line at a time.
std::optional<std::string> StringCatalogue::lineByLine(std::string_view text) const {
    std::string out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = text.find('\n', from);
        // On the last line end is npos and substr stops at the end of the text. After a final
        // break from equals the size, which substr still accepts, giving an empty line.
        const std::optional<std::string> line = english(text.substr(from, end - from));
        if (!line) return std::nullopt;
        out += *line;
        if (end == std::string_view::npos) return out;
        out += '\n';
        from = end + 1;
    }
}

// The changing parts of a text that the pattern fits, each at least one byte, the earlier
// ones as short as the pattern allows.
std::optional<std::vector<std::string_view>> StringCatalogue::parts(const Pattern& pattern,
                                                                    std::string_view text) {
    const std::vector<std::string_view>& pieces = pattern.pieces;
    const std::size_t slots = pieces.size() - 1;
    // The size test also keeps front and back from sharing bytes: "一" both starts and ends as
    // "一{}一" asks, but has 3 bytes where 7 are needed.
    if (text.size() < pattern.fixedLength + slots || !text.starts_with(pieces.front()) ||
        !text.ends_with(pieces.back()))
        return std::nullopt;
    const std::size_t end = text.size() - pieces.back().size();
    std::vector<std::string_view> found;
    std::size_t at = pieces.front().size();
    for (std::size_t i = 1; i < slots; ++i) {
        // Searching from at + 1 gives the part at least one byte, and the check below leaves one
        // for the last. "1/2/3" against "{}/{}" gives "1" and "2/3".
        const std::size_t piece = text.find(pieces[i], at + 1);
        if (piece == std::string_view::npos || piece + pieces[i].size() >= end) return std::nullopt;
        found.push_back(text.substr(at, piece - at));
        at = piece + pieces[i].size();
    }
    if (end <= at) return std::nullopt;
    found.push_back(text.substr(at, end - at));
    return found;
}

bool containsCjk(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();)
        if (isCjk(utf8::next(text, pos))) return true;
    return false;
}

Language languageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (!value || !*value) continue;
        // The first set value decides alone: with LC_ALL at "C" and LANG at "en_US.UTF-8" the
        // answer is Chinese.
        return std::string_view(value).starts_with("en") ? Language::English : Language::Chinese;
    }
    return Language::Chinese;
}

}  // namespace mg
