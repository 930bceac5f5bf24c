/*
 * Splits a text into the characters to show and a style for each, two arrays that Append keeps in
 * step. Read offers whatever stands in angle brackets to ReadTag; if that declines, the opening
 * bracket is shown and reading goes on right after it. Open colours form a stack, whose top
 * applies to the characters that follow.
 */
#include "engine/ui/text/Markup.h"

#include "engine/core/Strings.h"

namespace spire {
namespace {

// The positive number after `key` in a tag; `whole` without one, and a share of `whole` for a percentage.
float NumberOf(std::string_view tag, std::string_view key, float whole) {
    const size_t at = tag.find(key);
    if (at == tag.npos)
        return whole;
    std::string_view text = tag.substr(at + key.size());
    text = text.substr(0, text.find_first_of(" /"));
    const bool percent = text.ends_with('%');
    // A percent sign counts as 1 here and is cut off.
    const float value = ParseNumber<float>(text.substr(0, text.size() - percent)).value_or(0);
    // Put this way round, the test also turns away a NaN.
    if (!(value > 0 && value < 10000))
        return whole;
    return percent ? whole * value / 100 : value;
}

} // namespace

void Markup::Read(std::string_view source, bool readTags, float fontSize) {
    m_Characters.clear();
    m_Styles.clear();
    m_OpenColors.clear();
    for (std::string_view rest = source; !rest.empty();) {
        const size_t offset = source.size() - rest.size();
        // Looks for either bracket, so that a stray opening one does not swallow the tag after it.
        const size_t end = readTags && rest[0] == '<' ? rest.find_first_of("<>", 1) : rest.npos;
        if (end != rest.npos && rest[end] == '>' && ReadTag(rest.substr(1, end - 1), offset, fontSize)) {
            rest.remove_prefix(end + 1);
            continue;
        }
        const char32_t character = TakeCharacter(rest);
        // Dropping the carriage return makes a Windows line end count as one break.
        if (character != '\r')
            Append(character < ' ' && character != '\n' ? U' ' : character, offset);
    }
}

bool Markup::ReadTag(std::string_view tag, size_t offset, float fontSize) {
    if (tag.starts_with("color=")) {
        const auto color = Color::Parse(tag.substr(6));
        if (color)
            m_OpenColors.push_back(*color);
        return color.has_value();
    }
    // With no colour open, the tag is declined and shows as text.
    if (tag == "/color" && !m_OpenColors.empty()) {
        m_OpenColors.pop_back();
        return true;
    }
    if (tag.starts_with("quad ") && tag.ends_with('/')) {
        const float height = NumberOf(tag, " size=", fontSize);
        // The width is a multiple of the height: size 32 and width 1.5 ask for 48 by 32.
        Append(kPlaceholder, offset, {height * NumberOf(tag, " width=", 1), height});
        return true;
    }
    return false;
}

void Markup::Append(char32_t character, size_t offset, Vec2 room) {
    m_Characters.push_back(character);
    m_Styles.push_back({static_cast<uint32_t>(offset),
                        m_OpenColors.empty() ? std::nullopt : std::optional(m_OpenColors.back()), room});
}

} // namespace spire
