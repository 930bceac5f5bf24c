// Textures to draw into: colour, depth or both.
#pragma once

#include "engine/io/Bitmap.h"
#include "engine/render/gpu/GpuObject.h"

namespace spire {

class RenderTarget {
public:
    enum class Planes { Color, Depth, ColorAndDepth };

    explicit RenderTarget(Planes planes) : m_Planes(planes) {}

    // Draw calls go here from now on. What it held is lost when the size is new.
    void Begin(Int2 size);
    // Gives back what it holds; the next `Begin` makes it anew.
    void Free();
    // Of the target begun last. Depth becomes the farthest.
    static void ClearColor(Color color);
    static void ClearDepth();
    // The colours of the target begun last, as they are stored. `origin` is the bottom left corner.
    static Bitmap Read(Int2 origin, Int2 size);
    // Gives this target, which must be the one begun last, the other's depth.
    void CopyDepth(RenderTarget& source);
    // Hands what was asked for so far to the rasteriser's threads, without waiting for it, so that they draw it while
    // this thread goes on to the next pass.
    static void Flush();

    void BindColor(int unit, bool smooth = true);
    // For a sampler2DShadow.
    void BindDepth(int unit);
    // For a sampler2D, which reads the depths themselves.
    void BindDepthValues(int unit);

    Int2 Size() const { return m_Size; }

private:
    void Allocate();

    Planes m_Planes;
    Int2 m_Size{0, 0};
    GpuObject m_Framebuffer{GpuObject::Kind::Framebuffer};
    GpuObject m_Color{GpuObject::Kind::Texture};
    GpuObject m_Depth{GpuObject::Kind::Texture};
};

} // namespace spire
