// The one door to the phone's native side.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace spire {

class CallPlatform {
public:
    // "Push" takes a text; "DiskSize" answers the free space in kilobytes. Empty for no answer and for a failure.
    static std::string callFunc(std::string_view methodName, std::optional<std::string_view> strData = std::nullopt);
};

// The fixed answers of the platforms without a native side.
class ZWindowsClass {
public:
    static std::optional<std::string> CallPlatform(std::string_view methodName,
                                                   std::optional<std::string_view> strData);
};

using ZIOSClass = ZWindowsClass;

} // namespace spire
