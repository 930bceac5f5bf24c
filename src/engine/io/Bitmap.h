// A picture in memory, and its PNG form.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"

#include <vector>

namespace spire {

struct Bitmap {
    static constexpr int kMaxSide = 4096;

    Int2 size;
    // Top row first. Each is a `Color::Pack()`, with straight alpha.
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    explicit Bitmap(Int2 extent, uint32_t fill = 0)
        : size(extent), pixels(static_cast<size_t>(extent.x) * static_cast<size_t>(extent.y), fill) {}

    uint32_t& At(int x, int y) { return pixels[Index(x, y)]; }
    uint32_t At(int x, int y) const { return pixels[Index(x, y)]; }
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x);
    }

    // `where` names the bytes in errors.
    static Result<Bitmap> FromPng(std::string_view bytes, std::string_view where);
    std::string ToPng() const;
};

} // namespace spire
