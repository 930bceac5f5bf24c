/*
 * Picks the font for a character, opening each face when it is first needed and sharing one copy
 * of a file's bytes among its faces.
 */
#include "engine/ui/text/Fonts.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace spire {

const Font* Fonts::For(char32_t character) {
    const Font* latin = m_Latin.Face(0);
    if (latin && latin->Has(character))
        return latin;
    const Font* cjk = m_Cjk.Face(static_cast<int>(m_CjkFace));
    // Not asked whether it has the character, so its own missing sign may show.
    return cjk ? cjk : latin;
}

const Font* Fonts::File::Face(int index) {
    // A failure is stored as a null font, so it is logged once and not tried again.
    if (!faces[index])
        faces[index] = Open(index);
    return faces[index]->get();
}

std::unique_ptr<Font> Fonts::File::Open(int index) {
    try {
        if (!bytes)
            bytes = std::make_shared<const std::string>(*Resources::ReadText(resource));
        return *Font::Open(bytes, index);
    } catch (const Failure& failure) {
        Log::Error("{0}: {1}", resource, failure.what());
        return nullptr;
    }
}

} // namespace spire
