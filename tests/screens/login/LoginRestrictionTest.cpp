/*
 * Checks how a restriction reply of the form countries|cities|state is parsed, and which looked-up
 * places the resulting lists let in.
 */
#include "screens/login/login_wnd.h"

#include <gtest/gtest.h>

namespace spire {
namespace {

TEST(LoginRestrictionTest, OnlyThreeFieldsWithAWholeStateAreARestriction) {
    // Wrong in turn: nothing at all, two fields, a state that is no number, four fields, and a
    // page without separators.
    for (const std::string_view malformed : {"", "china|1", "china|tokyo|open", "a|b|1|2", "<html>oops</html>"})
        EXPECT_FALSE(LoginRestriction::Parse(malformed)) << malformed;
    // An empty city list and a trailing line break are both accepted.
    const auto restriction = LoginRestriction::Parse("china,japan||2\n");
    ASSERT_TRUE(restriction);
    EXPECT_EQ(restriction->countries, "china,japan");
    EXPECT_EQ(restriction->cities, "");
    EXPECT_EQ(restriction->state, 2);
}

TEST(LoginRestrictionTest, TheLookedUpPlaceMustStandInTheLists) {
    struct Case {
        std::string_view countries, cities, country, city;
        bool allowed;
    };
    for (const Case& test : {
             Case{"china,japan", "", "Japan", "Osaka", true},
             Case{"china,japan", "tokyo", "Japan", "Osaka", false},
             Case{"china,japan", "tokyo", "Japan", "Tokyo", true},
             Case{"china,japan", "", "Korea", "Seoul", false},
             // A reply without a place is no place in the lists.
             Case{"china,japan", "", "", "", false},
             Case{"china,japan", "tokyo", "Japan", "", false},
         }) {
        // The state is 2 throughout, so only the lists decide. Case does not matter, and an empty
        // city list admits any city of a listed country.
        const LoginRestriction restriction{std::string(test.countries), std::string(test.cities), 2};
        EXPECT_EQ(restriction.Allows(test.country, test.city), test.allowed) << test.country << " " << test.city;
    }
}

} // namespace
} // namespace spire
