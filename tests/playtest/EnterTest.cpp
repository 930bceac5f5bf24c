#include "playtest/Script.h"

#include "engine/io/Json.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace spire {
namespace {

// A player's first two launches, as the playtest driver sees them.
class EnterTest : public testing::Test {
protected:
    // Runs the lines in a fresh launch on the same data folder, and gives back what they printed.
    std::string Launch(std::string_view lines) {
        DriverOptions options;
        options.game.dataFolder = m_Data.Path();
        options.game.assetsFolder = AssetsFolder();
        options.now = 1798500000;
        Driver driver(options);
        std::ostringstream out;
        std::istringstream in{std::string(lines)};
        Script script(driver, out);
        const Status run = script.RunAll(in);
        EXPECT_TRUE(run) << run.Error();
        return out.str();
    }

    // The last line that `state` printed.
    static Json StateOf(const std::string& printed) {
        const size_t end = printed.find_last_not_of('\n');
        const size_t begin = printed.rfind('\n', end);
        const Result<Json> state = Json::Parse(printed.substr(begin == printed.npos ? 0 : begin + 1));
        EXPECT_TRUE(state) << printed;
        return state ? *state : Json();
    }

    TempFolder m_Data;
};

TEST_F(EnterTest, TheFirstLaunchShowsTheIntroAndStartingWritesASaveThatTheNextLaunchLoads) {
    const Json first = StateOf(Launch("until login_wnd\n"
                                      "state\n"
                                      "enter\n"
                                      // Ended at once, so only the final save can keep it.
                                      "send AddItem 9002 500\n"));
    // Nothing is entered until the intro has been tapped away and the game started.
    EXPECT_EQ(first["save"], Json());
    EXPECT_EQ(first["windows"], Json::List({"tip_wnd", "login_wnd"}));

    const Json second = StateOf(Launch("enter\nstate\n"));
    const Json& battle = second["save"]["m_BattleData"];
    EXPECT_EQ(battle["m_Stage"], Json(1));
    EXPECT_EQ(battle["m_Diamond"], Json(500)) << "the first launch's save was not the one loaded";
    EXPECT_EQ(second["paused"], Json(false));
}

TEST_F(EnterTest, TheSecondLaunchGoesStraightToTheLoginAndItsStartButton) {
    Launch("enter\n");
    const Json state = StateOf(Launch("until login_wnd\n"
                                      "tap login_wnd/m_btnStart\n"
                                      "wait 3\n"
                                      "state\n"));
    // The login and the loading screen are gone, and the battle's windows are up.
    const Json& windows = state["windows"];
    ASSERT_NE(windows.AsList(), nullptr);
    EXPECT_EQ(std::ranges::count(*windows.AsList(), Json("login_wnd")), 0);
    EXPECT_EQ(std::ranges::count(*windows.AsList(), Json("loading_wnd")), 0);
    EXPECT_EQ(std::ranges::count(*windows.AsList(), Json("battle_main_wnd")), 1);
    EXPECT_NE(state["save"], Json());
}

TEST_F(EnterTest, TheRestartAsksFirstAndOnlyTheRedAnswerStartsANewGame) {
    Launch("enter\nsend AddItem 9002 500\n");
    constexpr std::string_view kAsk = "until login_wnd\ntap login_wnd/m_btnReg\n";
    const std::string kAnswer = "tap GlobalCanvas/Popup/dialog_wnd/WindowContent/frame/Menu/slot{0}\n";
    const Json kept = StateOf(Launch(std::string(kAsk) + Format(kAnswer, 0) + "state\n"));
    EXPECT_EQ(kept["windows"], Json::List({"tip_wnd", "login_wnd"}));
    EXPECT_EQ(kept["save"], Json()) << "keeping the game entered it";

    const Json restarted = StateOf(Launch(std::string(kAsk) + Format(kAnswer, 1) + "wait 3\nstate\n"));
    EXPECT_EQ(restarted["save"]["m_BattleData"]["m_Diamond"], Json(0));
    const Json again = StateOf(Launch("enter\nstate\n"));
    EXPECT_EQ(again["save"]["m_BattleData"]["m_Diamond"], Json(0)) << "the old save came back";
}

} // namespace
} // namespace spire
