/*
 * Two comparisons without any state decide whether a name's length and the time since its last
 * change will do.
 */
#include "meta/rank/RenameRules.h"

namespace spire {

bool RenameRules::IsLengthAllowed(std::string_view name) {
    return name.size() >= kMinBytes && name.size() <= kMaxBytes;
}

bool RenameRules::CanRename(int64_t lastChangeStamp, int64_t now) {
    return now - lastChangeStamp > kWaitSeconds;
}

} // namespace spire
