/*
 * Reads an XML file into a tree of Tag values that own their strings, so the parser's document can
 * go once readSource returns. It also holds the helpers for writing files and escaping text.
 */
#include "tools/art/Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>

#include "tools/art/Value.h"

namespace qiv::art {
namespace {

struct Document {
    std::string file;
    std::string text;

    std::string place(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", file, 1 + std::count(text.begin(), text.begin() + offset, '\n'));
    }

    Tag convert(pugi::xml_node node) const {
        Tag tag{node.name(), {}, {}, place(node.offset_debug())};
        for (const auto attribute : node.attributes()) tag.attributes.push_back({attribute.name(), attribute.value()});
        // Only elements are kept; text and comments between tags are dropped.
        for (const auto child : node.children())
            if (child.type() == pugi::node_element) tag.children.push_back(convert(child));
        return tag;
    }
};

}  // namespace

// Returns the first match, or null when absent, which differs from an empty text. The pointer
// refers into this tag.
const std::string* Tag::find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->text;
}

Tag readSource(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error(fmt::format("cannot read {}", file.string()));
    // The text is kept beside the parsed tree because place() turns the parser's offsets into
    // lines with it.
    const Document document{file.string(), {std::istreambuf_iterator<char>(stream), {}}};
    pugi::xml_document xml;
    if (const auto result = xml.load_string(document.text.c_str()); !result)
        throw Error(fmt::format("{}: {}", document.place(result.offset), result.description()));
    return document.convert(xml.document_element());
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing here makes a failed write show in the stream's state before the destructor runs.
    if (!(stream << bytes << std::flush)) throw Error(fmt::format("cannot write {}", file.string()));
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '>' || c == '"')
            escaped += fmt::format("&#{};", static_cast<int>(c));
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace qiv::art
