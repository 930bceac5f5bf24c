// The windows that are open for the whole run: the toasts.
#pragma once

#include "ui/facade/IHost.h"

#include <vector>

namespace spire {

class CommonUIManager {
public:
    // Once the start-up is done.
    static void Init();
    // Closes them, before the window manager goes.
    static void Destroy();

    static inline std::vector<WindowPtr> m_AllUIs;
};

} // namespace spire
