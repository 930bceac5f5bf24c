// The name of one of our classes, as templates and commands spell it.
#pragma once

#include <string_view>

namespace spire {

// Without the namespace: "setting_wnd", "v_setting_wnd::v_setting_line".
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    for (const std::string_view prefix : {"spire::", "{anonymous}::"}) {
        if (name.starts_with(prefix))
            name.remove_prefix(prefix.size());
    }
    return name;
}

} // namespace spire
