#pragma once

#include "StepTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

// Range checks at and just past the bounds of each tester-range pair a step
// checks: the bound itself passes, the next float outside it fails, and
// raising the pair's minimum in the table makes the value fail, which shows
// that the value is checked against that very pair.
namespace rangecases {

inline float below(float x)
{
    return std::nextafter(x, -std::numeric_limits<float>::infinity());
}
inline float above(float x)
{
    return std::nextafter(x, std::numeric_limits<float>::infinity());
}

template<typename T>
struct Bound
{
    const char *what;
    int pair;
    std::function<void(T &, float)> set;
};

template<typename T>
void ExpectBounds(const T &base, std::initializer_list<Bound<T>> bounds)
{
    const steptest::DefaultContainer c;
    ASSERT_TRUE(base.CheckLimits(&c));
    for (const Bound<T> &b : bounds) {
        const TesterRange r = c.m_Limits.GetPair(b.pair);
        auto passes = [&](float value, const CTestContainer &container) {
            T step = base;
            b.set(step, value);
            return step.CheckLimits(&container);
        };
        EXPECT_TRUE(passes(r.min, c)) << b.what << " at the minimum of pair " << b.pair;
        EXPECT_FALSE(passes(below(r.min), c)) << b.what << " below pair " << b.pair;
        EXPECT_TRUE(passes(r.max, c)) << b.what << " at the maximum of pair " << b.pair;
        EXPECT_FALSE(passes(above(r.max), c)) << b.what << " above pair " << b.pair;
        steptest::DefaultContainer narrowed;
        narrowed.m_Limits.SetPair(b.pair, above(r.min), r.max);
        EXPECT_FALSE(passes(r.min, narrowed))
            << b.what << " is not checked against pair " << b.pair;
    }
}

} // namespace rangecases

namespace steptest {

// The listing of the step read from `line` ends with `tail`.
inline void ExpectListingTail(const std::string &keyword,
                              const std::string &line,
                              const std::string &tail)
{
    const auto step = Read(keyword, line);
    ASSERT_NE(step, nullptr) << line;
    const std::string listing = Listing(*step);
    ASSERT_GE(listing.size(), tail.size()) << listing;
    EXPECT_EQ(listing.substr(listing.size() - tail.size()), tail) << listing;
}

} // namespace steptest
