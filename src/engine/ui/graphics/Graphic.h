// The base of what is drawn in a rectangle of a canvas, and can be hit by the pointer there. One to an object.
#pragma once

#include "engine/animation/Animatable.h"
#include "engine/ui/canvas/CanvasElement.h"

namespace spire {

class Material;
class Painter;

class Graphic : public CanvasElement, public Animatable {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

    // Null is the default. See `UiShaders`.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    bool IsRaycastTarget() const { return m_IsRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_IsRaycastTarget = isTarget; }
    bool IsHitBy(const Ray& ray) const;

    // Everything that `Paint` draws lies inside.
    virtual Rect Extent() { return GetRect()->LocalRect(); }
    virtual void Paint(Painter& painter) = 0;

    Graphic* AsGraphic() final { return this; }
    void Describe(Fields& fields) override;
    std::optional<Vec4> GetAnimated(AnimatedProperty property) const override;
    void SetAnimated(AnimatedProperty property, Vec4 value) override;

private:
    Color m_Color;
    std::shared_ptr<Material> m_Material;
    bool m_IsRaycastTarget = true;
    // How far outside its rectangle it is still hit, so that a small control can be a large target.
    float m_Reach = 0;
};

} // namespace spire
