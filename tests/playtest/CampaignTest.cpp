#include "battle/driver/BattleManager.h"
#include "config/rows/t_elitelevelBean.h"
#include "config/rows/t_mapBean.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "meta/stages/EliteProgress.h"
#include "playtest/Options.h"
#include "playtest/Script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace spire {
namespace {

constexpr int64_t kSecondsInDay = 24 * 60 * 60;
// Game seconds.
constexpr double kMostReplay = 10 * 60;
// A try as the player spends it: the battle, and the result, the banner and the windows around it.
constexpr double kLongestTry = 90;
// A stage's battle, from its start to its result. A loss may come earlier, when a monster gets through at once.
constexpr double kShortestStage = 30;
constexpr double kLongestStage = 60;
// The whole campaign, every normal and elite stage, as the player spends it.
constexpr double kShortestCampaign = 3 * 60 * 60;
constexpr double kLongestCampaign = 6 * 60 * 60;
// The first loss to a boss comes between these stages, once the board has to grow to get past it.
constexpr int kFirstWallFrom = 15;
constexpr int kFirstWallTo = 25;
constexpr int kBossEvery = 5;
// A player who builds nothing beyond what the tutorial's lessons build loses by this stage.
constexpr int kIdleLosesBy = 8;
// Days of five tickets within which the bot wins every elite stage, with a loss on each of its days to spare.
constexpr int kMostDays = 8;
// How much more the process may hold in RAM at the last stage's first result than at the first's, in megabytes: each
// map that comes keeps about 5 MB of its own, and the board grows. On one map, from its first stage on, memory holds
// still; what a stage left behind would add up over a map's stages.
constexpr double kMostCampaignGrowth = 48;
constexpr double kMostGrowthOnOneMap = 4;

// The first of the stages on the map of the last stage, while the tables are loaded.
int FirstStageOfLastMap() {
    const std::vector<int>& stages = t_mapBeanHF::GetKeys();
    const int map = t_mapBeanHF::GetConfig(stages.back())->t_abname;
    auto first = stages.rbegin();
    while (std::next(first) != stages.rend() && t_mapBeanHF::GetConfig(*std::next(first))->t_abname == map)
        ++first;
    return *first;
}

// A new player follows the tutorial and plays the whole campaign by touch alone, then the elite stages a day's tickets
// at a time, coming back each day; the game logs no error on the way, and the pace holds where the content promises it.
TEST(CampaignTest, ANewSavePlaysEveryNormalAndEliteStageToItsEnd) {
    TempFolder data;
    DriverOptions options = WithoutTutorial(data);
    // As a new player meets the game: the tutorial's lessons, and its gifts, come first.
    options.game.tutorial = true;
    std::ostringstream out;
    Curve campaign;
    // Elite stage by elite stage, the tries won over all days, and what each day's tries there took.
    std::map<int, int> eliteWins;
    std::map<int, std::vector<Curve::Stage>> elites;
    int lastMapFrom = 0;
    bool allDone = false;
    for (int day = 0; !allDone; ++day) {
        ASSERT_LT(day, kMostDays) << "the elite stages never end";
        Driver driver(options);
        Script script(driver, out);
        script.RunLine("enter");
        if (day == 0)
            script.RunLine("bot all");
        script.RunLine("bot elites");
        if (day == 0) {
            campaign = script.GetCurve();
            lastMapFrom = FirstStageOfLastMap();
        }
        for (const auto& [stage, record] : script.GetCurve().Elite()) {
            eliteWins[stage] += record.tries - record.losses;
            elites[stage].push_back(record);
        }
        allDone = EliteProgress::IsAllDone(BattleManager::GetBattle()->GetBattleData());
        ASSERT_EQ(driver.Errors(), std::vector<std::string>{}) << "on day " << day;
        *options.now += kSecondsInDay;
    }

    for (const int stage : t_mapBeanHF::GetKeys())
        EXPECT_TRUE(campaign.Won(false, stage)) << "stage " << stage;
    for (const int stage : t_elitelevelBeanHF::GetKeys())
        EXPECT_GT(eliteWins[stage], 0) << "elite stage " << stage;
    // A sensible player wins the first ten stages at the first try, and no wall costs more than ten minutes of
    // replaying beside the try that wins.
    for (int stage = 1; stage <= 10; ++stage)
        EXPECT_EQ(campaign.Normal().at(stage).losses, 0) << "stage " << stage;
    for (const auto& [stage, record] : campaign.Normal())
        EXPECT_LE(record.seconds, kMostReplay + kLongestTry) << "stage " << stage;
    // Every stage's battle lasts half a minute to a minute, won or lost, and the whole campaign three to six hours.
    double played = 0;
    const auto expectPace = [&played](const Curve::Stage& record, const std::string& stage) {
        played += record.seconds;
        EXPECT_LE(record.longestTry, kLongestStage) << stage;
        if (record.tries > record.losses) {
            EXPECT_GE(record.shortestWin, kShortestStage) << stage;
        }
    };
    for (const auto& [stage, record] : campaign.Normal())
        expectPace(record, "stage " + std::to_string(stage));
    for (const auto& [stage, records] : elites) {
        for (const Curve::Stage& record : records)
            expectPace(record, "elite stage " + std::to_string(stage));
    }
    EXPECT_GE(played, kShortestCampaign);
    EXPECT_LE(played, kLongestCampaign);
    // Nothing is lost before the first wall, and the first wall is a boss within its stages. A seeded run plays the
    // same game however fast the build runs, so this holds under the sanitizers too.
    const auto firstLoss =
        std::ranges::find_if(campaign.Normal(), [](const auto& entry) { return entry.second.losses > 0; });
    ASSERT_NE(firstLoss, campaign.Normal().end()) << "no stage is ever lost: the campaign has no wall";
    EXPECT_EQ(firstLoss->first % kBossEvery, 0) << "the first loss, on stage " << firstLoss->first << ", is no boss";
    EXPECT_GE(firstLoss->first, kFirstWallFrom);
    EXPECT_LE(firstLoss->first, kFirstWallTo);

    // Memory stays flat over the campaign. The sanitizers keep freed memory back on purpose, so there it only shows.
    const auto& [lastStage, last] = *campaign.Normal().rbegin();
    const auto& [firstStage, first] = *campaign.Normal().begin();
    const Curve::Stage& lastMap = campaign.Normal().at(lastMapFrom);
    for (const auto& [stage, record] : {std::pair(firstStage, first), {lastMapFrom, lastMap}, {lastStage, last}})
        std::cout << Format("memory at the first result of stage {0}: {1} MB, {2} objects\n", stage,
                            ToFixedText(record.residentMegabytes, 1), record.liveObjects);
#ifndef __SANITIZE_ADDRESS__
    EXPECT_LE(last.residentMegabytes, first.residentMegabytes + kMostCampaignGrowth);
    EXPECT_LE(last.residentMegabytes, lastMap.residentMegabytes + kMostGrowthOnOneMap) << "since stage " << lastMapFrom;
#endif
}

// The lessons alone do not carry a player through the first map: one who follows them and then builds nothing loses
// early, and loses nothing before the stages that the lessons have taught it to play.
TEST(CampaignTest, APlayerWhoBuildsNothingLosesEarly) {
    TempFolder data;
    DriverOptions options = WithoutTutorial(data);
    options.game.tutorial = true;
    Driver driver(options);
    std::ostringstream out;
    Script script(driver, out);
    script.RunLine("enter");
    script.RunLine("bot idle");
    const auto& normal = script.GetCurve().Normal();
    const auto firstLoss = std::ranges::find_if(normal, [](const auto& entry) { return entry.second.losses > 0; });
    ASSERT_NE(firstLoss, normal.end()) << "the player who builds nothing is never stopped";
    EXPECT_LE(firstLoss->first, kIdleLosesBy);
    EXPECT_GT(firstLoss->first, 2) << "the lessons' own stages are lost";
    EXPECT_EQ(driver.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace spire
