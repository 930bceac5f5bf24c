// What the rankings show of the player, when a player may rename, and which names are sent to the server at all.
#pragma once

#include "player/web/Rank_Data.h"

#include <cstdint>
#include <string_view>

namespace spire {

class RankRules {
public:
    static constexpr size_t kMinNameBytes = 3;
    static constexpr size_t kMaxNameBytes = 24;
    // A week less a second: the stamp is Monday 00:00 of the week of the last rename.
    static constexpr int64_t kRenameWaitSeconds = 604799;

    // The player's own value in a ranking, as the profile reports it: stages passed, or the towers' power.
    static int64_t OwnValue(RankType type);

    // Its UTF-8 bytes lie within 3 to 24.
    static bool IsNameLengthAllowed(std::string_view name);
    // False in the week of the last rename; always true for a name that was never changed.
    static bool CanRename(int64_t lastChangeStamp, int64_t now);
};

} // namespace spire
