/*
 * Passes a sorting order on to what draws the object: the UI type gets a canvas of its own with
 * that order, the other types set it on the renderers below.
 */
#include "ui/windows/UIDepth.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"

namespace spire {
namespace {

const RegisterComponent<UIDepth> s_Depth("UIDepth");

} // namespace

void UIDepth::SetOrder(int order) {
    Order = order;
    if (RenderType == UIRenderType::UI)
        return GetObject().GetOrAddComponent<Canvas>().SetSortingOrder(order);
    for (Renderer* renderer : GetObject().GetComponentsInChildren<Renderer>(true))
        renderer->m_SortingOrder = order;
}

void UIDepth::Describe(Fields& fields) {
    fields("type", RenderType);
}

} // namespace spire
