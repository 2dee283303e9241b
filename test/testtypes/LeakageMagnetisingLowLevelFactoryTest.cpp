#include "AppContext.h"
#include "LLOTestObject.h"
#include "LLTestObject.h"
#include "LLUTestObject.h"
#include "LVOCTestObject.h"
#include "MAGITestObject.h"
#include "MAGXTestObject.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(LeakageMagnetisingLowLevel, FactoryMakesEmptyStepsOfEachKeyword)
{
    for (const char *keyword : {"LLO", "LL", "LLU", "MAGI", "MAGX", "LVOC"}) {
        const auto step = CTestContainer::CreateTestObject(keyword);
        ASSERT_NE(step, nullptr) << keyword;
        EXPECT_STREQ(step->TypeKeyword(), keyword);
        EXPECT_EQ(step->m_strKeyword, "");
        EXPECT_EQ(step->m_cUserOffsetMode, 'N');
        EXPECT_EQ(step->m_fLoadCompensation, 0.0f);
    }
    // Every letter has a fixed start, the limit mode of LVOC included.
    const CLVOCTestObject lvoc;
    EXPECT_EQ(lvoc.m_cLimitMode, 0);
    EXPECT_EQ(lvoc.m_cMeasurementType, 0);
    EXPECT_EQ(lvoc.m_cPolarity, 0);
    const CLLUTestObject llu;
    EXPECT_EQ(llu.m_cSecondary, 0);
    EXPECT_EQ(llu.m_nRelayMask, 0);
}

TEST(LeakageMagnetisingLowLevel, CompensationNeedsFollowTheTesterType)
{
    struct Case
    {
        const char *keyword;
        int km7100;
        int other;
    };
    const Case cases[] = {
        {"LLO", 3, 3},
        {"LL", 3, 3},
        {"LLU", 1, 1},
        {"MAGI", 2, 0},
        {"MAGX", 2, 0},
        {"LVOC", 3, 0},
    };
    for (const Case &k : cases) {
        const auto step = CTestContainer::CreateTestObject(k.keyword);
        ASSERT_NE(step, nullptr);
        testenv::ResetApp();
        EXPECT_EQ(step->GetCompensationNeeds(), k.km7100) << k.keyword;
        for (const char *tester : {"KM4100", "KM2100", "KMe"}) {
            TheApp().m_strTesterType = tester;
            EXPECT_EQ(step->GetCompensationNeeds(), k.other) << k.keyword << " on " << tester;
        }
    }
    testenv::ResetApp();
}

} // namespace
