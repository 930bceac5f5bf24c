/*
 * Pins the exact output of the text helpers: filled placeholders, numbers as text and back, and
 * UTF-8 decoding and encoding.
 */
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <gmock/gmock.h>

namespace spire {
namespace {

TEST(Format, FillsPlaceholdersAndLeavesTheRest) {
    EXPECT_EQ(Format("{1}/{0} {1}", 3, "x"), "x/3 x");
    EXPECT_EQ(Format("{{0}} {0}", true), "{0} True");
    EXPECT_EQ(Format("{2} {x} {0 } {", 1), "{2} {x} {0 } {");
    // Inserted text is not searched again, so a "{1}" that came from an argument stays.
    EXPECT_EQ(Format("{0}{1}", "{1}", "b"), "{1}b");
}

TEST(Format, GeneralNumberText) {
    EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(ToText(1.2f), "1.2");
    EXPECT_EQ(ToText(-0.0), "0");
    EXPECT_EQ(ToText(999999999999999.0), "999999999999999");
    EXPECT_EQ(ToText(1e15), "1E+15");
    EXPECT_EQ(ToText(0.00001), "1E-05");
}

TEST(Strings, NumbersMustFillTheTextAndFitTheType) {
    EXPECT_EQ(ParseNumber<int>(" +12\r"), 12);
    EXPECT_EQ(ParseNumber<double>("-1.5e3"), -1500);
    // The last text is one above the largest int.
    for (const char* text : {"", "12x", "1.5", "+-1", "2147483648"})
        EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
}

TEST(Strings, Utf8SurvivesTheRoundTripAndDamageIsReplaced) {
    EXPECT_EQ(DecodeUtf8("aé塔😀"), U"aé塔😀");
    EXPECT_EQ(EncodeUtf8(U"aé塔😀"), "aé塔😀");
    // One mark replaces each damaged sequence: the cut E5 A1, the surrogate ED A0 80, the overlong
    // E0 80 80 and the lone F0.
    EXPECT_EQ(DecodeUtf8("\xE5\xA1z\xED\xA0\x80\xE0\x80\x80\xF0"), U"\uFFFDz\uFFFD\uFFFD\uFFFD");
}

} // namespace
} // namespace spire
