// Puts pictures from bundles onto images and raw images, and takes them back.
#pragma once

#include "engine/io/Asset.h"
#include "engine/ui/graphics/Graphic.h"

namespace spire {

struct SetImageSpriteParam {
    std::string abName;
    std::string assetName;
    Handle<Graphic> img;
    // Gets the sprite or the texture; for an image also null, when none came. Without it nothing is assigned.
    std::function<void(const SetImageSpriteParam&, const std::shared_ptr<Asset>&)> call;
};

class TextureManager {
public:
    // The id to give back, or 0 when a name is empty. With `useBlank` the graphic shows nothing in the meantime.
    static int64_t SetImageSprite(const SetImageSpriteParam& param, bool useBlank);
    // A picture that has not come yet never will. Ids below 1 are ignored.
    static void ReturnImageSprite(int64_t id);
};

// The bundles that windows take pictures from. The two folders hold a bundle for each picture.
namespace TexturePathName {

inline constexpr const char* tower_pop = "texture_set/tower_pop.jpg";
inline constexpr const char* keji = "texture_set/keji.jpg";
inline constexpr const char* tower_main = "texture_set/tower_main.jpg";
inline constexpr const char* battle_common = "texture_set/battle_common.jpg";
inline constexpr const char* item = "texture/item/";
inline constexpr const char* texture_stage = "texture/stage/";

} // namespace TexturePathName
} // namespace spire
