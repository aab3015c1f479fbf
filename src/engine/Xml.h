#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qiv {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    /// The text that lies directly inside the element.
    std::string text;
    std::vector<XmlElement> children;
    int line = 0;

    /// Null when the element has no such attribute.
    const std::string* find(std::string_view attribute) const;
    /// Empty when the element has no such attribute.
    std::string_view attribute(std::string_view attribute) const;
    /// The attribute's blank-separated numbers, cut or padded with zeros to `count`.
    std::vector<float> numbers(std::string_view attribute, std::size_t count) const;
    float number(std::string_view attribute, float fallback = 0) const;
};

/// The root element. A damaged text is reported under the name `source`, with the line of the fault.
std::optional<XmlElement> parseXml(std::string_view text, std::string_view source);
/// The root element of a file on the search paths; a missing or damaged file is reported.
std::optional<XmlElement> loadXml(std::string_view file);

/// Hears of a document's elements in reading order.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;
    virtual void startElement(const XmlElement& element) = 0;
    virtual void text(std::string_view) {}
    virtual void endElement(std::string_view) {}
};

void walkXml(const XmlElement& root, SaxDelegate& delegate);

}  // namespace qiv
