#pragma once

#include "StepTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// Helpers for the step-type tests that read a step of a known class and
// walk its range check over the bounds of its pairs.
namespace stepcases {

// The step of class `Step` read from `line`; fails the test when refused.
template<typename Step>
Step ReadAs(const std::string &keyword, const std::string &line)
{
    const auto step = steptest::Read(keyword, line);
    EXPECT_NE(step, nullptr) << line;
    const Step *typed = dynamic_cast<const Step *>(step.get());
    EXPECT_NE(typed, nullptr) << line;
    return typed ? *typed : Step();
}

// Changes one value of a step that passes its range check and expects the
// check's answer; the container holds the default pairs.
template<typename Step>
class BoundCheck
{
public:
    explicit BoundCheck(const Step &valid)
        : m_valid(valid)
    {
        EXPECT_TRUE(m_valid.CheckLimits(&m_container)) << steptest::Write(m_valid);
    }

    // The value at each bound passes; the nearest float past it fails.
    void AtAndPast(float Step::*member, float min, float max, const char *what)
    {
        Expect(member, min, true, what);
        Expect(member, std::nextafter(min, -INFINITY), false, what);
        Expect(member, max, true, what);
        Expect(member, std::nextafter(max, INFINITY), false, what);
    }

    void Expect(float Step::*member, float value, bool passes, const char *what)
    {
        Step step = m_valid;
        step.*member = value;
        EXPECT_EQ(step.CheckLimits(&m_container), passes)
            << what << " = " << value << " in " << steptest::Write(m_valid);
    }

private:
    steptest::DefaultContainer m_container;
    Step m_valid;
};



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
