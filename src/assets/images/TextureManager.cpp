/*
 * Loads a sprite or a texture, depending on the graphic, and assigns it when it comes.
 * SetImageSprite files each request under its load index and returns that as the id;
 * ReturnImageSprite takes the request out by the id and unloads it. Each id other than 0 is
 * therefore to be given back once.
 */
#include "assets/images/TextureManager.h"

#include "assets/bundles/ABLoader.h"
#include "engine/core/Statics.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"

namespace spire {
namespace {

struct Requests : Singleton<Requests> {
    std::map<int64_t, ABRequestPtr> m_IdRequests;
};

// Without a picture the graphic keeps what it shows, and a graphic that is null or of another type
// is left alone.
void SetImageImp(Graphic* graphic, const std::shared_ptr<Asset>& picture) {
    if (!picture)
        return;
    if (auto* raw = dynamic_cast<RawImage*>(graphic))
        raw->SetTexture(std::dynamic_pointer_cast<Texture>(picture));
    else if (auto* image = dynamic_cast<Image*>(graphic))
        image->SetSprite(std::dynamic_pointer_cast<Sprite>(picture));
}

// A raw image takes a texture, so it gets the one behind the blank sprite.
void ShowBlank(Graphic* graphic, bool raw) {
    const auto blank = Resources::Load<Sprite>("blank");
    if (!blank)
        Log::Error(blank.Error());
    else if (raw)
        SetImageImp(graphic, (*blank)->m_Texture);
    else
        SetImageImp(graphic, *blank);
}

} // namespace

int64_t TextureManager::SetImageSprite(const SetImageSpriteParam& param, bool useBlank) {
    if (param.abName.empty() || param.assetName.empty())
        return ABLoader::IdNone;
    // Settled once, here, since it picks both the kind of asset to load and how a failure is
    // handled. A null graphic counts as not raw.
    const bool raw = dynamic_cast<RawImage*>(param.img.Get()) != nullptr;
    if (useBlank)
        ShowBlank(param.img, raw);

    // Captures a copy of the parameters, as the caller's may be gone when the picture comes.
    const auto onLoadedAtlas = [param, raw](const ResData& data) {
        if (!data.m_Obj)
            Log::Error("图集或者图片加载失败");
        if (!param.call || (raw && !data.m_Obj))
            return;
        SetImageImp(param.img, data.m_Obj);
        param.call(param, data.m_Obj);
    };
    const ABRequestPtr request = ABLoader::GetInstance().LoadAssetAsync(raw ? Texture::kKind : Sprite::kKind,
                                                                        param.abName, param.assetName, onLoadedAtlas);
    Requests::GetInstance().m_IdRequests[request->LoadIndex] = request;
    return request->LoadIndex;
}

void TextureManager::ReturnImageSprite(int64_t id) {
    if (id < 1)
        return;
    // Extracting removes the entry, so a second return of the same id is logged and unloads
    // nothing twice.
    const auto request = Requests::GetInstance().m_IdRequests.extract(id);
    if (!request)
        Log::Error("需要释放的图片资源id不存在{0}", id);
    else if (ABLoader::m_ResMgr)
        ABLoader::m_ResMgr->UnloadPrefab(request.mapped());
}

} // namespace spire
