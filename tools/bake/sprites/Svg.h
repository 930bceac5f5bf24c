// Draws the SVG that sprites are written in.
#pragma once

#include "bake/Cooker.h"
#include "engine/io/Bitmap.h"

namespace spire {

// Draws the children of `sprite`, whose coordinates run from the top left over `size`, into `pixels`.
Bitmap DrawSvg(const Element& sprite, Vec2 size, Int2 pixels, BundleBuilder& bundle);

// Adds an element to SVG that paints a picture by other means. It lies where its "x", "y", "width" and "height" say,
// or over the whole sprite; the painter gets the element without those.
struct RegisterPainter {
    RegisterPainter(std::string_view element, Bitmap (*paint)(const Element&, Int2 pixels, BundleBuilder&));
};

} // namespace spire
