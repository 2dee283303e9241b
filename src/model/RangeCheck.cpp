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
