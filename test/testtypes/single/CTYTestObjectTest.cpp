#include "CTYTestObject.h"
#include "AppContext.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"
#include "TesterModels.h"

#include <gtest/gtest.h>

namespace ctysteptest {

using steptest::Read;

const CCTYTestObject *asCty(const std::unique_ptr<CTestObject> &step)
{
    return dynamic_cast<const CCTYTestObject *>(step.get());
}

TEST(CTY, LinesRoundTrip)
{
    const std::string lines[] = {
        "CTY, X, 02.00, A B, C D, 100.00k, **********",
        "CTY, X, 00.00, 1.0000M, **********",
        "CTY, X, 03.00, S1 F1, S2 F2, START7 FINISH7, 10.000k, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(steptest::RoundTrip("CTY", line), line);

    const auto step = Read("CTY", "CTY,X,2,A B,C D,100.00k,*");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(asCty(step)->m_arStartNames, (CStringArray{"A", "C"}));
    EXPECT_EQ(asCty(step)->m_arFinishNames, (CStringArray{"B", "D"}));
    CStringArray terminals;
    step->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"A", "B", "C", "D"}));
}

TEST(CTY, RefusedLines)
{
    for (const char *line : {
             "CTY, X, 03.00, A B, C D, 100.00k, **********", // a pair short: the value is no pair
             "CTY, X, 03.00, A B, C D",
             "CTY, X, two, A B, 100.00k, **********",
             "CTY, X",
             "CTY, X, 01.00, LONGNAME B, 100.00k, **********",
             "CTY, X, 01.00, A B",
         })
        EXPECT_EQ(Read("CTY", line), nullptr) << line;
}

TEST(CTY, MissingValueReadsAsZero)
{
    const auto step = Read("CTY", "CTY, X, 01.00, A B,");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(asCty(step)->m_fValue, 0.0f);
}

TEST(CTY, RangeCheckCompensationAndListing)
{
    testenv::LoadEnglish();
    testenv::ResetApp();
    steptest::DefaultContainer c;
    CCTYTestObject step;
    for (const auto &[value, passes] : {std::pair{9999.0f, false},
                                        std::pair{1e4f, true},
                                        std::pair{1e7f, true},
                                        std::pair{1.0001e7f, false}}) {
        step.m_fValue = value;
        EXPECT_EQ(step.CheckLimits(&c), passes) << value;
    }
    EXPECT_EQ(step.GetCompensationNeeds(), 1);
    TheApp().m_strTesterType = CTesterModels::kKM4100;
    EXPECT_EQ(step.GetCompensationNeeds(), 0);
    testenv::ResetApp();

    EXPECT_EQ(steptest::Listing(step), "");
    step.m_strKeyword = "CTY";
    step.m_fValue = 1e5f;
    step.m_arStartNames = {"A"};
    step.m_arFinishNames = {"B"};
    EXPECT_EQ(steptest::Listing(step, 0),
              "1.\tWinding Continuity Test\n\tResistance Threshold: 100.00 kOhm\n");
}

} // namespace ctysteptest
