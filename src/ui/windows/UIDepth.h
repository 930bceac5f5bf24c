// Makes particles, a model or a canvas inside a window follow that window's sorting order.
#pragma once

#include "engine/scene/SceneObject.h"

namespace spire {

enum class UIRenderType { UI, Particle, Model };

constexpr auto EnumNames(UIRenderType) {
    return std::array{"ui", "particle", "model"};
}

class UIDepth : public Component {
public:
    void SetOrder(int order);

    void Describe(Fields& fields) override;

    UIRenderType RenderType = UIRenderType::Particle;
    int Order = -1;
};

} // namespace spire
