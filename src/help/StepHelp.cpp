/*
 * Describes, for each step keyword, what the help pages show of its parameter window. kRows holds
 * 53 rows, each with the keyword, a title id, the entry fields, the limit modes, a flag, the
 * terminal rows and the example program lines. An entry field holds up to three label ids, a
 * position and a unit, and groups of fields, modes and terminal rows that several windows share
 * are declared once. Find looks a row up by keyword. Unit turns the measured-unit marker into the
 * keyword table's result unit, and Range picks the default tester range from the keyword's
 * firstPair plus the field's position.
 */
#include "StepHelp.h"

#include "CodePage.h"
#include "KeywordTable.h"
#include "StringIds.h"
#include "TesterLimits.h"

namespace {
// Marks a field whose unit is the step's own result unit: Unit swaps it for the keyword table's
// result unit, so one layout serves steps that measure different quantities.
constexpr std::string_view M = kMeasuredUnit;

// Entries several windows share.
constexpr std::array<int, 3> kLimitLabels
    = {IDS_DLG_LOWER_LIMIT, IDS_DLG_UPPER_LIMIT, IDS_DLG_NOMINAL};
// Lower and upper limit without the nominal; the trailing zero fills the third label slot, as in
// every shorter label list here.
constexpr std::array<int, 3> kLowerUpper = {IDS_DLG_LOWER_LIMIT, IDS_DLG_UPPER_LIMIT, 0};
// The minus and plus tolerances: in percent through kPercent, and in the result unit in the
// deviation layouts (kDeviation, RLOS, ILOS, GBAL, ANGL, THDN).
constexpr std::array<int, 3> kTolerances = {IDS_DLG_MINUS, IDS_DLG_PLUS, 0};
// The level label alone; each field that uses it gives its own position and unit.
constexpr std::array<int, 3> kLevel = {IDS_DLG_LEVEL, 0, 0};
// The frequency label alone; every field here that uses it is in hertz.
constexpr std::array<int, 3> kFrequency = {IDS_DLG_FREQUENCY, 0, 0};
// The user offset label; every field that uses it is in the result unit except the surge window's,
// which is in volt-seconds.
constexpr std::array<int, 3> kOffset = {IDS_DLG_USER_OFFSET, 0, 0};
// Percentage tolerances at position -1, shared by most windows with percent tolerances; the ratio
// windows spell out the same field inline.
constexpr HelpField kPercent = {kTolerances, -1, "%"};

// Level (a voltage or a current), frequency, limits with percentage
// tolerances and offset at positions 0 to 4: the drive-level windows.
constexpr HelpField kDriveLevel[] = {
    {kLevel, 0, "V", 1},
    {kFrequency, 2, "Hz"},
    {kLimitLabels, 3, M},
    kPercent,
    {kOffset, 4, M},
};
// The same with a bias current at position 3.
constexpr HelpField kBiasLevel[] = {
    {kLevel, 0, "V", 1},
    {kFrequency, 2, "Hz"},
    {{IDS_DLG_BIAS_CURRENT, 0, 0}, 3, "A"},
    {kLimitLabels, 4, M},
    kPercent,
    {kOffset, 5, M},
};
// Level (a voltage), frequency, limits with deviations, offset: the
// decibel and angle windows.
constexpr HelpField kDeviation[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {kLimitLabels, 2, M},
    {kTolerances, 3, M},
    {kOffset, 4, M},
};

// CTY: one threshold at position 0 in the result unit; its row has no limit modes and no terminal
// rows.
constexpr HelpField kCTY[] = {{{IDS_CTY_THRESHOLD, 0, 0}, 0, M}};
// R: limits at 0 and offset at 1, with percentage tolerances and no level or frequency.
constexpr HelpField kR[] = {{kLimitLabels, 0, M}, kPercent, {kOffset, 1, M}};
// LL: the level takes position 3 and the load compensation 5, so a field's position cannot be read
// from its place in the array.
constexpr HelpField kLL[] = {
    {kLevel, 3, "V", 0},
    {kFrequency, 1, "Hz"},
    {{IDS_DLG_LOAD_COMPENSATION, 0, 0}, 5, M},
    {kLimitLabels, 2, M},
    kPercent,
    {kOffset, 4, M},
};
// LLO: LL without the load compensation, with the level still at 3 and the offset at 4.
constexpr HelpField kLLO[] = {
    {kLevel, 3, "V", 0},
    {kFrequency, 1, "Hz"},
    {kLimitLabels, 2, M},
    kPercent,
    {kOffset, 4, M},
};
// LLU: the same entries as LLO, but the level moves to 1 and the frequency to 2.
constexpr HelpField kLLU[] = {
    {kLevel, 1, "V", 0},
    {kFrequency, 2, "Hz"},
    {kLimitLabels, 3, M},
    kPercent,
    {kOffset, 4, M},
};
// C: positions 0 to 3 follow the fields in order, and the percentage tolerances take none.
constexpr HelpField kC[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {kLimitLabels, 2, M},
    kPercent,
    {kOffset, 3, M},
};
// C2: the nominal alone at position 2, with no lower or upper limit.
constexpr HelpField kC2[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {{IDS_DLG_NOMINAL, 0, 0}, 2, M},
    kPercent,
    {kOffset, 3, M},
};
// L2: both level labels share one field at position 0, in volts; the nominal stands alone at 3.
constexpr HelpField kL2[] = {
    {{IDS_L2_FIRST_LEVEL, IDS_L2_SECOND_LEVEL, 0}, 0, "V", 1},
    {kFrequency, 2, "Hz"},
    {{IDS_DLG_NOMINAL, 0, 0}, 3, M},
    kPercent,
    {kOffset, 4, M},
};
// R2: the R1 and R2 values share position 1 in ohms, and the ratio sits at 0 with no unit.
constexpr HelpField kR2[] = {
    {{IDS_DLG_R1_VALUE, IDS_DLG_R2_VALUE, 0}, 1, "Ohm"},
    {{IDS_LABEL_RATIO, 0, 0}, 0, ""},
    kPercent,
    {kOffset, 2, M},
};
// The ratio windows: the turns counts, the ratio numbers and the turns
// tolerance at positions 2 to 4 of both.
constexpr HelpField kTR[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {{IDS_DLG_RATIO_N1, IDS_DLG_RATIO_N2, 0}, 3, ""},
    {kTolerances, -1, "%"},
    {{IDS_DLG_TURNS_1, IDS_DLG_TURNS_2, 0}, 2, ""},
    {{IDS_DLG_TOLERANCE, 0, 0}, 4, ""},
    {kOffset, 5, M},
};
// TRL: the second level shares position 0 with the first, so Range gives both the same default
// range; the offset moves to 6.
constexpr HelpField kTRL[] = {
    {kLevel, 0, "V"},
    {{IDS_DLG_SECOND_LEVEL, 0, 0}, 0, "V"},
    {kFrequency, 1, "Hz"},
    {{IDS_DLG_RATIO_N1, IDS_DLG_RATIO_N2, 0}, 3, ""},
    {kTolerances, -1, "%"},
    {{IDS_DLG_TURNS_1, IDS_DLG_TURNS_2, 0}, 2, ""},
    {{IDS_DLG_TOLERANCE, 0, 0}, 4, ""},
    {kOffset, 6, M},
};
// MAGI and MAGX both use these fields: lower and upper limit only, with no nominal and no
// tolerances.
constexpr HelpField kMAG[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {kLowerUpper, 2, M},
    {kOffset, 3, M},
};
// WATT: the second value shares position 0 with the level; the limits are lower and upper only.
constexpr HelpField kWATT[] = {
    {kLevel, 0, "V", 1},
    {{IDS_DLG_SECOND_VALUE, 0, 0}, 0, "V"},
    {kFrequency, 2, "Hz"},
    {kLowerUpper, 3, M},
    {kOffset, 4, M},
};
// WATX: WATT without the second value, each position from the frequency on one lower (1, 2, 3
// against 2, 3, 4).
constexpr HelpField kWATX[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {kLowerUpper, 2, M},
    {kOffset, 3, M},
};
// VOC: three limit sets at positions 3, 4 and 5 with the same labels, told apart only by the
// measure-type choice each one carries.
constexpr HelpField kVOC[] = {
    {kLevel, 0, "V", 1},
    {{IDS_DLG_SECOND_VALUE, 0, 0}, 0, "V"},
    {kFrequency, 2, "Hz"},
    {kLimitLabels, 3, M, -1, {IDS_DLG_MEASURE_TYPE, IDS_DLG_MEASURE_TYPE_A}},
    {kLimitLabels, 4, M, -1, {IDS_DLG_MEASURE_TYPE, IDS_DLG_MEASURE_TYPE_D}},
    {kLimitLabels, 5, M, -1, {IDS_DLG_MEASURE_TYPE, IDS_DLG_MEASURE_TYPE_R}},
    kPercent,
    {kOffset, 6, M},
};
// VOCX: VOC's three sets at positions 2, 3 and 4, with no second value.
constexpr HelpField kVOCX[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {kLimitLabels, 2, M, -1, {IDS_DLG_MEASURE_TYPE, IDS_DLG_MEASURE_TYPE_A}},
    {kLimitLabels, 3, M, -1, {IDS_DLG_MEASURE_TYPE, IDS_DLG_MEASURE_TYPE_D}},
    {kLimitLabels, 4, M, -1, {IDS_DLG_MEASURE_TYPE, IDS_DLG_MEASURE_TYPE_R}},
    kPercent,
    {kOffset, 5, M},
};
// LVOC: two limit sets at 2 and 3, marked by the choices of the LVOC type rather than the measure
// type.
constexpr HelpField kLVOC[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {kLimitLabels, 2, M, -1, {IDS_LVOC_TYPE, IDS_LVOC_TYPE_A}},
    {kLimitLabels, 3, M, -1, {IDS_LVOC_TYPE, IDS_LVOC_TYPE_D}},
    kPercent,
    {kOffset, 4, M},
};
// IR: test voltage at 0, the minimum-resistance entry at 1 in the result unit and the offset at 2;
// its row has no limit modes.
constexpr HelpField kIR[] = {
    {{IDS_WS_TEST_VOLTAGE, 0, 0}, 0, "V"},
    {{IDS_IR_MIN_RESISTANCE, 0, 0}, 1, M},
    {kOffset, 2, M},
};
// HPDC: the two times at 1 and 2 in seconds, and the maximum current at 3 in the result unit.
constexpr HelpField kHPDC[] = {
    {{IDS_WS_TEST_VOLTAGE, 0, 0}, 0, "V"},
    {{IDS_WS_FIRST_TIME, 0, 0}, 1, "s"},
    {{IDS_WS_SECOND_TIME, 0, 0}, 2, "s"},
    {{IDS_WS_MAX_CURRENT, 0, 0}, 3, M},
    {kOffset, 4, M},
};
// HPAC: HPDC with a frequency at 1, which pushes every later position up by one.
constexpr HelpField kHPAC[] = {
    {{IDS_WS_TEST_VOLTAGE, 0, 0}, 0, "V"},
    {kFrequency, 1, "Hz"},
    {{IDS_WS_FIRST_TIME, 0, 0}, 2, "s"},
    {{IDS_WS_SECOND_TIME, 0, 0}, 3, "s"},
    {{IDS_WS_MAX_CURRENT, 0, 0}, 4, M},
    {kOffset, 5, M},
};
// The result of a withstand test is a voltage, its limit a current.
constexpr HelpField kDCRT[] = {
    {{IDS_WS_TEST_VOLTAGE, 0, 0}, 0, "V"},
    {{IDS_WS_TIME, 0, 0}, 1, "s"},
    {{IDS_WS_MAX_CURRENT, 0, 0}, 2, "A"},
    {kOffset, 3, M},
};
// ACRT: DCRT with a frequency at 1; its maximum current is also in amperes, not in the result
// unit.
constexpr HelpField kACRT[] = {
    {{IDS_WS_TEST_VOLTAGE, 0, 0}, 0, "V"},
    {kFrequency, 1, "Hz"},
    {{IDS_WS_TIME, 0, 0}, 2, "s"},
    {{IDS_WS_MAX_CURRENT, 0, 0}, 3, "A"},
    {kOffset, 4, M},
};
// DCVB: the test current is listed first but sits at position 2, while the limits take 0.
constexpr HelpField kDCVB[] = {
    {{IDS_VB_TEST_CURRENT, 0, 0}, 2, "A"},
    {{IDS_WS_TIME, 0, 0}, 1, "s"},
    {kLimitLabels, 0, M},
    kPercent,
    {kOffset, 3, M},
};
// ACVB: DCVB with a frequency at 1, the test current moving to 3.
constexpr HelpField kACVB[] = {
    {{IDS_VB_TEST_CURRENT, 0, 0}, 3, "A"},
    {kFrequency, 1, "Hz"},
    {{IDS_WS_TIME, 0, 0}, 2, "s"},
    {kLimitLabels, 0, M},
    kPercent,
    {kOffset, 4, M},
};
// Shared by the STRW and STRX rows: time in seconds at 2, and the maximum power at 3 in the result
// unit.
constexpr HelpField kSTRW[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {{IDS_DLG_TIME, 0, 0}, 2, "s"},
    {{IDS_DLG_MAX_POWER, 0, 0}, 3, M},
    {kOffset, 4, M},
};
// The surge window shows volt-seconds as "Vs".
constexpr HelpField kSURG[] = {
    {{IDS_SURG_VOLTAGE, 0, 0}, 0, "V"},
    {{IDS_SURG_IMPULSES, 0, 0}, 1, ""},
    {{IDS_SURG_INDUCTANCE, 0, 0}, 2, "H"},
    {{IDS_SURG_LOAD_COMPENSATION, 0, 0}, 5, "H"},
    {kLimitLabels, 3, "Vs"},
    kPercent,
    {kOffset, 4, "Vs"},
};
// RLOS: two signal values without a unit at 2 and 3, then limits with deviations in the result
// unit.
constexpr HelpField kRLOS[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {{IDS_SIGNAL_FIRST_VALUE, 0, 0}, 2, ""},
    {{IDS_SIGNAL_SECOND_VALUE, 0, 0}, 3, ""},
    {kLimitLabels, 4, M},
    {kTolerances, 5, M},
    {kOffset, 6, M},
};
// ILOS: both resistances share position 2, in ohms.
constexpr HelpField kILOS[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {{IDS_SIGNAL_FIRST_RESISTANCE, IDS_SIGNAL_SECOND_RESISTANCE, 0}, 2, "Ohm"},
    {kLimitLabels, 3, M},
    {kTolerances, 4, M},
    {kOffset, 5, M},
};
// GBAL: the dB setting is listed third but takes position 4, and there is no offset field.
constexpr HelpField kGBAL[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {{IDS_SIGNAL_DB_SETTING, 0, 0}, 4, "dB"},
    {kLimitLabels, 2, M},
    {kTolerances, 3, M},
};
// ANGL: the drive-level positions, but with deviations in the result unit instead of percentages.
constexpr HelpField kANGL[] = {
    {kLevel, 0, "V", 1},
    {kFrequency, 2, "Hz"},
    {kLimitLabels, 3, M},
    {kTolerances, 4, M},
    {kOffset, 5, M},
};
// ILK: test voltage, frequency, maximum current in the result unit and offset, at positions 0 to
// 3.
constexpr HelpField kILK[] = {
    {{IDS_WS_TEST_VOLTAGE, 0, 0}, 0, "V"},
    {kFrequency, 1, "Hz"},
    {{IDS_WS_MAX_CURRENT, 0, 0}, 2, M},
    {kOffset, 3, M},
};
// THDN: limits with deviations and no offset field.
constexpr HelpField kTHDN[] = {
    {kLevel, 0, "V"},
    {kFrequency, 1, "Hz"},
    {kLimitLabels, 2, M},
    {kTolerances, 3, M},
};
// RESP: the two frequency labels share position 1; the limits are lower and upper only.
constexpr HelpField kRESP[] = {
    {kLevel, 0, "V"},
    {{IDS_DLG_FREQUENCY, IDS_RESP_ADD_FREQUENCY, 0}, 1, "Hz"},
    {kLowerUpper, 2, M},
    {kOffset, 3, M},
};

// A limit mode is a letter and its label id; the letter also names the mode's prose section
// ("mode:P") in steps.txt. All four letters are used by most measuring rows.
constexpr HelpMode kModesPVGL[] = {{'P', IDS_DLG_MODE_PERCENT},
                                   {'V', IDS_DLG_MODE_LOWER_UPPER},
                                   {'G', IDS_DLG_MODE_LOWER},
                                   {'L', IDS_DLG_MODE_UPPER}};
// P, V and L without G: the DCVB and ACVB rows.
constexpr HelpMode kModesPVL[]
    = {{'P', IDS_DLG_MODE_PERCENT}, {'V', IDS_DLG_MODE_LOWER_UPPER}, {'L', IDS_DLG_MODE_UPPER}};
// P, V and G without L: the SURG row alone.
constexpr HelpMode kModesPVG[]
    = {{'P', IDS_DLG_MODE_PERCENT}, {'V', IDS_DLG_MODE_LOWER_UPPER}, {'G', IDS_DLG_MODE_LOWER}};
// D in place of P: the RLOS, ILOS, LBAL, GBAL and THDN rows.
constexpr HelpMode kModesDVGL[] = {{'D', IDS_DLG_MODE_DEVIATION},
                                   {'V', IDS_DLG_MODE_LOWER_UPPER},
                                   {'G', IDS_DLG_MODE_LOWER},
                                   {'L', IDS_DLG_MODE_UPPER}};
// Deviation or both limits only: the PHAS and ANGL rows.
constexpr HelpMode kModesDV[] = {{'D', IDS_DLG_MODE_DEVIATION}, {'V', IDS_DLG_MODE_LOWER_UPPER}};
// Both limits or the upper one alone: the MAGI and MAGX rows.
constexpr HelpMode kModesVL[] = {{'V', IDS_DLG_MODE_LOWER_UPPER}, {'L', IDS_DLG_MODE_UPPER}};
// The letters of kModesVL with the limit-choice labels instead: the WATT and WATX rows.
constexpr HelpMode kModesPower[]
    = {{'V', IDS_DLG_LIMIT_CHOICE_BOTH}, {'L', IDS_DLG_LIMIT_CHOICE_UPPER}};
// P here carries the ratio label, not the percent one, so a letter's label depends on the window:
// the TR and TRL rows.
constexpr HelpMode kModesRatio[]
    = {{'P', IDS_DLG_LIMIT_TYPE_RATIO}, {'T', IDS_DLG_LIMIT_TYPE_TURNS}};

// A terminal row is a heading id (0 for none) followed by up to two control ids; this one is a
// single unheaded high and low pair.
constexpr HelpTerminalRow kHighLow[] = {{0, IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL}};
// The high and low lists, each a list of the terminals it may take and the
// list of those chosen.
constexpr HelpTerminalRow kLists[] = {{IDS_TLB_HIGH, IDS_TLB_AVAILABLE, IDS_TLB_SELECTED},
                                      {IDS_TLB_LOW, IDS_TLB_AVAILABLE, IDS_TLB_SELECTED}};
// C2: the high and low lists between two headed rows that have no controls of their own.
constexpr HelpTerminalRow kC2Terminals[] = {{IDS_C2_FIRST_SET, 0},
                                            {IDS_TLB_HIGH, IDS_TLB_AVAILABLE, IDS_TLB_SELECTED},
                                            {IDS_TLB_LOW, IDS_TLB_AVAILABLE, IDS_TLB_SELECTED},
                                            {IDS_C2_SECOND_SET, 0}};
// L2: two headed rows, neither with a control id.
constexpr HelpTerminalRow kL2Terminals[] = {{IDS_L2_FIRST_PAIR, 0}, {IDS_L2_SECOND_PAIR, 0}};
// R2: two headed pairs, the second with its own high and low labels.
constexpr HelpTerminalRow kTwoPairs[]
    = {{IDS_DLG_FIRST_PAIR, IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL},
       {IDS_DLG_SECOND_PAIR, IDS_DLG_SECOND_HIGH, IDS_DLG_SECOND_LOW}};
// LL and LLO: two pairs plus an additional-low row with one list of available terminals.
constexpr HelpTerminalRow kLeakage[]
    = {{IDS_DLG_FIRST_PAIR, IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL},
       {IDS_DLG_SECOND_PAIR, IDS_DLG_SECOND_HIGH, IDS_DLG_SECOND_LOW},
       {IDS_DLG_ADDITIONAL_LOW, IDS_DLG_AVAILABLE}};
// LLU: two pairs and a relays row with no controls.
constexpr HelpTerminalRow kLLUTerminals[]
    = {{IDS_DLG_FIRST_PAIR, IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL},
       {IDS_DLG_SECOND_PAIR, IDS_DLG_SECOND_HIGH, IDS_DLG_SECOND_LOW},
       {IDS_DLG_RELAYS, 0}};
// TR: three headed pairs, each reusing the plain high and low labels.
constexpr HelpTerminalRow kTRTerminals[]
    = {{IDS_DLG_ENERGISED_PAIR, IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL},
       {IDS_DLG_PAIR_2, IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL},
       {IDS_DLG_PAIR_3, IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL}};
// TRL: two pairs of the same kind as TR's, without the energised one.
constexpr HelpTerminalRow kTRLTerminals[]
    = {{IDS_DLG_PAIR_1, IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL},
       {IDS_DLG_PAIR_2, IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL}};
// VOC and VOCX: the driven pair and the measured pair.
constexpr HelpTerminalRow kDrivenMeasured[]
    = {{IDS_DLG_PAIR_DRIVEN, IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL},
       {IDS_DLG_PAIR_MEASURED, IDS_DLG_HIGH_TERMINAL, IDS_DLG_LOW_TERMINAL}};
// LVOC and ILOS: two unheaded pairs.
constexpr HelpTerminalRow kFourSingle[]
    = {{0, IDS_SIGNAL_FIRST_PAIR_HIGH, IDS_SIGNAL_FIRST_PAIR_LOW},
       {0, IDS_SIGNAL_SECOND_PAIR_HIGH, IDS_SIGNAL_SECOND_PAIR_LOW}};
// PHAS: three unheaded pairs.
constexpr HelpTerminalRow kPHAS[] = {{0, IDS_SIGNAL_FIRST_PAIR_HIGH, IDS_SIGNAL_FIRST_PAIR_LOW},
                                     {0, IDS_SIGNAL_SECOND_PAIR_HIGH, IDS_SIGNAL_SECOND_PAIR_LOW},
                                     {0, IDS_SIGNAL_THIRD_PAIR_HIGH, IDS_SIGNAL_THIRD_PAIR_LOW}};
// LBAL: two pairs and a fifth terminal on its own.
constexpr HelpTerminalRow kLBAL[] = {{0, IDS_SIGNAL_FIRST_PAIR_HIGH, IDS_SIGNAL_FIRST_PAIR_LOW},
                                     {0, IDS_SIGNAL_SECOND_PAIR_HIGH, IDS_SIGNAL_SECOND_PAIR_LOW},
                                     {0, IDS_SIGNAL_FIFTH_TERMINAL}};
// GBAL: two groups of three rows, the third row of each holding a single control.
constexpr HelpTerminalRow kGBALTerminals[]
    = {{0, IDS_SIGNAL_GROUP1_FIRST, IDS_SIGNAL_GROUP1_SECOND},
       {0, IDS_SIGNAL_GROUP1_A, IDS_SIGNAL_GROUP1_B},
       {0, IDS_SIGNAL_GROUP1_C},
       {0, IDS_SIGNAL_GROUP2_FIRST, IDS_SIGNAL_GROUP2_SECOND},
       {0, IDS_SIGNAL_GROUP2_A, IDS_SIGNAL_GROUP2_B},
       {0, IDS_SIGNAL_GROUP2_C}};
// THDN and RESP: an input pair and an output pair.
constexpr HelpTerminalRow kInputOutput[] = {{0, IDS_SIGNAL_INPUT_HIGH, IDS_SIGNAL_INPUT_LOW},
                                            {0, IDS_SIGNAL_OUTPUT_HIGH, IDS_SIGNAL_OUTPUT_LOW}};

// Program lines of the examples: the first line of a BIN or TRIM example
// is a step it needs before it.
// clang-format off
const std::array<StepHelpRow, 53> kRows = {{
    {"CTY", IDS_TITLE_CTY, kCTY, {}, false, {},
     "CTY, X, 02.00, P1 P2, S1 S2, 100.00k, **********\n"},
    {"R", IDS_DLG_TITLE_R, kR, kModesPVGL, true, kHighLow,
     "R, VN, M, P1, P2, 0.0000, 10.000, 12.000, **********\n"},
    {"LS", IDS_DLG_TITLE_LS, kDriveLevel, kModesPVGL, true, kHighLow,
     "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 05.00, **********\n"},
    {"LP", IDS_DLG_TITLE_LP, kDriveLevel, kModesPVGL, true, kHighLow,
     "LP, CPN, 10.000m, 20.000k, S, P1, P2, 0.0000, 10.000m, -05.00, 10.00, **********\n"},
    {"QL", IDS_DLG_TITLE_QL, kDriveLevel, kModesPVGL, true, kHighLow,
     "QL, VGN, 1.0000, 10.000k, L, P1, P2, 0.0000, 20.000, **********\n"},
    {"ZB", IDS_DLG_TITLE_ZB, kBiasLevel, kModesPVGL, true, kHighLow,
     "ZB, VVN, 1.0000, 1.0000k, 100.00m, M, P1, P2, 0.0000, 10.000, 20.000, **********\n"},
    {"ZBX", IDS_DLG_TITLE_ZBX, kBiasLevel, kModesPVGL, true, kHighLow,
     "ZBX, VVN, 1.0000, 1.0000k, 5.0000, M, P1, P2, 0.0000, 10.000, 20.000, **********\n"},
    {"LVOC", IDS_LVOC_TITLE, kLVOC, kModesPVGL, true, kFourSingle,
     "LVOC, AVN, 1.0000, 1.0000k, M, P1, P2, S1, S2, 0.0000, 450.00m, 550.00m, +, **********\n"},
    {"D", IDS_DLG_TITLE_D, kDriveLevel, kModesPVGL, true, kHighLow,
     "D, VLN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 20.000m, **********\n"},
    {"RLS", IDS_DLG_TITLE_RLS, kDriveLevel, kModesPVGL, true, kHighLow,
     "RLS, VLN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000, **********\n"},
    {"RLP", IDS_DLG_TITLE_RLP, kDriveLevel, kModesPVGL, true, kHighLow,
     "RLP, VGN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000k, **********\n"},
    {"LL", IDS_DLG_TITLE_LL, kLL, kModesPVGL, true, kLeakage,
     "LL, VVN, 1.0000, 10.000k, M, P1, P2, S1, S2, , 0.0000, 1.0000u, 20.000u, 0.0000, **********\n"},
    {"LLO", IDS_DLG_TITLE_LLO, kLLO, kModesPVGL, true, kLeakage,
     "LLO, VNV, 1.0000, 10.000k, M, P1, P2, S1, S2, , 1.0000u, 20.000u, **********\n"},
    {"LLU", IDS_DLG_TITLE_LLU, kLLU, kModesPVGL, true, kLLUTerminals,
     "LLU, CNNL, 10.000m, 10.000k, M, P1, P2, 03, 20.000u, **********\n"},
    {"C", IDS_TITLE_C, kC, kModesPVGL, true, kLists,
     "C, PN, 1.0000, 1.0000k, M, P1 P2 , S1 S2 , 0.0000, 100.00p, -10.00, 10.00, **********\n"},
    {"TR", IDS_DLG_TITLE_TR, kTR, kModesRatio, true, kTRTerminals,
     "TR, PN, 1.0000, 1.0000k, M, P1, P2, S1, S2, T1, T2, 0.0000, 1.0000:10.000, -02.00, 02.00, +, **********\n"},
    {"PHAS", IDS_PHAS_TITLE, kDeviation, kModesDV, true, kPHAS,
     "PHAS, VN, 1.0000, 1.0000k, M, P1, P2, S1, S2, P1, S1, 0.0000, -5.0000, 5.0000, **********\n"},
    {"TRL", IDS_DLG_TITLE_TRL, kTRL, kModesRatio, true, kTRLTerminals,
     "TRL, APN, 1.0000, 1.0000k, M, P1, P2, S1, S2, 0.0000, 1.0000:10.000, -02.00, 02.00, +, **********\n"},
    {"MAGI", IDS_MAGI_TITLE, kMAG, kModesVL, true, kHighLow,
     "MAGI, RLN, 230.00, 50.000, M, P1, P2, 0.0000, 50.000m, **********\n"},
    {"WATT", IDS_DLG_TITLE_WATT, kWATT, kModesPower, true, kHighLow,
     "WATT, LVN, 230.00, 0.0000, 50.000, M, P1, P2, 0.0000, 5.0000, **********\n"},
    {"VOC", IDS_DLG_TITLE_VOC, kVOC, kModesPVGL, true, kDrivenMeasured,
     "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, P1, P2, S1, S2, 0.0000, 100.00, 120.00, +, **********\n"},
    {"IR", IDS_TITLE_IR, kIR, {}, true, kLists,
     "IR, XN, 500.00, M, P1 P2 , S1 S2 , 0.0000, 100.00M, **********\n"},
    {"HPDC", IDS_TITLE_HPDC, kHPDC, {}, false, kLists,
     "HPDC, XN, 2.0000k, 100.00m, 10.000, P1 P2 , S1 S2 , 0.0000, 1.0000m, **********\n"},
    {"HPAC", IDS_TITLE_HPAC, kHPAC, {}, false, kLists,
     "HPAC, XN, 1.5000k, 50.000, 1.0000, 5.0000, P1 P2 , S1 S2 , 0.0000, 5.0000m, **********\n"},
    {"DCRT", IDS_TITLE_DCRT, kDCRT, {}, false, kLists,
     "DCRT, XN, 1.5000k, 1.0000, P1 P2 , S1 S2 , 0.0000, 1.0000m, **********\n"},
    {"ACRT", IDS_TITLE_ACRT, kACRT, {}, false, kLists,
     "ACRT, XN, 1.5000k, 50.000, 2.0000, P1 P2 , S1 S2 , 0.0000, 5.0000m, **********\n"},
    {"DCVB", IDS_TITLE_DCVB, kDCVB, kModesPVL, false, kLists,
     "DCVB, VN, 1.0000m, 1.0000, P1 P2 , S1 S2 , 0.0000, 1.0000k, 3.0000k, **********\n"},
    {"ACVB", IDS_TITLE_ACVB, kACVB, kModesPVL, false, kLists,
     "ACVB, VN, 1.0000m, 50.000, 5.0000, P1 P2 , S1 S2 , 0.0000, 1.0000k, 3.0000k, **********\n"},
    {"STRW", IDS_DLG_TITLE_STRW, kSTRW, {}, false, kHighLow,
     "STRW, XN, 100.00, 50.000, 2.0000, P1, P2, 0.0000, 10.000, **********\n"},
    {"R2", IDS_DLG_TITLE_R2, kR2, {}, true, kTwoPairs,
     "R2, XN, M, P1, P2, S1, S2, 0.0000, 3.3000k, 470.00, -01.00, 01.00, **********\n"},
    {"L2", IDS_TITLE_L2, kL2, {}, true, kL2Terminals,
     "L2, VAN, 1.0000, 1.0000k, S, P1, P2, S1, S2, 0.0000, 1.0000, -05.00, 05.00, **********\n"},
    {"C2", IDS_TITLE_C2, kC2, {}, true, kC2Terminals,
     "C2, XN, 1.0000, 1.0000k, M, P1 , P2 , S1 , S2 , 0.0000, 1.0000, -05.00, 05.00, **********\n"},
    {"SURG", IDS_SURG_TITLE, kSURG, kModesPVG, false, kHighLow,
     "SURG, VN, 1.0000k, 05.00, 0.0000, P1, P2, 0.0000, 10.000m, 20.000m, 0.0000, **********\n"},
    {"TRIM", IDS_DLG_TITLE_TRIM, {}, {}, false, {},
     "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 05.00, **********\n"
     "TRIM, X, **********\n"},
    {"LSB", IDS_DLG_TITLE_LSB, kBiasLevel, kModesPVGL, true, kHighLow,
     "LSB, CGN, 10.000m, 1.0000k, 500.00m, S, P1, P2, 0.0000, 1.0000m, **********\n"},
    {"LPB", IDS_DLG_TITLE_LPB, kBiasLevel, kModesPVGL, true, kHighLow,
     "LPB, CVN, 10.000m, 1.0000k, 500.00m, S, P1, P2, 0.0000, 1.0000m, 2.0000m, **********\n"},
    {"LSBX", IDS_DLG_TITLE_LSBX, kBiasLevel, kModesPVGL, true, kHighLow,
     "LSBX, VPN, 1.0000, 1.0000k, 2.0000, L, P1, P2, 0.0000, 10.000m, -05.00, 10.00, **********\n"},
    {"LPBX", IDS_DLG_TITLE_LPBX, kBiasLevel, kModesPVGL, true, kHighLow,
     "LPBX, VPN, 1.0000, 1.0000k, 2.0000, L, P1, P2, 0.0000, 10.000m, -05.00, 10.00, **********\n"},
    {"BIN", IDS_TITLE_BIN, {}, {}, false, {},
     "R, VN, M, P1, P2, 0.0000, 10.000, 12.000, **********\n"
     "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 05.00, **********\n"
     "BIN, X, 1, 2, E, **********\n"},
    {"OUT", IDS_DLG_TITLE_OUT, {}, {}, false, {}, "OUT, X, 05, **********\n"},
    {"RLOS", IDS_RLOS_TITLE, kRLOS, kModesDVGL, true, kHighLow,
     "RLOS, VN, 1.0000, 1.0000k, M, P1, P2, 600.00, 0.0000, 0.0000, -20.000, -10.000, **********\n"},
    {"ILOS", IDS_ILOS_TITLE, kILOS, kModesDVGL, true, kFourSingle,
     "ILOS, LN, 1.0000, 1.0000k, M, P1, P2, S1, S2, 600.00, 600.00, 0.0000, 3.0000, **********\n"},
    {"LBAL", IDS_LBAL_TITLE, kDeviation, kModesDVGL, true, kLBAL,
     "LBAL, GN, 1.0000, 1.0000k, M, P1, P2, CORE1, S1, S2, 0.0000, 40.000, **********\n"},
    {"GBAL", IDS_GBAL_TITLE, kGBAL, kModesDVGL, true, kGBALTerminals,
     "GBAL, G, 1.0000, 1.0000k, M, P1 , P1, P2, CORE1, S1 , S1, S2, CORE1, 0.0000, 40.000, **********\n"},
    {"Z", IDS_DLG_TITLE_Z, kDriveLevel, kModesPVGL, true, kHighLow,
     "Z, VGN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 50.000M, **********\n"},
    {"ANGL", IDS_ANGL_TITLE, kANGL, kModesDV, true, kHighLow,
     "ANGL, CVN, 10.000m, 1.0000k, S, P1, P2, 0.0000, -10.000, 10.000, **********\n"},
    {"ILK", IDS_TITLE_ILK, kILK, {}, true, kLists,
     "ILK, XN, 250.00, 50.000, M, P1 P2 , S1 S2 , 0.0000, 100.00u, **********\n"},
    {"THDN", IDS_THDN_TITLE, kTHDN, kModesDVGL, true, kInputOutput,
     "THDN, L, 1.0000, 1.0000k, M, P1, P2, S1, S2, -40.000, **********\n"},
    {"RESP", IDS_RESP_TITLE, kRESP, {}, true, kInputOutput,
     "RESP, XN, 1.0000, 1.0000k, 100.00 10.000k 20.000k , M, P1, P2, S1, S2, 0.0000, -3.0000, 3.0000, **********\n"},
    {"WATX", IDS_DLG_TITLE_WATX, kWATX, kModesPower, true, kHighLow,
     "WATX, LN, 10.000, 1.0000k, M, P1, P2, 0.0000, 5.0000, **********\n"},
    {"STRX", IDS_DLG_TITLE_STRX, kSTRW, {}, false, kHighLow,
     "STRX, XN, 100.00, 50.000, 2.0000, P1, P2, 0.0000, 10.000, **********\n"},
    {"VOCX", IDS_DLG_TITLE_VOCX, kVOCX, kModesPVGL, true, kDrivenMeasured,
     "VOCX, DPN, 10.000, 1.0000k, M, P1, P2, S1, S2, 0.0000, 110.00, -05.00, 05.00, X, **********\n"},
    {"MAGX", IDS_MAGX_TITLE, kMAG, kModesVL, true, kHighLow,
     "MAGX, RVN, 400.00, 50.000, S, P1, P2, 0.0000, 10.000m, 1.0000, **********\n"},
}};
// clang-format on
} // namespace

// All 53 rows in the order they are declared, by reference to the one static table.
const std::array<StepHelpRow, 53> &CStepHelp::Rows()
{
    return kRows;
}

const StepHelpRow *CStepHelp::Find(std::string_view keyword)
{
    // A linear search that returns the first row whose keyword matches exactly, case included.
    for (const StepHelpRow &row : kRows) {
        if (row.keyword == keyword)
            return &row;
    }
    // An unknown keyword gives null.
    return nullptr;
}

std::string CStepHelp::Unit(const StepHelpRow &row, const HelpField &field)
{
    // A field with its own unit keeps it; an empty unit, as for the ratio fields, stays empty.
    if (field.unit != kMeasuredUnit)
        return std::string(field.unit);
    // Otherwise the keyword table's result unit, converted from the ANSI code page to UTF-8 for
    // the pages.
    return codepage::ansiToUtf8(CKeywordTable::Row(row.keyword).resultUnit);
}

const TesterRange &CStepHelp::Range(const StepHelpRow &row, int position)
{
    // Indexes the tester defaults at the keyword's firstPair plus the field's position: firstPair
    // 12 and position 3 give Defaults()[15]. Fields that share a position, such as TRL's two
    // levels, get the same range.
    return CTesterLimits::Defaults()[size_t(CKeywordTable::Row(row.keyword).firstPair + position)];
}
