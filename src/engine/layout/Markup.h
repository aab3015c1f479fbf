#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qiv {

struct MarkupAttribute {
    std::string value;
    /// A style may serve several kinds of element, so what it gives need not apply.
    bool fromStyle = false;
};

/// An element's attributes, in the order of their names. An element has few, and a list's cells look each of them up
/// many times over, so they lie side by side in one vector, where a look-up is a short walk and not a descent through
/// nodes of a tree.
class AttributeMap {
public:
    using Entry = std::pair<std::string, MarkupAttribute>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    AttributeMap() = default;
    /// Of entries of one name, the last counts.
    explicit AttributeMap(std::vector<Entry> entries);
    AttributeMap(std::initializer_list<Entry> entries) : AttributeMap(std::vector<Entry>(entries)) {}

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator find(std::string_view name) { return entries_.begin() + (std::as_const(*this).find(name) - begin()); }
    const_iterator find(std::string_view name) const;
    /// The attribute of that name, added empty if there is none.
    MarkupAttribute& operator[](std::string_view name);
    /// Adds the entry unless the name is taken; says where the name's attribute is and whether it was added.
    std::pair<iterator, bool> insert(Entry entry);
    iterator erase(const_iterator at);

private:
    /// One bit of 64 for a name. Most look-ups ask for a name that the element lacks, which its bit mostly rules out.
    static std::uint64_t bitOf(std::string_view name) {
        return name.empty() ? 1 : std::uint64_t{1} << ((name.size() * 7 + name.front() + name.back() * 3) & 63);
    }
    void markNames();

    std::vector<Entry> entries_;
    /// The bits of the names that are here.
    std::uint64_t names_ = 0;
};

/// One element of a layout or skin file, with the place it was written for error messages.
struct MarkupElement {
    using Attribute = MarkupAttribute;

    std::string tag;
    AttributeMap attributes;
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
