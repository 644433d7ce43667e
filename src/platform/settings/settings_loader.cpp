/*
 * Fills a Settings object from TOML files and reports what it cannot use. One table, Fields, ties
 * "table.key" names to members of Settings; the loading, the check for unknown keys and
 * settingKeys all read it, so a new setting needs its member and a row there. loadSettings lays
 * the defaults file and then the user's file over the same object. For each file Layer looks up
 * the rows, assign checks a value and stores it, and expected words the complaint when assign
 * refuses. A refused or absent key leaves what was there before.
 */
#include "platform/settings/settings_loader.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <variant>

namespace mg {

namespace {

using GameLinks = std::array<std::string, 4>;
using Member = std::variant<std::string Settings::*, bool Settings::*, GameLinks Settings::*>;

// The longest text a setting holds: an address or an identifier, never a document.
constexpr std::size_t LongestText = 2048;
// The longest of the texts the game shows (its name on the share sheet, the sheet's title,
// the mail's subject): a line of a dialog.
constexpr std::size_t LongestShownText = 120;
// Unknown keys named one by one in each file; the rest are only counted.
constexpr int UnknownKeysNamed = 5;

// The type of member decides which TOML type the key takes. validText is tested for text members
// only, yet expected reads form wherever validText is set, so the two belong together and on text
// rows.
struct Field {
    std::string_view table;
    std::string_view key;
    Member member;
    // For a text setting with a required form: the test and its description.
    bool (*validText)(std::string_view) = nullptr;
    std::string_view form = {};
    std::size_t longest = LongestText;  // in bytes; a longer text is cut at a whole character
};

}  // namespace

bool isMailAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    // An empty domain has to be turned away here: allowed accepts an empty part, and front() and
    // back() below need at least one character.
    if (at == 0 || at == std::string_view::npos || at + 1 == text.size()) return false;
    const auto allowed = [](std::string_view part, std::string_view punctuation) {
        return std::all_of(part.begin(), part.end(), [&](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   punctuation.find(c) != std::string_view::npos;
        });
    };
    const std::string_view domain = text.substr(at + 1);
    return allowed(text.substr(0, at), "._+-") && allowed(domain, ".-") && domain.front() != '.' &&
           domain.back() != '.' && domain.find("..") == std::string_view::npos;
}

namespace {

// text cut to at most bytes, at the start of a UTF-8 character.
std::string cutToWholeCharacters(std::string text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // text[end] is the first byte to be dropped. While it continues a character, the cut moves
    // back: with a limit of 120 and a three-byte character at bytes 119 to 121, end goes from 120
    // to 119 and the whole character is left out.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// Where each setting lives in the files. The defaults themselves are the initialisers
// of Settings.
constexpr std::array Fields = {
    Field{"save", "hash", &Settings::hash, isPassPhrase,
          "six digits, two punctuation characters and three lower-case letters"},
    Field{"app", "id", &Settings::applicationId},
    Field{"app", "name", &Settings::applicationName, nullptr, {}, LongestShownText},
    Field{"store", "address", &Settings::storeAddress},
    Field{"store", "publisher_page", &Settings::publisherPageUrl},
    Field{"feedback", "mail", &Settings::supportMail, isMailAddress,
          "a mail address, name@domain, of letters, digits and . _ + -"},
    Field{"feedback", "subject", &Settings::feedbackSubject, nullptr, {}, LongestShownText},
    Field{"share", "chooser_title", &Settings::shareChooserTitle, nullptr, {}, LongestShownText},
    Field{"links", "privacy_policy", &Settings::privacyPolicyUrl},
    Field{"links", "website", &Settings::websiteUrl},
    Field{"links", "facebook", &Settings::facebookUrl},
    Field{"links", "twitter", &Settings::twitterUrl},
    Field{"links", "youtube", &Settings::youtubeUrl},
    Field{"links", "instagram", &Settings::instagramUrl},
    Field{"links", "games", &Settings::gameLinks},
    Field{"video_ads", "game_id", &Settings::videoGameId},
    Field{"video_ads", "placement", &Settings::rewardedPlacement},
    Field{"video_ads", "test_mode", &Settings::videoTestMode},
    Field{"banner_ads", "app_id", &Settings::bannerAppId},
    Field{"banner_ads", "banner_unit", &Settings::bannerUnitId},
    Field{"banner_ads", "interstitial_unit", &Settings::interstitialUnitId},
    Field{"desktop", "stand_in_ads", &Settings::standInAds},
    Field{"desktop", "house_banner", &Settings::houseBanner},
    Field{"replays", "keep_cut_off", &Settings::keepCutOffRecordings},
    Field{"ui", "font_path", &Settings::fontPath},
    Field{"graphics", "quality", &Settings::quality, isQualityName, "auto, low, medium or high"},
};

std::string fullKey(const Field& field) {
    return std::string(field.table) + "." + std::string(field.key);
}

// All or nothing: a fifth entry, or one that is not a text, refuses the whole list. A shorter list
// is accepted and its missing places stay empty, so a user list of one link over four shipped ones
// leaves one link and three empty ones.
std::optional<GameLinks> gameLinksFrom(const toml::node& node) {
    const toml::array* list = node.as_array();
    if (!list || list->size() > GameLinks{}.size()) return std::nullopt;
    GameLinks links;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto text = (*list)[i].value_exact<std::string>();
        if (!text) return std::nullopt;
        links[i] = *text;
    }
    return links;
}

// Sets the field from node; false when node has the wrong type or form.
bool assign(const Field& field, const toml::node& node, Settings& settings) {
    struct Assign {
        const Field& field;
        const toml::node& node;
        Settings& settings;

        bool operator()(std::string Settings::*member) const {
            const toml::value<std::string>* text = node.as_string();
            // The form is tested on the whole text, before any cut. Length alone refuses nothing:
            // the shortened text is stored and true returned, and Layer::apply warns about the cut
            // on its own.
            if (!text || (field.validText && !field.validText(text->get()))) return false;
            settings.*member = cutToWholeCharacters(text->get(), field.longest);
            return true;
        }
        bool operator()(bool Settings::*member) const {
            const toml::value<bool>* flag = node.as_boolean();
            if (!flag) return false;
            settings.*member = flag->get();
            return true;
        }
        bool operator()(GameLinks Settings::*member) const {
            const std::optional<GameLinks> links = gameLinksFrom(node);
            if (!links) return false;
            settings.*member = *links;
            return true;
        }
    };
    return std::visit(Assign{field, node, settings}, field.member);
}

std::string_view expected(const Field& field) {
    if (field.validText) return field.form;
    struct Describe {
        std::string_view operator()(std::string Settings::*) const { return "a text"; }
        std::string_view operator()(bool Settings::*) const { return "true or false"; }
        std::string_view operator()(GameLinks Settings::*) const {
            return "a list of up to 4 texts";
        }
    };
    return std::visit(Describe{}, field.member);
}

bool known(std::string_view table, std::string_view key) {
    return std::any_of(Fields.begin(), Fields.end(), [&](const Field& field) {
        return field.table == table && field.key == key;
    });
}

bool knownTable(std::string_view table) {
    return std::any_of(Fields.begin(), Fields.end(),
                       [&](const Field& field) { return field.table == table; });
}

// Keeps references, not copies, so a Layer must not outlive the path and the stream it was given.
class Layer {
public:
    Layer(const std::filesystem::path& source, std::ostream& warnings)
        : file(source), report(warnings) {}

    void apply(const toml::table& document, Settings& settings) const {
        for (const Field& field : Fields) {
            // A missing table or key gives a null node, which is no error: the value from the
            // earlier layer stays and nothing is reported.
            const toml::node* node = document[field.table][field.key].node();
            if (node && !assign(field, *node, settings)) {
                // The warning names the key and the expected form but not the value found, which
                // for save.hash would be the pass phrase.
                warn(fullKey(field) + " must be " + std::string(expected(field)) + "; ignored");
            } else if (const toml::value<std::string>* text = node ? node->as_string() : nullptr;
                       text && text->get().size() > field.longest) {
                warn(fullKey(field) + " is longer than " + std::to_string(field.longest) +
                     " bytes; cut there");
            }
        }
        reportUnknownKeys(document);
    }

    void warn(const std::string& message) const {
        report << "settings: " << file.string() << ": " << message << '\n';
    }

private:
    // A misspelt key would otherwise leave its setting at the default without a word. The
    // first few are named; a file of thousands is summed up in one line, not one each.
    void reportUnknownKeys(const toml::table& document) const {
        long unknown = 0;
        const auto name = [&](const std::string& setting) {
            // Counting goes on past the limit so that the last line can give the remainder: eight
            // unknown keys make five named lines and one saying 3 more.
            if (++unknown <= UnknownKeysNamed) warn("unknown setting " + setting + "; ignored");
        };
        for (const auto& [tableName, node] : document) {
            const toml::table* table = node.as_table();
            if (!table || !knownTable(tableName.str())) {
                name(std::string(tableName.str()));
                continue;
            }
            for (const auto& [key, value] : *table) {
                if (!known(tableName.str(), key.str()))
                    name(std::string(tableName.str()) + "." + std::string(key.str()));
            }
        }
        if (unknown > UnknownKeysNamed)
            warn(std::to_string(unknown - UnknownKeysNamed) + " more unknown settings; ignored");
    }

    const std::filesystem::path& file;
    std::ostream& report;
};

std::string describe(const toml::parse_error& error) {
    const auto& where = error.source().begin;
    std::string text(error.description());
    if (where) text += " (line " + std::to_string(where.line) + ")";
    return text;
}

}  // namespace

Settings loadSettings(const std::filesystem::path& defaults, const std::filesystem::path* userFile,
                      std::ostream& report) {
    Settings settings;
    try {
        // parse_file throws the same parse_error for a file it cannot open as for one it cannot
        // parse, so a missing defaults file ends in the handler below too.
        Layer(defaults, report).apply(toml::parse_file(defaults.string()), settings);
    } catch (const toml::parse_error& error) {
        throw SettingsError("settings: " + defaults.string() + ": " + describe(error));
    }
    if (userFile) {
        // Named, unlike the layer above, because the handler needs it to warn. Parsing ends before
        // apply begins, so an error on the last line of the user's file still leaves settings as
        // the defaults file made them.
        const Layer user(*userFile, report);
        try {
            user.apply(toml::parse_file(userFile->string()), settings);
        } catch (const toml::parse_error& error) {
            user.warn(describe(error) + "; the whole file is ignored");
        }
    }
    // assign stores a hash only when isPassPhrase accepts it, so empty means that neither file
    // gave a valid one. A malformed phrase in the user's file does not lead here if the defaults
    // file has a good one.
    if (settings.hash.empty()) {
        throw SettingsError("settings: " + defaults.string() +
                            ": save.hash, the save pass phrase, is missing or not valid");
    }
    return settings;
}

std::vector<std::string> settingKeys() {
    std::vector<std::string> keys;
    keys.reserve(std::size(Fields));
    for (const Field& field : Fields) keys.push_back(fullKey(field));
    return keys;
}

// Case counts: "High" is refused as a quality and the earlier value stays.
bool isQualityName(std::string_view text) {
    return text == "auto" || text == "low" || text == "medium" || text == "high";
}

bool isPassPhrase(std::string_view text) {
    constexpr std::size_t Digits = 6, Punctuation = 2, Letters = 3;
    // The length check comes first because the three runs are read at fixed places, bytes 0 to 5,
    // 6 to 7 and 8 to 10, and a shorter text would be read past its end.
    if (text.size() != Digits + Punctuation + Letters) return false;
    const auto all = [&](std::size_t from, std::size_t count, auto test) {
        return std::all_of(text.begin() + from, text.begin() + from + count,
                           [&](char c) { return test(static_cast<unsigned char>(c)); });
    };
    // Compared by hand, not through <cctype>, so that no locale widens the classes.
    const auto digit = [](unsigned char c) { return c >= '0' && c <= '9'; };
    const auto lower = [](unsigned char c) { return c >= 'a' && c <= 'z'; };
    // What is left of printable ASCII without digits and letters. The upper bound also turns away
    // the bytes of any character beyond ASCII.
    const auto punctuation = [&](unsigned char c) {
        return c > ' ' && c < 0x7f && !digit(c) && !lower(c) && !(c >= 'A' && c <= 'Z');
    };
    return all(0, Digits, digit) && all(Digits, Punctuation, punctuation) &&
           all(Digits + Punctuation, Letters, lower);
}

}  // namespace mg
