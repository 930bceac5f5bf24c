#include "battle/driver/IBattle.h"

#include "assets/bundles/ABLoader.h"
#include "battle/bullets/BulletManager.h"
#include "battle/combat/Buff.h"
#include "battle/combat/DamageCal.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/MonsterSpawManager.h"
#include "engine/core/Log.h"
#include "framework/timers/CounterManager.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

// A scene that is loaded already is announced after this, so that the announcement always follows the creation.
constexpr int kSameSceneDelayMs = 10;

} // namespace

void IBattle::Send(const std::string& func, const std::string& data) {
    RenderAPI::GRenderEvent().OnCallFunction(func, data);
}

void IBattle::LoadStageScene(const std::string& scene) {
    const auto ready = [this] {
        OnLoadMap();
        Send("StartGame");
    };
    if (scene == m_CurrentMapABName) {
        CounterManager::GetInstance().AddCounter(m_Alive, kSameSceneDelayMs, 1, ready);
        return;
    }
    if (!ABLoader::m_ResMgr) {
        Log::Error("the scene {0} cannot load before the bundle loader is there", scene);
        return;
    }
    m_CurrentMapABName = scene;
    ABLoader::GetInstance().LoadLevel(scene, Guarded(m_Alive, [scene, ready](bool loaded) {
                                          if (!loaded) {
                                              Log::Error("the scene {0} could not be loaded", scene);
                                              m_CurrentMapABName.clear();
                                              return;
                                          }
                                          ready();
                                      }));
}

void IBattle::CreateCombat(const std::string& spawRows) {
    m_MonsterSpawMananger = std::make_shared<MonsterSpawManager>();
    m_MonsterSpawMananger->Init(spawRows);
    m_BulletManager = std::make_shared<BulletManager>();
    Monster::Init();
    Buff::Init();
}

void IBattle::ReadCombatMap() {
    Monster::OnLoadMap();
    if (m_MonsterSpawMananger)
        m_MonsterSpawMananger->DropRowsWithoutPath();
}

void IBattle::UpdateCombat() {
    if (m_MonsterSpawMananger)
        m_MonsterSpawMananger->Update();
    Monster::StaticUpdate();
    if (m_BulletManager)
        m_BulletManager->Update();
}

void IBattle::ClearCombat() {
    Monster::Clear();
    if (m_BulletManager)
        m_BulletManager->Clear();
    if (m_MonsterSpawMananger)
        m_MonsterSpawMananger->Destroy();
}

void IBattle::ReleaseCombat() {
    if (m_MonsterSpawMananger)
        m_MonsterSpawMananger->Destroy();
    m_MonsterSpawMananger = nullptr;
    if (m_BulletManager)
        m_BulletManager->Destroy();
    m_BulletManager = nullptr;
    Monster::Clear();
    Buff::Destroy();
    // Timers, coins and loads of this battle do nothing from here on.
    m_Alive.Renew();
}

} // namespace spire
