// Indexed triangles on the graphics card, with optional data per instance.
#pragma once

#include "engine/render/gpu/GpuObject.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace spire {

struct VertexAttribute {
    // Bytes reach the shader as 0..1, signed bytes as -1..1.
    enum class Type { Float, Byte, SignedByte };

    int components;
    Type type;
    size_t offset;
};

struct VertexLayout {
    size_t stride = 0;
    std::vector<VertexAttribute> attributes;
};

class VertexBuffer {
public:
    // Attributes take the shader locations from 0 in order: the vertex's first, then the instance's.
    explicit VertexBuffer(VertexLayout vertex, VertexLayout instance = {});

    bool IsUploaded() const { return m_Array.Exists(); }

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
        Upload(std::as_bytes(std::span(vertices)), indices);
    }

    // Each is one draw call with the program in use.
    void Draw(size_t firstIndex, size_t indexCount);
    template <class Instance>
    void DrawInstances(const std::vector<Instance>& instances) {
        DrawInstances(std::as_bytes(std::span(instances)));
    }

    // One triangle that covers the target, for a vertex shader that works from gl_VertexID alone.
    static void DrawCover();

    // Since the start of the process.
    static int64_t DrawCalls() { return s_DrawCalls; }

private:
    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices);
    void DrawInstances(std::span<const std::byte> instances);
    void Bind();

    static inline int64_t s_DrawCalls = 0;

    VertexLayout m_VertexLayout, m_InstanceLayout;
    GpuObject m_Array{GpuObject::Kind::VertexArray};
    GpuObject m_Vertices{GpuObject::Kind::Buffer};
    GpuObject m_Indices{GpuObject::Kind::Buffer};
    GpuObject m_Instances{GpuObject::Kind::Buffer};
    size_t m_IndexCount = 0;
};

} // namespace spire
