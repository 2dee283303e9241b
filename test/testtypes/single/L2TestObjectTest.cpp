#include "L2TestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace l2steptest {

using steptest::Read;
using steptest::RoundTrip;

CL2TestObject &asL2(CTestObject &step)
{
    return dynamic_cast<CL2TestObject &>(step);
}

// A line; an empty `offsetMode` gives the older version without user offset.
std::string makeLine(char drive,
                     char second,
                     const std::string &offsetMode,
                     char integration,
                     const std::string &offset)
{
    std::string line = std::string("L2, ") + drive + second + offsetMode + ", "
                       + (drive == 'V' ? "1.0000, " : "10.000m, ");
    if (second != 'A')
        line += second == 'V' ? "2.0000, " : "20.000m, ";
    line += std::string("1.0000k, ") + integration + ", T1, T2, T3, T4, ";
    if (!offsetMode.empty())
        line += offset + ", ";
    return line + "1.0000, -05.00, 05.00, **********";
}

TEST(L2, EveryVersionLevelAndLetterRoundTrips)
{
    for (char drive : {'V', 'C'}) {
        for (char second : {'V', 'C', 'A'}) {
            for (char integration : {'S', 'M', 'L'}) {
                for (const char *offsetMode : {"N", "A", "X"}) {
                    const std::string offset = offsetMode[0] == 'A' ? "-25.000" : "0.0000";
                    const std::string line
                        = makeLine(drive, second, offsetMode, integration, offset);
                    EXPECT_EQ(RoundTrip("L2", line), line);
                }
                EXPECT_EQ(RoundTrip("L2", makeLine(drive, second, "", integration, "")),
                          makeLine(drive, second, "N", integration, "0.0000"));
            }
        }
    }
    // The examples, with one level and with a second level of 10 mA.
    for (const char *line :
         {"L2, VAN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, **********",
          "L2, VCN, 1.0000, 10.000m, 1.0000k, S, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, "
          "**********"})
        EXPECT_EQ(RoundTrip("L2", line), line);
}

TEST(L2, ReadsItsFields)
{
    const auto step = Read("L2",
                           "L2, CVA, 10.000m, 2.0000, 1.0000k, M, a, b, c, d, 1.5000, 250.00m, "
                           "-10.00, 12.50, **********");
    ASSERT_NE(step, nullptr);
    const auto &l2 = asL2(*step);
    EXPECT_EQ(l2.m_strKeyword, "L2");
    EXPECT_EQ(l2.m_cDrive, 'C');
    EXPECT_EQ(l2.m_cSecondLevel, 'V');
    EXPECT_EQ(l2.m_cIntegration, 'M');
    EXPECT_FLOAT_EQ(l2.m_fLevel, 0.01f);
    EXPECT_EQ(l2.m_fSecondLevel, 2.0f);
    EXPECT_EQ(l2.GetFrequency(), 1000.0f);
    EXPECT_EQ(l2.m_fUserOffset, 1.5f);
    EXPECT_EQ(l2.m_fNominal, 0.25f);
    EXPECT_EQ(l2.m_fMinusTolerance, 10.0f);
    EXPECT_EQ(l2.m_fPlusTolerance, 12.5f);
    CStringArray terminals;
    l2.GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"a", "b", "c", "d"}));

    // Without a second level the field is absent and the second level keeps its value.
    const auto single
        = Read("L2", "L2, VA, 1.0000, 1.0000k, S, 1, 2, 3, 4, 1.0000, 10.00, 10.00, **");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(asL2(*single).m_fSecondLevel, 0.0f);
    EXPECT_EQ(asL2(*single).m_fMinusTolerance, 10.0f);
    EXPECT_EQ(single->m_cUserOffsetMode, 'N');
}

TEST(L2, BlanksBeforeTheCommasAfterTheCodeAreAccepted)
{
    EXPECT_EQ(
        RoundTrip("L2",
                  "L2, VVA , 1.0000 , 2.0000 , 1.0000k , S , 1 , 2 , 3 , 4 , 1.0000 , 1.0000 , "
                  "-05.00 , 05.00 ,*****"),
        "L2, VVA, 1.0000, 2.0000, 1.0000k, S, 1, 2, 3, 4, 1.0000, 1.0000, -05.00, 05.00, "
        "**********");
    EXPECT_EQ(RoundTrip("L2", "L2,VA,1.0000,1.0000k,S,1,2,3,4,1.0000,-05.00,05.00,*"),
              "L2, VAN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, **********");
    // Tolerances take up to eight characters.
    EXPECT_NE(
        Read("L2",
             "L2, VAN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 1.0000, -005.000, 5.000000, *"),
        nullptr);
}

TEST(L2, RefusedLines)
{
    const char *const refused[] = {
        "L2, VX, 1.0000, 1.0000k, S, 1, 2, 3, 4, 1.0000, -05.00, 05.00, **********",
        "L2, XA, 1.0000, 1.0000k, S, 1, 2, 3, 4, 1.0000, -05.00, 05.00, **********",
        "L2, VANN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, **********",
        "L2, V, 1.0000, 1.0000k, S, 1, 2, 3, 4, 1.0000, -05.00, 05.00, **********",
        "L2, , 1.0000, 1.0000k, S, 1, 2, 3, 4, 1.0000, -05.00, 05.00, **********",
        // VAN needs the user-offset field, VA must not have it.
        "L2, VAN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 1.0000, -05.00, 05.00, **********",
        // A second level announced but absent.
        "L2, VCN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, **********",
        "L2, VAN, 1.0000, 1.0000k, X, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, **********",
        "L2, VAN, 1.0000, 1.0000k, s, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, **********",
        "L2, VAN, 1.0000, 1.0000k, S, 1, 2, 3, 4567890, 0.0000, 1.0000, -05.00, 05.00, **********",
        "L2, VAN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 1.0000, -0005.000, 05.00, **********",
        "L2, VAN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 123.45678, -05.00, 05.00, **********",
        "L2, VAN, 1.0000, 1.0000k, S, 1, , 3, 4, 0.0000, 1.0000, -05.00, 05.00, **********",
        "L2, VAN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, ",
        "L2, VAN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, ***********",
        // The code is read from right after the keyword's comma.
        "L2 , VAN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, **********",
        "L3, VAN, 1.0000, 1.0000k, S, 1, 2, 3, 4, 0.0000, 1.0000, -05.00, 05.00, **********",
        "L2",
        "",
    };
    for (const char *line : refused)
        EXPECT_EQ(Read("L2", line), nullptr) << line;
}

TEST(L2, EmptyTerminalNamesAreWrittenAsAStarAndReadBack)
{
    CL2TestObject step;
    step.m_cDrive = 'V';
    step.m_cSecondLevel = 'A';
    step.m_cIntegration = 'L';
    step.m_strTerminals = {"1", "", "3", ""};
    const std::string line = steptest::Write(step);
    EXPECT_EQ(line,
              "L2, VAN, 0.0000, 0.0000, L, 1, *, 3, *, 0.0000, 0.0000, -00.00, 00.00, **********");
    const auto back = Read("L2", line);
    ASSERT_NE(back, nullptr);
    CStringArray terminals;
    back->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "", "3", ""}));
}

// ---- Range check -------------------------------------------------------

std::unique_ptr<CL2TestObject> inRange(char drive, char second)
{
    auto step = std::make_unique<CL2TestObject>();
    step->m_strKeyword = "L2";
    step->m_cDrive = drive;
    step->m_cSecondLevel = second;
    step->m_cIntegration = 'M';
    step->m_fLevel = drive == 'V' ? 1.0f : 0.01f;
    step->m_fSecondLevel = second == 'V' ? 1.0f : 0.01f;
    step->m_fFrequency = 1000.0f;
    step->m_fNominal = 1.0f;
    step->m_fMinusTolerance = step->m_fPlusTolerance = 5.0f;
    return step;
}

TEST(L2, RangeCheckAtAndJustPastEachBound)
{
    steptest::DefaultContainer c;
    using S = CL2TestObject;
    const struct
    {
        float S::*member;
        char drive;
        char second;
        float min;
        float max;
    } bounds[] = {
        {&S::m_fLevel, 'V', 'A', 0.001f, 5.0f},
        {&S::m_fLevel, 'C', 'A', 0.00002f, 0.1f},
        {&S::m_fSecondLevel, 'V', 'V', 0.001f, 5.0f},
        {&S::m_fSecondLevel, 'V', 'C', 0.00002f, 0.1f},
        {&S::m_fFrequency, 'C', 'V', 20.0f, 3e6f},
        {&S::m_fUserOffset, 'V', 'A', -10000.0f, 10000.0f},
        {&S::m_fNominal, 'V', 'C', 0.0001f, 10000.0f},
    };
    for (const auto &b : bounds) {
        const auto passes = [&](float value) {
            auto step = inRange(b.drive, b.second);
            (*step).*b.member = value;
            return step->CheckLimits(&c);
        };
        stepcases::ExpectAtAndPast(
            passes, {b.min, b.max}, std::string("drive ") + b.drive + " second " + b.second);
    }

    // Without a second level its value is not checked; the tolerances never are.
    auto step = inRange('V', 'A');
    step->m_fSecondLevel = 1e9f;
    step->m_fMinusTolerance = 150.0f;
    step->m_fPlusTolerance = -5.0f;
    EXPECT_TRUE(step->CheckLimits(&c));
    step->m_fNominal = 20000.0f;
    EXPECT_FALSE(step->CheckLimits(&c));
}

TEST(L2, RangeCheckReadsItsOwnPairs)
{
    // Pairs: voltage level, current level, frequency, nominal, user offset.
    const struct
    {
        char drive;
        char second;
        int unused; // the level pair neither level uses, or none (0)
    } cases[] = {{'V', 'A', 118}, {'C', 'A', 117}, {'V', 'C', 0}, {'C', 'V', 0}, {'C', 'C', 117}};
    for (const auto &k : cases) {
        for (int pair = 116; pair <= 122; ++pair) {
            steptest::DefaultContainer c;
            c.m_Limits.SetPair(pair, FLT_MAX, FLT_MAX);
            const bool passes = pair < 117 || pair > 121 || pair == k.unused;
            EXPECT_EQ(inRange(k.drive, k.second)->CheckLimits(&c), passes)
                << k.drive << k.second << " pair " << pair;
        }
    }
}

// ---- Listing -------------------------------------------------------------

TEST(L2, Listing)
{
    testenv::LoadEnglish();
    const auto step = Read("L2",
                           "L2, VCA, 1.0000, 10.000m, 1.0000k, S, 1, 2, 3, 4, 2.5000m, 250.00m, "
                           "-05.00, 07.50, **********");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(steptest::Listing(*step, 6),
              "7.\tInductance Ratio Test\n"
              "\tFirst Level: 1.0000 V\n"
              "\tSecond Level: 10.000 mA\n"
              "\tFrequency: 1.0000 kHz\n"
              "\tSpeed:  Short\n"
              "\tTerminals:\n"
              "\t  First Pair High: 1\tFirst Pair Low: 2\n"
              "\t  Second Pair High: 3\tSecond Pair Low: 4\n"
              "\tUser Offset: 2.5000 m\n"
              "\tRatio: 0.25\n"
              "\tMinus Tolerance: -05.00%\tPlus Tolerance: 07.50%\n");
    EXPECT_EQ(steptest::Listing(CL2TestObject()), "");
}

TEST(L2, ListingOfTheLevelsAndTheNominal)
{
    testenv::LoadEnglish();
    const struct
    {
        char drive;
        char second;
        float nominal;
        const char *expected;
    } cases[] = {
        {'C', 'V', 100.0f, "\tFirst Level: 0.0000 A\n\tSecond Level: 0.0000 V\n"},
        {'V', 'A', 1.5f, "\tFirst Level: 0.0000 V\n\tSecond Level: None\n"},
        {'C', 'A', 0.0f, "\tFirst Level: 0.0000 A\n\tSecond Level: None\n"},
    };
    for (const auto &k : cases) {
        CL2TestObject step;
        step.m_strKeyword = "L2";
        step.m_cDrive = k.drive;
        step.m_cSecondLevel = k.second;
        step.m_fNominal = k.nominal;
        const std::string listing = steptest::Listing(step);
        EXPECT_NE(listing.find(k.expected), std::string::npos) << listing;
        const std::string nominal = k.nominal == 100.0f ? "100" : k.nominal == 1.5f ? "1.5" : "0";
        EXPECT_NE(listing.find("\tRatio: " + nominal + "\n"), std::string::npos) << listing;
    }
}

} // namespace l2steptest
