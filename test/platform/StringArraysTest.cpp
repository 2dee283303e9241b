/*
 * Checks the string-array helpers on fixed cases: stripping trailing zeros from number text,
 * removing one element per entry of a removal list, and case-sensitive membership tests.
 */
#include "StringArrays.h"

#include <gtest/gtest.h>

TEST(StringArrays, StripTrailingZeros)
{
    const std::pair<std::string, std::string> cases[] = {
        {"100.000000", "100"},
        {"2.500000", "2.5"},
        {"0.000000", "0"},
        {"0", "0"},
        {"", ""},
        {"10", "1"},
        {"00", "0"},
        {"1.05", "1.05"},
    };
    for (const auto &[in, out] : cases) {
        std::string text = in;
        StripTrailingZeros(text);
        EXPECT_EQ(text, out) << in;
    }
}

TEST(StringArrays, RemoveOnePerElementAndQueries)
{
    CStringArray from{"A", "A", "B"};
    RemoveStringsInArray(from, {"A"});
    EXPECT_EQ(from, (CStringArray{"A", "B"}));
    // Each entry removes at most one equal element, so the absent C and the second B remove
    // nothing.
    RemoveStringsInArray(from, {"C", "B", "B"});
    EXPECT_EQ(from, (CStringArray{"A"}));

    EXPECT_TRUE(IsStringInArray("B", {"A", "B"}));
    EXPECT_FALSE(IsStringInArray("b", {"A", "B"}));
    EXPECT_TRUE(AnyStringInBoth({"X", "B"}, {"A", "B"}));
    EXPECT_FALSE(AnyStringInBoth({"X"}, {}));
}
