/*
 * Adds up frame time until the delay is over, then asks TextureManager for the picture once and
 * keeps the id to give back.
 */
#include "assets/images/TextureDelayLoader.h"

#include "assets/images/TextureManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<TextureDelayLoader> s_Loader("TextureDelayLoader");

} // namespace

void TextureDelayLoader::Destroy() {
    // The id is reset to 0, which ReturnImageSprite ignores, so OnDestroy may follow an earlier
    // Destroy.
    TextureManager::ReturnImageSprite(std::exchange(m_id, 0));
    m_Image = nullptr;
}

void TextureDelayLoader::Describe(Fields& fields) {
    fields("image", m_Image);
    fields("bundle", m_ABName);
    fields("asset", m_AssetName);
    fields("delay", m_DelayTime);
}

void TextureDelayLoader::Update() {
    m_fPastTime += Time::Delta();
    LoadWhenDue();
}

void TextureDelayLoader::LoadWhenDue() {
    // The flag is set last, only once the graphic is there and the time has come. With a delay of
    // 0.5 and frames of 0.2 seconds, the third update loads. The empty callback is needed, as
    // without one no picture is assigned.
    if (m_Image && m_fPastTime >= m_DelayTime && !std::exchange(m_bStartLoad, true))
        m_id = TextureManager::SetImageSprite({m_ABName, m_AssetName, m_Image, [](const auto&, const auto&) {}}, true);
}

} // namespace spire
