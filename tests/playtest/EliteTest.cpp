#include "battle/driver/BattleManager.h"
#include "playtest/Options.h"
#include "playtest/Script.h"
#include "screens/tutorial/func_open_wnd.h"
#include "ui/windows/UIManager.h"

#include <gtest/gtest.h>

#include <sstream>

namespace spire {
namespace {

bool IsShown(std::string_view window) {
    return std::ranges::any_of(UIManager::GetWindow(window), [](const WindowPtr& open) { return open->IsShown(); });
}

// A player past the meadow's stages fights the first elite map by touch, with the five tickets of a day, opens its
// chest and goes back to the normal battle; and the game logs no error on the way.
TEST(EliteTest, AnEliteMapIsFoughtWithTicketsThroughToItsChestAndBack) {
    TempFolder data;
    DriverOptions options = WithoutTutorial(data);
    Driver driver(options);
    std::ostringstream out;
    Script script(driver, out);
    script.RunLine("enter");
    Save_BattleData& battle = BattleManager::GetBattle()->GetBattleData();
    battle.m_MaxStage = 20;
    BattleManager::GetBattle()->GetInputMessages().m_FuncOpen[static_cast<int>(FuncId::精英)] = true;
    ASSERT_EQ(battle.m_EliteCount, 5);

    script.RunLine("wait 6");
    script.RunLine("tap battle_stage_wnd/m_btnWorld");
    script.RunLine("tap stage_select_wnd/m_btnElite");
    for (int stage = 1; stage <= 5; ++stage) {
        script.RunLine(Format("tap elite_stage_select_wnd/m_btnStage#{0}", stage - 1));
        script.RunLine("tap elite_stage_info_wnd/m_btnFight");
        script.RunLine("wait 2");
        ASSERT_EQ(BattleManager::GetBattleType(), BattleType::Elite);
        script.RunLine("bot elite");
        ASSERT_EQ(BattleManager::GetBattle()->GetBattleData().m_EliteStage, stage + 1) << "lost elite stage " << stage;
    }
    Save_BattleData& after = BattleManager::GetBattle()->GetBattleData();
    EXPECT_EQ(after.m_EliteCount, 0);
    EXPECT_GT(after.m_LastEliteAward, 0);

    const int64_t supplies = after.m_Supplies;
    script.RunLine("tap elite_stage_select_wnd/m_btnLastStage");
    script.RunLine("wait 3");
    script.RunLine("tap item_get_wnd/m_btnClose");
    script.RunLine("wait 2");
    EXPECT_EQ(after.m_LastEliteAward, 0);
    EXPECT_GT(after.m_Supplies, supplies);

    // The next map's first stage is there to fight, but there is no ticket left.
    script.RunLine("tap elite_stage_select_wnd/m_btnStage#0");
    script.RunLine("tap elite_stage_info_wnd/m_btnFight");
    EXPECT_EQ(after.m_EliteStage, 6);
    EXPECT_TRUE(IsShown("elite_stage_info_wnd"));
    script.RunLine("tap elite_stage_info_wnd/m_btnClose");

    script.RunLine("tap full_window_wnd/m_btnClose");
    script.RunLine("wait 8");
    EXPECT_EQ(BattleManager::GetBattleType(), BattleType::Normal);
    EXPECT_TRUE(IsShown("battle_main_wnd"));
    EXPECT_EQ(driver.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace spire
