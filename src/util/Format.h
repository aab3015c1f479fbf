#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace qiv {

/// One argument of `formatText`. It only refers to a text, so it must not outlive the call.
struct FormatArg {
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArg(T number) : value(static_cast<long long>(number)) {}
    FormatArg(double number) : value(number) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<long long, double, std::string_view> value;
};

std::string formatTextWith(std::string_view format, std::initializer_list<FormatArg> args);

/// printf that is safe with any format, since formats come from data files that a resource pack can replace.
/// "%2$s" picks an argument by position, and arguments may be left unused. A format whose conversions do not fit the
/// arguments raises a soft assertion and is returned as it stands.
template <class... Args>
std::string formatText(std::string_view format, const Args&... args) {
    return formatTextWith(format, {FormatArg(args)...});
}

}  // namespace qiv
