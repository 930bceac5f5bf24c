#include "app/wiring/StandIns.h"

#include "framework/timers/CounterManager.h"
#include "ui/windows/UIManager.h"

#include <algorithm>

namespace spire {
namespace {

constexpr std::string_view kLoading = "loading_wnd";
constexpr std::string_view kToasts = "tip_wnd";
// The loading screen stays up at least this long, so that it never flickers.
constexpr int kShortestLoadingMs = 1000;

} // namespace

void StandIns::OpenLoading(Action afterLoad) {
    if (UIManager::GetWindow(kLoading).empty())
        UIManager::OpenWindow(kLoading);
    if (afterLoad)
        afterLoad();
}

void StandIns::CloseLoading(int delayMs, Action afterClose) {
    CounterManager::GetInstance().AddCounter(std::max(delayMs, kShortestLoadingMs), 1,
                                             [afterClose = std::move(afterClose)] {
                                                 UIManager::CloseWindow(kLoading);
                                                 if (afterClose)
                                                     afterClose();
                                             });
}

void StandIns::OpenCommonWindows() {
    UIManager::OpenWindow(kToasts);
}

void StandIns::CloseCommonWindows() {
    UIManager::CloseWindow(kToasts);
}

WindowPtr StandIns::OpenOrSkip(const std::string& classEnum, Params param, const Action& ifMissing) {
    WindowPtr window = UIManager::OpenWindow(classEnum, nullptr, std::move(param));
    if (!window && ifMissing)
        ifMissing();
    return window;
}

} // namespace spire
