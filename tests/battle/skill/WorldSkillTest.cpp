#include "battle/skill/WorldSkill.h"

#include "battle/CombatTest.h"

namespace spire {
namespace {

// Skill 1 lasts 3 s with a hit a second and takes 5% of a boss's health; skill 2 slows, and levels up every third use.
class WorldSkillTest : public CombatTest {
protected:
    WorldSkillTest() {
        Patch("t_skillBean", "1,,,0,0,0,500,1000,0,,3000,5,50,10,2000\n"
                             "2,,,0,0,0,500,1000,0,1+5000+1000,1000,3,50,2,4000\n");
        // The tables are read again; the battle starts afresh on them.
        LaunchWithTables().OrThrow();
        Scene::Create("stepper").AddComponent<CombatStepper>();
        Build(R"(<node name="all_config"><node name="paths"><node name="path_0"><node name="line_0">
                   <node name="point_0" pos="0 0 0"/><node name="point_1" pos="0 0 2"/>
                   <node name="point_2" pos="0 0 4"/><node name="point_3" pos="0 0 6"/>
                 </node></node></node></node>)");
        StartBattle(BattleType::Normal);
        for (const int id : {1, 2}) {
            auto record = std::make_shared<Save_WorldSkillData>();
            record->m_CfgId = id;
            record->m_Level = 1;
            m_Save->m_BattleData.m_WorldSkillData.push_back(record);
            m_Save->m_BattleData.m_WorldSkillCharges[id] = 0;
        }
        m_Save->m_BattleData.m_WorldSkillActiveId = 1;
        m_Skill.Init();
    }

    int64_t Charge(int id) { return m_Save->m_BattleData.m_WorldSkillCharges[id]; }
    // Steps the battle and the skill together, as the normal battle does.
    void Play(int frames, double frameLength = kFrame) {
        for (int frame = 0; frame < frames; ++frame) {
            Step(1, frameLength);
            m_Skill.Update();
        }
    }

    WorldSkill m_Skill;
};

TEST_F(WorldSkillTest, EveryOwnedSkillChargesAndOnlyAFullActiveOneCanBeUsed) {
    EXPECT_EQ(WorldSkill::GetCharge(2), 4000);
    EXPECT_FALSE(m_Skill.IsCanUseSkill());
    Play(1, 0.25);
    EXPECT_EQ(Charge(1), 250);
    EXPECT_EQ(Charge(2), 250);
    Play(8, 0.25);
    // Past the full charge by part of a frame at most, and then no further.
    EXPECT_EQ(Charge(1), 2000);
    EXPECT_EQ(Charge(2), 2250);
    EXPECT_TRUE(m_Skill.IsCanUseSkill());
    m_Skill.SetCurrentSkill(2);
    EXPECT_EQ(m_Save->m_BattleData.m_WorldSkillActiveId, 2);
    EXPECT_FALSE(m_Skill.IsCanUseSkill());
    m_Skill.SetCurrentSkill(7);
    EXPECT_EQ(m_Save->m_BattleData.m_WorldSkillActiveId, 2);
}

TEST_F(WorldSkillTest, ASkillKillsOrdinaryMonstersAndTakesAShareOfABossAtEachIntervalOfBattleTime) {
    const std::shared_ptr<Monster> walker = Place(kWalker, 0, 1'000'000);
    const std::shared_ptr<Monster> boss = Place(kBoss, 1, 1'000'000);
    m_Skill.GuideUse();
    ASSERT_TRUE(m_Skill.IsCanUseSkill());
    EXPECT_EQ(m_Skill.UseSkill(), 1);
    EXPECT_EQ(Charge(1), 0);
    EXPECT_FALSE(m_Skill.IsCanUseSkill());
    Play(1, 0.25);
    EXPECT_EQ(walker->GetHp(), 0);
    EXPECT_EQ(boss->GetHp(), 950'000);
    // A pause stops the skill with the battle clock.
    BattleManager::Pause();
    Play(4, 0.25);
    EXPECT_EQ(boss->GetHp(), 950'000);
    BattleManager::Play();
    Play(3, 0.25);
    EXPECT_EQ(boss->GetHp(), 900'000);
    Play(4, 0.25);
    EXPECT_EQ(boss->GetHp(), 850'000);
    // The last hit comes at the keep time itself.
    Play(4, 0.25);
    EXPECT_EQ(boss->GetHp(), 800'000);
    Play(2, 0.25);
    EXPECT_EQ(boss->GetHp(), 800'000);
    EXPECT_FALSE(m_Skill.IsRunning());
}

TEST_F(WorldSkillTest, UsesLevelASkillUpWithoutLimitAndAHitThatKillsGivesNoBuff) {
    m_Skill.SetCurrentSkill(2);
    const std::shared_ptr<Monster> boss = Place(kBoss, 1, 1000);
    for (int use = 0; use < 7; ++use) {
        m_Skill.GuideUse();
        m_Skill.UseSkill();
        Play(2, 0.8);
    }
    EXPECT_EQ(m_Skill.GetCurrentSkill()->m_Level, 3);
    EXPECT_EQ(m_Skill.GetCurrentSkill()->m_UseCount, 1);
    EXPECT_LE(boss->GetHp(), 1000 * 0.95 * 0.95 * 0.95 * 0.95 * 0.95 * 0.95 * 0.95 + 1e-6);
}

TEST_F(WorldSkillTest, WithoutASkillTheTutorialChargeStaysFarBelowFull) {
    m_Save->m_BattleData.m_WorldSkillData.clear();
    m_Save->m_BattleData.m_WorldSkillActiveId = 9;
    WorldSkill none;
    none.Init();
    none.GuideUse();
    EXPECT_LT(Charge(9), -(int64_t{1} << 61));
    EXPECT_FALSE(none.IsCanUseSkill());
}

} // namespace
} // namespace spire
