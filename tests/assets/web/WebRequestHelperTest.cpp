/*
 * Checks that a request gives its callback one answer, whether the server replies, refuses or
 * cannot be reached, and none once its object is destroyed. Ask puts a new helper on a new object
 * for each address.
 */
#include "assets/web/WebRequestHelper.h"

#include "support/EngineTest.h"
#include "support/TestWebServer.h"

namespace spire {
namespace {

class WebRequestHelperTest : public EngineTest {
protected:
    WebRequestHelper& Ask(const std::string& url) {
        WebRequestHelper& helper = Scene::Create("url").AddComponent<WebRequestHelper>();
        helper.Request(url, [this](const std::string& answer) { m_Answers.push_back(answer); });
        return helper;
    }

    std::vector<std::string> m_Answers;
};

TEST_F(WebRequestHelperTest, AnswersOnceWithTheBodyOrWithTheMarkedReasonAndWhatCame) {
    TestWebServer web;
    web.Serve("/ok", {"\xEF\xBB\xBF"
                      "1|2|1"});
    web.Serve("/gone", {"no such page", 404});
    Ask(web.Url("/ok"));
    Ask(web.Url("/gone"));
    Ask(TestWebServer::DeadUrl());
    ASSERT_TRUE(StepUntil([&] { return m_Answers.size() == 3; }));
    // Extra frames would bring out a second answer to the same request.
    Step(3);

    // The requests overlap, so their order is open. The dead address has no body, so its text ends
    // at the line break.
    EXPECT_THAT(m_Answers, testing::UnorderedElementsAre("1|2|1", "ZEBERROR  HTTP status 404\nno such page",
                                                         testing::MatchesRegex("ZEBERROR  .+\n")));
}

TEST_F(WebRequestHelperTest, NothingAnswersOnceItsObjectIsGone) {
    TestWebServer web;
    web.Serve("/ok", {"late"});
    Scene::Destroy(&Ask(web.Url("/ok")).GetObject());
    Step();
    // The transfer has to finish first; otherwise an empty list could just mean that it was still
    // under way.
    WaitForHttp();
    Step(3);
    EXPECT_THAT(m_Answers, testing::IsEmpty());
}

} // namespace
} // namespace spire
