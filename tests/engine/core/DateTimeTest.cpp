/*
 * Checks the accepted date forms, the refused ones and the conversion between UTC and local time.
 */
#include "engine/core/DateTime.h"

#include <gmock/gmock.h>

namespace spire {
namespace {

TEST(DateTime, ParsesTheUsualForms) {
    const std::pair<const char*, const char*> cases[] = {
        {"2020-08-19 15:33:11", "2020-08-19 15:33:11"}, {" 2020/8/9 ", "2020-08-09 00:00:00"},
        {"2024-02-29T7:05", "2024-02-29 07:05:00"},     {"12/31/2099 11:59:59 PM", "2099-12-31 23:59:59"},
        {"1/2/1969 12:30 am", "1969-01-02 00:30:00"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::Parse(text).value().ToText(), expected);
    for (const char* text : {"", "soon", "2023-02-29", "2020-257-1", "20-1-1", "2020-1-1 24:00", "2020-1-1 5"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, FollowsSummerTime) {
    // A zone one hour ahead of UTC, as POSIX reverses the sign, and two hours ahead in summer.
    // Both instants become 00:30 on a Wednesday, one from 23:30 UTC and one from 22:30.
    setenv("TZ", "WIN-1SUM,M3.5.0,M10.5.0/3", 1);
    tzset();
    for (const auto& [utc, local] :
         {std::pair{1579044600, "2020-01-15 00:30:00"}, {1594765800, "2020-07-15 00:30:00"}}) {
        EXPECT_EQ(DateTime::FromUtc(utc).ToText(), local);
        EXPECT_EQ(DateTime::Parse(local)->ToUtcMilliseconds(), utc * 1000LL);
        EXPECT_EQ(DateTime::FromUtc(utc).DayOfWeek(), 3);
    }
    // Far more seconds than a calendar date can hold must still give a late date and not wrap
    // round.
    EXPECT_GT(DateTime::FromUtc(9e18), DateTime::Parse("9999-12-30"));
    // The zone belongs to the whole process, so it is cleared for later tests.
    unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace spire
