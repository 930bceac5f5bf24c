// A battle with the build positions, the towers and the mover, on a small map made in code, over the shipped tables.
#pragma once

#include "battle/driver/BattleManager.h"
#include "battle/mover/AutoTower.h"
#include "battle/mover/TowerMover.h"
#include "battle/placement/PlacementManager.h"
#include "battle/towers/Tower.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/save/SaveManager.h"
#include "support/TablesTest.h"

namespace spire {

class BattleMapTest : public TablesTest {
protected:
    using Type = PlacementArea::PlacementType;
    static constexpr int kBackId = 15;

    ~BattleMapTest() override {
        Tower::ClearTowers();
        BattleManager::m_Battle.reset();
        BattleManager::m_BattleType = BattleType::None;
    }

    // The battle of that kind on the save, with its managers, as a battle makes them.
    IBattle& Begin(BattleType type = BattleType::Normal,
                   std::unique_ptr<IBattle> battle = std::make_unique<IBattle>()) {
        BattleManager::m_BattleType = type;
        battle->IBattle::OnCreate(m_Save);
        battle->m_PlacementManager = std::make_shared<PlacementManager>();
        battle->m_PlacementManager->OnCreate();
        battle->m_TowerMover = std::make_shared<TowerMover>();
        battle->m_TowerMover->Init();
        battle->m_AutoTower = std::make_shared<AutoTower>();
        battle->m_AutoTower->Init();
        SaveManager::GetInstance().InitBattle(m_Save);
        Tower::Init();
        BattleManager::m_Battle = std::move(battle);
        return *BattleManager::m_Battle;
    }

    // Idle positions from `firstIdle` on, the back area and the fight positions, in a row 3 units apart; then the
    // map is read.
    SceneObject& Map(int idleCount, const std::vector<int>& fightIds, int firstIdle = 0) {
        SceneObject& areas = Scene::Create("areas");
        float x = 0;
        for (int i = 0; i < idleCount; ++i)
            Area(areas, firstIdle + i, Type::IdleArea, x += 3);
        Area(areas, kBackId, Type::BackArea, x += 3);
        for (const int id : fightIds)
            Area(areas, id, Type::FightArea, x += 3);
        areas.AddComponent<PlacementAreaList>();
        Step();
        Placement().OnLoadMap();
        return areas;
    }

    static PlacementArea& Area(SceneObject& parent, int id, Type type, float x) {
        SceneObject& object = Scene::Create("area_" + std::to_string(id), &parent);
        object.GetTransform().SetPosition({x, 0, 0});
        auto& area = object.AddComponent<PlacementArea>();
        area.ID = id;
        area.m_PlacementType = type;
        // As the maps have them: a fight position is locked until a stage opens it.
        area.m_Active = type != Type::FightArea;
        area.m_WaitTowerEff = &Scene::Create("wait", &object);
        area.m_LockTowerEff = &Scene::Create("lock", &object);
        return area;
    }

    // Frames in which the towers' any-state step and the automatic merger run, as a battle runs them.
    void Run(double seconds) {
        for (int i = 0; i < RoundToInt(seconds / kFrame); ++i) {
            Step();
            Tower::StaticUpdateRenderAny();
            BattleManager::GetBattle()->m_AutoTower->Update();
        }
    }

    static PlacementManager& Placement() { return *PlacementManager::Current(); }
    static PlacementArea& At(int id) { return *Placement().GetPlacementArea(id); }

    // A tower restored from a record of its own.
    Tower* Place(int areaId, int cfgId, int level, int towerId) {
        Save_TowerSceneInfo info;
        info.m_AreaId = areaId;
        info.m_CfgId = cfgId;
        info.m_Level = level;
        info.m_TowerId = towerId;
        Tower* tower = Tower::CreateTower(info);
        if (tower)
            tower->OnChangeTowerInfo();
        return tower;
    }

    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

} // namespace spire
