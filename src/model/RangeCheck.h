#pragma once

class CTestContainer;
class CTestObject;

// The range checks the step types make against their tester-range pairs.
// Every bound is inclusive: a value fails only when the minimum is greater
// than it or it is greater than the maximum.
namespace range {

bool InPair(const CTestContainer *c, int pair, float value);
// With the bounds widened in double precision: minimum x 0.999999,
// maximum x 1.000001, so a value the dialogs rounded to a bound passes.
bool InPairWidened(const CTestContainer *c, int pair, float value);
// Percentage tolerances: 0 <= tolerance <= 99.99.
bool ToleranceInRange(float tolerance);
// The user offset against its pair, whatever the mode letter.
bool UserOffsetInPair(const CTestObject &step, const CTestContainer *c, int pair);

} // namespace range
