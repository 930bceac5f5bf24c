/*
 * Builds a pooled frame in a fixed order, type first and then body; a `Failure` on the way gives
 * the frame back to its pool.
 */
#include "net/messages/ISerializePacket.h"

#include "engine/core/Log.h"
#include "engine/core/Result.h"

namespace spire {

std::shared_ptr<WfPacket> ISerializePacket::ToFrame(int32_t msgType) {
    auto frame = WfPacket::CreateClass();
    try {
        frame->InitWrite(msgType);
        Serialize(*frame);
        frame->Swap();
        return frame;
    } catch (const Failure& failure) {
        Log::Error("message {0} is not sent: {1}", msgType, failure.what());
        frame->DestroyClass();
        return nullptr;
    }
}

} // namespace spire
