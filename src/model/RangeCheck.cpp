#include "RangeCheck.h"

#include "EngNumber.h"
#include "PercentValue.h"
#include "TestContainer.h"
#include "TestObject.h"

#include <cmath>

namespace range {

float AsWritten(double value)
{
    return CEngNumber(CEngNumber(static_cast<float>(value)).GetText()).GetValue();
}

float AsPercentWritten(double value)
{
    return CPercentValue(CPercentValue(static_cast<float>(value)).GetText()).GetValue();
}

namespace {
// Inclusive bounds: fails only below the minimum or above the maximum.
bool within(float v, float min, float max)
{
    return !(min > v || v > max);
}
} // namespace

bool InBounds(double value, float min, float max)
{
    return within(AsWritten(value), min, max);
}

bool BelowMinimum(double value, float min)
{
    return min > AsWritten(value);
}

bool AboveMaximum(double value, float max)
{
    return AsWritten(value) > max;
}

bool PercentInBounds(double value, float min, float max)
{
    return within(AsPercentWritten(value), min, max);
}

namespace {
// One unit of the fifth significant digit of `value`: 0.01 for 123.45.
double fifthDigit(float value)
{
    const double size = std::fabs(double(value));
    if (!(size > 0.0) || !std::isfinite(size))
        return 0.0;
    double decade = std::floor(std::log10(size));
    // The logarithm may land a hair off a power of ten.
    if (std::pow(10.0, decade) > size)
        decade -= 1.0;
    else if (std::pow(10.0, decade + 1.0) <= size)
        decade += 1.0;
    return std::pow(10.0, decade - 4.0);
}

// The five-digit value nearest `bound` on its inner side: the nearest one,
// or, where that lies outside, the next one in by a fifth digit.
float shownBound(float bound, bool maximum)
{
    const float nearest = AsWritten(bound);
    const auto outside = [&](float shown) {
        return maximum ? AboveMaximum(shown, bound) : BelowMinimum(shown, bound);
    };
    if (!outside(nearest))
        return nearest;
    const double step = maximum ? -fifthDigit(bound) : fifthDigit(bound);
    float shown = nearest;
    // The nearest lies at most half a digit out: one step in is enough,
    // the others only guard a float a hair off its decimal.
    for (int i = 0; i < 3 && outside(shown); ++i)
        shown = AsWritten(double(shown) + step);
    return outside(shown) ? nearest : shown;
}
} // namespace

float ShownMinimum(float min)
{
    return shownBound(min, false);
}

float ShownMaximum(float max)
{
    return shownBound(max, true);
}

double NominalUpper(float nominal, float plusPercent)
{
    const double n = AsWritten(nominal);
    return n + n * AsPercentWritten(plusPercent) / 100.0;
}

double NominalLower(float nominal, float minusPercent)
{
    const double n = AsWritten(nominal);
    return n - n * AsPercentWritten(minusPercent) / 100.0;
}

NominalFault NominalPercentFault(
    float nominal, float minusPercent, float plusPercent, float min, float max)
{
    if (!InBounds(nominal, min, max))
        return NominalFault::Nominal;
    if (AboveMaximum(NominalUpper(nominal, plusPercent), max))
        return NominalFault::Upper;
    if (BelowMinimum(NominalLower(nominal, minusPercent), min))
        return NominalFault::Lower;
    return NominalFault::Within;
}

bool NominalPercentInPair(
    const CTestContainer *c, int pair, float nominal, float minusPercent, float plusPercent)
{
    if (!c)
        return false;
    const TesterRange &r = c->m_Limits.GetPair(pair);
    return NominalPercentFault(nominal, minusPercent, plusPercent, r.min, r.max)
           == NominalFault::Within;
}

bool InPair(const CTestContainer *c, int pair, float value)
{
    if (!c)
        return false;
    const TesterRange &r = c->m_Limits.GetPair(pair);
    return InBounds(value, r.min, r.max);
}

bool PercentInPair(const CTestContainer *c, int pair, float value)
{
    if (!c)
        return false;
    const TesterRange &r = c->m_Limits.GetPair(pair);
    return PercentInBounds(value, r.min, r.max);
}

bool ToleranceInRange(float tolerance)
{
    return PercentInBounds(tolerance, 0.0f, kMaxTolerance);
}

bool UserOffsetInPair(const CTestObject &step, const CTestContainer *c, int pair)
{
    if (!c)
        return false;
    const TesterRange &r = c->m_Limits.GetPair(pair);
    return step.IsUserOffsetInRange(r.min, r.max);
}

} // namespace range
