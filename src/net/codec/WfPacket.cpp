/*
 * Builds outgoing frames in one shared buffer and reads incoming ones in place. A writer calls
 * `InitWrite`, writes the fields, then `Swap` and `SetHeadLength`; a reader calls
 * `CreateReadData`, `ReadHeader`, then the reads. Both directions share `m_Offset`.
 */
#include "net/codec/WfPacket.h"

#include "engine/core/Result.h"

namespace spire {
namespace {

std::array<uint8_t, WfPacket::kSendBufferSize> s_WriteBytes;

} // namespace

bool WfPacket::ParseHeader(std::span<const uint8_t> packetHeader, int32_t& msgType, int16_t& msgLength) {
    if (std::ssize(packetHeader) < GetHeaderLength())
        return false;
    // `at` goes from 0 to 2 to 6; the last two header bytes are not read.
    int at = 0;
    msgLength = ZBitConverter::ToInt16(packetHeader, at);
    msgType = ZBitConverter::ToInt32(packetHeader, at);
    return true;
}

void WfPacket::DestroyClass() {
    ReleaseBytes();
    m_Offset = 0;
    Pooled::DestroyClass();
}

std::span<uint8_t> WfPacket::GetReadBytes() const {
    return m_ReadBytes ? m_ReadBytes->GetBytes() : std::span<uint8_t>();
}

std::span<uint8_t> WfPacket::GetFrame() const {
    return GetReadBytes().first(m_ReadBytes ? m_ReadBytes->GetLength() : 0);
}

std::span<uint8_t> WfPacket::GetWriteBytes() {
    return s_WriteBytes;
}

void WfPacket::InitWrite(int32_t msgType) {
    s_WriteBytes.fill(0);
    m_Command = msgType;
    m_Offset = 0;
    m_bRejected = false;
    // The three header writes move `m_Offset` to 2, 6 and 8, where the body begins.
    Write(int16_t{0}); // the length, once it is known
    Write(msgType);
    Write(int16_t{0});
}

void WfPacket::Swap() {
    if (m_bRejected)
        throw Failure("a frame of type {0} does not fit the send buffer", m_Command);
    // `m_Offset` is now the whole length: a body of one 32-bit integer gives 8 + 4 = 12 bytes.
    TakeBytes(m_Offset, {});
    std::copy_n(s_WriteBytes.begin(), m_Offset, GetFrame().begin());
}

// Call after `Swap`, since it patches the frame's own bytes, not the shared buffer. The length
// includes the header.
void WfPacket::SetHeadLength() {
    int at = 0;
    ZBitConverter::GetBytes(static_cast<int16_t>(GetFrame().size()), GetFrame(), at);
}

void WfPacket::CreateReadData(int length, std::span<uint8_t> data) {
    if (length < 0 || length > std::ssize(data))
        throw Failure("a frame of {0} bytes does not fit its {1}", length, data.size());
    TakeBytes(length, data);
    m_Offset = 0;
}

bool WfPacket::ReadHeader(int32_t& msgType, int16_t& msgLength) {
    if (!ParseHeader(GetFrame(), msgType, msgLength))
        throw Failure("a frame of {0} bytes has no header", GetFrame().size());
    m_Command = msgType;
    m_Offset = GetHeaderLength();
    return true;
}

void WfPacket::TakeBytes(int length, std::span<uint8_t> data) {
    ReleaseBytes();
    m_ReadBytes = DataBytes::CreateClass();
    m_ReadBytes->SetBytes(length, data);
}

void WfPacket::ReleaseBytes() {
    // Clearing the member first means a repeated call cannot return the same bytes to the pool
    // twice.
    if (const auto bytes = std::exchange(m_ReadBytes, nullptr))
        bytes->DestroyClass();
}

} // namespace spire
