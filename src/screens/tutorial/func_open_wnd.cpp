/*
 * Opens a feature of the running battle's save by way of a banner window. TestOpenFunc turns away
 * ids out of range and features already open, and otherwise opens the window with the id and a
 * follow-up action. OnOpen picks the banner and lets it stand; a counter then starts its flight,
 * and Finish closes the window, marks the feature, tells the listeners, saves and runs the
 * follow-up. The feature therefore still counts as closed when TestOpenFunc returns true.
 */
#include "screens/tutorial/func_open_wnd.h"

#include "battle/driver/BattleManager.h"
#include "engine/ui/tween/Tweens.h"
#include "framework/events/EventHF.h"
#include "framework/save/SaveManager.h"
#include "framework/timers/CounterManager.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<func_open_wnd, v_func_open_wnd> s_Window;

constexpr int kSpecialTower = 5001;
// The banner stands still this long before it flies to its button.
constexpr int kStillMs = 1500;
// And closes this long after it has arrived.
constexpr int kAfterFlightMs = 50;

} // namespace

bool func_open_wnd::IsOpenFunc(FuncId funcId) {
    const save_all* save = BattleManager::GetSave();
    return save && save->IsOpenFunc(funcId);
}

bool func_open_wnd::TestOpenFunc(int funcId, Action finishCall) {
    // Both enum values are bounds and not features, so an id equal to either is refused as well.
    if (funcId <= static_cast<int>(FuncId::开始) || funcId >= static_cast<int>(FuncId::结束))
        return false;
    save_all* save = BattleManager::GetSave();
    if (!save)
        return false;
    // Stands ahead of the open check, whose early return would otherwise skip the grant. An entry
    // that exists already keeps its level and star.
    if (funcId == static_cast<int>(FuncId::特殊塔)) {
        auto& towers = save->m_CardData.m_TowerLevelInfo;
        if (!towers.contains(kSpecialTower)) {
            Save_TowerLevelInfo info;
            info.m_CfgId = kSpecialTower;
            info.m_Level = 1;
            info.m_Star = 1;
            info.m_Active = 1;
            towers[kSpecialTower] = std::make_shared<Save_TowerLevelInfo>(info);
        }
    }
    if (save->IsOpenFunc(static_cast<FuncId>(funcId)))
        return false;
    UIManager::OpenWindowEX<func_open_wnd>(nullptr, {funcId, std::move(finishCall)});
    return true;
}

void func_open_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
}

void func_open_wnd::OnOpen() {
    const int funcId = Param<int>(0);
    const Action finishCall = Param<Action>(1);
    TweenPosition* flight = nullptr;
    if (UITransform* array = m_View.m_func_array) {
        int index = 0;
        for (const auto& child : array->GetObject().Children()) {
            // Banners go by child order: for feature 3 the child at index 2 is shown and the rest
            // are hidden.
            const bool mine = index++ == funcId - 1;
            child->SetActive(mine);
            if (!mine)
                continue;
            if (auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform()))
                rect->SetAnchoredPosition({0, 0});
            flight = child->GetComponent<TweenPosition>();
        }
    }
    if (flight) {
        // Both tweens are held back while the banner stands still, and the scale goes back to 1 in
        // case the shrinking has already begun.
        if (auto* shrink = flight->GetObject().GetComponent<TweenScale>()) {
            shrink->SetEnabled(false);
            flight->GetTransform().SetLocalScale(Vec3(1));
        }
        flight->SetEnabled(false);
        flight->UpdateTarget();
    }
    // A feature without a banner of its own opens all the same, so that whatever waits for it goes on.
    CounterManager::GetInstance().AddCounter(
        Opening(), kStillMs, 1, [this, flight = Handle<TweenPosition>(flight), funcId, finishCall] {
            // Read when the counter fires and not when it was set, as the banner may have gone in
            // the meantime.
            TweenPosition* tween = flight;
            if (!tween) {
                Finish(funcId, finishCall);
                return;
            }
            tween->onFinishedCall = Guarded(Opening(), [this, funcId, finishCall] {
                CounterManager::GetInstance().AddCounter(Opening(), kAfterFlightMs, 1,
                                                         [this, funcId, finishCall] { Finish(funcId, finishCall); });
            });
            tween->SetEnabled(true);
        });
}

// A copy: the call comes from a handler that closing the window may destroy.
void func_open_wnd::Finish(int funcId, Action finishCall) { // NOLINT(performance-unnecessary-value-param)
    // Keeps this object alive to the end of the function, should Close drop the last other
    // reference to it.
    const WindowPtr self = shared_from_this();
    Close();
    // Marked before the event, so that a listener asking IsOpenFunc gets true, and saved after it,
    // so that what listeners change in the save is written too.
    if (save_all* save = BattleManager::GetSave())
        save->m_FuncOpen[funcId] = true;
    EventHF::GetInstance().OnFuncOpen(funcId);
    SaveManager::GetInstance().SaveDataManual();
    if (finishCall)
        finishCall();
}

void func_open_wnd::OnClose() {
    // Sits in the close handler and not in Finish, so that a close by another way sets the battle
    // going too.
    BattleManager::Play();
}

} // namespace spire
