#pragma once

#include "StepTestHelpers.h"
#include "TestContainer.h"
#include "WithstandTestObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

// Helpers for the step-type tests: reading a step of a known class, and
// walking its range check over the bounds of its tester-range pairs.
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

// The older line of a type whose code is the limit-mode letter alone:
// `head` holds the keyword, "%" for the code and the fields before the user
// offset. It is written back in the current form, with the user-offset
// letter 'N' and a zero user offset before the limits.
struct ModeLimits
{
    char mode;
    std::string limits;
};

inline void ExpectOlderLinesGainUserOffset(const std::string &keyword,
                                           const std::string &head,
                                           std::initializer_list<ModeLimits> cases)
{
    const size_t code = keyword.size() + 2;
    for (const ModeLimits &k : cases) {
        std::string older = head;
        older[code] = k.mode;
        std::string current = older;
        current.insert(code + 1, "N");
        EXPECT_EQ(steptest::RoundTrip(keyword, older + k.limits + "**********"),
                  current + "0.0000, " + k.limits + "**********")
            << k.mode;
    }
}

// The inclusive bounds of a value.
struct Bounds
{
    float min;
    float max;
};

// The bounds of tester-range pair `pair` of `c`.
inline Bounds PairBounds(const CTestContainer &c, int pair)
{
    const TesterRange &r = c.m_Limits.GetPair(pair);
    return {r.min, r.max};
}

// How the program file holds a value: as engineering text, or as a percent
// text (the tolerances).
enum class Written { Engineering, Percent };

// The nearest value past `bound` (above with `up`) that the file tells
// apart from it.
inline float PastInFile(float bound, bool up, Written form)
{
    if (form == Written::Percent)
        return bound + (up ? 0.01f : -0.01f);
    return steptest::WrittenPast(bound, up);
}

// Every bound check comes down to this: `passes(value)` answers the range
// check with the value set; it passes at each bound and fails at the
// nearest value past it that the program file tells apart from it.
template<typename Passes>
void ExpectAtAndPast(Passes passes,
                     Bounds b,
                     const std::string &what,
                     Written form = Written::Engineering)
{
    EXPECT_TRUE(passes(b.min)) << what << " at its minimum " << b.min;
    EXPECT_FALSE(passes(PastInFile(b.min, false, form))) << what << " below " << b.min;
    EXPECT_TRUE(passes(b.max)) << what << " at its maximum " << b.max;
    EXPECT_FALSE(passes(PastInFile(b.max, true, form))) << what << " above " << b.max;
}

// The range check of a copy of `base` with `member` set to the value.
template<typename Step>
std::function<bool(float)> CheckWith(const Step &base,
                                     std::type_identity_t<float Step::*> member,
                                     const CTestContainer &c)
{
    return [&base, member, &c](float value) {
        Step step = base;
        step.*member = value;
        return step.CheckLimits(&c);
    };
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

    // The value at each bound passes; the nearest value past it the file
    // tells apart fails.
    void AtAndPast(float Step::*member,
                   float min,
                   float max,
                   const char *what,
                   Written form = Written::Engineering)
    {
        ExpectAtAndPast(CheckWith(m_valid, member, m_container),
                        {min, max},
                        std::string(what) + " in " + steptest::Write(m_valid),
                        form);
    }

    void Expect(float Step::*member, float value, bool passes, const char *what)
    {
        EXPECT_EQ(CheckWith(m_valid, member, m_container)(value), passes)
            << what << " = " << value << " in " << steptest::Write(m_valid);
    }

private:
    steptest::DefaultContainer m_container;
    Step m_valid;
};

// One value of a step, the tester-range pair it is checked against and how
// to set it.
template<typename T>
struct Bound
{
    const char *what;
    int pair;
    std::function<void(T &, float)> set;
};

// At and just past the bounds of each value's pair; and raising the pair's
// minimum in the table makes the value fail, which shows that the value is
// checked against that very pair.
template<typename T>
void ExpectBounds(const T &base, std::initializer_list<Bound<T>> bounds)
{
    const steptest::DefaultContainer c;
    ASSERT_TRUE(base.CheckLimits(&c));
    for (const Bound<T> &b : bounds) {
        auto passes = [&](float value, const CTestContainer &container) {
            T step = base;
            b.set(step, value);
            return step.CheckLimits(&container);
        };
        const std::string what = b.what + std::string(" in pair ") + std::to_string(b.pair);
        ExpectAtAndPast([&](float value) { return passes(value, c); }, PairBounds(c, b.pair), what);
        steptest::DefaultContainer narrowed;
        const TesterRange r = c.m_Limits.GetPair(b.pair);
        narrowed.m_Limits.SetPair(b.pair, steptest::WrittenPast(r.min, true), r.max);
        EXPECT_FALSE(passes(r.min, narrowed)) << what << " is not checked against its pair";
    }
}

// At and just past the bounds of `pair` for `member` of a copy of `step`.
template<typename Step>
void ExpectBounds(const Step &step,
                  std::type_identity_t<float Step::*> member,
                  int pair,
                  const CTestContainer &c)
{
    ExpectAtAndPast(
        CheckWith(step, member, c), PairBounds(c, pair), "pair " + std::to_string(pair));
}

// The percentage tolerances: 0 and 99.99 pass, 100 and a negative one fail.
template<typename Step>
void ExpectToleranceBounds(const Step &step,
                           std::type_identity_t<float Step::*> member,
                           const CTestContainer &c)
{
    const auto passes = CheckWith(step, member, c);
    EXPECT_TRUE(passes(0.0f));
    EXPECT_TRUE(passes(99.99f));
    EXPECT_FALSE(passes(100.0f));
    EXPECT_FALSE(passes(-0.01f));
}

// One tester-range pair a withstand-family value is checked against.
struct PairBound
{
    CWithstandTestObject::Number member;
    int pair;
};

// The range check of the step read from `line` (which passes as it stands)
// with one value changed; false for a refused line.
template<typename Base>
bool CheckWith(const std::string &keyword,
               const std::string &line,
               float Base::*member,
               float value)
{
    const steptest::DefaultContainer c;
    const auto step = steptest::Read(keyword, line);
    Base *base = dynamic_cast<Base *>(step.get());
    if (!base)
        return false;
    base->*member = value;
    return step->CheckLimits(&c);
}

// The pair's bounds pass; the nearest value beyond them the file tells
// apart fails.
inline void ExpectBounds(const std::string &keyword, const std::string &line, const PairBound &b)
{
    const steptest::DefaultContainer c;
    SCOPED_TRACE(keyword + " pair " + std::to_string(b.pair));
    const auto passes = [&](float value) { return CheckWith(keyword, line, b.member, value); };
    ExpectAtAndPast(passes, PairBounds(c, b.pair), line);
}

// One value set on a step that otherwise passes its range check, and the answer.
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
    for (const RangeCase<T> &k : cases)
        EXPECT_EQ(CheckWith(passing, k.member, c)(k.value), k.passes) << k.value;
}

// The listing of the step read from `line` ends with `tail`.
inline void ExpectListingTail(const std::string &keyword,
                              const std::string &line,
                              const std::string &tail)
{
    const auto step = steptest::Read(keyword, line);
    ASSERT_NE(step, nullptr) << line;
    const std::string listing = steptest::Listing(*step);
    ASSERT_GE(listing.size(), tail.size()) << listing;
    EXPECT_EQ(listing.substr(listing.size() - tail.size()), tail) << listing;
}

} // namespace stepcases
