#pragma once

#include "StepTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Table helpers shared by the step-type tests.
namespace stepcases {

// A line and what the step writes after reading it; an empty `written`
// means the line itself.
struct LineCase
{
    std::string line;
    std::string written;
};

inline void ExpectRoundTrips(const std::string &keyword, const std::vector<LineCase> &cases)
{
    for (const LineCase &c : cases) {
        const std::string &expected = c.written.empty() ? c.line : c.written;
        EXPECT_EQ(steptest::RoundTrip(keyword, c.line), expected) << c.line;
        // What the step wrote reads back to the same line.
        EXPECT_EQ(steptest::RoundTrip(keyword, expected), expected) << expected;
    }
}

inline void ExpectRefused(const std::string &keyword, const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        EXPECT_EQ(steptest::Read(keyword, line), nullptr) << line;
}

// One value set on a step that otherwise passes its range check.
template<typename T>
struct RangeCase
{
    float T::*member;
    float value;
    bool passes;
};

template<typename T>
void ExpectRangeCases(const T &passing, const std::vector<RangeCase<T>> &cases)
{
    steptest::DefaultContainer c;
    ASSERT_TRUE(passing.CheckLimits(&c));
    for (const RangeCase<T> &k : cases) {
        T step = passing;
        step.*k.member = k.value;
        EXPECT_EQ(step.CheckLimits(&c), k.passes) << k.value;
    }
}

// The float nearest a widened bound on its inner side.
inline float FloatAtMost(double bound)
{
    const float f = static_cast<float>(bound);
    return double(f) > bound ? std::nextafter(f, 0.0f) : f;
}
inline float FloatAtLeast(double bound)
{
    const float f = static_cast<float>(bound);
    return double(f) < bound ? std::nextafter(f, 1e30f) : f;
}

} // namespace stepcases
