/*
 * Runs two popups that pause the battle, one for a new build position and one for a new tower.
 * Each puts down a drag in progress, takes its close action from the parameters, pauses and plays
 * a sound. Confirming the position flies an icon from the window to its place on the map, and the
 * landing opens the position before the window closes; confirming the tower only closes. They
 * differ in who resumes the battle: the first does so itself after its action, the second only
 * when it was given no action.
 */
#include "screens/meta/rewards/new_area_unlock_wnd.h"

#include "assets/sound/AudioManager.h"
#include "battle/award/BattleSounds.h"
#include "battle/driver/BattleManager.h"
#include "battle/mover/TowerMover.h"
#include "battle/placement/PlacementManager.h"
#include "config/rows/t_towerBean.h"
#include "engine/ui/tween/Tweens.h"
#include "framework/util/Tool.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/growth/cells/ItemLooks.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<new_area_unlock_wnd, v_new_area_unlock_wnd> s_AreaWindow;
const RegisterWindow<new_tower_unlock_wnd, v_new_tower_unlock_wnd> s_TowerWindow;

// Whatever is being dragged is put down first.
void EndDrag() {
    if (TowerMover* mover = TowerMover::Current())
        mover->OnFocusChanged(false);
}

} // namespace

void new_area_unlock_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
}

void new_area_unlock_wnd::OnOpen() {
    EndDrag();
    AttributionMgr::open_func("新放置解锁");
    m_OnCloseCall = Param<Action>(0);
    IBattle* battle = BattleManager::GetBattle();
    PlacementManager* placement = battle ? battle->GetPlacementManager() : nullptr;
    // Without a battle or a placement manager this is null, and OnFly then closes at once instead
    // of flying.
    m_Area = placement ? placement->GetPlacementArea(Param<int>(1)) : nullptr;
    BattleManager::Pause();
    RenderAPI::SetActive(m_View.m_other, true);
    RenderAPI::SetActive(m_View.m_icon, false);
    RenderAPI::AddButtonClick(m_View.m_btnOk, [this] { OnFly(); });
    AudioManager::GetInstance().Play2D(BattleSounds::kNewArea);
}

void new_area_unlock_wnd::OnFly() {
    RenderAPI::SetActive(m_View.m_other, false);
    PlacementArea* area = m_Area;
    ZUIImage* icon = m_View.m_icon;
    auto* content = dynamic_cast<const RectTransform*>(GetTransform("WindowContent"));
    const Camera* world = TowerMover::GetCamera();
    const Camera* ui = UIManager::m_UICamera;
    auto* flight = icon ? icon->GetObject().GetComponent<TweenPosition>() : nullptr;
    if (!area || !content || !world || !ui || !flight) {
        // Nothing to fly to: the window closes, and what follows it goes on.
        Close();
        return;
    }
    RenderAPI::SetActive(icon, true);
    // The end marker is moved to the position's place on the map, converted from the world camera
    // to the UI one, before the flight takes up its target and starts.
    if (UITransform* end = m_View.m_end)
        if (auto* rect = dynamic_cast<RectTransform*>(&end->GetObject().GetTransform()))
            rect->SetAnchoredPosition(Tool::WorldToQGUIPoint(*content, area->Position(), *world, *ui));
    flight->UpdateTarget();
    // Set before Play, so that even a flight that ends at once still lands.
    flight->onFinishedCall = Guarded(Opening(), [this] { Land(); });
    flight->Play(true);
    if (auto* grow = icon->GetObject().GetComponent<TweenScale>())
        grow->Play(true);
}

void new_area_unlock_wnd::Land() {
    // Keeps the window alive to the end of this method, whatever OpenFightArea and Close set off.
    const WindowPtr self = shared_from_this();
    // The position that the next stage opens is the player's from here on, not for this screen alone.
    if (PlacementArea* area = m_Area)
        if (IBattle* battle = BattleManager::GetBattle())
            if (PlacementManager* placement = battle->GetPlacementManager())
                placement->OpenFightArea(area);
    Close();
}

void new_area_unlock_wnd::OnClose() {
    // The member is emptied before the call, so the action runs once even if it leads back here.
    if (const Action call = std::exchange(m_OnCloseCall, nullptr))
        call();
    BattleManager::Play();
}

void new_tower_unlock_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    SetWindowCacheTime(0);
}

void new_tower_unlock_wnd::OnOpen() {
    EndDrag();
    AttributionMgr::open_func("新塔解锁");
    // The order is the reverse of the area window's: the id comes first, the action second.
    m_OnCloseCall = Param<Action>(1);
    if (const auto* tower = t_towerBeanHF::GetConfig(Param<int>(0))) {
        ItemLooks::SetIcon(*this, m_View.m_imgIcon, tower->t_icon);
        RenderAPI::SetTextLan(m_View.m_txtName, tower->t_name);
    } else {
        RenderAPI::SetText(m_View.m_txtName, "");
    }
    BattleManager::Pause();
    RenderAPI::AddButtonClick(m_View.m_btnOk, [this] { Close(); });
    AudioManager::GetInstance().Play2D(BattleSounds::kNewTower);
}

void new_tower_unlock_wnd::OnClose() {
    // An action takes over the resuming: Play is not called after it, so whoever passes one has to
    // let the battle go on.
    if (const Action call = std::exchange(m_OnCloseCall, nullptr))
        call();
    else
        BattleManager::Play();
}

} // namespace spire
