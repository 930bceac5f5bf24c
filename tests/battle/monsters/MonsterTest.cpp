#include "battle/monsters/Monster.h"

#include "battle/CombatTest.h"

namespace spire {
namespace {

using MonsterTest = CombatTest;

TEST_F(MonsterTest, TheRoadIsSampledOnceAndItsSecondLineStartsAfresh) {
    const MoveNodes* nodes = Monster::FindWaypoints(0);
    ASSERT_NE(nodes, nullptr);
    ASSERT_EQ(nodes->size(), 200u);
    EXPECT_TRUE((*nodes)[0]->m_Start);
    EXPECT_FALSE((*nodes)[99]->m_Start);
    EXPECT_TRUE((*nodes)[100]->m_Start);
    EXPECT_NEAR((*nodes)[99]->m_Pos.z, 5.94f, 1e-4);
    EXPECT_NEAR((*nodes)[150]->m_Pos.z, 9, 1e-4);
    EXPECT_EQ(&Monster::FindWaypoints(0)->front(), &nodes->front());
    EXPECT_EQ(Monster::FindWaypoints(1), nullptr);
}

TEST_F(MonsterTest, TheFirstToReachTheEndLosesTheStageOnceAtAnyFrameRate) {
    for (const double fps : {144.0, 20.0, 3.0}) {
        CombatBattle::s_Results.clear();
        StartBattle(BattleType::Normal);
        Spawner().Init("0+1+2+0+0+10+1");
        // 11.88 units at 2 units a second.
        Step(static_cast<int>(5.5 * fps), 1 / fps);
        EXPECT_TRUE(CombatBattle::s_Results.empty()) << fps;
        Step(static_cast<int>(1.5 * fps), 1 / fps);
        EXPECT_EQ(CombatBattle::s_Results, std::vector{false}) << fps;
        for (const auto& monster : Monster::GetMonsters())
            EXPECT_TRUE(monster->IsMoveFinish()) << fps;
    }
}

TEST_F(MonsterTest, ASlowCutsTheSpeedAndAFreezeStopsTheMonsterForItsTime) {
    const std::shared_ptr<Monster> monster = Place(kWalker, 0);
    EXPECT_FLOAT_EQ(monster->GetMoveSpeed(), 2);
    monster->AddBuff({BuffType::Slow, 2000, 3000, 0}, nullptr);
    EXPECT_FLOAT_EQ(monster->GetMoveSpeed(), 1.4f);

    // A freeze of value 1 always takes; a second freezing hit does not lengthen it.
    monster->AddBuff({BuffType::Freeze, 1000, 10000, 0}, nullptr);
    EXPECT_EQ(monster->GetMoveSpeed(), 0);
    Wait(0.6);
    monster->AddBuff({BuffType::Freeze, 1000, 10000, 0}, nullptr);
    Wait(0.5);
    EXPECT_GT(monster->GetMoveSpeed(), 0);
}

TEST_F(MonsterTest, ADamageOverTimeTicksAtItsIntervalAndBuffsEndOnTheBattleClock) {
    // Ticks follow the scene's clock, which has run for a while by the time monsters come.
    Wait(1);
    const std::shared_ptr<Monster> monster = Place(kWalker, 0, 100);
    auto burn = BuffData{BuffType::Hurt, 1000, 5000, 250};
    monster->AddBuff(burn, nullptr);
    monster->GetBuffs().at(BuffType::Hurt)->m_Fight = 10;
    Wait(0.95);
    // Ticks of 5 on the first step and every quarter of a second after.
    EXPECT_EQ(monster->GetHp(), 80);
    Wait(0.2);
    EXPECT_TRUE(monster->GetBuffs().empty());
    EXPECT_EQ(monster->GetHp(), 80);
}

} // namespace
} // namespace spire
