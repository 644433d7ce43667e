#include "player_data/helper.hpp"

#include <pugixml.hpp>

#include "platform/crypto/base64.hpp"
#include "platform/crypto/md5.hpp"
#include "platform/crypto/triple_des.hpp"
#include "platform/text/utf8.hpp"

namespace mg {

namespace {

constexpr const char* SchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* SchemaNamespace = "http://www.w3.org/2001/XMLSchema";

// The longest Base64 text that a record of MaxRecordBytes encrypts to.
constexpr std::size_t MaxStoredBytes = (Helper::MaxRecordBytes + TripleDes::BlockSize + 2) / 3 * 4;

// Without a document type declaration the reader can expand no entity of the document's
// own (pugixml expands only the five predefined ones and character references), which
// keeps entity tricks out of the save. pugixml skips such a declaration silently unless
// asked to keep it, so the text itself is checked for one.
constexpr unsigned ParseOptions = pugi::parse_default & ~pugi::parse_doctype;
constexpr std::string_view DoctypeMarker = "<!DOCTYPE";

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

std::string Helper::writeXml(const char* rootName, std::span<const Element> elements) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    // The record is produced as an in-memory string, hence the declared encoding; the
    // bytes are UTF-8 all the same and the reader ignores the declaration.
    declaration.append_attribute("encoding") = "utf-16";
    pugi::xml_node root = document.append_child(rootName);
    root.append_attribute("xmlns:xsi") = SchemaInstanceNamespace;
    root.append_attribute("xmlns:xsd") = SchemaNamespace;
    for (const Element& element : elements)
        root.append_child(element.name).text().set(element.text.c_str(), element.text.size());

    StringWriter writer;
    writer.text.reserve(1024);
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    return std::move(writer.text);
}

bool Helper::readXml(std::string_view xml, std::string_view rootName, const ElementVisitor& visit) {
    if (xml.size() > MaxRecordBytes || xml.find(DoctypeMarker) != std::string_view::npos)
        return false;
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), ParseOptions, pugi::encoding_utf8))
        return false;
    const pugi::xml_node root = document.document_element();
    if (rootName != root.name()) return false;
    for (const pugi::xml_node child : root.children())
        if (child.type() == pugi::node_element && !visit(child.name(), child.text().get()))
            return false;
    return true;
}

TripleDes::Key Helper::cipherKey() {
    return Md5::digest(hash);
}

std::string Helper::Encrypt(std::string_view text) {
    return Base64::encode(TripleDes::encrypt(toBytes(text), cipherKey()));
}

std::optional<std::string> Helper::Decrypt(std::string_view text) {
    if (text.size() > MaxStoredBytes) return std::nullopt;
    const auto cipher = Base64::decode(text);
    if (!cipher) return std::nullopt;
    const auto plain = TripleDes::decrypt(*cipher, cipherKey());
    if (!plain) return std::nullopt;
    std::string decoded = toText(*plain);
    // Strict UTF-8: a wrong key that happens to leave valid padding yields bytes that fail.
    if (!utf8::isWellFormed(decoded)) return std::nullopt;
    return decoded;
}

}  // namespace mg
