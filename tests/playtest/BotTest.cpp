#include "playtest/Script.h"

#include "engine/io/Json.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <sstream>

namespace spire {
namespace {

// A sensible player gets through the first boss by touch alone, at any frame rate, and the game logs no error.
class BotTest : public testing::TestWithParam<int> {
protected:
    TempFolder m_Data;
};

TEST_P(BotTest, PlaysThroughTheFirstBossWithoutAnError) {
    DriverOptions options;
    options.game.dataFolder = m_Data.Path();
    options.game.assetsFolder = AssetsFolder();
    options.game.tutorial = false;
    options.fps = GetParam();
    options.now = 1798500000;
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

} // namespace
} // namespace spire
