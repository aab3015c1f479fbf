/*
 * Turns XML text into a tree of `XmlElement`, which owns copies of its strings and so outlives
 * both the text and the pugixml document. `loadXml` reads a file and passes it to `parseXml`,
 * which reports damage or hands the root to `convert`; `walkXml` replays a finished tree to a
 * delegate.
 */
#include "engine/Xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/Files.h"
#include "engine/Log.h"

namespace qiv {
namespace {

/// Documents are walked by recursion, so their depth must not be the file's to choose.
constexpr int kMaxDepth = 64;
/// Larger numbers are damage, and would overflow when they become pixels.
constexpr float kMaxNumber = 1e7f;

/// Turns ascending offsets into line numbers.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text_(text) {}

    int lineAt(std::ptrdiff_t offset) {
        offset = std::clamp(offset, counted_, std::ssize(text_));
        line_ += static_cast<int>(std::count(text_.begin() + counted_, text_.begin() + offset, '\n'));
        counted_ = offset;
        return line_;
    }

private:
    std::string_view text_;
    std::ptrdiff_t counted_ = 0;
    int line_ = 1;
};

// The element's line is taken before its children's, which keeps the offsets ascending. Text on
// both sides of a child is joined, and elements more than `kMaxDepth` levels below the root are
// dropped.
XmlElement convert(pugi::xml_node node, LineCounter& lines, int depth) {
    XmlElement element{.name = node.name(), .line = lines.lineAt(node.offset_debug())};
    for (const auto attribute : node.attributes()) element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto child : node.children()) {
        if (child.type() != pugi::node_element) {
            element.text += child.value();
        } else if (depth < kMaxDepth) {
            element.children.push_back(convert(child, lines, depth + 1));
        }
    }
    return element;
}

}  // namespace

const std::string* XmlElement::find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

std::string_view XmlElement::attribute(std::string_view attribute) const {
    const std::string* value = find(attribute);
    return value ? std::string_view(*value) : std::string_view();
}

std::vector<float> XmlElement::numbers(std::string_view name, std::size_t count) const {
    std::vector<float> values(count);
    const std::string_view source = attribute(name);
    const char* next = source.data();
    const char* const end = next + source.size();
    for (float& value : values) {
        next = std::find_if(next, end, [](char c) { return c != ' '; });
        next = std::from_chars(next, end, value).ptr;
        // Negated so that NaN fails as well. Unreadable text leaves the zero and does not advance,
        // so "3 x 5" gives 3, 0, 0.
        if (!(std::abs(value) <= kMaxNumber)) value = 0;
    }
    return values;
}

float XmlElement::number(std::string_view attribute, float fallback) const {
    // The fallback is for an absent attribute only; one that holds "abc" gives 0.
    return find(attribute) ? numbers(attribute, 1).front() : fallback;
}

std::optional<XmlElement> parseXml(std::string_view text, std::string_view source) {
    pugi::xml_document document;
    LineCounter lines(text);
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        reportMissing("file", fmt::format("{}:{}: {}", source, lines.lineAt(result.offset), result.description()));
        return std::nullopt;
    }
    return convert(document.document_element(), lines, 0);
}

std::optional<XmlElement> loadXml(std::string_view file) {
    if (const auto text = files().read(file)) return parseXml(*text, file);
    reportMissing("file", file);
    return std::nullopt;
}

// An element's text comes whole before its children: `<p>a<b/>c</p>` gives start p, text "ac",
// start b, end b, end p.
void walkXml(const XmlElement& root, SaxDelegate& delegate) {
    delegate.startElement(root);
    if (!root.text.empty()) delegate.text(root.text);
    for (const XmlElement& child : root.children) walkXml(child, delegate);
    delegate.endElement(root.name);
}

}  // namespace qiv
