#include "battle/driver/BattleManager.h"
#include "config/GlobalSetting.h"
#include "playtest/Options.h"
#include "playtest/Script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace spire {
namespace {

// A game left running over midnight gives the new day's elite tickets and daily tasks, as a launch on that day does,
// and only once.
TEST(DayTurnTest, TicketsAndDailyTasksComeBackWhenTheDayTurnsWhileTheGameRuns) {
    const TempFolder data;
    DriverOptions options = WithoutTutorial(data);
    // Forty minutes before midnight, UTC and local alike.
    options.now = 1798500000;
    options.utcOffsetMinutes = 0;
    Driver driver(options);
    std::ostringstream out;
    Script script(driver, out);
    script.RunLine("enter");
    save_all& save = *BattleManager::GetSave();
    save.m_BattleData.m_EliteCount = 0;
    const int64_t drawn = save.m_TaskDataList.m_LastRefreshTime;
    ASSERT_GT(drawn, 0);

    script.RunLine("wait 2");
    EXPECT_EQ(save.m_BattleData.m_EliteCount, 0) << "the same day";
    EXPECT_EQ(save.m_TaskDataList.m_LastRefreshTime, drawn);

    script.RunLine("days 0.05");
    script.RunLine("wait 2");
    EXPECT_EQ(save.m_BattleData.m_EliteCount, Global::kEliteAttempts.Int());
    EXPECT_GT(save.m_TaskDataList.m_LastRefreshTime, drawn);

    save.m_BattleData.m_EliteCount = 2;
    const int64_t redrawn = save.m_TaskDataList.m_LastRefreshTime;
    script.RunLine("wait 2");
    EXPECT_EQ(save.m_BattleData.m_EliteCount, 2) << "once a day";
    EXPECT_EQ(save.m_TaskDataList.m_LastRefreshTime, redrawn);
    EXPECT_EQ(driver.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace spire
