// Loads a graphic's picture a while after the graphic appears.
#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace spire {

class TextureDelayLoader : public Component {
public:
    // Gives the picture back and forgets the graphic.
    void Destroy();

    void Describe(Fields& fields) override;
    void Start() override { LoadWhenDue(); }
    void Update() override;
    void OnDestroy() override { Destroy(); }

    Handle<Graphic> m_Image;
    std::string m_ABName;
    std::string m_AssetName;
    // Seconds.
    float m_DelayTime = 0;

private:
    void LoadWhenDue();

    bool m_bStartLoad = false;
    float m_fPastTime = 0;
    int64_t m_id = 0;
};

} // namespace spire
