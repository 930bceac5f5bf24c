// A web server on loopback whose answers a test lays down, good and bad.
#pragma once

#include "engine/io/HttpRequest.h"

#include <memory>
#include <vector>

namespace spire {

struct WebReply {
    enum class Manner {
        Whole,
        Silent,   // never answers
        CutShort, // closes the connection after half the body
        Stalled,  // falls silent after half the body
    };

    std::string body;
    int status = 200;
    Manner manner = Manner::Whole;
    std::string location;

    static WebReply Silent() { return {.manner = Manner::Silent}; }
    static WebReply CutShort(std::string body) { return {.body = std::move(body), .manner = Manner::CutShort}; }
    static WebReply Stalled(std::string body) { return {.body = std::move(body), .manner = Manner::Stalled}; }
    static WebReply Redirect(std::string to) { return {.status = 302, .location = std::move(to)}; }
};

class TestWebServer {
public:
    TestWebServer();
    ~TestWebServer();

    // "http://127.0.0.1:port", followed by `path`.
    std::string Url(std::string_view path = "") const;
    // An address at which connections are refused.
    static std::string DeadUrl() { return "http://127.0.0.1:1"; }

    // `Serve("/a", {"text"})`, `Serve("/b", {"busy", 503})`. The query is no part of a path.
    void Serve(const std::string& path, WebReply reply) { ServeInTurn(path, {std::move(reply)}); }
    // One reply a request, and the last one from then on.
    void ServeInTurn(const std::string& path, std::vector<WebReply> replies);
    // Every other path is looked for below this folder, and is answered with 404 when it is not there.
    void ServeFolder(const std::string& folder);

    // The path and query of each request so far, as they were sent.
    std::vector<std::string> Requests() const;

private:
    struct State;

    std::unique_ptr<State> m_State;
};

// While it lives, a silent server fails a request after a moment.
class ShortHttpTimeouts {
public:
    ShortHttpTimeouts() { HttpRequest::Limits().stall = std::chrono::milliseconds(300); }
    ~ShortHttpTimeouts() { HttpRequest::Limits() = {}; }
};

// Blocks until no request is in flight.
void WaitForHttp();
// A whole GET, waited for.
HttpRequest FetchNow(std::string url);

} // namespace spire
