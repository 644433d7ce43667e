#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mg {

enum class Language { Chinese, English };

// One text the game shows: its Chinese as the code writes it, and its English. A "{}" in the
// Chinese stands for a part that changes (a number, a weapon's name); the English puts the
// parts back with "{}" in the same order, or with "{1}", "{2}" where English orders them
// otherwise. A part that is itself a text of the catalogue is drawn translated too. Where one
// Chinese text means two things ("关闭" closes a panel on a button, and is Off among choices),
// the labels of one meaning name a context and their translation names the same.
struct Translation {
    std::string_view chinese;
    std::string_view english;
    std::string_view context = {};
};

// The English of every text the game shows, keyed by its Chinese, and the language the texts
// are drawn in. The code and the rules keep the Chinese (it is what the store holds and the
// tests compare); only the drawing asks for the translation, so a change of language shows
// on the next frame.
class StringCatalogue {
public:
    // The table's texts are not copied: they must outlive the catalogue (the game's are
    // literals). Throws std::invalid_argument on a Chinese text given twice or a pattern whose
    // English names a part it does not have.
    void add(std::span<const Translation> table);

    Language language() const { return current; }
    void setLanguage(Language language) { current = language; }

    // The text as drawn in the current language: itself in Chinese, and itself in English when
    // the catalogue has no English for it. The translation of the label's context comes first.
    std::string drawn(std::string_view text, std::string_view context = {}) const;
    // The whole English of a text, exact or through a pattern; none when any part of it lacks
    // one.
    std::optional<std::string> english(std::string_view text, std::string_view context = {}) const;

    const std::vector<Translation>& entries() const { return all; }

private:
    struct Pattern {
        std::vector<std::string_view> pieces;  // the fixed text around each "{}"
        std::string_view english;
        std::size_t fixedLength = 0;  // the most specific pattern wins
    };
    std::optional<std::string> fromPattern(std::string_view text) const;
    std::optional<std::string> lineByLine(std::string_view text) const;
    static std::optional<std::vector<std::string_view>> parts(const Pattern& pattern,
                                                              std::string_view text);

    Language current = Language::Chinese;
    std::vector<Translation> all;
    std::unordered_map<std::string, std::string_view> exact;  // by exactKey
    std::vector<Pattern> patterns;
    // Texts built from patterns, kept so that a counter drawn every frame is matched once.
    mutable std::unordered_map<std::string, std::optional<std::string>> built;
};

// Whether a text holds a Chinese or Japanese character or full-width punctuation: what an
// English screen must not draw.
bool containsCjk(std::string_view text);

// The language of a first start from the locale variables, read in the order the C library
// gives them weight (LC_ALL, LC_MESSAGES, LANG; an empty one does not count): English when
// the first set one starts with "en", Chinese otherwise.
Language languageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);

}  // namespace mg
