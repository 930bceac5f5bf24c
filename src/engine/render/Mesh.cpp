/*
 * Holds a mesh at its levels of detail and draws many instances of it together. The constructor
 * measures the radius from the fine level; `Draw` picks the level, makes and fills its buffer when
 * it is first needed, and sends the instances.
 */
#include "engine/render/Mesh.h"

namespace spire {
namespace {

const RegisterAsset<Mesh> s_Mesh;

std::unique_ptr<VertexBuffer> MakeBuffer() {
    using enum VertexAttribute::Type;
    const VertexLayout vertex{sizeof(MeshVertex),
                              {{3, Float, offsetof(MeshVertex, position)},
                               {4, SignedByte, offsetof(MeshVertex, normal)},
                               {4, Byte, offsetof(MeshVertex, color)},
                               {4, Byte, offsetof(MeshVertex, finish)},
                               {2, Float, offsetof(MeshVertex, uv)}}};
    VertexLayout instance{sizeof(MeshInstance)};
    // Reads an instance as a run of four-float vectors, so `MeshInstance` must hold floats alone
    // and its size be a multiple of a `Vec4`.
    for (size_t offset = 0; offset < sizeof(MeshInstance); offset += sizeof(Vec4))
        instance.attributes.push_back({4, Float, offset});
    return std::make_unique<VertexBuffer>(vertex, instance);
}

MeshData MakeQuad() {
    MeshData quad{.indices = {0, 1, 2, 0, 2, 3}};
    // Starts with uv (0, 0) at the top left, (-0.5, 0.5), and goes on clockwise; v grows
    // downwards.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        quad.vertices.push_back({.position = {uv.x - 0.5f, 0.5f - uv.y, 0}, .uv = uv});
        quad.vertices.back().SetNormal(-kForward);
    }
    return quad;
}

} // namespace

Mesh::Mesh(std::vector<MeshData> levels) : m_Levels(std::move(levels)) {
    const std::vector<MeshVertex>& vertices = Data(MeshDetail::Fine).vertices;
    if (vertices.empty())
        return;
    Vec3 min = vertices[0].position, max = min;
    for (const MeshVertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // Measured from the centre of the box, not from the origin. The quad gives half its diagonal,
    // about 0.71.
    for (const MeshVertex& vertex : vertices)
        m_Radius = std::max(m_Radius, Distance(vertex.position, (min + max) / 2.f));
}

MeshInstance::MeshInstance(const Mat4& world, Color color) : tint(color) {
    // glm indexes by column first. The fourth row is dropped, so `world` must be affine; a move by
    // 5 along x makes row 0 (1, 0, 0, 5).
    for (int row = 0; row < 3; ++row)
        worldRows[row] = {world[0][row], world[1][row], world[2][row], world[3][row]};
}

std::shared_ptr<Mesh> Mesh::Load(const AssetSource& source) {
    auto levels = MeshData::Decode(source.bytes);
    if (!levels)
        throw Failure("{0}: {1}", source.where, levels.Error());
    return std::make_shared<Mesh>(std::move(*levels));
}

const std::shared_ptr<Mesh>& Mesh::Quad() {
    static const auto s_Quad = std::make_shared<Mesh>(std::vector{MakeQuad()});
    return s_Quad;
}

void Mesh::Draw(MeshDetail detail, const std::vector<MeshInstance>& instances) {
    const MeshData& data = Data(detail);
    if (data.indices.empty() || instances.empty())
        return;
    std::unique_ptr<VertexBuffer>& buffer = m_Buffers[LevelOf(detail)];
    if (!buffer)
        buffer = MakeBuffer();
    // The vertices stay in `m_Levels`, so a buffer that is not uploaded can be filled from them at
    // a later draw too.
    if (!buffer->IsUploaded())
        buffer->Upload(data.vertices, data.indices);
    buffer->DrawInstances(instances);
}

} // namespace spire
