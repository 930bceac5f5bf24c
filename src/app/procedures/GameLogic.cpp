/*
 * Builds, steps and releases the game-logic layer, and switches between its procedures.
 * `InitStaticMemeber` creates the procedures and queues the start one; each `Update` carries out a
 * pending switch, ticks the active procedure and then updates the network. The procedures are
 * owned by the static unique pointers, while the active, previous and next ones are plain pointers
 * into them, so release has to clear those before the objects go.
 */
#include "app/procedures/GameLogic.h"

#include "app/host/Main.h"
#include "app/procedures/CGamePro_Scene.h"
#include "app/procedures/LoginLogic.h"
#include "app/procedures/StartLogic.h"
#include "battle/driver/BattleManager.h"
#include "config/GlobalSetting.h"
#include "config/store/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/Application.h"
#include "framework/events/MessageManager.h"
#include "growth/TowerGrowUpManager.h"
#include "net/NetworkManager.h"
#include "net/dispatch/PacketHandlerManager.h"
#include "screens/login/login_wnd.h"
#include "screens/tutorial/GuideManager.h"
#include "ui/common/CommonUIManager.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const ResetAfterRun s_Reset([] {
    GameLogic::s_Language.reset();
    StartLogic::m_InitAudioOk = false;
});

// What the login window and the battle's windows ask of the procedures.
void WireProcedures() {
    // The hooks look the procedures up when called, so they are valid only while those exist;
    // `ReleaseStaticMember` clears them before it frees the procedures.
    BattleManager::s_ChangeMap = [](BattleType kind) {
        if (kind == BattleType::Elite)
            GameLogic::s_ProcScene->GameChangeMap_Elite();
        else
            GameLogic::s_ProcScene->GameChangeMap_Normal();
    };
    login_wnd::m_EnterScene = [] { GameLogic::SetNextProc(GameLogic::s_ProcScene.get()); };
    login_wnd::m_StartTutorial = [] {
        const Main* host = Main::GetInstance();
        // Read at call time, so the change that `Game::Launch` makes to the flag after loading the
        // scene still counts. No host means no tutorial.
        if (host && host->m_EnableGuide)
            GuideManager::GetInstance().Init("0", 0);
        else
            GuideManager::GetInstance().SetEnable(false);
    };
}

} // namespace

std::unique_ptr<StartLogic> GameLogic::s_ProcStartApp;
std::unique_ptr<LoginLogic> GameLogic::s_ProcLogIn;
std::unique_ptr<CGamePro_Scene> GameLogic::s_ProcScene;

void GameLogic::InitStaticMemeber() {
    s_Dispatcher = &EventHF::GetInstance();
    UIManager::Init();

    s_ProcStartApp = std::make_unique<StartLogic>();
    s_ProcLogIn = std::make_unique<LoginLogic>();
    s_ProcScene = std::make_unique<CGamePro_Scene>();
    WireProcedures();

    NetworkManager::Init();
    NetworkManager::StartNetwork();
    NetworkManager::StartFightNetwork();
    if (PacketHandlerManager* handlers = NetworkManager::GetPacketHandlerManager())
        handlers->PacketHandlerMgrHF_ProcessPacket = &PacketHandlerManagerHF::ProcessPacket;

    Log::Info("==================================>>>>>>>>>>>>>>>>>RegMessages");
    // On failure the function returns before a procedure is queued, so later updates tick none.
    if (const Status tables = DataManager::Init(); !tables) {
        // Nothing can be played without the tables, so the game ends with the reason.
        Application::Fail(tables.Error());
        return;
    }
    // The launch choice wins: 2 there gives 2 whatever the setting says. `value_or` evaluates its
    // argument either way, so the setting is read even then.
    RenderAPI::InitLanguage(s_Language.value_or(Global::kLanguage.Int()));
    TowerGrowUpManager::GetInstance().Init();

    s_ProcPrev = s_ProcNext = s_ProcStartApp.get();
}

void GameLogic::ReleaseStaticMember() {
    TowerGrowUpManager::GetInstance().Destroy();
    CommonUIManager::Destroy();
    MessageManager::UnregMessages();
    MessageManagerHF::UnregMessages();
    NetworkManager::Destroy();
    DataManager::Destroy();
    // `UnInit` needs its object alive and runs after the tables are destroyed, so a procedure must
    // not depend on them there.
    if (s_ActiveProcedure)
        s_ActiveProcedure->UnInit();
    s_ProcNext = s_ActiveProcedure = s_ProcPrev = nullptr;
    BattleManager::s_ChangeMap = nullptr;
    login_wnd::m_EnterScene = nullptr;
    login_wnd::m_StartTutorial = nullptr;
    s_ProcLogIn.reset();
    s_ProcScene.reset();
    s_ProcStartApp.reset();
    s_Dispatcher = nullptr;
    UIManager::Destroy();
}

void GameLogic::Update() {
    TickActive();
    NetworkManager::Update();
}

// A new procedure gets its `Init` and first `Tick` in the same step. On the first switch nothing
// is active, so `s_ProcPrev` becomes null. Asking for the procedure already active does not
// restart it.
void GameLogic::TickActive() {
    if (s_ProcNext && s_ProcNext != s_ActiveProcedure) {
        if (s_ActiveProcedure)
            s_ActiveProcedure->UnInit();
        s_ProcPrev = s_ActiveProcedure;
        s_ActiveProcedure = s_ProcNext;
        s_ActiveProcedure->Init();
        // Cleared after `Init`, so a switch requested inside `Init` is dropped; request it from
        // `Tick` or later.
        s_ProcNext = nullptr;
    }
    if (s_ActiveProcedure)
        s_ActiveProcedure->Tick();
}

void GameLogic::SetProcedureStatus(int status) {
    if (s_ActiveProcedure)
        s_ActiveProcedure->SetStatus(status);
}

int GameLogic::GetProcedureStatus() {
    // 0 is also the status a procedure starts with, so it does not prove that none is active.
    return s_ActiveProcedure ? s_ActiveProcedure->GetStatus() : 0;
}

} // namespace spire
