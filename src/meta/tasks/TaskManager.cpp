/*
 * Holds the player's tasks in the save and moves their progress. Init brings the daily tasks up to
 * date and then subscribes to game events, which reach CheckTrigger and, for each held task of the
 * matching kind, the rule in Apply. The first '|' field of a row's parameters is the goal, and a
 * task without a readable goal is left out. GetReward pays a finished task and may put its
 * successor in its place. The weighted draw behind the daily tasks also serves the shop.
 */
#include "meta/tasks/TaskManager.h"

#include "battle/driver/BattleManager.h"
#include "config/GlobalSetting.h"
#include "config/rows/t_itemBean.h"
#include "config/rows/t_taskBean.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/platform/MonoTool.h"
#include "player/BagManager.h"
#include "player/analytics/AttributionMgr.h"
#include "ui/facade/RenderAPI.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>

namespace spire {
namespace {

using Condition = TaskManager::CONDITION_TYPE;

// Owns the handlers on the event hub, so that a second run in one process does not add them twice.
const int s_Handlers = 0;

// A whole number, or 0 for anything else.
int Lenient(const std::vector<std::string_view>& fields, size_t index) {
    return index < fields.size() ? ParseNumber<int>(fields[index]).value_or(0) : 0;
}

// Each fault of the table once, however often its task is asked about.
bool FirstReport(int taskId, size_t field) {
    // Lasts as long as the process. The insertion reports true only the first time a pair of task
    // and field comes in.
    static std::set<std::pair<int, size_t>> s_Reported;
    return s_Reported.emplace(taskId, field).second;
}

// Null, after an error line naming the task, for a field that is missing or not a whole number.
std::optional<int> Strict(const std::vector<std::string_view>& fields, size_t index, int taskId) {
    const std::optional<int> value = index < fields.size() ? ParseNumber<int>(fields[index]) : std::nullopt;
    // Only the log line is held to one; the null goes back to the caller on each call.
    if (!value && FirstReport(taskId, index))
        Log::Error("t_taskBean.csv: task {0}: parameter {1} is not a whole number", taskId, index);
    return value;
}

int Argument(const std::vector<int>& param, size_t index) {
    // An argument the trigger did not send reads as 0.
    return index < param.size() ? param[index] : 0;
}

// A late player can count more in a day, gold spent above all, than a progress holds: it stops at the most.
void AddTo(int& progress, int amount) {
    // The sum is made in 64 bits, because 2147483647 + 1 would overflow an int before the clamp
    // could act.
    progress = static_cast<int>(std::clamp<int64_t>(int64_t{progress} + amount, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

// The goal, or null after one error line for the task, which is then left out everywhere.
std::optional<int> Goal(const t_taskBeanHF& row) {
    const std::vector<std::string_view> fields = Split(row.t_paramter, '|');
    // "100|3" gives the goal 100; the fields after it are left to the rule of the task's kind.
    const std::optional<int> goal = fields.empty() ? std::nullopt : ParseNumber<int>(Trim(fields[0]));
    if (!goal && FirstReport(row.t_id, 0))
        Log::Error("t_taskBean.csv: task {0}: the goal \"{1}\" is not a whole number", row.t_id, row.t_paramter);
    return goal;
}

// The row of a task that can be held: one with a goal.
const t_taskBeanHF* UsableRow(int taskId) {
    const t_taskBeanHF* row = t_taskBeanHF::GetConfig(taskId);
    return row && Goal(*row) ? row : nullptr;
}

// The rule of one kind for one task. False when the task's parameters do not serve.
bool Apply(Save_TaskData& task, const t_taskBeanHF& row, const std::vector<int>& param) {
    const std::vector<std::string_view> fields = Split(row.t_paramter, '|');
    // Needs a battle. The callers here have reached the task list through it, so the pointer is
    // not null.
    const save_all& save = BattleManager::m_Battle->GetInputMessages();
    // There are two sorts of rule. Some count afresh from the save and overwrite the progress,
    // which can therefore fall again; the others add to it with each trigger and depend on being
    // called once for each event.
    switch (static_cast<Condition>(row.t_condition_type)) {
    case Condition::OWER_ITEM_LEVEL_QUALITY: {
        const auto level = Strict(fields, 1, row.t_id), quality = Strict(fields, 2, row.t_id);
        if (!level || !quality)
            return false;
        // Chips in the bag and chips set in pieces are counted apart and added up.
        task.m_Progress = BagManager::GetChipCountByLevelAndQuality(*level, *quality) +
                          TaskManager::GetPiecesCountByLevelAndQuality(*level, *quality);
        return true;
    }
    case Condition::OWER_TECH_LEVEL: {
        const auto level = Strict(fields, 1, row.t_id);
        if (!level)
            return false;
        task.m_Progress = BagManager::GetTechCountByLevel(*level);
        return true;
    }
    case Condition::OPEN_BOX_QUALITY_COUNT: {
        const auto quality = Strict(fields, 1, row.t_id);
        if (!quality)
            return false;
        // The trigger sends the box's quality, then the number opened. A box of quality 4 serves a
        // task that asks for 3.
        if (Argument(param, 0) >= *quality)
            AddTo(task.m_Progress, Argument(param, 1));
        return true;
    }
    case Condition::OPEN_BOX_COUNT:
    case Condition::BATTLE_COST_GOLD:
        AddTo(task.m_Progress, Argument(param, 0));
        return true;
    case Condition::BATTLE_KILL_MONSTER:
        // Field 1 names the monster type. When it is missing it reads as 0 and matches only type
        // 0.
        if (Argument(param, 0) == Lenient(fields, 1))
            AddTo(task.m_Progress, 1);
        return true;
    case Condition::BATTLE_BUY_TOWER:
    case Condition::BATTLE_TOWER_LEVELUP:
    case Condition::BATTLE_USE_SKILL:
    case Condition::BATTLE_TOWER_AUTO_LEVELUP:
    case Condition::ELITE_STAGE_COUNT:
    case Condition::BATTLE_COUNT:
    case Condition::FAIL_COUNT:
    case Condition::WIN_MAJOR_COUNT:
        AddTo(task.m_Progress, 1);
        return true;
    case Condition::PASS_MAJOR_STAGE:
    case Condition::PASS_ELITE_STAGE: {
        const auto goal = Strict(fields, 0, row.t_id);
        if (!goal)
            return false;
        // Both kinds share this branch and differ only in which saved stage they read.
        const bool major = row.t_condition_type == static_cast<int>(Condition::PASS_MAJOR_STAGE);
        // The save holds the stage after the last one passed: 8 means 7 passed, which a goal of 5
        // shows as 5.
        const int passed = (major ? save.m_BattleData.m_MaxStage : save.m_BattleData.m_EliteStage) - 1;
        task.m_Progress = std::min(*goal, passed);
        return true;
    }
    case Condition::TOWER_START: {
        const int star = Lenient(fields, 1);
        // Counts the towers with at least that many stars, so a missing field, read as 0, asks for
        // no stars.
        task.m_Progress = static_cast<int>(std::ranges::count_if(
            save.m_CardData.m_TowerLevelInfo, [star](const auto& entry) { return entry.second->m_Star >= star; }));
        return true;
    }
    }
    return false;
}

void Subscribe() {
    RenderEvent& events = RenderAPI::GRenderEvent();
    // Makes a handler that drops the event's own arguments and sends none. That suits kinds that
    // add one for each event or count from the save.
    const auto add = [](Condition kind) { return [kind](auto&&...) { TaskManager::CheckTrigger(kind); }; };
    // The old handlers are removed by their owner before the new ones are added, so a second Init
    // does not count each event twice.
    for (auto* event : {&events.OnLevelUpTower, &events.OnAutoLevelUpTower})
        event->RemoveAll(&s_Handlers);
    events.OnMonsterDead.RemoveAll(&s_Handlers);
    events.OnItemChange.RemoveAll(&s_Handlers);
    events.OnStageBattleEnd.RemoveAll(&s_Handlers);
    events.OnEliteBattleEnd.RemoveAll(&s_Handlers);
    events.OnMaxEliteStageChange.RemoveAll(&s_Handlers);
    events.OnMaxStageChange.RemoveAll(&s_Handlers);

    events.OnLevelUpTower.Add(&s_Handlers, add(Condition::BATTLE_TOWER_LEVELUP));
    events.OnAutoLevelUpTower.Add(&s_Handlers, add(Condition::BATTLE_TOWER_AUTO_LEVELUP));
    // Passes on the monster's type alone, which the kill rule compares with the task's field.
    events.OnMonsterDead.Add(&s_Handlers,
                             [](int, int type) { TaskManager::CheckTrigger(Condition::BATTLE_KILL_MONSTER, {type}); });
    // Changed items can alter both the tech count and the chip count. Their rules read the bag
    // again and do not use the argument sent here.
    events.OnItemChange.Add(&s_Handlers, [](int, int, int, int) {
        TaskManager::CheckTrigger(Condition::OWER_TECH_LEVEL, {1});
        TaskManager::CheckTrigger(Condition::OWER_ITEM_LEVEL_QUALITY, {1});
    });
    // A lost stage moves FAIL_COUNT and BATTLE_COUNT, a won one WIN_MAJOR_COUNT and BATTLE_COUNT.
    events.OnStageBattleEnd.Add(&s_Handlers, [](int, bool won) {
        TaskManager::CheckTrigger(won ? Condition::WIN_MAJOR_COUNT : Condition::FAIL_COUNT);
        TaskManager::CheckTrigger(Condition::BATTLE_COUNT);
    });
    // An elite battle counts for ELITE_STAGE_COUNT whether won or lost, and a win does not move
    // WIN_MAJOR_COUNT.
    events.OnEliteBattleEnd.Add(&s_Handlers, [](int, bool won) {
        TaskManager::CheckTrigger(Condition::ELITE_STAGE_COUNT);
        if (!won)
            TaskManager::CheckTrigger(Condition::FAIL_COUNT);
        TaskManager::CheckTrigger(Condition::BATTLE_COUNT);
    });
    events.OnMaxEliteStageChange.Add(&s_Handlers, add(Condition::PASS_ELITE_STAGE));
    events.OnMaxStageChange.Add(&s_Handlers, add(Condition::PASS_MAJOR_STAGE));
}

} // namespace

void TaskManager::Init(bool bNewPlayer) {
    if (bNewPlayer)
        NewPlayerInitTask();
    // For a new player the tasks were drawn a moment ago, so this call finds the same day and
    // returns.
    CheckUpdateDialyTask();
    Subscribe();
}

void TaskManager::NewPlayerInitTask() {
    CheckUpdateDialyTask();
    InitAchivementTask();
}

void TaskManager::CheckTrigger(CONDITION_TYPE condType, const std::vector<int>& param) {
    Save_TaskDataList* tasks = GetTaskDataList();
    if (!tasks) {
        Log::Error("任务数据不存在");
        return;
    }
    // A rule may not change the list, but a copy keeps the walk safe whatever a listener does.
    const SaveMap<Save_TaskData> held = tasks->m_TaskList;
    // The copied map points to the same task objects, so the progress set by a rule still lands in
    // the save.
    for (const auto& [taskId, task] : held) {
        const t_taskBeanHF* row = UsableRow(taskId);
        if (row && row->t_condition_type == static_cast<int>(condType))
            Apply(*task, *row, param);
    }
}

// True for the kinds whose progress is counted from the save. A new task of such a kind starts
// with what the player has reached already, while the adding kinds start at 0.
bool TaskManager::InitCheck(CONDITION_TYPE condType) {
    switch (condType) {
    case Condition::OWER_ITEM_LEVEL_QUALITY:
    case Condition::OWER_TECH_LEVEL:
    case Condition::PASS_MAJOR_STAGE:
    case Condition::PASS_ELITE_STAGE:
    case Condition::TOWER_START:
        return true;
    default:
        return false;
    }
}

Save_TaskDataList* TaskManager::GetTaskDataList() {
    return BattleManager::m_Battle ? &BattleManager::m_Battle->GetInputMessages().m_TaskDataList : nullptr;
}

std::shared_ptr<Save_TaskData> TaskManager::GetTaskData(int taskId) {
    Save_TaskDataList* tasks = GetTaskDataList();
    if (!tasks) {
        Log::Error("任务数据不存在");
        return nullptr;
    }
    const auto found = tasks->m_TaskList.find(taskId);
    if (found == tasks->m_TaskList.end()) {
        Log::Error("任务不存在{0}", taskId);
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<Save_TaskData> TaskManager::AddTask(int taskId) {
    Save_TaskDataList* tasks = GetTaskDataList();
    if (!tasks) {
        Log::Error("添加任务 任务数据不存在");
        return nullptr;
    }
    if (tasks->m_TaskList.count(taskId) > 0) {
        Log::Error("重复添加任务 任务ID：{0}", taskId);
        return nullptr;
    }
    // The row is looked up apart from the goal, so that a missing row and an unreadable goal give
    // different error lines.
    const t_taskBeanHF* row = t_taskBeanHF::GetConfig(taskId);
    if (!row) {
        Log::Error("添加任务 任务配置不存在 TaskId:{0}", taskId);
        return nullptr;
    }
    if (!Goal(*row))
        return nullptr;
    auto task = std::make_shared<Save_TaskData>(Save_TaskData{false, taskId, 0});
    // The list and the caller share one object, so what the rule writes below is seen by both.
    tasks->m_TaskList[taskId] = task;
    // These rules take nothing from the trigger, so an empty list will do. A rule that fails
    // leaves the task held with progress 0.
    if (InitCheck(static_cast<Condition>(row->t_condition_type)))
        Apply(*task, *row, {});
    return task;
}

void TaskManager::RemoveTask(int taskId) {
    Save_TaskDataList* tasks = GetTaskDataList();
    if (!tasks) {
        Log::Error("任务数据不存在");
        return;
    }
    if (tasks->m_TaskList.erase(taskId) == 0) {
        Log::Error("移除任务失败任务不存在 任务ID：{0}", taskId);
        return;
    }
    Log::Info("移除任务：{0}", taskId);
}

// Does the work of RemoveTask without a log line on success; GetReward uses it to swap a claimed
// achievement for its successor.
void TaskManager::Remove(int taskId) {
    Save_TaskDataList* tasks = GetTaskDataList();
    if (!tasks) {
        Log::Error("任务数据不存在");
        return;
    }
    if (tasks->m_TaskList.erase(taskId) == 0)
        Log::Error("任务不存在{0}", taskId);
}

void TaskManager::OpenBox(int cfgId) {
    const t_itemBeanHF* row = t_itemBeanHF::GetConfig(cfgId);
    if (!row || static_cast<ItemType>(row->t_type) != ItemType::b宝箱)
        return;
    // One opened box serves both kinds. The quality goes before the amount, as the rule reads them
    // in that order.
    CheckTrigger(Condition::OPEN_BOX_COUNT, {1});
    CheckTrigger(Condition::OPEN_BOX_QUALITY_COUNT, {row->t_quality, 1});
}

void TaskManager::CheckUpdateDialyTask() {
    Save_TaskDataList* tasks = GetTaskDataList();
    if (!tasks) {
        Log::Error("任务数据不存在");
        return;
    }
    if (MonoTool::IsSameDay(tasks->m_LastRefreshTime))
        return;
    // The ids are copied first, because RemoveTask erases from the list and would break a walk
    // over it.
    std::vector<int> held;
    for (const auto& entry : tasks->m_TaskList)
        held.push_back(entry.first);
    for (const int taskId : held) {
        // Without a row the type cannot be told, so the task stays and only an error is logged.
        // Daily tasks go whether claimed or not.
        const t_taskBeanHF* row = t_taskBeanHF::GetConfig(taskId);
        if (!row)
            Log::Error("移除任务失败 任务配置不存在{0}", taskId);
        else if (row->t_type == static_cast<int>(TASK_TYPE::DIALY))
            RemoveTask(taskId);
    }

    // Entries at the same index belong together, so one drawn index serves both lists.
    std::vector<int> weights, ids;
    for (const int taskId : t_taskBeanHF::GetKeys()) {
        const t_taskBeanHF* row = UsableRow(taskId);
        if (row && row->t_type == static_cast<int>(TASK_TYPE::DIALY)) {
            weights.push_back(row->t_weight);
            ids.push_back(taskId);
        }
    }
    // A drawn task leaves both lists and cannot come twice. With 3 usable tasks and 5 wanted, the
    // loop ends after 3.
    for (int drawn = 0, wanted = Global::kDailyTaskCount.Int(); drawn < wanted && !ids.empty(); ++drawn) {
        const auto index = static_cast<ptrdiff_t>(WeightRandom(weights));
        AddTask(ids[static_cast<size_t>(index)]);
        weights.erase(weights.begin() + index);
        ids.erase(ids.begin() + index);
    }
    // Closes the day for this method. NewDay::Check also compares this stamp before and after its
    // call to see whether tasks were drawn.
    tasks->m_LastRefreshTime = MonoTool::GetTimeStamp();
}

void TaskManager::InitAchivementTask() {
    for (const int taskId : t_taskBeanHF::GetKeys()) {
        const t_taskBeanHF* row = t_taskBeanHF::GetConfig(taskId);
        // Adds just the first link of each chain, the one with no task in front. Later links
        // arrive when GetReward pays the one before them.
        if (row && row->t_type == static_cast<int>(TASK_TYPE::ACHIVE) && row->t_front == 0)
            AddTask(taskId);
    }
}

int TaskManager::GetTotalProgressById(int taskId) {
    const t_taskBeanHF* row = t_taskBeanHF::GetConfig(taskId);
    return row ? Goal(*row).value_or(0) : 0;
}

// A task whose row has gone, or cannot be read, is never finished: it could only be claimed for nothing.
bool TaskManager::IsFinish(int taskId) {
    const Save_TaskDataList* tasks = GetTaskDataList();
    // Must come before the comparison: without a readable goal GetTotalProgressById gives 0, which
    // a progress of 0 would already meet.
    if (!tasks || !UsableRow(taskId))
        return false;
    const auto found = tasks->m_TaskList.find(taskId);
    return found != tasks->m_TaskList.end() && found->second->m_Progress >= GetTotalProgressById(taskId);
}

bool TaskManager::IsShowRed() {
    const Save_TaskDataList* tasks = GetTaskDataList();
    return tasks && std::ranges::any_of(tasks->m_TaskList, [](const auto& entry) {
               return !entry.second->m_bGet && IsFinish(entry.first);
           });
}

std::vector<int> TaskManager::GetTaskListByType(TASK_TYPE type) {
    const Save_TaskDataList* tasks = GetTaskDataList();
    if (!tasks) {
        Log::Error("任务数据不存在");
        return {};
    }
    std::vector<int> ids;
    for (const auto& [taskId, task] : tasks->m_TaskList) {
        const t_taskBeanHF* row = t_taskBeanHF::GetConfig(taskId);
        if (row && row->t_type == static_cast<int>(type))
            ids.push_back(taskId);
    }
    // Claimable first, then those under way, then the claimed ones.
    const auto rank = [tasks](int taskId) {
        if (tasks->m_TaskList.at(taskId)->m_bGet)
            return 2;
        return IsFinish(taskId) ? 0 : 1;
    };
    // Tasks of equal rank go by id. With 3 claimed, 5 under way and 9 claimable, the order is 9,
    // 5, 3.
    std::ranges::sort(ids, [&rank](int a, int b) { return std::pair(rank(a), a) < std::pair(rank(b), b); });
    return ids;
}

bool TaskManager::GetReward(int taskId, bool& bAdd, Rewards& rewards) {
    bAdd = false;
    const t_taskBeanHF* row = t_taskBeanHF::GetConfig(taskId);
    if (!row) {
        Log::Error("配置不存在{0}", taskId);
        return false;
    }
    // This pointer keeps the task alive after Remove has taken it from the list, so that it can
    // still be marked as claimed below.
    const std::shared_ptr<Save_TaskData> task = GetTaskData(taskId);
    if (!task)
        return false;
    if (task->m_bGet) {
        Log::Info("已经领取过奖励 TaskId：{0}", taskId);
        return false;
    }
    if (!IsFinish(taskId)) {
        Log::Info("领取奖励进度不满足 TaskId：{0}", taskId);
        return false;
    }
    // Paid only after the row, the claimed mark and the progress have been checked, so a refused
    // claim leaves the bag as it was.
    BagManager::AddItem(row->t_reward_id, row->t_reward_num);
    // A successor that cannot be added leaves the claimed task in place, so that the chain is not lost.
    if (row->t_type == static_cast<int>(TASK_TYPE::ACHIVE) && row->t_next > 0 && AddTask(row->t_next)) {
        Remove(taskId);
        bAdd = true;
    }
    task->m_bGet = true;
    // Added up, not set, because GetAllReward sends one map through several claims that may pay
    // the same item.
    rewards[row->t_reward_id] += row->t_reward_num;
    AttributionMgr::finishTask(taskId);
    return true;
}

bool TaskManager::GetAllReward(Rewards& rewards) {
    const Save_TaskDataList* tasks = GetTaskDataList();
    if (!tasks)
        return false;
    // The ids are copied because a claim can remove its task and add a successor. Such a successor
    // is not in this list and waits for the next call, even if it is finished already.
    std::vector<int> ids;
    for (const auto& entry : tasks->m_TaskList)
        ids.push_back(entry.first);
    // Turns true with the first payment and stays so. In the loop GetReward stands before the ||,
    // so later claims still run once this is true.
    bool claimed = false;
    for (const int taskId : ids) {
        bool replaced = false;
        const t_taskBeanHF* row = t_taskBeanHF::GetConfig(taskId);
        // Looked up anew on each pass, since earlier claims may have changed the list.
        const auto found = tasks->m_TaskList.find(taskId);
        // Only what can be claimed is tried, so that the others leave no line in the log.
        if (row && found != tasks->m_TaskList.end() && !found->second->m_bGet && IsFinish(taskId))
            claimed = GetReward(taskId, replaced, rewards) || claimed;
    }
    return claimed;
}

int TaskManager::WeightRandom(const std::vector<int>& weights) {
    // Negative weights count as 0, and the total is kept in 64 bits so that large weights do not
    // overflow it.
    const int64_t sum = std::accumulate(weights.begin(), weights.end(), int64_t{0},
                                        [](int64_t total, int weight) { return total + std::max(weight, 0); });
    // An empty list also gives 0, which is no valid index for it, so callers must check for
    // emptiness first, as both draw loops do.
    if (sum <= 0)
        return 0;
    const auto draw = static_cast<int64_t>(Random::Game().Next() % static_cast<uint64_t>(sum));
    int64_t bound = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const int weight = std::max(weights[i], 0);
        // Each weight owns a stretch of the total that excludes its upper end. For weights 10, 0
        // and 30, draws 0 to 9 give index 0 and 10 to 39 give index 2; index 1 has an empty
        // stretch and is never drawn.
        if (bound <= draw && draw < bound + weight)
            return static_cast<int>(i);
        bound += weight;
    }
    return 0;
}

int TaskManager::GetPiecesCountByLevelAndQuality(int level, int quality) {
    if (!BattleManager::m_Battle)
        return 0;
    int count = 0;
    for (const auto& [kind, slots] : BattleManager::m_Battle->GetInputMessages().m_PiecesData.m_Pieces) {
        for (const auto& [slot, chip] : slots) {
            const t_itemBeanHF* row = t_itemBeanHF::GetConfig(chip->m_CfgId);
            // Level and quality are both lower bounds: asked for level 3 and quality 2, a chip of
            // level 5 and quality 2 counts. A chip without a row does not.
            if (row && row->t_quality >= quality && chip->m_Level >= level)
                ++count;
        }
    }
    return count;
}

} // namespace spire
