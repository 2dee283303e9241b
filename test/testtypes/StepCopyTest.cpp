// Copies of steps: each family keeps the row of its type in the step, so a
// copied, moved or assigned step must carry that row along and go on writing,
// listing and range-checking as its original does.
#include "ACRTTestObject.h"
#include "ILOSTestObject.h"
#include "LLTestObject.h"
#include "LLUTestObject.h"
#include "LSPBTestObject.h"
#include "LSTestObject.h"
#include "MAGITestObject.h"
#include "STRWTestObject.h"
#include "StepTestHelpers.h"
#include "TRLTestObject.h"
#include "TRTestObject.h"
#include "TestContainer.h"
#include "VOCTestObject.h"
#include "WATXTestObject.h"
#include "ZBTestObject.h"
#include "ZTestObject.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace stepcopytest {

// Reads `line` using the keyword taken from the line itself. A step is then built three ways: by
// copy construction, by a move from that copy, and by copy assignment into a default-constructed
// step. Each must write the same text, list the same and give the same range-check answer as the
// step that was read.
template<typename Step>
void ExpectCopiesActAsTheOriginal(const std::string &line)
{
    SCOPED_TRACE(line);
    const auto read = steptest::Read(steptest::KeywordOf(line), line);
    ASSERT_NE(read, nullptr);
    // If the line's keyword makes a different class, the check ends here. So each call also proves
    // that the line reads as `Step`.
    const auto *original = dynamic_cast<const Step *>(read.get());
    ASSERT_NE(original, nullptr);
    const CTestContainer wide; // default tester ranges
    const std::string written = steptest::Write(*original);
    // The answer is recorded, not required to be true. Copies only have to agree with the
    // original, whichever way the check goes.
    const bool inRange = original->CheckLimits(&wide);

    // The copy is moved from next and is never examined. Only `moved` and `assigned` are compared
    // below, each against values taken from the original before any copy existed.
    Step copy(*original);
    Step moved(std::move(copy));
    Step assigned;
    assigned = moved;
    for (const Step *step : {&moved, &assigned}) {
        EXPECT_EQ(steptest::Write(*step), written);
        // The listing is compared with the original's listing rather than with a fixed text, so no
        // listing text has to be spelled out here.
        EXPECT_EQ(steptest::Listing(*step), steptest::Listing(*original));
        EXPECT_EQ(step->CheckLimits(&wide), inRange);
    }
}

} // namespace stepcopytest

// An ASSERT in the helper leaves only that helper call, so a type whose line fails to read still
// lets the later types run. Each line must be one the reader accepts as the named class.
TEST(StepCopy, CarriesTheRowOfItsType)
{
    stepcopytest::ExpectCopiesActAsTheOriginal<CACRTTestObject>(
        "ACRT, XA, 500.00, 1.0000k, 30.000, H1 H2 H3 H4 H5 , L1 , -12.000, 10.000u, **********");
    stepcopytest::ExpectCopiesActAsTheOriginal<CTRTestObject>(
        "TR, TN, 2.0000, 1.0000k, M, 1, 2, 3, 4, 5, 6, 0.0000, 0.0000, 0.0000, 0.0000, "
        "0.0000, +, **********");
    stepcopytest::ExpectCopiesActAsTheOriginal<CTRLTestObject>(
        "TRL, STN, 2.0000, 1.5000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 0.0000, 0.0000, 0.0000, "
        "0.0000, +, **********");
    stepcopytest::ExpectCopiesActAsTheOriginal<CZTestObject>(
        "Z, VVN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000, 20.000, **********");
    stepcopytest::ExpectCopiesActAsTheOriginal<CZBTestObject>(
        "ZB, VVN, 1.0000, 1.0000k, 1.0000, M, 1, 2, 0.0000, 10.000, 20.000, **********");
    stepcopytest::ExpectCopiesActAsTheOriginal<CLSTestObject>(
        "LS, VVA, 1.0000, 1.0000k, M, 1, 2, 3.0000m, 1.0000m, 2.0000m, **");
    stepcopytest::ExpectCopiesActAsTheOriginal<CLSPBTestObject>(
        "LSB, CGN, 10.000m, 1.0000k, 500.00m, S, 1, 2, 0.0000, 1.0000m, **********");
    stepcopytest::ExpectCopiesActAsTheOriginal<CVOCTestObject>(
        "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, 1, 2, 3, 4, 0.0000, 100.00, 120.00, +, "
        "**********");
    stepcopytest::ExpectCopiesActAsTheOriginal<CWATXTestObject>(
        "WATX, VN, 10.000, 1.0000k, M, 1, 2, 0.0000, 1.0000, 5.0000, **********");
    stepcopytest::ExpectCopiesActAsTheOriginal<CSTRWTestObject>(
        "STRW, XA, 100.00, 50.000, 2.0000, 1, 2, 1.5000, 10.000, **");
    stepcopytest::ExpectCopiesActAsTheOriginal<CMAGITestObject>(
        "MAGI, RVN, 230.00, 50.000, M, 1, 2, 0.0000, 1.0000m, 10.000m, **********");
    stepcopytest::ExpectCopiesActAsTheOriginal<CLLUTestObject>(
        "LLU, CSNV, 10.000m, 1.0000k, M, 1, 2, 2A, 3, 4, 1.0000u, 2.0000u, **********");
    stepcopytest::ExpectCopiesActAsTheOriginal<CLLTestObject>(
        "LL, VVN, 1.0000, 1.0000k, M, 1, 2, 3, 4, 5 6 , 0.0000, 1.0000u, 2.0000u, 0.0000, "
        "**********");
    stepcopytest::ExpectCopiesActAsTheOriginal<CILOSTestObject>(
        "ILOS, VN, 500.00m, 20.000, S, A, B, C, D, 1.0000m, 1.0000M, 0.0000, -100.00, 100.00, "
        "**********");
}
