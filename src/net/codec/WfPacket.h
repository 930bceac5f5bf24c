// One frame of the wire: a 16-bit total length, a 32-bit type, 16 zero bits and the body. Main thread only.
#pragma once

#include "net/codec/ZBitConverter.h"
#include "net/pools/DataBytes.h"

namespace spire {

// Reading past the frame's length and writing past the send buffer throw a `Failure`.
class WfPacket : public Pooled<WfPacket> {
public:
    static constexpr int kSendBufferSize = 20480;

    static constexpr int GetHeaderLength() { return 8; }
    // False, with nothing set, when there are too few bytes. Safe from any thread.
    static bool ParseHeader(std::span<const uint8_t> packetHeader, int32_t& msgType, int16_t& msgLength);

    void DestroyClass() override;

    int32_t GetCommand() const { return m_Command; }
    int GetOffset() const { return m_Offset; }
    // The array that holds the frame, which may be longer than it.
    std::span<uint8_t> GetReadBytes() const;
    // Exactly the frame.
    std::span<uint8_t> GetFrame() const;
    static std::span<uint8_t> GetWriteBytes();

    // Writing. All frames share one send buffer, so only one is ever between `InitWrite` and `Swap`.
    void InitWrite(int32_t msgType);

    template <class T>
    void Write(const T& value) {
        // Stays set when the write throws, so that a frame with a field missing can never be sent.
        const bool wasRejected = std::exchange(m_bRejected, true);
        ZBitConverter::GetBytes(value, GetWriteBytes(), m_Offset);
        m_bRejected = wasRejected;
    }

    // Copies what was written into bytes of the frame's own.
    void Swap();
    void SetHeadLength();

    // Reading, in place: `data` must outlive the frame's use.
    void CreateReadData(int length, std::span<uint8_t> data);
    bool ReadHeader(int32_t& msgType, int16_t& msgLength);

    template <class T>
    T Read() {
        if constexpr (std::same_as<T, std::string>)
            return ReadString();
        else
            return ZBitConverter::To<T>(GetFrame(), m_Offset);
    }

    bool ReadBool() { return Read<bool>(); }
    bool ReadBoolean() { return Read<bool>(); }
    uint8_t ReadByte() { return Read<uint8_t>(); }
    int8_t ReadSByte() { return Read<int8_t>(); }
    int16_t ReadShort() { return Read<int16_t>(); }
    int16_t ReadInt16() { return Read<int16_t>(); }
    uint16_t ReadUShort() { return Read<uint16_t>(); }
    uint16_t ReadUInt16() { return Read<uint16_t>(); }
    int32_t ReadInt() { return Read<int32_t>(); }
    int32_t ReadInt32() { return Read<int32_t>(); }
    uint32_t ReadUInt() { return Read<uint32_t>(); }
    uint32_t ReadUInt32() { return Read<uint32_t>(); }
    int64_t ReadInt64() { return Read<int64_t>(); }
    uint64_t ReadUInt64() { return Read<uint64_t>(); }
    float ReadFloat() { return Read<float>(); }
    double ReadDouble() { return Read<double>(); }
    std::string ReadString() { return ReadString(ReadInt()); }
    std::string ReadString(int strLength) { return ZBitConverter::ToString(GetFrame(), m_Offset, strLength); }

private:
    void TakeBytes(int length, std::span<uint8_t> data);
    void ReleaseBytes();

    int32_t m_Command = 0;
    std::shared_ptr<DataBytes> m_ReadBytes;
    int m_Offset = 0;
    bool m_bRejected = false;
};

} // namespace spire
