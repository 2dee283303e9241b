#include "StepTestHelpers.h"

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
    return line.substr(0, line.find(','));
}

std::string Listing(const CTestObject &step, int index)
{
    std::string out = "previous text";
    step.GetListing(index, out);
    return out;
}

} // namespace steptest
