// Single values to and from big-endian bytes. Each operation moves the position past what it wrote or read; one that
// would leave the bytes throws a `Failure` and changes nothing.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>

namespace spire {

template <class T>
concept WireNumber = std::integral<T> || std::floating_point<T>;

class ZBitConverter {
public:
    using Bytes = std::span<const uint8_t>;

    template <WireNumber T>
    static void GetBytes(T value, std::span<uint8_t> bytes, int& offset) {
        auto image = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
        SwapToOrFromWire(image);
        std::ranges::copy(image, bytes.begin() + Claim(bytes, offset, sizeof(T)));
    }

    // A 32-bit count of bytes, then the bytes.
    static void GetBytes(std::string_view value, std::span<uint8_t> bytes, int& offset);

    template <WireNumber T>
    static T To(Bytes value, int& startIndex) {
        std::array<uint8_t, sizeof(T)> image;
        std::copy_n(value.begin() + Claim(value, startIndex, sizeof(T)), sizeof(T), image.begin());
        SwapToOrFromWire(image);
        if constexpr (std::same_as<T, bool>)
            return image[0] != 0;
        else
            return std::bit_cast<T>(image);
    }

    static bool ToBoolean(Bytes value, int& startIndex) { return To<bool>(value, startIndex); }
    static int16_t ToInt16(Bytes value, int& startIndex) { return To<int16_t>(value, startIndex); }
    static int32_t ToInt32(Bytes value, int& startIndex) { return To<int32_t>(value, startIndex); }
    static int64_t ToInt64(Bytes value, int& startIndex) { return To<int64_t>(value, startIndex); }
    static uint16_t ToUInt16(Bytes value, int& startIndex) { return To<uint16_t>(value, startIndex); }
    static uint32_t ToUInt32(Bytes value, int& startIndex) { return To<uint32_t>(value, startIndex); }
    static uint64_t ToUInt64(Bytes value, int& startIndex) { return To<uint64_t>(value, startIndex); }
    static float ToSingle(Bytes value, int& startIndex) { return To<float>(value, startIndex); }
    static double ToDouble(Bytes value, int& startIndex) { return To<double>(value, startIndex); }
    // Malformed UTF-8 becomes U+FFFD.
    static std::string ToString(Bytes value, int& startIndex, int length);

private:
    static void SwapToOrFromWire(std::span<uint8_t> image) {
        if constexpr (std::endian::native == std::endian::little)
            std::ranges::reverse(image);
    }

    // Moves the position over `count` bytes and returns where they begin.
    static int Claim(Bytes bytes, int& position, int64_t count);
};

} // namespace spire
