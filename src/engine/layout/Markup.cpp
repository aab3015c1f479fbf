/*
 * Turns XML content files into plain element trees and expands those trees into the elements that
 * a layout finally consists of. takeFrom first moves the colours, styles and composites out of a
 * root into tables; expandChildren then walks what is left. For each element the walk unrolls
 * repeats, fills the variables, drops what its condition rules out, expands the children, and then
 * either replaces a composite by its body or applies styles and colours. One Expander serves one
 * walk, and its counters bound the elements and the text of the whole result. Faults in
 * definitions and expansion are thrown as MarkupError with the place they belong to.
 */
#include "engine/layout/Markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ranges>

#include "engine/Xml.h"

namespace qiv {
namespace {

// Far beyond any real layout; they turn a definition that uses itself into an error.
constexpr int kMaxDepth = 48;
// Also bounds each number that takeInteger reads, so the sums made from them in unroll stay far
// inside an int.
constexpr int kMaxElements = 20'000;
// Composites that pass a parameter on several times each multiply its text at every level, so a few hundred bytes
// could expand into gigabytes. The largest layout of the game expands to less than 5 KB.
constexpr std::size_t kMaxExpandedText = 1 << 20;

// The whole text must be the number: "-5" is read, while "", "+5", " 5" and "5px" give null.
std::optional<int> toInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Works out "name", or "name*30+5" from left to right.
std::optional<std::string> evaluate(std::string_view expression, const MarkupVariables& variables) {
    // There is no precedence: with i = 2, "i+1*30" gives 90, not 32. Null, for an unknown name or
    // a part that is no number, makes substitute leave the place as it was written.
    constexpr std::string_view kOperators = "+-*";
    std::size_t at = expression.find_first_of(kOperators);
    const auto variable = variables.find(expression.substr(0, at));
    if (variable == variables.end()) return std::nullopt;
    // Without an operator the value may be any text; only arithmetic needs a number.
    if (at == std::string_view::npos) return variable->second;

    std::optional<int> value = toInteger(variable->second);
    while (value && at != std::string_view::npos) {
        // An operand may begin with a minus.
        const std::size_t next = expression.find_first_of(kOperators, at + 2);
        // For the last operand `next` is npos, and substr cuts the oversized length at the end of
        // the text.
        const auto operand = toInteger(expression.substr(at + 1, next - at - 1));
        if (!operand) return std::nullopt;
        // In long long neither the sum nor the product of two ints can overflow.
        const long long left = *value;
        const char sign = expression[at];
        value = static_cast<int>(sign == '+' ? left + *operand : sign == '-' ? left - *operand : left * *operand);
        at = next;
    }
    return value ? std::optional(std::to_string(*value)) : std::nullopt;
}

// The attributes are gathered first and handed over together, so the map sorts them once and not
// at each insertion.
MarkupElement convert(const XmlElement& xml, const std::string& file) {
    std::vector<AttributeMap::Entry> attributes;
    attributes.reserve(xml.attributes.size());
    for (const auto& [name, value] : xml.attributes) attributes.push_back({name, {value}});
    MarkupElement element{xml.name, AttributeMap(std::move(attributes)), {}, file, xml.line};
    for (const XmlElement& child : xml.children) element.children.push_back(convert(child, file));
    return element;
}

// Removes the attribute as it reads it, so control attributes such as "repeat" or "if" do not
// reach the finished element. Null means absent, which is not the same as present but empty.
std::optional<std::string> take(MarkupElement& element, std::string_view name) {
    const auto found = element.attributes.find(name);
    if (found == element.attributes.end()) return std::nullopt;
    std::string value = std::move(found->second.value);
    element.attributes.erase(found);
    return value;
}

// An absent attribute counts as 0. The check widens to long long first, because the smallest int
// has no positive counterpart in int.
int takeInteger(MarkupElement& element, std::string_view name, const MarkupVariables& variables) {
    const auto value = toInteger(substitute(take(element, name).value_or("0"), variables));
    if (!value || std::abs(static_cast<long long>(*value)) > kMaxElements) {
        throw MarkupError(element, fmt::format("'{}' needs a small whole number", name));
    }
    return *value;
}

// Case matters: "color" and "textColor" count, "textcolor" and "colorful" do not.
bool namesColor(std::string_view attribute) {
    return attribute == "color" || attribute.ends_with("Color");
}

}  // namespace

AttributeMap::AttributeMap(std::vector<Entry> entries) : entries_(std::move(entries)) {
    // The sort must be stable: entries of one name keep the order they were given in, which is
    // what lets the last one be found below.
    std::ranges::stable_sort(entries_, std::less<>(), &Entry::first);
    // Of a run of one name the last is kept, as if each had been set in turn.
    const auto last = std::unique(entries_.rbegin(), entries_.rend(),
                                  [](const Entry& one, const Entry& other) { return one.first == other.first; });
    // Running backwards, unique gathers the entries to keep at the back of the vector, so the
    // front is cut off. For a=1, a=2, b=3 it keeps b=3 and a=2, and the first slot is erased.
    entries_.erase(entries_.begin(), last.base());
    markNames();
}

// Names can share a bit, so taking one name away must not simply clear its bit; the mask is built
// anew from the names that remain.
void AttributeMap::markNames() {
    names_ = 0;
    for (const auto& [name, attribute] : entries_) names_ |= bitOf(name);
}

AttributeMap::iterator AttributeMap::erase(const_iterator at) {
    const auto next = entries_.erase(at);
    markNames();
    return next;
}

// A clear bit proves that the name is absent; a set bit proves nothing, so the entries are still
// compared.
AttributeMap::const_iterator AttributeMap::find(std::string_view name) const {
    if (!(names_ & bitOf(name))) return entries_.end();
    // Few names share a length.
    constexpr std::size_t kWalked = 16;
    if (entries_.size() <= kWalked) {
        return std::ranges::find_if(entries_, [name](const Entry& entry) { return entry.first == name; });
    }
    // Binary search relies on the order by name that the constructor and insert keep.
    const auto found = std::ranges::lower_bound(entries_, name, std::less<>(), &Entry::first);
    return found != entries_.end() && found->first == name ? found : entries_.end();
}

MarkupAttribute& AttributeMap::operator[](std::string_view name) {
    return insert({std::string(name), {}}).first->second;
}

// Puts the entry at its place in the order. A taken name keeps its old value, and applyStyle
// builds its precedence on that. Adding an entry invalidates iterators and pointers into the map.
std::pair<AttributeMap::iterator, bool> AttributeMap::insert(Entry entry) {
    const auto at = std::ranges::lower_bound(entries_, entry.first, std::less<>(), &Entry::first);
    if (at != entries_.end() && at->first == entry.first) return {at, false};
    names_ |= bitOf(entry.first);
    return {entries_.insert(at, std::move(entry)), true};
}

const std::string* MarkupElement::find(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? nullptr : &found->second.value;
}

MarkupError::MarkupError(const MarkupElement& where, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: <{}>: {}", where.file, where.line, where.tag, problem)) {}

std::optional<MarkupElement> readMarkup(const std::string& file) {
    const auto xml = loadXml(file);
    return xml ? std::optional(convert(*xml, file)) : std::nullopt;
}

// Only the space separates words, and runs of spaces give no empty ones: " a  b" becomes "a" and
// "b".
std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    for (const auto word : std::views::split(text, ' ')) {
        if (!word.empty()) words.emplace_back(word.begin(), word.end());
    }
    return words;
}

// No result can grow past npos, so the optional is always filled and value() does not throw.
std::string substitute(std::string_view text, const MarkupVariables& variables) {
    return substitute(text, variables, std::string::npos).value();
}

std::optional<std::string> substitute(std::string_view text, const MarkupVariables& variables, std::size_t limit) {
    std::string result;
    const auto append = [&](std::string_view piece) {
        // The result never exceeds the limit, so the subtraction cannot wrap around.
        if (piece.size() > limit - result.size()) return false;
        result.append(piece);
        return true;
    };
    while (true) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}', open);
        // Also reached without an opening brace: a search that starts at npos finds nothing. The
        // rest is then copied as it is.
        if (close == std::string_view::npos) return append(text) ? std::optional(std::move(result)) : std::nullopt;
        const auto value = evaluate(text.substr(open + 1, close - open - 1), variables);
        // With i = 2, "a{i+1}b" becomes "a3b". An unknown place is copied with its braces.
        // Inserted text is not scanned again in this pass, so a value that holds braces cannot
        // start another replacement here.
        if (!append(text.substr(0, value ? open : close + 1)) || !append(value.value_or(""))) return std::nullopt;
        text.remove_prefix(close + 1);
    }
}

class MarkupDefinitions::Expander {
public:
    using Elements = std::vector<MarkupElement>;

    // Passed by value where a level changes it, so the variables of a repeat or composite do not
    // leak to its siblings.
    struct Context {
        MarkupVariables variables;
        /// What `<children/>` stands for inside a composite.
        const Elements* children = nullptr;
        // Grows with each level of children and each composite entered, so a composite that uses
        // itself runs into kMaxDepth.
        int depth = 0;
    };

    explicit Expander(const MarkupDefinitions& definitions) : definitions_(definitions) {}

    Elements expandAll(const Elements& elements, Context context) {
        ++context.depth;
        Elements out;
        for (const MarkupElement& element : elements) expand(element, context, out);
        return out;
    }

private:
    // Works on its own copy, because one source element may be expanded many times. Appends
    // nothing, one element or several to `out`.
    void expand(MarkupElement element, const Context& context, Elements& out) {
        if (context.depth > kMaxDepth || ++count_ > kMaxElements) throw MarkupError(element, "expands without end");
        // Comes before the substitution, since the attributes may use the index that unroll sets.
        // unroll takes these attributes off, so its calls back into here get past this line.
        if (element.find("repeat") || element.find("each")) return unroll(std::move(element), context, out);
        for (auto& [name, attribute] : element.attributes) {
            attribute.value = substituted(attribute.value, context.variables, element);
        }
        // Only an empty text drops the element: a missing "if" is null and does not equal "", and
        // "0" keeps the element.
        if (take(element, "if") == "") return;
        // This content was expanded before instantiate was called, so it is copied and not
        // expanded again. Outside a composite the tag is treated like any other.
        if (element.tag == "children" && context.children) {
            // Each copy of the content counts anew, or composites could multiply it unseen.
            for (const MarkupElement& child : *context.children) charge(child, element);
            out.insert(out.end(), context.children->begin(), context.children->end());
            return;
        }
        // Content is expanded with the variables of the place where it is written, before a
        // composite receives it; the composite's parameters are not visible in it.
        element.children = expandAll(element.children, context);
        if (const auto* composite = definitions_.lookUp(&MarkupDefinitions::composites_, element.tag)) {
            return instantiate(*composite, element, context.depth, out);
        }
        // Styles come after the substitution, so braces in their values are not filled. Colours
        // follow the styles, because a style may supply the colour's name.
        applyStyles(element);
        resolveColors(element);
        // The element's own text was already counted in the substitution; only what the styles
        // added is still to be charged.
        for (const auto& [name, attribute] : element.attributes) {
            if (attribute.fromStyle) spend(attribute.value.size(), element);
        }
        out.push_back(std::move(element));
    }

    /// All text that the expansion makes counts against one bound for the whole layout.
    void spend(std::size_t size, const MarkupElement& where) {
        // text_ never passes the bound, so the remainder cannot wrap around.
        if (size > kMaxExpandedText - text_) {
            throw MarkupError(where, fmt::format("expands to more than {} bytes of text", kMaxExpandedText));
        }
        text_ += size;
    }

    std::string substituted(std::string_view text, const MarkupVariables& variables, const MarkupElement& where) {
        auto value = substitute(text, variables, kMaxExpandedText - text_);
        // What was cut off at the bound cannot fit what is left of it.
        spend(value ? value->size() : std::string::npos, where);
        // spend throws for npos, so a value is certain here.
        return std::move(*value);
    }

    void charge(const MarkupElement& element, const MarkupElement& where) {
        if (++count_ > kMaxElements) throw MarkupError(where, "expands without end");
        for (const auto& [name, attribute] : element.attributes) spend(attribute.value.size(), where);
        for (const MarkupElement& child : element.children) charge(child, where);
    }

    // With repeat="3" and from="2" the index runs 2, 3, 4. Words from "each" add further passes to
    // "repeat", and the first passes get them as "item". A count of zero or less makes none.
    void unroll(MarkupElement element, Context context, Elements& out) {
        const auto items = splitWords(substituted(take(element, "each").value_or(""), context.variables, element));
        const int count = takeInteger(element, "repeat", context.variables) + static_cast<int>(items.size());
        const int first = takeInteger(element, "from", context.variables);
        const std::string index = take(element, "as").value_or("i");
        for (int i = 0; i < count; ++i) {
            context.variables[index] = std::to_string(first + i);
            if (i < std::ssize(items)) context.variables["item"] = items[static_cast<std::size_t>(i)];
            // Hands over a fresh copy, so "if" is judged anew in each pass. Three passes count as
            // four elements, as the unrolled one was counted too.
            expand(element, context, out);
        }
    }

    /// The attributes that the composite declares are its parameters; the others go to its outer element.
    void instantiate(const MarkupElement& composite, const MarkupElement& use, int depth, Elements& out) {
        // Starts without the user's variables: a body sees its declared parameters only. The
        // children belong to the caller's element, which outlives this call.
        Context context{{}, &use.children, depth + 1};
        for (const auto& [name, fallback] : composite.attributes) context.variables[name] = fallback.value;
        // takeFrom has made sure that there is exactly one child.
        MarkupElement body = composite.children.front();
        // A fault in the outer element is thus reported where the composite is used.
        body.file = use.file;
        body.line = use.line;
        for (const auto& [name, attribute] : use.attributes) {
            if (composite.find(name))
                context.variables[name] = attribute.value;
            else if (name == "style")
                body.attributes[name].value += " " + attribute.value;
            else
                body.attributes[name] = attribute;
        }
        // The body takes the full path again, so it may itself be a repeat or another composite.
        expand(std::move(body), context, out);
    }

    /// The element's own attributes win over its styles, later styles over earlier, and all over the tag's style.
    void applyStyles(MarkupElement& element) const {
        // Attributes are only added, never overwritten, so the strongest source comes first. For a
        // button with style "small red" that is its own attributes, then red, small, and the style
        // named "button".
        applyStyles(element, take(element, "style").value_or(""), 0);
        if (const auto* plain = definitions_.lookUp(&MarkupDefinitions::styles_, element.tag)) {
            applyStyle(element, *plain, 0);
        }
    }

    void applyStyles(MarkupElement& element, std::string_view names, int depth) const {
        const auto words = splitWords(names);
        for (const std::string& name : words | std::views::reverse) {
            // A style made for this tag, such as "button.red", is preferred to the general "red".
            const auto* style = definitions_.lookUp(&MarkupDefinitions::styles_, element.tag + "." + name);
            if (!style) style = definitions_.lookUp(&MarkupDefinitions::styles_, name);
            if (!style) throw MarkupError(element, fmt::format("no style '{}'", name));
            applyStyle(element, *style, depth);
        }
    }

    void applyStyle(MarkupElement& element, const MarkupElement& style, int depth) const {
        if (depth > kMaxDepth) throw MarkupError(style, "is based on itself");
        for (const auto& [name, attribute] : style.attributes) {
            if (name != "style") element.attributes.insert({name, {attribute.value, true}});
        }
        // The base comes after the style's own attributes and so only fills gaps. Its names are
        // looked up for the same element, and the growing depth ends a circle of bases.
        if (const auto* base = style.find("style")) applyStyles(element, *base, depth + 1);
    }

    void resolveColors(MarkupElement& element) const {
        for (auto& [name, attribute] : element.attributes) {
            if (!namesColor(name)) continue;
            // A value that names no colour stays as written. Only one step is taken: a colour's
            // value is not looked up again.
            const auto* color = definitions_.lookUp(&MarkupDefinitions::colors_, attribute.value);
            if (color && color->find("value")) attribute.value = *color->find("value");
        }
    }

    const MarkupDefinitions& definitions_;
    // Both counters run on through all levels of one expansion and are never set back.
    int count_ = 0;
    std::size_t text_ = 0;
};

void MarkupDefinitions::takeFrom(MarkupElement& root) {
    std::vector<MarkupElement> rest;
    for (MarkupElement& child : root.children) {
        Table* table = child.tag == "color"     ? &colors_
                       : child.tag == "style"   ? &styles_
                       : child.tag == "element" ? &composites_
                                                : nullptr;
        if (!table) {
            rest.push_back(std::move(child));
            continue;
        }
        // The name is taken off, or it would pass for a composite's parameter or an attribute that
        // a style gives.
        const auto name = take(child, "name");
        if (!name) throw MarkupError(child, "needs a name");
        // Only this object's own table is asked, so hiding a definition of `outer_` is no fault,
        // and a colour and a style may share a name.
        if (table->contains(*name)) throw MarkupError(child, fmt::format("'{}' is defined twice", *name));
        if (table == &composites_ && child.children.size() != 1) throw MarkupError(child, "needs exactly one child");
        table->emplace(*name, std::move(child));
    }
    root.children = std::move(rest);
}

std::vector<MarkupElement> MarkupDefinitions::expandChildren(const MarkupElement& root) const {
    return Expander(*this).expandAll(root.children, {});
}

// One search serves all three tables through the member pointer. Own definitions are asked first,
// then those of `outer_`, which must outlive this object.
const MarkupElement* MarkupDefinitions::lookUp(Table MarkupDefinitions::*table, std::string_view name) const {
    if (const auto found = (this->*table).find(name); found != (this->*table).end()) return &found->second;
    return outer_ ? outer_->lookUp(table, name) : nullptr;
}

}  // namespace qiv
