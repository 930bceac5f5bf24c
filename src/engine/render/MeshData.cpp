/*
 * Merges meshes and turns levels of detail into bytes and back. Each level is written as its
 * vertices and then its indices, each array being a 32-bit count followed by the raw items, so
 * both directions must keep that order. The number of levels is not stored: reading goes on until
 * the bytes run out or eight levels are read.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <cstring>

namespace spire {
namespace {

template <class T>
void WriteArray(const std::vector<T>& items, std::string& bytes) {
    const auto count = static_cast<uint32_t>(items.size());
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
}

template <class T>
bool ReadArray(std::string_view& bytes, std::vector<T>& items) {
    uint32_t count = 0;
    if (bytes.size() < sizeof count)
        return false;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    // Dividing avoids an overflow that multiplying a huge count could bring. With 10 bytes left
    // and 4-byte items, 10 / 4 = 2, so a count of 3 is refused before anything is allocated.
    if (bytes.size() / sizeof(T) < count)
        return false;
    items.resize(count);
    std::copy_n(bytes.data(), count * sizeof(T), reinterpret_cast<char*>(items.data()));
    bytes.remove_prefix(count * sizeof(T));
    return true;
}

} // namespace

void MeshVertex::SetNormal(Vec3 unit) {
    for (int axis = 0; axis < 3; ++axis)
        normal[axis] = static_cast<int8_t>(RoundToInt(unit[axis] * 127));
}

void MeshVertex::SetFinish(float gloss, float glow) {
    finish = {static_cast<uint8_t>(Clamp01(gloss) * 255), static_cast<uint8_t>(Clamp01(glow) * 255)};
}

void MeshData::Append(const MeshData& other, const Mat4& placement) {
    const auto first = static_cast<uint32_t>(vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = TransformPoint(placement, vertex.position);
        // The w of 0 keeps the placement's translation out, and normalising removes its scale, as
        // the stored bytes hold lengths up to 1.
        vertex.SetNormal(Normalized(Vec3(placement * Vec4(vertex.Normal(), 0))));
        vertices.push_back(vertex);
    }
    // With 4 vertices already present, the other mesh's index 0 becomes 4.
    for (const uint32_t index : other.indices)
        indices.push_back(first + index);
}

std::string MeshData::Encode(std::span<const MeshData> levels) {
    std::string bytes;
    for (const MeshData& level : levels) {
        WriteArray(level.vertices, bytes);
        WriteArray(level.indices, bytes);
    }
    return bytes;
}

Result<std::vector<MeshData>> MeshData::Decode(std::string_view bytes) {
    constexpr size_t kMostLevels = 8;
    std::vector<MeshData> levels;
    // The body runs at least once, so empty input fails instead of giving a mesh without levels.
    do {
        MeshData& level = levels.emplace_back();
        if (!ReadArray(bytes, level.vertices) || !ReadArray(bytes, level.indices))
            return Failure("the mesh is cut short");
        const auto isVertex = [&](uint32_t index) { return index < level.vertices.size(); };
        if (level.indices.size() % 3 != 0 || !std::ranges::all_of(level.indices, isVertex))
            return Failure("the mesh has a broken triangle");
    } while (!bytes.empty() && levels.size() < kMostLevels);
    return levels;
}

} // namespace spire
