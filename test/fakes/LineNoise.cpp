#include "LineNoise.h"

#include "AppContext.h"
#include "Document.h"
#include "NoiseStructure.h"
#include "ProgramLayout.h"
#include "TestEnvironment.h"

#include <algorithm>
#include <utility>

namespace {

LineNoise inserted(const std::string &line,
                   const std::string &what,
                   const std::string &bytes,
                   size_t at,
                   const std::string &where)
{
    return {what + " inserted " + where, std::string(line).insert(at, bytes)};
}

LineNoise flipped(const std::string &line, size_t at)
{
    std::string spoilt = line;
    spoilt[at] = static_cast<char>(static_cast<unsigned char>(spoilt[at]) ^ 0x80);
    return {"the top bit of byte " + std::to_string(at) + " flipped", spoilt};
}

} // namespace

std::vector<LineNoise> LineNoise::In(const std::string &line, size_t from)
{
    const size_t middle = from + (line.size() - from) / 2;
    std::vector<LineNoise> noise;
    for (const auto &[at, where] : {std::pair<size_t, const char *>{from, "at the start"},
                                    {middle, "in the middle"},
                                    {line.size(), "at the end"}})
        noise.push_back(inserted(line, "0xFE 0xFF", "\xFE\xFF", at, where));
    for (size_t at = from; at < line.size(); ++at)
        noise.push_back(flipped(line, at));
    for (const auto &[at, where] : {std::pair<size_t, const char *>{from, "at the start"},
                                    {middle, "in the middle"},
                                    {line.size(), "at the end"}})
        noise.push_back(inserted(line, "a tab", "\t", at, where));
    noise.push_back(inserted(line, "an escape", "\x1B", middle, "in the middle"));
    return noise;
}

std::vector<LineNoise> LineNoise::Sample(const std::string &line, size_t from)
{
    const size_t middle = from + (line.size() - from) / 2;
    std::vector<LineNoise> noise
        = {inserted(line, "0xFE 0xFF", "\xFE\xFF", middle, "in the middle")};
    if (middle < line.size())
        noise.push_back(flipped(line, middle));
    noise.push_back(inserted(line, "a tab", "\t", middle, "in the middle"));
    return noise;
}

size_t LineNoise::StructureFrom(const CStringArray &program, size_t index)
{
    return NoiseStructureFrom(program, CProgramLayout(program), index);
}

void PrintTo(const LineNoise &noise, std::ostream *os)
{
    *os << noise.name;
}

std::vector<NoiseSample> NoiseSample::All()
{
    const std::string model = TheApp().m_strTesterType;
    auto written = [](const char *file, const char *model, bool listing) {
        TheApp().m_strTesterType = model;
        Document doc;
        doc.OnNewDocument();
        CStringArray lines;
        if (!doc.OnOpenDocument(testenv::DataPath(file)))
            return lines;
        while (!listing && doc.m_TestContainer.GetCount(0) > 0)
            doc.m_TestContainer.RemoveTest(0, 0);
        doc.WriteProgram(lines);
        return lines;
    };
    std::vector<NoiseSample> all = {
        {"KM4100", "KM4100", written("EverySection.kmp", "KM4100", true)},
        {"KM4100Audit", "KM4100", written("EverySection.kmp", "KM4100", false)},
        {"KM7100", "KM7100", written("TX7100.kmp", "KM7100", true)},
        {"KM7100TextNotPrinted", "KM7100", written("TX1042.kmp", "KM7100", true)},
    };
    TheApp().m_strTesterType = model;
    return all;
}
