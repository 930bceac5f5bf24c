// A date and a time of day on the local calendar, exact to the millisecond, in the years 1 to 9999.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace spire {

class DateTime {
public:
    static DateTime Now();
    // From seconds since 1970, by the time zone's offset at that moment. Beyond the calendar, its nearest end.
    static DateTime FromUtc(double utc);
    // Year, month and day ("2020-08-19", "2020/8/19") or month, day and year ("8/19/2020"), then optionally a time
    // ("15:33", "15:33:11", "3:33 PM") after a blank or a "T". Nothing for other texts and for days that do not exist.
    static std::optional<DateTime> Parse(std::string_view text);

    // Since 1970. A time that a change of the clocks skips or repeats gives one of the two moments it could mean.
    int64_t ToUtcMilliseconds() const;
    // As in "2020-08-19 15:33:11".
    std::string ToText() const;

    // The same day at 00:00:00.
    DateTime Date() const { return DateTime(Day()); }
    DateTime AddDays(int days) const { return DateTime(m_Local + std::chrono::days(days)); }
    // Sunday 0 to Saturday 6.
    int DayOfWeek() const { return static_cast<int>(std::chrono::weekday(Day()).c_encoding()); }

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy takes the 0 that a defaulted <=> compares with for a pointer.
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    using Local = std::chrono::local_time<std::chrono::milliseconds>;

    explicit DateTime(Local local) : m_Local(local) {}

    std::chrono::local_days Day() const { return std::chrono::floor<std::chrono::days>(m_Local); }

    Local m_Local;
};

} // namespace spire
