// When a player may rename, and which names the game sends to the server at all.
#pragma once

#include <cstdint>
#include <string_view>

namespace spire {

class RenameRules {
public:
    static constexpr size_t kMinBytes = 3;
    static constexpr size_t kMaxBytes = 24;
    // A week less a second: the stamp is Monday 00:00 of the week of the last rename.
    static constexpr int64_t kWaitSeconds = 604799;

    // Its UTF-8 bytes lie within 3 to 24.
    static bool IsLengthAllowed(std::string_view name);
    // False in the week of the last rename; always true for a name that was never changed.
    static bool CanRename(int64_t lastChangeStamp, int64_t now);
};

} // namespace spire
