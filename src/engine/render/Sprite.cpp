/*
 * Loads a sprite from XML by way of the fields that `Describe` lists, then refuses one that has no
 * texture or a width or height of zero or less.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterAsset<Sprite> s_Sprite;

} // namespace

std::shared_ptr<Sprite> Sprite::Load(const AssetSource& source) {
    auto sprite = std::make_shared<Sprite>();
    const Element element = source.Xml();
    Fields::Of(*sprite).Read(element, {&source.bundle});
    if (!sprite->m_Texture || sprite->m_Size.x <= 0 || sprite->m_Size.y <= 0)
        throw element.Error("needs a texture and a size");
    return sprite;
}

void Sprite::Describe(Fields& fields) {
    fields("texture", m_Texture);
    // From (0, 0) to (0.5, 1) is the left half of the texture.
    fields("from", m_Area.min);
    fields("to", m_Area.max);
    fields("size", m_Size);
    fields("border", m_Border);
}

} // namespace spire
