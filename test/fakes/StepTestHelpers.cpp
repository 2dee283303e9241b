/*
 * Wraps the container factory to read, write and list steps, and finds the nearest value a program
 * file tells apart from a bound.
 */
#include "StepTestHelpers.h"

#include "CLocale.h"
#include "RangeCheck.h"

#include <cmath>
#include <cstdlib>

namespace steptest {

std::unique_ptr<CTestObject> Read(const std::string &keyword, const std::string &line)
{
    std::unique_ptr<CTestObject> step = CTestContainer::CreateTestObject(keyword);
    if (!step || !step->ReadLine(line))
        return nullptr;
    return step;
}

std::string Write(const CTestObject &step)
{
    // Seeded with text, so a result that still holds it shows WriteLine did not overwrite the
    // line.
    std::string line = "previous text";
    step.WriteLine(line);
    return line;
}

std::string RoundTrip(const std::string &keyword, const std::string &line)
{
    const auto step = Read(keyword, line);
    return step ? Write(*step) : std::string();
}

std::string KeywordOf(const std::string &line)
{
    // With no comma, npos makes this the whole line.
    return line.substr(0, line.find(','));
}

std::string Listing(const CTestObject &step, int index)
{
    std::string out = "previous text";
    step.GetListing(index, out);
    return out;
}

float WrittenPast(float bound, bool up)
{
    const float b = range::AsWritten(bound);
    if (b == 0.0f)
        return up ? 1e-18f : -1e-18f;
    // The five digits as a whole number n and the power of ten of the last.
    const std::string text = clocale::format("%.4e", double(std::fabs(b)));
    const size_t e = text.find('e');
    // Example: 1e6 formats as 1.0000e+06, giving n 10000 and power 2.
    int n = std::atoi((text.substr(0, 1) + text.substr(2, e - 2)).c_str());
    int power = std::atoi(text.c_str() + e + 1) - 4;
    // Moving away from zero increments the digits and 99999 rolls to 10000 at the next power;
    // towards zero 10000 becomes 99999 at the power below, so 1e6 gives 1.0001e6 up and 999990
    // down.
    if (up == (b > 0.0f)) {
        if (++n == 100000) {
            n = 10000;
            ++power;
        }
    } else if (--n == 9999) {
        n = 99999;
        --power;
    }
    const float v = clocale::strtof((std::to_string(n) + "e" + std::to_string(power)).c_str());
    return b < 0.0f ? -v : v;
}

} // namespace steptest
