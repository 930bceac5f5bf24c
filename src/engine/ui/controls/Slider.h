// A value between two limits, shown as a bar that fills from the left. Serves as a progress bar too.
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace spire {

class Slider : public Selectable, public DragHandler {
public:
    Slider();

    float Value() const { return m_Value; }
    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    // From 0 to 1.
    float NormalizedValue() const;

    // The value is kept between the limits.
    void SetValue(float value, bool notify = true);
    void SetMaxValue(float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}

    void Describe(Fields& fields) override;
    void Awake() override { Show(); }

    Event<void(float)> onValueChanged;

private:
    void Show() const;

    float m_Value = 0, m_Min = 0, m_Max = 1;
    // Each moves across its parent.
    Handle<RectTransform> m_Fill, m_Handle;
};

} // namespace spire
