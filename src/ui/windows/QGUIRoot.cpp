/*
 * Looks up the canvas and its camera on first use and keeps them; a null result is not kept, so
 * later calls search again.
 */
#include "ui/windows/QGUIRoot.h"

#include "engine/scene/Scene.h"

namespace spire {

Canvas* QGUIRoot::GlobalCanvas() {
    if (s_GlobalCanvas)
        return s_GlobalCanvas;
    const SceneObject* object = Scene::Find("GlobalUI/GlobalCanvas");
    return s_GlobalCanvas = object ? object->GetComponent<Canvas>() : nullptr;
}

Camera* QGUIRoot::UICamera() {
    if (!s_UICamera && GlobalCanvas())
        s_UICamera = GlobalCanvas()->WorldCamera();
    return s_UICamera;
}

} // namespace spire
