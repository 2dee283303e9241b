#pragma once

class CTestContainer;
class CTestObject;

// The tester's range rule, one for every place that holds a value to the
// tester's limits: the steps' range checks (the program check after a file
// is opened and before a program is sent), the parameter windows and the
// smaller models' limits before a send.
//
// A value is judged as the program file and the instrument line carry it:
// its text read back, the engineering text of five significant digits (a
// percentage as its two-decimal text). What the instrument receives, and
// what a reopened file holds, is that number, so a value keeps its verdict
// through a save and a reopen, and a window takes exactly what the checks
// after it take. Every bound of the tester's table is such a number itself;
// both bounds are inclusive, and no other tolerance applies: a value whose
// text shows the bound passes (1.0000M on a bound of 1e6), the next text
// beyond it (1.0001M) does not.
namespace range {

// The value as its engineering text reads back (CEngNumber): five
// significant digits, within 1e-18..1e18 in magnitude.
float AsWritten(double value);
// The value as its percent text ("%05.2f", CPercentValue) reads back.
float AsPercentWritten(double value);

// min <= AsWritten(value) <= max.
bool InBounds(double value, float min, float max);
// Each side of it alone.
bool BelowMinimum(double value, float min);
bool AboveMaximum(double value, float max);
// The same for a value the file holds as a percent text.
bool PercentInBounds(double value, float min, float max);

// Against tester-range pair `pair` of the container's table; false
// without a container.
bool InPair(const CTestContainer *c, int pair, float value);
bool PercentInPair(const CTestContainer *c, int pair, float value);
// The bounds as a message or a page states them: the value nearest the
// bound that the rule takes, at five significant digits, a minimum
// rounded up and a maximum rounded down. A bound that is itself such a
// number (every bound of the tester's table) is shown as it is; a bound
// worked out (the surge voltage an inductance allows) is shown as the
// highest value a user can type and have taken, never one it refuses.
float ShownMinimum(float min);
float ShownMaximum(float max);

// The effective limits of a nominal and its percentage tolerances, as the
// program file holds the three (the nominal's engineering text, each
// tolerance's percent text) and so as the instrument reckons them: the
// windows' checks and the check before a send hold these to a bound.
double NominalUpper(float nominal, float plusPercent);
double NominalLower(float nominal, float minusPercent);

// A nominal with percentage tolerances held to the tester's range: the
// nominal itself, then the effective upper limit, then the effective lower
// limit, each as above. What lies outside first, or Within. A nominal in
// range whose tolerance takes an effective limit past a bound, by any
// amount, is outside: the instrument would judge the part against a limit
// it cannot measure to. The parameter windows refuse such a step on OK,
// and the steps' range checks, run when a program is opened and before it
// is sent, fail it: the same answer at every edge.
enum class NominalFault { Within, Nominal, Upper, Lower };
NominalFault NominalPercentFault(
    float nominal, float minusPercent, float plusPercent, float min, float max);
// The same against tester-range pair `pair`: true when Within; false
// without a container.
bool NominalPercentInPair(
    const CTestContainer *c, int pair, float nominal, float minusPercent, float plusPercent);

// Percentage tolerances: 0..kMaxTolerance.
inline constexpr float kMaxTolerance = 99.99f;
bool ToleranceInRange(float tolerance);
// The user offset against its pair, whatever the mode letter.
bool UserOffsetInPair(const CTestObject &step, const CTestContainer *c, int pair);

} // namespace range
