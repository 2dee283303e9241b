#pragma once

// The two limit types of the turns-ratio dialogs and the conversion between
// them, free of widgets: type P is a ratio N1:N2 with minus and plus
// tolerances in percent, type T two turns counts with tolerances in turns.
// Every function ends for any input, NaN and infinities included.
namespace ratiolimits {

inline constexpr int kRatio = 0; // type P
inline constexpr int kTurns = 1; // type T

struct Values
{
    float n1 = 0.0f;
    float n2 = 0.0f;
    float minus = 0.0f; // %
    float plus = 0.0f;  // %
    float turns1 = 0.0f;
    float tolerance1 = 0.0f; // turns
    float turns2 = 0.0f;
    float tolerance2 = 0.0f; // turns
};

// What leaving a type does with its four values.
enum class Leaving {
    Convert,         // all usable: converted into the other type
    ZeroSilently,    // all four 0: every value 0, no message
    ZeroWithMessage, // a count not above 0 or a negative tolerance: every value 0, with a message
};

Leaving Judge(const Values &values, int leavingType);
// P to T: the counts are N1 and N2 scaled to whole numbers (at most 99999),
// each tolerance carries half of the mean percentage.
void RatioToTurns(Values &values);
// T to P: N1, N2 are the counts; both percentages are the sum of the
// relative tolerances.
void TurnsToRatio(Values &values);
// Switches from type `from` to `to`: converts, or zeroes every value.
// Choosing the current type changes nothing.
Leaving Switch(Values &values, int from, int to);

// Two whole turns counts whose quotient lies within 0.02 % of a measured
// ratio, from 1:1 up. A ratio that is no positive finite number gives 0:1,
// which the turns range then refuses.
void TurnsForRatio(float ratio, float &turns1, float &turns2);

// True when the step's program-file line can carry N1:N2 and reads back
// numbers in lo..hi with the same quotient: the line has room for 14
// characters, and a ratio spelled a thousand times larger to fit must stay
// in range. `n1Read` and `n2Read` are the numbers read back.
bool RatioFieldReadsBack(float n1, float n2, float lo, float hi, float &n1Read, float &n2Read);

} // namespace ratiolimits
