// Where and how a model stands inside a window.
#pragma once

#include "ui/controls/MaskEx.h"
#include "ui/windows/UIDepth.h"

namespace spire {

struct UIShowGameObject {
    // Puts the model in its place. Null is the one shown before.
    void OnShow(SceneObject* showObj);

    // For whoever loads the model.
    std::string ABName, AssetName;
    int64_t ResId = -1;

    Vec3 Position, Rotation, Scale{1};
    Handle<Transform> Parent;
    Handle<spire::MaskEx> MaskEx;
    Handle<spire::UIDepth> UIDepth;
    Handle<SceneObject> ShowObj;
};

} // namespace spire
