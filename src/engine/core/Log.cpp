/*
 * Lines end in `Write`, which counts errors and passes the line, under a mutex, to the listener if
 * one is set or else to standard error.
 */
#include "engine/core/Log.h"

#include "engine/core/Statics.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace spire {
namespace {

std::mutex s_Mutex;
Log::Listener s_Listener;
std::atomic<bool> s_Enabled = true;
std::atomic<int> s_ErrorCount = 0;

// The listener is not reset: it stays across runs until `SetListener` replaces it.
const ResetAfterRun s_Reset([] {
    s_Enabled = true;
    s_ErrorCount = 0;
});

void Print(std::string_view label, std::string_view line) {
    const std::string text = fmt::format("{}: {}\n", label, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace

void Log::SetEnabled(bool enabled) {
    s_Enabled = enabled;
}

bool Log::IsEnabled() {
    return s_Enabled;
}

Log::Listener Log::SetListener(Listener listener) {
    const std::lock_guard lock(s_Mutex);
    return std::exchange(s_Listener, std::move(listener));
}

int Log::ErrorCount() {
    return s_ErrorCount;
}

void Log::Write(LogLevel level, std::string_view line) {
    constexpr std::string_view kLabels[] = {"info", "warning", "error"};
    if (level == LogLevel::Error)
        ++s_ErrorCount;
    // Held while the listener runs, so a listener must not log or call `SetListener` itself.
    const std::lock_guard lock(s_Mutex);
    if (s_Listener)
        s_Listener(level, line);
    else if (s_Enabled)
        Print(kLabels[static_cast<int>(level)], line);
}

void Panic(std::string_view reason) {
    // Takes no lock and ignores listener and switch, so it prints even from inside a listener.
    Print("panic", reason);
    std::abort();
}

} // namespace spire
