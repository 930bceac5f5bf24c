#include "playtest/Options.h"
#include "playtest/Script.h"

#include "battle/driver/BattleManager.h"
#include "battle/towers/Tower.h"
#include "config/rows/t_shop.h"
#include "engine/core/Format.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "growth/pieces/PieceSlots.h"
#include "player/BagManager.h"
#include "screens/tutorial/GuideManager.h"

#include <gtest/gtest.h>

#include <sstream>

namespace spire {
namespace {

constexpr int kSuppliesSection = 3;

const Save_BattleData& Battle() {
    return BattleManager::GetBattle()->GetBattleData();
}

// A sensible player gets through the first boss by touch alone, at any frame rate, and the game logs no error.
class BotTest : public testing::TestWithParam<int> {
protected:
    TempFolder m_Data;
};

TEST_P(BotTest, PlaysThroughTheFirstBossWithoutAnError) {
    DriverOptions options = WithoutTutorial(m_Data);
    options.fps = GetParam();
    Driver driver(options);
    std::ostringstream out;
    std::istringstream in("enter\nbot 6\nstate\n");
    const Status run = Script(driver, out).RunAll(in);
    ASSERT_TRUE(run) << run.Error();

    // `state` prints its line last.
    std::string printed = out.str();
    printed.erase(printed.find_last_not_of('\n') + 1);
    const Result<Json> state = Json::Parse(printed.substr(printed.rfind('\n') + 1));
    ASSERT_TRUE(state) << printed;
    const int64_t* reached = (*state)["save"]["m_BattleData"]["m_MaxStage"].AsInteger();
    ASSERT_TRUE(reached);
    EXPECT_GE(*reached, 6);
    EXPECT_EQ((*state)["errors"], Json::List({})) << printed;
}

INSTANTIATE_TEST_SUITE_P(FrameRates, BotTest, testing::Values(20, 55, 144));

// Given the cards to grow a second tower of the first type past the first, three tech pieces, the material of an
// idle position and diamonds, the bot deploys the stronger tower, puts a piece on the tech board once the board opens
// and feeds it the other two, opens an idle position, and buys supplies for diamonds.
TEST(GrowingBotTest, DeploysTheStrongerTowerAndFillsTheTechBoard) {
    NewGame game(false);
    Driver& driver = game.driver;
    Script& script = game.script;
    for (const std::string_view gift : {"1001 40", "1002 60", "9003 200000", "5016 3", "100001 50", "9002 5000"})
        script.RunLine(Format("send AddItem {0}", gift));
    script.RunLine("bot 18");

    const auto& owned = BattleManager::GetSave()->m_CardData.m_TowerLevelInfo;
    ASSERT_TRUE(owned.contains(1001) && owned.contains(1002));
    const Save_TowerLevelInfo& first = *owned.at(1001);
    const Save_TowerLevelInfo& second = *owned.at(1002);
    const bool secondIsStronger =
        Tower::GetFight(second.m_CfgId, second.m_Star) > Tower::GetFight(first.m_CfgId, first.m_Star);
    EXPECT_EQ(second.m_Active, secondIsStronger ? 1 : 0);
    EXPECT_EQ(first.m_Active, secondIsStronger ? 0 : 1);
    EXPECT_TRUE(secondIsStronger) << "the gifts no longer grow the second tower past the first";
    const BagManager::Item piece = TechBoard::OnCell(4);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->m_CfgId, 5016);
    // The two spare pieces have been fed to it.
    EXPECT_GT(piece->m_Level, 1);
    EXPECT_TRUE(BagManager::GetItems(ItemType::k科技).empty());
    EXPECT_GT(BattleManager::GetSave()->m_TowerResearch.m_IdleAreaCount, 0);
    // Goods of the supplies' section with a daily limit have been bought.
    int bought = 0;
    for (const auto& [id, goods] : BattleManager::GetSave()->m_ShopData.m_GoodsList) {
        const t_shopHF* row = t_shopHF::GetConfig(id);
        if (row && row->t_type == kSuppliesSection && row->t_limit_day > 0 && goods->m_CostType == ItemId::kDiamonds)
            bought += row->t_limit_day - goods->m_LimitCount;
    }
    EXPECT_GT(bought, 0);
    EXPECT_EQ(driver.Errors(), std::vector<std::string>{});
}

// A tech piece that has grown is worth more than the one on the board: the bot feeds the board's piece the spare one
// of its own level, and keeps the better one.
TEST(GrowingBotTest, FeedsNoPieceToALowerOne) {
    NewGame game(true);
    Script& script = game.script;
    for (const std::string_view gift : {"9003 200000", "5016 1"})
        script.RunLine(Format("send AddItem {0}", gift));
    script.RunLine("bot 16");
    const BagManager::Item onBoard = TechBoard::OnCell(4);
    ASSERT_TRUE(onBoard);
    ASSERT_EQ(onBoard->m_Level, 1);
    const BagManager::Item better = BagManager::AddItem(ItemType::k科技, 5016, 1);
    const BagManager::Item spare = BagManager::AddItem(ItemType::k科技, 5016, 1);
    ASSERT_TRUE(better && spare && better != spare);
    better->m_Level = 3;
    script.RunLine("bot 20");
    EXPECT_EQ(BagManager::GetItemById(ItemType::k科技, spare->m_ItemId), nullptr) << "the spare piece is not fed";
    EXPECT_NE(BagManager::GetItemById(ItemType::k科技, better->m_ItemId), nullptr) << "the better piece is fed";
    EXPECT_EQ(game.driver.Errors(), std::vector<std::string>{});
}

// The growth window shows only its first rows at once: the bot scrolls down to the last tower type and grows it too.
TEST(GrowingBotTest, GrowsTheTowerTypeBelowTheScreensEdge) {
    NewGame game(false);
    Driver& driver = game.driver;
    Script& script = game.script;
    // A launcher of one star, as a stage that unlocks one leaves it, and the cards and supplies for its next stars.
    auto launcher = std::make_shared<Save_TowerLevelInfo>(
        Save_TowerLevelInfo{.m_Level = 1, .m_CfgId = 4001, .m_Active = 1, .m_Star = 1});
    BattleManager::GetSave()->m_CardData.m_TowerLevelInfo.emplace(4001, launcher);
    for (const std::string_view gift : {"4001 40", "9003 200000"})
        script.RunLine(Format("send AddItem {0}", gift));
    script.RunLine("bot 10");
    EXPECT_GT(launcher->m_Star, 1);
    EXPECT_EQ(driver.Errors(), std::vector<std::string>{});
}

// With gold to spare, every position soon holds a tower and nothing pairs: the bot sells the weakest waiting one to
// buy another, and plays on.
TEST(SellingBotTest, MakesRoomOnceEveryPositionIsTaken) {
    NewGame game(false);
    Driver& driver = game.driver;
    Script& script = game.script;
    script.RunLine("send AddItem 9001 100000000");
    ASSERT_EQ(Preferences::GetInt("back_area"), 0);
    script.RunLine("bot 8");
    EXPECT_EQ(Preferences::GetInt("back_area"), 1);
    EXPECT_EQ(driver.Errors(), std::vector<std::string>{});
}

// With the tutorial on, the bot does what the pointer shows through every lesson, and plays on between them, using
// what the lessons gave.
TEST(GuidedBotTest, FollowsEveryLessonOfTheTutorial) {
    NewGame game(true);
    Driver& driver = game.driver;
    Script& script = game.script;
    script.RunLine("bot 30");
    // The auto-merge, ready again a minute after its lesson, is either running or cooling down from the bot's tap.
    EXPECT_TRUE(Battle().m_AutoTowerLeftTime > 0 || Battle().m_AutoTowerCooldownTime > 0);
    EXPECT_EQ(BattleManager::GetSave()->m_BaseData.m_GuideGroup, GuideManager::kEndGroup);
    EXPECT_EQ(driver.Errors(), std::vector<std::string>{});
}

// A player who builds nothing, left alone on the first stage with its starting purse, loses it and spends nothing.
TEST(IdleBotTest, BuildsNothingAndStopsAtTheFirstLoss) {
    NewGame game(false);
    Driver& driver = game.driver;
    Script& script = game.script;
    const int64_t purse = Battle().m_Money;
    script.RunLine("bot idle");
    ASSERT_EQ(script.GetCurve().Normal().size(), 1u);
    EXPECT_EQ(script.GetCurve().Normal().at(1).losses, 1);
    EXPECT_TRUE(Tower::GetTowers().empty());
    EXPECT_GE(Battle().m_Money, purse);
    EXPECT_EQ(driver.Errors(), std::vector<std::string>{});
}

// Each result counts the time since the one before towards its own stage, whatever kind the stage before was, and
// the battle's own length of each try: the longest try, and the shortest that won, as a loss may come early.
TEST(CurveTest, AResultCountsTheTimeSinceTheLastOneAndAStageIsWonByAnyTryItWon) {
    Curve curve;
    curve.Record(false, 1, 30, true, 26);
    curve.Record(false, 2, 70, false, 58);
    curve.Record(true, 1, 100, true, 27.5);
    curve.Record(false, 2, 145.5, true, 41);
    EXPECT_TRUE(curve.Won(false, 1));
    EXPECT_TRUE(curve.Won(false, 2));
    EXPECT_TRUE(curve.Won(true, 1));
    EXPECT_FALSE(curve.Won(true, 2));
    EXPECT_FALSE(curve.Won(false, 3));
    std::ostringstream printed;
    curve.Print(printed);
    EXPECT_EQ(printed.str(), "normal 1 30.0 s 0 of 1 lost, tries 26.0 to 26.0 s\n"
                             "normal 2 85.5 s 1 of 2 lost, tries 41.0 to 58.0 s\n"
                             "elite 1 30.0 s 0 of 1 lost, tries 27.5 to 27.5 s\n");
}

} // namespace
} // namespace spire
