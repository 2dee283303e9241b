/*
 * Makes a step of each leakage, magnetising and low-level keyword through the factory and checks
 * that it starts empty, with user offset mode 'N' and no load compensation. It then builds LVOC
 * and LLU objects directly and checks that their mode, type, polarity, secondary and relay mask
 * start at 0.
 */
#include "LLOTestObject.h"
#include "LLTestObject.h"
#include "LLUTestObject.h"
#include "LVOCTestObject.h"
#include "MAGITestObject.h"
#include "MAGXTestObject.h"
#include "StepTestHelpers.h"

#include <gtest/gtest.h>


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

} // namespace
