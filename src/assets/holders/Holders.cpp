/*
 * Registers the holder components under their template names and binds their fields to attributes,
 * so that templates can fill them.
 */
#include "assets/holders/Holders.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<PrefabLightmapData> s_Lightmap("PrefabLightmapData");
const RegisterComponent<PrefabCenter> s_Center("PrefabCenter");
const RegisterComponent<AssetHolder> s_AssetHolder("AssetHolder");
const RegisterComponent<StringHolder> s_StringHolder("StringHolder");

} // namespace

// Lets a field of type AnyAsset be read like the built-in kinds; it has to stand before
// AssetHolder::Describe, which uses it.
template <>
struct FieldType<AnyAsset> {
    static AnyAsset Parse(std::string_view text, const FieldContext& context) {
        // "sprite, @texture/item/coin" gives the kind "sprite" and the reference
        // "@texture/item/coin". Text without a comma is a single item, which then serves as both.
        const auto items = Split(text, ',');
        return {context.FindAsset(Trim(items.front()), Trim(items.back()))};
    }
};

void PrefabLightmapData::RendererInfo::Describe(Fields& fields) {
    fields("renderer", renderer);
    fields("index", lightmapIndex);
    fields("offsetScale", lightmapOffsetScale);
}

void PrefabLightmapData::Describe(Fields& fields) {
    fields.Records("lightmap", rendererList);
}

void PrefabCenter::Describe(Fields& fields) {
    fields("center3D", m_Center3D);
    fields("center2D", m_Center2D);
}

void AssetHolder::Describe(Fields& fields) {
    fields("asset", Asset);
}

void StringHolder::Describe(Fields& fields) {
    fields("strings", Strings);
}

} // namespace spire
