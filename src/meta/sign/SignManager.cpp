/*
 * Runs the sign-in cycle on three saved values: the reward set, the days claimed in it and the
 * time of the last claim. A caller asks isCanSign first and then calls Sign, which does not look
 * at the day itself. Sign raises the count, reads that day's reward through GetDayReward, and
 * after the seventh day picks the set whose period holds the present.
 */
#include "meta/sign/SignManager.h"

#include "battle/driver/BattleManager.h"
#include "config/Items.h"
#include "config/rows/t_itemBean.h"
#include "config/rows/t_signBean.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/platform/MonoTool.h"
#include "player/BagManager.h"

namespace spire {
namespace {

// Whole seconds since 1970 of a local date and time.
std::optional<int64_t> Seconds(const std::string& text, int setId) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time) {
        Log::Error("t_signBean.csv: set {0}: \"{1}\" is not a date and time", setId, text);
        return std::nullopt;
    }
    // The stamp comes in milliseconds, while the present it is compared with is in seconds.
    return MonoTool::DateTimeToStamp(*time) / 1000;
}

} // namespace

Save_SignData* SignManager::GetSignData() {
    return BattleManager::m_Battle ? &BattleManager::m_Battle->GetInputMessages().m_SignData : nullptr;
}

bool SignManager::isCanSign() {
    const Save_SignData* sign = GetSignData();
    return sign && !MonoTool::IsSameDay(sign->m_LastSignTm);
}

SignManager::DayReward SignManager::GetDayReward(int day) {
    const Save_SignData* sign = GetSignData();
    const t_signBeanHF* row = sign ? t_signBeanHF::GetConfig(static_cast<int>(sign->m_ConfigId)) : nullptr;
    if (!row || day < 1)
        return {};
    const std::vector<std::string_view> days = Split(row->t_reward, '|');
    if (static_cast<size_t>(day) > days.size()) {
        Log::Error("t_signBean.csv: set {0}: there is no day {1}", row->t_id, day);
        return {};
    }
    // In "5+10+801|6+1+802" day 2 is the second part: item 6, count 1, text id 802.
    const std::vector<std::string_view> fields = Split(days[static_cast<size_t>(day - 1)], '+');
    const auto number = [&fields](size_t i) {
        return i < fields.size() ? ParseNumber<int>(Trim(fields[i])) : std::nullopt;
    };
    const std::optional<int> itemId = number(0), count = number(1), desc = number(2);
    // The size check also turns away a part with a fourth field, which the three reads would not
    // notice.
    if (!itemId || !count || !desc || fields.size() != 3) {
        Log::Error("t_signBean.csv: set {0}: day {1} \"{2}\" is not item + count + text id", row->t_id, day,
                   days[static_cast<size_t>(day - 1)]);
        return {};
    }
    return {*itemId, *count, *desc};
}

void SignManager::Sign(int& itemId, int& count) {
    Save_SignData* sign = GetSignData();
    if (!sign)
        return;
    // Raised before the lookup, because days count from 1: a saved 0 becomes 1 and reads the first
    // day.
    ++sign->m_Count;
    if (t_signBeanHF::GetConfig(static_cast<int>(sign->m_ConfigId))) {
        const DayReward reward = GetDayReward(sign->m_Count);
        itemId = reward.itemId;
        count = reward.count;
        const t_itemBeanHF* item = t_itemBeanHF::GetConfig(itemId);
        // An unreadable reward comes back as item 0 and puts nothing into the bag, yet the day
        // still counts as claimed.
        if (reward.itemId != 0 && (!item || static_cast<ItemType>(item->t_type) != ItemType::b宝箱))
            BagManager::AddItem(itemId, count);
    }
    sign->m_LastSignTm = MonoTool::GetTimeStamp();
    // Starts the next cycle only now, since the seventh reward had to be read from the old set.
    if (sign->m_Count >= MAX_DAY) {
        sign->m_Count = 0;
        sign->m_ConfigId = GetInitSignCfgId();
    }
}

int SignManager::GetInitSignCfgId() {
    const int64_t now = MonoTool::GetTimeStamp();
    for (const int setId : t_signBeanHF::GetKeys()) {
        const t_signBeanHF* row = t_signBeanHF::GetConfig(setId);
        if (!row)
            continue;
        const std::optional<int64_t> begin = Seconds(row->t_begin_time, setId);
        const std::optional<int64_t> end = Seconds(row->t_end_time, setId);
        if (begin && end && *begin <= now && now <= *end)
            return setId;
    }
    return 0;
}

} // namespace spire
