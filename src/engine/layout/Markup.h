#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qiv {

/// One element of a layout or skin file, with the place it was written for error messages.
struct MarkupElement {
    struct Attribute {
        std::string value;
        /// A style may serve several kinds of element, so what it gives need not apply.
        bool fromStyle = false;
    };

    std::string tag;
    std::map<std::string, Attribute, std::less<>> attributes;
    std::vector<MarkupElement> children;
    std::string file;
    int line = 0;

    /// The attribute's value, or null.
    const std::string* find(std::string_view name) const;
};

/// A fault in a layout or skin file. It never leaves the layout reader, which logs it.
class MarkupError : public std::runtime_error {
public:
    MarkupError(const MarkupElement& where, std::string_view problem);
};

/// A content file's root element; a missing or damaged file is reported.
std::optional<MarkupElement> readMarkup(const std::string& file);

std::vector<std::string> splitWords(std::string_view text);

/// Values for the `{name}` and `{name+1}` places in attributes.
using MarkupVariables = std::map<std::string, std::string, std::less<>>;

/// Fills the places that name a variable and leaves all other braces as they are.
std::string substitute(std::string_view text, const MarkupVariables& variables);
/// The same, or null as soon as the result would grow past `limit` bytes.
std::optional<std::string> substitute(std::string_view text, const MarkupVariables& variables, std::size_t limit);

/// Named colours, styles and composite elements. A layout's own hide those of the skin.
class MarkupDefinitions {
public:
    explicit MarkupDefinitions(const MarkupDefinitions* outer = nullptr) : outer_(outer) {}

    /// Takes the definitions out of `root`'s children.
    void takeFrom(MarkupElement& root);

    /// `root`'s children with repeats unrolled, composites replaced and styles applied.
    std::vector<MarkupElement> expandChildren(const MarkupElement& root) const;

private:
    class Expander;
    using Table = std::map<std::string, MarkupElement, std::less<>>;

    const MarkupElement* lookUp(Table MarkupDefinitions::*table, std::string_view name) const;

    const MarkupDefinitions* outer_;
    Table colors_;
    Table styles_;
    Table composites_;
};

}  // namespace qiv
