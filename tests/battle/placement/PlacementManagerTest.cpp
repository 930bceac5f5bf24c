/*
 * Covers which build positions are usable, how a loaded map is read into the PlacementManager, and
 * how the back area's glow follows open and close requests. Tests fill the save first, then call
 * Begin for the battle and its managers, then load a map, because reading the map applies the
 * unlocks and research held in the save. Most maps come from the Map helper; one is built from
 * bare named objects to check that positions are recognised by name and id.
 */
#include "battle/placement/PlacementManager.h"

#include "battle/placement/BattleMapTest.h"
#include "engine/animation/Animator.h"

namespace spire {
namespace {

class PlacementManagerTest : public BattleMapTest {};

TEST_F(PlacementManagerTest, IdlePositionsOpenInTheOrderOfTheirIdsAndAllOfThemInAnEliteBattle) {
    // The shipped four without research, and five researched.
    m_Save->m_TowerResearch.m_IdleAreaCount = 5;
    for (const BattleType kind : {BattleType::Normal, BattleType::Elite}) {
        Begin(kind);
        Map(15, {}, 20);
        for (int id = 20; id <= 34; ++id) {
            // Four and five make nine usable positions, so ids 20 to 28 are open and 29 to 34
            // locked in a normal battle. Starting at 20 shows that the order of ids counts, not
            // their values.
            const bool usable = kind == BattleType::Elite || id <= 28;
            EXPECT_EQ(At(id).m_Active, usable) << id;
            EXPECT_EQ(At(id).m_LockTowerEff->IsActive(), !usable) << id;
        }
        // The next pass builds another "areas" object with the same ids, so the old one is removed
        // and a frame stepped first.
        Scene::Destroy(Scene::Find("areas"));
        Step();
    }
}

TEST_F(PlacementManagerTest, AFightPositionIsUsableWhenItsIdIsAKeyOfTheUnlockMapWhateverItsValue) {
    // The stored value is false, yet 17 opens because the key exists; 18 has no key and stays
    // locked.
    m_Save->m_AreaUnlock.m_AreaUnlockId[17] = false;
    Begin();
    Map(1, {17, 18});
    At(18).m_Active = false;
    Placement().UpdateAreaState(&At(18));
    EXPECT_TRUE(At(17).m_Active);
    EXPECT_TRUE(At(17).m_WaitTowerEff->IsActive());
    EXPECT_FALSE(At(18).m_Active);
    EXPECT_FALSE(At(18).m_WaitTowerEff->IsActive());
}

TEST_F(PlacementManagerTest, ReadingTheMapAgainEmptiesEveryPosition) {
    Begin();
    Map(2, {17});
    At(0).m_TowerId = 4;
    At(17).m_TowerId = 5;
    Placement().OnLoadMap();
    EXPECT_FALSE(At(0).HoldsTower());
    EXPECT_FALSE(At(17).HoldsTower());
    // Two, not four: the second reading rebuilds the lists instead of appending to them.
    EXPECT_EQ(Placement().GetPlacementAreas(Type::IdleArea)->size(), 2U);
    // The back area is kept out of the lists by type and is reached through GetBackArea alone.
    EXPECT_EQ(Placement().GetPlacementAreas(Type::BackArea), nullptr);
    EXPECT_EQ(Placement().GetBackArea(), &At(kBackId));
}

TEST_F(PlacementManagerTest, UsableIdlePositionsCountSevenWithoutResearchBeforeTheMapIsReady) {
    m_Save->m_TowerResearch.m_IdleAreaCount = 2;
    Begin();
    // No map has been loaded, so there are no positions to count: the answer is 7 plus the 2
    // researched.
    EXPECT_EQ(PlacementManager::GetIdleAreaCount(), 9);
}

TEST_F(PlacementManagerTest, TheBackAreaOpensOnceAndALaterRequestDecidesItsGlow) {
    SceneObject& hatch = Scene::Create("hatch");
    // Kept inactive until the children and m_Eff are in place, since switching it on is what hides
    // the glow and collects the animators.
    hatch.SetActive(false);
    auto& animator = Scene::Create("doors", &hatch).AddComponent<Animator>();
    SceneObject& glow = Scene::Create("eff", &hatch);
    auto& back = hatch.AddComponent<BackAreaEff>();
    back.m_Eff = &glow;
    hatch.SetActive(true);
    EXPECT_FALSE(glow.IsActive());
    ASSERT_EQ(back.m_BackAnimator.size(), 1U);
    EXPECT_EQ(back.m_BackAnimator.front().Get(), &animator);

    back.PlayBackAnimation("open");
    back.PlayBackAnimation("open");
    Wait(1.2);
    EXPECT_TRUE(glow.IsActive());

    back.PlayBackAnimation("close");
    back.PlayBackAnimation("open");
    Wait(0.5);
    back.PlayBackAnimation("close");
    // The open request from half a second earlier would light the glow within this wait if the
    // later close did not overrule it.
    Wait(1.2);
    EXPECT_FALSE(glow.IsActive());
}

TEST_F(PlacementManagerTest, AMapThatNamesItsPositionsGetsThemMarkedByTheirIds) {
    m_Save->m_AreaUnlock.m_AreaUnlockId[20] = true;
    Begin();
    SceneObject& holder = Scene::Create("areas", &Scene::Create("all_config"));
    for (const int id : {3, 15, 20, 21}) {
        SceneObject& area = Scene::Create("area_" + std::to_string(id), &holder);
        SceneObject& marks = Scene::Create("marks", &area);
        Scene::Create("wait", &marks);
        Scene::Create("lock", &marks);
        if (id == 15)
            Scene::Create("eff", &Scene::Create("hatch", &marks));
    }
    // These objects carry no PlacementArea, so reading the map has to supply it: 3 becomes idle,
    // 15 the back area, 20 and 21 fight positions. The wait and lock marks are found one level
    // down, under "marks".
    Placement().OnLoadMap();
    EXPECT_EQ(At(3).m_PlacementType, Type::IdleArea);
    EXPECT_EQ(At(21).m_PlacementType, Type::FightArea);
    EXPECT_TRUE(At(20).m_Active);
    EXPECT_FALSE(At(21).m_Active);
    EXPECT_FALSE(At(21).m_WaitTowerEff->IsActive());
    EXPECT_EQ(Placement().GetBackArea(), &At(15));
    Placement().PlayBackAnimation("open");
    Wait(1.2);
    EXPECT_TRUE(Scene::Find("all_config/areas/area_15/marks/hatch/eff"));
}

} // namespace
} // namespace spire
