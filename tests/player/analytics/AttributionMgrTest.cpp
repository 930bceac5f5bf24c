/*
 * Tests which events AttributionMgr passes to the analytics client and which stage logs it sends
 * to the server. The client writes one JSON object a line to a file, which Events and Names read
 * back. The save remembers what has already happened, so a second launch on the same save shows
 * what is reported once and what is repeated.
 */
#include "player/analytics/AttributionMgr.h"

#include "framework/timers/CounterManager.h"
#include "player/PlayerTest.h"
#include "player/analytics/AttributionClient.h"
#include "player/analytics/AttributionObject.h"

namespace spire {
namespace {

using testing::ElementsAre;

class AttributionMgrTest : public PlayerTest {
protected:
    AttributionMgrTest() { StartClient(); }

    void StartClient() {
        // Runs again after each new Enter, and the Step gives the component a frame to start in.
        // The last test searches the file for this key.
        Scene::Create("analytics").AddComponent<AttributionObject>().m_DevKey = "secret";
        Step();
    }

    std::vector<Json> Events() const {
        const std::string text = m_Data.Read(AttributionClient::kFileName);
        std::vector<Json> events;
        for (const std::string_view line : Split(Trim(text), '\n'))
            events.push_back(*Json::Parse(line));
        return events;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Json& event : Events())
            names.push_back(*event["event"].AsString());
        return names;
    }

    void Play(int seconds, int fps, void (*everyFrame)()) {
        for (int i = 0; i < seconds * fps; ++i) {
            Step(1, 1.0 / fps);
            everyFrame();
        }
    }
};

TEST_F(AttributionMgrTest, FirstTimeEventsAreSentOnceASave) {
    // login(0) must leave no event. Play lasts 700 s, past the last timed event at 600 s, to show
    // that the series ends there; the second launch adds no timed events at all.
    for (int launch = 0; launch < 2; ++launch) {
        AttributionMgr::login(0);
        AttributionMgr::login(42);
        AttributionMgr::openMainUI();
        Play(700, 4, [] { CounterManager::GetInstance().Update(); });
        Enter(m_Server.Url());
        StartClient();
    }
    std::vector<std::string> expected{"首次启动", "af_login", "首次进入主界面"};
    for (int step = 1; step <= 20; ++step)
        expected.push_back(Format("首次运行计时_{0}", 30 * step));
    expected.insert(expected.end(), {"每次启动", "af_login", "每次进入主界面"});
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Events()[1]["values"].ToText(), R"({"af_uuid":"42","af_tm":"1715774400"})");
    EXPECT_EQ(Events()[3]["values"].ToText(), R"({"玩家uid":"42","打点时间":"2024-05-15 12:00:30","计时":"10"})");
}

TEST_F(AttributionMgrTest, StagesGoToTheServerAndOnlyEarlyNormalOnesToTheClient) {
    for (int round = 0; round < 2; ++round) {
        for (const auto& [stage, isElite] : {std::pair{60, false}, {61, false}, {3, true}}) {
            AttributionMgr::battle_start(stage, isElite);
            AttributionMgr::battle_result(stage, isElite, true);
            AttributionMgr::battle_result(stage, isElite, false);
        }
    }
    Settle();
    EXPECT_THAT(Names(), ElementsAre("首次进入关卡_60", "首次关卡战败_60"));
    // The keys are the stage plus 1000000 for a first normal entry, 2000000 for a first elite one
    // and 3000000 for a first normal defeat. Stage 61 has no defeat key, as only stages up to 60
    // are reported to the client.
    EXPECT_EQ(ToJson(m_Save->m_SDK).ToText(), R"({"1000060":true,"3000060":true,"1000061":true,"2000003":true})");
    const auto logs = m_Server.Store().StageLogs();
    EXPECT_EQ(std::ranges::count(logs, "first_stage_log", &PlayerStore::StageLog::kind), 3);
    // Defeats are logged each time, 3 stages in 2 rounds, while the first entries above count once
    // a stage.
    EXPECT_EQ(std::ranges::count(logs, "stage_fail_log", &PlayerStore::StageLog::kind), 6);
}

TEST_F(AttributionMgrTest, TheFrameRateIsReportedForTenMinutes) {
    Play(31, 8, AttributionMgr::Update);
    // The band reported at 60 s is an average since the start: (31 * 8 + 29 * 40) / 60 is about
    // 23, although the last 30 s alone ran at about 39.
    Play(30, 40, AttributionMgr::Update);
    Play(700, 60, AttributionMgr::Update);
    const std::vector<std::string> names = Names();
    EXPECT_THAT(std::span(names).first(3), ElementsAre("30fps0-10", "60fps20-30", "90fps30+"));
    EXPECT_EQ(names.back(), "570fps30+");
}

TEST_F(AttributionMgrTest, TheFileStaysBoundedKeepsTheNewestWholeLinesAndHoldsNoKey) {
    for (int id = 1; id <= 4000; ++id) {
        AttributionMgr::guideShow(id);
        ASSERT_LE(Files::Size(m_Data.Path(AttributionClient::kFileName)), AttributionClient::kMaxFileBytes);
    }
    const std::vector<std::string> names = Names();
    EXPECT_GT(names.size(), 500u);
    // Ids are consecutive, so with 600 lines left the first must be 3401. Events parses every
    // line, so a line cut in half by the trimming would show up too.
    EXPECT_EQ(names.front(), Format("引导弹出_{0}", 4001 - names.size()));
    EXPECT_EQ(m_Data.Read(AttributionClient::kFileName).find("secret"), std::string::npos);
}

} // namespace
} // namespace spire
