// One request to the game's web server, with the callback that waits for it.
#pragma once

#include "engine/io/HttpRequest.h"

#include <functional>
#include <optional>

namespace spire {

class HtmlFromWebReq {
public:
    // Gets the reply's text, or nothing unless the whole reply came with status 200.
    using ReadDataComplectedEventHandler = std::function<void(const std::optional<std::string>& reply)>;

    // The callback may be empty.
    HtmlFromWebReq(std::string url, ReadDataComplectedEventHandler onReadDataComplected)
        : m_Url(std::move(url)), m_OnReadDataComplected(std::move(onReadDataComplected)) {}

    const std::string& Url() const { return m_Url; }

    // Sends the GET. The reply is read off the main thread, and the client's time-outs end a server's silence. An
    // address that is not one of http or https sends nothing and fails at the first poll, the same in every run.
    void BeginCreateHtml();
    // True once the request has finished, by when its callback has run.
    bool Update();

private:
    std::string m_Url;
    bool m_Begun = false;
    std::optional<HttpRequest> m_Request;
    ReadDataComplectedEventHandler m_OnReadDataComplected;
};

} // namespace spire
