#include "playtest/Script.h"

#include "engine/io/Json.h"
#include "screens/tutorial/guide_wnd.h"
#include "support/Paths.h"
#include "ui/windows/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace spire {
namespace {

// A new player who does only what the tutorial's pointer shows, and taps away the popups that say what was won.
class TutorialTest : public testing::Test {
protected:
    // A launch on the same data folder as the one before.
    void Launch() {
        m_Script = nullptr;
        m_Driver = nullptr;
        DriverOptions options;
        options.game.dataFolder = m_Data.Path();
        options.game.assetsFolder = AssetsFolder();
        options.now = 1798500000;
        m_Driver = std::make_unique<Driver>(options);
        m_Script = std::make_unique<Script>(*m_Driver, m_Out);
        m_Script->RunLine("enter");
    }

    Json State() const {
        const Result<Json> state = Json::Parse(m_Script->StateLine());
        EXPECT_TRUE(state);
        return state ? *state : Json();
    }
    static int64_t IntOf(const Json& value) { return value.AsInteger() ? *value.AsInteger() : -1; }
    int Group() const { return static_cast<int>(IntOf(State()["save"]["m_BaseData"]["m_GuideGroup"])); }
    bool Shown(std::string_view window) const {
        for (const WindowPtr& open : UIManager::GetWindow(window)) {
            if (open->IsShown())
                return true;
        }
        return false;
    }
    bool Pointing() const {
        const auto windows = UIManager::GetWindow("guide_wnd");
        const auto* guide = windows.empty() ? nullptr : dynamic_cast<const guide_wnd*>(windows.front().get());
        return guide && !guide->PointedAt().empty();
    }

    // Its button comes a moment after the popup.
    void TapOk(std::string_view window) {
        try {
            m_Script->RunLine(Format("tap {0}/m_btnOk", window));
        } catch (const Failure&) {
            m_Script->RunLine("wait 0.5");
        }
    }

    // Follows the pointer until the saved group is `group`. Throws when the game stops pointing for long.
    bool PlayUntilGroup(int group, int followLimit = 40) {
        for (int follow = 0; follow < followLimit && Group() < group;) {
            if (Pointing()) {
                m_Followed.push_back(static_cast<int>(IntOf(State()["step"])));
                m_Script->RunLine("guide");
                ++follow;
            } else if (Shown("new_area_unlock_wnd") || Shown("new_tower_unlock_wnd")) {
                TapOk(Shown("new_area_unlock_wnd") ? "new_area_unlock_wnd" : "new_tower_unlock_wnd");
            } else {
                m_Driver->WaitUntil(
                    [this] { return Pointing() || Shown("new_area_unlock_wnd") || Shown("new_tower_unlock_wnd"); }, 240,
                    "the next lesson");
            }
        }
        return Group() >= group;
    }

    TempFolder m_Data;
    // The steps whose pointer was followed, in order.
    std::vector<int> m_Followed;
    std::ostringstream m_Out;
    std::unique_ptr<Driver> m_Driver;
    std::unique_ptr<Script> m_Script;
};

TEST_F(TutorialTest, FollowingThePointerTeachesTheFirstStagesAndTheFirstFeature) {
    Launch();
    ASSERT_TRUE(PlayUntilGroup(4)) << m_Script->StateLine().substr(0, 600);
    const Json state = State();
    EXPECT_EQ(state["errors"], Json::List({}));
    EXPECT_GE(IntOf(state["save"]["m_BattleData"]["m_Stage"]), 4);
    EXPECT_EQ(state["paused"], Json(false));
}

TEST_F(TutorialTest, QuittingOrSkippingInTheMiddleOfALessonLeavesAGameThatPlaysOn) {
    Launch();
    // Two towers bought of stage 1's lesson, then the game is gone.
    m_Script->RunLine("guide 2");
    EXPECT_EQ(State()["step"], Json(2));
    Launch();
    // The lesson starts again on a clean board, with the purse it needs.
    m_Driver->WaitUntil([this] { return Pointing(); }, 30, "the lesson");
    const Json again = State();
    EXPECT_EQ(again["step"], Json(0));
    EXPECT_EQ(again["save"]["m_BattleData"]["m_Money"], Json(18));

    // Five taps beside the hole bring the skip button, which ends the lesson and lets the battle go on.
    for (int miss = 0; miss < guide_wnd::kMissesBeforeSkip; ++miss)
        m_Script->RunLine("tap 40 640");
    m_Script->RunLine("tap guide_wnd/m_btnJump");
    const Json skipped = State();
    EXPECT_EQ(skipped["step"], Json());
    EXPECT_EQ(skipped["paused"], Json(false));
    EXPECT_EQ(Group(), 1);
    // Left to build on their own, the player wins the stage, and the next stage's lesson still comes.
    m_Script->RunLine("bot 2");
    ASSERT_TRUE(PlayUntilGroup(2));
    EXPECT_EQ(State()["errors"], Json::List({}));
}

TEST_F(TutorialTest, StageThreeWithNoIdleTowerBuildsOneAndTheArrowDragsItToTheFight) {
    Launch();
    ASSERT_TRUE(PlayUntilGroup(2));
    // Before stage 2 is won the player merges the two idle towers and sells the merged one, at the hatch.
    m_Script->RunLine("drag 2 3");
    m_Script->RunLine("drag 3 15");
    const Json board = State()["save"]["m_CardData"]["m_TowerSceneInfo"];
    ASSERT_EQ(board.AsList() ? board.AsList()->size() : 0, 1u) << board.ToText();
    m_Followed.clear();
    ASSERT_TRUE(PlayUntilGroup(3)) << m_Script->StateLine().substr(0, 600);
    EXPECT_EQ(m_Followed, (std::vector<int>{200, 201})) << board.ToText();
    const Json state = State();
    EXPECT_EQ(state["paused"], Json(false));
    EXPECT_EQ(state["errors"], Json::List({}));
}

} // namespace
} // namespace spire
