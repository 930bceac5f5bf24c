/*
 * Drives the battle stage of the game, mostly by events. `Init` subscribes to the render events
 * and works out the offline award; the first tick opens the loading screen, and "StartGame" later
 * closes it and leads into `EnterBattle`. From there the battle windows open, after the award
 * window if one is due. A map change closes those windows, destroys the battle and starts another
 * from the login window's saved messages.
 */
#include "app/procedures/CGamePro_Scene.h"

#include "app/procedures/LoginLogic.h"
#include "battle/driver/BattleManager.h"
#include "config/GlobalSetting.h"
#include "framework/util/Tool.h"
#include "player/BagManager.h"
#include "screens/battle/battle_main_wnd.h"
#include "screens/battle/battle_result_wnd.h"
#include "screens/battle/battle_right_wnd.h"
#include "screens/battle/battle_stage_wnd.h"
#include "screens/battle/battle_start_wnd.h"
#include "screens/common/loading_wnd.h"
#include "screens/login/login_wnd.h"
#include "screens/meta/income/outline_getmoney_wnd.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

// The loading screen closes this long after the map is ready, and not sooner than its own least time.
constexpr int kCloseLoadingMs = 200;

} // namespace

// The object is reused at each switch, so the state is set anew here, and both handlers added must
// be removed in `UnInit` or they would be registered twice on the next entry.
void CGamePro_Scene::Init() {
    m_EnteredBattle = false;
    m_ProType = LogicType::eScene;
    m_Status = SceneStatus::StartBattleLogic;
    RenderEvent& events = RenderAPI::GRenderEvent();
    events.OnCallFunction.Add(this, &CGamePro_Scene::OnSceneEvent);
    if (BattleManager::m_Battle) {
        const int64_t lastOnline = BattleManager::m_Battle->GetInputMessages().m_BaseData.m_LastOnlineTime;
        if (lastOnline > 0) {
            m_OutLineTime = Tool::GetTimeStamp() - lastOnline;
            // The comparison is strict: with a last online time of 1000 and a clock of 4600 the
            // gap is 3600, which earns an award under a minimum of 3599 but not of 3600.
            m_HasOutLineAward = Global::kOfflineMinSeconds.Int() < m_OutLineTime;
        }
    }
    events.IsGuideGroup.Add(this, &CGamePro_Scene::IsGuideGroup);
}

void CGamePro_Scene::UnInit() {
    RenderEvent& events = RenderAPI::GRenderEvent();
    events.OnCallFunction.Remove(this, &CGamePro_Scene::OnSceneEvent);
    events.IsGuideGroup.Remove(this, &CGamePro_Scene::IsGuideGroup);
}

// Moving to `SceneLoop` at once makes the loading screen open a single time; that state then
// idles. `Login` is not set in this class and comes in through `SetStatus`.
void CGamePro_Scene::Tick() {
    switch (m_Status) {
    case SceneStatus::StartBattleLogic:
        loading_wnd::OpenLoading([] { UIManager::CloseWindow(login_wnd::kClassName); });
        m_Status = SceneStatus::SceneLoop;
        break;
    case SceneStatus::Login:
        OnLogin();
        break;
    default:
        break;
    }
}

std::string CGamePro_Scene::OnSceneEvent(const std::string& func, const std::string& data) {
    if (func == "StartGame") {
        loading_wnd::CloseLoading(kCloseLoadingMs, [this] { EnterBattle(); });
    } else if (func == "StartGameAgain") {
        OpenStartBanner();
        // The cast gives null when no stage window is open, and the refresh is then skipped.
        if (const auto stage = std::dynamic_pointer_cast<battle_stage_wnd>(m_StageWnd))
            stage->OnChangeStage();
    } else if (func == "GameChangeMap_Elite") {
        loading_wnd::OpenLoading([this] { GameChangeMap_Elite(); });
    } else if (func == "BattleResult") {
        UIManager::OpenWindowEX<battle_result_wnd>(nullptr, {data, BattleType::Normal});
    } else if (func == "BattleResultElite") {
        UIManager::OpenWindowEX<battle_result_wnd>(nullptr, {data, BattleType::Elite});
    } else if (func == "AddPieces") {
        for (const int tower : {1001, 1002, 1003, 2001})
            BagManager::AddItem(ItemType::p炮塔卡片, tower, 10000);
        BagManager::AddItem(ItemType::p炮塔建造等级, 100000, 1000);
        BagManager::AddItem(ItemType::p炮塔建造位置, 100001, 1000);
    }
    return {};
}

void CGamePro_Scene::EnterBattle() {
    m_EnteredBattle = true;
    if (!m_HasOutLineAward) {
        OpenBattleWindows();
        return;
    }
    BattleManager::Pause();
    // Cleared before the window opens, so that a later "StartGame", as after a map change, goes
    // straight to the battle windows.
    m_HasOutLineAward = false;
    // Declared as `Action` so that the parameter list stores that type and not the lambda's own,
    // which an exact-type read would not match.
    const Action onClose = [this] { OpenBattleWindows(); };
    UIManager::OpenWindowEX<outline_getmoney_wnd>(nullptr, {m_OutLineTime, onClose});
}

void CGamePro_Scene::OpenBattleWindows() {
    UIManager::SetEnableMask(true);
    m_RightWnd = battle_right_wnd::GetInstanceAndCreate();
    const Action afterOpen = [this] {
        m_StageWnd = UIManager::OpenWindowEX<battle_stage_wnd>();
        OpenStartBanner();
    };
    // The stage window and the start banner wait for the main window's callback.
    m_BattleMainWnd = UIManager::OpenWindowEX<battle_main_wnd>(nullptr, {afterOpen});
}

void CGamePro_Scene::OpenStartBanner() {
    UIManager::OpenWindowEX<battle_start_wnd>();
}

// Asking has a side effect: on a match the saved tower placement is erased. Stage 2 with group 1
// clears it and gives true; stage 2 with group 0 gives false and keeps the towers. A disabled
// guide or a missing battle leaves the save untouched.
bool CGamePro_Scene::IsGuideGroup(int) {
    if (!GuideManager::GetInstance().IsEnable() || !BattleManager::m_Battle)
        return false;
    save_all& save = BattleManager::m_Battle->GetInputMessages();
    const int stage = BattleManager::m_Battle->GetCurStage();
    const int group = save.m_BaseData.m_GuideGroup;
    // The first two tutorial groups teach on an empty map.
    if ((stage == 1 && group == 0) || (stage == 2 && group == 1)) {
        save.m_CardData.m_TowerSceneInfo.clear();
        return true;
    }
    return false;
}

void CGamePro_Scene::GameChangeMap_Normal() {
    ChangeMap(static_cast<int>(BattleType::Normal));
}

void CGamePro_Scene::GameChangeMap_Elite() {
    ChangeMap(static_cast<int>(BattleType::Elite));
}

void CGamePro_Scene::ChangeMap(int battleType) {
    // `exchange` empties the member before the close runs, so code reached from the close cannot
    // find the old window through it.
    UIManager::CloseWindow(std::exchange(m_BattleMainWnd, nullptr));
    UIManager::CloseWindow(std::exchange(m_StageWnd, nullptr));
    UIManager::CloseWindow(std::exchange(m_RightWnd, nullptr));
    BattleManager::Destroy();
    // Without saved messages the old battle is still gone and no new one starts.
    if (login_wnd::m_BattleInputMessages)
        BattleManager::Init(login_wnd::m_BattleInputMessages, static_cast<BattleType>(battleType));
}

void CGamePro_Scene::OnLogin() {
    BattleManager::Destroy();
    // The switch waits for the next logic step, so `UnInit` does not run in the middle of this
    // object's `Tick`.
    SetNextProc(s_ProcLogIn.get());
}

} // namespace spire
