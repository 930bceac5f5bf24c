// A battle of monsters and bullets alone, on a straight road, stepped as the host steps it.
#pragma once

#include "battle/bullets/BulletManager.h"
#include "battle/combat/Buff.h"
#include "battle/combat/DamageCal.h"
#include "battle/driver/BattleManager.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/MonsterSpawManager.h"
#include "framework/timers/CounterManager.h"
#include "support/TablesTest.h"

namespace spire {

// Spawns, walks and fires like a real battle, and keeps its results.
class CombatBattle : public IBattle {
public:
    static inline std::vector<bool> s_Results;

    void OnCreate(std::shared_ptr<save_all> info) override {
        IBattle::OnCreate(std::move(info));
        m_MonsterSpawMananger = std::make_shared<MonsterSpawManager>();
        m_BulletManager = std::make_shared<BulletManager>();
        Monster::Init();
        Buff::Init();
        DamageCal::BeginStage();
        m_BattleStart = true;
    }
    void UpdateRender() override {
        m_MonsterSpawMananger->Update();
        Monster::StaticUpdate();
        m_BulletManager->Update();
    }
    void BattleResult(bool success) override {
        s_Results.push_back(success);
        m_BattleStart = false;
    }
    void OnRelease() override { Monster::Clear(); }
};

// Steps the battle and the timers, as the host does each frame.
class CombatStepper : public Component {
public:
    void Update() override {
        BattleManager::UpdateRender();
        CounterManager::GetInstance().Update();
    }
};

class CombatTest : public TablesTest {
protected:
    // Monster 1 walks 2 units a second; 4 is a boss; 3 flies.
    static constexpr int kWalker = 1, kBoss = 4, kFlyer = 3;

    CombatTest() {
        CombatBattle::s_Results.clear();
        m_Previous[0] = BattleManager::RegisterKind(BattleType::Normal, Make);
        m_Previous[1] = BattleManager::RegisterKind(BattleType::Elite, Make);
        Scene::Create("stepper").AddComponent<CombatStepper>();
        // A straight road of 12 units along z, in two lines: the second starts where the first would end.
        Build(R"(<node name="all_config"><node name="paths"><node name="path_0">
                   <node name="line_0"><node name="point_0" pos="0 0 0"/><node name="point_1" pos="0 0 2"/>
                                       <node name="point_2" pos="0 0 4"/><node name="point_3" pos="0 0 6"/></node>
                   <node name="line_1"><node name="point_0" pos="0 0 6"/><node name="point_1" pos="0 0 8"/>
                                       <node name="point_2" pos="0 0 10"/><node name="point_3" pos="0 0 12"/></node>
                 </node></node></node>)");
        StartBattle(BattleType::Normal);
    }
    ~CombatTest() override {
        BattleManager::RegisterKind(BattleType::Normal, m_Previous[0]);
        BattleManager::RegisterKind(BattleType::Elite, m_Previous[1]);
    }

    void StartBattle(BattleType kind) {
        BattleManager::Init(m_Save, kind);
        Monster::OnLoadMap();
        Spawner().DropRowsWithoutPath();
    }
    static MonsterSpawManager& Spawner() { return *BattleManager::GetBattle()->GetMonsterSpawManager(); }
    static BulletManager& Bullets() { return *BattleManager::GetBattle()->GetBulletManager(); }

    // A monster of that kind standing at `z` on the road, with that health and gold.
    static std::shared_ptr<Monster> Place(int cfgId, float z, double hp = 100, int64_t money = 3) {
        SpawData row;
        row.m_HP = hp;
        row.m_Money = money;
        std::shared_ptr<Monster> monster = Monster::Create(cfgId, row);
        monster->SetPosition({0, 0, z});
        Spawner().m_AllCount += 1;
        return monster;
    }

    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();

private:
    static std::unique_ptr<IBattle> Make() { return std::make_unique<CombatBattle>(); }
    BattleManager::Creator m_Previous[2] = {};
};

} // namespace spire
