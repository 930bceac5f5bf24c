// Fades its object and everything below it as one.
#pragma once

#include "engine/animation/Animatable.h"
#include "engine/ui/canvas/CanvasElement.h"

namespace spire {

class TransparencyGroup : public CanvasElement, public Animatable {
public:
    bool Affect(CanvasContext& context) const override;
    void Describe(Fields& fields) override;
    std::optional<Vec4> GetAnimated(AnimatedProperty property) const override;
    void SetAnimated(AnimatedProperty property, Vec4 value) override;

    float m_Alpha = 1;
    // Off, the pointer passes through all of the group.
    bool m_BlocksPointer = true;
};

} // namespace spire
