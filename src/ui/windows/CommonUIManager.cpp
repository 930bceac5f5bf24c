#include "ui/windows/CommonUIManager.h"

#include "engine/core/Statics.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

// Opened by name, since their classes live with the other windows, above this floor.
constexpr std::string_view kAlwaysPresent[] = {"tip_wnd"};

struct AllUIs : Singleton<AllUIs> {
    std::vector<WindowPtr> m_AllUIs;
};

} // namespace

void CommonUIManager::Init() {
    for (const std::string_view name : kAlwaysPresent) {
        if (WindowPtr window = UIManager::OpenWindow(name))
            AllUIs::GetInstance().m_AllUIs.push_back(std::move(window));
    }
}

void CommonUIManager::Destroy() {
    for (const WindowPtr& window : std::exchange(AllUIs::GetInstance().m_AllUIs, {}))
        UIManager::CloseWindow(window);
}

const std::vector<WindowPtr>& CommonUIManager::GetAllUIs() {
    return AllUIs::GetInstance().m_AllUIs;
}

} // namespace spire
