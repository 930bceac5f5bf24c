/*
 * Sends one GET and, polled through `Update`, gives its outcome to the callback.
 */
#include "player/web/HtmlFromWebReq.h"

#include "engine/io/Url.h"

#include <utility>

namespace spire {

void HtmlFromWebReq::BeginCreateHtml() {
    m_Begun = true;
    if (IsHttpAddress(m_Url))
        m_Request.emplace(HttpRequest::Get(m_Url));
}

bool HtmlFromWebReq::Update() {
    if (!m_Begun || (m_Request && !m_Request->IsDone()))
        return false;
    const bool answered = m_Request && m_Request->Succeeded() && m_Request->StatusCode() == 200;
    // Taking the callback out first means it runs once, even if `Update` is called again after the
    // end.
    if (const ReadDataComplectedEventHandler callback = std::exchange(m_OnReadDataComplected, nullptr))
        callback(answered ? std::optional(m_Request->Text()) : std::nullopt);
    return true;
}

} // namespace spire
