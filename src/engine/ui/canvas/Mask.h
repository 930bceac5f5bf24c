// Cuts what is drawn and hit on its object and below to the object's rectangle.
#pragma once

#include "engine/ui/canvas/CanvasElement.h"

namespace spire {

class Mask : public CanvasElement {
public:
    bool Affect(CanvasContext& context) const override;
};

} // namespace spire
