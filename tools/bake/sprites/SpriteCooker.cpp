// A <sprite> with a texture of its own, and an <atlas> of many that share one.
#include "assets/images/UIAtals.h"
#include "bake/sprites/Svg.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

#include <stb_rect_pack.h>

namespace spire {
namespace {

// Pixels per unit of a sprite's size, unless an attribute says otherwise: a size of 100 by 40 is
// drawn at 150 by 60 pixels.
constexpr float kDefaultDensity = 1.5f;
// Each sprite's edge is repeated this far, so that filtering and smaller mipmaps do not reach its neighbour.
constexpr int kMargin = 3;

// Keeps the source element because AddSprite later needs its name, border and place. Draw leaves
// `corner` out, so a sprite with a texture of its own lies at the origin; for an atlas, Pack sets
// it.
struct Drawing {
    Element source;
    Vec2 size;
    Bitmap bitmap;
    // Of its top left pixel in the texture.
    Int2 corner;
};

Drawing Draw(const Element& source, float density, BundleBuilder& bundle) {
    std::string name;
    Vec2 size;
    Vec4 border;
    Fields fields;
    fields("name", name);
    fields("size", size);
    fields("border", border);
    fields("density", density);
    // The children are not handed over here: they are the picture, which DrawSvg takes from
    // `source` itself.
    fields.Read({source.name, source.attributes, {}, source.text, source.where});

    // Must come before DrawSvg, which divides by `size`: a side of 0 ends here as an error. At
    // density 1.5, a side of 33 gives 49.5 and so 50 pixels.
    const Int2 pixels(glm::round(size * density));
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > Bitmap::kMaxSide)
        throw source.Error("needs a size that gives 1 to {0} pixels a side", Bitmap::kMaxSide);
    return {source, size, DrawSvg(source, size, pixels, bundle)};
}

// Writes the sprite's place as shares of the texture, without the margin. A bitmap of 58 by 26 at
// corner 3, 3 in a texture of 64 by 32 runs from 3/64, 3/32 to 61/64, 29/32. "size" stays in the
// source's units, so the density changes only the sharpness.
void AddSprite(const Drawing& drawing, std::string_view texture, Int2 textureSize, BundleBuilder& bundle) {
    const auto text = [](Vec2 v) { return Format("{0} {1}", v.x, v.y); };
    const Element sprite{.name = "sprite",
                         .attributes = {{"texture", Format("@:{0}", texture)},
                                        {"from", text(Vec2(drawing.corner) / Vec2(textureSize))},
                                        {"to", text(Vec2(drawing.corner + drawing.bitmap.size) / Vec2(textureSize))},
                                        {"size", text(drawing.size)},
                                        {"border", drawing.source.Get("border", "0")}},
                         .where = drawing.source.where};
    bundle.AddXml(sprite, bundle.NameOf(drawing.source), Sprite::kKind);
}

void CookSprite(const Element& source, BundleBuilder& bundle) {
    const Drawing drawing = Draw(source, kDefaultDensity, bundle);
    const std::string name = bundle.NameOf(source);
    // Texture and sprite go by the same name; their kinds tell them apart.
    bundle.Add(source, name, Texture::kKind, drawing.bitmap.ToPng());
    AddSprite(drawing, name, drawing.bitmap.size, bundle);
}

// Gives each drawing its corner, and returns the size that they take together; nothing when they do not fit.
std::optional<Int2> Pack(std::vector<Drawing>& drawings, int side) {
    std::vector<stbrp_rect> places;
    for (const Drawing& drawing : drawings)
        places.push_back({.w = drawing.bitmap.size.x + 2 * kMargin, .h = drawing.bitmap.size.y + 2 * kMargin});
    // One node for each pixel of the width lets the packer place widths exactly. The context
    // points into this vector, which must outlive the packing.
    std::vector<stbrp_node> nodes(static_cast<size_t>(side));
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), side);
    if (!stbrp_pack_rects(&context, places.data(), static_cast<int>(places.size())))
        return std::nullopt;

    // Starts at 1, so that an atlas without sprites still gets a page of one pixel.
    Int2 used(1);
    for (size_t i = 0; i < drawings.size(); ++i) {
        // The packer keeps the order of `places`, so the index still matches. Its position is that
        // of the rectangle with margins, and the picture begins `kMargin` further in.
        drawings[i].corner = Int2(places[i].x, places[i].y) + kMargin;
        used = glm::max(used, drawings[i].corner + drawings[i].bitmap.size + kMargin);
    }
    return used;
}

// Clamping repeats the edge: with a width of 10, x runs from -3 to 12 and reads columns 0 to 9.
// The writes stay on the page because Pack reserved the margin on both sides.
void Paste(const Drawing& drawing, Bitmap& page) {
    const Int2 size = drawing.bitmap.size;
    for (int y = -kMargin; y < size.y + kMargin; ++y) {
        for (int x = -kMargin; x < size.x + kMargin; ++x) {
            page.At(drawing.corner.x + x, drawing.corner.y + y) =
                drawing.bitmap.At(glm::clamp(x, 0, size.x - 1), glm::clamp(y, 0, size.y - 1));
        }
    }
}

void CookAtlas(const Element& source, BundleBuilder& bundle) {
    std::vector<Element> shared;
    std::vector<Drawing> drawings;
    for (Element child : source.children) {
        if (child.name == "defs") {
            shared.push_back(std::move(child));
        } else if (child.name == "sprite") {
            // A sprite sees just the <defs> that stand before it in the atlas. They go in front of
            // its own children.
            child.children.insert(child.children.begin(), shared.begin(), shared.end());
            drawings.push_back(Draw(child, ReadAttribute(source, "density", kDefaultDensity), bundle));
        } else {
            throw child.Error("an atlas holds only <sprite> and <defs>");
        }
    }

    std::optional<Int2> size;
    // Tries squares of 128, 256, 384 and so on, and takes the first that holds everything. The
    // page is then cut to the part in use, so it need not be square.
    for (int side = 128; !size && side <= Bitmap::kMaxSide; side += 128)
        size = Pack(drawings, side);
    if (!size)
        throw source.Error("its sprites do not fit into {0} pixels a side", Bitmap::kMaxSide);

    const std::string name = bundle.NameOf(source);
    Bitmap page(*size);
    std::vector<std::string> references;
    for (const Drawing& drawing : drawings) {
        Paste(drawing, page);
        AddSprite(drawing, name, page.size, bundle);
        references.push_back("@:" + bundle.NameOf(drawing.source));
    }
    bundle.AddXml({"atlas", {{"texture", "@:" + name}, {"sprites", Join(references, ",")}}, {}, {}, source.where}, name,
                  UIAtals::kKind);
    bundle.Add(source, name, Texture::kKind, page.ToPng());
}

const RegisterCooker s_Sprite("sprite", CookSprite);
const RegisterCooker s_Atlas("atlas", CookAtlas);

} // namespace
} // namespace spire
