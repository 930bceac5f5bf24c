#include "playtest/Script.h"

#include "battle/placement/PlacementArea.h"
#include "battle/towers/Tower.h"
#include "engine/io/Json.h"
#include "engine/platform/Screen.h"
#include "framework/save/SaveManager.h"
#include "screens/tutorial/GuideManager.h"
#include "screens/tutorial/guide_wnd.h"
#include "support/Paths.h"
#include "ui/windows/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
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
        m_ChipsVisited = false;
        GuideManager::GetInstance().OnGuideStepFinishCall.Add(this, [this](int, int id) { m_Ended.push_back(id); });
    }
    ~TutorialTest() override { GuideManager::GetInstance().OnGuideStepFinishCall.RemoveAll(this); }

    Json State() const {
        const Result<Json> state = Json::Parse(m_Script->StateLine());
        EXPECT_TRUE(state);
        return state ? *state : Json();
    }
    static int64_t IntOf(const Json& value) { return value.AsInteger() ? *value.AsInteger() : -1; }
    static const save_all& Save() { return *SaveManager::GetInstance().GetSaveData(); }
    static int Group() { return Save().m_BaseData.m_GuideGroup; }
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

    // Does what the pointer shows. A lesson about the battle's own buttons never points at them while another
    // window stands over the battle: the button could not be reached, and the text would be over the wrong screen.
    void FollowThePointer() {
        const GuideStepPtr step = GuideManager::GetInstance().GetCurrentStep();
        const SceneObject* target = step && step->m_UITarget0 ? step->m_Target0.Get() : nullptr;
        for (const std::string_view battle : {"battle_main_wnd", "battle_right_wnd", "battle_stage_wnd"}) {
            for (const WindowPtr& window : UIManager::GetWindow(battle)) {
                if (target && window->GetWindowObj() && target->IsWithin(*window->GetWindowObj())) {
                    EXPECT_FALSE(GuideManager::IsBattleCovered())
                        << "step " << step->Id() << " over " << State()["windows"].ToText();
                }
            }
        }
        m_Followed.push_back(GuideManager::GetInstance().GetCurrentId());
        m_Script->RunLine("guide");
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
                FollowThePointer();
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

    // The windows of the battle itself, which a player leaves open.
    static bool IsBattleWindow(std::string_view name) {
        constexpr std::string_view kBattle[] = {"guide_wnd",        "tip_wnd",          "battle_right_wnd",
                                                "battle_main_wnd",  "battle_stage_wnd", "tower_hud_wnd",
                                                "battle_start_wnd", "battle_result_wnd"};
        return std::ranges::find(kBattle, name) != std::end(kBattle);
    }

    // Closes the window on top of the battle that a lesson has left open; false when there is none.
    bool CloseTopWindow() {
        const std::vector<WindowPtr> opened = UIManager::GetOpenedList();
        for (auto window = opened.rbegin(); window != opened.rend(); ++window) {
            if (!(*window)->IsShown() || IsBattleWindow((*window)->GetWindowName()))
                continue;
            for (const std::string_view button : {"m_btnClose", "m_close_btn", "m_btnOk", "m_btnClose2"}) {
                try {
                    m_Script->RunLine(Format("tap {0}/{1}", (*window)->GetWindowName(), button));
                    return true;
                } catch (const Failure&) {
                }
            }
            // The menu closes at a touch beside its entries, which stand in the middle of its shade.
            if (const SceneObject* shade = (*window)->GetWindowObj()->Find("WindowContent/mask_image");
                shade && shade->IsActiveInScene()) {
                m_Script->RunLine(Format("tap 40 {0}", static_cast<int>(Screen::Size().y) - 40));
                return true;
            }
        }
        return false;
    }

    // A new player: does what the pointer shows, closes what a lesson leaves open, and between the lessons fights
    // the stages as a sensible player does, until `done` holds, looked at before each step is followed.
    bool Learn(const std::function<bool()>& done, int mostRounds = 400) {
        for (int round = 0; round < mostRounds && !done(); ++round) {
            if (Pointing()) {
                FollowThePointer();
            } else if (!CloseTopWindow() && !VisitTheChips() && !PointsWithin(kLessonComesWithin)) {
                try {
                    m_Script->RunLine(Format("bot {0}", Save().m_BattleData.m_MaxStage + 1));
                } catch (const Failure& failure) {
                    // Once more, after what a lesson left open has been closed; twice is a lesson that never comes.
                    m_Stalls.emplace_back(Format("group {0}: {1}", Group(), failure.what()));
                    if (m_Stalls.size() > 1 && m_Stalls.back() == m_Stalls[m_Stalls.size() - 2])
                        break;
                }
            }
        }
        return done();
    }
    bool LearnUntilGroup(int group) {
        return Learn([group] { return Group() >= group; });
    }

    // Whether the pointer shows something within `seconds`: a new stage, and its lesson, come a moment after the
    // result of the last.
    bool PointsWithin(double seconds) {
        try {
            m_Driver->WaitUntil([this] { return Pointing(); }, seconds, "the pointer");
            return true;
        } catch (const Failure&) {
            return false;
        }
    }

    // The chips' lesson waits for the player to look at a tower with an open chip slot: once its group has come,
    // the player opens the towers' window once.
    bool VisitTheChips() {
        if (m_ChipsVisited || GuideManager::GetInstance().GetCurGroup() != kChipsGroup)
            return false;
        m_ChipsVisited = true;
        try {
            m_Script->RunLine("tap battle_main_wnd/m_btnTower");
            m_Script->RunLine("until tower_growup_wnd 5");
        } catch (const Failure&) {
            m_ChipsVisited = false;
            return false;
        }
        return true;
    }

    static constexpr int kChipsGroup = 12;
    static constexpr double kLessonComesWithin = 10;
    bool m_ChipsVisited = false;
    TempFolder m_Data;
    std::vector<std::string> m_Stalls;
    // The steps after which nothing else was waiting, or that ended their group.
    std::vector<int> m_Ended;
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

TEST_F(TutorialTest, ANewPlayerFollowingThePointerGetsThroughEveryGroup) {
    Launch();
    // The bot stops where a lesson leaves a window open, and the player closes it; what stopped it is shown when
    // a group never comes.
    ASSERT_TRUE(LearnUntilGroup(GuideManager::kEndGroup)) << Join(m_Stalls, "\n");
    // Every group's last step, and each step that had nothing queued after it.
    EXPECT_EQ(m_Ended,
              (std::vector<int>{4,   104, 201, 300, 400, 401,  402,  500,  501,  502,  503,  504,  600,  601, 602,
                                700, 800, 900, 901, 902, 1000, 1100, 1101, 1103, 1200, 1202, 1300, 1400, 1401}));
    // The chips' lesson fitted a chip that the first tower takes, and the tech board's lesson a piece.
    const auto fitted = [](const Save_Pieces& pieces) {
        int count = 0;
        for (const auto& [kind, slots] : pieces.m_Pieces) {
            for (const auto& [slot, piece] : slots)
                count += piece && piece->m_CfgId > 0 ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(fitted(Save().m_PiecesData), 1);
    EXPECT_EQ(fitted(Save().m_Save_KeJiPieces), 1);
    const Json state = State();
    EXPECT_EQ(state["errors"], Json::List({}));
    EXPECT_EQ(state["step"], Json());
}

// Quitting or skipping at one step of a lesson.
class TutorialStepTest : public TutorialTest, public testing::WithParamInterface<int> {
protected:
    int Step() const { return GetParam(); }
    int LessonGroup() const { return Step() / 100; }

    // A new save played by the pointer until the step is on screen.
    void ReachTheStep() {
        Launch();
        if (Step() == kBuildFirst) {
            // Stage 3 asks for a tower first only when none is idle: the player sells theirs before stage 2 ends.
            ASSERT_TRUE(LearnUntilGroup(2));
            m_Script->RunLine("drag 2 3");
            m_Script->RunLine("drag 3 15");
            // The towers of the lessons win stage 2 on their own; stage 3 first shows the position that it opens.
            m_Driver->WaitUntil([this] { return Shown("new_area_unlock_wnd"); }, 240, "stage 3");
            TapOk("new_area_unlock_wnd");
            m_Driver->WaitUntil([] { return GuideManager::GetInstance().GetCurrentId() == kBuildFirst; }, 30,
                                "stage 3's lesson");
        }
        ASSERT_TRUE(Learn([this] { return GuideManager::GetInstance().GetCurrentId() == Step(); }))
            << Join(m_Stalls, "\n");
        m_StageBefore = Save().m_BattleData.m_MaxStage;
    }

    void Skip() {
        const std::vector<Vec2> pointed = PointedAt();
        // Beside the hole, on whichever side of the screen it is not.
        const bool left = pointed.empty() || pointed.front().x > Screen::Size().x / 2;
        for (int miss = 0; miss < guide_wnd::kMissesBeforeSkip; ++miss)
            m_Script->RunLine(left ? "tap 40 640" : "tap 680 640");
        m_Script->RunLine("tap guide_wnd/m_btnJump");
        EXPECT_EQ(State()["step"], Json());
        EXPECT_EQ(Group(), LessonGroup() + 1);
    }

    // The group after the one left comes and ends, and the game is whole and playing.
    void ExpectTheGamePlaysOn() {
        const int next = std::min(LessonGroup() + 2, static_cast<int>(GuideManager::kEndGroup));
        ASSERT_TRUE(LearnUntilGroup(next)) << Join(m_Stalls, "\n") << "\n" << m_Script->StateLine().substr(0, 600);
        // What the player is left with: the lesson that has come, and the windows it opens.
        for (int settle = 0; settle < kMostSettlingTaps; ++settle) {
            if (Pointing())
                FollowThePointer();
            else if (!CloseTopWindow())
                break;
        }
        m_Script->RunLine("wait 2");
        const Json state = State();
        EXPECT_EQ(state["errors"], Json::List({}));
        EXPECT_EQ(state["paused"], Json(false)) << state["windows"].ToText() << ", step " << state["step"].ToText();
        const Save_BattleData& battle = Save().m_BattleData;
        EXPECT_GE(battle.m_MaxStage, m_StageBefore);
        EXPECT_GE(battle.m_Money, 0);
        // Each saved tower stands on the map where its record says, one to a position.
        std::set<int> positions;
        for (const auto& record : Save().m_CardData.m_TowerSceneInfo) {
            const Tower* tower = Tower::GetTower(record->m_TowerId);
            ASSERT_TRUE(tower && tower->GetArea()) << "tower " << record->m_TowerId;
            EXPECT_EQ(tower->GetArea()->ID, record->m_AreaId);
            EXPECT_EQ(tower->GetArea()->m_TowerId, record->m_TowerId);
            EXPECT_TRUE(positions.insert(record->m_AreaId).second) << "position " << record->m_AreaId;
        }
        EXPECT_EQ(positions.size(), Tower::GetTowers().size());
    }

    static std::vector<Vec2> PointedAt() {
        const auto windows = UIManager::GetWindow("guide_wnd");
        const auto* guide = windows.empty() ? nullptr : dynamic_cast<const guide_wnd*>(windows.front().get());
        return guide ? guide->PointedAt() : std::vector<Vec2>{};
    }

    static constexpr int kBuildFirst = 200;
    // Taps on what a lesson points at and on the windows it opens, at most, until the player is back in the battle.
    static constexpr int kMostSettlingTaps = 12;
    int m_StageBefore = 0;
};

TEST_P(TutorialStepTest, QuittingThereLeavesAGameThatPlaysOn) {
    ReachTheStep();
    Launch();
    ExpectTheGamePlaysOn();
}

using TutorialSkipTest = TutorialStepTest;

TEST_P(TutorialSkipTest, SkippingThereLeavesAGameThatPlaysOn) {
    ReachTheStep();
    Skip();
    ExpectTheGamePlaysOn();
}

// Every step of every group.
constexpr int kEverySteps[] = {0,   1,    2,    3,    4,    100,  101,  102,  103,  104,  200,  201, 300, 400,
                               401, 402,  500,  501,  502,  503,  504,  600,  601,  602,  700,  800, 900, 901,
                               902, 1000, 1100, 1101, 1102, 1103, 1200, 1201, 1202, 1300, 1400, 1401};
INSTANTIATE_TEST_SUITE_P(EveryStep, TutorialStepTest, testing::ValuesIn(kEverySteps));
INSTANTIATE_TEST_SUITE_P(EveryStep, TutorialSkipTest, testing::ValuesIn(kEverySteps));

} // namespace
} // namespace spire
