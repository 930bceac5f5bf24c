/*
 * Draws into textures through a framebuffer and lets later passes read them. Begin selects the
 * framebuffer and its viewport, and allocates textures when there are none yet or the size
 * changes. Clearing, reading and copying depth act on what is bound, so they follow Begin.
 */
#include "engine/render/gpu/RenderTarget.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace spire {
namespace {

void Attach(GpuObject& texture, GLenum attachment, GLenum format, Int2 size) {
    // Storage from glTexStorage2D can't be resized, so a new size takes a new texture.
    texture.Release();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
}

void BindTexture(GpuObject& texture, int unit, GLint filter) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // Filters belong to the texture, so each bind sets them again for its own way of reading.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

} // namespace

void RenderTarget::Begin(Int2 size) {
    // Halving a size of 1 gives 0, which becomes 1 again here.
    size = glm::max(size, 1);
    // Worked out before m_Size changes and before Name makes the framebuffer, after which both
    // tests would hold.
    const bool fits = m_Framebuffer.Exists() && size == m_Size;
    m_Size = size;
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
    if (!fits)
        Allocate();
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Free() {
    m_Framebuffer.Release();
    m_Color.Release();
    m_Depth.Release();
    m_Size = {0, 0};
}

void RenderTarget::ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTarget::ClearDepth() {
    // glClear obeys the depth mask, which an earlier draw may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Flush() {
    glFlush();
}

Bitmap RenderTarget::Read(Int2 origin, Int2 size) {
    Bitmap picture(size);
    glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL gives the bottom row first, so rows trade places: of five, 0 with 4 and 1 with 3, while 2
    // stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    return picture;
}

void RenderTarget::CopyDepth(RenderTarget& source) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.m_Framebuffer.Name());
    glBlitFramebuffer(0, 0, source.m_Size.x, source.m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    // Restored so that a later Read takes from this target and not from the source.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.Name());
}

void RenderTarget::BindColor(int unit, bool smooth) {
    BindTexture(m_Color, unit, smooth ? GL_LINEAR : GL_NEAREST);
}

void RenderTarget::BindDepth(int unit) {
    BindTexture(m_Depth, unit, GL_LINEAR);
    // This mode stays with the texture, so BindDepthValues has to turn it off again.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void RenderTarget::BindDepthValues(int unit) {
    BindTexture(m_Depth, unit, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
}

void RenderTarget::Allocate() {
    if (m_Planes != Planes::Depth)
        Attach(m_Color, GL_COLOR_ATTACHMENT0, GL_RGBA8, m_Size);
    if (m_Planes != Planes::Color)
        Attach(m_Depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, m_Size);
}

} // namespace spire
