/*
 * Measures elapsed time on the steady clock, which setting the date does not disturb, and takes
 * the date from the system clock.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace spire {
namespace {

template <class ChronoClock>
double Seconds() {
    return std::chrono::duration<double>(ChronoClock::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : m_Start(Seconds<std::chrono::steady_clock>()) {}

double SystemClock::Real() const {
    return Seconds<std::chrono::steady_clock>() - m_Start;
}

double SystemClock::Utc() const {
    return Seconds<std::chrono::system_clock>();
}

int SystemClock::UtcOffset(int64_t utc) const {
    const auto moment = static_cast<std::time_t>(utc);
    std::tm local{};
    // `localtime_r` need not read the time zone setting itself. A moment it cannot convert counts
    // as UTC.
    tzset();
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

} // namespace spire
