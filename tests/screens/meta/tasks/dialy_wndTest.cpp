/*
 * Follows one achievement from the progress in the save, through the claim by touch, to the task
 * that succeeds it. The fixture sets up the battle and the save first and the tasks last, over
 * that save.
 */
#include "screens/meta/tasks/dialy_wnd.h"

#include "battle/driver/BattleManager.h"
#include "framework/save/SaveManager.h"
#include "meta/tasks/TaskManager.h"
#include "ui/common/WindowTest.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

class dialy_wndTest : public WindowTest {
protected:
    dialy_wndTest() {
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
        m_Save->m_BattleData.m_MaxStage = 1;
        TaskManager::Init(true);
    }
    ~dialy_wndTest() override { BattleManager::m_Battle = nullptr; }

    // A control of the first achievement that the list shows.
    SceneObject& InFirstAchievement(const WindowPtr& window, std::string_view name) const {
        // Takes the first match in the walk and throws if the list is empty or has no such
        // control. The list shows another achievement after a claim, so ask again instead of
        // keeping the reference.
        ListItem* item = In(window, "achivement_loop_list").GetComponent<ListView>()->ShownItem(0);
        SceneObject* found = nullptr;
        if (item)
            item->GetObject().ForEach(
                [&](SceneObject& below) { found = !found && below.Name() == name ? &below : found; });
        return found ? *found : throw Failure("the first achievement has no {0}", name);
    }

    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

TEST_F(dialy_wndTest, ATouchClaimsAFinishedAchievementAndItsSuccessorTakesItsPlace) {
    // The first chain of stages asks for stage 5 to be passed.
    m_Save->m_BattleData.m_MaxStage = 7;
    // Writing the stage into the save doesn't move the tasks; this trigger does. A highest stage
    // of 7 means 6 passed, which finishes the task for stage 5.
    TaskManager::CheckTrigger(TaskManager::CONDITION_TYPE::PASS_MAJOR_STAGE);
    auto tasks = Open<dialy_wnd>();
    EXPECT_TRUE(InFirstAchievement(tasks, "lingqu_icon").IsActive());
    TapOn(InFirstAchievement(tasks, "click_image"));
    EXPECT_EQ(UIManager::GetWindow("reward_wnd").size(), 1u);
    EXPECT_EQ(m_Save->m_TaskDataList.m_TaskList.count(2401), 0u);
    // The successor counts the 6 stages passed already instead of starting from 0.
    EXPECT_EQ(m_Save->m_TaskDataList.m_TaskList.at(2402)->m_Progress, 6);
    EXPECT_FALSE(TaskManager::IsShowRed());
    EXPECT_EQ(RenderAPI::GetText(InFirstAchievement(tasks, "progress_text").GetComponent<Text>()), "0/1")
        << "the list begins again with what is left to do";
}

} // namespace
} // namespace spire
