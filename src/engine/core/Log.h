// The three-level log. Safe to write from any thread.
#pragma once

#include "engine/core/Format.h"

#include <functional>

namespace spire {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    // A line without arguments is written as it is; with them it is a "{0}" format.
    template <class... Arguments>
    static void Info(std::string_view line, const Arguments&... arguments) {
        Write(LogLevel::Info, line, arguments...);
    }
    template <class... Arguments>
    static void Warning(std::string_view line, const Arguments&... arguments) {
        Write(LogLevel::Warning, line, arguments...);
    }
    template <class... Arguments>
    static void Error(std::string_view line, const Arguments&... arguments) {
        Write(LogLevel::Error, line, arguments...);
    }

    // Whether lines reach standard error. On at the start of a run.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Takes the place of standard error and hears every line, also while the log is off. Returns the previous one.
    static Listener SetListener(Listener listener);

    // Error lines so far in this run, counted also while the log is off.
    static int ErrorCount();

private:
    static void Write(LogLevel level, std::string_view line);

    template <class First, class... Rest>
    static void Write(LogLevel level, std::string_view format, const First& first, const Rest&... rest) {
        Write(level, Format(format, first, rest...));
    }
};

// For a broken assumption of the code itself, never for bad input: prints the reason and aborts.
[[noreturn]] void Panic(std::string_view reason);

} // namespace spire
