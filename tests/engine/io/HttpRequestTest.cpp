/*
 * Runs HttpRequest against a local test server and checks the helpers for addresses. The server is
 * told what to answer on each path, including replies that stall, break off or never come. Each
 * request is then judged by its error kind, status and text, and a download also by the files it
 * leaves on disk.
 */
#include "engine/io/Files.h"
#include "engine/io/Url.h"
#include "support/Paths.h"
#include "support/TestWebServer.h"
#include "support/WaitUntil.h"

#include <gmock/gmock.h>

namespace spire {
namespace {

using testing::HasSubstr;

class HttpRequestTest : public testing::Test {
protected:
    // The limits are shared by all requests, so a test that changes them would otherwise pass its
    // limit of 100 bytes or its hour of stalling on to the next one.
    void TearDown() override { HttpRequest::Limits() = {}; }

    TestWebServer m_Server;
    TempFolder m_Folder;
};

TEST_F(HttpRequestTest, FollowsARedirectToTheTextAndIgnoresProxiesOnLoopback) {
    // The proxy set here is dead, so a request that went through it would fail. Both forms of
    // no_proxy are cleared because an entry for loopback there would make the test pass for the
    // wrong reason.
    setenv("http_proxy", TestWebServer::DeadUrl().c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    m_Server.Serve("/old", WebReply::Redirect("/new"));
    m_Server.Serve("/new", {"\xEF\xBB\xBFhello"});

    const HttpRequest request = FetchNow(m_Server.Url("/old"));
    unsetenv("http_proxy");
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.StatusCode(), 200);
    EXPECT_EQ(request.Text(), "hello");
    // The body keeps the three bytes of the byte order mark that Text leaves out: 3 + 5 = 8.
    EXPECT_EQ(request.Body().size(), 8u);
}

TEST_F(HttpRequestTest, AnErrorStatusKeepsItsPage) {
    m_Server.Serve("/", {"busy", 503});
    const HttpRequest request = FetchNow(m_Server.Url());
    EXPECT_EQ(request.ErrorKind(), HttpError::Http);
    EXPECT_EQ(request.StatusCode(), 503);
    EXPECT_THAT(request.Error(), HasSubstr("503"));
    EXPECT_EQ(request.Text(), "busy");
}

TEST_F(HttpRequestTest, AnythingButAWholeReplyIsANetworkError) {
    const ShortHttpTimeouts timeouts;
    HttpRequest::Limits().maxBytes = 100;
    // Fetched directly and by way of a redirect. If either read the file, its content would turn
    // up in the body.
    const std::string file = "file://" + m_Folder.Write("secret", "secret");
    m_Server.Serve("/silent", WebReply::Silent());
    m_Server.Serve("/stalled", WebReply::Stalled("0123456789"));
    m_Server.Serve("/short", WebReply::CutShort("0123456789"));
    // One byte more than maxBytes allows.
    m_Server.Serve("/large", {std::string(101, 'x')});
    m_Server.Serve("/file", WebReply::Redirect(file));
    m_Server.Serve("/loop", WebReply::Redirect("/loop"));

    std::vector<std::string> urls = {TestWebServer::DeadUrl(), file, "", m_Server.Url().substr(7)};
    for (const char* path : {"/silent", "/stalled", "/short", "/large", "/file", "/loop"})
        urls.push_back(m_Server.Url(path));
    for (const std::string& url : urls) {
        const HttpRequest request = FetchNow(url);
        EXPECT_EQ(request.ErrorKind(), HttpError::Network) << url;
        EXPECT_NE(request.Error(), "") << url;
        EXPECT_NE(request.Body(), "secret") << url;
    }
}

TEST_F(HttpRequestTest, ADownloadReplacesItsFileOnlyWhenWhole) {
    // This limit does not hold for downloads: the first one brings 300,000 bytes and succeeds.
    HttpRequest::Limits().maxBytes = 100;
    const std::string large(300'000, 'x');
    // One reply for each round below: whole, broken off, error page. The last two must leave the
    // bytes of the first in place.
    m_Server.ServeInTurn("/", {{large}, WebReply::CutShort("0123456789"), {"gone", 404}});
    for (const HttpError expected : {HttpError::None, HttpError::Network, HttpError::Http}) {
        const HttpRequest request = HttpRequest::Download(m_Server.Url(), m_Folder.Path("new/file"));
        WaitForHttp();
        EXPECT_EQ(request.ErrorKind(), expected) << request.Error();
        EXPECT_TRUE(m_Folder.Read("new/file") == large);
        EXPECT_FALSE(Files::Exists(m_Folder.Path("new/file.part")));
    }

    // By now "new/file" is a file, so it cannot serve as a folder.
    const HttpRequest blocked = HttpRequest::Download(m_Server.Url(), m_Folder.Path("new/file/below"));
    WaitForHttp();
    EXPECT_THAT(blocked.Error(), HasSubstr("new/file/below"));
}

TEST_F(HttpRequestTest, ReportsProgressAndIsCancelledByItsEnd) {
    // With an hour allowed, the stalled request cannot time out by itself, so it is the end of the
    // block that cancels it.
    HttpRequest::Limits().stall = std::chrono::hours(1);
    m_Server.Serve("/", WebReply::Stalled("0123456789"));
    {
        const HttpRequest request = HttpRequest::Download(m_Server.Url(), m_Folder.Path("file"));
        // The server stalls after half of the ten bytes.
        ASSERT_TRUE(WaitUntil([&] { return request.ReceivedBytes() == 5; }));
        EXPECT_FLOAT_EQ(request.Progress(), 0.5f);
        EXPECT_FALSE(request.IsDone());
        EXPECT_EQ(HttpRequest::InFlight(), 1);
    }
    EXPECT_EQ(HttpRequest::InFlight(), 0);
    EXPECT_FALSE(Files::Exists(m_Folder.Path("file")) || Files::Exists(m_Folder.Path("file.part")));
}

TEST(Url, EscapesAndRecognisesAddresses) {
    // What needs no escape stays; the rest is escaped byte by byte, so 塔 takes three escapes in
    // UTF-8.
    EXPECT_EQ(EscapeUrl("aZ9-._~ &#+\"/塔"), "aZ9-._~%20%26%23%2B%22%2F%E5%A1%94");
    for (const char* good : {"http://a", "HTTPS://example.org:8443/p?q=%7B", "http://[::1]/"})
        EXPECT_TRUE(IsHttpAddress(good)) << good;
    for (const char* bad :
         {"", "example.org", "ftp://a", "http://", "http:///a", "http://a b", "http://a:x", " http://a"})
        EXPECT_FALSE(IsHttpAddress(bad)) << bad;
}

} // namespace
} // namespace spire
