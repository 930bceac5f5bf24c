/*
 * Turns the text of an element's attributes into checked values. Text and List note each name they
 * are asked for, and the other named readers go through Text. RefuseUnread then compares those
 * notes with what the element holds, so it must come after the last read. Has notes nothing: an
 * attribute that is only tested for still counts as unread.
 */
#include "bake/models/ShapeAttributes.h"

#include "engine/core/Strings.h"

#include <cmath>

namespace spire {

std::string ShapeAttributes::Text(std::string_view name, std::string_view fallback) {
    m_Read.emplace(name);
    return m_Element.Get(name, fallback);
}

bool ShapeAttributes::Flag(std::string_view name) {
    const std::string text = Text(name, "false");
    if (text != "true" && text != "false")
        throw m_Element.Error("{0} must be true or false", name);
    return text == "true";
}

float ShapeAttributes::Number(std::string_view name, float fallback) {
    return Numbers(name, 1, Vec4(fallback)).x;
}

int ShapeAttributes::Count(std::string_view name, int fallback, int least) {
    constexpr int kMost = 10000;
    // Rounds first, so 2.6 counts as 3. The fallback has to pass the limits too.
    const int count = RoundToInt(Number(name, static_cast<float>(fallback)));
    if (count < least || count > kMost)
        throw m_Element.Error("{0} must be from {1} to {2}", name, least, kMost);
    return count;
}

Vec2 ShapeAttributes::Pair(std::string_view name, Vec2 fallback) {
    return Numbers(name, 2, Vec4(fallback, 0, 0));
}

Vec3 ShapeAttributes::Triple(std::string_view name, Vec3 fallback) {
    return Numbers(name, 3, Vec4(fallback, 0));
}

std::optional<Color> ShapeAttributes::Colour(std::string_view name) {
    const std::string text = Text(name);
    return text.empty() ? std::nullopt : std::optional(ParseColor(text));
}

std::vector<ListPoint> ShapeAttributes::List(std::string_view name, size_t width, size_t least) {
    m_Read.emplace(name);
    return ParseList(m_Element.Require(name), width, least);
}

std::vector<ListPoint> ShapeAttributes::ParseList(std::string_view text, size_t width, size_t least) const {
    std::vector<ListPoint> points;
    for (const std::string_view entry : Split(text, ',')) {
        const std::vector<std::string_view> words = Words(entry);
        // The one word allowed beyond the numbers is a colour. With a width of 2, "0.4 1 ~#fff"
        // has three words, and the last is a colour that fades in.
        if (words.size() != width && words.size() != width + 1)
            throw m_Element.Error("\"{0}\" is not {1} numbers", Trim(entry), width);
        ListPoint& point = points.emplace_back();
        for (size_t i = 0; i < width; ++i)
            point.numbers[static_cast<int>(i)] = ParseFloat(words[i]);
        if (words.size() > width) {
            point.fades = words.back().starts_with('~');
            // Skips one character if there was a "~" and none otherwise.
            point.color = ParseColor(words.back().substr(point.fades));
        }
    }
    if (points.size() < least)
        throw m_Element.Error("\"{0}\" has fewer than {1} points", text, least);
    return points;
}

void ShapeAttributes::RefuseUnread() const {
    for (const Element::Attribute& attribute : m_Element.attributes) {
        // An attribute that suits some other shape is refused as well, because this shape's
        // builder did not ask for it. A builder must therefore read even those it ends up not
        // using.
        if (!m_Read.contains(attribute.name))
            throw m_Element.Error("unknown attribute {0}", attribute.name);
    }
}

Vec4 ShapeAttributes::Numbers(std::string_view name, size_t width, Vec4 fallback) {
    const std::string text = Text(name);
    // An empty value counts as a missing one.
    if (text.empty())
        return fallback;
    // A single number fills all components, so a scale of "2" gives (2, 2, 2). Two numbers for a
    // triple throw.
    return Words(text).size() == 1 ? Vec4(ParseFloat(text)) : ParseList(text, width, 1)[0].numbers;
}

float ShapeAttributes::ParseFloat(std::string_view word) const {
    const std::optional<float> number = ParseNumber<float>(word);
    // Infinity and NaN are refused here, which keeps them out of the geometry.
    if (!number || !std::isfinite(*number))
        throw m_Element.Error("\"{0}\" is not a number", word);
    return *number;
}

Color ShapeAttributes::ParseColor(std::string_view word) const {
    const std::optional<Color> color = Color::Parse(word);
    if (!color)
        throw m_Element.Error("\"{0}\" is not a colour", word);
    return *color;
}

} // namespace spire
