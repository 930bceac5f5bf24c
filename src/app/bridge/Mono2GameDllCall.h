// The debug commands that come through the bridge, such as "AddItem 9002 500".
#pragma once

#include "ui/facade/IHost.h"

namespace spire {

class Mono2GameDllCall {
public:
    // Always empty. An unknown command, or one with arguments of the wrong kind, is logged and does nothing.
    static std::any Call(const std::string& func, const Params& datas);
    static void OnAddItem(int cfgId, int count);
};

} // namespace spire
