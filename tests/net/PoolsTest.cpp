/*
 * Checks by identity and size what the pools lend: single objects through Pooled, and arrays that
 * ArrayPool keeps in buckets by length.
 */
#include "net/pools/ArrayPool.h"
#include "net/pools/PooledClassObject.h"

#include <gmock/gmock.h>

namespace spire {
namespace {

TEST(ObjectPool, LendsTheOldestAndTakesBackOnlyItsOwnAndOnlyOnce) {
    struct Thing : Pooled<Thing> {};
    const auto first = Thing::CreateClass();
    const auto second = Thing::CreateClass();
    Thing stranger;

    stranger.DestroyClass();
    second->DestroyClass();
    // A repeated return is ignored, as is that of `stranger`, so second and then first are
    // waiting. The third CreateClass finds neither and makes a new object.
    second->DestroyClass();
    first->DestroyClass();
    EXPECT_TRUE(first->IsDelete());
    EXPECT_EQ(Thing::CreateClass(), second);
    EXPECT_EQ(Thing::CreateClass(), first);
    EXPECT_FALSE(first->IsDelete());
    EXPECT_THAT(Thing::CreateClass().get(), testing::Not(testing::AnyOf(first.get(), second.get(), &stranger)));
}

TEST(ArrayPool, RentsFromTheFittingBucketThenTheNextThenAnew) {
    const auto pool = BytePool::Create(8192, 1);
    EXPECT_EQ(pool->Rent(0), pool->Rent(0));
    // Nothing is returned here and a bucket holds one array. 100 gets the 128, then the 256 of the
    // next bucket, then a new 128. 4097 gets a new 8192, since the only one is out, and 8193 is
    // above the maximum and made to measure.
    for (const auto& [wanted, given] :
         {std::pair{100, 128}, {100, 256}, {100, 128}, {16, 16}, {17, 32}, {8192, 8192}, {4097, 8192}, {8193, 8193}})
        EXPECT_EQ(std::ssize(*pool->Rent(wanted)), given) << wanted;
    EXPECT_EQ(BytePool::System()->Rent(100)->size(), 100u);
}

TEST(ArrayPool, KeepsWhatItLentClearedAndRefusesTheRest) {
    const auto pool = BytePool::Create(8192, 1);
    const auto array = pool->Rent(100);
    array->back() = 7;
    pool->Return(array, true);
    pool->Return(BytePool::System()->Rent(128), true); // one more than the bucket holds
    pool->Return(BytePool::System()->Rent(8193), true);
    EXPECT_EQ(pool->Rent(128), array);
    EXPECT_EQ(array->back(), 0);

    const auto refused = [](const char* why) {
        return testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(why));
    };
    // Arrays are judged by length, not origin: the foreign 128 above was accepted, but 100 fits no
    // bucket.
    EXPECT_THAT([&] { pool->Return(BytePool::System()->Rent(100), true); }, refused("array不是来自内存池"));
    EXPECT_THAT([&] { pool->Return(nullptr, true); }, refused("array"));
    EXPECT_THAT([&] { pool->Rent(-1); }, refused("minimumLength"));
    EXPECT_THAT([] { BytePool::Create(0, 0); }, refused("maxArrayLength"));
    EXPECT_THAT([] { BytePool::Create(1, 0); }, refused("maxArraysPerBucket"));
}

} // namespace
} // namespace spire
