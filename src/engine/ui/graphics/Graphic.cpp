/*
 * Tests whether a pointer ray meets a rectangle, lists the fields shared by graphics, and animates
 * the colour, to which Image hands on the properties it does not handle itself.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace spire {

bool Graphic::IsHitBy(const Ray& ray) const {
    // A graphic that is no target counts as scaled to nothing, so it leaves by the same exit as a
    // flattened one.
    const Vec3 scale = m_IsRaycastTarget ? GetTransform().WorldScale() : Vec3(0);
    if (scale.x == 0 || scale.y == 0)
        return false;
    const auto point = GetRect()->Intersect(ray);
    return point && GetRect()->LocalRect().Grown(Vec2(m_Reach)).Contains(*point);
}

void Graphic::Describe(Fields& fields) {
    fields("color", m_Color);
    fields("material", m_Material);
    fields("raycast", m_IsRaycastTarget);
    fields("reach", m_Reach);
}

std::optional<Vec4> Graphic::GetAnimated(AnimatedProperty property) const {
    return GetAnimatedColor(m_Color, property);
}

void Graphic::SetAnimated(AnimatedProperty property, Vec4 value) {
    m_Color = WithAnimatedColor(m_Color, property, value);
}

} // namespace spire
