/*
 * Writes numbers as text and fills numbered placeholders in a single pass, so braces inside an
 * argument are copied as they are.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace spire {
namespace {

std::string GeneralText(double value, int digits) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 as well, and so loses its sign here.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

} // namespace

std::string ToText(double value) {
    return GeneralText(value, 15);
}

std::string ToText(float value) {
    return GeneralText(value, 7);
}

std::string ToFixedText(double value, int decimals) {
    return fmt::format("{:.{}f}", value, decimals);
}

std::string FormatList(std::string_view format, std::span<const std::string> arguments) {
    std::string text;
    const char* const end = format.data() + format.size();
    for (const char* at = format.data(); at != end; ++at) {
        if ((*at == '{' || *at == '}') && at + 1 != end && at[1] == *at) {
            // Adds one brace and steps to its twin, which the loop then skips.
            text += *at++;
            continue;
        }
        if (*at == '{') {
            size_t index = 0;
            const auto [close, error] = std::from_chars(at + 1, end, index);
            // Anything short of a closed number with an argument falls through: with two
            // arguments, "{7}" is copied character by character.
            if (error == std::errc() && close != end && *close == '}' && index < arguments.size()) {
                text += arguments[index];
                // The loop's own step then moves past the closing brace.
                at = close;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

} // namespace spire
