// Waiting in real time for what another thread or process does.
#pragma once

#include <chrono>
#include <thread>

namespace spire {

// False when the condition has not come true within a time that only a hang exceeds.
template <class Condition>
[[nodiscard]] bool WaitUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

} // namespace spire
