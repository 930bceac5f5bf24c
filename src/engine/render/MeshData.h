// Triangles with painted vertices, as the baker makes them and the graphics card takes them.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"

#include <array>
#include <span>
#include <vector>

namespace spire {

struct MeshVertex {
    Vec3 position;
    std::array<int8_t, 4> normal{};
    uint32_t color = 0xffffffff;
    std::array<uint8_t, 4> finish{};
    Vec2 uv;

    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / 127.f; }
    void SetNormal(Vec3 unit);
    // Gloss is the strength of the highlight; glow is how far the colour ignores the light. Both are from 0 to 1.
    void SetFinish(float gloss, float glow);
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices; // three to a triangle, clockwise from the front

    void Append(const MeshData& other, const Mat4& placement);

    // The bytes of a mesh asset: the same shape at falling levels of detail.
    static std::string Encode(std::span<const MeshData> levels);
    static Result<std::vector<MeshData>> Decode(std::string_view bytes);
};

} // namespace spire
