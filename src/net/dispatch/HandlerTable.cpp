/*
 * Looks a handler up by message type and runs it at once on the caller's thread, turning an
 * exception into a log line.
 */
#include "net/dispatch/HandlerTable.h"

#include "engine/core/Log.h"

namespace spire {

void HandlerTable::Add(int32_t msgType, PacketHandler handler) {
    if (!m_Handlers.emplace(msgType, std::move(handler)).second)
        throw std::invalid_argument(Format("message {0} has a handler already", msgType));
}

bool HandlerTable::Dispatch(int32_t msgType, WfPacket& packet) const {
    const auto found = m_Handlers.find(msgType);
    if (found == m_Handlers.end())
        return false;
    // A copy, because a handler may unregister itself.
    const PacketHandler handler = found->second;
    try {
        handler(packet);
    } catch (const std::exception& exception) {
        Log::Error("the handler of message {0} failed: {1}", msgType, exception.what());
    }
    // Also true after a handler has thrown: it tells that one was found, so no fallback runs.
    return true;
}

} // namespace spire
