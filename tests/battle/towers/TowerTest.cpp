/*
 * Drives the tower registry through a laid-out map and compares the live towers, the positions and
 * the saved records after each step. A test seeds the save first, then calls Begin and Map, and
 * then adds towers with Place, whose arguments are position, config id, level and tower id, or
 * with Tower::CreateRandom, which picks all of these itself. The towers sit in static state of
 * Tower, while positions and save belong to the fixture, so several tests clear one of the three
 * by hand to isolate a single cause.
 */
#include "battle/towers/Tower.h"

#include "battle/combat/Buff.h"
#include "battle/elite/EliteBattle.h"
#include "battle/placement/BattleMapTest.h"
#include "config/TextId.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

class TowerTest : public BattleMapTest {
protected:
    TowerTest() {
        RenderAPI::GRenderEvent().OnShowTip.Add([this](const std::string& text) { m_Tips.push_back(text); });
    }

    // Marks a tower as owned and active, which puts it among those a purchase may draw. A second
    // call with the same id replaces the entry.
    void Own(int cfgId, int star = 1) {
        auto owned = std::make_shared<Save_TowerLevelInfo>();
        owned->m_CfgId = cfgId;
        owned->m_Level = 1;
        owned->m_Active = 1;
        owned->m_Star = star;
        m_Save->m_CardData.m_TowerLevelInfo[cfgId] = owned;
    }

    // Ids in the order of the saved list, not sorted, so that tests can see where a record was
    // inserted.
    std::vector<int> RecordIds() const {
        std::vector<int> ids;
        for (const auto& record : m_Save->m_CardData.m_TowerSceneInfo)
            ids.push_back(record->m_TowerId);
        return ids;
    }

    std::vector<std::string> m_Tips;
};

TEST_F(TowerTest, RestoredTowersKeepTheirIdsAndABoughtOneTakesTheNext) {
    Own(1001);
    Begin();
    Map(4, {17, 18});
    ASSERT_NE(Place(0, 1001, 2, 3), nullptr);
    ASSERT_NE(Place(17, 1001, 1, 12), nullptr);
    ASSERT_NE(Place(1, 1001, 1, 7), nullptr);
    EXPECT_EQ(Tower::GetTower(12)->GetState(), TowerState::Fight);
    EXPECT_FALSE(At(17).m_WaitTowerEff->IsActive());

    // The next id follows the highest one in use, not the last one restored: after 3, 12 and 7 it
    // is 13. Positions 0 and 1 are taken, so the tower lands on 2, the first free one.
    Tower* bought = Tower::CreateRandom();
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->GetId(), 13);
    EXPECT_EQ(bought->GetArea(), &At(2));
    EXPECT_EQ(bought->GetState(), TowerState::Idle);
    EXPECT_EQ(bought->GetLevel(), m_Save->m_TowerResearch.m_TowerBuildLevel);
    EXPECT_THAT(RecordIds(), testing::ElementsAre(3, 12, 7, 13));
}

TEST_F(TowerTest, AStageRestartPutsEveryTowerBackOnItsEmptiedPositionAndAClearKeepsTheSave) {
    m_Save->m_AreaUnlock.m_AreaUnlockId[17] = true;
    Begin();
    Map(2, {17});
    Place(0, 1001, 1, 0);
    Place(17, 1001, 1, 1);
    // Reloading the map empties the positions while the towers live on, which is why the waiting
    // effect of 17 shows again until the restart.
    Placement().OnLoadMap();
    EXPECT_TRUE(At(17).m_WaitTowerEff->IsActive());
    Tower::RestartTowers();
    // Id 0 is a real tower here; an empty position holds PlacementArea::kNoTower instead.
    EXPECT_EQ(At(0).m_TowerId, 0);
    EXPECT_EQ(At(17).m_TowerId, 1);
    EXPECT_FALSE(At(17).m_WaitTowerEff->IsActive());

    Tower::JustClearTowers();
    EXPECT_TRUE(Tower::GetTowers().empty());
    EXPECT_EQ(m_Save->m_CardData.m_TowerSceneInfo.size(), 2U);
}

TEST_F(TowerTest, ARecordWithoutAValidIdARowOrAPositionMakesNoTower) {
    Begin();
    Map(2, {17});
    // Each call breaks one thing: the two extreme ids, position 9, which the map lacks, and config
    // id 777, which has no row. A refused record must not claim its position either.
    EXPECT_EQ(Place(0, 1001, 1, INT_MIN), nullptr);
    EXPECT_EQ(Place(0, 1001, 1, INT_MAX), nullptr);
    EXPECT_EQ(Place(9, 1001, 1, 1), nullptr);
    EXPECT_EQ(Place(0, 777, 1, 2), nullptr);
    EXPECT_TRUE(Tower::GetTowers().empty());
    EXPECT_FALSE(At(0).HoldsTower());
}

TEST_F(TowerTest, AGunnerRestoredOntoAFightPositionIsCountedAtOnce) {
    Begin();
    Map(1, {17, 18});
    Place(17, 1001, 1, 0);
    EXPECT_EQ(Tower::GetFightJiQiangCount(), 1);
    Place(18, 1002, 1, 1);
    // Position 0 is not a fight position, so this tower leaves the count at 2. Destroying tower 0,
    // which stands on 17, then lowers it to 1.
    Place(0, 1003, 1, 2);
    EXPECT_EQ(Tower::GetFightJiQiangCount(), 2);
    Tower::DestroyTower(Tower::GetTower(0));
    EXPECT_EQ(Tower::GetFightJiQiangCount(), 1);
}

TEST_F(TowerTest, APurchaseWithoutAFreeUsablePositionOrATowerToDrawBuildsNothing) {
    Own(1001);
    Begin();
    Map(1, {});
    ASSERT_NE(Tower::CreateRandom(), nullptr);
    EXPECT_EQ(Tower::CreateRandom(), nullptr);
    EXPECT_THAT(m_Tips, testing::ElementsAre(RenderAPI::GetTextByLanId(TextId::kNoFreeIdlePosition)));

    m_Save->m_CardData.m_TowerLevelInfo.clear();
    Tower::ClearTowers();
    // Frees the only position, so that the next null can come only from having no tower to draw.
    At(0).m_TowerId = PlacementArea::kNoTower;
    EXPECT_EQ(Tower::CreateRandom(), nullptr);
    EXPECT_TRUE(m_Save->m_CardData.m_TowerSceneInfo.size() == 1);
}

TEST_F(TowerTest, TheSpecialTowerIsDrawnByItsChanceAndIsAllThereIsWithoutAnother) {
    struct Case {
        bool other;
        int chance;
        int specials;
    };
    // Twenty draws for each case: 9999 always gives the special tower and -1 never does, unless it
    // is the only one owned, when the chance no longer matters.
    for (const Case test : {Case{true, 9999, 20}, Case{true, -1, 0}, Case{false, -1, 20}}) {
        Patch("t_globalBean", Format("31,,4\n49,,{0}\n", test.chance));
        // The patched chance in row 49 takes effect only once the tables are loaded again.
        LaunchWithTables().OrThrow();
        m_Save->m_CardData.m_TowerLevelInfo.clear();
        if (test.other)
            Own(1001);
        Own(Tower::kSpecialTowerId);
        Begin();
        Map(1, {});
        int specials = 0;
        for (int i = 0; i < 20; ++i) {
            // The map has a single position, so each draw needs it emptied and the previous tower
            // dropped.
            At(0).m_TowerId = PlacementArea::kNoTower;
            Tower::m_AllTowers.clear();
            Tower* tower = Tower::CreateRandom();
            ASSERT_NE(tower, nullptr);
            specials += tower->IsSpecialTower();
        }
        EXPECT_EQ(specials, test.specials) << test.other << " " << test.chance;
    }
}

TEST_F(TowerTest, AnElitePurchaseBuildsOneOfTheStagesTowersAtItsLevelAndStar) {
    auto elite = std::make_unique<EliteBattle>();
    Save_TowerSceneInfo record;
    record.m_CfgId = 3002;
    record.m_Level = 4;
    record.m_EliteStar = 6;
    // The stage's own list feeds the draw, so nothing is marked as owned in the save. The star
    // comes from m_EliteStar.
    elite->m_TowerBeans[3002] = record;
    elite->m_TowerBeanKeys = {3002};
    Begin(BattleType::Elite, std::move(elite));
    Map(15, {});
    Tower* tower = Tower::CreateRandom();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->GetActorBeanId(), 3002);
    EXPECT_EQ(tower->GetLevel(), 4);
    EXPECT_EQ(tower->GetStar(), 6);
    EXPECT_TRUE(At(14).m_Active);
    EXPECT_TRUE(m_Save->m_CardData.m_TowerSceneInfo.empty());
}

TEST_F(TowerTest, AnEliteBattleWritesAndRemovesNoRecord) {
    Begin(BattleType::Elite);
    Map(2, {17});
    Tower* tower = Place(0, 1001, 3, 0);
    ASSERT_NE(tower, nullptr);
    tower->SetLevel(4);
    Tower::DestroyTower(tower);
    EXPECT_TRUE(m_Save->m_CardData.m_TowerSceneInfo.empty());
}

TEST_F(TowerTest, ARefreshRaisesEveryTowerToTheBuildLevelAndSwitchesItToItsTypesActiveTower) {
    Own(1001);
    Own(1002);
    m_Save->m_CardData.m_TowerLevelInfo[1001]->m_Active = 0;
    m_Save->m_TowerResearch.m_TowerBuildLevel = 3;
    Begin();
    Map(3, {17});
    Place(0, 1001, 2, 5);
    Place(1, 2001, 4, 6);
    // Tower 5 goes from 1001 at level 2 to 1002 at level 3, keeping its id and position. Tower 6
    // is already at 4, above the build level of 3, and is not lowered.
    Tower::RefreshTowers();
    const Tower* switched = Tower::GetTower(5);
    ASSERT_NE(switched, nullptr);
    EXPECT_EQ(switched->GetActorBeanId(), 1002);
    EXPECT_EQ(switched->GetLevel(), 3);
    EXPECT_EQ(switched->GetArea(), &At(0));
    EXPECT_EQ(Tower::GetTower(6)->GetLevel(), 4);
    // The switched tower's record moves to the end of the list, hence 6 before 5.
    EXPECT_THAT(RecordIds(), testing::ElementsAre(6, 5));
}

TEST_F(TowerTest, TheSpecialTowerRaisesOnlyTowersBelowSixLevelsOverTheBuildLevel) {
    m_Save->m_TowerResearch.m_TowerBuildLevel = 2;
    Begin();
    Map(1, {});
    Tower* special = Place(0, Tower::kSpecialTowerId, 1, 0);
    // With a build level of 2 the limit is 2 + 6 = 8: level 7 may still be raised, level 8 may
    // not.
    EXPECT_TRUE(special->IsSpecialAddLevel(7));
    EXPECT_FALSE(special->IsSpecialAddLevel(8));
}

TEST_F(TowerTest, ABuffListIsReadOnceFromItsRecords) {
    Begin();
    Map(1, {});
    Tower* freezer = Place(0, 3001, 1, 0);
    ASSERT_NE(freezer, nullptr);
    const auto* buffs = freezer->GetBuffDatas();
    ASSERT_NE(buffs, nullptr);
    ASSERT_EQ(buffs->size(), 2U);
    EXPECT_EQ(buffs->at(1).value, 800);
    EXPECT_EQ(buffs->at(1).keep_time, 1000);
    // The list stays the same object even after the tower is given another row.
    freezer->SetTowerBean(t_towerBean::GetConfig(2001));
    EXPECT_EQ(freezer->GetBuffDatas(), buffs);
}

} // namespace
} // namespace spire
