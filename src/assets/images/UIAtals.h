// Sprites that share a texture, to be looked up by name.
#pragma once

#include "engine/render/Sprite.h"

namespace spire {

class Image;

class UIAtals : public Asset {
public:
    static constexpr std::string_view kKind = "atlas";

    static std::shared_ptr<UIAtals> Load(const AssetSource& source);
    void Describe(Fields& fields);

    // Null, after an error line, for a name that is not there.
    std::shared_ptr<Sprite> GetSprite(std::string_view spritename) const;
    // As the image's override sprite. A missing image is ignored.
    void SetSprite(Image* image, std::string_view spritename) const;

    std::shared_ptr<Texture> mainTexture;
    std::vector<std::shared_ptr<Sprite>> spriteLists;
};

} // namespace spire
