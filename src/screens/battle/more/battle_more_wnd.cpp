/*
 * Runs the menu behind the more button, whose entries lead to the ranking, the collection, the
 * sign-in, the daily tasks and the settings. OnOpen refreshes the marks first, then shows the
 * unlocked entries and lets a lesson point at one. Refreshing a mark here also refreshes the one
 * on the battle's right panel, so the two stay in step.
 */
#include "screens/battle/more/battle_more_wnd.h"

#include "battle/driver/BattleManager.h"
#include "config/TextId.h"
#include "engine/core/Log.h"
#include "engine/ui/events/PointerListener.h"
#include "framework/events/EventHF.h"
#include "meta/sign/SignManager.h"
#include "meta/tasks/TaskManager.h"
#include "player/PlayerBaseManager.h"
#include "screens/battle/battle_right_wnd.h"
#include "screens/tutorial/GuideSteps.h"
#include "screens/tutorial/func_open_wnd.h"
#include "ui/common/tip_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<battle_more_wnd, v_battle_more_wnd> s_Window;

// The entries that cover the battle pause it; their windows resume it as they close.
void PauseAndOpen(const char* window) {
    // The pause comes first, so the battle is already standing still while the window opens.
    BattleManager::Pause();
    UIManager::OpenWindow(window);
}

} // namespace

std::shared_ptr<battle_more_wnd> battle_more_wnd::GetInstanceAndCreate() {
    // Only a menu that is logically open is reused; a closed one that still exists is replaced.
    if (auto open = instance.lock(); open && open->IsLogicOpen())
        return open;
    auto menu = UIManager::OpenWindowEX<battle_more_wnd>();
    instance = menu;
    return menu;
}

bool battle_more_wnd::IsShowRed() {
    return TaskManager::IsShowRed() || SignManager::isCanSign();
}

void battle_more_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    // A release on the mask behind the menu closes it. The handler sits on a scene object and not
    // on this class, so it is guarded by the window.
    if (ZUIImage* mask = m_View.m_mask_image)
        PointerListener::Get(mask->GetObject()).SetReleaseHandler(Guarded(this, [this] { OnCloseWnd(); }));
    RenderAPI::AddButtonClick(m_View.m_rank_btn, [this] { OnRank(); });
    RenderAPI::AddButtonClick(m_View.m_collect_btn, [] { PauseAndOpen("collect_wnd"); });
    RenderAPI::AddButtonClick(m_View.m_sign_btn, [] { PauseAndOpen("sign_wnd"); });
    RenderAPI::AddButtonClick(m_View.m_dialy_btn, [] { PauseAndOpen("dialy_wnd"); });
    // The settings pause the battle themselves.
    RenderAPI::AddButtonClick(m_View.m_set_btn, [] { UIManager::OpenWindow("setting_wnd"); });
    RenderAPI::SetActive(m_View.m_collect_red, false);
}

void battle_more_wnd::OnOpen() {
    instance = std::static_pointer_cast<battle_more_wnd>(shared_from_this());
    EventHF::GetInstance().OnFuncOpen.Add(this, &battle_more_wnd::OnFuncOpen);
    RefreshDialyRed();
    RefreshSignRed();
    // Entries are shown or hidden before the lessons below look for a button to point at.
    UpdateOpenFunc();
    // Each lesson points at its entry, the sign-in's first when both could.
    if (!(func_open_wnd::IsOpenFunc(FuncId::签到) && GuideSteps::PointAt(901, m_View.m_sign_btn, true)) &&
        func_open_wnd::IsOpenFunc(FuncId::日常))
        GuideSteps::PointAt(1401, m_View.m_dialy_btn, true);
}

void battle_more_wnd::OnClose() {
    EventHF::GetInstance().OnFuncOpen.Remove(this, &battle_more_wnd::OnFuncOpen);
    // Clears the entry only if it is still this menu's, as a newer one may have taken its place.
    if (instance.lock().get() == this)
        instance.reset();
}

void battle_more_wnd::OnDestroy() {
    // Drops all control handles at once when the window's objects go.
    m_View = {};
}

void battle_more_wnd::RefreshDialyRed() {
    RenderAPI::SetActive(m_View.m_dialy_red, TaskManager::IsShowRed());
    // This call opens the right panel if it is not open, so a refresh can create a window.
    battle_right_wnd::GetInstanceAndCreate()->RefhreshRedPoint();
}

void battle_more_wnd::RefreshSignRed() {
    RenderAPI::SetActive(m_View.m_sign_red, SignManager::isCanSign());
    battle_right_wnd::GetInstanceAndCreate()->RefhreshRedPoint();
}

void battle_more_wnd::UpdateOpenFunc() {
    RenderAPI::SetActive(m_View.m_dialy_btn, func_open_wnd::IsOpenFunc(FuncId::日常));
    RenderAPI::SetActive(m_View.m_sign_btn, func_open_wnd::IsOpenFunc(FuncId::签到));
}

void battle_more_wnd::OnCloseWnd() {
    Close();
}

void battle_more_wnd::OnRank() {
    // Called at once with the stored id, and again once the server has answered a player without one: a second
    // call without an id means that there is no server to show the ranking.
    PlayerBaseManager::GetUuid(Guarded(this, [answers = std::make_shared<int>(0)](int64_t uuid) {
        // The count is shared by both calls of one press, and each press gets a new one. With id 0
        // the first call sees 0 earlier answers and only logs; the second sees 1 and shows the
        // tip. A stored id such as 25 opens the ranking on the first call.
        const bool answered = (*answers)++ > 0;
        if (uuid <= 0) {
            Log::Info("服务器无法连接");
            if (answered)
                tip_wnd::Show(TextId::kRankingUnreachable);
            return;
        }
        // The battle is paused only once there is a valid id, so a failed request leaves it
        // running.
        PauseAndOpen("rank_wnd");
    }));
}

} // namespace spire
