// ACVB and DCVB: breakdown steps judged against voltage limits by limit mode.
#include "ACVBTestObject.h"
#include "DCVBTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace breakdowntestobjectstest {

using stepcases::CheckWith;
using steptest::Read;
using steptest::RoundTrip;
using T = CWithstandTestObject;

// One line for each limit mode. V carries a lower and an upper limit, P carries a nominal with
// minus and plus tolerances, and L carries an upper limit only. ACVB has a frequency field after
// the current that DCVB lacks. Tolerances are written with a sign or a leading zero and two
// decimals.
const std::string kACVBV
    = "ACVB, VN, 1.0000m, 50.000, 5.0000, 1 2 , 3 , 0.0000, 1.0000k, 3.0000k, **********";
const std::string kACVBP
    = "ACVB, PA, 500.00u, 60.000, 10.000, 1 , 2 , 10.000, 2.0000k, -10.00, 05.00, **********";
const std::string kACVBL
    = "ACVB, LN, 2.0000m, 1.0000k, 30.000, 1 , 2 , 0.0000, 5.0000k, **********";
const std::string kDCVBV
    = "DCVB, VN, 2.0000m, 1.0000, 1 2 , 3 , 0.0000, 1.0000k, 3.0000k, **********";
const std::string kDCVBP
    = "DCVB, PN, 1.0000m, 2.0000, 1 , 2 , 0.0000, 2.0000k, -10.00, 05.00, **********";
const std::string kDCVBL = "DCVB, LN, 2.0000m, 1.0000, 1 2 , 3 , 0.0000, 5.0000k, **********";

TEST(Breakdown, WritesTheLineOfEachMode)
{
    // Built field by field to match kACVBP. The minus tolerance is set as 10 and comes out as
    // -10.00.
    CACVBTestObject acvb;
    acvb.m_cUserOffsetMode = 'A';
    acvb.m_fUserOffset = 10;
    acvb.m_fCurrent = 500e-6f;
    acvb.m_fFrequency = 60;
    acvb.m_fTime = 10;
    acvb.m_arHighTerminals = {"1"};
    acvb.m_arLowTerminals = {"2"};
    acvb.m_cLimitMode = 'P';
    acvb.m_fNominal = 2000;
    acvb.m_fMinusTolerance = 10;
    acvb.m_fPlusTolerance = 5;
    EXPECT_EQ(steptest::Write(acvb), kACVBP);

    CDCVBTestObject dcvb;
    dcvb.m_fCurrent = 0.002f;
    dcvb.m_fTime = 1;
    dcvb.m_arHighTerminals = {"1", "2"};
    dcvb.m_arLowTerminals = {"3"};
    // In mode L only the upper limit is written, even though the lower limit still holds its
    // default.
    dcvb.m_cLimitMode = 'L';
    dcvb.m_fUpperLimit = 5000;
    EXPECT_EQ(steptest::Write(dcvb), kDCVBL);
    // Switching the same object to mode V adds the lower limit field before the upper one.
    dcvb.m_cLimitMode = 'V';
    dcvb.m_fLowerLimit = 1000;
    dcvb.m_fUpperLimit = 3000;
    EXPECT_EQ(steptest::Write(dcvb), kDCVBV);
}

TEST(Breakdown, LinesRoundTrip)
{
    // These include an unknown second letter Z kept as read, empty terminal lists written as
    // stars, a minus tolerance of -00.00, and a DCVB mode A line with a negative offset in
    // kilovolts.
    const std::string lines[] = {
        kACVBV,
        kACVBP,
        kACVBL,
        "ACVB, VZ, 10.000u, 1.0000k, 1.0000, H1 H2 H3 H4 H5 , L1 , 0.0000, 100.00, 5.0000k, "
        "**********",
        "ACVB, PN, 1.0000m, 50.000, 5.0000, *, *, 0.0000, 1.0000k, -00.00, 99.99, **********",
        kDCVBV,
        kDCVBP,
        kDCVBL,
        "DCVB, LA, 3.0000m, 2.0000, A , B C , -7.0000k, 7.0000k, **********",
        "DCVB, VN, 10.000u, 1.0000, *, *, 0.0000, 100.00, 7.0000k, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip(steptest::KeywordOf(line), line), line);

    struct Case
    {
        const char *in;
        const char *out;
    };
    // Each input comes back in the written form. An unsigned minus tolerance gains its sign. A
    // compact DCVB line gets its blanks and ten stars, and because its mode is N its offset of
    // 5.0000 is dropped. Text after the stars is lost.
    const Case cases[] = {
        // A minus tolerance written without its sign reads the same.
        {"ACVB, PA, 500.00u, 60.000, 10.000, 1 , 2 , 10.000, 2.0000k, 10.00, 05.00, **********",
         "ACVB, PA, 500.00u, 60.000, 10.000, 1 , 2 , 10.000, 2.0000k, -10.00, 05.00, **********"},
        {"DCVB,LN,2.0000m,1.0000,1 2,3,5.0000,5.0000k,*",
         "DCVB, LN, 2.0000m, 1.0000, 1 2 , 3 , 0.0000, 5.0000k, **********"},
        {"DCVB, VA, 2.0000m, 1.0000, 1 , 3 , 5.0000, 1.0000k, 3.0000k, ********** more",
         "DCVB, VA, 2.0000m, 1.0000, 1 , 3 , 5.0000, 1.0000k, 3.0000k, **********"},
    };
    for (const Case &k : cases)
        EXPECT_EQ(RoundTrip(steptest::KeywordOf(k.in), k.in), k.out) << k.in;

    // New steps write a line that opens again.
    EXPECT_EQ(steptest::Write(CACVBTestObject()),
              "ACVB, VN, 0.0000, 0.0000, 0.0000, *, *, 0.0000, 0.0000, 0.0000, **********");
    // New steps of both types must survive a write followed by a read.
    for (const std::string &line :
         {steptest::Write(CACVBTestObject()), steptest::Write(CDCVBTestObject())})
        EXPECT_EQ(RoundTrip(steptest::KeywordOf(line), line), line);
}

TEST(Breakdown, ReadingStoresOnlyTheLimitsOfTheMode)
{
    // The P line's nominal and tolerances are stored, while the lower and upper limits of mode V
    // stay at zero. The minus tolerance read from -10.00 is held as 10.
    const auto step = Read("DCVB", kDCVBP);
    ASSERT_NE(step, nullptr);
    const auto &dcvb = static_cast<const CDCVBTestObject &>(*step);
    EXPECT_EQ(dcvb.m_cLimitMode, 'P');
    EXPECT_EQ(dcvb.m_fNominal, 2000.0f);
    EXPECT_EQ(dcvb.m_fMinusTolerance, 10.0f);
    EXPECT_EQ(dcvb.m_fPlusTolerance, 5.0f);
    EXPECT_EQ(dcvb.m_fLowerLimit, 0.0f);
    EXPECT_EQ(dcvb.m_fUpperLimit, 0.0f);
    CStringArray terminals;
    // Terminals come back high list first, then low.
    step->GetTerminals(terminals);
    EXPECT_EQ(terminals, (CStringArray{"1", "2"}));
}

TEST(Breakdown, RefusedLines)
{
    // A ten-character number, refused wherever a number field is expected.
    const std::string eng9 = "1234.5678k";
    // The tolerances -100.000 and 100.0000 also count as over-long. Lowercase v and the letters G,
    // D and X are all refused as modes.
    const std::string refused[] = {
        // Codes of one or three letters, limit modes other than V, P and L.
        "ACVB, V, 1.0000m, 50.000, 5.0000, 1 2 , 3 , 1.0000k, 3.0000k, **********",
        "ACVB, VNN, 1.0000m, 50.000, 5.0000, 1 2 , 3 , 0.0000, 1.0000k, 3.0000k, **********",
        "ACVB, GN, 1.0000m, 50.000, 5.0000, 1 2 , 3 , 0.0000, 1.0000k, **********",
        "ACVB, DN, 1.0000m, 50.000, 5.0000, 1 2 , 3 , 0.0000, 2.0000k, -10.00, 05.00, **********",
        "DCVB, L, 2.0000m, 1.0000, 1 2 , 3 , 5.0000k, **********",
        "DCVB, LNN, 2.0000m, 1.0000, 1 2 , 3 , 0.0000, 5.0000k, **********",
        "DCVB, XN, 2.0000m, 1.0000, 1 2 , 3 , 0.0000, 5.0000k, **********",
        "DCVB, vN, 2.0000m, 1.0000, 1 2 , 3 , 0.0000, 1.0000k, 3.0000k, **********",
        // Over-long fields.
        "ACVB, VN, " + eng9 + ", 50.000, 5.0000, 1 2 , 3 , 0.0000, 1.0000k, 3.0000k, **********",
        "ACVB, PN, 1.0000m, 50.000, 5.0000, 1 , 2 , 0.0000, 2.0000k, -100.000, 05.00, **********",
        "DCVB, PN, 1.0000m, 2.0000, 1 , 2 , 0.0000, 2.0000k, -10.00, 100.0000, **********",
        "DCVB, LN, 2.0000m, 1.0000, " + std::string(141, 'H') + ", 3 , 0.0000, 5.0000k, **********",
        "DCVB, LN, 2.0000m, 1.0000, 1 2 , 3 , 0.0000, 5.0000k, ***********",
        // Fields the mode needs are missing; empty lists; missing stars.
        "ACVB, VN, 1.0000m, 50.000, 5.0000, 1 2 , 3 , 0.0000, 1.0000k, **********",
        "ACVB, PN, 1.0000m, 50.000, 5.0000, 1 2 , 3 , 0.0000, 2.0000k, -10.00, **********",
        "ACVB, LN, 2.0000m, 1.0000k, 30.000, 1 ,  , 0.0000, 5.0000k, **********",
        "DCVB, LN, 2.0000m, 1.0000, , 3 , 0.0000, 5.0000k, **********",
        "DCVB, LN, 2.0000m, 1.0000, 1 2 , 3 , 0.0000, 5.0000k",
        "ACVB, VN, 1.0000m, 50.000, 5.0000, 1 2 , 3 , 0.0000, 1.0000k, 3.0000k, ",
    };
    // Each line is read as the type its own keyword names.
    for (const std::string &line : refused)
        EXPECT_EQ(Read(steptest::KeywordOf(line), line), nullptr) << line;
    // The line must begin with the type's own keyword.
    EXPECT_EQ(Read("DCVB", "ACVB, LN, 2.0000m, 1.0000, 1 2 , 3 , 0.0000, 5.0000k, **********"),
              nullptr);
}

TEST(Breakdown, RangeCheckAtAndPastEachBound)
{
    using stepcases::ExpectBounds;
    // T::Member lets a derived type's member stand where the common withstand type is expected.
    const auto current = T::Member(&CACVBTestObject::m_fCurrent);
    for (const std::string &line : {kACVBV, kACVBP, kACVBL}) {
        // The ASSERT stops the loop if the line's step fails the check at 1 mA, before any bound
        // is tried on it.
        ASSERT_TRUE(CheckWith("ACVB", line, current, 1e-3f)) << line;
        ExpectBounds("ACVB", line, {current, 100});
        ExpectBounds("ACVB", line, {T::Member(&CACVBTestObject::m_fFrequency), 98});
        ExpectBounds("ACVB", line, {T::Member(&CACVBTestObject::m_fTime), 99});
        ExpectBounds("ACVB", line, {&T::m_fUserOffset, 101});
    }
    // Lower and upper limits are bound-checked in mode V, and the upper one alone in mode L.
    ExpectBounds("ACVB", kACVBV, {T::Member(&CACVBTestObject::m_fLowerLimit), 97});
    ExpectBounds("ACVB", kACVBV, {T::Member(&CACVBTestObject::m_fUpperLimit), 97});
    // The nominal alone at the bounds: the limits its tolerances give are
    // held to the range too.
    const std::string acvbNominal
        = "ACVB, PA, 500.00u, 60.000, 10.000, 1 , 2 , 10.000, 2.0000k, -00.00, 00.00, **********";
    const std::string dcvbNominal
        = "DCVB, PN, 1.0000m, 2.0000, 1 , 2 , 0.0000, 2.0000k, -00.00, 00.00, **********";
    ExpectBounds("ACVB", acvbNominal, {T::Member(&CACVBTestObject::m_fNominal), 97});
    ExpectBounds("ACVB", kACVBL, {T::Member(&CACVBTestObject::m_fUpperLimit), 97});

    for (const std::string &line : {kDCVBV, kDCVBP, kDCVBL}) {
        ASSERT_TRUE(CheckWith("DCVB", line, T::Member(&CDCVBTestObject::m_fCurrent), 1e-3f));
        ExpectBounds("DCVB", line, {T::Member(&CDCVBTestObject::m_fCurrent), 95});
        ExpectBounds("DCVB", line, {T::Member(&CDCVBTestObject::m_fTime), 94});
        ExpectBounds("DCVB", line, {&T::m_fUserOffset, 96});
    }
    ExpectBounds("DCVB", kDCVBV, {T::Member(&CDCVBTestObject::m_fLowerLimit), 93});
    ExpectBounds("DCVB", kDCVBV, {T::Member(&CDCVBTestObject::m_fUpperLimit), 93});
    ExpectBounds("DCVB", dcvbNominal, {T::Member(&CDCVBTestObject::m_fNominal), 93});
    ExpectBounds("DCVB", kDCVBL, {T::Member(&CDCVBTestObject::m_fUpperLimit), 93});

    // Limits the mode does not use are not checked, nor are the tolerances
    // for their own size (only for the limits they give), nor whether the
    // lower limit lies below the upper.
    EXPECT_TRUE(CheckWith("ACVB", kACVBL, T::Member(&CACVBTestObject::m_fLowerLimit), 1e9f));
    EXPECT_TRUE(CheckWith("ACVB", kACVBP, T::Member(&CACVBTestObject::m_fUpperLimit), 1e9f));
    EXPECT_TRUE(CheckWith("ACVB", kACVBP, T::Member(&CACVBTestObject::m_fMinusTolerance), -5.0f));
    EXPECT_TRUE(CheckWith("ACVB", kACVBP, T::Member(&CACVBTestObject::m_fPlusTolerance), 150.0f));
    // 2 kV less 95 %: 100 V, on the minimum; 2 kV plus 150.01 %: past 5 kV.
    EXPECT_TRUE(CheckWith("ACVB", kACVBP, T::Member(&CACVBTestObject::m_fMinusTolerance), 95.0f));
    EXPECT_FALSE(CheckWith("ACVB", kACVBP, T::Member(&CACVBTestObject::m_fMinusTolerance), 95.01f));
    EXPECT_FALSE(CheckWith("ACVB", kACVBP, T::Member(&CACVBTestObject::m_fPlusTolerance), 150.01f));
    // A nominal of 6000 is past the maximum on its own.
    EXPECT_FALSE(CheckWith("ACVB", kACVBP, T::Member(&CACVBTestObject::m_fNominal), 6000.0f));
    // A lower limit of 5000 above the upper limit of 3000 still passes.
    EXPECT_TRUE(CheckWith("DCVB", kDCVBV, T::Member(&CDCVBTestObject::m_fLowerLimit), 5000.0f));
    // 3 s lies outside the DCVB time range, which contains the line's own 1 s.
    EXPECT_FALSE(CheckWith("DCVB", kDCVBL, T::Member(&CDCVBTestObject::m_fTime), 3.0f));

    // A mode letter the reader never gives checks no limit at all.
    const auto step = Read("DCVB", kDCVBV);
    ASSERT_NE(step, nullptr);
    auto &dcvb = static_cast<CDCVBTestObject &>(*step);
    // G is refused on reading, so it only arises when set by hand. With it, even limits of 1e9
    // pass.
    dcvb.m_cLimitMode = 'G';
    dcvb.m_fUpperLimit = 1e9f;
    dcvb.m_fNominal = 1e9f;
    steptest::DefaultContainer c;
    EXPECT_TRUE(dcvb.CheckLimits(&c));
}

TEST(Breakdown, Frequency)
{
    // The frequency field is read and stored as 1000, yet GetFrequency returns 0.
    const auto acvb = Read("ACVB",
                           "ACVB, VN, 1.0000m, 1.0000k, 5.0000, 1 , 3 , 0.0000, 1.0000k, "
                           "3.0000k, **********");
    const auto dcvb = Read("DCVB", kDCVBL);
    ASSERT_TRUE(acvb && dcvb);
    // ACVB's frequency stays out of the download's frequency check.
    EXPECT_EQ(acvb->GetFrequency(), 0.0f);
    EXPECT_EQ(static_cast<const CACVBTestObject &>(*acvb).m_fFrequency, 1000.0f);
    // DCVB has no frequency field and also returns 0.
    EXPECT_EQ(dcvb->GetFrequency(), 0.0f);
}

TEST(Breakdown, Listings)
{
    testenv::LoadEnglish();
    // Table shared by every listing here: 1 and 2 high with the high side padded to 32, 3 low.
    const std::string table = "\tTerminals:\n"
                              "\t  High:\tLow:\n"
                              "\t  1       2                       \t3       \n";
    const auto acvb = Read("ACVB", kACVBV);
    ASSERT_NE(acvb, nullptr);
    // Mode V prints both limits on one line, parted by a tab.
    EXPECT_EQ(steptest::Listing(*acvb, 0),
              "1.\tAC Voltage Breakdown Test\n"
              "\tTest Current: 1.0000 mA\n"
              "\tFrequency: 50.000 Hz\n"
              "\tTest Time: 5.0000 s\n"
              "\tUser Offset: 0.0000 V\n"
                  + table + "\tLower Limit: 1.0000 kV\tUpper Limit: 3.0000 kV\n");

    const auto dcvb
        = Read("DCVB", "DCVB, PA, 1.0000m, 2.0000, 1 2 , 3 , 10.000, 2.0000k, -10.00, 05.00, *");
    ASSERT_NE(dcvb, nullptr);
    // Mode P prints the nominal, then both tolerances as written with their signs and a percent
    // sign. DCVB has no frequency line.
    EXPECT_EQ(steptest::Listing(*dcvb, 11),
              "12.\tDC Voltage Breakdown Test\n"
              "\tTest Current: 1.0000 mA\n"
              "\tTest Time: 2.0000 s\n"
              "\tUser Offset: 10.000 V\n"
                  + table
                  + "\tNominal: 2.0000 kV\n"
                    "\tMinus Tolerance: -10.00%\tPlus Tolerance: 05.00%\n");

    const auto upper = Read("DCVB", kDCVBL);
    ASSERT_NE(upper, nullptr);
    const std::string listing = steptest::Listing(*upper);
    // Mode L prints only the upper limit after the table.
    EXPECT_EQ(listing.substr(listing.find(table) + table.size()), "\tUpper Limit: 5.0000 kV\n");
    // New steps of either type list nothing.
    EXPECT_EQ(steptest::Listing(CACVBTestObject()), "");
    EXPECT_EQ(steptest::Listing(CDCVBTestObject()), "");
}

} // namespace breakdowntestobjectstest
