/*
 * Converts between UTC moments, local calendar time and text. Parsing splits a text into date and
 * time, checks each on its own and adds them up; the way to and from UTC asks `Time` for the
 * zone's offset at the moment in question. A `DateTime` stores local time without its offset, so
 * `ToUtcMilliseconds` has to work the offset out again.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace spire {
namespace {

using namespace std::chrono;

constexpr double kFirstSecond = -62135596800;
constexpr double kLastSecond = 253402300799;

// Empty unless every piece is a number of at most four digits.
std::vector<int> Numbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(text, separator)) {
        const auto number = ParseNumber<uint16_t>(piece);
        if (!number || *number > 9999)
            return {};
        // Callers check how many numbers they got, so the empty list of a failed piece makes them
        // refuse the whole text.
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<local_days> ParseDate(std::string_view text) {
    const char separator = text.find('/') != text.npos ? '/' : '-';
    std::vector<int> numbers = Numbers(text, separator);
    if (numbers.size() != 3)
        return std::nullopt;
    // Four characters after the last separator mean that the year comes last: "8/19/2020" gives 8,
    // 19, 2020, which is rotated to 2020, 8, 19. Otherwise the year must be the first four
    // characters, so "8/19/20" is refused.
    if (text.size() - text.rfind(separator) == 5)
        std::rotate(numbers.begin(), numbers.begin() + 2, numbers.end());
    else if (text.find(separator) != 4)
        return std::nullopt;

    const year_month_day date = year(numbers[0]) / numbers[1] / numbers[2];
    // Months and days are kept in one byte each, where 257 would pass for 1.
    if (numbers[0] == 0 || numbers[1] > 12 || numbers[2] > 31 || !date.ok())
        return std::nullopt;
    return local_days(date);
}

std::optional<seconds> ParseTime(std::string_view text) {
    const std::string lower = ToLower(text);
    const bool afternoon = lower.ends_with("pm");
    const bool twelveHours = afternoon || lower.ends_with("am");
    std::vector<int> numbers = Numbers(text.substr(0, text.size() - (twelveHours ? 2 : 0)), ':');
    if (numbers.size() == 2)
        numbers.push_back(0);
    if (numbers.size() != 3 || numbers[0] > (twelveHours ? 12 : 23) || numbers[1] > 59 || numbers[2] > 59)
        return std::nullopt;
    // The remainder makes 12 AM hour 0 and 12 PM hour 12, while 3 PM becomes 15.
    const int hour = twelveHours ? numbers[0] % 12 + (afternoon ? 12 : 0) : numbers[0];
    return hours(hour) + minutes(numbers[1]) + seconds(numbers[2]);
}

} // namespace

DateTime DateTime::Now() {
    return FromUtc(Time::Utc());
}

DateTime DateTime::FromUtc(double utc) {
    // Clamped before the cast, which could otherwise overflow. Rounding down keeps moments before
    // 1970 in order too: -0.0005 seconds becomes -1 millisecond, not 0.
    const milliseconds moment(static_cast<int64_t>(std::floor(std::clamp(utc, kFirstSecond, kLastSecond) * 1000)));
    return DateTime(Local(moment + seconds(Time::UtcOffset(floor<seconds>(moment).count()))));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    // Only the first blank or "T" divides the text, so the blank in "3:33 PM" stays with the time.
    const size_t gap = text.find_first_of(" T");
    const auto date = ParseDate(text.substr(0, gap));
    const auto time = gap == text.npos ? seconds(0) : ParseTime(text.substr(gap + 1));
    if (!date || !time)
        return std::nullopt;
    return DateTime(*date + *time);
}

int64_t DateTime::ToUtcMilliseconds() const {
    // The offset depends on the moment that is sought, so a first guess at that moment comes first.
    const int64_t local = floor<seconds>(m_Local).time_since_epoch().count();
    // Say the offset goes from one hour to two at 01:00 UTC. Local 01:30, read as if it were UTC,
    // gets two hours, so the guess is 23:30 the day before. The offset there is one hour, which
    // gives the right moment, 00:30 UTC.
    const seconds offset(Time::UtcOffset(local - Time::UtcOffset(local)));
    return (m_Local - offset).time_since_epoch().count();
}

std::string DateTime::ToText() const {
    const year_month_day date(Day());
    // `Day` rounds down, so this is never negative, even before 1970. Milliseconds are left out of
    // the text.
    const hh_mm_ss time(m_Local - Day());
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

} // namespace spire
