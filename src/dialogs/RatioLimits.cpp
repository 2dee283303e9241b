/*
 * Converts the turns-ratio limits between the ratio type (N1:N2 with percentages) and the turns
 * type (counts with tolerances in turns). Judge decides from the type being left whether to
 * convert, zero silently or zero with a message, and Switch applies that verdict to all eight
 * values. TurnsForRatio turns a measured ratio into whole counts. RatioFieldReadsBack checks that
 * N1:N2 fits the 14-character line field and reads back in range with nearly the same quotient.
 */
#include "RatioLimits.h"

#include "DialogValues.h"
#include "RangeCheck.h"
#include "TestLine.h"
#include "TurnsRatioTestObject.h"

#include <cmath>
#include <string>

namespace ratiolimits {

namespace {
constexpr size_t kRatioFieldWidth = 14;

bool allZero(float a, float b, float c, float d)
{
    return a == 0.0f && b == 0.0f && c == 0.0f && d == 0.0f;
}

// Every comparison with NaN is false, and isfinite refuses infinities, so any non-number makes the
// set unusable.
bool usable(float count1, float count2, float tolerance1, float tolerance2)
{
    // Written so that NaN is never usable.
    return count1 > 0.0f && count2 > 0.0f && tolerance1 >= 0.0f && tolerance2 >= 0.0f
           && std::isfinite(count1) && std::isfinite(count2) && std::isfinite(tolerance1)
           && std::isfinite(tolerance2);
}
} // namespace

Leaving Judge(const Values &v, int leavingType)
{
    // Only the four values of the type being left are judged; the other type's values play no
    // part.
    if (leavingType == kTurns) {
        if (allZero(v.turns1, v.turns2, v.tolerance1, v.tolerance2))
            return Leaving::ZeroSilently;
        return usable(v.turns1, v.turns2, v.tolerance1, v.tolerance2) ? Leaving::Convert
                                                                      : Leaving::ZeroWithMessage;
    }
    if (allZero(v.n1, v.n2, v.minus, v.plus))
        return Leaving::ZeroSilently;
    return usable(v.n1, v.n2, v.minus, v.plus) ? Leaving::Convert : Leaving::ZeroWithMessage;
}

void RatioToTurns(Values &v)
{
    const float m = dialogvalues::SmallestIntegerRatio(v.n1, v.n2);
    v.turns1 = v.n1 * m;
    v.turns2 = v.n2 * m;
    dialogvalues::RoundClamp99999(v.turns1);
    dialogvalues::RoundClamp99999(v.turns2);
    // A quarter of the summed percentages: with minus 2 and plus 2, p is 1, so 3 turns get a
    // tolerance of 0.03.
    const float p = (v.minus + v.plus) * 0.25f;
    v.tolerance1 = v.turns1 * p / 100.0f;
    v.tolerance2 = v.turns2 * p / 100.0f;
}

void TurnsToRatio(Values &v)
{
    v.n1 = v.turns1;
    v.n2 = v.turns2;
    // For example, 100 turns ±1 and 50 turns ±0.5 give 1/100 + 0.5/50 = 0.02, so 2 % each way;
    // converting back with p = 1 gives 1 and 0.5 again.
    v.minus = v.plus = (v.tolerance2 / v.turns2 + v.tolerance1 / v.turns1) * 100.0f;
}

Leaving Switch(Values &values, int from, int to)
{
    if (from == to)
        return Leaving::Convert;
    const Leaving verdict = Judge(values, from);
    // Any verdict other than Convert replaces all eight fields with zeros, both types included.
    if (verdict != Leaving::Convert)
        values = Values{};
    else if (to == kTurns)
        RatioToTurns(values);
    else
        TurnsToRatio(values);
    return verdict;
}

void TurnsForRatio(float ratio, float &turns1, float &turns2)
{
    // Written as !(ratio > 0) so that NaN also gets 0:1.
    if (!(ratio > 0.0f) || !std::isfinite(ratio)) {
        turns1 = 0.0f;
        turns2 = 1.0f;
        return;
    }
    turns1 = 1.0f;
    turns2 = 1.0f;
    dialogvalues::FitIntegerRatio(turns1, turns2, ratio);
}

bool RatioFieldReadsBack(float n1, float n2, float lo, float hi, float &n1Read, float &n2Read)
{
    // Zeroed first, so every early false leaves both read-backs at 0.
    n1Read = n2Read = 0.0f;
    if (!std::isfinite(n1) || !std::isfinite(n2) || n1 <= 0.0f || n2 <= 0.0f)
        return false;
    const std::string field = TurnsRatioField(n1, n2);
    const size_t colon = field.find(':');
    if (field.size() > kRatioFieldWidth || colon == std::string::npos)
        return false;
    n1Read = EngValue(field.substr(0, colon));
    n2Read = EngValue(field.substr(colon + 1));
    // A zero read-back for N2 is refused before it becomes a divisor.
    if (!range::InBounds(n1Read, lo, hi) || !range::InBounds(n2Read, lo, hi) || n2Read == 0.0f)
        return false;
    // Five significant digits each: the quotient may move by a few parts in 1e5.
    const double written = double(n1Read) / double(n2Read);
    const double meant = double(n1) / double(n2);
    // Relative tolerance of 1e-4: for a meant ratio of 3, the read-back quotient may differ by up
    // to 0.0003.
    return std::fabs(written - meant) <= meant * 1e-4;
}

} // namespace ratiolimits
