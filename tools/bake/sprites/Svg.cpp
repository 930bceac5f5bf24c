/*
 * Turns the children of a sprite into pixels with librsvg and cairo. DrawSvg wraps them in an
 * <svg> root, Prepare swaps each registered macro for an embedded PNG, and the resulting text is
 * rendered straight into the bitmap's memory. The pixels are then converted from cairo's format to
 * straight alpha. Painters have to be registered before the first drawing that uses them.
 */
#include "bake/sprites/Svg.h"

#include "engine/scene/Fields.h"

#include <librsvg/rsvg.h>

namespace spire {
namespace {

using Painter = Bitmap (*)(const Element&, Int2, BundleBuilder&);

// The function that frees is part of the type, so the pointer carries no deleter of its own.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Made on first use, so that static registrations in other source files work in whatever order
// they run. The keys are views: the names must outlive the table.
std::map<std::string_view, Painter>& Painters() {
    static std::map<std::string_view, Painter> s_Painters;
    return s_Painters;
}

// The library passes over what it does not know, which would hide a misspelt macro.
void RequireSvgElement(const Element& element) {
    static const std::set<std::string_view> s_Known{
        "circle",  "clipPath", "defs",           "ellipse",  "filter", "g",    "line", "linearGradient", "mask", "path",
        "pattern", "polygon",  "radialGradient", "polyline", "rect",   "stop", "svg",  "symbol",         "use"};
    // "image" is not among the known names, so one written in a source is refused. Those of
    // PaintedImage go in without this check.
    if (!s_Known.contains(element.name) && !element.name.starts_with("fe"))
        throw element.Error("is neither a shape of SVG nor a macro");
}

Element PaintedImage(Element layer, Painter paint, Vec2 size, Vec2 density, BundleBuilder& bundle) {
    const Vec2 extent(ReadAttribute(layer, "width", size.x), ReadAttribute(layer, "height", size.y));
    Element image{"image",
                  {{"x", layer.Get("x", "0")},
                   {"y", layer.Get("y", "0")},
                   {"width", ToText(extent.x)},
                   {"height", ToText(extent.y)}}};
    // Has to follow the reading of the extent and precede "href", so that exactly the four placing
    // attributes go.
    for (const Element::Attribute& attribute : image.attributes)
        layer.Erase(attribute.name);

    const std::string png = paint(layer, Int2(glm::round(extent * density)), bundle).ToPng();
    const Owned<gchar, g_free> base64(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    image.Set("href", Format("data:image/png;base64,{0}", base64.get()));
    return image;
}

// Does not descend into a macro, whose children are left to its painter. The density stays the
// same at every depth, so a macro inside a scaled group is painted at the unscaled resolution.
void Prepare(Element& parent, Vec2 size, Vec2 density, BundleBuilder& bundle) {
    for (Element& child : parent.children) {
        if (const auto painter = Painters().find(child.name); painter != Painters().end()) {
            child = PaintedImage(child, painter->second, size, density, bundle);
        } else {
            RequireSvgElement(child);
            Prepare(child, size, density, bundle);
        }
    }
}

// From cairo's premultiplied ARGB.
uint32_t StraightPixel(uint32_t argb) {
    // Undoes the multiplication by alpha, rounding to nearest, and swaps red and blue: 0x80400000
    // has alpha 128 and red 64, which becomes (64 * 255 + 64) / 128 = 128, giving 0x80000080.
    // Alpha 0 is caught before the division.
    const uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) { return std::min(255u, ((argb >> shift & 255) * 255 + alpha / 2) / alpha); };
    return alpha == 0 ? 0 : channel(16) | channel(8) << 8 | channel(0) << 16 | alpha << 24;
}

} // namespace

Bitmap DrawSvg(const Element& sprite, Vec2 size, Int2 pixels, BundleBuilder& bundle) {
    // Without the aspect ratio kept, the view box fills the bitmap exactly, even where rounding to
    // whole pixels changed the proportions.
    Element svg{"svg",
                {{"xmlns", "http://www.w3.org/2000/svg"},
                 {"viewBox", Format("0 0 {0} {1}", size.x, size.y)},
                 {"preserveAspectRatio", "none"}},
                sprite.children};
    Prepare(svg, size, Vec2(pixels) / size, bundle);
    const std::string xml = svg.ToXml(false);

    Bitmap bitmap(pixels);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, pixels.x, pixels.y, pixels.x * 4));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(pixels.x), static_cast<double>(pixels.y)};

    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(xml.data()), xml.size(), &error));
    // Loading and rendering report through the same `error`; rendering is tried only once loading
    // has worked.
    if (!drawing || !rsvg_handle_render_document(drawing.get(), canvas.get(), &viewport, &error))
        throw sprite.Error("{0}", Owned<GError, g_error_free>(error)->message);

    // Finishes pending drawing before the memory is read directly.
    cairo_surface_flush(surface.get());
    for (uint32_t& pixel : bitmap.pixels)
        pixel = StraightPixel(pixel);
    return bitmap;
}

RegisterPainter::RegisterPainter(std::string_view element, Painter paint) {
    Painters()[element] = paint;
}

} // namespace spire
