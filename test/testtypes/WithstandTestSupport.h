#pragma once

#include "StepTestHelpers.h"
#include "WithstandTestObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

// Shared cases of the withstand-family tests.
namespace withstandtest {

// One tester-range pair a step type checks a value against, with the factors
// that widen its bounds (minimum x 0.999999, maximum x 1.000001).
struct PairBound
{
    CWithstandTestObject::Number member;
    int pair;
    bool widenMinimum = false;
    bool widenMaximum = false;
};

// The float nearest a widened bound on its inner side.
inline float floatAtMost(double bound)
{
    float f = static_cast<float>(bound);
    return double(f) > bound ? std::nextafter(f, 0.0f) : f;
}
inline float floatAtLeast(double bound)
{
    float f = static_cast<float>(bound);
    return double(f) < bound ? std::nextafter(f, std::numeric_limits<float>::max()) : f;
}

// The range check of a step read from `line` (which passes as it stands)
// with one value changed.
inline bool checkWith(const std::string &keyword,
                      const std::string &line,
                      CWithstandTestObject::Number member,
                      float value)
{
    steptest::DefaultContainer c;
    auto step = steptest::Read(keyword, line);
    if (!step)
        return false;
    auto &withstand = static_cast<CWithstandTestObject &>(*step);
    withstand.*member = value;
    return withstand.CheckLimits(&c);
}

// Every bound of the pair passes, and the nearest value beyond it (beyond the
// widened bound where a factor applies) fails.
inline void expectBounds(const std::string &keyword, const std::string &line, const PairBound &b)
{
    const TesterRange r = CTesterLimits::Defaults()[static_cast<size_t>(b.pair)];
    const float lowest = -std::numeric_limits<float>::max();
    const float highest = std::numeric_limits<float>::max();
    SCOPED_TRACE(keyword + " pair " + std::to_string(b.pair));

    const float atMin = b.widenMinimum ? floatAtLeast(double(r.min) * 0.999999) : r.min;
    const float atMax = b.widenMaximum ? floatAtMost(double(r.max) * 1.000001) : r.max;
    EXPECT_TRUE(checkWith(keyword, line, b.member, r.min));
    EXPECT_TRUE(checkWith(keyword, line, b.member, r.max));
    EXPECT_TRUE(checkWith(keyword, line, b.member, atMin)) << atMin;
    EXPECT_TRUE(checkWith(keyword, line, b.member, atMax)) << atMax;
    EXPECT_FALSE(checkWith(keyword, line, b.member, std::nextafter(atMin, lowest))) << atMin;
    EXPECT_FALSE(checkWith(keyword, line, b.member, std::nextafter(atMax, highest))) << atMax;
}

} // namespace withstandtest
