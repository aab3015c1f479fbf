#include "util/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/Log.h"

namespace qiv {
namespace {

/// False when a conversion asks for a width or precision that could exhaust memory: taken from an argument, or of
/// more than three digits.
bool hasModestWidths(std::string_view format) {
    constexpr int kMaxDigits = 3;
    constexpr std::string_view kModifiers = "-+ #.$";
    bool inConversion = false;
    int digits = 0;
    for (const char c : format) {
        const bool isDigit = c >= '0' && c <= '9';
        digits = inConversion && isDigit ? digits + 1 : 0;
        if (inConversion && (c == '*' || digits > kMaxDigits)) return false;
        inConversion = inConversion ? isDigit || kModifiers.find(c) != std::string_view::npos : c == '%';
    }
    return true;
}

std::string showPlainly(std::string_view format, std::string_view reason) {
    softAssert(false, fmt::format("format \"{}\" does not fit its arguments: {}", format, reason));
    return std::string(format);
}

}  // namespace

std::string formatTextWith(std::string_view format, std::initializer_list<FormatArg> args) {
    if (!hasModestWidths(format)) return showPlainly(format, "width out of range");

    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArg& arg : args) std::visit([&store](auto value) { store.push_back(value); }, arg.value);
    try {
        return fmt::vsprintf(fmt::string_view(format), fmt::printf_args(store));
    } catch (const fmt::format_error& error) {
        return showPlainly(format, error.what());
    }
}

}  // namespace qiv
