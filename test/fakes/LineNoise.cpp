#include "LineNoise.h"

#include "AppContext.h"
#include "Document.h"
#include "TestEnvironment.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace {

std::string inserted(std::string line, size_t at, const std::string &bytes)
{
    return line.insert(std::min(at, line.size()), bytes);
}

std::string replaced(std::string line, size_t at, const std::string &bytes)
{
    return line.replace(at, bytes.size(), bytes);
}

std::string flipped(std::string line, size_t at)
{
    line[at] = static_cast<char>(static_cast<unsigned char>(line[at]) ^ 0x80);
    return line;
}

} // namespace

std::vector<LineNoise> LineNoise::Kinds(const std::string &line, size_t from)
{
    const size_t size = line.size();
    from = std::min(from, size);
    const size_t middle = from + (size - from) / 2;
    // The last byte of the text, and one in its middle that a byte after it
    // follows.
    const size_t last = size > from ? size - 1 : from;
    const size_t inner = std::min(middle, size >= from + 2 ? size - 2 : from);
    const bool text = size > from;
    const bool two = size >= from + 2;
    std::vector<LineNoise> noise;
    const std::pair<size_t, const char *> places[]
        = {{from, "at the start"}, {middle, "in the middle"}, {size, "at the end"}};
    for (const auto &[at, where] : places)
        noise.push_back({std::string("0xFE inserted ") + where, inserted(line, at, "\xFE")});
    for (const auto &[at, where] : places)
        noise.push_back(
            {std::string("0xFE 0xFF inserted ") + where, inserted(line, at, "\xFE\xFF")});
    if (text) {
        noise.push_back({"the first byte replaced by 0xFE", replaced(line, from, "\xFE")});
        noise.push_back({"a middle byte replaced by 0xFE", replaced(line, inner, "\xFE")});
        noise.push_back({"the first byte's top bit flipped", flipped(line, from)});
        noise.push_back({"a middle byte's top bit flipped", flipped(line, inner)});
        noise.push_back({"the last byte's top bit flipped", flipped(line, last)});
    }
    if (two)
        noise.push_back({"two bytes replaced by 0xFE 0xFF", replaced(line, inner, "\xFE\xFF")});
    noise.push_back({"a tab inserted in the middle", inserted(line, middle, "\t")});
    noise.push_back({"a tab inserted at the end", inserted(line, size, "\t")});
    noise.push_back({"an escape inserted in the middle", inserted(line, middle, "\x1B")});
    noise.push_back({"0x01 inserted at the start", inserted(line, from, "\x01")});
    // Two in one line: the later change first, so that the earlier stands
    // where it was meant to.
    if (text) {
        noise.push_back({"the first byte's top bit flipped and 0xFE inserted at the end",
                         flipped(inserted(line, size, "\xFE"), from)});
        noise.push_back({"a middle byte replaced by 0xFE and 0xFE 0xFF inserted at the start",
                         inserted(replaced(line, inner, "\xFE"), from, "\xFE\xFF")});
        noise.push_back({"a middle byte's top bit flipped and a tab inserted at the end",
                         flipped(inserted(line, size, "\t"), inner)});
        noise.push_back({"the first byte replaced by 0xFF and the last byte's top bit flipped",
                         replaced(flipped(line, last), from, "\xFF")});
    }
    if (from >= 3) {
        noise.push_back({"a top bit flipped in the frame", flipped(line, 2)});
        noise.push_back({"0xFE inserted in the frame", inserted(line, from - 2, "\xFE")});
    }
    return noise;
}

size_t LineNoise::KindCount()
{
    return Kinds("A_PROG_E,0,ABCD", 11).size();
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
    // The lines of a file as they stand, each changed as `edits` says.
    auto madeElsewhere
        = [](const char *file, const std::vector<std::pair<std::string, std::string>> &edits) {
              std::ifstream in(testenv::DataPath(file), std::ios::binary);
              CStringArray lines;
              for (std::string line; std::getline(in, line);) {
                  if (!line.empty() && line.back() == '\r')
                      line.pop_back();
                  lines.push_back(line);
              }
              for (const auto &[was, is] : edits) {
                  const auto at = std::find(lines.begin(), lines.end(), was);
                  if (at == lines.end())
                      return CStringArray();
                  *at = is;
              }
              return lines;
          };
    std::vector<NoiseSample> all = {
        {"KM4100", "KM4100", written("EverySection.kmp", "KM4100", true)},
        {"KM4100Audit", "KM4100", written("EverySection.kmp", "KM4100", false)},
        {"KM7100", "KM7100", written("TX7100.kmp", "KM7100", true)},
        {"KM7100TextNotPrinted", "KM7100", written("TX1042.kmp", "KM7100", true)},
        // A title of letters before the program, a comment of them in the
        // bins and on a step, letters in the custom text, a tab after a
        // step, and a source named with a letter whose line ends in a tab.
        {"KM4100MadeElsewhere",
         "KM4100",
         madeElsewhere("EverySection.kmp",
                       {{"[Definition]",
                         "Pr\xFC"
                         "fprogramm f\xFC"
                         "r TX1042\r\n[Definition]"},
                        {"[Bins]", "[Bins]\r\n; \xC4nderung 3"},
                        {"TRIM, X, **********", "TRIM, X, **********\t; Pr\xFC"},
                        {"NOTE 1",
                         "NOTE 1 \xB0"
                         "C \xB1"
                         "5"},
                        {"AMP,0,0.000000,0.000000,0.000000,50.000000,C,20.000000,0",
                         "AMP \xC9,0,0.000000,0.000000,0.000000,50.000000,C,20.000000,0\t"}})},
        // Letters in the custom text and a schematic line the reader cannot
        // take (left out, with its warning), a tab on a line the bins pass
        // over, and a source whose line ends in a tab.
        {"KM7100MadeElsewhere",
         "KM7100",
         madeElsewhere("TX7100.kmp",
                       {{"FIRST NOTE",
                         "\xDC"
                         "BERPR\xDC"
                         "FUNG"},
                        {"1, R, 3, CORE1, 5", "1, R, 3, CORE1, 5\r\n1, R, 4, K\xD6RPER, 6"},
                        {"[Bins]", "[Bins]\r\n\t"},
                        {"AMP1,2,0.000000,2.000000,4.000000,0.000000,V,3.500000,0",
                         "AMP1,2,0.000000,2.000000,4.000000,0.000000,V,3.500000,0\t"}})},
    };
    // An edit that added a line put it behind a line end of its own.
    for (NoiseSample &sample : all) {
        CStringArray split;
        for (const std::string &line : sample.lines) {
            size_t start = 0;
            for (size_t end; (end = line.find("\r\n", start)) != std::string::npos; start = end + 2)
                split.push_back(line.substr(start, end - start));
            split.push_back(line.substr(start));
        }
        sample.lines = std::move(split);
    }
    TheApp().m_strTesterType = model;
    return all;
}
