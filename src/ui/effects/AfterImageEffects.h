// Leaves a trail of fading copies behind a moving model.
#pragma once

#include "engine/render/MeshRenderer.h"

namespace spire {

enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

struct AfterImage {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Mat4 matrix;
    float alpha;
    // Real seconds.
    double startTime;
    float duration;
};

// The model is the mesh renderer on its object, with the parts below it.
class AfterImageEffects : public Component {
public:
    // Takes a copy of the pose, if one is due.
    void CreateAfterImage();
    // Drops the copies that are too old, and fades and draws the others.
    void UpdateAfterImage();
    static void SetMaterialRenderingMode(Material& material, RenderingMode mode);

    // Oldest first.
    const std::vector<AfterImage>& AfterImages() const { return m_AfterImageList; }

    void Describe(Fields& fields) override;
    void Awake() override { m_Renderer = GetComponent<MeshRenderer>(); }
    void Update() override;

    bool m_OpenAfterImage = false;
    Color m_AfterImageColor = kBlack;
    float m_SurvivalTime = 1;
    float m_IntervalTime = 0.2f;
    float m_InitialAlpha = 1;

private:
    float m_Time = 0;
    std::vector<AfterImage> m_AfterImageList;
    Handle<MeshRenderer> m_Renderer;
};

} // namespace spire
