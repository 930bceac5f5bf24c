// Makes a control pop, slide or fade in whenever it appears, also when its window comes back from being parked.
#pragma once

#include "engine/ui/canvas/CanvasElement.h"
#include "engine/ui/tween/Easing.h"

namespace spire {

// Only the picture moves. The control is in its place from the start, for the pointer and for whatever points at it.
class Entrance : public CanvasElement {
public:
    bool Affect(CanvasContext& context) const override;
    void Describe(Fields& fields) override;
    void OnEnable() override { m_Elapsed = 0; }
    void Animate() override;

private:
    // What it starts from.
    float m_Scale = 1;
    Vec2 m_Offset;
    float m_Alpha = 1;

    float m_Duration = 0.25f;
    float m_Delay = 0;
    Easing m_Easing = Easing::Back;
    float m_Elapsed = 0;
};

} // namespace spire
