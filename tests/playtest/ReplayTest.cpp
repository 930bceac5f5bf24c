#include "engine/core/Format.h"
#include "engine/io/Json.h"
#include "playtest/Options.h"
#include "playtest/Script.h"
#include "support/TestWebServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace spire {
namespace {

// Far enough for the bot to have used the shop, the growth window and the tech board, and for windows to have been
// destroyed and made again many times over; short of the first wall, which a bot that starts afresh at every stage
// may take many tries to get past.
constexpr int kLastStage = 14;
// Characters of the two states shown on each side of where they first differ.
constexpr size_t kContext = 120;

// The state as `state` prints it at each new highest stage, from the launch of a new save on.
std::vector<std::string> Play(int seed) {
    const TempFolder data;
    DriverOptions options = WithoutTutorial(data);
    options.game.tutorial = true;
    options.seed = seed;
    Driver driver(options);
    std::ostringstream out;
    Script script(driver, out);
    script.RunLine("enter");
    std::vector<std::string> states{script.StateLine()};
    for (int stage = 2; stage <= kLastStage; ++stage) {
        script.RunLine(Format("bot {0}", stage));
        states.push_back(script.StateLine());
    }
    return states;
}

std::string Around(const std::string& state, size_t at) {
    const size_t from = at > kContext ? at - kContext : 0;
    return state.substr(from, 2 * kContext);
}

// A seeded run plays the same game every time: the bot, the battle, the shop's draws and the windows that come and go
// in between leave the same save at the same game time. The second run plays in a process that has played before,
// so that nothing may hang on where memory or a worker thread happens to put things.
TEST(ReplayTest, TheSameSeedPlaysTheSameGame) {
    constexpr int kSeed = 2;
    const std::vector<std::string> first = Play(kSeed);
    const std::vector<std::string> second = Play(kSeed);
    ASSERT_EQ(first.size(), second.size());
    for (size_t stage = 0; stage < first.size(); ++stage) {
        const auto [a, b] = std::ranges::mismatch(first[stage], second[stage]);
        const auto at = static_cast<size_t>(a - first[stage].begin());
        ASSERT_TRUE(a == first[stage].end() && b == second[stage].end())
            << "on reaching stage " << stage + 1 << ", at character " << at << ":\n  " << Around(first[stage], at)
            << "\n  " << Around(second[stage], at);
    }
}

// The shipped global table with the web server's address in place of setting 37.
std::string WithWebServer(const std::string& address) {
    std::ifstream shipped(SourcePath("content/tables/t_globalBean.csv"));
    std::string table;
    for (std::string line; std::getline(shipped, line);)
        table += (line.starts_with("37,") ? Format("37,{0},0,web server", address) : line) + "\n";
    return table;
}

// Whatever listens at the address in the tables, and however soon it answers, a run asks nothing of it: only a
// server named for the run is asked.
TEST(ReplayTest, ARunAsksNoWebServerButTheOneItIsGiven) {
    TestWebServer web;
    web.Serve("/", {"1001"});
    for (const bool given : {false, true}) {
        const TempFolder data;
        data.Write("windows/codeconfig/config/t_globalBean.csv",
                   WithWebServer(given ? TestWebServer::DeadUrl() : web.Url()));
        DriverOptions options = WithoutTutorial(data);
        if (given)
            options.game.webServer = web.Url();
        const size_t before = web.Requests().size();
        int64_t uuid = -1;
        {
            Driver driver(options);
            std::ostringstream out;
            Script script(driver, out);
            script.RunLine("enter");
            script.RunLine("wait 1");
            uuid = *(*Json::Parse(script.StateLine()))["save"]["m_BaseData"]["m_uuid"].AsInteger();
        }
        EXPECT_EQ(web.Requests().size() > before, given);
        EXPECT_EQ(uuid, given ? 1001 : 0) << given;
    }
}

} // namespace
} // namespace spire
