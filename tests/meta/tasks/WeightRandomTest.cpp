/*
 * Checks that the weighted draw returns an index in proportion to the weights, and 0 when there is
 * nothing to weigh.
 */
#include "meta/tasks/TaskManager.h"

#include "support/EngineTest.h"

namespace spire {
namespace {

using WeightRandomTest = EngineTest;

TEST_F(WeightRandomTest, AWeightOfNothingIsDrawnOnlyWhenNothingElseCanBe) {
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_EQ(TaskManager::WeightRandom({0, 0, 5}), 2);
    EXPECT_EQ(TaskManager::WeightRandom({0, 0}), 0);
    EXPECT_EQ(TaskManager::WeightRandom({}), 0);

    int first = 0;
    for (int draw = 0; draw < 1000; ++draw)
        first += TaskManager::WeightRandom({1, 1}) == 0;
    // The spread of 1000 even draws is about 16, so 80 leaves five times that.
    EXPECT_NEAR(first, 500, 80);
}

} // namespace
} // namespace spire
