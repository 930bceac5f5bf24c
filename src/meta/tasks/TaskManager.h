// Daily tasks and achievements: the draw of the day, the chains, and the progress that game events bring.
#pragma once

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

    // On a new local day the daily tasks are drawn anew; achievements stay.
    static void CheckUpdateDialyTask();
    static void InitAchivementTask();

    // The goal: the first field of the task's parameters; 0 without a row.
    static int GetTotalProgressById(int taskId);
    static bool IsFinish(int taskId);
    // Some finished task waits to be claimed.
    static bool IsShowRed();

    // An index drawn with a chance in proportion to its weight; 0 when no weight is above 0.
    static int WeightRandom(const std::vector<int>& weights);
    // Chips on towers at or above that level and quality.
    static int GetPiecesCountByLevelAndQuality(int level, int quality);
};

} // namespace spire
