/*
 * Draws a texture or a chosen part of it in one rectangle, fitted to the texture's proportions if
 * asked.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/drawing/Painter.h"

namespace spire {
namespace {

const RegisterComponent<RawImage> s_RawImage("RawImage");

} // namespace

void RawImage::Paint(Painter& painter) {
    constexpr Rect kWhole{Vec2(0), Vec2(1)};
    const Rect& rect = GetRect()->LocalRect();
    // The union differs from the whole just when the uv leaves the range 0 to 1, as 0 to 2 does,
    // and the texture has to repeat.
    painter.UsePicture(m_Texture.get(), m_Uv.Union(kWhole) != kWhole);
    painter.AddRect(m_KeepsAspect && m_Texture ? rect.Fitting(m_Texture->Size()) : rect,
                    {{m_Uv.min.x, 1 - m_Uv.min.y}, {m_Uv.max.x, 1 - m_Uv.max.y}});
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", m_Texture);
    fields("uvFrom", m_Uv.min);
    fields("uvTo", m_Uv.max);
    fields("keepAspect", m_KeepsAspect);
}

} // namespace spire
