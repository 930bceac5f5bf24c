// The shadows of what moves: rough shapes pressed flat along the sun, in a small picture that enlarges softly.
#pragma once

#include "engine/render/frame/CoverPass.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/gpu/VertexBuffer.h"

namespace spire {

class GroundShadows {
public:
    GroundShadows();

    // The silhouettes, sharp. Softening them waits until all that was drawn before is done, so it comes last.
    void Draw(const View& view, Batches movers, Int2 screenSize);
    // The result's red is how deep the shadow is at each point of the screen.
    RenderTarget& Soften();

    // What a full shadow takes away from each channel of level ground.
    static Vec3 Darkening(const Lighting& lighting);

private:
    // Every caster's silhouette pressed onto the ground along the sun's rays here rather than in a vertex shader, so
    // that all are one draw call: the rasteriser's cost is in its calls and its triangles.
    void Press(Batches movers, Vec3 toSun);

    RenderTarget m_Sharp{RenderTarget::Planes::Color};
    RenderTarget m_Soft{RenderTarget::Planes::Color};
    Program m_Flat;
    VertexBuffer m_Pressed{{sizeof(Vec2), {{2, VertexAttribute::Type::Float, 0}}}};
    std::vector<Vec2> m_Corners; // on the ground's x-z plane
    std::vector<uint32_t> m_Triangles;
    CoverPass m_Blur;
};

} // namespace spire
