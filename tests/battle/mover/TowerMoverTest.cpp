/*
 * Moves towers between the positions of a small map and checks the outcome in three places that
 * must agree: the positions, the living towers and the records in the save. The first tests call
 * MoveTower directly, the touch tests reach it through finger events and a camera, and the last
 * group lets the automatic merger run on the battle's time. Coins from a sale pass through a
 * render event, so the fixture answers it in place of the display.
 */
#include "battle/mover/TowerMover.h"

#include "battle/placement/BattleMapTest.h"
#include "config/rows/t_towercostBean.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Camera.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

class TowerMoverTest : public BattleMapTest {
protected:
    TowerMoverTest() {
        // The coin flight of the battle's display, landing at once.
        RenderAPI::GRenderEvent().OnGainCoin.Add([this](Vec3, const Action& pay) {
            if (m_LandCoins)
                pay();
            else
                m_Coins.push_back(pay);
        });
        m_Save->m_AreaUnlock.m_AreaUnlockId[17] = true;
    }

    // Dereferences the current mover unchecked, so a battle must have begun first.
    TowerMover& Mover() { return *TowerMover::Current(); }
    size_t Records() const { return m_Save->m_CardData.m_TowerSceneInfo.size(); }

    bool m_LandCoins = true;
    // Payments held back while m_LandCoins is false, for a test to run later.
    std::vector<Action> m_Coins;
};

TEST_F(TowerMoverTest, TwoTowersOfOneTypeAndLevelMergeAndOthersSwap) {
    Begin();
    Map(4, {17});
    // The arguments are the position, the configuration, the level and the tower's id.
    Place(0, 1001, 2, 0);
    Place(1, 1002, 2, 1);
    Place(2, 1001, 5, 2);
    // One type merges, though the configurations differ.
    EXPECT_EQ(Mover().MoveTower(0, 1), MoveTowerResult::Ok);
    EXPECT_FALSE(At(0).HoldsTower());
    EXPECT_EQ(Tower::GetTower(1)->GetLevel(), 3);
    EXPECT_EQ(Tower::GetTower(0), nullptr);
    EXPECT_EQ(Records(), 2U);

    EXPECT_EQ(Mover().MoveTower(1, 17), MoveTowerResult::Ok);
    // Tower 1 is now level 3 and tower 2 is level 5, so they change places instead of merging.
    EXPECT_EQ(Mover().MoveTower(17, 2), MoveTowerResult::Ok);
    EXPECT_EQ(At(2).m_TowerId, 1);
    EXPECT_EQ(At(17).m_TowerId, 2);
    EXPECT_EQ(Tower::GetTower(1)->GetLevel(), 3);
    // The saved records have to follow the swap, or a reload would put the towers back where they
    // were.
    for (const auto& record : m_Save->m_CardData.m_TowerSceneInfo)
        EXPECT_EQ(record->m_AreaId, record->m_TowerId == 1 ? 2 : 17);
    Run(0.2);
    EXPECT_EQ(Tower::GetTower(2)->GetState(), TowerState::Fight);
}

TEST_F(TowerMoverTest, LockedPositionsAndTheSpecialTowersLimitsSendATowerBack) {
    m_Save->m_TowerResearch.m_IdleAreaCount = 0;
    m_Save->m_TowerResearch.m_TowerBuildLevel = 2;
    Begin();
    Map(6, {17, 18});
    Place(0, Tower::kSpecialTowerId, 1, 0);
    Place(1, 1001, 8, 1);
    Place(2, 1001, 7, 2);
    Place(3, Tower::kSpecialTowerId, 1, 3);
    // Only position 17 is unlocked among the fight positions, so 18 refuses the tower.
    EXPECT_EQ(Mover().MoveTower(1, 18), MoveTowerResult::Back);
    EXPECT_EQ(Mover().MoveTower(1, 5), MoveTowerResult::Back);
    EXPECT_EQ(Mover().MoveTower(0, 4), MoveTowerResult::Back);
    EXPECT_EQ(Mover().MoveTower(0, 3), MoveTowerResult::Back);
    EXPECT_EQ(Mover().MoveTower(0, 1), MoveTowerResult::Back);
    // A move from an empty position has a result of its own, apart from a refused one.
    EXPECT_EQ(Mover().MoveTower(4, 1), MoveTowerResult::NoTower);
    EXPECT_EQ(Mover().MoveTower(1, 1), MoveTowerResult::Back);

    // The special tower is used up and lifts the level 7 tower to 8; the one already at level 8
    // refused it above.
    EXPECT_EQ(Mover().MoveTower(0, 2), MoveTowerResult::Ok);
    EXPECT_EQ(Tower::GetTower(2)->GetLevel(), 8);
    EXPECT_EQ(Tower::GetTower(0), nullptr);
}

TEST_F(TowerMoverTest, ASaleRefundsHalfTheCurrentPriceIntoThePurseOfItsBattle) {
    m_Save->m_TowerResearch.m_TowerBuildLevel = 3;
    m_Save->m_BattleData.m_Money = 10;
    Begin();
    Map(2, {17});
    Place(0, 1001, 7, 0);
    EXPECT_EQ(Mover().MoveTower(0, kBackId), MoveTowerResult::Ok);
    // The price is that of build level 3, not of the tower's own level 7, and the half is a
    // whole-number division.
    EXPECT_EQ(m_Save->m_BattleData.m_Money, 10 + t_towercostBean::GetConfig(3)->t_base_cost / 2);
    EXPECT_FALSE(At(0).HoldsTower());
    EXPECT_EQ(Records(), 0U);
    EXPECT_EQ(Preferences::GetInt("back_area"), 1);

    // Coins that land after their battle is gone pay nothing, in this battle or the next.
    m_LandCoins = false;
    Place(1, 1001, 1, 1);
    Mover().MoveTower(1, kBackId);
    const int64_t before = m_Save->m_BattleData.m_Money;
    // The new battle replaces the one that made the sale, so the payment kept in m_Coins now
    // belongs to a battle that is gone.
    Begin(BattleType::Elite);
    for (const Action& pay : m_Coins)
        pay();
    EXPECT_EQ(m_Save->m_BattleData.m_Money, before);
    EXPECT_EQ(m_Save->m_BattleData.m_EliteMoney, 0);
}

TEST_F(TowerMoverTest, ATowerInAnAutomaticMergeIsNeitherMovedNorSoldNorMergedIntoAgain) {
    Begin();
    Map(3, {17});
    Place(0, 2001, 1, 0);
    Place(1, 2001, 1, 1);
    Place(2, 2001, 1, 2);
    // Puts tower 1 into the automatic merge by hand. Tower 2 has the same type and level, so
    // without this the last move would merge them.
    Tower::GetTower(1)->SetAutoTower(false, {}, 0, nullptr);
    EXPECT_EQ(Mover().MoveTower(1, kBackId), MoveTowerResult::Back);
    EXPECT_EQ(Mover().MoveTower(1, 17), MoveTowerResult::Back);
    EXPECT_EQ(Mover().MoveTower(2, 1), MoveTowerResult::Back);
    EXPECT_EQ(Tower::GetTowers().size(), 3U);
    EXPECT_EQ(Tower::GetTower(1)->GetLevel(), 1);
}

// The finger on a map seen from above, as the map's own camera sees it.
class TouchTest : public TowerMoverTest {
protected:
    void SetUp() override {
        Begin();
        SceneObject& map = Map(3, {17});
        map.ForEach([](SceneObject& object) { object.SetLayer(11); });
        SceneObject& root = Scene::Create("camera_root", &Scene::Create("all_config"));
        SceneObject& eye = Scene::Create("Camera", &root);
        // Straight above the map and turned to look down, so that each position has a screen point
        // of its own.
        eye.GetTransform().SetPosition({9, 40, 0});
        eye.GetTransform().SetEulerAngles({90, 0, 0});
        eye.AddComponent<Camera>();
        Step();
        // Comes last, once the map and the camera stand, because the touches below go through the
        // mover's camera.
        Mover().OnLoadMap();
    }

    static Vec2 ScreenOf(int areaId) {
        return Vec2(TowerMover::GetCamera()->WorldToScreenPoint(At(areaId).Position()));
    }
};

TEST_F(TouchTest, ATowerPickedUpShowsItsReachOverAFightPositionAndLosingTheFocusDropsItThere) {
    Place(0, 1001, 1, 0);
    ASSERT_NE(TowerMover::GetCamera(), nullptr);
    Mover().OnMouseLeftDownEx(ScreenOf(0));
    ASSERT_EQ(Mover().GetHeldTower(), Tower::GetTower(0));
    EXPECT_EQ(Tower::GetTower(0)->GetState(), TowerState::Move);
    Mover().OnMouseLeftHoldMoveEx(ScreenOf(17));
    EXPECT_TRUE(Tower::IsAttackRangeShown());

    // No finger is lifted here: losing the focus has to end the hold as a release would, at the
    // last point dragged to.
    Mover().OnFocusChanged(false);
    EXPECT_EQ(Mover().GetHeldTower(), nullptr);
    EXPECT_FALSE(Tower::IsAttackRangeShown());
    // Zero is the id of the tower here, not a sign of an empty position; HoldsTower tells the two
    // apart.
    EXPECT_EQ(At(17).m_TowerId, 0);
    EXPECT_FALSE(At(0).HoldsTower());
}

TEST_F(TouchTest, ATouchAwayFromEveryPositionOrOnAMergingTowerHoldsNothing) {
    Place(0, 1001, 1, 0);
    Mover().OnMouseLeftDownEx(ScreenOf(0) + Vec2(0, 300));
    EXPECT_EQ(Mover().GetHeldTower(), nullptr);
    // The second touch is right on the tower, so only its merging state can keep it from being
    // held.
    Tower::GetTower(0)->SetAutoTower(false, {}, 0, nullptr);
    Mover().OnMouseLeftDownEx(ScreenOf(0));
    EXPECT_EQ(Mover().GetHeldTower(), nullptr);
}

TEST_F(TouchTest, ADropBackOnItsOwnPositionReturnsTheTower) {
    Place(1, 1001, 1, 0);
    Mover().OnMouseLeftDownEx(ScreenOf(1));
    // A short drag away first, so that the release ends a real move and not a mere tap.
    Mover().OnMouseLeftHoldMoveEx(ScreenOf(1) + Vec2(20, 0));
    Mover().OnMouseLeftUp(ScreenOf(1));
    Run(0.2);
    EXPECT_EQ(At(1).m_TowerId, 0);
    EXPECT_EQ(Tower::GetTower(0)->GetState(), TowerState::Idle);
    EXPECT_EQ(Tower::GetTower(0)->GetPosition(), At(1).Position());
}

class AutoTowerTest : public TowerMoverTest {
protected:
    AutoTower& Merger() { return *BattleManager::GetBattle()->m_AutoTower; }

    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const Tower::Ptr& tower : Tower::GetTowers())
            levels.push_back(tower->GetLevel());
        return levels;
    }
};

TEST_F(AutoTowerTest, EachSearchPairsTheLowestEqualIdleTowersOfAType) {
    Begin();
    Map(5, {17});
    Place(0, 2001, 1, 0);
    Place(1, 2001, 2, 1);
    Place(2, 2001, 1, 2);
    Place(3, 2001, 2, 3);
    Place(17, 2001, 3, 4);
    Tower::SetAutoTowerTimeLeft(60000);
    // Long enough for one search but not for the merge to end: towers 0 and 2, both level 1, are
    // the pair, and tower 2 is the one that travels.
    Run(0.6);
    ASSERT_EQ(Merger().GetPairs().size(), 1U);
    EXPECT_EQ(Tower::GetTower(2)->GetState(), TowerState::AutoTower);
    Run(0.4);
    // The two of level 1 have become one of level 2, beside the two already there and the 3 on the
    // fight position.
    EXPECT_THAT(Levels(), testing::UnorderedElementsAre(2, 2, 2, 3));
    EXPECT_EQ(Tower::GetTower(2), nullptr);
    // The next search takes two of the three level 2 towers and makes a 3, leaving one 2 over.
    Run(1.2);
    // The tower on the fight position is never taken.
    EXPECT_THAT(Levels(), testing::UnorderedElementsAre(3, 2, 3));
    EXPECT_EQ(Tower::GetTower(4)->GetLevel(), 3);
}

TEST_F(AutoTowerTest, TheBoosterStopsANormalBattlesMergingButNotAnElitesAndItsClockStopsAtAFloor) {
    for (const BattleType kind : {BattleType::Normal, BattleType::Elite}) {
        Begin(kind);
        Map(2, {});
        Place(0, 1001, 1, 0);
        Place(1, 1001, 1, 1);
        Tower::SetAutoTowerTimeLeft(0);
        Run(1.5);
        EXPECT_EQ(Tower::GetTowers().size(), kind == BattleType::Elite ? 1U : 2U);
        // Both rounds use the same positions and tower ids, so the towers and the areas of the
        // first must be gone before the second builds its own.
        Tower::ClearTowers();
        Scene::Destroy(Scene::Find("areas"));
        Step();
    }
    // Taking 1000 from this would run past the smallest int. The clock stops at -INT_MAX instead,
    // one above INT_MIN.
    Tower::SetAutoTowerTimeLeft(INT_MIN + 5);
    Tower::SubAutoTowerTimeLeft(1000);
    EXPECT_EQ(m_Save->m_BattleData.m_AutoTowerLeftTime, -INT_MAX);
    EXPECT_LE(Tower::GetAutoTowerTimeLeft(), 0);
}

} // namespace
} // namespace spire
