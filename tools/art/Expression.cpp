/*
 * Evaluates the small expressions that art scripts use in their attributes. Evaluator reads the
 * text from left to right and computes as it goes, without building a tree; each level of
 * precedence calls the next tighter one, down to operand, which returns to the loosest for
 * parentheses and arguments. Names are looked up in the Variables passed in. The functions at the
 * end apply this to whole attributes: text with braces, text that may or may not be an expression,
 * and lists.
 */
#include "tools/art/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace qiv::art {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isNamePart(char c) {
    return isDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

Value truth(bool holds) {
    return holds ? 1.0 : 0.0;
}

/// Evaluates while it reads; one member function for each level of precedence, loosest first.
class Evaluator {
public:
    Evaluator(std::string_view text, Variables& variables) : whole_(text), rest_(text), variables_(variables) {}

    // Whatever is left after a complete expression is an error, so "2 3" fails instead of giving
    // 2.
    Value run() {
        Value value = choice();
        if (peek() != '\0') fail();
        return value;
    }

private:
    // Both branches are evaluated, since reading and computing are one step. An unknown name in
    // the branch not chosen therefore still throws.
    Value choice() {
        Value condition = either();
        if (!take("?")) return condition;
        Value yes = choice();
        expect(":");
        Value no = choice();
        return isTrue(condition) ? yes : no;
    }

    Value either() {
        // The right side stands first in the test so that it is always read; a short circuit would
        // leave its text behind. The blank in the token keeps a name such as "order" from being
        // taken for the operator.
        Value value = both();
        while (take("or ")) value = truth(isTrue(both()) || isTrue(value));
        return value;
    }

    Value both() {
        Value value = comparison();
        while (take("and ")) value = truth(isTrue(comparison()) && isTrue(value));
        return value;
    }

    // Allows one comparison without parentheses, and has no "<": the sides have to be swapped.
    // ">=" is tried before ">", which would otherwise match and leave the "=" behind.
    Value comparison() {
        Value left = sum();
        if (take("==")) return truth(left == sum());
        if (take("!=")) return truth(left != sum());
        if (take(">=")) return truth(toNumber(left) >= toNumber(sum()));
        if (take(">")) return truth(toNumber(left) > toNumber(sum()));
        return left;
    }

    Value sum() {
        // The loop groups from the left: 10-4-3 is 3, not 9.
        for (Value value = product();;) {
            if (take("+"))
                value = toNumber(value) + toNumber(product());
            else if (take("-"))
                value = toNumber(value) - toNumber(product());
            else
                return value;
        }
    }

    Value product() {
        for (Value value = operand();;) {
            if (take("*"))
                value = toNumber(value) * toNumber(operand());
            else if (take("/"))
                value = toNumber(value) / toNumber(operand());
            else if (take("%"))
                value = std::fmod(toNumber(value), toNumber(operand()));
            else
                return value;
        }
    }

    Value operand() {
        if (isDigit(peek()) || peek() == '.') return number();
        if (take("-")) return -toNumber(operand());
        if (take("!")) return truth(!isTrue(operand()));
        if (take("#")) return colour();
        if (take("'")) {
            // Blanks inside the quotes are kept. There is no escape, so the text cannot contain a
            // single quote.
            std::string text(takeWhile([](char c) { return c != '\''; }));
            expect("'");
            return text;
        }
        if (take("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        return nameOrCall();
    }

    Value number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
        if (error != std::errc{}) fail();
        rest_ = {end, rest_.end()};
        return value;
    }

    Value colour() {
        const std::string_view digits = takeWhile(isNamePart);
        std::uint32_t bits = 0;
        if (std::from_chars(digits.begin(), digits.end(), bits, 16).ptr != digits.end()) fail();
        // Six digits mean an opaque colour: ff8000 becomes ff8000ff, so red and alpha are 1, green
        // is 128/255 and blue is 0. Any length other than 6 or 8 fails, including none at all.
        if (digits.size() == 6)
            bits = bits << 8 | 0xff;
        else if (digits.size() != 8)
            fail();
        const auto channel = [bits](int shift) { return (bits >> shift & 0xff) / 255.0; };
        return Colour{channel(24), channel(16), channel(8), channel(0)};
    }

    Value nameOrCall() {
        const std::string_view name = takeWhile(isNamePart);
        if (name.empty()) fail();
        if (!take("(")) {
            if (const Value* value = variables_.find(name)) return *value;
            throw Error(fmt::format("unknown name '{}'", name));
        }
        std::vector<Value> arguments;
        // At least one argument is needed; empty parentheses fail because choice finds nothing to
        // read.
        do arguments.push_back(choice());
        while (take(","));
        expect(")");
        return callFunction(name, arguments, variables_.random);
    }

    // Skips blanks first, which is why they may stand before any token. A zero character stands
    // for the end of the text.
    char peek() {
        takeWhile(isBlank);
        return rest_.empty() ? '\0' : rest_.front();
    }

    // Consumes the token only if it matches completely, so that alternatives can be tried in turn.
    // The token must not be empty.
    bool take(std::string_view token) {
        if (peek() != token.front() || !rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    std::string_view takeWhile(auto belongs) {
        const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void expect(std::string_view token) {
        if (!take(token)) fail();
    }

    [[noreturn]] void fail() const { throw Error(fmt::format("cannot read '{}'", whole_)); }

    std::string_view whole_;
    std::string_view rest_;
    Variables& variables_;
};

}  // namespace

void Variables::set(std::string_view name, Value value) {
    // Adds an entry even if the name exists already; the lookup from the back then finds the newer
    // one.
    entries_.emplace_back(name, std::move(value));
}

const Value* Variables::find(std::string_view name) const {
    const auto entry = std::find_if(entries_.rbegin(), entries_.rend(), [name](const auto& candidate) {
        // Comparing the first characters is a cheap way to pass over most entries, but it requires
        // that no name is empty.
        return candidate.first.front() == name.front() && candidate.first == name;
    });
    return entry == entries_.rend() ? nullptr : &entry->second;
}

Value evaluate(std::string_view expression, Variables& variables) {
    return Evaluator(expression, variables).run();
}

std::string interpolate(std::string_view text, Variables& variables) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        // The first closing brace ends the expression, even one inside quotes. An opening brace
        // without a partner is copied as it stands.
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) break;
        result += text.substr(0, open);
        result += toText(evaluate(text.substr(open + 1, close - open - 1), variables));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

Value evaluateOrText(std::string_view text, Variables& variables) {
    // A lone word is by far the commonest text; spare it the exception.
    if (text.empty() || (!isDigit(text.front()) && std::ranges::all_of(text, isNamePart) && !variables.find(text)))
        return std::string(text);
    try {
        // Text that cannot be read as an expression, for instance because it contains an unknown
        // name, is taken as plain text. An error inside its braces is still thrown on.
        return evaluate(text, variables);
    } catch (const Error&) {
        return interpolate(text, variables);
    }
}

// Splits at blanks outside parentheses: "0 max(1, 2) 3" gives three items. Expressions in a list
// must therefore have no blanks outside parentheses. The items are views into the text and must
// not outlive it.
std::vector<std::string_view> splitList(std::string_view text) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The end of the text closes the last item like a blank would, even if a parenthesis is
        // still open. Several blanks in a row make no empty items.
        if (i == text.size() || (depth == 0 && isBlank(text[i]))) {
            if (i > start) items.push_back(text.substr(start, i - start));
            start = i + 1;
        } else {
            depth += (text[i] == '(') - (text[i] == ')');
        }
    }
    return items;
}

}  // namespace qiv::art
