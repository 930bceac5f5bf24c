// Bytes with a meaningful length: another's, or rented from the network byte pool.
#pragma once

#include "net/pools/ArrayPool.h"
#include "net/pools/PooledClassObject.h"

#include <span>

namespace spire {

class DataBytes : public Pooled<DataBytes> {
public:
    // Wraps `bytes` without owning them; without them it rents at least `length`.
    void SetBytes(int length, std::span<uint8_t> bytes = {});

    // May be longer than `GetLength()`.
    std::span<uint8_t> GetBytes() const { return m_Bytes; }
    int GetLength() const { return m_Length; }

    void Delete() override;

private:
    std::span<uint8_t> m_Bytes;
    int m_Length = 0;
    // Both null while the bytes are another's.
    BytePool::Array m_Rented;
    std::shared_ptr<BytePool> m_Lender;
};

} // namespace spire
