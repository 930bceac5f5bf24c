#include "player/web/HtmlFromWebReq.h"

#include <utility>

namespace spire {

bool HtmlFromWebReq::Update() {
    if (!m_Request || !m_Request->IsDone())
        return false;
    const bool answered = m_Request->Succeeded() && m_Request->StatusCode() == 200;
    if (const ReadDataComplectedEventHandler callback = std::exchange(m_OnReadDataComplected, nullptr))
        callback(answered ? std::optional(m_Request->Text()) : std::nullopt);
    return true;
}

} // namespace spire
