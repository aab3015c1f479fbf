/*
 * Runs a parsed source and hands the tags that remain, once names, conditions, loops and symbols
 * are dealt with, to a visitor. Script::run includes the file and its libraries; runAll and runOne
 * then set names, record symbols, start loops or visit. Element joins a tag to its script, and
 * groups come back through forEachChild into the Script methods, so the two recurse into each
 * other. They share variables_, so an attribute's value depends on when it is read. Symbols and
 * callers are pointers into the tags that sources_ owns.
 */
#include "tools/art/Script.h"

#include <fmt/format.h>

#include <algorithm>

namespace qiv::art {
namespace {

// Bounds callers_, so that a symbol whose body uses itself ends in an Error instead of exhausting
// the stack.
constexpr std::size_t kDeepestSymbol = 64;

/// Attributes that any drawing element takes, and that therefore are no symbol's parameters.
constexpr std::array<std::string_view, 15> kCommonAttributes{"if",      "at",     "rotate",  "scale", "size",
                                                             "fill",    "stroke", "opacity", "blend", "blur",
                                                             "outline", "glow",   "shadow",  "tint",  "skew"};

bool isCommon(std::string_view attribute) {
    return std::ranges::count(kCommonAttributes, attribute) > 0;
}

}  // namespace

Variables& Element::variables() const {
    return script_.variables_;
}

std::string Element::text(std::string_view attribute) const {
    const std::string* written = tag_.find(attribute);
    if (!written) throw Error(fmt::format("<{}> needs '{}'", name(), attribute));
    return interpolate(*written, variables());
}

std::string Element::text(std::string_view attribute, std::string_view fallback) const {
    return has(attribute) ? text(attribute) : std::string(fallback);
}

// The attribute passes through two stages: text() interpolates it, and the result is then
// evaluated as an expression.
Value Element::value(std::string_view attribute) const {
    return evaluate(text(attribute), variables());
}

double Element::number(std::string_view attribute, double fallback) const {
    return has(attribute) ? number(attribute) : fallback;
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int Element::integer(std::string_view attribute, int fallback) const {
    return static_cast<int>(std::lround(number(attribute, fallback)));
}

std::vector<Value> Element::list(std::string_view attribute, std::size_t least) const {
    const std::string written = text(attribute);
    std::vector<Value> values;
    for (const std::string_view item : splitList(written)) values.push_back(evaluate(item, variables()));
    if (values.size() < least) throw Error(fmt::format("'{}' needs {} values", attribute, least));
    return values;
}

std::vector<double> Element::numbers(std::string_view attribute, std::size_t least) const {
    std::vector<double> result;
    for (const Value& item : list(attribute, least)) result.push_back(toNumber(item));
    return result;
}

// The default minimum of one value makes list() throw on an empty list, so front() and back()
// exist here. A single 4 is both of them and gives {4, 4}.
Point Element::pair(std::string_view attribute) const {
    const auto both = numbers(attribute);
    if (both.size() > 2) throw Error(fmt::format("'{}' takes one or two values", attribute));
    return {both.front(), both.back()};
}

Box Element::box() const {
    const auto side = [this](std::string_view name) { return toNumber(evaluate(name, variables())); };
    const auto edges = has("box") ? numbers("box", 4) : std::vector<double>{0, 0, side("w"), side("h")};
    const Point inset = has("inset") ? pair("inset") : Point{};
    // The inset comes off both sides, hence twice off the size: a 100 by 60 canvas with an inset
    // of 5 gives {5, 5, 90, 50}.
    return {edges[0] + inset.x, edges[1] + inset.y, edges[2] - 2 * inset.x, edges[3] - 2 * inset.y};
}

// A symbol's name counts only once its define has run, since symbols_ is filled as tags are
// reached.
bool Element::isGroup() const {
    return name() == "group" || name() == "repeat" || name() == "scatter" || name() == "children" ||
           script_.symbols_.contains(name());
}

void Element::forEachChild(const Visitor& visit) const {
    const Variables::Block block(variables());
    if (const auto symbol = script_.symbols_.find(name()); symbol != script_.symbols_.end())
        script_.runSymbol(*symbol->second, tag_, visit);
    else if (name() == "children")
        script_.runCallersChildren(visit);
    else
        script_.runAll(tag_, visit);
}

// A loop arrives here once a turn as the loop element itself, and the recursive call then runs its
// body. The size is applied before descending, so that the leaves see the group's `w` and `h`.
void Element::forEachLeaf(const Visitor& visit) const {
    forEachChild([&visit](const Element& child) {
        if (!child.isGroup()) return visit(child);
        const Variables::Block block(child.variables());
        child.applySize();
        child.forEachLeaf(visit);
    });
}

void Element::applySize() const {
    if (!has("size")) return;
    // Both values are read before either name is set. Within 200 by 100, a size of half `w` by `w`
    // therefore gives 100 by 200, not 100 by 100.
    const Point size = pair("size");
    variables().set("w", size.x);
    variables().set("h", size.y);
}

void Script::run(const std::filesystem::path& source, const Element::Visitor& visit) {
    variables_.set("none", Colour{});
    const Element::Visitor visitLeaves = [&visit](const Element& element) {
        const Variables::Block block(element.variables());
        if (!element.isGroup()) return visit(element);
        element.applySize();
        element.forEachLeaf(visit);
    };
    include(source, visitLeaves);
}

std::vector<std::filesystem::path> Script::files() const {
    std::vector<std::filesystem::path> result;
    for (const auto& [file, root] : sources_) result.push_back(file);
    return result;
}

void Script::include(const std::filesystem::path& file, const Element::Visitor& visit) {
    // The file is entered in sources_ before its libraries are included, so two files that use
    // each other do not recurse for ever.
    if (sources_.contains(file)) return;
    // A std::map does not move its entries, so this reference and the pointers in symbols_ stay
    // valid while further files are added.
    const Tag& root = sources_.emplace(file, readSource(file)).first->second;
    if (const std::string* libraries = root.find("use"))
        for (const std::string_view name : splitList(*libraries))
            include(library_ / fmt::format("{}.xml", name), visit);
    runAll(root, visit);
}

void Script::runAll(const Tag& parent, const Element::Visitor& visit) {
    for (const Tag& tag : parent.children) {
        try {
            runOne(tag, visit);
        } catch (const Error& error) {
            // Each level adds its own line as the error travels outwards, so the message lists the
            // innermost tag first.
            throw Error(fmt::format("{}\n  in <{}> at {}", error.what(), tag.name, tag.place));
        }
    }
}

void Script::runOne(const Tag& tag, const Element::Visitor& visit) {
    const Element element(*this, tag);
    // Loops leave before the condition is tested, because runLoop tests it every turn, when "if"
    // can refer to the loop's names.
    if (tag.name == "repeat" || tag.name == "scatter") return runLoop(element, visit);
    if (!holds(tag)) return;
    if (tag.name == "let") {
        // Names are set in written order, so a later attribute can use an earlier one.
        for (const auto& [name, text] : tag.attributes)
            if (name != "if") variables_.set(name, evaluateOrText(text, variables_));
    } else if (tag.name == "define") {
        const std::string* name = tag.find("symbol");
        if (!name) throw Error("<define> needs 'symbol'");
        // The body is not run here. Key and pointer both refer to the tag in sources_, and a later
        // define of the same name takes the place of this one.
        symbols_[*name] = &tag;
    } else {
        visit(element);
    }
}

void Script::runLoop(const Element& loop, const Element::Visitor& visit) {
    const std::string listed = loop.text("each", "");
    const auto items = splitList(listed);
    const int count = loop.has("each") ? static_cast<int>(items.size()) : static_cast<int>(loop.number("count"));
    const std::string* name = loop.tag().find("as");
    const bool scatters = loop.name() == "scatter";
    const auto seed = static_cast<std::uint32_t>(loop.integer("seed", 0));
    for (int i = 0; i < count; ++i) {
        const Variables::Block block(variables_);
        // Each turn has a stream of its own, so that a particle is the same one in every frame of an animation.
        if (scatters || loop.has("seed")) variables_.random = Random(seed * 7919 + static_cast<std::uint32_t>(i));
        const Value index = static_cast<double>(i);
        // With "each", "as" names the item and `i` holds the index; without it, "as" renames the
        // index itself.
        if (loop.has("each")) {
            variables_.set(name ? std::string_view(*name) : "item",
                           evaluateOrText(items[static_cast<std::size_t>(i)], variables_));
            variables_.set("i", index);
        } else {
            variables_.set(name ? std::string_view(*name) : "i", index);
        }
        if (scatters) {
            // `y` falls in a band of its own per turn: with a height of 100 and a count of 4, turn
            // 2 lands 50 to 75 below the top. `x` takes the first random number and `y` the
            // second, so swapping them would move the particles.
            const Box area = loop.box();
            variables_.set("x", variables_.random.between(area.x, area.x + area.width));
            // Top to bottom, so that nearer things cover farther ones.
            variables_.set("y", area.y + area.height * (i + variables_.random.between(0, 1)) / count);
        }
        if (holds(loop.tag())) visit(loop);
    }
}

void Script::runSymbol(const Tag& symbol, const Tag& use, const Element::Visitor& visit) {
    if (callers_.size() >= kDeepestSymbol) throw Error("symbols nest too deeply");
    // Arguments are evaluated with the caller's names before the first is set. Otherwise passing a
    // as b and b as a would not swap them.
    std::vector<std::pair<std::string_view, Value>> arguments;
    for (const auto& [name, text] : use.attributes) {
        if (isCommon(name)) continue;
        if (!symbol.find(name)) throw Error(fmt::format("<{}> has no parameter '{}'", use.name, name));
        arguments.emplace_back(name, evaluateOrText(text, variables_));
    }
    for (auto& [name, value] : arguments) variables_.set(name, std::move(value));
    // Defaults come after the arguments, so a default can be computed from a parameter that was
    // passed.
    for (const auto& [name, text] : symbol.attributes)
        if (name != "symbol" && !use.find(name)) variables_.set(name, evaluateOrText(text, variables_));
    callers_.push_back(&use);
    runAll(symbol, visit);
    callers_.pop_back();
}

void Script::runCallersChildren(const Element::Visitor& visit) {
    if (callers_.empty()) throw Error("<children> stands outside a symbol");
    // They were written outside the symbol, so a <children> among them means the next caller out.
    const Tag* caller = callers_.back();
    callers_.pop_back();
    runAll(*caller, visit);
    // Put back for the rest of the symbol's body, where a second children tag runs the same tags
    // again.
    callers_.push_back(caller);
}

bool Script::holds(const Tag& tag) {
    const std::string* condition = tag.find("if");
    return !condition || isTrue(evaluate(*condition, variables_));
}

}  // namespace qiv::art
