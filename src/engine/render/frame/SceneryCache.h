// The picture and the depth of what never moves, drawn with all the care that only drawing once affords.
#pragma once

#include "engine/render/frame/CoverPass.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/gpu/RenderTarget.h"

namespace spire {

class SceneryCache {
public:
    struct Frame {
        View view;
        Color background;
        Int2 size;
        // The movers' layer has this size.
        Int2 depthSize;

        friend bool operator==(const Frame&, const Frame&) = default;
    };

    SceneryCache();

    // Draws anew only if something is not as it was, and then uses `canvas`, which has colour and depth, to draw on.
    void Update(const Frame& frame, Batches scenery, RenderTarget& canvas);

    // Its alpha is how much sun each pixel gets.
    RenderTarget& Picture() { return m_Picture; }
    RenderTarget& Depth() { return m_Depth; }

private:
    bool Shows(const Frame& frame, Batches scenery) const;
    void DrawLit(RenderTarget& canvas);
    void DrawShadowMap(RenderTarget& target, Int2 size, const Mat4& viewProjection);

    Frame m_Frame;
    // With copies of the materials, so that a change to one shows.
    std::vector<Batch> m_Scenery;
    RenderTarget m_Picture{RenderTarget::Planes::Color};
    RenderTarget m_Depth{RenderTarget::Planes::Depth};
    Program m_DepthOnly;
    CoverPass m_Shrink{"shrink", "oColor = texture(uInput0, vUv);"};
};

} // namespace spire
