/*
 * Cuts, compares and recodes UTF-8 text. `Split`, `Words` and `Trim` return views into the
 * caller's characters, which must outlive them, while the functions that change text build new
 * strings. Decoding goes through `TakeCharacter`, which turns malformed bytes into U+FFFD instead
 * of failing.
 */
#include "engine/core/Strings.h"

#include <algorithm>

namespace spire {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacement = 0xFFFD;

// ASCII letters only, whatever the locale; the bytes of longer UTF-8 characters pass unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    // For a blank text both searches find nothing: `min` then removes everything, and `npos + 1`
    // wraps to a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string replaced;
    // An empty `what` would match at 0 forever. Replacements are not searched again: "aaa" with
    // "aa" to "b" gives "ba".
    for (size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size()))
        replaced.append(text.substr(0, at)).append(with);
    return replaced.append(text);
}

// `text` must not be empty. At least one byte is taken, so that loops over it end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // 80 to BF only continue a character, C0 and C1 could only start overlong forms, and F5 up
    // would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return kReplacement;

    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that does not fit stays in `text` to begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kSmallest[following] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
        // U+00E9 has one following byte: C0 | 3 gives C3, then 80 | 29 gives A9.
        bytes += static_cast<char>(kLead[following] | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return bytes;
}

} // namespace spire
