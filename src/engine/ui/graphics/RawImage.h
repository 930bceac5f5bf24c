// Shows a texture, or a part of one. Without one it is a rectangle of its colour.
#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace spire {

class Texture;

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }

    // In fractions of the texture from its bottom left. Beyond 0 and 1 the texture repeats.
    const Rect& UvRect() const { return m_Uv; }
    void SetUvRect(const Rect& uv) { m_Uv = uv; }

    void Paint(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    std::shared_ptr<Texture> m_Texture;
    Rect m_Uv{Vec2(0), Vec2(1)};
    bool m_KeepsAspect = false;
};

} // namespace spire
