#pragma once

#include <span>
#include <string_view>

#include "tools/art/Noise.h"
#include "tools/art/Value.h"

namespace qiv::art {

/// The names in force. Scope is dynamic: a symbol sees the names of whoever uses it.
class Variables {
public:
    /// Forgets, when it ends, every name set during its life.
    class Block {
    public:
        explicit Block(Variables& variables) : variables_(variables), size_(variables.entries_.size()) {}
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block() { variables_.entries_.resize(size_); }

    private:
        Variables& variables_;
        std::size_t size_;
    };

    /// The characters of `name` must outlive the entry.
    void set(std::string_view name, Value value);
    [[nodiscard]] const Value* find(std::string_view name) const;

    /// The stream behind `rand()`.
    Random random;

private:
    std::vector<std::pair<std::string_view, Value>> entries_;
};

[[nodiscard]] Value evaluate(std::string_view expression, Variables& variables);

/// Replaces each `{expression}` with its value.
[[nodiscard]] std::string interpolate(std::string_view text, Variables& variables);

/// The value of `text` where it is an expression of known names, otherwise the interpolated text itself.
[[nodiscard]] Value evaluateOrText(std::string_view text, Variables& variables);

/// Cuts at the blanks that stand outside parentheses.
[[nodiscard]] std::vector<std::string_view> splitList(std::string_view text);

[[nodiscard]] Value callFunction(std::string_view name, std::span<const Value> arguments, Random& random);

}  // namespace qiv::art
