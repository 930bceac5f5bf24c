// Daily tasks and achievements: the draw of the day, the chains, and the progress that game events bring.
#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/save/save_all.h"

#include <vector>

namespace spire {

class TaskManager {
public:
    enum class TASK_TYPE : int32_t { DIALY = 1, ACHIVE = 2 };
    enum class CONDITION_TYPE : int32_t {
        OWER_ITEM_LEVEL_QUALITY = 100,
        OWER_TECH_LEVEL = 101,
        OPEN_BOX_QUALITY_COUNT = 102,
        OPEN_BOX_COUNT = 103,
        BATTLE_COST_GOLD = 201,
        BATTLE_BUY_TOWER = 202,
        BATTLE_TOWER_LEVELUP = 203,
        BATTLE_KILL_MONSTER = 204,
        BATTLE_USE_SKILL = 206,
        BATTLE_TOWER_AUTO_LEVELUP = 207,
        PASS_MAJOR_STAGE = 301,
        ELITE_STAGE_COUNT = 302,
        BATTLE_COUNT = 303,
        FAIL_COUNT = 304,
        WIN_MAJOR_COUNT = 305,
        PASS_ELITE_STAGE = 306,
        TOWER_START = 401,
    };

    // Once, on entering the game: a new player gets the first draw and the heads of the chains; everyone gets a new
    // draw on a new day. From then on game events move the tasks on.
    static void Init(bool bNewPlayer);
    // The new player's part of `Init` alone: the day's draw and the heads of the chains.
    static void NewPlayerInitTask();

    // Moves every saved task of that kind on by its rule.
    static void CheckTrigger(CONDITION_TYPE condType, const std::vector<int>& param = {});
    // Kinds whose progress comes from what the player holds, and so is known the moment a task is made.
    static bool InitCheck(CONDITION_TYPE condType);

    // Null before the game has been entered.
    static Save_TaskDataList* GetTaskDataList();
    static std::shared_ptr<Save_TaskData> GetTaskData(int taskId);
    // Null, after an error line, for a task that is held already or has no row.
    static std::shared_ptr<Save_TaskData> AddTask(int taskId);
    static void RemoveTask(int taskId);
    // The same, for a claimed achievement that its successor replaces.
    static void Remove(int taskId);
    // A box was opened: counts it for the box tasks. Anything that is not a box is ignored.
    static void OpenBox(int cfgId);

    // On a new local day the daily tasks are drawn anew; achievements stay.
    static void CheckUpdateDialyTask();
    static void InitAchivementTask();

    // The goal: the first field of the task's parameters; 0 without a row.
    static int GetTotalProgressById(int taskId);
    static bool IsFinish(int taskId);
    // Some finished task waits to be claimed.
    static bool IsShowRed();

    // Counts by item id.
    using Rewards = OrderedMap<int, int>;
    // Ids of the held tasks of that kind: claimable first, then unfinished, then claimed; by id within each.
    static std::vector<int> GetTaskListByType(TASK_TYPE type);
    // Claims one finished task: its reward goes into the bag and is added to `rewards`. `bAdd` tells whether an
    // achievement was replaced by the next of its chain. False, after a line in the log, when it cannot be claimed.
    static bool GetReward(int taskId, bool& bAdd, Rewards& rewards);
    // Claims every task that can be; true when one of them was.
    static bool GetAllReward(Rewards& rewards);

    // An index drawn with a chance in proportion to its weight; 0 when no weight is above 0.
    static int WeightRandom(const std::vector<int>& weights);
    // Chips on towers at or above that level and quality.
    static int GetPiecesCountByLevelAndQuality(int level, int quality);
};

} // namespace spire
