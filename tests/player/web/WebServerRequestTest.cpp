/*
 * Tests the queries of WebServerRequest twice over: for their effect on the real GameServer, and
 * for their exact text and their handling of bad replies against a scripted TestWebServer. A query
 * starts at once, but its callback runs later, inside WebServerRequest::Update, which Settle
 * repeats until nothing is open. Player id and name for rankings come from the save, so the tests
 * set m_BaseData first.
 */
#include "engine/io/Url.h"
#include "player/PlayerTest.h"

namespace spire {
namespace {

using testing::ElementsAre;

class WebServerRequestTest : public PlayerTest {
protected:
    // The three queries that have an answer, as "id renamed ranked"; each must call back exactly once.
    static std::string AskAll() {
        std::vector<std::string> answers;
        WebServerRequest::GenPlayerUuid([&](int64_t id) { answers.push_back(ToText(id)); });
        WebServerRequest::ChangeName("new", "old", [&](bool done) { answers.push_back(ToText(done)); });
        WebServerRequest::GetRankData(RankType::POWER, [&](auto data) { answers.push_back(ToText(data.has_value())); });
        // The callbacks hold references to `answers`, so all of them must have run before this
        // function returns. A missing or doubled callback changes the number of words in the
        // result.
        Settle();
        return Join(answers, " ");
    }
};

TEST_F(WebServerRequestTest, TheSixQueriesWorkAgainstTheServer) {
    // Mixes characters that have a meaning in JSON or in a query with one outside ASCII; the name
    // must come back from the ranking unchanged.
    const std::string awkward = "a\"&#=+%塔";
    Save_PlayerBaseData& profile = m_Save->m_BaseData;
    WebServerRequest::GenPlayerUuid([&](int64_t id) { profile = {.m_uuid = id, .m_Name = "Ada"}; });
    Settle();
    ASSERT_GT(profile.m_uuid, 0);

    // A rival with 900 puts the player's 500 in second place, and also occupies the name "Rival",
    // so the first rename below is turned down and the second succeeds.
    m_Server.Store().Report(m_Server.Store().NewPlayer(), PlayerStore::Board::Power, 900, "Rival");
    WebServerRequest::UpdateRankData(RankType::POWER, 500);
    WebServerRequest::FirstEnterStage(profile.m_uuid, "noon", 3, true);
    // Each Settle completes a step before the next begins; queries sent together could reach the
    // server in any order.
    Settle();
    std::vector<bool> renamed;
    for (const std::string& name : {std::string("Rival"), awkward})
        WebServerRequest::ChangeName(name, "Ada", [&](bool done) { renamed.push_back(done); });
    WebServerRequest::FailLog(profile.m_uuid, "night", 4, false);
    Settle();
    std::optional<Rank_Data> ranking;
    WebServerRequest::GetRankData(RankType::POWER, [&](const auto& data) { ranking = data; });
    Settle();

    EXPECT_THAT(renamed, ElementsAre(false, true));
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->myrank, 2);
    EXPECT_THAT(ranking->rank_list.at(1), testing::FieldsAre(profile.m_uuid, testing::_, 2, 500, awkward));
    EXPECT_THAT(m_Server.Store().StageLogs(),
                ElementsAre(testing::FieldsAre("first_stage_log", profile.m_uuid, "noon", 3, true),
                            testing::FieldsAre("stage_fail_log", profile.m_uuid, "night", 4, false)));
}

TEST_F(WebServerRequestTest, QueriesHaveTheirExactFormOnTheWire) {
    TestWebServer web;
    Enter(web.Url());
    m_Save->m_BaseData = {.m_uuid = 7, .m_Name = "A&B"};
    WebServerRequest::UpdateRankData(RankType::ELITE_STAGE, 5);
    WebServerRequest::FailLog(7, "t", 3, false);
    AskAll();
    // The order of arrival is left open. Stage logs carry their numbers and the flag as quoted
    // text, whereas rankings use bare numbers. Escaping the whole JSON keeps the & in the name
    // from starting a new parameter.
    EXPECT_THAT(web.Requests(),
                testing::UnorderedElementsAre(
                    "/?update=" + EscapeUrl(R"({"uuid":7,"sort_value":5,"type":2,"name":"A&B" })"),
                    "/?stage_fail_log=" + EscapeUrl(R"({"uuid":"7","time":"t","stage":"3","iselite":"False"})"),
                    "/?genuuid=%7B%7D", "/?changename=" + EscapeUrl(R"({"name":"new","o_name":"old"})"),
                    "/?getrank=" + EscapeUrl(R"({"uuid":7,"type":3})")));
}

TEST_F(WebServerRequestTest, AServerThatIsDownSilentOrTalkingNonsenseGivesNoReply) {
    m_Save->m_BaseData.m_uuid = 7;
    for (const std::string& address : {TestWebServer::DeadUrl(), std::string("no address"), std::string()}) {
        Enter(address);
        EXPECT_EQ(AskAll(), "0 False False") << address;
    }

    TestWebServer web;
    Enter(web.Url());
    // Must be in place before the requests start, so that the silent and stalled replies below are
    // given up quickly.
    const ShortHttpTimeouts timeouts;
    // Each reply must count as none for all three queries. A usable body does not help when the
    // status is 404 or even 202, and a quoted "12" or 1.5 is not an id. The last body nests 100000
    // arrays, which a parser without a depth limit could answer with a stack overflow.
    const WebReply replies[] = {
        WebReply::Silent(),
        WebReply::CutShort("12345678"),
        WebReply::Stalled("12345678"),
        {"true", 404},
        {"12", 202},
        {""},
        {"<html>"},
        {"null"},
        {"\"12\""},
        {"1.5"},
        {"\xFF\xFE"},
        {R"({"error":1})"},
        {R"({"type":3,"rank_list":[7]})"},
        {std::string(100000, '[')},
    };
    for (const WebReply& reply : replies) {
        web.Serve("/", reply);
        EXPECT_EQ(AskAll(), "0 False False") << reply.body.substr(0, 20);
    }
    EXPECT_THAT(m_Log.Errors(), testing::IsEmpty());
}

TEST_F(WebServerRequestTest, RepliesComeWholeAndInOrderAndWhatTheyStartWaitsAFrame) {
    TestWebServer web;
    // The body starts with a 3-byte UTF-8 mark that must be removed, hence 300000 and not 300003
    // below.
    web.Serve("/long", {"\xEF\xBB\xBF" + std::string(300000, 'x')});
    web.Serve("/short", {"x"});
    std::vector<size_t> sizes;
    const auto note = [&](const auto& reply) { sizes.push_back(reply.value().size()); };
    WebServerRequest::GetFromURL(web.Url("/long"), [&](const auto& reply) {
        note(reply);
        WebServerRequest::GetFromURL(web.Url("/long"), note);
        // Lets the new request finish while Update is still running callbacks. Its reply must wait
        // for the next Update all the same, which is why two sizes are expected first and the
        // third only after another call.
        WaitForHttp();
    });
    // The short reply is likely to be complete first, yet it must be delivered second, in the
    // order of the requests.
    WebServerRequest::GetFromURL(web.Url("/short"), note);
    WaitForHttp();
    WebServerRequest::Update();
    EXPECT_THAT(sizes, ElementsAre(300000, 1));
    WebServerRequest::Update();
    EXPECT_THAT(sizes, ElementsAre(300000, 1, 300000));
}

} // namespace
} // namespace spire
