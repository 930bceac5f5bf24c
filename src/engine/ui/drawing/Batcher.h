// Gathers the quads of many graphics into few draw calls, without changing the picture.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/gpu/VertexBuffer.h"

namespace spire {

class Material;
class Texture;

struct UiVertex {
    Vec2 position; // in view space
    Vec2 uv;
    Vec2 local; // in the graphic's own space
    // For glyphs: coverage is the distance field's value times x, plus y.
    Vec2 edge;
    uint32_t color = 0; // premultiplied
};

// What quads must have in common to be drawn by one call.
struct Brush {
    // Each has a program of its own, so that a pixel pays for no more than it needs.
    enum class Kind { Solid, Picture, Glyphs };

    Kind kind = Kind::Solid;
    Texture* texture = nullptr;
    bool repeats = false;
    const Material* material = nullptr;

    bool BatchesWith(const Brush& other) const;
};

class Batcher {
public:
    Batcher();

    void Clear() { m_Used = 0; }
    // Four vertices a quad. They join the earliest batch of their brush that nothing they overlap comes after, so
    // sixty health bars with numbers on them are two calls and not a hundred and twenty.
    void Add(const Brush& brush, std::span<const UiVertex> quads);
    void Draw();

private:
    struct Batch {
        Brush brush;
        std::vector<UiVertex> vertices;
        std::vector<Rect> areas;
        Rect bounds;

        bool Overlaps(const Rect& area) const;
    };

    Batch& BatchFor(const Brush& brush, const Rect& area);
    void Upload();

    // Those past `m_Used` are kept for their memory.
    std::vector<Batch> m_Batches;
    size_t m_Used = 0;
    std::vector<UiVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    VertexBuffer m_Buffer;
};

} // namespace spire
