// One request to the game's web server, with the callback that waits for it.
#pragma once

#include "engine/io/HttpRequest.h"

#include <functional>
#include <optional>

namespace spire {

class HtmlFromWebReq {
public:
    // Gets the reply's text, or nothing unless the whole reply came with status 200.
    using Callback = std::function<void(const std::optional<std::string>& reply)>;

    // Starts at once. The callback may be empty.
    HtmlFromWebReq(std::string url, Callback onReadDataComplected)
        : m_Request(HttpRequest::Get(std::move(url))), m_OnReadDataComplected(std::move(onReadDataComplected)) {}

    // True once the request has finished, by when its callback has run.
    bool Update();

private:
    HttpRequest m_Request;
    Callback m_OnReadDataComplected;
};

} // namespace spire
