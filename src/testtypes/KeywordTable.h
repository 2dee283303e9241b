#pragma once

#include "StringIds.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class CTestObject;

// Makes a new step of one class; IMPLEMENT_TESTOBJECT defines it.
using StepCreator = std::unique_ptr<CTestObject> (*)();
#define DECLARE_STEP_CREATOR(class_name) std::unique_ptr<CTestObject> Create##class_name();

// clang-format off
DECLARE_STEP_CREATOR(CCTYTestObject)
DECLARE_STEP_CREATOR(CRTestObject)
DECLARE_STEP_CREATOR(CLSTestObject)
DECLARE_STEP_CREATOR(CLPTestObject)
DECLARE_STEP_CREATOR(CQLTestObject)
DECLARE_STEP_CREATOR(CZBTestObject)
DECLARE_STEP_CREATOR(CZBXTestObject)
DECLARE_STEP_CREATOR(CLVOCTestObject)
DECLARE_STEP_CREATOR(CDTestObject)
DECLARE_STEP_CREATOR(CRLSTestObject)
DECLARE_STEP_CREATOR(CRLPTestObject)
DECLARE_STEP_CREATOR(CLLTestObject)
DECLARE_STEP_CREATOR(CLLOTestObject)
DECLARE_STEP_CREATOR(CLLUTestObject)
DECLARE_STEP_CREATOR(CCTestObject)
DECLARE_STEP_CREATOR(CTRTestObject)
DECLARE_STEP_CREATOR(CPHASTestObject)
DECLARE_STEP_CREATOR(CTRLTestObject)
DECLARE_STEP_CREATOR(CMAGITestObject)
DECLARE_STEP_CREATOR(CWATTTestObject)
DECLARE_STEP_CREATOR(CVOCTestObject)
DECLARE_STEP_CREATOR(CIRTestObject)
DECLARE_STEP_CREATOR(CHPDCTestObject)
DECLARE_STEP_CREATOR(CHPACTestObject)
DECLARE_STEP_CREATOR(CDCRTTestObject)
DECLARE_STEP_CREATOR(CACRTTestObject)
DECLARE_STEP_CREATOR(CDCVBTestObject)
DECLARE_STEP_CREATOR(CACVBTestObject)
DECLARE_STEP_CREATOR(CSTRWTestObject)
DECLARE_STEP_CREATOR(CR2TestObject)
DECLARE_STEP_CREATOR(CL2TestObject)
DECLARE_STEP_CREATOR(CC2TestObject)
DECLARE_STEP_CREATOR(CSURGTestObject)
DECLARE_STEP_CREATOR(CTRIMTestObject)
DECLARE_STEP_CREATOR(CLSPBTestObject)
DECLARE_STEP_CREATOR(CLSPBXTestObject)
DECLARE_STEP_CREATOR(CBINTestObject)
DECLARE_STEP_CREATOR(COUTTestObject)
DECLARE_STEP_CREATOR(CRLOSTestObject)
DECLARE_STEP_CREATOR(CILOSTestObject)
DECLARE_STEP_CREATOR(CLBALTestObject)
DECLARE_STEP_CREATOR(CGBALTestObject)
DECLARE_STEP_CREATOR(CZTestObject)
DECLARE_STEP_CREATOR(CANGLTestObject)
DECLARE_STEP_CREATOR(CILKTestObject)
DECLARE_STEP_CREATOR(CTHDNTestObject)
DECLARE_STEP_CREATOR(CRESPTestObject)
DECLARE_STEP_CREATOR(CWATXTestObject)
DECLARE_STEP_CREATOR(CSTRXTestObject)
DECLARE_STEP_CREATOR(CVOCXTestObject)
DECLARE_STEP_CREATOR(CMAGXTestObject)
// clang-format on

// What the document checks before a download, beyond the checks of every step.
enum class DownloadCheck {
    None,
    InsulationOnSmallModels, // test voltage and resistance limit of the smaller models
    LowLevelOnKMe,           // the level limits of the KMe
    BiasCurrent,             // the bias current against the instrument's maximum
};

// The compensation runs the instrument must make before a step can be
// measured: bit 1 short-circuit, bit 2 open-circuit.
struct CompensationAnswer
{
    int km7100; // on the KM7100
    int other;  // on every other model, which compensate some types themselves
};

// What the program knows about one keyword outside its step class.
struct KeywordRow
{
    std::string_view keyword;
    StepCreator create;
    CompensationAnswer compensation;
    int firstPair = -1;                   // the first of the type's tester-range pairs; -1 for none
    int title = 0;                        // the listing title; 0 where the listing writes its own
    bool externalSource = false;          // the source terminals lead to an external source
    bool highVoltage = false;             // its high terminals may not share a pin with a source
    bool sourceTest = false;              // checked against the selected external source
    bool currentDriveOnly = false;        // refuses a source with a voltage drive
    bool polarityNeedsSourceType = false; // polarity '+' or '-' refused on a type-0 source
    DownloadCheck downloadCheck = DownloadCheck::None;
    std::string_view resultUnit{}; // after the result's number in the results window; "" for none
    bool noTrimAfter = false;      // no TRIM step may stand right after it
};

// The one list of the keywords the program knows, a row each: the factory,
// the compensation answers, the tester-range stretches, the listing titles,
// the document's checks, the results' units and the program pane's TRIM rule
// all read it.
class CKeywordTable
{
public:
    // clang-format off
    static constexpr std::array<KeywordRow, 53> kRows = {{
        {.keyword = "CTY", .create = CreateCCTYTestObject, .compensation = {1, 0}, .firstPair = 0,
         .title = IDS_TITLE_WINDING_CONTINUITY_TEST, .resultUnit = "Ohm", .noTrimAfter = true},
        {.keyword = "R", .create = CreateCRTestObject, .compensation = {1, 1}, .firstPair = 1,
         .title = IDS_TITLE_RESISTANCE_TEST, .resultUnit = "Ohm"},
        {.keyword = "LS", .create = CreateCLSTestObject, .compensation = {3, 3}, .firstPair = 3,
         .title = IDS_TITLE_SERIES_INDUCTANCE_TEST, .resultUnit = "H"},
        {.keyword = "LP", .create = CreateCLPTestObject, .compensation = {3, 3}, .firstPair = 8,
         .title = IDS_TITLE_PARALLEL_INDUCTANCE_TEST, .resultUnit = "H"},
        {.keyword = "QL", .create = CreateCQLTestObject, .compensation = {3, 3}, .firstPair = 13,
         .title = IDS_TITLE_QUALITY_FACTOR_TEST},
        {.keyword = "ZB", .create = CreateCZBTestObject, .compensation = {3, 3}, .firstPair = 197,
         .title = IDS_TITLE_IMPEDANCE_TEST_WITH_BIAS, .resultUnit = "Ohm"},
        {.keyword = "ZBX", .create = CreateCZBXTestObject, .compensation = {3, 3}, .firstPair = 203,
         .title = IDS_TITLE_IMPEDANCE_TEST_WITH_EXTERNAL_BIAS, .externalSource = true,
         .resultUnit = "Ohm", .noTrimAfter = true},
        {.keyword = "LVOC", .create = CreateCLVOCTestObject, .compensation = {3, 0},
         .firstPair = 192, .title = IDS_TITLE_LOW_LEVEL_VOLTAGE_TEST,
         .downloadCheck = DownloadCheck::LowLevelOnKMe, .resultUnit = "V"},
        {.keyword = "D", .create = CreateCDTestObject, .compensation = {3, 3}, .firstPair = 187,
         .title = IDS_TITLE_DISSIPATION_FACTOR_TEST},
        {.keyword = "RLS", .create = CreateCRLSTestObject, .compensation = {3, 3}, .firstPair = 18,
         .title = IDS_TITLE_EQUIVALENT_SERIES_RESISTANCE_TEST, .resultUnit = "Ohm"},
        {.keyword = "RLP", .create = CreateCRLPTestObject, .compensation = {3, 3}, .firstPair = 23,
         .title = IDS_TITLE_EQUIVALENT_PARALLEL_RESISTANCE_TEST, .resultUnit = "Ohm"},
        {.keyword = "LL", .create = CreateCLLTestObject, .compensation = {3, 3}, .firstPair = 28,
         .title = IDS_TITLE_LEAKAGE_INDUCTANCE_TEST, .resultUnit = "H"},
        {.keyword = "LLO", .create = CreateCLLOTestObject, .compensation = {3, 3}, .firstPair = 34,
         .title = IDS_TITLE_LEAKAGE_INDUCTANCE_TEST_NO_LOAD_COMPENSATION, .resultUnit = "H"},
        {.keyword = "LLU", .create = CreateCLLUTestObject, .compensation = {1, 1}, .firstPair = 39,
         .resultUnit = "H"},
        {.keyword = "C", .create = CreateCCTestObject, .compensation = {3, 2}, .firstPair = 44,
         .title = IDS_TITLE_CAPACITANCE_TEST, .resultUnit = "F"},
        {.keyword = "TR", .create = CreateCTRTestObject, .compensation = {3, 0}, .firstPair = 48,
         .title = IDS_TITLE_TURNS_RATIO},
        {.keyword = "PHAS", .create = CreateCPHASTestObject, .compensation = {3, 0},
         .firstPair = 176, .title = IDS_TITLE_PHASE_TEST, .resultUnit = "\xB0"},
        {.keyword = "TRL", .create = CreateCTRLTestObject, .compensation = {3, 3}, .firstPair = 107,
         .title = IDS_TITLE_TURNS_RATIO_TEST_TWO_PAIRS},
        {.keyword = "MAGI", .create = CreateCMAGITestObject, .compensation = {2, 0},
         .firstPair = 54, .title = IDS_TITLE_MAGNETISING_CURRENT_TEST, .resultUnit = "A",
         .noTrimAfter = true},
        {.keyword = "WATT", .create = CreateCWATTTestObject, .compensation = {2, 0},
         .firstPair = 58, .title = IDS_TITLE_POWER_TEST, .resultUnit = "W", .noTrimAfter = true},
        {.keyword = "VOC", .create = CreateCVOCTestObject, .compensation = {2, 0}, .firstPair = 63,
         .title = IDS_TITLE_VOLTAGE_TEST, .resultUnit = "V", .noTrimAfter = true},
        {.keyword = "IR", .create = CreateCIRTestObject, .compensation = {2, 2}, .firstPair = 70,
         .title = IDS_TITLE_INSULATION_RESISTANCE_TEST, .highVoltage = true,
         .downloadCheck = DownloadCheck::InsulationOnSmallModels, .resultUnit = "Ohm",
         .noTrimAfter = true},
        {.keyword = "HPDC", .create = CreateCHPDCTestObject, .compensation = {2, 0},
         .firstPair = 73, .title = IDS_TITLE_HIGH_POTENTIAL_DC_TEST, .highVoltage = true,
         .resultUnit = "A", .noTrimAfter = true},
        {.keyword = "HPAC", .create = CreateCHPACTestObject, .compensation = {2, 0},
         .firstPair = 78, .title = IDS_TITLE_HIGH_POTENTIAL_AC_TEST, .highVoltage = true,
         .resultUnit = "A", .noTrimAfter = true},
        {.keyword = "DCRT", .create = CreateCDCRTTestObject, .compensation = {2, 0},
         .firstPair = 84, .title = IDS_TITLE_DC_WITHSTAND_TEST, .highVoltage = true,
         .resultUnit = "V", .noTrimAfter = true},
        {.keyword = "ACRT", .create = CreateCACRTTestObject, .compensation = {2, 0},
         .firstPair = 88, .title = IDS_TITLE_AC_WITHSTAND_TEST, .highVoltage = true,
         .resultUnit = "V", .noTrimAfter = true},
        {.keyword = "DCVB", .create = CreateCDCVBTestObject, .compensation = {2, 0},
         .firstPair = 93, .title = IDS_TITLE_DC_VOLTAGE_BREAKDOWN_TEST, .highVoltage = true,
         .resultUnit = "V", .noTrimAfter = true},
        {.keyword = "ACVB", .create = CreateCACVBTestObject, .compensation = {2, 0},
         .firstPair = 97, .title = IDS_TITLE_AC_VOLTAGE_BREAKDOWN_TEST, .highVoltage = true,
         .resultUnit = "V", .noTrimAfter = true},
        {.keyword = "STRW", .create = CreateCSTRWTestObject, .compensation = {2, 0},
         .firstPair = 102, .title = IDS_TITLE_STRESS_TEST, .resultUnit = "W", .noTrimAfter = true},
        {.keyword = "R2", .create = CreateCR2TestObject, .compensation = {1, 1}, .firstPair = 114,
         .title = IDS_TITLE_RESISTANCE_RATIO_TEST},
        {.keyword = "L2", .create = CreateCL2TestObject, .compensation = {3, 3}, .firstPair = 117,
         .title = IDS_TITLE_INDUCTANCE_RATIO_TEST},
        {.keyword = "C2", .create = CreateCC2TestObject, .compensation = {3, 2}, .firstPair = 122,
         .title = IDS_TITLE_CAPACITANCE_RATIO_TEST},
        {.keyword = "SURG", .create = CreateCSURGTestObject, .compensation = {0, 0},
         .firstPair = 126, .title = IDS_TITLE_SURGE_TEST, .resultUnit = "Vsec",
         .noTrimAfter = true},
        {.keyword = "TRIM", .create = CreateCTRIMTestObject, .compensation = {0, 0},
         .title = IDS_TITLE_TRIM, .noTrimAfter = true},
        {.keyword = "LSB", .create = CreateCLSPBTestObject, .compensation = {3, 3},
         .firstPair = 132, .title = IDS_TITLE_SERIES_INDUCTANCE_TEST_WITH_BIAS,
         .downloadCheck = DownloadCheck::BiasCurrent, .resultUnit = "H"},
        {.keyword = "LPB", .create = CreateCLSPBTestObject, .compensation = {3, 3},
         .firstPair = 132, .title = IDS_TITLE_PARALLEL_INDUCTANCE_TEST_WITH_BIAS,
         .downloadCheck = DownloadCheck::BiasCurrent, .resultUnit = "H"},
        {.keyword = "LSBX", .create = CreateCLSPBXTestObject, .compensation = {3, 3},
         .firstPair = 138, .title = IDS_TITLE_SERIES_INDUCTANCE_TEST_WITH_EXTERNAL_BIAS,
         .externalSource = true, .resultUnit = "H", .noTrimAfter = true},
        {.keyword = "LPBX", .create = CreateCLSPBXTestObject, .compensation = {3, 3},
         .firstPair = 138, .title = IDS_TITLE_PARALLEL_INDUCTANCE_TEST_WITH_EXTERNAL_BIAS,
         .externalSource = true, .resultUnit = "H", .noTrimAfter = true},
        {.keyword = "BIN", .create = CreateCBINTestObject, .compensation = {0, 0}},
        {.keyword = "OUT", .create = CreateCOUTTestObject, .compensation = {0, 0},
         .title = IDS_TITLE_FIXTURE_OUTPUTS, .noTrimAfter = true},
        {.keyword = "RLOS", .create = CreateCRLOSTestObject, .compensation = {3, 3},
         .firstPair = 144, .title = IDS_TITLE_RETURN_LOSS_TEST, .resultUnit = "dB"},
        {.keyword = "ILOS", .create = CreateCILOSTestObject, .compensation = {3, 0},
         .firstPair = 151, .title = IDS_TITLE_INSERTION_LOSS_TEST, .resultUnit = "dB"},
        {.keyword = "LBAL", .create = CreateCLBALTestObject, .compensation = {3, 0},
         .firstPair = 157, .title = IDS_TITLE_LONGITUDINAL_BALANCE_TEST, .resultUnit = "dB"},
        {.keyword = "GBAL", .create = CreateCGBALTestObject, .compensation = {3, 0},
         .firstPair = 162, .title = IDS_TITLE_GROUP_BALANCE_TEST, .resultUnit = "dB"},
        {.keyword = "Z", .create = CreateCZTestObject, .compensation = {3, 3}, .firstPair = 167,
         .title = IDS_TITLE_IMPEDANCE_TEST, .resultUnit = "Ohm"},
        {.keyword = "ANGL", .create = CreateCANGLTestObject, .compensation = {3, 3},
         .firstPair = 181, .title = IDS_TITLE_ANGLE_TEST, .resultUnit = "\xB0"},
        {.keyword = "ILK", .create = CreateCILKTestObject, .compensation = {2, 2}, .firstPair = 172,
         .title = IDS_TITLE_LEAKAGE_CURRENT_TEST, .resultUnit = "A", .noTrimAfter = true},
        {.keyword = "THDN", .create = CreateCTHDNTestObject, .compensation = {0, 0},
         .firstPair = 209, .resultUnit = "dB"},
        {.keyword = "RESP", .create = CreateCRESPTestObject, .compensation = {3, 0},
         .firstPair = 214, .title = IDS_TITLE_FREQUENCY_RESPONSE_TEST, .resultUnit = "dB"},
        {.keyword = "WATX", .create = CreateCWATXTestObject, .compensation = {2, 0},
         .firstPair = 218, .title = IDS_TITLE_POWER_TEST_EXTERNAL_SOURCE, .externalSource = true,
         .sourceTest = true, .currentDriveOnly = true, .resultUnit = "W", .noTrimAfter = true},
        {.keyword = "STRX", .create = CreateCSTRXTestObject, .compensation = {2, 0},
         .firstPair = 222, .title = IDS_TITLE_STRESS_TEST_EXTERNAL_SOURCE, .externalSource = true,
         .sourceTest = true, .currentDriveOnly = true, .resultUnit = "W", .noTrimAfter = true},
        {.keyword = "VOCX", .create = CreateCVOCXTestObject, .compensation = {2, 0},
         .firstPair = 227, .title = IDS_TITLE_VOLTAGE_TEST_EXTERNAL_SOURCE, .externalSource = true,
         .sourceTest = true, .polarityNeedsSourceType = true, .resultUnit = "V",
         .noTrimAfter = true},
        {.keyword = "MAGX", .create = CreateCMAGXTestObject, .compensation = {2, 0},
         .firstPair = 233, .title = IDS_TITLE_MAGNETISING_CURRENT_TEST_EXTERNAL_SOURCE,
         .externalSource = true, .sourceTest = true, .resultUnit = "A", .noTrimAfter = true},
    }};
    // clang-format on

    // The row of `keyword`; null for an unknown keyword.
    static constexpr const KeywordRow *Find(std::string_view keyword)
    {
        for (const KeywordRow &row : kRows) {
            if (row.keyword == keyword)
                return &row;
        }
        return nullptr;
    }

    // The row of a keyword the caller knows to be in the table; a constant
    // expression, so that a step's descriptor reads its facts from here.
    static constexpr const KeywordRow &Row(std::string_view keyword)
    {
        for (const KeywordRow &row : kRows) {
            if (row.keyword == keyword)
                return row;
        }
        throw "unknown keyword";
    }

    // Pair `position` of the keyword's stretch of the tester-range table (0:
    // its first), for descriptors that name each value's pair.
    static constexpr int Pair(std::string_view keyword, int position)
    {
        return Row(keyword).firstPair + position;
    }

    // A new step for `keyword`; null for an unknown keyword.
    static std::unique_ptr<CTestObject> Create(const std::string &keyword);

    // The compensation answer of `keyword` on a tester of model `testerType`;
    // 0 for an unknown keyword.
    static int CompensationNeeds(const std::string &keyword, const std::string &testerType);
};
