// Components that only mark an object, or hold values for whoever looks them up.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"

namespace spire {

class UIWindow : public Component {};

class UIId : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    int Id = 0;
};

// A camera, and the picture that it is meant to draw into.
class UIRTRenderer : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<spire::Camera> Camera;
    std::shared_ptr<spire::Texture> Texture;
    int Width = 128;
    int Height = 128;
    int Depth = 2;
    int Format = 0;
};

} // namespace spire
