// Splitting, joining and reading UTF-8 strings.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spire {

// The results point into `text`. Empty pieces are kept, so the empty text has one piece.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The runs of characters between white space.
std::vector<std::string_view> Words(std::string_view text);
std::string_view Trim(std::string_view text);

std::string ToLower(std::string_view text); // ASCII letters only
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& text : texts) {
        joined.append(gap).append(text);
        gap = separator;
    }
    return joined;
}

// The whole text as a decimal number that fits T. White space around it and a leading "+" are allowed.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Takes one character off the front of `text`, which is not empty. Malformed bytes become U+FFFD.
char32_t TakeCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace spire
