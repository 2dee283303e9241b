// The parts of the help generator: quantities, placeholders, prose
// sections, and a run over sources small enough to write here.
#include "HelpGenerator.h"
#include "HelpFormat.h"
#include "HelpSource.h"
#include "HelpTemplate.h"
#include "StepHelp.h"
#include "TempFolder.h"
#include "TestEnvironment.h"
#include "TesterLimits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {
struct QuantityCase
{
    double value;
    const char *unit;
    const char *text;
};

class Quantity : public testing::TestWithParam<QuantityCase>
{
};

TEST_P(Quantity, TakesThePrefixAnEngineerWrites)
{
    EXPECT_EQ(helpformat::Quantity(GetParam().value, GetParam().unit), GetParam().text);
}

// Bounds are floats: a thousandth must still read as 1 mV, not 1.000000047 mV.
INSTANTIATE_TEST_SUITE_P(Units,
                         Quantity,
                         testing::Values(QuantityCase{0.001f, "V", "1 mV"},
                                         QuantityCase{2e-5f, "A", "20 \u00B5A"},
                                         QuantityCase{3e6f, "Hz", "3 MHz"},
                                         QuantityCase{1e-6f, "A", "1 \u00B5A"},
                                         QuantityCase{1e-9f, "H", "1 nH"},
                                         QuantityCase{1e-13f, "F", "0.1 pF"},
                                         QuantityCase{1e11f, "Ohm", "100 GOhm"},
                                         QuantityCase{1500.0f, "Hz", "1.5 kHz"},
                                         QuantityCase{-1e7f, "Ohm", "-10 MOhm"},
                                         QuantityCase{0.0f, "H", "0 H"},
                                         QuantityCase{-100.0f, "dB", "-100 dB"},
                                         QuantityCase{-360.0f, "\u00B0", "-360\u00B0"},
                                         QuantityCase{100000.0f, "", "100000"},
                                         QuantityCase{1e-4f, "", "0.0001"}));

TEST(HelpFormat, LabelsLoseTheirAccessKeyAndColon)
{
    EXPECT_EQ(helpformat::LabelText("Lowe&r limit"), "Lower limit");
    EXPECT_EQ(helpformat::LabelText("&Port:"), "Port");
    EXPECT_EQ(helpformat::LabelText("R&&D"), "R&D");
    EXPECT_EQ(helpformat::Escape("<a & \"b\">"), "&lt;a &amp; &quot;b&quot;&gt;");
}

bool fill(const std::string &source, std::string &out, std::string &error)
{
    const std::map<std::string, std::string> known
        = {{"name", "LS"}, {"if:yes", "1"}, {"if:no", ""}};
    return CHelpTemplate::Fill(
        source,
        [&](const std::string &name,
            const std::string &argument,
            std::string &text,
            std::string &) {
            const auto it = known.find(argument.empty() ? name : name + ":" + argument);
            if (it == known.end())
                return false;
            text = it->second;
            return true;
        },
        out,
        error);
}

TEST(HelpTemplate, FillsPlaceholdersAndKeepsOnlyTheBlocksAsked)
{
    std::string out, error;
    ASSERT_TRUE(
        fill("a {{name}} b\n{{if:yes}}\nkept\n{{end}}\n{{if:no}}\ndropped {{unknown}}\n{{end}}\nz",
             out,
             error))
        << error;
    EXPECT_EQ(out, "a LS b\nkept\nz");
}

TEST(HelpTemplate, RefusesWhatItCannotFillWithTheLine)
{
    const std::pair<const char *, const char *> cases[] = {
        {"one\ntwo {{unknown}}", "line 2: {{unknown}}"},
        {"{{name", "line 1: a placeholder is not closed"},
        {"{{if:yes}} {{if:yes}} {{end}}", "do not nest"},
        {"{{if:yes}} open", "has no {{end}}"},
        {"{{end}}", "without"},
    };
    for (const auto &[source, reason] : cases) {
        std::string out, error;
        EXPECT_FALSE(fill(source, out, error)) << source;
        EXPECT_NE(error.find(reason), std::string::npos) << source << ": " << error;
    }
}

TEST(HelpSource, ReadsSectionsAndRefusesDoublesAndStrayText)
{
    CHelpSource source;
    std::string error;
    ASSERT_TRUE(source.Parse("# comment\n\n[LS]\n<p>one</p>\n[mode:P]\ntwo\n", error)) << error;
    ASSERT_NE(source.Find("LS"), nullptr);
    EXPECT_EQ(*source.Find("LS"), "<p>one</p>\n");
    EXPECT_EQ(*source.Find("mode:P"), "two\n");
    EXPECT_EQ(source.Find("LP"), nullptr);
    EXPECT_FALSE(source.Parse("[LS]\na\n[LS]\nb\n", error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_FALSE(source.Parse("stray\n[LS]\n", error));
}

// Sources with every section the generator asks for, written to `folder`.
void writeSources(const TempFolder &folder, const std::string &extraSection = "")
{
    std::string steps;
    for (const StepHelpRow &row : CStepHelp::Rows())
        steps += "[" + std::string(row.keyword) + "]\n<p>" + std::string(row.keyword) + "</p>\n";
    for (const char mode : std::string("PVGLDT"))
        steps += std::string("[mode:") + mode + "]\nmode " + mode + "\n";
    folder.Write("style.css", "body { color: #000; }\n");
    std::filesystem::create_directories(folder.File("English"));
    folder.Write("English/steps.txt", steps + extraSection);
    folder.Write("English/page.template",
                 "<html lang=\"{{lang}}\"><title>{{title}}</title>{{style}}"
                 "{{if:nav}}<p>back</p>{{end}}{{body}}</html>");
    folder.Write("English/step.template",
                 "<h1>{{title}}</h1>{{prose}}{{if:fields}}<table>{{fields}}</table>{{end}}"
                 "{{if:modes}}{{modes}}{{end}}<pre>{{line}}</pre>");
    folder.Write("English/index.html",
                 "<h1>Help <i>and</i> more</h1>{{menu:IDS_MENU_FILE,IDS_MENU_FILE_OPEN}}"
                 "{{step:LS}}<table>{{step-index}}</table>");
}

bool run(const TempFolder &sources, const TempFolder &output, std::string &error)
{
    CHelpGenerator generator;
    const bool made = generator.Run(
        {sources.Path(), TESSEL_LANGUAGES_DIR, TESSEL_STRING_IDS_HEADER, output.Path()}, error);
    testenv::LoadEnglish();
    return made;
}

TEST(HelpGenerator, MakesTheJobPagesAndAPagePerStepFromTheTables)
{
    TempFolder sources, output;
    writeSources(sources);
    output.Write("English/stale.html", "left from an earlier build");
    std::string error;
    ASSERT_TRUE(run(sources, output, error)) << error;

    EXPECT_EQ(std::filesystem::exists(output.File("English/stale.html")), false);
    const std::string index = output.Read("English/index.html");
    // The frame titles each page by its heading and links back from all but
    // the index.
    EXPECT_EQ(index.rfind("<html lang=\"en\"><title>Help and more</title><style>", 0), 0u) << index;
    EXPECT_EQ(index.find("<p>back</p>"), std::string::npos) << index;
    EXPECT_NE(index.find("File \u203A Open..."), std::string::npos) << index;
    EXPECT_NE(index.find("<a href=\"step-LS.html\">LS</a>"), std::string::npos) << index;
    EXPECT_NE(index.find("<td>Inductance, series</td>"), std::string::npos) << index;

    const std::string ls = output.Read("English/step-LS.html");
    EXPECT_NE(ls.find("<title>Series Inductance Test (LS)</title>"), std::string::npos) << ls;
    EXPECT_NE(ls.find("<p>back</p><h1>Series Inductance Test (LS)</h1><p>LS</p>"),
              std::string::npos)
        << ls;
    EXPECT_NE(ls.find("<tr><td>Frequency</td><td>Hz</td><td>20 Hz \u2026 3 MHz</td></tr>"),
              std::string::npos)
        << ls;
    EXPECT_NE(ls.find("<td>Nominal and tolerances in %</td><td><code>P</code></td><td>mode P"),
              std::string::npos)
        << ls;
    EXPECT_NE(ls.find("<pre>LS, VPN, 1.0000, 1.0000k, M, P1, P2,"), std::string::npos) << ls;
}

TEST(HelpGenerator, NamesTheSourceOfEveryRefusal)
{
    {
        TempFolder sources, output;
        writeSources(sources, "[LSS]\nmisspelt\n");
        std::string error;
        EXPECT_FALSE(run(sources, output, error));
        EXPECT_NE(error.find("[LSS] is not used"), std::string::npos) << error;
    }
    {
        TempFolder sources, output;
        writeSources(sources);
        sources.Write("English/about.html", "<p>{{text:IDS_NO_SUCH_TEXT}}</p>");
        std::string error;
        EXPECT_FALSE(run(sources, output, error));
        EXPECT_NE(error.find("about.html: line 1: {{text:IDS_NO_SUCH_TEXT}}: no such text"),
                  std::string::npos)
            << error;
    }
    {
        TempFolder sources, output;
        writeSources(sources);
        sources.Write("English/about.html", "<p>no heading</p>");
        std::string error;
        EXPECT_FALSE(run(sources, output, error));
        EXPECT_NE(error.find("about.html: the page has no <h1> heading"), std::string::npos)
            << error;
    }
    {
        TempFolder sources, output;
        writeSources(sources);
        std::filesystem::create_directories(sources.File("Klingon"));
        std::string error;
        EXPECT_FALSE(run(sources, output, error));
        EXPECT_NE(error.find("Klingon: no language of the program"), std::string::npos) << error;
    }
}
} // namespace
