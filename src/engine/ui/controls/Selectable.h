// The base of the controls that answer to a press.
#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/graphics/Graphic.h"

namespace spire {

class Selectable : public CanvasElement, public PressHandler {
public:
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsPressed() const { return m_Pressed; }

    // The control's face. Unless the template names another, the graphic on its own object.
    Graphic* TargetGraphic() const;

    void OnPointerDown(const PointerEvent&) override { SetPressed(m_Interactable); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }

    bool Affect(CanvasContext& context) const override;
    void Describe(Fields& fields) override;
    void OnDisable() override { SetPressed(false); }

protected:
    bool AcceptsInput() const { return m_Interactable && IsRunning(); }

    // Whether it sinks and darkens, with all that is on it, under a press.
    bool m_Sinks = true;
    Color m_DisabledTint{0.62f, 0.62f, 0.68f, 1};

private:
    void SetPressed(bool pressed);
    float Depth() const;

    Handle<Graphic> m_TargetGraphic;
    bool m_Interactable = true;
    bool m_Pressed = false;
    double m_ReleasedAt = -1;
};

} // namespace spire
