// Message handlers by type.
#pragma once

#include "net/transport/Net.h"

#include <unordered_map>

namespace spire {

class HandlerTable {
public:
    // Throws `std::invalid_argument` when the type has a handler, which stays.
    void Add(int32_t msgType, PacketHandler handler);
    void Replace(int32_t msgType, PacketHandler handler) { m_Handlers[msgType] = std::move(handler); }
    void Remove(int32_t msgType) { m_Handlers.erase(msgType); }

    // False when the type has no handler. What a handler throws is logged, so one bad frame never stops the next.
    bool Dispatch(int32_t msgType, WfPacket& packet) const;

private:
    std::unordered_map<int32_t, PacketHandler> m_Handlers;
};

} // namespace spire
