/*
 * Turns strings into length-prefixed bytes and back, with `Claim` checking the bounds before any
 * byte is touched.
 */
#include "net/codec/ZBitConverter.h"

#include "engine/core/Result.h"
#include "engine/core/Strings.h"

namespace spire {

void ZBitConverter::GetBytes(std::string_view value, std::span<uint8_t> bytes, int& offset) {
    // Prefix and text are claimed together, so a string that does not fit writes nothing. "abc" at
    // 8 takes 4 + 3 bytes and moves `offset` to 15.
    int at = Claim(bytes, offset, std::ssize(value) + int64_t{sizeof(int32_t)});
    GetBytes(static_cast<int32_t>(value.size()), bytes, at);
    std::ranges::copy(value, bytes.begin() + at);
}

std::string ZBitConverter::ToString(Bytes value, int& startIndex, int length) {
    const auto first = value.begin() + Claim(value, startIndex, length);
    return EncodeUtf8(DecodeUtf8(std::string(first, first + length)));
}

int ZBitConverter::Claim(Bytes bytes, int& position, int64_t count) {
    // The sum is 64-bit, so a huge count cannot wrap round.
    if (position < 0 || count < 0 || position + count > std::ssize(bytes))
        throw Failure("a field of {0} bytes at {1} lies outside a frame of {2}", count, position, bytes.size());
    return std::exchange(position, static_cast<int>(position + count));
}

} // namespace spire
