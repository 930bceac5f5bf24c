// One received frame.
#pragma once

#include "net/pools/PooledClassObject.h"

#include <array>
#include <cstdint>

namespace spire {

// It comes out of the pool as it went in: the reader sets every field.
struct BufferData : Pooled<BufferData> {
    static constexpr int kCapacity = 8192;

    std::array<uint8_t, kCapacity> buffer{};
    int16_t offset = 0; // bytes received so far
    int16_t length = 0;
    int32_t type = 0;
};

} // namespace spire
