// The player's profile: the id from the web server, the name, and the reports to the rankings.
#pragma once

#include "engine/core/DateTime.h"
#include "framework/save/save_all.h"

#include <functional>

namespace spire {

class PlayerBaseManager {
public:
    // Once a run, when the game is entered: from then on new bests go to the rankings. `allTowerFight` gives the
    // summed power of the player's towers.
    static void Init(std::function<double()> allTowerFight);

    // The profile record, whatever the name suggests.
    static Save_PlayerBaseData& GetSignData();

    // Calls back at once with the stored id. When that is 0 or less it calls again with the server's answer, which
    // is 0 on a failure. Act only on ids above 0, and guard the callback.
    static void GetUuid(const std::function<void(int64_t)>& callback);

    // Empty until an id has been asked for.
    static std::string GetName() { return GetSignData().m_Name.value_or(""); }
    static void SetName(std::string name) { GetSignData().m_Name = std::move(name); }
    static int64_t GetLastChangeTime() { return GetSignData().m_lastChangeNameTm; }
    static void SetLastChangeTime(int64_t stamp) { GetSignData().m_lastChangeNameTm = stamp; }

    // Records a rename that the server has accepted, stamped with the start of this week.
    static void ChangeName(std::string name);
    // Weeks run from Monday to Sunday. The time of day stays.
    static DateTime GetMondayDate(DateTime date) { return date.AddDays(-((date.DayOfWeek() + 6) % 7)); }
};

} // namespace spire
