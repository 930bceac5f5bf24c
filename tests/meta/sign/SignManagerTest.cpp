/*
 * Claims daily sign-in rewards over simulated days and checks what each pays, how the week is
 * counted and when the next set takes over. The save keeps the set and the number of claims, while
 * the clock decides whether a new day has come. A set is chosen by time only when a week starts,
 * so a running week is finished on its own set even after that set's period is over.
 */
#include "meta/sign/SignManager.h"

#include "battle/driver/BattleManager.h"
#include "framework/save/SaveManager.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

// Set 1 runs until a day into the test, set 2 after it. Day 2 of set 1 is a box, day 3 cannot be read.
class SignManagerTest : public TablesTest {
protected:
    SignManagerTest() {
        Patch("t_signBean", "1,9002+10+0|8001+1+0|9002+x+0|9003+40+0|9003+50+0|9003+60+0|9004+70+0,"
                            "2000-01-01 00:00:00,2024-05-16 12:00:00\n"
                            "2,9004+1+0|9004+2+0|9004+3+0|9004+4+0|9004+5+0|9004+6+0|9004+7+0,"
                            "2024-05-16 12:00:01,2099-12-31 23:59:59\n");
        LaunchWithTables().OrThrow();
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
        // Needs the tables and the clock, so it comes after the launch; a blank save has no set
        // yet.
        m_Save->m_SignData.m_ConfigId = SignManager::GetInitSignCfgId();
    }

    // Claims, and says what the day gave.
    std::pair<int, int> Claim() {
        // Starting from -1 tells an output that was left alone from the 0 and 0 of an unreadable
        // day.
        int itemId = -1, count = -1;
        SignManager::Sign(itemId, count);
        return {itemId, count};
    }

    void NextDay() { m_Clock.SetUtc(m_Clock.Utc() + 86400); }

    const std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

TEST_F(SignManagerTest, OneClaimALocalDayAndSevenMakeAWeekThatStartsTheSetOfItsTime) {
    ASSERT_EQ(m_Save->m_SignData.m_ConfigId, 1);
    EXPECT_TRUE(SignManager::isCanSign());
    EXPECT_EQ(Claim(), std::pair(9002, 10));
    EXPECT_EQ(m_Save->m_BattleData.m_Diamond, 10);
    EXPECT_FALSE(SignManager::isCanSign());

    NextDay();
    EXPECT_TRUE(SignManager::isCanSign());
    EXPECT_EQ(Claim(), std::pair(8001, 1)) << "a box is named for the window to open";
    // A day that cannot be read still counts, and gives nothing.
    NextDay();
    EXPECT_EQ(Claim(), std::pair(0, 0));
    EXPECT_THAT(m_Log.Errors(), testing::Contains(testing::HasSubstr("t_signBean.csv: set 1: day 3")));
    for (int day = 4; day <= 7; ++day) {
        NextDay();
        Claim();
    }
    // Set 1's period ended on day 2, yet day 7 still pays its 70; set 2 would have paid 7.
    EXPECT_EQ(m_Save->m_BattleData.m_Pieces, 70);
    EXPECT_EQ(m_Save->m_SignData.m_Count, 0);
    EXPECT_EQ(m_Save->m_SignData.m_ConfigId, 2) << "the new week takes the set of its own time";
    EXPECT_EQ(SignManager::GetDayReward(7).count, 7);
}

TEST_F(SignManagerTest, MissedDaysDoNotBreakTheWeek) {
    Claim();
    m_Clock.SetUtc(m_Clock.Utc() + 2 * 86400);
    Claim();
    m_Clock.SetUtc(m_Clock.Utc() + 9 * 86400);
    Claim();
    // Three claims spread over eleven days count as three: a gap neither resets the week nor adds
    // to it.
    EXPECT_EQ(m_Save->m_SignData.m_Count, 3);
}

} // namespace
} // namespace spire
