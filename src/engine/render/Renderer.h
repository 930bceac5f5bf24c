// The base of the components that put meshes before a camera.
#pragma once

#include "engine/animation/Animatable.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace spire {

class DrawList;

class Renderer : public Component, public Animatable {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    // Never empty; it is drawn once with each. Other renderers may use the same ones.
    const Materials& SharedMaterials();
    // Copies that are its own to change, made at the first call.
    const Materials& OwnMaterials();
    const std::shared_ptr<Material>& GetMaterial() { return SharedMaterials().front(); }
    void SetMaterial(std::shared_ptr<Material> material);

    // Adds what it shows now.
    virtual void Submit(DrawList& list) = 0;

    std::optional<Vec4> GetAnimated(AnimatedProperty property) const override;
    void SetAnimated(AnimatedProperty property, Vec4 value) override;

    void Describe(Fields& fields) override;
    void OnEnable() override { RunningList<Renderer>::Add(this, m_Place); }
    void OnDisable() override { RunningList<Renderer>::Remove(m_Place); }

    // Higher ones are drawn later; for a camera without a background, also over canvases of the same order or less.
    int m_SortingOrder = 0;
    // Multiplies the material's colour.
    Color m_Tint;

protected:
    virtual std::shared_ptr<Material> DefaultMaterial() const;

private:
    Materials m_Materials;
    bool m_OwnsMaterials = false;
    RunningList<Renderer>::Place m_Place = 0;
};

} // namespace spire
