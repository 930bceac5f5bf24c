// A named part of a texture.
#pragma once

#include "engine/core/Math.h"
#include "engine/io/Asset.h"

namespace spire {

class Fields;
class Texture;

class Sprite : public Asset {
public:
    static constexpr std::string_view kKind = "sprite";

    static std::shared_ptr<Sprite> Load(const AssetSource& source);
    void Describe(Fields& fields);

    std::shared_ptr<Texture> m_Texture;
    // In fractions of the texture from its top left: `min` is the sprite's top left corner.
    Rect m_Area{Vec2(0), Vec2(1)};
    // As it was drawn, in canvas units.
    Vec2 m_Size{1};
    // What slicing keeps unstretched at the left, bottom, right and top, in canvas units.
    Vec4 m_Border;
};

} // namespace spire
