// One HTTP GET that runs off the main thread and is polled from it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace spire {

enum class HttpError {
    None,
    Network, // no whole reply: a bad address, no connection, a time-out, a reply cut short or too large, a full disk
    Http,    // a reply with a status other than 2xx
};

struct HttpLimits {
    std::chrono::milliseconds connect = std::chrono::seconds(10);
    // The longest silence of a connected server.
    std::chrono::milliseconds stall = std::chrono::seconds(20);
    // Of a reply that is kept in memory.
    size_t maxBytes = size_t{64} << 20;
};

// Starts when it is made; destroying it cancels it at once. Only http and https are spoken, also after a redirect.
// Wait with `while (!request.IsDone()) co_await NextFrame();`.
class HttpRequest {
public:
    // The reply is kept in memory.
    static HttpRequest Get(std::string url);
    // The reply takes the place of the file once all of it has come; a failure leaves the file as it was.
    static HttpRequest Download(std::string url, std::string path);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    const std::string& Url() const;
    bool IsDone() const;
    int64_t ReceivedBytes() const;
    // From 0 to 1. It stays 0 until the end when the server does not tell the size.
    float Progress() const;

    // Until the request is done, these read as 0, `None` and empty.
    int StatusCode() const;
    HttpError ErrorKind() const;
    const std::string& Error() const;
    // The reply's bytes, also those of an error page. Of a download, only an error page.
    const std::string& Body() const;
    // The body without a leading byte-order mark.
    std::string Text() const;

    bool Succeeded() const { return IsDone() && ErrorKind() == HttpError::None; }

    // What requests started from now on keep to. Put back when the run ends.
    static HttpLimits& Limits();
    // Requests that are neither done nor cancelled. A driver on a virtual clock waits for them in real time.
    static int InFlight();

private:
    class Transfer;

    HttpRequest(std::string url, std::string path);

    std::unique_ptr<Transfer> m_Transfer;
};

} // namespace spire
