#pragma once

#include "TestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace rangebounds {

// The float nearest a widened bound on its inner side.
inline float FloatAtMost(double bound)
{
    const float f = static_cast<float>(bound);
    return double(f) > bound ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}
inline float FloatAtLeast(double bound)
{
    const float f = static_cast<float>(bound);
    return double(f) < bound ? std::nextafter(f, std::numeric_limits<float>::infinity()) : f;
}

// Puts `member` of a copy of `step` at both bounds of tester-range pair
// `pair` (passes) and one float past each (fails). With `widened` the
// bounds are those of the widened check.
template<typename Step>
void ExpectBounds(const Step &step,
                  std::type_identity_t<float Step::*> member,
                  int pair,
                  const CTestContainer &c,
                  bool widened = false)
{
    const TesterRange &r = c.m_Limits.GetPair(pair);
    const float inf = std::numeric_limits<float>::infinity();
    const float min = widened ? FloatAtLeast(double(r.min) * 0.999999) : r.min;
    const float max = widened ? FloatAtMost(double(r.max) * 1.000001) : r.max;
    const struct
    {
        float value;
        bool passes;
    } cases[] = {
        {min, true},
        {max, true},
        {std::nextafter(min, -inf), false},
        {std::nextafter(max, inf), false},
    };
    for (const auto &k : cases) {
        Step s = step;
        s.*member = k.value;
        EXPECT_EQ(s.CheckLimits(&c), k.passes) << "pair " << pair << " value " << k.value;
    }
}

// The percentage tolerances: 0 and 99.99 pass, 100 and a negative one fail.
template<typename Step>
void ExpectToleranceBounds(const Step &step,
                           std::type_identity_t<float Step::*> member,
                           const CTestContainer &c)
{
    const struct
    {
        float value;
        bool passes;
    } cases[] = {{0.0f, true}, {99.99f, true}, {100.0f, false}, {-0.01f, false}};
    for (const auto &k : cases) {
        Step s = step;
        s.*member = k.value;
        EXPECT_EQ(s.CheckLimits(&c), k.passes) << "tolerance " << k.value;
    }
}

} // namespace rangebounds
