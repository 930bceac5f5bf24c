// Pools of arrays. Main thread only. Arguments out of range are thrown as `std::invalid_argument`.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace spire {

namespace Utilities {

// The index of the smallest bucket whose arrays hold `bufferSize` elements.
constexpr int SelectBucketIndex(int bufferSize) {
    // Sizes 1 to 16 give 0, 17 to 32 give 1 and 33 to 64 give 2: for 33, 32 >> 4 is 2, which is
    // two bits wide. Zero wraps round to 28, and negative sizes give 27 or 28, past the last
    // bucket a pool can have, which is 26.
    return static_cast<int>(std::bit_width((static_cast<uint32_t>(bufferSize) - 1) >> 4));
}

// The inverse of `SelectBucketIndex`: 0 gives 16 and 3 gives 128. Index 26 gives 1 << 30; one more
// would no longer fit an `int`.
constexpr int GetMaxSizeForBucket(int binIndex) {
    return 16 << binIndex;
}

} // namespace Utilities

// An array may be longer than was asked for, so the borrower must remember the length it needs. It
// goes back to the pool that lent it.
template <class T>
class ArrayPool {
public:
    using Array = std::shared_ptr<std::vector<T>>;

    static constexpr int DefaultMaxArrayLength = 1 << 20;
    static constexpr int DefaultMaxNumberOfArraysPerBucket = 50;

    static std::shared_ptr<ArrayPool> Create(int maxArrayLength = DefaultMaxArrayLength,
                                             int maxArraysPerBucket = DefaultMaxNumberOfArraysPerBucket);
    static std::shared_ptr<ArrayPool> System();

    virtual ~ArrayPool() = default;

    virtual Array Rent(int minimumLength) = 0;
    virtual void Return(Array array, bool clearArray) = 0;

protected:
    static Array NewArray(int length) {
        // Checked here because a negative length would turn into a huge unsigned one in the
        // vector's constructor.
        if (length < 0)
            throw std::invalid_argument("minimumLength");
        return std::make_shared<std::vector<T>>(length);
    }
};

// Allocates on every rent and keeps nothing.
template <class T>
class SysArrayPool : public ArrayPool<T> {
public:
    using typename ArrayPool<T>::Array;

    Array Rent(int minimumLength) override { return this->NewArray(minimumLength); }
    void Return(Array, bool) override {}
};

// Keeps arrays of 16, 32, 64 and more elements, a bucket to each length.
template <class T>
class DefaultArrayPool : public ArrayPool<T> {
public:
    using typename ArrayPool<T>::Array;

    DefaultArrayPool(int maxArrayLength, int maxArraysPerBucket) {
        if (maxArrayLength <= 0)
            throw std::invalid_argument("maxArrayLength");
        if (maxArraysPerBucket <= 0)
            throw std::invalid_argument("maxArraysPerBucket");
        // The limit is rounded up to a whole bucket: 100 gives buckets of 16, 32, 64 and 128. The
        // clamp ensures at least one bucket and keeps the largest length within an `int`; the
        // default limit makes 17 buckets.
        for (int i = 0; i <= Utilities::SelectBucketIndex(std::clamp(maxArrayLength, 16, 1 << 30)); ++i)
            m_Buckets.emplace_back(Utilities::GetMaxSizeForBucket(i), maxArraysPerBucket);
    }

    Array Rent(int minimumLength) override {
        // One empty array is shared by all pools of this element type; `Return` ignores it, so it
        // never takes up a slot.
        static const Array s_Empty = this->NewArray(0);
        if (minimumLength == 0)
            return s_Empty;
        const int fitting = Utilities::SelectBucketIndex(minimumLength);
        // Too long to be pooled, or negative, in which case `NewArray` throws.
        if (fitting >= std::ssize(m_Buckets))
            return this->NewArray(minimumLength);
        // Tries the fitting bucket and then just the next one, so a request for 20 gets 32
        // elements, or 64 when all of the 32s are lent, but not 128.
        for (int i = fitting; i <= fitting + 1 && i < std::ssize(m_Buckets); ++i) {
            if (Array array = m_Buckets[i].Rent())
                return array;
        }
        // Allocates the full bucket length rather than `minimumLength`, because the bucket takes
        // back only arrays of exactly its own length.
        return this->NewArray(Utilities::GetMaxSizeForBucket(fitting));
    }

    void Return(Array array, bool clearArray) override {
        if (!array)
            throw std::invalid_argument("array");
        // A length between two buckets is refused further on: 100 selects the bucket of 128, whose
        // `Return` throws. Empty arrays and those beyond the last bucket are left to be freed with
        // their last holder.
        const int fitting = Utilities::SelectBucketIndex(static_cast<int>(array->size()));
        if (array->empty() || fitting >= std::ssize(m_Buckets))
            return;
        if (clearArray)
            std::ranges::fill(*array, T());
        m_Buckets[fitting].Return(std::move(array));
    }

private:
    class Bucket {
    public:
        Bucket(int bufferLength, int slots) : m_BufferLength(bufferLength), m_Slots(slots) {}

        // Null when all its arrays are lent.
        Array Rent() {
            if (m_Lent == m_Slots.size())
                return nullptr;
            // Empties the slot, so the pool holds no reference to a lent array. A slot not used
            // before is null and gets its array now.
            Array array = std::exchange(m_Slots[m_Lent++], nullptr);
            return array ? array : ArrayPool<T>::NewArray(m_BufferLength);
        }

        void Return(Array array) {
            if (std::ssize(*array) != m_BufferLength)
                throw std::invalid_argument("array不是来自内存池");
            // With nothing lent there is no free slot, and the array is dropped. That can happen
            // after `Rent` has allocated beyond the bucket's count.
            if (m_Lent > 0)
                m_Slots[--m_Lent] = std::move(array);
        }

    private:
        int m_BufferLength;
        // The first `m_Lent` are out; each of the rest is ready, or not yet allocated.
        std::vector<Array> m_Slots;
        size_t m_Lent = 0;
    };

    std::vector<Bucket> m_Buckets;
};

template <class T>
std::shared_ptr<ArrayPool<T>> ArrayPool<T>::Create(int maxArrayLength, int maxArraysPerBucket) {
    return std::make_shared<DefaultArrayPool<T>>(maxArrayLength, maxArraysPerBucket);
}

template <class T>
std::shared_ptr<ArrayPool<T>> ArrayPool<T>::System() {
    return std::make_shared<SysArrayPool<T>>();
}

using BytePool = ArrayPool<uint8_t>;

} // namespace spire
