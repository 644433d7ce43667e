#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/crypto/triple_des.hpp"
#include "player_data/xml_value.hpp"

namespace mg {

// Turns a record into the stored form of the save and back: XML text (Serialize,
// Deserialize), then Triple DES under the MD5 digest of the pass phrase, as Base64
// (Encrypt, Decrypt). A record type lists its fields as RecordField entries.
class Helper {
public:
    // The pass phrase from which the cipher key is derived. The application sets it from
    // the settings before the first frame; it never appears in code.
    static inline std::string hash;

    // No record's text may be longer; a longer one is refused as unreadable.
    static constexpr std::size_t MaxRecordBytes = std::size_t{64} * 1024;

    // The record's XML text: a declaration, the root element with the XML Schema
    // namespace declarations, and one element a line per field, in field order.
    template <class Record>
    static std::string Serialize(const Record& record);
    // A record with the defaults, then every field whose element is present; an element
    // that names no field is skipped. Nothing when the text is not XML, holds a document
    // type declaration, has another root element, holds a value that is not of its field's
    // type, or is longer than MaxRecordBytes.
    template <class Record>
    static std::optional<Record> Deserialize(std::string_view xml);

    // The cipher key: the MD5 digest of hash.
    static TripleDes::Key cipherKey();
    // Base64 of the Triple-DES encryption of the text's bytes.
    static std::string Encrypt(std::string_view text);
    // The inverse of Encrypt; nothing when text is not Base64, does not decrypt under the
    // key (a wrong pass phrase, bad padding), is not UTF-8, or is longer than any record.
    static std::optional<std::string> Decrypt(std::string_view text);

private:
    struct Element {
        const char* name;
        std::string text;
    };
    // Called for each child element of the root, in order; false rejects the document.
    using ElementVisitor = std::function<bool(std::string_view name, std::string_view text)>;

    static std::string writeXml(const char* rootName, std::span<const Element> elements);
    static bool readXml(std::string_view xml, std::string_view rootName,
                        const ElementVisitor& visit);
};

template <class Record>
std::string Helper::Serialize(const Record& record) {
    constexpr auto fields = Record::fields();
    std::array<Element, fields.size()> elements;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        elements[i].name = fields[i].name;
        elements[i].text = std::visit([&](auto member) { return XmlValue::format(record.*member); },
                                      fields[i].member);
    }
    return writeXml(Record::xmlName, elements);
}

template <class Record>
std::optional<Record> Helper::Deserialize(std::string_view xml) {
    Record record;
    const bool read =
        readXml(xml, Record::xmlName, [&record](std::string_view name, std::string_view text) {
            for (const auto& field : Record::fields()) {
                if (name != field.name) continue;
                return std::visit(
                    [&](auto member) { return XmlValue::parse(text, record.*member); },
                    field.member);
            }
            return true;
        });
    if (!read) return std::nullopt;
    return record;
}

}  // namespace mg
