/*
 * Takes tasks through their whole life: drawn or added, moved on by events, finished, claimed, and
 * replaced or kept. The task list lives in the save, so the tests read progress there and
 * sometimes set it by hand to reach a state quickly. TaskManager::Init has to come before the
 * events, because only a task that is held can count them. Daily tasks are drawn anew on a later
 * day, while achievements stay and, when claimed, hand over to the next in their chain.
 */
#include "meta/tasks/TaskManager.h"

#include "battle/driver/BattleManager.h"
#include "framework/events/RenderEvent.h"
#include "framework/save/SaveManager.h"
#include "support/TablesTest.h"

#include <limits>

namespace spire {
namespace {

// Three daily tasks, a chain of two achievements that count stages, and one that counts strong towers.
class TaskManagerTest : public TablesTest {
protected:
    TaskManagerTest() {
        // Row 10 names 11 as its next task, and row 11 names 10 as the one before it. The
        // parameters start with the goal: 2|7 asks for two monsters of type 7.
        Patch("t_taskBean", "1,1,10,0,0,303,0,5,9002,10\n2,1,10,0,0,305,0,5,9002,10\n3,1,10,0,0,204,0,2|7,9002,10\n"
                            "10,2,0,0,11,301,0,10,9002,10\n11,2,0,10,0,301,0,20,9002,10\n"
                            "20,2,0,0,0,401,0,1|2,9002,10\n");
        Enter();
    }

    // Called again by a test, this stands for a restart: tables and battle are new, the save is
    // the same.
    void Enter() {
        LaunchWithTables().OrThrow();
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
    }

    std::vector<int> Held() const {
        std::vector<int> ids;
        for (const auto& entry : m_Save->m_TaskDataList.m_TaskList)
            ids.push_back(entry.first);
        // Sorted so that comparisons do not hang on the order in which the list hands out its
        // entries.
        std::ranges::sort(ids);
        return ids;
    }

    const std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

TEST_F(TaskManagerTest, ANewPlayerGetsTheDaysDrawAndTheHeadsOfTheChainsWithTheirProgress) {
    // Stage and tower are set before Init, which works out the starting progress from them.
    m_Save->m_BattleData.m_MaxStage = 5;
    m_Save->m_CardData.m_TowerLevelInfo[1001] =
        std::make_shared<Save_TowerLevelInfo>(Save_TowerLevelInfo{1, 1001, 1, 3});
    TaskManager::Init(true);
    // Task 11 is missing because it waits behind task 10.
    EXPECT_EQ(Held(), (std::vector{1, 2, 3, 10, 20}));
    // Kinds that follow from what the player holds know their progress at once.
    EXPECT_EQ(m_Save->m_TaskDataList.m_TaskList.at(10)->m_Progress, 4);
    EXPECT_EQ(m_Save->m_TaskDataList.m_TaskList.at(20)->m_Progress, 1);
    EXPECT_EQ(m_Save->m_TaskDataList.m_LastRefreshTime, static_cast<int64_t>(kLaunchTime));
}

TEST_F(TaskManagerTest, EventsMoveTheTasksOfTheirKindOn) {
    TaskManager::Init(true);
    RenderEvent& events = RenderEvent::GetInstance();
    events.OnStageBattleEnd(1, true);
    events.OnStageBattleEnd(1, false);
    events.OnMonsterDead(5, 7);
    events.OnMonsterDead(6, 8);
    // The save is changed as well as the event sent, as both carry the highest stage. It gives 39
    // passed stages, cut to the goal of 10.
    m_Save->m_BattleData.m_MaxStage = 40;
    events.OnMaxStageChange(40);
    const auto& tasks = m_Save->m_TaskDataList.m_TaskList;
    EXPECT_EQ(tasks.at(1)->m_Progress, 2); // every battle
    EXPECT_EQ(tasks.at(2)->m_Progress, 1); // won ones
    EXPECT_EQ(tasks.at(3)->m_Progress, 1); // monsters of type 7 only
    EXPECT_EQ(tasks.at(10)->m_Progress, 10) << "progress of a passed-stage task stops at its goal";
    // Task 10 is finished and unclaimed, which is enough for the mark.
    EXPECT_TRUE(TaskManager::IsShowRed());
}

TEST_F(TaskManagerTest, TheSameDayKeepsTheDrawAndALaterOneDrawsAnewButKeepsTheAchievements) {
    TaskManager::Init(true);
    // Set by hand, so that a fresh draw would show as 0 and a kept task as its old number.
    m_Save->m_TaskDataList.m_TaskList.at(1)->m_Progress = 3;
    m_Save->m_TaskDataList.m_TaskList.at(10)->m_Progress = 2;

    Enter();
    TaskManager::Init(false);
    EXPECT_EQ(m_Save->m_TaskDataList.m_TaskList.at(1)->m_Progress, 3);

    // The clock moves before the restart, so that Init finds a later day than the last refresh.
    m_Clock.SetUtc(kLaunchTime + 86400);
    Enter();
    TaskManager::Init(false);
    // There are only three daily tasks and all are drawn again, so the ids look the same; the
    // progress of 0 is what shows the new draw.
    EXPECT_EQ(Held(), (std::vector{1, 2, 3, 10, 20}));
    EXPECT_EQ(m_Save->m_TaskDataList.m_TaskList.at(1)->m_Progress, 0);
    EXPECT_EQ(m_Save->m_TaskDataList.m_TaskList.at(10)->m_Progress, 2);
}

TEST_F(TaskManagerTest, EveryOpenedBoxCountsTowardsTheBoxTasks) {
    Patch("t_taskBean", "30,2,0,0,0,103,0,3,9002,10\n31,2,0,0,0,102,0,2|4,9002,10\n");
    Enter();
    TaskManager::Init(true);
    // Three of the four are boxes, which meets the goal of 3; the two 8003 alone meet the goal of
    // 2 at quality 4.
    for (const int box : {8001, 8003, 8003, 1001})
        TaskManager::OpenBox(box);
    const auto& tasks = m_Save->m_TaskDataList.m_TaskList;
    EXPECT_EQ(tasks.at(30)->m_Progress, 3) << "a card is not a box";
    EXPECT_EQ(tasks.at(31)->m_Progress, 2) << "only the royal box is of quality 4";
    EXPECT_TRUE(TaskManager::IsFinish(30) && TaskManager::IsFinish(31));
}

// A late player spends more gold in a day than a progress can count: it stays at the most it can hold.
TEST_F(TaskManagerTest, ProgressThatCountsGoldStopsAtTheMostItCanHold) {
    Patch("t_taskBean", "40,1,10,0,0,201,0,1000,9002,10\n");
    Enter();
    TaskManager::Init(true);
    // The second 2000000000 already brings the sum to 4000000000, above the 2147483647 an int
    // holds. The goal of 1000 is no limit for this kind, unlike for passed stages.
    for (int i = 0; i < 3; ++i)
        TaskManager::CheckTrigger(TaskManager::CONDITION_TYPE::BATTLE_COST_GOLD, {2000000000});
    EXPECT_EQ(m_Save->m_TaskDataList.m_TaskList.at(40)->m_Progress, std::numeric_limits<int>::max());
}

TEST_F(TaskManagerTest, AClaimPaysOnceAndHandsTheChainOnToItsNextTask) {
    TaskManager::Init(true);
    TaskManager::Rewards rewards;
    // Starts as true to show that a refused claim sets it to false.
    bool replaced = true;
    EXPECT_FALSE(TaskManager::GetReward(10, replaced, rewards)) << "not finished";
    EXPECT_FALSE(replaced);

    m_Save->m_BattleData.m_MaxStage = 16;
    RenderEvent::GetInstance().OnMaxStageChange(16);
    ASSERT_TRUE(TaskManager::GetReward(10, replaced, rewards));
    EXPECT_TRUE(replaced);
    EXPECT_EQ(m_Save->m_BattleData.m_Diamond, 10);
    EXPECT_EQ(rewards.at(9002), 10);
    EXPECT_EQ(m_Save->m_TaskDataList.m_TaskList.count(10), 0u);
    // The next of the chain knows at once how far the player is.
    EXPECT_EQ(m_Save->m_TaskDataList.m_TaskList.at(11)->m_Progress, 15);

    m_Save->m_BattleData.m_MaxStage = 30;
    RenderEvent::GetInstance().OnMaxStageChange(30);
    ASSERT_TRUE(TaskManager::GetReward(11, replaced, rewards));
    EXPECT_FALSE(replaced) << "the last of a chain stays, claimed";
    EXPECT_TRUE(m_Save->m_TaskDataList.m_TaskList.at(11)->m_bGet);
    EXPECT_FALSE(TaskManager::GetReward(11, replaced, rewards));
    // Rewards add up over calls that share the map: 10 from each of the two claims, and nothing
    // from the refused one.
    EXPECT_EQ(rewards.at(9002), 20);
    EXPECT_EQ(m_Save->m_BattleData.m_Diamond, 20);
}

TEST_F(TaskManagerTest, ListsShowWhatCanBeClaimedFirstAndWhatWasClaimedLast) {
    TaskManager::Init(true);
    RenderEvent::GetInstance().OnStageBattleEnd(1, true);
    auto& tasks = m_Save->m_TaskDataList.m_TaskList;
    // Task 2 is now at its goal of 5 and task 3 at its goal of 2, while task 1 has one battle of
    // five.
    tasks.at(2)->m_Progress = 5;
    tasks.at(3)->m_Progress = 2;
    TaskManager::Rewards rewards;
    bool replaced = false;
    ASSERT_TRUE(TaskManager::GetReward(3, replaced, rewards));
    // Task 2 can be claimed, task 1 is under way and task 3 was claimed just now.
    EXPECT_EQ(TaskManager::GetTaskListByType(TaskManager::TASK_TYPE::DIALY), (std::vector{2, 1, 3}));
    EXPECT_EQ(TaskManager::GetTaskListByType(TaskManager::TASK_TYPE::ACHIVE), (std::vector{10, 20}));

    EXPECT_TRUE(TaskManager::GetAllReward(rewards));
    // Only task 2 was left to claim; its 10 joins the 10 that task 3 had put into the same map.
    EXPECT_EQ(rewards.at(9002), 20);
    EXPECT_FALSE(TaskManager::IsShowRed());
    TaskManager::Rewards none;
    EXPECT_FALSE(TaskManager::GetAllReward(none));
    EXPECT_TRUE(none.empty());
}

TEST_F(TaskManagerTest, AFaultyTaskIsReportedOnceAndOnlyAnUnreadableGoalLeavesItOut) {
    // Task 1 has a goal that is no number. Task 30 has a readable goal of 1 and a bad parameter
    // after it, numbered 1 because the goal is number 0.
    Patch("t_taskBean", "1,1,10,0,0,303,0,five,9002,10\n2,1,10,0,0,305,0,5,9002,10\n30,2,0,0,0,100,0,1|x|1,9002,10\n");
    Enter();
    TaskManager::Init(true);
    RenderEvent::GetInstance().OnStageBattleEnd(1, true);
    // The event comes three times, yet the faulty parameter may be logged only once.
    for (int i = 0; i < 3; ++i)
        RenderEvent::GetInstance().OnItemChange(1, 0, 6001, 1);
    EXPECT_EQ(Held(), (std::vector{2, 30}));
    EXPECT_FALSE(TaskManager::IsFinish(1));
    ASSERT_EQ(m_Log.Errors().size(), 2u);
    EXPECT_THAT(m_Log.Errors()[0], testing::HasSubstr("t_taskBean.csv: task 1"));
    EXPECT_THAT(m_Log.Errors()[1], testing::HasSubstr("t_taskBean.csv: task 30: parameter 1"));
}

TEST_F(TaskManagerTest, ATaskIsAddedOnceAndOnlyWithARow) {
    TaskManager::Init(false);
    EXPECT_EQ(TaskManager::AddTask(99), nullptr);
    // Adding does not ask whether task 10, which comes before it in the chain, was claimed.
    EXPECT_NE(TaskManager::AddTask(11), nullptr);
    EXPECT_EQ(TaskManager::AddTask(11), nullptr);
    // One error for the id without a row and one for the task already held.
    EXPECT_EQ(m_Log.Errors().size(), 2u);
}

} // namespace
} // namespace spire
