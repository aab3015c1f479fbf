#pragma once

#include <array>
#include <functional>
#include <map>

#include "tools/art/Expression.h"
#include "tools/art/Source.h"

namespace qiv::art {

class Script;

struct Point {
    double x = 0, y = 0;
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// A tag at the moment it is reached: its attributes evaluate with the names then in force.
/// An attribute read without a fallback is required.
class Element {
public:
    using Visitor = std::function<void(const Element&)>;

    Element(Script& script, const Tag& tag) : script_(script), tag_(tag) {}

    [[nodiscard]] const Tag& tag() const { return tag_; }
    [[nodiscard]] const std::string& name() const { return tag_.name; }
    [[nodiscard]] Variables& variables() const;
    [[nodiscard]] bool has(std::string_view attribute) const { return tag_.find(attribute) != nullptr; }

    [[nodiscard]] std::string text(std::string_view attribute) const;
    [[nodiscard]] std::string text(std::string_view attribute, std::string_view fallback) const;
    [[nodiscard]] Value value(std::string_view attribute) const;
    [[nodiscard]] double number(std::string_view attribute) const { return toNumber(value(attribute)); }
    [[nodiscard]] double number(std::string_view attribute, double fallback) const;
    [[nodiscard]] int integer(std::string_view attribute, int fallback) const;
    [[nodiscard]] std::vector<Value> list(std::string_view attribute, std::size_t least = 1) const;
    [[nodiscard]] std::vector<double> numbers(std::string_view attribute, std::size_t least = 1) const;
    /// One number stands for both.
    [[nodiscard]] Point pair(std::string_view attribute) const;
    /// The "box" attribute, or the whole of `w` by `h`, shrunk by "inset".
    [[nodiscard]] Box box() const;

    /// True for what only stands for other elements: a group, one turn of a loop, the use of a symbol.
    [[nodiscard]] bool isGroup() const;
    /// Visits what the element holds or stands for, with loops unrolled and conditions decided.
    void forEachChild(const Visitor& visit) const;
    /// The same, but looks through groups.
    void forEachLeaf(const Visitor& visit) const;
    /// Sets `w` and `h` from the "size" attribute, where there is one.
    void applySize() const;

private:
    Script& script_;
    const Tag& tag_;
};

/// Runs the part of the source language that pictures and sounds share: names, conditions, loops, symbols.
class Script {
public:
    /// `library` is the folder in which `<art use="...">` looks.
    explicit Script(std::filesystem::path library) : library_(std::move(library)) {}

    /// Visits the outputs that a source describes.
    void run(const std::filesystem::path& source, const Element::Visitor& visit);

    /// Every file read so far.
    [[nodiscard]] std::vector<std::filesystem::path> files() const;

private:
    friend class Element;

    void include(const std::filesystem::path& file, const Element::Visitor& visit);
    void runAll(const Tag& parent, const Element::Visitor& visit);
    void runOne(const Tag& tag, const Element::Visitor& visit);
    void runLoop(const Element& loop, const Element::Visitor& visit);
    void runSymbol(const Tag& symbol, const Tag& use, const Element::Visitor& visit);
    void runCallersChildren(const Element::Visitor& visit);
    [[nodiscard]] bool holds(const Tag& tag);

    std::filesystem::path library_;
    std::map<std::filesystem::path, Tag> sources_;
    std::map<std::string_view, const Tag*> symbols_;
    std::vector<const Tag*> callers_;
    Variables variables_;
};

}  // namespace qiv::art
