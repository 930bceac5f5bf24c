/*
 * Sorts incoming quads into batches by brush, then uploads all batches as one vertex array and
 * draws each with its own call. Add may put a quad into an older batch, but not past one that it
 * overlaps, so what covers what stays the same. Batches keep their order from Add through Upload
 * to Draw, which finds each one's indices by counting.
 */
#include "engine/ui/drawing/Batcher.h"

#include "engine/ui/drawing/UiShaders.h"

#include <algorithm>

namespace spire {
namespace {

VertexLayout UiVertexLayout() {
    using enum VertexAttribute::Type;
    return {sizeof(UiVertex),
            {{2, Float, offsetof(UiVertex, position)},
             {2, Float, offsetof(UiVertex, uv)},
             {2, Float, offsetof(UiVertex, local)},
             {2, Float, offsetof(UiVertex, edge)},
             {4, Byte, offsetof(UiVertex, color)}}};
}

// Two triangles a quad: 8 vertices are 2 quads and give 12 indices.
size_t IndexCount(const std::vector<UiVertex>& quads) {
    return quads.size() / 4 * 6;
}

} // namespace

bool Brush::BatchesWith(const Brush& other) const {
    if (kind != other.kind || texture != other.texture || repeats != other.repeats)
        return false;
    return material == other.material || (material && other.material && material->BatchesWith(*other.material) &&
                                          material->GetColor() == other.material->GetColor());
}

bool Batcher::Batch::Overlaps(const Rect& area) const {
    // The bounds reject most distant areas cheaply; the list then tells whether the area falls
    // into a gap between the batch's graphics.
    return bounds.Overlaps(area) && std::ranges::any_of(areas, [&](const Rect& each) { return each.Overlaps(area); });
}

Batcher::Batcher() : m_Buffer(UiVertexLayout()) {}

void Batcher::Add(const Brush& brush, std::span<const UiVertex> quads) {
    if (quads.empty())
        return;
    Rect area{quads[0].position, quads[0].position};
    for (const UiVertex& vertex : quads)
        area = area.Union({vertex.position, vertex.position});

    Batch& batch = BatchFor(brush, area);
    batch.vertices.insert(batch.vertices.end(), quads.begin(), quads.end());
    batch.areas.push_back(area);
    batch.bounds = batch.bounds.Union(area);
}

void Batcher::Draw() {
    if (m_Used == 0)
        return;
    Upload();
    size_t first = 0;
    for (const Batch& batch : std::span(m_Batches).first(m_Used)) {
        if (UiShaders::Use(batch.brush))
            m_Buffer.Draw(first, IndexCount(batch.vertices));
        // Advances even if the brush could not be used, because the skipped batch's vertices were
        // uploaded all the same.
        first += IndexCount(batch.vertices);
    }
}

Batcher::Batch& Batcher::BatchFor(const Brush& brush, const Rect& area) {
    Batch* earliest = nullptr;
    // Walks from the newest batch to the oldest. The brush is compared before the overlap, as
    // quads may join a batch they overlap: they are appended and so drawn after its contents.
    // Going further back would put them underneath. With bars in batch 0 and numbers in batch 1, a
    // new bar clear of the numbers passes 1 and joins 0.
    for (size_t i = m_Used; i-- > 0;) {
        if (m_Batches[i].brush.BatchesWith(brush))
            earliest = &m_Batches[i];
        if (m_Batches[i].Overlaps(area))
            break;
    }
    if (earliest)
        return *earliest;

    if (m_Used == m_Batches.size())
        m_Batches.emplace_back();
    Batch& batch = m_Batches[m_Used++];
    batch.brush = brush;
    // Replaces the bounds left from an earlier use, which Add would otherwise extend.
    batch.bounds = area;
    batch.vertices.clear();
    batch.areas.clear();
    return batch;
}

void Batcher::Upload() {
    m_Vertices.clear();
    for (const Batch& batch : std::span(m_Batches).first(m_Used))
        m_Vertices.insert(m_Vertices.end(), batch.vertices.begin(), batch.vertices.end());
    // The pattern depends on nothing but the quad's position, so indices are kept and only ever
    // added to. The second quad starts at 6 / 6 * 4 = 4 and gets 4, 5, 6, 4, 6, 7.
    while (m_Indices.size() < IndexCount(m_Vertices)) {
        const uint32_t first = m_Indices.size() / 6 * 4;
        m_Indices.insert(m_Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    m_Buffer.Upload(m_Vertices, std::span(m_Indices).first(IndexCount(m_Vertices)));
}

} // namespace spire
