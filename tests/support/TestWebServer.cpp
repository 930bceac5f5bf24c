/*
 * Answers GET requests from a thread of its own with the replies a test has laid down. `Choose`
 * records the request and picks a reply under the mutex, then `Send` delivers it without the lock,
 * so a reply that hangs does not block other requests. Hanging replies wait on `closed`, which the
 * destructor fulfils.
 */
#include "support/TestWebServer.h"

#include "engine/io/Files.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

namespace spire {

struct TestWebServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> closing;
    // Shared, because several handlers may wait for the same end.
    std::shared_future<void> closed = closing.get_future();

    std::mutex mutex;
    std::map<std::string, std::vector<WebReply>> replies;
    std::string folder;
    std::vector<std::string> requests;

    WebReply Choose(const httplib::Request& request) {
        const std::lock_guard lock(mutex);
        requests.push_back(request.target);
        if (auto found = replies.find(request.path); found != replies.end()) {
            // Copied before the erase below. The last reply stays in the list, so A, B answers
            // three requests with A, B, B.
            WebReply reply = found->second.front();
            if (found->second.size() > 1)
                found->second.erase(found->second.begin());
            return reply;
        }
        if (!folder.empty()) {
            if (const auto bytes = Files::Read(folder + request.path))
                return {*bytes};
        }
        return {"not found", 404};
    }

    void Send(const WebReply& reply, httplib::Response& response) const {
        constexpr char kType[] = "application/octet-stream";
        if (reply.manner == WebReply::Manner::Silent)
            closed.wait();
        response.status = reply.status;
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
        if (reply.manner == WebReply::Manner::Whole)
            return response.set_content(reply.body, kType);
        // The full size is announced but only half is sent, 5 bytes of 10, and returning false
        // then breaks off the transfer. `reply` is captured by value because the provider runs
        // after `Send` has returned.
        response.set_content_provider(reply.body.size(), kType, [this, reply](size_t, size_t, httplib::DataSink& sink) {
            sink.write(reply.body.data(), reply.body.size() / 2);
            if (reply.manner == WebReply::Manner::Stalled)
                closed.wait();
            return false;
        });
    }
};

TestWebServer::TestWebServer() : m_State(std::make_unique<State>()) {
    State& state = *m_State;
    state.server.Get(".*",
                     [&state](const auto& request, auto& response) { state.Send(state.Choose(request), response); });
    state.server.set_keep_alive_max_count(1);
    // The library's default lets two test processes share one port.
    state.server.set_socket_options([](int) {});
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // Waits so that the first request and the destructor's `stop` both meet a running server.
    EXPECT_TRUE(WaitUntil([&state] { return state.server.is_running(); }));
}

TestWebServer::~TestWebServer() {
    // Must come before the join: handlers waiting on `closed` would otherwise keep the server's
    // thread from ending.
    m_State->closing.set_value();
    m_State->server.stop();
    m_State->thread.join();
}

std::string TestWebServer::Url(std::string_view path) const {
    return Format("http://127.0.0.1:{0}{1}", m_State->port, path);
}

void TestWebServer::ServeInTurn(const std::string& path, std::vector<WebReply> replies) {
    const std::lock_guard lock(m_State->mutex);
    // Replaces what was left of an earlier list. `replies` must hold at least one entry, as
    // `Choose` takes the front.
    m_State->replies[path] = std::move(replies);
}

void TestWebServer::ServeFolder(const std::string& folder) {
    const std::lock_guard lock(m_State->mutex);
    m_State->folder = folder;
}

std::vector<std::string> TestWebServer::Requests() const {
    const std::lock_guard lock(m_State->mutex);
    return m_State->requests;
}

void WaitForHttp() {
    EXPECT_TRUE(WaitUntil([] { return HttpRequest::InFlight() == 0; }));
}

HttpRequest FetchNow(std::string url) {
    HttpRequest request = HttpRequest::Get(std::move(url));
    // A timeout marks the test as failed but still returns the request, unfinished.
    EXPECT_TRUE(WaitUntil([&] { return request.IsDone(); }));
    return request;
}

} // namespace spire
