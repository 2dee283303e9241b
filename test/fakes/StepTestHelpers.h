#pragma once

#include "TestContainer.h"

#include <memory>
#include <string>

// Helpers for the step-type tests.
namespace steptest {

// A step of `keyword` from the factory that has read `line`; null when the
// keyword is unknown or the line is refused.
std::unique_ptr<CTestObject> Read(const std::string &keyword, const std::string &line);
// The step's program-file line.
std::string Write(const CTestObject &step);
// Reads `line` and writes it back (empty when refused).
std::string RoundTrip(const std::string &keyword, const std::string &line);
// The keyword of a program-file line (text before the first comma).
std::string KeywordOf(const std::string &line);
// The listing entry at 0-based position `index`.
std::string Listing(const CTestObject &step, int index = 0);

// The value nearest `bound` beyond it (above with `up`, else below) that
// the program file tells apart from it: its neighbour of five significant
// digits (1.0001M above 1e6, 999.99k below it), or beyond 0 the smallest
// magnitude a file holds. A value past a bound by less reads back as the
// bound, and the tester's range rule takes it.
float WrittenPast(float bound, bool up);

// A container whose tester-range table holds the defaults.
class DefaultContainer : public CTestContainer
{
public:
    DefaultContainer() { m_Limits.SetDefaults(); }
};

} // namespace steptest
