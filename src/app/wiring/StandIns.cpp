/*
 * Opens a window by its class string and, when none comes back, runs the caller's fallback if
 * there is one.
 */
#include "app/wiring/StandIns.h"

#include "ui/windows/UIManager.h"

namespace spire {

WindowPtr StandIns::OpenOrSkip(const std::string& classEnum, Params param, const Action& ifMissing) {
    WindowPtr window = UIManager::OpenWindow(classEnum, nullptr, std::move(param));
    if (!window && ifMissing)
        ifMissing();
    return window;
}

} // namespace spire
