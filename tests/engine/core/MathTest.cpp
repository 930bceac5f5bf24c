/*
 * Pins the conventions of the maths helpers: how ties and values out of range are rounded, which
 * way rotations turn, how colours are packed and how a seeded Random draws. Vectors are compared
 * by distance with a small tolerance, as float results are rarely exact.
 */
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace spire {
namespace {

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.51, 3}, {1e30, INT32_MAX}, {NAN, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundToInt(value), expected) << value;
    // 2^63 is one more than INT64_MAX.
    EXPECT_EQ(RoundToLong(0x1p63), INT64_MAX);
}

TEST(Math, RotationsAgreeOnALeftHandedSpace) {
    EXPECT_LT(Distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    // Different angles can give the same rotation, so these are triples that ToEuler gives back as
    // they were.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 45, 0), Vec3(90, 40, 0)})
        EXPECT_LT(Distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kUp})
        EXPECT_LT(Distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5f);
    // Length is blended too: halfway from 1 to 3 is 2.
    EXPECT_LT(Distance(Slerp(kRight, kUp * 3.f, 0.5f), Normalized(kRight + kUp) * 2.f), 1e-5f);
}

TEST(Math, ParsesColours) {
    EXPECT_EQ(Color::Parse("#F5B82E")->Pack(), 0xFF2EB8F5);
    // Red is the lowest byte, and short digits are doubled: 8 becomes 0x88.
    EXPECT_EQ(Color::Parse("#f008")->Pack(), 0x880000FF);
    EXPECT_EQ(Color::Parse("blue"), (Color{0, 0, 1, 1}));
    for (const char* text : {"", "#", "#12345", "#12g456", "ff0000"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Random, RepeatsWithItsSeedAndLeavesOutTheUpperBound) {
    Random first(7), second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int drawn = first.Range(-1, 3);
        EXPECT_EQ(drawn, second.Range(-1, 3));
        seen.insert(drawn);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    // An empty range gives its lower bound.
    EXPECT_EQ(first.Range(5, 5), 5);
}

} // namespace
} // namespace spire
