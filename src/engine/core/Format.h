// Values as text, and "{0}" formatting of texts that may come from a table.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace spire {

// General number text: up to 15 significant digits (7 for a float), no trailing zeros, and an exponent as in
// "1E+15" only for very large and very small values.
std::string ToText(double value);
std::string ToText(float value);
// With exactly `decimals` digits after the point, and never an exponent.
std::string ToFixedText(double value, int decimals);

template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>)
        return value ? "True" : "False";
    else
        return std::to_string(value);
}

inline std::string ToText(std::string_view text) {
    return std::string(text);
}

// Puts arguments[n] in place of each "{n}"; "{{" and "}}" are single braces. Anything else, such as a placeholder
// without an argument, stays as it is. Arguments are never read as formats themselves.
std::string FormatList(std::string_view format, std::span<const std::string> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return FormatList(format, std::array<std::string, sizeof...(Arguments)>{ToText(arguments)...});
}

} // namespace spire
