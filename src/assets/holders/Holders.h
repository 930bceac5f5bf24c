// Components that only carry what their template gives them.
#pragma once

#include "engine/render/Renderer.h"

namespace spire {

class PrefabLightmapData : public Component {
public:
    struct RendererInfo {
        Handle<Renderer> renderer;
        int lightmapIndex = 0;
        Vec4 lightmapOffsetScale;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    std::vector<RendererInfo> rendererList;
};

class PrefabCenter : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Transform> m_Center3D;
    Handle<Transform> m_Center2D;
};

// An asset of any kind, which the template names in front of the reference: `asset="sprite, @texture/item/coin"`.
struct AnyAsset : std::shared_ptr<Asset> {};

class AssetHolder : public Component {
public:
    void Describe(Fields& fields) override;

    AnyAsset Asset;
};

class StringHolder : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> Strings;
};

} // namespace spire
