#include "meta/sign/SignManager.h"

#include "config/rows/t_signBean.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "framework/platform/MonoTool.h"

namespace spire {
namespace {

// Whole seconds since 1970 of a local date and time.
std::optional<int64_t> Seconds(const std::string& text, int setId) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time) {
        Log::Error("t_signBean.csv: set {0}: \"{1}\" is not a date and time", setId, text);
        return std::nullopt;
    }
    return MonoTool::DateTimeToStamp(*time) / 1000;
}

} // namespace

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
