/*
 * Kills monsters on the straight road and checks health, coins and the end of the stage. The
 * fixture listens for the coin event and keeps each coin's position and landing callback, so a
 * test decides when the coins land and can see that money is credited only then. Time matters in
 * these tests: extra coins and the result of the stage come some time after a death, and the waits
 * stop just before and just after those moments.
 */
#include "battle/combat/DamageCal.h"

#include "battle/CombatTest.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

class DamageCalTest : public CombatTest {
protected:
    DamageCalTest() {
        RenderAPI::GRenderEvent().OnGainCoin.Add(this, [this](Vec3 pos, Action call) {
            m_Coins.push_back(pos);
            m_Landings.push_back(std::move(call));
        });
    }
    // The handler holds this fixture, so it must be gone before the fixture is.
    ~DamageCalTest() override { RenderAPI::GRenderEvent().OnGainCoin.RemoveAll(this); }

    static void Kill(Monster& monster) { DamageCal::Cal(monster.GetHp(), &monster, 0, false); }
    // Empties the list before running it, so each landing happens once, and a coin reported
    // meanwhile cannot disturb the loop.
    void LandAll() {
        for (const Action& landing : std::exchange(m_Landings, {}))
            landing();
    }

    std::vector<Vec3> m_Coins;
    std::vector<Action> m_Landings;
};

TEST_F(DamageCalTest, DamageIsClampedAndADeadMonsterIsNeitherHurtNorPaidAgain) {
    const std::shared_ptr<Monster> monster = Place(kWalker, 0, 30, 4);
    DamageCal::Cal(12.5, monster.get(), 1, false);
    EXPECT_EQ(monster->GetHp(), 17.5);
    DamageCal::Cal(100, monster.get(), 1, true);
    EXPECT_EQ(monster->GetHp(), 0);
    EXPECT_TRUE(Monster::GetMonsters().empty());
    // A hit after death, as from a second bullet in flight; the single payment of 4 and the count
    // of one death below show that it did nothing.
    DamageCal::Cal(100, monster.get(), 1, false);
    Step();
    LandAll();
    EXPECT_EQ(m_Save->m_BattleData.m_Money, 4);
    EXPECT_EQ(Spawner().m_DeadCount, 1);
}

TEST_F(DamageCalTest, DoubleMoneyPaysFourCoinsAsideAndLaterAndOnlyTheirLandingCredits) {
    m_Save->m_BattleData.m_DoubleMoneyLeftTime = 10000;
    const std::shared_ptr<Monster> monster = Place(kWalker, 2, 10, 5);
    // Moves the monster off the middle of the road, so that shifts in x and in z are measured from
    // different values.
    monster->SetPosition({1, 0, 2});
    Kill(*monster);
    Step();
    ASSERT_EQ(m_Coins.size(), 1u);
    Wait(0.15);
    ASSERT_EQ(m_Coins.size(), 4u);
    EXPECT_EQ(m_Save->m_BattleData.m_Money, 0);
    LandAll();
    // Four coins of 5 each.
    EXPECT_EQ(m_Save->m_BattleData.m_Money, 20);
    // The one without delay comes first, where the shifted ones end; the others 0.1 apart on both axes.
    EXPECT_NEAR(m_Coins[0].x, 1.3f, 1e-5);
    std::vector<float> shifts;
    for (size_t i = 1; i < m_Coins.size(); ++i) {
        EXPECT_NEAR(m_Coins[i].x - 1, m_Coins[i].z - 2, 1e-5);
        shifts.push_back(std::round((m_Coins[i].x - 1) * 10));
    }
    // The order in which the delayed coins come is left open, so only the set of shifts is
    // compared.
    std::ranges::sort(shifts);
    EXPECT_EQ(shifts, (std::vector<float>{1, 2, 3}));
}

TEST_F(DamageCalTest, ACoinOfAReleasedBattleLandsInNoPurse) {
    // The next battle is once of the same kind and once of the other, so a late coin could wrongly
    // reach either purse.
    for (const BattleType next : {BattleType::Normal, BattleType::Elite}) {
        StartBattle(BattleType::Normal);
        // The save outlives the battles, so money from an earlier round has to be cleared.
        m_Save->m_BattleData.m_Money = m_Save->m_BattleData.m_EliteMoney = 0;
        Kill(*Place(kWalker, 0, 10, 7));
        Step();
        // Without a coin still in the air the checks below would pass without testing anything.
        ASSERT_FALSE(m_Landings.empty());
        BattleManager::Destroy();
        StartBattle(next);
        LandAll();
        EXPECT_EQ(m_Save->m_BattleData.m_Money, 0);
        EXPECT_EQ(m_Save->m_BattleData.m_EliteMoney, 0);
    }
    // An elite battle's own kills go to its purse.
    Kill(*Place(kWalker, 0, 10, 7));
    Step();
    LandAll();
    EXPECT_EQ(m_Save->m_BattleData.m_EliteMoney, 7);
    EXPECT_EQ(m_Save->m_BattleData.m_Money, 0);
}

TEST_F(DamageCalTest, AMonsterKilledBeforeItsModelCameStillEndsTheStage) {
    // No step runs between placing and killing, so the monster dies before a frame could bring its
    // model. The result is still due after 1 s, between the two checks.
    Kill(*Place(kWalker, 0));
    Wait(0.95);
    EXPECT_TRUE(CombatBattle::s_Results.empty());
    Wait(0.1);
    EXPECT_EQ(CombatBattle::s_Results, std::vector{true});
}

TEST_F(DamageCalTest, TheLastKillDecidesTheWinAndWhatDiedLastWhicheverTestComesFirst) {
    struct Case {
        bool bossLast;
        // Seconds from the last death to the test that ends the stage.
        double testAfter;
    };
    // A boss's test comes 0.3 s after its death, an ordinary monster's 1 s after.
    for (const Case test : {Case{true, 0.3}, Case{false, 1}}) {
        CombatBattle::s_Results.clear();
        StartBattle(BattleType::Normal);
        const std::shared_ptr<Monster> boss = Place(kBoss, 3);
        const std::shared_ptr<Monster> walker = Place(kWalker, 6);
        Kill(test.bossLast ? *walker : *boss);
        Wait(0.1);
        // Read after the wait and right before the kill, since the monster walks on until then.
        const Vec3 last = (test.bossLast ? boss : walker)->GetPosition();
        Kill(test.bossLast ? *boss : *walker);
        // Stops 0.05 s short of the test that should decide. When the walker dies last, the boss's
        // earlier test has already run by now, with both monsters dead, and must not have ended
        // the stage.
        Wait(test.testAfter - 0.05);
        EXPECT_TRUE(CombatBattle::s_Results.empty()) << test.bossLast;
        Wait(0.1);
        ASSERT_EQ(CombatBattle::s_Results, std::vector{true}) << test.bossLast;
        // Long enough for the other monster's test to pass as well, which must not report a second
        // result.
        Wait(1.5);
        EXPECT_EQ(CombatBattle::s_Results.size(), 1u);
        EXPECT_EQ(DamageCal::m_LastDeadType, test.bossLast ? MonsterType::Boss : MonsterType::Normal);
        EXPECT_EQ(DamageCal::m_LastDeadPosition, last);
    }
}

} // namespace
} // namespace spire
