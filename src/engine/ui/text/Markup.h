// Reads the tags of a text: `<color=#ff0>..</color>`, and `<quad size=32 width=1 />`, which leaves room for a picture.
#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace spire {

// The characters that a text shows. Anything that is not a well-formed tag shows as it is written.
class Markup {
public:
    static constexpr char32_t kPlaceholder = U'\uFFFC';

    struct Style {
        uint32_t offset = 0; // of the character or its tag, in bytes of the source
        std::optional<Color> color;
        // The room that a placeholder asks for, in canvas units; zero for other characters.
        Vec2 room;
    };

    // A placeholder without a size, or with one in percent, is measured against `fontSize`.
    void Read(std::string_view source, bool readTags, float fontSize);

    const std::u32string& Characters() const { return m_Characters; }
    const Style& StyleOf(size_t character) const { return m_Styles[character]; }

private:
    bool ReadTag(std::string_view tag, size_t offset, float fontSize);
    void Append(char32_t character, size_t offset, Vec2 room = {});

    std::u32string m_Characters;
    std::vector<Style> m_Styles;
    std::vector<Color> m_OpenColors;
};

} // namespace spire
