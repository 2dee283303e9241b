/*
 * For each keyword in the table, checks that the container's factory makes an object of the named
 * class whose keyword stays empty until a line is read. The step read from the line must write it
 * back unchanged, list something and pass the default range check. A container that adds the line
 * must return it as the line of its first step.
 */
#include "StepCases.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// One line per keyword of the stress, voltage, power, return-loss, response,
// distortion, surge and trim steps, as the program writes them.
struct KeywordLine
{
    const char *keyword;
    // Compared with the name held by the created object's runtime class, so it must match the
    // class name exactly.
    const char *className;
    const char *line;
};

// Each line is compared for equality with what its step writes, so it must already be in the
// written form. It must also pass the default range check.
const KeywordLine kLines[] = {
    {"STRW",
     "CSTRWTestObject",
     "STRW, XN, 100.00, 50.000, 2.0000, 1, 2, 0.0000, 10.000, **********"},
    {"STRX",
     "CSTRXTestObject",
     "STRX, XA, 100.00, 50.000, 2.0000, 1, 2, 1.0000, 10.000, **********"},
    {"VOC",
     "CVOCTestObject",
     "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, **********"},
    {"VOCX",
     "CVOCXTestObject",
     "VOCX, DPA, 10.000, 1.0000k, M, 1, 2, 3, 4, 500.00m, 110.00, -05.00, 05.00, X, **********"},
    {"WATT",
     "CWATTTestObject",
     "WATT, LCA, 100.00m, 20.000, 50.000, S, 1, 2, 10.000m, 2.5000, **********"},
    {"WATX",
     "CWATXTestObject",
     "WATX, VN, 10.000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********"},
    {"RLOS",
     "CRLOSTestObject",
     "RLOS, DA, 500.00m, 10.000k, S, HI, LO, 75.000, 75.000, 1.5000, -15.000, 02.50, 03.00, "
     "**********"},
    {"RESP",
     "CRESPTestObject",
     "RESP, XN, 1.0000, 1.0000k, 100.00 10.000k , M, 1, 2, 3, 4, 0.0000, -3.0000, 3.0000, "
     "**********"},
    {"THDN",
     "CTHDNTestObject",
     "THDN, V, 1.0000, 1.0000k, M, 1, 2, 3, 4, -80.000, -40.000, **********"},
    {"SURG",
     "CSURGTestObject",
     "SURG, VN, 1.0000k, 05.00, 0.0000, 1, 2, 0.0000, 10.000m, 20.000m, 0.0000, **********"},
    {"TRIM", "CTRIMTestObject", "TRIM, X, **********"},
};

TEST(StepGroup, EveryKeywordIsCreatedByTheFactoryAndRoundTripsALine)
{
    testenv::LoadEnglish();
    for (const KeywordLine &k : kLines) {
        // The object is created from the keyword alone; the keyword itself is only set once a line
        // has been read.
        const auto created = CTestContainer::CreateTestObject(k.keyword);
        ASSERT_NE(created, nullptr) << k.keyword;
        EXPECT_STREQ(created->GetRuntimeClass()->m_lpszClassName, k.className);
        EXPECT_STREQ(created->GetKeyword(), "");

        const auto step = steptest::Read(k.keyword, k.line);
        ASSERT_NE(step, nullptr) << k.keyword;
        EXPECT_STREQ(step->GetKeyword(), k.keyword);
        EXPECT_EQ(steptest::Write(*step), k.line);
        EXPECT_FALSE(steptest::Listing(*step).empty()) << k.keyword;
        steptest::DefaultContainer c;
        EXPECT_TRUE(step->CheckLimits(&c)) << k.keyword;

        // Through the container, as the file loader adds it.
        CTestContainer container;
        // A new container is made for each keyword, so index 0 in GetTestLine is the step just
        // added.
        ASSERT_TRUE(container.AddTestFromLine(k.keyword, k.line, 0)) << k.keyword;
        std::string line;
        ASSERT_TRUE(container.GetTestLine(0, line, 0));
        EXPECT_EQ(line, k.line);
    }
}

} // namespace
