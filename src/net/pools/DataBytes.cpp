/*
 * Returns any earlier rental before taking new bytes, and has rented ones cleared on their way
 * back.
 */
#include "net/pools/DataBytes.h"

#include "net/NetworkManager.h"

namespace spire {

void DataBytes::SetBytes(int length, std::span<uint8_t> bytes) {
    Delete();
    if (!bytes.data()) {
        // Kept so that the array goes back to the pool that lent it.
        m_Lender = NetworkManager::GetBytePool();
        m_Rented = m_Lender->Rent(length);
        bytes = *m_Rented;
    }
    m_Bytes = bytes;
    m_Length = length;
}

void DataBytes::Delete() {
    if (m_Rented)
        m_Lender->Return(std::move(m_Rented), true);
    m_Lender = nullptr;
    m_Bytes = {};
    m_Length = 0;
}

} // namespace spire
