// The windows that are there for the whole run, such as the toasts.
#pragma once

#include "ui/facade/IHost.h"

namespace spire {

class CommonUIManager {
public:
    // When the start-up has finished, once the windows' classes are known.
    static void Init();
    // At shut-down, before the window manager goes.
    static void Destroy();

    static const std::vector<WindowPtr>& GetAllUIs();
};

} // namespace spire
