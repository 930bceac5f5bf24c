// The game's typeface: a Latin font, and behind it a CJK font in the face that fits the language.
#pragma once

#include "engine/core/Statics.h"
#include "engine/ui/text/Font.h"

#include <array>

namespace spire {

// The same ideograph is written differently in each of these. In the order of the faces in the font file.
enum class CjkFace { Japanese, Korean, Chinese };

class Fonts : public Singleton<Fonts> {
public:
    void SetCjkFace(CjkFace face) { m_CjkFace = face; }
    CjkFace GetCjkFace() const { return m_CjkFace; }

    // The font to draw a character with. Null only when the fonts cannot be read.
    const Font* For(char32_t character);

private:
    // Read on first use, so that a game in English never holds the large CJK file.
    struct File {
        const char* resource;
        std::shared_ptr<const std::string> bytes;
        std::array<std::optional<std::unique_ptr<Font>>, 3> faces;

        const Font* Face(int index);
        std::unique_ptr<Font> Open(int index);
    };

    File m_Latin{"fonts/Lato-Black.ttf"};
    File m_Cjk{"fonts/NotoSansCJK-Bold.ttc"};
    CjkFace m_CjkFace = CjkFace::Chinese;
};

} // namespace spire
