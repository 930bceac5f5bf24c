#include "ui/behaviours/UIShowGameObject.h"

#include "framework/platform/MonoTool.h"

namespace spire {

void UIShowGameObject::OnShow(SceneObject* showObj) {
    if (showObj)
        ShowObj = showObj;
    if (!ShowObj || !Parent)
        return;
    ShowObj->SetParent(&Parent->GetObject());
    Transform& transform = ShowObj->GetTransform();
    transform.SetLocalEulerAngles(Rotation);
    transform.SetLocalScale(Scale);
    transform.SetLocalPosition(Position);
    // First, because the layer and the mask pass over what is switched off.
    ShowObj->SetActive(true);
    MonoTool::SetLayer(ShowObj, true, Layers::kUI);
    if (MaskEx)
        MaskEx->OnUpdate();
    if (UIDepth)
        UIDepth->SetOrder(UIDepth->Order);
}

} // namespace spire
