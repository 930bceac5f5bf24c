// A shape that renderers draw, at up to four levels of detail.
#pragma once

#include "engine/io/Asset.h"
#include "engine/render/MeshData.h"
#include "engine/render/gpu/VertexBuffer.h"

namespace spire {

// In the order of a mesh asset's levels: for windows and icons, for the two qualities, and for shadows.
enum class MeshDetail { CloseUp, Fine, Coarse, Silhouette };
inline constexpr std::array kMeshDetails{MeshDetail::CloseUp, MeshDetail::Fine, MeshDetail::Coarse,
                                         MeshDetail::Silhouette};

constexpr auto EnumNames(MeshDetail) {
    return std::array{"closeUp", "fine", "coarse", "silhouette"};
}

struct MeshInstance {
    std::array<Vec4, 3> worldRows;
    Color tint;

    MeshInstance(const Mat4& world, Color color);

    friend bool operator==(const MeshInstance&, const MeshInstance&) = default;
};

class Mesh : public Asset {
public:
    static constexpr std::string_view kKind = "mesh";
    static constexpr bool kStandsAlone = true;

    // At least one level. The last stands in for those that are missing.
    explicit Mesh(std::vector<MeshData> levels);

    static std::shared_ptr<Mesh> Load(const AssetSource& source);
    // A square of side 1 about the origin of the x-y plane, with its front to -z.
    static const std::shared_ptr<Mesh>& Quad();

    const MeshData& Data(MeshDetail detail = MeshDetail::Fine) const { return m_Levels[LevelOf(detail)]; }
    // Of the sphere about the middle of its box that holds the fine level.
    float Radius() const { return m_Radius; }

    // One draw call with the program in use.
    void Draw(MeshDetail detail, const std::vector<MeshInstance>& instances);

private:
    size_t LevelOf(MeshDetail detail) const { return std::min(static_cast<size_t>(detail), m_Levels.size() - 1); }

    std::vector<MeshData> m_Levels;
    float m_Radius = 0;
    std::array<std::unique_ptr<VertexBuffer>, kMeshDetails.size()> m_Buffers;
};

} // namespace spire
