/*
 * Checks the two rules a player's name is held to: its length, counted in bytes, and the wait
 * between renames, which ends with the local week.
 */
#include "meta/rank/RankRules.h"

#include "engine/core/DateTime.h"
#include "framework/platform/MonoTool.h"
#include "player/PlayerBaseManager.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

class RankRulesTest : public EngineTest {};

TEST_F(RankRulesTest, ANameIsThreeToTwentyFourBytesLong) {
    EXPECT_FALSE(RankRules::IsNameLengthAllowed("ab"));
    EXPECT_TRUE(RankRules::IsNameLengthAllowed("abc"));
    // Eight and nine letters of three bytes each.
    EXPECT_TRUE(RankRules::IsNameLengthAllowed("가나다라마바사아"));
    // Eight letters make 24 bytes, the most allowed; the ninth makes 27.
    EXPECT_FALSE(RankRules::IsNameLengthAllowed("가나다라마바사아자"));
}

TEST_F(RankRulesTest, ARenameOnSundayWaitsUntilTheNextMondayAtMidnight) {
    // Sunday 2026-12-27 at 18:00 local time stamps the Monday before.
    const DateTime sunday = *DateTime::Parse("2026-12-27 18:00");
    const DateTime monday = PlayerBaseManager::GetMondayDate(sunday).Date();
    EXPECT_EQ(monday.ToText(), "2026-12-21 00:00:00");
    // Both stamps and the present are divided by 1000, so that CanRename compares like with like.
    const int64_t stamp = MonoTool::DateTimeToStamp(monday) / 1000;
    const int64_t nextMonday = MonoTool::DateTimeToStamp(*DateTime::Parse("2026-12-28")) / 1000;
    EXPECT_FALSE(RankRules::CanRename(stamp, MonoTool::DateTimeToStamp(sunday) / 1000));
    // One unit before the next Monday still waits; the Monday itself does not.
    EXPECT_FALSE(RankRules::CanRename(stamp, nextMonday - 1));
    EXPECT_TRUE(RankRules::CanRename(stamp, nextMonday));
    // A stamp of 0 lies decades back, so it holds nobody up.
    EXPECT_TRUE(RankRules::CanRename(0, nextMonday));
}

} // namespace
} // namespace spire
