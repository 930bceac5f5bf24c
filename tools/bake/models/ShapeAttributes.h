// Reads the attributes of a shape's element. Bad values, and names that nothing read, throw with the element's place.
#pragma once

#include "engine/core/Math.h"
#include "engine/io/Element.h"

#include <set>

namespace spire {

// One entry of a comma-separated list such as "0.5 0 #334, 0.4 1 ~#fff".
struct ListPoint {
    Vec4 numbers;
    std::optional<Color> color;
    bool fades = false; // "~": the colour is reached here, rather than starting here
};

class ShapeAttributes {
public:
    explicit ShapeAttributes(const Element& element) : m_Element(element) {}

    const Element& Source() const { return m_Element; }
    bool Has(std::string_view name) const { return m_Element.Find(name); }

    std::string Text(std::string_view name, std::string_view fallback = "");
    bool Flag(std::string_view name);
    float Number(std::string_view name, float fallback);
    int Count(std::string_view name, int fallback, int least);
    // One number stands for all components.
    Vec2 Pair(std::string_view name, Vec2 fallback);
    Vec3 Triple(std::string_view name, Vec3 fallback);
    std::optional<Color> Colour(std::string_view name);
    // At least `least` entries of `width` numbers each.
    std::vector<ListPoint> List(std::string_view name, size_t width, size_t least);
    std::vector<ListPoint> ParseList(std::string_view text, size_t width, size_t least) const;

    void RefuseUnread() const;

private:
    Vec4 Numbers(std::string_view name, size_t width, Vec4 fallback);
    float ParseFloat(std::string_view word) const;
    Color ParseColor(std::string_view word) const;

    const Element& m_Element;
    std::set<std::string, std::less<>> m_Read;
};

} // namespace spire
