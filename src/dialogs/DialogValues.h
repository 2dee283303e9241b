#pragma once

#include <string>
#include <string_view>

// The arithmetic of the parameter dialogs, free of widgets so that it can be
// tested with tables: unit scaling, number texts, five-digit rounding and
// the turns-ratio helpers (the range checks are the tester's range rule,
// RangeCheck.h). Values are in base units (V, A, ohm, H, F, Hz, s) unless a
// name says "mantissa".
namespace dialogvalues {

// A value as a dialog shows it: a mantissa and the index of the unit radio
// (radio i stands for base x 1000^i).
struct UnitValue
{
    float mantissa = 0.0f;
    int index = 0;
};

// base x 1000^index in single precision; an index of 0 or less gives the base.
float ScaleByUnit(float base, int index);

// An entry's number in the step's unit: number x base x 1000^index (an index
// of 0 or less counts as 0), the float nearest that decimal product. A unit's
// base is a power of ten held as a float (1e-9f for nH), off from it by up
// to half a float step, and so is every scale ScaleByUnit forms from it: the
// product here is formed from the power itself, so that a bound typed in any
// unit (1e15 nH, 1e9 mH, 1e6 H) gives the float of the bound. A base that is
// no power of ten is taken as it is.
float ScaledValue(double number, float base, int index = 0);

// The unit a value is shown in: the index is the number of thresholds
// base x 1000, base x 1000^2, ... (each rounded to five significant digits)
// not above |value|, capped at `maxIndex` (the number of radios - 1). The
// mantissa keeps the value's sign. With base 1e-3: 0.5 -> 500 (mV), 1000 ->
// 1 (kV). A non-finite value shows as 0 on the first radio.
UnitValue SplitValueToUnit(float value, float base, int maxIndex);

// True when `text` is a candidate number: not empty, only digits, '+', '-',
// '.', 'E' or 'e', and (without negatives) not starting with '-'. It does not
// prove that the text parses.
bool IsNumericText(std::string_view text, bool allowNegative);

// Reads a number with blanks and tabs around it (C locale). A result of
// exactly 0 is accepted only when the number starts with '0' (so ".0" and
// "+0" are refused). False for anything else.
bool ParseNumber(std::string_view text, double &out);

// The value rounded to five significant digits, as the trial results are
// shown: printed with "%6.4E" and read back. Non-finite values stay as they are.
float RoundFiveDigits(float value);
// The "%6.4E" text of a value (C locale), e.g. "1.2345E-03".
std::string FiveDigitText(float value);
// A reading as the dialogs without unit radios show it: rounded to five
// significant digits, in fixed notation from 0.1 to below 100000 with the
// trailing zeros dropped and the point kept ("2.", "0.5", "12345."), in
// exponent notation otherwise ("1.2345E-02"). 0 gives "0." and a value
// that is not finite "0." as well, so an edit never shows a text it
// cannot read back.
std::string ReadingText(float value);

// The text an edit shows for a mantissa: up to five significant digits,
// C locale, no exponent for everyday magnitudes ("100", "1.5", "0.001").
std::string MantissaText(float mantissa);

// The engineering text of a base-unit value as instrument lines carry it
// ("100.00m", "1.0000k", "0" for zero).
std::string EngineeringText(float value);
// The listing text of a bound in a range message ("100 m", "5 ").
std::string ListingText(float value);

// lo when value < lo, hi when value > hi, else the value.
float Clamp(float value, float lo, float hi);

// Turns-ratio helpers. Each ends for every input: a ratio that is not a
// positive finite number leaves n and d at 1; the search stops after
// kMaxRatioSteps steps with the closest pair found.
inline constexpr int kMaxRatioSteps = 200000;
void FitIntegerRatio(float &numerator, float &denominator, float ratio);
// The factor that makes the smaller of a and b the integer k and the larger
// an integer within 20 ppm; 1 when either is 0 or not finite.
float SmallestIntegerRatio(float a, float b);
// Above 99999: 99999; otherwise the nearest integer, halves up (NaN: 0).
void RoundClamp99999(float &value);

} // namespace dialogvalues
