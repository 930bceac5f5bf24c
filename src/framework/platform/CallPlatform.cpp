/*
 * Sends a named request to the Android native class; on the other platforms it answers from a
 * small fixed table. Both ways end in a plain string, so a missing answer and an empty one look
 * the same to the caller.
 */
#include "framework/platform/CallPlatform.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace spire {

std::string CallPlatform::callFunc(std::string_view methodName, std::optional<std::string_view> strData) {
    if (Application::Platform() != PlatformKind::Android)
        return ZWindowsClass::CallPlatform(methodName, strData).value_or("");

    const auto answer = Application::CallNative("com.morvane.mygame.ZAndroidClass", methodName, strData);
    // Two layers: the result tells whether the call went through, the optional inside it whether a
    // text came back.
    if (answer)
        return answer->value_or("");
    Log::Warning("没有找到com.morvane.test.ZAndroidClass，注意可能是android平台代码没有，"
                 "但是这几乎不影响游戏，测试期间不会用到该代码{0}",
                 answer.Error());
    return "";
}

std::optional<std::string> ZWindowsClass::CallPlatform(std::string_view methodName, std::optional<std::string_view>) {
    if (methodName == "DiskSize")
        return "524288000";
    return std::nullopt;
}

} // namespace spire
