/*
 * Sends one datagram per call and turns the result into log lines. `exception_thrown` carries a
 * failure from the send to the closing line, where `std::exchange` clears it for the next call.
 */
#include "net/transport/UdpSender.h"

#include "engine/core/Log.h"

namespace spire {

void UdpSender::SendByte(std::span<const uint8_t> sendBuffer) {
    Log::Info("sending to address: {0} port: {1}", m_Socket.Address(), m_Socket.Port());
    if (const Status sent = m_Socket.Send(sendBuffer); !sent) {
        exception_thrown = true;
        Log::Error(" Exception{0}", sent.Error());
    }
    Log::Error(std::exchange(exception_thrown, false) ? "The exception indicates the message was not sent."
                                                      : "Message has been sent to the broadcast address");
}

} // namespace spire
