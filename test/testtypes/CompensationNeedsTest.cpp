/*
 * Checks that a step made by the factory reports the expected compensation needs for each listed
 * keyword and tester type. Each row pairs a set of keywords with a set of tester types that share
 * one expected value. The app is reset before each tester type and once at the end, so that a
 * tester type set here does not remain for later tests.
 */
#include "AppContext.h"
#include "TestContainer.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The compensation runs a step of each keyword asks for on each tester type
// (bit 1 short-circuit, bit 2 open-circuit).
TEST(StepCompensation, NeedsFollowTheKeywordAndTheTesterType)
{
    // One expectation covers every keyword on every tester in the row. For example, the third row
    // makes 9 keywords on 4 testers, 36 steps, and all of them must give 3, both bits.
    struct Row
    {
        std::vector<const char *> keywords;
        std::vector<const char *> testers;
        int needs;
    };
    const Row rows[] = {
        {{"ACRT"}, {"KM7100"}, 2},
        // The comparison with the KM7100 is exact.
        {{"ACRT"}, {"KM4100", "KM2100", "KMe", "km7100"}, 0},
        {{"LS", "LP", "QL", "D", "L2", "LSB", "LPB", "LSBX", "LPBX"},
         {"KM7100", "KM4100", "KM2100", "KMe"},
         3},
        {{"RLP", "RLS", "Z", "ZB", "ZBX"}, {"KM7100", "KM4100", "KMe"}, 3},
        {{"RESP"}, {"KM7100"}, 3},
        {{"RESP"}, {"KM4100"}, 0},
        {{"RLOS"}, {"KM7100", "KM4100"}, 3},
        {{"R"}, {"KM7100", "KM2100"}, 1},
        {{"STRW", "STRX"}, {"KM7100"}, 2},
        {{"STRW", "STRX"}, {"KM4100"}, 0},
        {{"TR", "TRL"}, {"KM7100"}, 3},
        {{"TR"}, {"KM4100"}, 0},
        {{"TRL"}, {"KM4100"}, 3},
        {{"LLO", "LL"}, {"KM7100", "KM4100", "KM2100", "KMe"}, 3},
        {{"LLU"}, {"KM7100", "KM4100", "KM2100", "KMe"}, 1},
        {{"MAGI", "MAGX"}, {"KM7100"}, 2},
        {{"MAGI", "MAGX"}, {"KM4100", "KM2100", "KMe"}, 0},
        {{"LVOC"}, {"KM7100"}, 3},
        {{"LVOC"}, {"KM4100", "KM2100", "KMe"}, 0},
        {{"ANGL"}, {"KM7100", "KM4100", "KM2100", "KMe"}, 3},
        {{"C", "C2", "GBAL", "ILOS", "LBAL", "PHAS"}, {"KM7100"}, 3},
        {{"C"}, {"KM4100"}, 2},
        {{"C2"}, {"KMe"}, 2},
        {{"GBAL"}, {"KM4100", "KM2100", "KMe"}, 0},
        {{"ILOS"}, {"KM2100"}, 0},
        {{"LBAL"}, {"KM4100"}, 0},
        {{"PHAS"}, {"KMe"}, 0},
        {{"ACVB", "DCVB", "DCRT", "HPAC", "HPDC", "ILK", "IR"}, {"KM7100"}, 2},
        {{"ACVB", "DCVB", "DCRT", "HPAC", "HPDC"}, {"KM4100"}, 0},
        {{"ILK"}, {"KM4100"}, 2},
        {{"IR"}, {"KMe"}, 2},
        {{"WATT", "WATX", "VOC", "VOCX"}, {"KM7100"}, 2},
        {{"WATT", "WATX"}, {"KM2100"}, 0},
        {{"VOC", "VOCX"}, {"KMe"}, 0},
    };
    for (const Row &row : rows) {
        for (const char *tester : row.testers) {
            // The reset comes before the tester type is set, and the steps below are made only
            // after that, so each step sees this tester type alone.
            testenv::ResetApp();
            TheApp().m_strTesterType = tester;
            for (const char *keyword : row.keywords) {
                const auto step = CTestContainer::CreateTestObject(keyword);
                ASSERT_NE(step, nullptr) << keyword;
                EXPECT_EQ(step->GetCompensationNeeds(), row.needs) << keyword << " on " << tester;
            }
        }
    }
    // The loop ends with the last tester type still set; this puts the app back to its reset
    // state.
    testenv::ResetApp();
}

} // namespace
