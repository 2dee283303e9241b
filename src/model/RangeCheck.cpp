#include "RangeCheck.h"

#include "TestContainer.h"
#include "TestObject.h"

namespace range {

bool InPair(const CTestContainer *c, int pair, float value)
{
    if (!c)
        return false;
    const TesterRange &r = c->m_Limits.GetPair(pair);
    return !(r.min > value || value > r.max);
}

bool InPairWidened(const CTestContainer *c, int pair, float value)
{
    if (!c)
        return false;
    const TesterRange &r = c->m_Limits.GetPair(pair);
    const double min = static_cast<double>(r.min) * 0.999999;
    const double max = static_cast<double>(r.max) * 1.000001;
    const double v = value;
    return !(min > v || v > max);
}

bool ToleranceInRange(float tolerance)
{
    return !(0.0f > tolerance || tolerance > 99.99f);
}

bool UserOffsetInPair(const CTestObject &step, const CTestContainer *c, int pair)
{
    if (!c)
        return false;
    const TesterRange &r = c->m_Limits.GetPair(pair);
    return step.IsUserOffsetInRange(r.min, r.max);
}

} // namespace range
