/*
 * Tests the OUT step, which writes its six output flags as a two-digit hexadecimal mask, reads
 * that mask back while accepting short lines, and lists each output as On or Off.
 */
#include "OUTTestObject.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace outsteptest {

// Returns -1 only when no step is read, so a line that is accepted but has no digits shows as 0.
int maskOf(const std::string &line)
{
    const auto step = steptest::Read("OUT", line);
    return step ? static_cast<const COUTTestObject &>(*step).GetMask() : -1;
}

TEST(OUT, MaskIsTwoHexDigits)
{
    COUTTestObject step;
    EXPECT_EQ(steptest::Write(step), "OUT, X, 00, **********");
    // Output k is bit k of the mask, so outputs 1, 3 and 5 give 2 + 8 + 32 = 42, written as 2A.
    step.m_nOutput[1] = step.m_nOutput[3] = step.m_nOutput[5] = 1;
    EXPECT_EQ(steptest::Write(step), "OUT, X, 2A, **********");
    for (int &o : step.m_nOutput)
        o = 1;
    EXPECT_EQ(steptest::Write(step), "OUT, X, 3F, **********");
    EXPECT_EQ(maskOf("OUT, X, 3F, **********"), 63);
}

TEST(OUT, ReadsEveryLineAndMissingDigitsAreOff)
{
    EXPECT_EQ(maskOf("OUT, X, 2a, **********"), maskOf("OUT, X, 2A, **********"));
    EXPECT_EQ(maskOf("OUT, X, 2A, **********"), 0x2A);
    // Stops early: accepted, and what is missing is off.
    EXPECT_EQ(maskOf("OUT, X, "), 0);
    // A lone digit is read as the high digit, so "1" gives 0x10 = 16.
    EXPECT_EQ(maskOf("OUT, X, 1"), 0x10);
    EXPECT_EQ(maskOf("garbage"), 0);
}

TEST(OUT, ListingAndNoTerminals)
{
    testenv::LoadEnglish();
    COUTTestObject step;
    step.m_nOutput[0] = step.m_nOutput[5] = 1;
    // Index 1 gives the heading "2.", and the state of each output is listed under its number.
    EXPECT_EQ(steptest::Listing(step, 1),
              "2.\tFixture Outputs\n"
              "\tOutput :   0     1     2     3     4     5\n"
              "\tState  :   On   Off   Off   Off   Off    On   \n");
    CStringArray terminals{"x"};
    step.GetTerminals(terminals);
    EXPECT_TRUE(terminals.empty());
    EXPECT_EQ(step.GetCompensationNeeds(), 0);
}

} // namespace outsteptest
