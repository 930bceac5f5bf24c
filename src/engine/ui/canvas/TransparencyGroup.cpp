/*
 * Multiplies its alpha into the tint handed down, so a group at 0.5 inside another at 0.5 shows at
 * 0.25. Once a group lets the pointer through, no group below can take that back.
 */
#include "engine/ui/canvas/TransparencyGroup.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<TransparencyGroup> s_TransparencyGroup("TransparencyGroup");

} // namespace

bool TransparencyGroup::Affect(CanvasContext& context) const {
    context.tint.a *= Clamp01(m_Alpha);
    context.letsPointerThrough |= !m_BlocksPointer;
    return true;
}

void TransparencyGroup::Describe(Fields& fields) {
    fields("alpha", m_Alpha);
    fields("blocksPointer", m_BlocksPointer);
}

std::optional<Vec4> TransparencyGroup::GetAnimated(AnimatedProperty property) const {
    return property == AnimatedProperty::Alpha ? std::optional(Vec4(m_Alpha)) : std::nullopt;
}

// Ignores which property is meant, as alpha is the only one GetAnimated offers.
void TransparencyGroup::SetAnimated(AnimatedProperty, Vec4 value) {
    m_Alpha = value.x;
}

} // namespace spire
