/*
 * Runs what the kinds of battle share: it loads the stage scene, builds the managers, steps them
 * each frame and takes them down. Once the scene is there, OnLoadMap and the StartGame command
 * follow, and ReadMap reads towers and paths from the map. Tower, Monster and Buff are driven
 * through static calls, so they are initialised and cleared here together with the managers that
 * the battle owns. Load callbacks and timers are tied to m_Alive, whose renewal at release cuts
 * them off.
 */
#include "battle/driver/IBattle.h"

#include "assets/bundles/ABLoader.h"
#include "battle/award/BattleAward.h"
#include "battle/bullets/BulletManager.h"
#include "battle/combat/Buff.h"
#include "battle/combat/DamageCal.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/MonsterSpawManager.h"
#include "battle/mover/AutoTower.h"
#include "battle/mover/TowerMover.h"
#include "battle/placement/PlacementManager.h"
#include "battle/skill/WorldSkill.h"
#include "battle/towers/Tower.h"
#include "config/rows/t_globalBean.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/timers/CounterManager.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

// A scene that is loaded already is announced after this, so that the announcement always follows the creation.
constexpr int kSameSceneDelayMs = 10;
// Of the audio listeners of a stage scene only this one's stays.
constexpr std::string_view kSoundManager = "SoundManager";

} // namespace

std::string IBattle::SceneBundle(int abname) {
    const t_globalBean* scene = t_globalBean::GetConfig(abname);
    return scene ? scene->t_string : "";
}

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
    // Returns before the name is stored, so the scene does not pass for a loaded one.
    if (!ABLoader::m_ResMgr) {
        Log::Error("the scene {0} cannot load before the bundle loader is there", scene);
        return;
    }
    // The name is stored before the load ends and cleared again when it fails, so that a later
    // attempt on the same scene loads it instead of taking the short way above.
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

void IBattle::DrawAward() {
    if (m_BattleAward)
        m_BattleAward->Destroy();
    m_BattleAward = std::make_shared<BattleAward>();
    m_BattleAward->Draw();
    m_AwardWaiting = true;
}

void IBattle::BattleAwardStart(Vec3 pos, Action finishCall) {
    // The flag is taken down as it is read, so a drawn box is shown once and a second call makes a
    // new one. The null test covers a box that was dropped while the flag was still up, as
    // EliteBattle::BattleResult can do.
    if (!std::exchange(m_AwardWaiting, false) || !m_BattleAward)
        m_BattleAward = std::make_shared<BattleAward>();
    m_BattleAward->AwardStart(pos, std::move(finishCall));
}

void IBattle::CreateManagers(const std::string& spawRows) {
    m_TowerMover = std::make_shared<TowerMover>();
    m_TowerMover->Init();
    m_PlacementManager = std::make_shared<PlacementManager>();
    m_PlacementManager->OnCreate();
    m_MonsterSpawMananger = std::make_shared<MonsterSpawManager>();
    m_MonsterSpawMananger->Init(spawRows);
    m_BulletManager = std::make_shared<BulletManager>();
    Monster::Init();
    Tower::Init();
    Buff::Init();
    m_WorldSkill = std::make_shared<WorldSkill>();
    m_WorldSkill->Init();
    m_AutoTower = std::make_shared<AutoTower>();
    m_AutoTower->Init();
}

void IBattle::ReadMap() {
    if (m_TowerMover)
        m_TowerMover->OnLoadMap();
    LoadTowerScene();
    Tower::OnLoadMap();
    Monster::OnLoadMap();
    // The spawner comes after Monster::OnLoadMap, because FindWaypoints answers for this map only
    // once its paths are read.
    if (m_MonsterSpawMananger)
        m_MonsterSpawMananger->DropRowsWithoutPath();
    for (AudioListener* listener : Scene::FindComponents<AudioListener>()) {
        if (listener->GetObject().Name() != kSoundManager)
            listener->SetEnabled(false);
    }
}

bool IBattle::UpdatePlay() {
    if (m_TowerMover)
        m_TowerMover->Update();
    Tower::StaticUpdateRender();
    if (!m_BattleStart)
        return false;
    // A monster that Monster::Create adds during the spawner's step is in the list that
    // StaticUpdate then copies, so it moves in the frame it appears. Bullets run after the
    // monsters have moved.
    if (m_MonsterSpawMananger)
        m_MonsterSpawMananger->Update();
    Monster::StaticUpdate();
    if (m_BulletManager)
        m_BulletManager->Update();
    return true;
}

void IBattle::UpdateAnyState() {
    Tower::StaticUpdateRenderAny();
    if (m_AutoTower)
        m_AutoTower->Update();
    // Boosters run on the frame's real time, paused or not.
    const int elapsed = std::max(static_cast<int>(Time::Delta() * 1000), 0);
    Save_BattleData& data = GetBattleData();
    const auto countDown = [elapsed](int& clock) { clock = std::max(clock - elapsed, 0); };
    // The running times go first, because the cooldowns below read what is left: with 10 ms of
    // double money left and 16 ms elapsed, the time stops at 0 and its cooldown already loses 16
    // ms in the same frame.
    if (data.m_DoubleMoneyLeftTime > 0)
        countDown(data.m_DoubleMoneyLeftTime);
    if (data.m_DoubleSpeedLeftTime > 0)
        countDown(data.m_DoubleSpeedLeftTime);
    if (data.m_AutoTowerLeftTime <= 0)
        countDown(data.m_AutoTowerCooldownTime);
    if (data.m_DoubleMoneyLeftTime <= 0)
        countDown(data.m_DoubleMoneyCooldownTime);
    if (data.m_DoubleSpeedLeftTime <= 0)
        countDown(data.m_DoubleSpeedCooldownTime);
}

void IBattle::ClearCombat() {
    // Monster::Clear passes a destroy time of 0, so no win test is scheduled for monsters swept
    // away here.
    Monster::Clear();
    if (m_BulletManager)
        m_BulletManager->Clear();
    if (m_MonsterSpawMananger)
        m_MonsterSpawMananger->Destroy();
}

void IBattle::ReleaseManagers() {
    // Works on a battle without managers too: Destroy is called only on those that exist.
    if (m_WorldSkill)
        m_WorldSkill->Destroy();
    m_WorldSkill = nullptr;
    if (m_MonsterSpawMananger)
        m_MonsterSpawMananger->Destroy();
    m_MonsterSpawMananger = nullptr;
    m_PlacementManager = nullptr;
    if (m_BulletManager)
        m_BulletManager->Destroy();
    m_BulletManager = nullptr;
    Tower::ClearTowers();
    Monster::Clear();
    Buff::Destroy();
    if (m_AutoTower)
        m_AutoTower->Destroy();
    m_AutoTower = nullptr;
    if (m_TowerMover)
        m_TowerMover->Destroy();
    m_TowerMover = nullptr;
    // Timers, coins and loads of this battle do nothing from here on.
    m_Alive.Renew();
}

} // namespace spire
