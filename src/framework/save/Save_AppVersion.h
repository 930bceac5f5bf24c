// The build stamp, and the preference that remembers which build last saved.
#pragma once

#include <string_view>

namespace spire {

struct Save_AppVersion {
    static constexpr std::string_view m_BuildVersion = "2020年8月19日15:33:11";
    static constexpr std::string_view kPreferenceKey = "app_version";
};

} // namespace spire
