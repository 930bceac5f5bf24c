/*
 * Renews the daily parts of the save while the game runs. Watch sets a repeating counter that
 * calls Check, which refills the tickets, lets TaskManager redraw the daily tasks, and compares
 * the save before and after to decide on the event.
 */
#include "meta/daily/NewDay.h"

#include "battle/driver/BattleManager.h"
#include "config/GlobalSetting.h"
#include "engine/core/Statics.h"
#include "framework/events/EventHF.h"
#include "framework/timers/CounterManager.h"
#include "framework/util/Tool.h"
#include "meta/tasks/TaskManager.h"

namespace spire {
namespace {

constexpr int64_t kSecondsInDay = 86400;
constexpr int kCheckMs = 1000;

int64_t s_Watch = 0;
const ResetAfterRun s_Reset([] { s_Watch = 0; });

} // namespace

void NewDay::RefillTickets(save_all& save, int64_t now) {
    const int64_t last = save.m_BaseData.m_LastPlayTime;
    // Whole division gives the UTC day: 86399 is day 0, 86400 is day 1. A last stamp of 0 refills
    // nothing.
    if (last > 0 && last / kSecondsInDay < now / kSecondsInDay)
        save.m_BattleData.m_EliteCount = Global::kEliteAttempts.Int();
    save.m_BaseData.m_LastPlayTime = now;
}

void NewDay::Check() {
    save_all* save = BattleManager::GetSave();
    if (!save)
        return;
    const int64_t drawn = save->m_TaskDataList.m_LastRefreshTime;
    const int tickets = save->m_BattleData.m_EliteCount;
    RefillTickets(*save, Tool::GetTimeStamp());
    TaskManager::CheckUpdateDialyTask();
    // A refill that finds the count at its full value already changes nothing and so raises no
    // event by itself.
    if (save->m_BattleData.m_EliteCount != tickets || save->m_TaskDataList.m_LastRefreshTime != drawn)
        EventHF::GetInstance().OnNewDay();
}

void NewDay::Watch() {
    CounterManager& counters = CounterManager::GetInstance();
    if (s_Watch != 0)
        counters.RemoveCounter(s_Watch);
    s_Watch = counters.AddCounter(kCheckMs, 0, [] { Check(); });
}

} // namespace spire
