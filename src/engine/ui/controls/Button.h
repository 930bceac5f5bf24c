// A control that reports clicks.
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace spire {

class Button : public Selectable, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Event<void()> onClick;
};

} // namespace spire
