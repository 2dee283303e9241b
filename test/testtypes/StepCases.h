#pragma once

#include "StepTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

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

} // namespace stepcases
