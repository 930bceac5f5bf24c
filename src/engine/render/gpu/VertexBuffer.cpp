/*
 * Keeps vertices, indices and instance data in buffers, with a vertex array that records how
 * attributes read them. Uploading and indexed drawing both start by binding that array, which sets
 * it up the first time in a run. Instance data is replaced at each instanced draw, while vertices
 * and indices stay until the next upload.
 */
#include "engine/render/gpu/VertexBuffer.h"

#include <epoxy/gl.h>

#include <array>

namespace spire {
namespace {

void PointAttributes(const VertexLayout& layout, GpuObject& buffer, GLuint location, GLuint divisor) {
    // In the order of VertexAttribute::Type, whose value is the index.
    constexpr std::array<GLenum, 3> kTypes{GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE};
    // Each attribute pointer remembers the buffer bound here at the time of the call.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    for (const VertexAttribute& attribute : layout.attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, kTypes[static_cast<size_t>(attribute.type)],
                              attribute.type != VertexAttribute::Type::Float, layout.stride,
                              // GL takes the offset into the bound buffer as a pointer.
                              reinterpret_cast<const void*>(attribute.offset)); // NOLINT(performance-no-int-to-ptr)
        // Divisor 0 steps on with each vertex, 1 with each instance.
        glVertexAttribDivisor(location++, divisor);
    }
}

void Fill(GLenum target, GpuObject& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, bytes.size(), bytes.data(), GL_DYNAMIC_DRAW);
}

} // namespace

VertexBuffer::VertexBuffer(VertexLayout vertex, VertexLayout instance)
    : m_VertexLayout(std::move(vertex)), m_InstanceLayout(std::move(instance)) {}

void VertexBuffer::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    // The index buffer's binding is part of the vertex array, so the array has to be bound before
    // the indices are filled.
    Bind();
    Fill(GL_ARRAY_BUFFER, m_Vertices, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_Indices, std::as_bytes(indices));
    m_IndexCount = indices.size();
}

void VertexBuffer::Draw(size_t firstIndex, size_t indexCount) {
    Bind();
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   // GL takes the offset into the bound buffer as a pointer.
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t))); // NOLINT(performance-no-int-to-ptr)
    ++s_DrawCalls;
}

void VertexBuffer::DrawInstances(std::span<const std::byte> instances) {
    Bind();
    Fill(GL_ARRAY_BUFFER, m_Instances, instances);
    // The count comes from the bytes: 96 at a stride of 48 make two instances.
    glDrawElementsInstanced(GL_TRIANGLES, m_IndexCount, GL_UNSIGNED_INT, nullptr,
                            instances.size() / m_InstanceLayout.stride);
    ++s_DrawCalls;
}

void VertexBuffer::DrawCover() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++s_DrawCalls;
}

void VertexBuffer::Bind() {
    const bool isNew = !m_Array.Exists();
    glBindVertexArray(m_Array.Name());
    if (!isNew)
        return;
    PointAttributes(m_VertexLayout, m_Vertices, 0, 0);
    // Locations carry on after the vertex's: with two of those, the instance's start at 2. An
    // empty layout adds none.
    PointAttributes(m_InstanceLayout, m_Instances, m_VertexLayout.attributes.size(), 1);
}

} // namespace spire
