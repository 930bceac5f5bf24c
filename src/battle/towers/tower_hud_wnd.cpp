/*
 * Keeps a level label over one tower by listening to the global render events. Opening subscribes
 * and places the label, and closing unsubscribes. The events carry a tower id, and each handler
 * ignores ids other than its own, so several such windows can listen at once.
 */
#include "battle/towers/tower_hud_wnd.h"

#include "battle/combat/Effects.h"
#include "battle/mover/TowerMover.h"
#include "engine/scene/Camera.h"
#include "engine/ui/graphics/Text.h"
#include "framework/util/Tool.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<tower_hud_wnd> s_Window;

constexpr std::string_view kSpecialLabel = "??";

} // namespace

std::string tower_hud_wnd::GetLabel() const {
    const Text* label = m_Level;
    return label ? label->GetText() : "";
}

void tower_hud_wnd::OnInitComponent() {
    if (!m_WinObj)
        return;
    const TowerHud* hud = m_WinObj->GetComponentInChildren<TowerHud>(true);
    // Without a TowerHud, or with one that names no text, the first Text found below the window
    // serves as the label.
    m_Level = hud && hud->m_txtLevel ? hud->m_txtLevel.Get() : m_WinObj->GetComponentInChildren<Text>(true);
}

void tower_hud_wnd::OnOpen() {
    RenderEvent& events = RenderAPI::GRenderEvent();
    events.OnHudPositon.Add(this, &tower_hud_wnd::OnHudPosition);
    events.OnHudLevel.Add(this, &tower_hud_wnd::OnHudLevel);
    events.OnTowerDestroy.Add(this, &tower_hud_wnd::OnTowerDestroy);
    // The handlers compare against this id, so it must be set for events to reach the label.
    m_CareId = Param<int>(0);
    Place(Param<Vec3>(1));
    RenderAPI::SetText(m_Level.Get(), Param<std::string>(2));
}

// Must mirror the subscriptions in OnOpen.
void tower_hud_wnd::OnClose() {
    RenderEvent& events = RenderAPI::GRenderEvent();
    events.OnHudPositon.Remove(this, &tower_hud_wnd::OnHudPosition);
    events.OnHudLevel.Remove(this, &tower_hud_wnd::OnHudLevel);
    events.OnTowerDestroy.Remove(this, &tower_hud_wnd::OnTowerDestroy);
}

void tower_hud_wnd::OnHudPosition(int id, float x, float y, float z) {
    if (id == m_CareId)
        Place({x, y, z});
}

void tower_hud_wnd::Place(Vec3 world) {
    const Camera* worldCamera = TowerMover::GetCamera();
    const Camera* uiCamera = UIManager::m_UICamera;
    const SceneObject* root = m_WinObj;
    const Text* label = m_Level;
    // The label's parent is what moves, so whatever sits beside the text under it moves along. If
    // it or a camera is lacking, the label stays where it was.
    RectTransform* rect = label && label->GetObject().Parent() ? label->GetObject().Parent()->GetRect() : nullptr;
    if (!worldCamera || !uiCamera || !root || !root->GetRect() || !rect)
        return;
    rect->SetAnchoredPosition(Tool::WorldToQGUIPoint(*root->GetRect(), world, *worldCamera, *uiCamera));
}

void tower_hud_wnd::OnHudLevel(int id, int level) {
    // Level 5 shows as "5", and -1 as the special label.
    if (id == m_CareId)
        RenderAPI::SetText(m_Level.Get(), level == -1 ? std::string(kSpecialLabel) : std::to_string(level));
}

void tower_hud_wnd::OnTowerDestroy(int id) {
    if (id == m_CareId)
        UIManager::CloseWindow(shared_from_this());
}

} // namespace spire
