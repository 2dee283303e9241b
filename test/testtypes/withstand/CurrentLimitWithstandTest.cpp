// DCRT, HPAC, HPDC and ILK: withstand steps with a current limit.
#include "DCRTTestObject.h"
#include "HPACTestObject.h"
#include "HPDCTestObject.h"
#include "ILKTestObject.h"
#include "StepCases.h"
#include "StepTestHelpers.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace currentlimitwithstandtest {

using stepcases::PairBound;
using steptest::Read;
using steptest::RoundTrip;

// DCRT has one time and no frequency. HPAC has a frequency and two times, listed as test and dwell
// time. HPDC has two times and no frequency. ILK has a voltage, a frequency and an integration
// letter but no time.
const std::string kDCRT = "DCRT, XN, 1.5000k, 1.0000, 1 2 , 3 , 0.0000, 1.0000m, **********";
const std::string kHPAC
    = "HPAC, XN, 3.0000k, 50.000, 1.0000, 5.0000, 1 2 , 3 , 0.0000, 10.000m, **********";
const std::string kHPDC
    = "HPDC, XN, 5.0000k, 100.00m, 10.000, 1 2 , 3 , 0.0000, 1.0000m, **********";
const std::string kILK = "ILK, XA, 250.00, 50.000, M, 1 2 , 3 4 , 0.0000, 100.00u, **********";

TEST(CurrentLimitWithstand, WritesTheLinesOfTheirValues)
{
    // The fields left unset come out as a new step's code N and 0.0000 offset.
    CDCRTTestObject dcrt;
    dcrt.m_fVoltage = 1500;
    dcrt.m_fTime = 1;
    dcrt.m_arHighTerminals = {"1", "2"};
    dcrt.m_arLowTerminals = {"3"};
    dcrt.m_fCurrentLimit = 0.001f;
    EXPECT_EQ(steptest::Write(dcrt), kDCRT);

    CHPACTestObject hpac;
    hpac.m_fVoltage = 3000;
    hpac.m_fFrequency = 50;
    hpac.m_fFirstTime = 1;
    hpac.m_fSecondTime = 5;
    hpac.m_arHighTerminals = {"1", "2"};
    hpac.m_arLowTerminals = {"3"};
    hpac.m_fCurrentLimit = 0.01f;
    EXPECT_EQ(steptest::Write(hpac), kHPAC);

    CHPDCTestObject hpdc;
    hpdc.m_fVoltage = 5000;
    hpdc.m_fFirstTime = 0.1f;
    hpdc.m_fSecondTime = 10;
    hpdc.m_arHighTerminals = {"1", "2"};
    hpdc.m_arLowTerminals = {"3"};
    hpdc.m_fCurrentLimit = 0.001f;
    EXPECT_EQ(steptest::Write(hpdc), kHPDC);

    CILKTestObject ilk;
    // Mode A with no offset set writes XA with 0.0000.
    ilk.m_cUserOffsetMode = 'A';
    ilk.m_fVoltage = 250;
    ilk.m_fFrequency = 50;
    ilk.m_cIntegration = 'M';
    ilk.m_arHighTerminals = {"1", "2"};
    ilk.m_arLowTerminals = {"3", "4"};
    // 100e-6 is written as 100.00u.
    ilk.m_fCurrentLimit = 100e-6f;
    EXPECT_EQ(steptest::Write(ilk), kILK);
}

TEST(CurrentLimitWithstand, LinesRoundTrip)
{
    // Unknown second letters Z, Q and B are kept as read, star lists pass through, and prefixed
    // negative offsets survive.
    const std::string lines[] = {
        kDCRT,
        "DCRT, XA, 7.0000k, 2.0000, H1 H2 H3 H4 H5 , L1 L2 , -12.000, 3.0000m, **********",
        "DCRT, XZ, 100.00, 1.0000, *, *, 0.0000, 1.0000u, **********",
        kHPAC,
        "HPAC, XA, 100.00, 1.0000k, 10.000m, 60.000, A , B C , -30.000m, 30.000m, **********",
        "HPAC, XQ, 5.0000k, 50.000, 1.0000, 5.0000, *, 3 , 0.0000, 10.000u, **********",
        kHPDC,
        "HPDC, XA, 7.0000k, 1.0000, 100.00m, A B , C , 3.0000m, 1.0000u, **********",
        "HPDC, XN, 100.00, 10.000m, 60.000, 1 , *, 0.0000, 3.0000m, **********",
        kILK,
        "ILK, XN, 1.0000, 20.000, S, 1 , 2 , 0.0000, 100.00n, **********",
        "ILK, XA, 270.00, 1.5000k, L, 1 2 3 4 5 , 6 , -10.000m, 10.000m, **********",
        "ILK, XB, 10.000, 60.000, M, *, *, 0.0000, 1.0000m, **********",
    };
    for (const std::string &line : lines)
        EXPECT_EQ(RoundTrip(steptest::KeywordOf(line), line), line);
}

TEST(CurrentLimitWithstand, LinesInOtherFormsAreWrittenInTheCurrentOne)
{
    struct Case
    {
        const char *in;
        const char *out;
    };
    // Whatever the input form, the output here is the current one with its offset field. In the
    // old HPDC form the first value after the lists is the limit, so 1.0000m is kept and 2.0000m
    // dropped.
    const Case cases[] = {
        // The line from before the user offset: no offset field, mode 'N'.
        {"HPAC, X, 3.0000k, 50.000, 1.0000, 5.0000, 1 2 , 3 , 10.000m, **********",
         "HPAC, XN, 3.0000k, 50.000, 1.0000, 5.0000, 1 2 , 3 , 0.0000, 10.000m, **********"},
        {"HPDC, X, 5.0000k, 100.00m, 10.000, 1 2 , 3 , 1.0000m, **********",
         "HPDC, XN, 5.0000k, 100.00m, 10.000, 1 2 , 3 , 0.0000, 1.0000m, **********"},
        {"ILK, X, 250.00, 50.000, L, 1 2 , 3 4 , 100.00u, **********",
         "ILK, XN, 250.00, 50.000, L, 1 2 , 3 4 , 0.0000, 100.00u, **********"},
        // The code's first letter is never examined; blanks after commas are
        // optional; any run of stars ends the line.
        {"DCRT,QA,1.5000k,1.0000,1 2 ,3 ,5.0000,1.0000m,*****",
         "DCRT, XA, 1.5000k, 1.0000, 1 2 , 3 , 5.0000, 1.0000m, **********"},
        {"ILK,QA,250.00,50.000,S,1,2,1.0000u,100.00u,*",
         "ILK, XA, 250.00, 50.000, S, 1 , 2 , 1.0000u, 100.00u, **********"},
        // A user offset is read only when applied.
        {"HPAC, XN, 3.0000k, 50.000, 1.0000, 5.0000, 1 , 3 , 12.000m, 10.000m, **********",
         "HPAC, XN, 3.0000k, 50.000, 1.0000, 5.0000, 1 , 3 , 0.0000, 10.000m, **********"},
        // Text after the last field of the format is ignored.
        {"HPDC, X, 5.0000k, 100.00m, 10.000, 1 , 3 , 1.0000m, 2.0000m, **********",
         "HPDC, XN, 5.0000k, 100.00m, 10.000, 1 , 3 , 0.0000, 1.0000m, **********"},
    };
    for (const Case &k : cases)
        EXPECT_EQ(RoundTrip(steptest::KeywordOf(k.in), k.in), k.out) << k.in;
}

TEST(CurrentLimitWithstand, RefusedLines)
{
    const std::string eng9 = "1234.5678k";
    const std::string list141(141, 'A');
    // A two-letter ILK line without its offset field is refused, so the field count follows the
    // code's length. A lowercase m is refused even in the one-letter form.
    const std::string refused[] = {
        // DCRT has no older line; no type knows three letters.
        "DCRT, X, 1.5000k, 1.0000, 1 2 , 3 , 1.0000m, **********",
        "DCRT, XNN, 1.5000k, 1.0000, 1 2 , 3 , 0.0000, 1.0000m, **********",
        "HPAC, XNN, 3.0000k, 50.000, 1.0000, 5.0000, 1 2 , 3 , 0.0000, 10.000m, **********",
        "HPDC, XNN, 5.0000k, 100.00m, 10.000, 1 2 , 3 , 0.0000, 1.0000m, **********",
        "ILK, XNN, 250.00, 50.000, M, 1 2 , 3 4 , 0.0000, 100.00u, **********",
        "ILK, , 250.00, 50.000, M, 1 2 , 3 4 , 0.0000, 100.00u, **********",
        // Integration letters other than S, M and L, or more than one.
        "ILK, XN, 250.00, 50.000, X, 1 2 , 3 4 , 0.0000, 100.00u, **********",
        "ILK, X, 250.00, 50.000, m, 1 2 , 3 4 , 100.00u, **********",
        "ILK, XN, 250.00, 50.000, MM, 1 2 , 3 4 , 0.0000, 100.00u, **********",
        // Over-long fields.
        "DCRT, XN, " + eng9 + ", 1.0000, 1 2 , 3 , 0.0000, 1.0000m, **********",
        "HPAC, XN, 3.0000k, 50.000, 1.0000, 5.0000, 1 2 , 3 , " + eng9 + ", 10.000m, **********",
        "HPDC, XN, 5.0000k, 100.00m, 10.000, " + list141 + ", 3 , 0.0000, 1.0000m, **********",
        "ILK, XN, 250.00, 50.000, M, 1 2 , " + list141 + ", 0.0000, 100.00u, **********",
        "DCRT, XN, 1.5000k, 1.0000, 1 2 , 3 , 0.0000, 1.0000m, ***********",
        // Empty list fields, missing fields and stars.
        "DCRT, XN, 1.5000k, 1.0000, 1 2 , , 0.0000, 1.0000m, **********",
        "HPAC, XN, 3.0000k, 50.000, 1.0000, 5.0000,  , 3 , 0.0000, 10.000m, **********",
        "HPAC, X, 3.0000k, 50.000, 1.0000, 5.0000, 1 2 , 3 , 10.000m, ",
        "HPDC, XN, 5.0000k, 100.00m, 10.000, 1 2 , 3 , 0.0000, 1.0000m",
        "ILK, XN, 250.00, 50.000, M, 1 2 , 3 4 , 100.00u, **********",
        "DCRT",
        "",
    };
    // A line with no keyword, such as the empty one, is read as DCRT.
    for (const std::string &line : refused)
        EXPECT_EQ(
            Read(steptest::KeywordOf(line).empty() ? "DCRT" : steptest::KeywordOf(line), line),
            nullptr)
            << line;
    // The line must begin with the type's own keyword.
    EXPECT_EQ(
        Read("HPDC", "DCRT, XN, 5.0000k, 100.00m, 10.000, 1 2 , 3 , 0.0000, 1.0000m, **********"),
        nullptr);
    // The widest list field is 140 characters.
    EXPECT_NE(Read("DCRT",
                   "DCRT, XN, 1.5000k, 1.0000, " + std::string(140, 'A')
                       + ", 3 , 0.0000, 1.0000m, **********"),
              nullptr);
}

TEST(CurrentLimitWithstand, NewStepsWriteLinesTheReaderTakesBack)
{
    // Empty terminal lists are written as "*" and the integration letter has
    // a value from the start, so a step saved before its dialog filled it
    // still opens again.
    EXPECT_EQ(steptest::Write(CDCRTTestObject()),
              "DCRT, XN, 0.0000, 0.0000, *, *, 0.0000, 0.0000, **********");
    EXPECT_EQ(steptest::Write(CILKTestObject()),
              "ILK, XN, 0.0000, 0.0000, M, *, *, 0.0000, 0.0000, **********");
    for (const std::string &line : {steptest::Write(CDCRTTestObject()),
                                    steptest::Write(CHPACTestObject()),
                                    steptest::Write(CHPDCTestObject()),
                                    steptest::Write(CILKTestObject())})
        EXPECT_EQ(RoundTrip(steptest::KeywordOf(line), line), line);

    // Both terminal lists are given as stars.
    const auto step
        = Read("HPAC", "HPAC, XN, 3.0000k, 50.000, 1.0000, 5.0000, *, *, 0.0000, 10.000m, *");
    ASSERT_NE(step, nullptr);
    // Seeded with a name so the test shows that GetTerminals leaves none of the earlier contents.
    CStringArray terminals{"old"};
    step->GetTerminals(terminals);
    EXPECT_TRUE(terminals.empty());
}

TEST(CurrentLimitWithstand, TerminalsHighThenLow)
{
    // Two stars end this line.
    const auto step
        = Read("ILK", "ILK, XN, 250.00, 50.000, M, H1 H2 , L1 L2 L3 , 0.0000, 1.0000m, **");
    ASSERT_NE(step, nullptr);
    CStringArray terminals{"old"};
    step->GetTerminals(terminals);
    // High names first, then low, one name per entry with the blanks dropped.
    EXPECT_EQ(terminals, (CStringArray{"H1", "H2", "L1", "L2", "L3"}));
}

TEST(CurrentLimitWithstand, RangeCheckAtAndPastEachBound)
{
    using T = CWithstandTestObject;
    // Each pair holds a member, reached as the common withstand type, and a number that
    // ExpectBounds receives with it. All four types bound their user offset.
    const PairBound dcrt[] = {
        {T::Member(&CDCRTTestObject::m_fVoltage), 84},
        {T::Member(&CDCRTTestObject::m_fTime), 85},
        {T::Member(&CDCRTTestObject::m_fCurrentLimit), 86},
        {&T::m_fUserOffset, 87},
    };
    const PairBound hpac[] = {
        {T::Member(&CHPACTestObject::m_fVoltage), 78},
        {T::Member(&CHPACTestObject::m_fFrequency), 79},
        {T::Member(&CHPACTestObject::m_fFirstTime), 80},
        {T::Member(&CHPACTestObject::m_fSecondTime), 81},
        {T::Member(&CHPACTestObject::m_fCurrentLimit), 82},
        {&T::m_fUserOffset, 83},
    };
    const PairBound hpdc[] = {
        {T::Member(&CHPDCTestObject::m_fVoltage), 73},
        {T::Member(&CHPDCTestObject::m_fFirstTime), 74},
        {T::Member(&CHPDCTestObject::m_fSecondTime), 75},
        {T::Member(&CHPDCTestObject::m_fCurrentLimit), 76},
        {&T::m_fUserOffset, 77},
    };
    const PairBound ilk[] = {
        {T::Member(&CILKTestObject::m_fVoltage), 172},
        {T::Member(&CILKTestObject::m_fFrequency), 173},
        {T::Member(&CILKTestObject::m_fCurrentLimit), 174},
        {&T::m_fUserOffset, 175},
    };
    // Each bound is tried against the step read from that type's line.
    for (const PairBound &b : dcrt)
        stepcases::ExpectBounds("DCRT", kDCRT, b);
    for (const PairBound &b : hpac)
        stepcases::ExpectBounds("HPAC", kHPAC, b);
    for (const PairBound &b : hpdc)
        stepcases::ExpectBounds("HPDC", kHPDC, b);
    for (const PairBound &b : ilk)
        stepcases::ExpectBounds("ILK", kILK, b);

    // A value past a bound by less than the five digits the file holds of
    // it is written as the bound, and passes; the next five-digit value
    // fails.
    const auto dcrtLimit = T::Member(&CDCRTTestObject::m_fCurrentLimit);
    // 0.9999995e-6 writes as 1.0000u, on the minimum.
    EXPECT_TRUE(stepcases::CheckWith("DCRT", kDCRT, dcrtLimit, 0.9999995e-6f));
    // One float step above 3 mA still writes as 3.0000m and passes, while 0.0030001 writes as
    // 3.0001m and fails.
    EXPECT_TRUE(stepcases::CheckWith("DCRT", kDCRT, dcrtLimit, std::nextafter(0.003f, 1.0f)));
    EXPECT_FALSE(stepcases::CheckWith("DCRT", kDCRT, dcrtLimit, 0.0030001f));
    const auto hpacLimit = T::Member(&CHPACTestObject::m_fCurrentLimit);
    // 0.03000002 writes as 30.000m, on HPAC's bound.
    EXPECT_TRUE(stepcases::CheckWith("HPAC", kHPAC, hpacLimit, 0.03000002f));
    const auto ilkVoltage = T::Member(&CILKTestObject::m_fVoltage);
    // 270.0002 writes as 270.00 and passes. 271 is past the ILK voltage bound.
    EXPECT_TRUE(stepcases::CheckWith("ILK", kILK, ilkVoltage, 270.0002f));
    EXPECT_FALSE(stepcases::CheckWith("ILK", kILK, ilkVoltage, 271.0f));
}

TEST(CurrentLimitWithstand, Frequency)
{
    const auto dcrt = Read("DCRT", kDCRT);
    const auto hpac = Read("HPAC", kHPAC);
    const auto hpdc = Read("HPDC", kHPDC);
    const auto ilk = Read("ILK", kILK);
    ASSERT_TRUE(dcrt && hpac && hpdc && ilk);
    // Only HPAC and ILK report a frequency, and DCRT and HPDC give 0.
    EXPECT_EQ(dcrt->GetFrequency(), 0.0f);
    EXPECT_EQ(hpac->GetFrequency(), 50.0f);
    EXPECT_EQ(hpdc->GetFrequency(), 0.0f);
    EXPECT_EQ(ilk->GetFrequency(), 50.0f);
    // They hold a test voltage, but the download check reads only IR's.
    EXPECT_EQ(dcrt->GetTestVoltage(), -1.0f);
    EXPECT_EQ(ilk->GetResistanceLimit(), -1.0f);
}

TEST(CurrentLimitWithstand, Listings)
{
    testenv::LoadEnglish();
    const std::string table = "\tTerminals:\n"
                              "\t  High:\tLow:\n"
                              "\t  1       2                       \t3       \n";
    struct Case
    {
        std::string line;
        int index;
        std::string listing;
    };
    // The offset's unit follows the type: V for DCRT, mA for HPAC, A for HPDC, uA for ILK. ILK
    // prints its offset after the terminal table rather than before it, titles its frequency Test
    // Frequency, and prints M as Medium after two blanks.
    const Case cases[] = {
        {kDCRT,
         0,
         "1.\tDC Withstand Test\n"
         "\tTest Voltage: 1.5000 kV\n"
         "\tTest Time: 1.0000 s\n"
         "\tUser Offset: 0.0000 V\n"
             + table + "\tMaximum Current: 1.0000 mA\n"},
        {"HPAC, XA, 3.0000k, 50.000, 1.0000, 5.0000, 1 2 , 3 , 12.000m, 10.000m, **********",
         1,
         "2.\tHigh Potential AC Test\n"
         "\tTest Voltage: 3.0000 kV\n"
         "\tFrequency: 50.000 Hz\n"
         "\tTest Time: 1.0000 s\n"
         "\tDwell Time: 5.0000 s\n"
         "\tUser Offset: 12.000 mA\n"
             + table + "\tMaximum Current: 10.000 mA\n"},
        {kHPDC,
         9,
         "10.\tHigh Potential DC Test\n"
         "\tTest Voltage: 5.0000 kV\n"
         "\tTest Time: 100.00 ms\n"
         "\tDwell Time: 10.000 s\n"
         "\tUser Offset: 0.0000 A\n"
             + table + "\tMaximum Current: 1.0000 mA\n"},
        {"ILK, XA, 250.00, 50.000, M, 1 2 , 3 , 2.0000u, 100.00u, **********",
         0,
         "1.\tLeakage Current Test\n"
         "\tTest Voltage: 250.00 V\n"
         "\tTest Frequency: 50.000 Hz\n"
         "\tSpeed:  Medium\n"
             + table
             + "\tUser Offset: 2.0000 uA\n"
               "\tMaximum Current: 100.00 uA\n"},
    };
    for (const Case &k : cases) {
        // Taking the keyword from each line lets one loop read all four types.
        const auto step = Read(steptest::KeywordOf(k.line), k.line);
        ASSERT_NE(step, nullptr) << k.line;
        EXPECT_EQ(steptest::Listing(*step, k.index), k.listing);
    }

    // The integration line for each letter.
    for (const auto &[letter, text] : {std::pair{'S', "Short"}, {'M', "Medium"}, {'L', "Long"}}) {
        CILKTestObject ilk;
        ilk.m_strKeyword = "ILK";
        ilk.m_cIntegration = letter;
        EXPECT_NE(steptest::Listing(ilk).find(std::string("\tSpeed:  ") + text + "\n"),
                  std::string::npos)
            << letter;
    }
    // New steps list nothing, even though their written lines open again.
    EXPECT_EQ(steptest::Listing(CDCRTTestObject()), "");
    EXPECT_EQ(steptest::Listing(CILKTestObject()), "");
}

} // namespace currentlimitwithstandtest
