/*
 * Reads an atlas from its XML description and finds its sprites by name for images.
 */
#include "assets/images/UIAtals.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"

namespace spire {
namespace {

const RegisterAsset<UIAtals> s_Atlas;

} // namespace

std::shared_ptr<UIAtals> UIAtals::Load(const AssetSource& source) {
    auto atlas = std::make_shared<UIAtals>();
    // Goes through Describe, so a new field needs only a line there; the source's bundle is passed
    // along as the context for reading.
    Fields::Of(*atlas).Read(source.Xml(), {&source.bundle});
    return atlas;
}

void UIAtals::Describe(Fields& fields) {
    fields("texture", mainTexture);
    fields("sprites", spriteLists);
}

std::shared_ptr<Sprite> UIAtals::GetSprite(std::string_view spritename) const {
    if (spritename.empty()) {
        Log::Error("GetSprite spritename IsNullOrEmpty");
        return nullptr;
    }
    // Searches in list order and past empty slots; of two sprites with the same name the first
    // wins.
    for (const auto& sprite : spriteLists) {
        if (sprite && sprite->Name() == spritename)
            return sprite;
    }
    Log::Error("GetSprite spritename not find");
    return nullptr;
}

void UIAtals::SetSprite(Image* image, std::string_view spritename) const {
    if (!image)
        return;
    // On a miss the image keeps its earlier override. GetSprite has logged an error by then, but
    // without the name, which the line below adds.
    if (auto sprite = GetSprite(spritename))
        image->SetOverrideSprite(std::move(sprite));
    else
        Log::Info("图集没有对应的图片:{0}", spritename);
}

} // namespace spire
