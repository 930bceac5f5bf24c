// The seven-day sign-in: which set of rewards runs now, and one claim a local day.
#pragma once

#include "framework/save/save_all.h"

#include <cstdint>

namespace spire {

class SignManager {
public:
    static constexpr int MAX_DAY = 7;

    // Null before the game has been entered.
    static Save_SignData* GetSignData();
    // No claim yet on this local day.
    static bool isCanSign();
    // One claim: counts the day, and puts its reward into the bag unless it is a box, which the caller opens.
    // `itemId` and `count` say what the day gives; they stay as they were without a set.
    static void Sign(int& itemId, int& count);
    // Item, count and text id of day 1 to 7 of the running set; all 0 without one.
    struct DayReward {
        int itemId = 0, count = 0, desc = 0;
    };
    static DayReward GetDayReward(int day);

    // The first set, in file order, whose period holds the present, both ends included; 0 when none does. A period
    // whose times cannot be read holds nothing.
    static int GetInitSignCfgId();
};

} // namespace spire
