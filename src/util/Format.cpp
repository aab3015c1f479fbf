#include "util/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include <optional>

#include "engine/Log.h"

namespace qiv {
namespace {

/// Why the format cannot be handed to the formatter, if it cannot: every conversion must be complete and of a kind
/// that prints, and no width or precision may exhaust memory (taken from an argument, or of more than three digits).
/// The formatter itself trusts a conversion to end before the text does.
std::optional<std::string_view> formatFault(std::string_view format) {
    constexpr std::size_t kMaxDigits = 3;
    constexpr std::string_view kFlags = "-+ #0";
    constexpr std::string_view kConversions = "diouxXfFeEgGaAcs";
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t first = at;
        while (at < format.size() && format[at] >= '0' && format[at] <= '9') ++at;
        return at - first;
    };
    const auto skip = [&](std::string_view set) {
        while (at < format.size() && set.find(format[at]) != std::string_view::npos) ++at;
    };
    while ((at = format.find('%', at)) != std::string_view::npos) {
        if (++at < format.size() && format[at] == '%') {
            ++at;
            continue;
        }
        // The argument's position ("2$"), flags, width, precision, length and the conversion, in that order.
        const std::size_t start = at;
        if (digits() == 0 || at >= format.size() || format[at] != '$')
            at = start;
        else if (at++ - start > kMaxDigits)
            return "position out of range";
        skip(kFlags);
        if (at < format.size() && format[at] == '*') return "width out of range";
        if (digits() > kMaxDigits) return "width out of range";
        if (at < format.size() && format[at] == '.') {
            ++at;
            if ((at < format.size() && format[at] == '*') || digits() > kMaxDigits) return "width out of range";
        }
        skip("hlLjzt");
        if (at >= format.size()) return "ends inside a conversion";
        if (kConversions.find(format[at++]) == std::string_view::npos) return "unknown conversion";
    }
    return std::nullopt;
}

std::string showPlainly(std::string_view format, std::string_view reason) {
    softAssert(false, fmt::format("format \"{}\" does not fit its arguments: {}", format, reason));
    return std::string(format);
}

}  // namespace

std::string formatTextWith(std::string_view format, std::initializer_list<FormatArg> args) {
    if (const auto fault = formatFault(format)) return showPlainly(format, *fault);

    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArg& arg : args) std::visit([&store](auto value) { store.push_back(value); }, arg.value);
    try {
        return fmt::vsprintf(fmt::string_view(format), fmt::printf_args(store));
    } catch (const fmt::format_error& error) {
        return showPlainly(format, error.what());
    }
}

}  // namespace qiv
