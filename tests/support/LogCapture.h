// Collects the log for as long as it lives.
#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <vector>

namespace spire {

// Takes the listener's place and gives the former one back at the end, so nested captures must end
// in reverse order. Meanwhile the former listener gets no lines from this one.
class LogCapture {
public:
    LogCapture()
        : m_Previous(Log::SetListener([this](LogLevel level, std::string_view line) {
              const std::lock_guard lock(m_Mutex);
              m_Lines[static_cast<int>(level)].emplace_back(line);
          })) {}
    ~LogCapture() { Log::SetListener(std::move(m_Previous)); }

    std::vector<std::string> Infos() const { return Lines(LogLevel::Info); }
    std::vector<std::string> Warnings() const { return Lines(LogLevel::Warning); }
    std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }

private:
    std::vector<std::string> Lines(LogLevel level) const {
        const std::lock_guard lock(m_Mutex);
        return m_Lines[static_cast<int>(level)];
    }

    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Lines[3];
    // Stays the last member: initialising it installs the listener, which needs the mutex and the
    // lines to exist.
    Log::Listener m_Previous;
};

} // namespace spire
