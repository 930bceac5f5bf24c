#include "screens/meta/income/outline_getmoney_wnd.h"

#include "support/TablesTest.h"

namespace spire {
namespace {

// Level 1 earns a gold a second, level 3 half of one; level 2 so much that a day passes the cap of a billion.
class OfflineIncomeTest : public TablesTest {
protected:
    OfflineIncomeTest() {
        Patch("t_towercostBean", "1,5,10000\n2,8,200000000\n3,9,5000\n");
        LaunchWithTables().OrThrow();
    }
};

TEST_F(OfflineIncomeTest, PaysForTheTimeAwayUpToTheCapAndNothingForAClockSetBack) {
    const struct {
        int64_t seconds;
        int level;
        int64_t gold;
    } cases[] = {
        {3600, 1, 3600},
        {86400, 2, 1000000000},
        {int64_t{1} << 40, 2, 1000000000},
        {-3600, 1, 0},
        // Halves go to the even neighbour.
        {1, 3, 0},
        {3, 3, 2},
        {5, 3, 2},
        {3600, 99, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outline_getmoney_wnd::OfflineIncome(c.seconds, c.level), c.gold) << c.seconds << " s at " << c.level;
}

} // namespace
} // namespace spire
