/*
 * Checks when a placed tower fires and when it gives up a target overhead. The tests set the
 * static battle clock by hand and call OnAttack directly, then read the last attack time to see
 * whether a shot was made. Because that clock is shared, tests that move it put it back to 0.
 */
#include "battle/monsters/Monster.h"
#include "battle/placement/BattleMapTest.h"
#include "config/rows/t_monsterBean.h"
#include "engine/core/Time.h"

namespace spire {
namespace {

class TowerFightTest : public BattleMapTest {
protected:
    // The health is set outright, so it does not depend on the table row. OnAttack takes a raw
    // pointer, so the caller must hold the returned one while the tower fires.
    std::shared_ptr<Monster> MonsterAt(Vec3 position) {
        auto monster = std::make_shared<Monster>(*t_monsterBean::GetConfig(t_monsterBean::GetKeys().front()), 1);
        monster->SetHp(100);
        monster->SetPosition(position);
        return monster;
    }
};

TEST_F(TowerFightTest, DoubleSpeedAndAnInspireWindowShortenTheGapBetweenShots) {
    Begin();
    Map(1, {});
    Tower* tower = Place(0, 1001, 1, 0);
    const auto monster = MonsterAt(tower->GetPosition() + Vec3(1, 0, 0));
    BattleManager::GetBattle()->GetBattleData().m_DoubleSpeedLeftTime = 10000;
    // Inspire windows run on real time, while the gap between shots is measured in battle time, so
    // the two are set separately.
    const float now = static_cast<float>(Time::Real());
    tower->m_GWStarTime = now - 1;
    tower->m_GWEndTime = now + 100;
    tower->m_GWValue = 0.2f;
    // The inspire value of 0.2 leaves 0.8 of the interval and double speed halves that, so 0.4
    // remains.
    const float gap = Tower::GetAttackInterval(1001, 1) * 0.8f * 0.5f;

    std::vector<float> shots;
    for (int frame = 1; frame <= 200; ++frame) {
        BattleManager::m_battleTime = static_cast<float>(frame) * 0.01f;
        tower->OnAttack(monster.get());
        if (shots.empty() || tower->GetLastAttackTime() != shots.back())
            shots.push_back(tower->GetLastAttackTime());
    }
    ASSERT_GE(shots.size(), 10U);
    // The first entry is recorded whether or not a shot was made, so gaps are measured from the
    // second one on. The clock moves in steps of 0.01, so a shot can come up to one step late.
    for (size_t i = 2; i < shots.size(); ++i)
        EXPECT_NEAR(shots[i] - shots[i - 1], gap, 0.011f) << i;
    BattleManager::m_battleTime = 0;
}

TEST_F(TowerFightTest, AHomingTowerLeavesATargetOverItsHeadAndAnArcingOneDoesNot) {
    Begin();
    Map(2, {});
    const Tower* homing = Place(0, 1001, 1, 0);
    const Tower* arcing = Place(1, 2002, 1, 1);
    for (const Tower* tower : {homing, arcing}) {
        const auto above = MonsterAt(tower->Position() + Vec3(0.3f, 4, 0));
        const auto level = MonsterAt(tower->Position() + Vec3(3, 0.5f, 0));
        EXPECT_EQ(tower->IsOverHead(*above), tower == homing);
        // Height alone does not decide: the target straight above counts only for the homing
        // tower, and the one 3 units to the side for neither.
        EXPECT_EQ(tower->IsOverHead(*MonsterAt(tower->Position() + Vec3(0, 3, 0))), tower == homing);
        EXPECT_FALSE(tower->IsOverHead(*level));
    }
}

TEST_F(TowerFightTest, ARestartedTowerFiresAtOnce) {
    Begin();
    Map(1, {});
    Tower* tower = Place(0, 1001, 1, 0);
    const auto monster = MonsterAt(tower->GetPosition() + Vec3(1, 0, 0));
    BattleManager::m_battleTime = 0.01f;
    tower->OnAttack(monster.get());
    // At 0.01 the tower is still waiting out its first interval, so nothing is fired until Restart
    // ends that wait.
    EXPECT_EQ(tower->GetLastAttackTime(), 0);
    tower->Restart();
    tower->OnAttack(monster.get());
    EXPECT_FLOAT_EQ(tower->GetLastAttackTime(), 0.01f);
    BattleManager::m_battleTime = 0;
}

} // namespace
} // namespace spire
