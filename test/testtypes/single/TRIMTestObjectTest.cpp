/*
 * Tests the TRIM step, which accepts each line tried, even an empty one, writes the fixed line
 * "TRIM, X, **********", lists only its title, passes its range check and answers the base queries
 * with 0, 0 and -1.
 */
#include "TRIMTestObject.h"
#include "StepCases.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace trimsteptest {

TEST(TRIM, FixedLineAnyLineReadAndOneTitleLine)
{
    testenv::LoadEnglish();
    for (const std::string line : {"TRIM, X, **********", "", "anything at all, 1, 2"}) {
        const auto step = steptest::Read("TRIM", line);
        ASSERT_NE(step, nullptr) << line;
        EXPECT_STREQ(step->GetKeyword(), "TRIM");
        EXPECT_EQ(steptest::Write(*step), "TRIM, X, **********");
    }
    const auto step = steptest::Read("TRIM", "TRIM, X, **********");
    EXPECT_EQ(steptest::Listing(*step, 6), "7.\tTrim Step\n");
    EXPECT_EQ(steptest::Listing(CTRIMTestObject()), "");
    EXPECT_EQ(steptest::Write(CTRIMTestObject()), "TRIM, X, **********");

    steptest::DefaultContainer c;
    EXPECT_TRUE(step->CheckLimits(&c));
    // The array starts with one entry, so the empty result shows that GetTerminals clears it.
    CStringArray terminals = {"left over"};
    step->GetTerminals(terminals);
    EXPECT_TRUE(terminals.empty());
    testenv::ResetApp();
    EXPECT_EQ(step->GetCompensationNeeds(), 0);
    EXPECT_EQ(step->GetFrequency(), 0.0f);
    EXPECT_EQ(step->GetTestVoltage(), -1.0f);
}

} // namespace trimsteptest
