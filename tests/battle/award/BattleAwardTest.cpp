#include "battle/award/BattleAward.h"

#include "engine/core/Random.h"
#include "support/LogCapture.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

class BattleAwardTest : public TablesTest {
protected:
    // Row 1 serves stages 1 and 2, row 2 stages 3 to 9, whose group 2 begins at stage 5.
    BattleAwardTest() {
        Patch("t_rewardBean", "1,9002+10,1,1,100001+1+1,1,0,0,,0,0,0,,0,2\n"
                              "2,9003+5,1,1,100000+2+1,3,1,0,5+1+1|6+1+0,5,0,0,,0,9\n"
                              "3,,2,1,5+1+1|6+1+0,1,0,0,,0,0,0,,0,9\n");
        LaunchWithTables().OrThrow();
    }
};

TEST_F(BattleAwardTest, TheFixedPartComesFromTheFirstRowAndTheGroupsFromTheRowOfTheStage) {
    EXPECT_EQ(BattleAward::GetAwardString("1|2", 1), "9002+10|100001+1");
    EXPECT_EQ(BattleAward::GetAwardString("1|2", 3), "9002+10|100000+2");
    EXPECT_EQ(BattleAward::GetAwardString("1|2", 5), "9002+10|100000+2|5+1");
    // Below every range: the first row, whose group waits for its own lowest stage.
    EXPECT_EQ(BattleAward::GetAwardString("2|1", 0), "9003+5");
    EXPECT_EQ(BattleAward::GetAwardString("2|1", 12), "9003+5|100000+2|5+1");
}

TEST_F(BattleAwardTest, AnEntryOfNoWeightIsNeverDrawnAndADrawnOneLeavesTheGroupWhenAsked) {
    for (int seed = 0; seed < 20; ++seed) {
        Random::Game() = Random(seed);
        EXPECT_EQ(BattleAward::OnRandomAward(3, "5+1+1|6+1+0", false), "|5+1|5+1|5+1");
        EXPECT_EQ(BattleAward::OnRandomAward(3, "5+1+1|6+1+0", true), "|5+1");
    }
    EXPECT_EQ(BattleAward::OnRandomAward(2, "5+1+0", false), "");
    // An empty fixed part leaves the award beginning with the separator, which its readers skip.
    EXPECT_EQ(BattleAward::GetAwardString("3", 1), "|5+1");
}

TEST_F(BattleAwardTest, BrokenRewardsAreLoggedAndLeftOut) {
    LogCapture log;
    EXPECT_EQ(BattleAward::GetAwardString("77|1", 1), "9002+10|100001+1");
    EXPECT_EQ(BattleAward::GetAwardString("", 1), "");
    EXPECT_EQ(BattleAward::OnRandomAward(1, "5+x+1|6+2+4", false), "|6+2");
    const std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("reward \"77\""), std::string::npos);
    EXPECT_NE(errors[2].find("\"5+x+1\""), std::string::npos);
}

TEST(BattleAwardPlacement, TheBoxButtonStaysBelowTheBossUnlessTheHudCoversIt) {
    const Vec2 screen(720, 1280);
    const struct {
        Vec2 below;
        Vec2 shown;
    } cases[] = {
        {{0, 0}, {0, 0}},             // in the open field
        {{-200, 300}, {-200, 300}},   // just below the stage bar
        {{250, 600}, {250, 340}},     // under the stage bar at the top right, as on the snow map
        {{-400, -600}, {-254, -190}}, // off the left edge, under the build bar
    };
    for (const auto& test : cases) {
        const Vec2 shown = BattleAward::ClearOfHud(test.below, screen);
        EXPECT_EQ(shown.x, test.shown.x) << test.below.x << " " << test.below.y;
        EXPECT_EQ(shown.y, test.shown.y) << test.below.x << " " << test.below.y;
    }
    // A screen too low for both bands puts it between them.
    EXPECT_EQ(BattleAward::ClearOfHud({0, 500}, {720, 600}).y, 75);
}

} // namespace
} // namespace spire
