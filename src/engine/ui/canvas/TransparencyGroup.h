// Fades its object and everything below it as one.
#pragma once

#include "engine/ui/canvas/CanvasElement.h"

namespace spire {

class TransparencyGroup : public CanvasElement {
public:
    bool Affect(CanvasContext& context) const override;
    void Describe(Fields& fields) override;

    float m_Alpha = 1;
    // Off, the pointer passes through all of the group.
    bool m_BlocksPointer = true;
};

} // namespace spire
