// The parts of the help generator: quantities, placeholders, prose
// sections, and a run over sources small enough to write here.
#include "HelpGenerator.h"
#include "HelpFormat.h"
#include "HelpSource.h"
#include "HelpTemplate.h"
#include "HelpTerms.h"
#include "StepExamples.h"
#include "StepWindow.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {
struct NumberCase
{
    double value;
    const char *text;
};

class Number : public testing::TestWithParam<NumberCase>
{
};

TEST_P(Number, ReadsAsTheWindowsWriteIt)
{
    EXPECT_EQ(helpformat::Number(GetParam().value), GetParam().text);
}

// Bounds are floats: a thousandth must still read as 0.001, not
// 0.0010000000475; bounds far from one take a power of ten.
INSTANTIATE_TEST_SUITE_P(Bounds,
                         Number,
                         testing::Values(NumberCase{0.001f, "0.001"},
                                         NumberCase{2e-5f / 1e-3f, "0.02"},
                                         NumberCase{137.254901f, "137.25"},
                                         NumberCase{0.0, "0"},
                                         NumberCase{-5000.0f, "-5000"},
                                         NumberCase{1234567.0, "1234600"},
                                         NumberCase{1e15, "10<sup>15</sup>"},
                                         NumberCase{-1e15, "-10<sup>15</sup>"},
                                         NumberCase{2.5e-9, "2.5\u00B710<sup>-9</sup>"},
                                         NumberCase{1e-4f, "0.0001"}));

TEST(HelpFormat, QuantitiesLabelsAndEscapes)
{
    EXPECT_EQ(helpformat::Range({1e-3, "V"}, {5.0, "V"}), "0.001 V \u2026 5 V");
    EXPECT_EQ(helpformat::Quantity({-360.0, "\u00B0"}), "-360\u00B0");
    EXPECT_EQ(helpformat::Quantity({99.99f, ""}), "99.99");
    EXPECT_EQ(helpformat::LabelText("Lowe&r limit"), "Lower limit");
    EXPECT_EQ(helpformat::LabelText("&Port:"), "Port");
    EXPECT_EQ(helpformat::LabelText("R&&D"), "R&D");
    EXPECT_EQ(helpformat::Escape("<a & \"b\">"), "&lt;a &amp; &quot;b&quot;&gt;");
    // The access key a pack text marks, as a key is named; none where no
    // key types it.
    EXPECT_EQ(helpformat::AccessKey("Setti&ngs"), 'N');
    EXPECT_EQ(helpformat::AccessKey("R&&D &test"), 'T');
    EXPECT_EQ(helpformat::AccessKey("R&&D"), 0);
    EXPECT_EQ(helpformat::AccessKey("\xD6"
                                    "&ffnen"),
              'F');
    EXPECT_EQ(helpformat::AccessKey("&\xD6"
                                    "ffnen"),
              0);
    EXPECT_EQ(helpformat::AccessKey("Schematic&"), 0);
}

// Italian reads a number after a preposition with the article the number
// takes aloud: "il" before most, "l'" before those that begin with a vowel
// (uno, otto, undici, ottanta, ottocento, ottomila, un milione), "lo"
// before zero; a sign is read first ("meno").
TEST(HelpFormat, ItalianNumbersTakeTheArticleTheyAreReadWith)
{
    struct Case
    {
        const char *preposition;
        const char *number;
        const char *text;
    };
    for (const Case &c :
         {Case{"di", "5 %", "del 5 %"},
          Case{"di", "10 %", "del 10 %"},
          Case{"di", "8 %", "dell'8 %"},
          Case{"di", "1.5 %", "dell'1.5 %"},
          Case{"di", "11 %", "dell'11 %"},
          Case{"di", "18 %", "del 18 %"},
          Case{"di", "80 %", "dell'80 %"},
          Case{"di", "100 %", "del 100 %"},
          Case{"di", "800 %", "dell'800 %"},
          Case{"di", "1000 %", "del 1000 %"},
          Case{"di", "8000 %", "dell'8000 %"},
          Case{"di", "11000 %", "dell'11000 %"},
          Case{"di", "1100000 %", "dell'1100000 %"},
          Case{"di", "-800 %", "del -800 %"},
          Case{"di", "0 %", "dello 0 %"},
          Case{"di", "0.5 %", "dello 0.5 %"},
          Case{"di", "10<sup>15</sup>", "del 10<sup>15</sup>"},
          Case{"a", "8 %", "all'8 %"},
          Case{"da", "0 %", "dallo 0 %"},
          Case{"in", "5 %", "nel 5 %"},
          Case{"su", "1 %", "sull'1 %"},
          Case{"", "0 %", "lo 0 %"},
          Case{"", "99.99 %", "il 99.99 %"},
          Case{"tra", "8 %", "tra l'8 %"},
          // The number a tag wraps is the one read.
          Case{"di", "<span data-fact=\"x\">8 %</span>", "dell'<span data-fact=\"x\">8 %</span>"},
          Case{"di", "none", ""}})
        EXPECT_EQ(helpformat::ItalianArticled(c.preposition, c.number), c.text)
            << c.preposition << " " << c.number;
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
    for (const StepExample &example : CStepExamples::All())
        steps += "[" + std::string(example.keyword) + "]\n<p>" + std::string(example.keyword)
                 + "</p>\n";
    // Mode P names its entries as the window labels them in that mode.
    steps += "[mode:P]\nmode P, less {{minus}} and plus {{plus}}\n[mode:V]\nmode V\n";
    folder.Write("style.css", "body { color: #000; }\n");
    std::filesystem::create_directories(folder.File("English"));
    folder.Write("English/steps.txt", steps + extraSection);
    folder.Write("English/page.template",
                 "<html lang=\"{{lang}}\"><title>{{title}}</title>{{style}}"
                 "{{if:nav}}<p>back</p>{{end}}{{body}}</html>");
    folder.Write("English/step.template",
                 "<h1>{{title}}</h1>{{prose}}{{if:fields}}<table>{{fields}}</table>{{end}}"
                 "{{if:nominal-rule}}<p>{{nominal}} less {{minus}}, plus {{plus}}</p>{{end}}"
                 "{{if:bound}}<p>{{bound-entry}} by {{bound-by}}</p>{{bound-rows}}{{end}}"
                 "{{if:checked-by}}<ul>{{checked-by-items}}</ul>{{end}}"
                 "{{if:modes}}{{modes}}{{end}}<p>new: {{speed-chosen}}</p><pre>{{line}}</pre>");
    folder.Write(
        "English/index.html",
        "<h1>Help <i>and</i> more</h1>{{menu:IDS_MENU_FILE,IDS_MENU_FILE_OPEN}} "
        "{{key:IDS_MENU_FILE}}"
        "{{step:LS}}<table>{{step-index}}</table>"
        "<p>{{entry:LS,IDS_DLG_USER_OFFSET,units}} | {{entry:*,tolerance,range}} | "
        "{{entry:*,IDS_DLG_LEVEL,high}} | {{entry:SURG,IDS_SURG_VOLTAGE,bound-stops}}</p>"
        "<p>{{keyless:IDS_DLG_SPEED,IDS_DLG_SPEED_SHORT}} {{keyless:IDS_DLG_MEASURE}}</p>");
    folder.Write("English/compensation.html",
                 "<h1>Compensation</h1><h2 id=\"question\">Asked</h2><p id=\"plain\">x</p>"
                 "<p>{{figure:name-length}}, {{figure:highest}}, {{figure:firmware}}, "
                 "{{figure:lowest}}</p><p>{{figure:image}} {{figure:filter}}</p>"
                 "<p>and {{figure:marks}}.</p>"
                 "<p>{{art:di,figure:firmware}}, {{art:tra,entry:*,tolerance,low}}</p>");
    folder.Write("English/terms.html", "<h1>Terms</h1>{{terms}}");
    folder.Write("English/terms.txt",
                 "# comment\ncompensation\tcompensation.html\tcompensation.html#question\n"
                 "tolerance up to {{entry:*,tolerance,high}}\tcompensation.html\n"
                 "plain\tcompensation.html#plain\tcompensation.html\n"
                 "nominal\tcompensation.html#question\n");
}

// A window for every keyword: LS's as its window shows it, the others a
// level alone; SURG's voltage moves with its inductance.
bool readWindow(const std::string &keyword, StepWindow &window, std::string &)
{
    window = {};
    window.keyword = keyword;
    window.title = keyword + " window";
    window.labels = {"Level", "+ in phase", "\u00C4nderung", "mV"};
    window.speedChosen = "Medium";
    // The speed and Measure go without a key in every window; the level
    // answers Alt+L, and in LS the check box of the offset Alt+T.
    window.keys = {
        {IDS_DLG_LEVEL, 'l'}, {IDS_DLG_SPEED, 0}, {IDS_DLG_SPEED_SHORT, 0}, {IDS_DLG_MEASURE, 0}};
    if (keyword == "LS")
        window.keys.push_back({IDS_DLG_USER_OFFSET, 't'});
    WindowEntry level;
    level.edit = 1054;
    level.label = "Level";
    level.labelId = IDS_DLG_LEVEL;
    level.units = {"mV", "V"};
    level.ranged = true;
    level.low = {1.0, "mV"};
    level.high = {5.0, "V"};
    window.entries = {level};
    if (keyword == "LS") {
        // A choice of the window gives the level another unit.
        WindowEntry current = level;
        current.choice = "current";
        current.units = {"mA"};
        window.entries.push_back(current);
        WindowEntry nominal;
        nominal.edit = 1303;
        nominal.label = "Nominal";
        nominal.units = {"nH", "H"};
        nominal.ranged = nominal.nominalRule = true;
        nominal.low = {1.0, "nH"};
        nominal.high = {1000.0, "kH"};
        WindowEntry minus;
        minus.edit = 1211;
        minus.label = "Minus";
        minus.units = {"%"};
        minus.ranged = true;
        minus.low = {0.0, "%"};
        minus.high = {99.99, "%"};
        minus.tolerance = true;
        WindowEntry plus = minus;
        plus.edit = 1212;
        plus.label = "Plus";
        WindowEntry offset;
        offset.edit = 1529;
        offset.label = "User offset";
        offset.labelId = IDS_DLG_USER_OFFSET;
        offset.units = {"nH"};
        offset.ranged = true;
        offset.low = {-1e15, "nH"};
        offset.high = {1e15, "nH"};
        window.entries.insert(window.entries.end(), {nominal, minus, plus, offset});
        window.modes = {{'P', "Nominal and tolerances in %", {"Minus", "Plus"}},
                        {'V', "Lower and upper", {}}};
        window.labels.push_back("Nominal");
    }
    if (keyword == "RESP") {
        // An entry a button of the window checks, not OK.
        WindowEntry added = level;
        added.edit = 1484;
        added.label = "Frequency to add";
        added.labelId = 0;
        added.units = {"Hz", "kHz"};
        added.low = {20.0, "Hz"};
        added.high = {3.0, "MHz"};
        added.checkedBy = "Add";
        window.entries.push_back(added);
    }
    if (keyword == "SURG") {
        window.entries[0].label = "Impulse voltage";
        window.entries[0].labelId = IDS_SURG_VOLTAGE;
        window.entries[0].boundStops = WindowQuantity{125.0, "\u00B5H"};
        window.entries[0].boundBy = "Inductance";
        window.entries[0].bound = {{{1.0, "\u00B5H"}, {137.25, "V"}}, {{1.0, "mH"}, {5.0, "kV"}}};
    }
    return true;
}

// The figures of the job pages, as the program hands them in.
const std::vector<HelpFigure> kFigures = {
    {"name-length", 20},
    {"highest", 1e10 / 1e9, "GOhm"},
    {"firmware", 1.0f, "", 1},
    {"lowest", 0.001f},
    HelpFigure::Word("image", "boot<x>.abs"),
    HelpFigure::PackText("filter", IDS_FILTER_KM7100_FIRMWARE),
    HelpFigure::Characters("marks", "-<."),
};

bool run(const TempFolder &sources,
         const TempFolder &output,
         std::string &error,
         const CHelpGenerator::WindowReader &windows = readWindow)
{
    CHelpGenerator generator;
    const bool made = generator.Run(
        {sources.Path(), TESSEL_LANGUAGES_DIR, TESSEL_STRING_IDS_HEADER, output.Path()},
        windows,
        kFigures,
        error);
    testenv::LoadEnglish();
    return made;
}

bool has(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

TEST(HelpGenerator, MakesTheJobPagesAndAPagePerStepFromTheWindows)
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
    EXPECT_FALSE(has(index, "<p>back</p>")) << index;
    EXPECT_TRUE(has(index, "File \u203A Open...")) << index;
    EXPECT_TRUE(has(index, "<a href=\"step-LS.html\">LS</a>")) << index;
    EXPECT_TRUE(has(index, "<td>Inductance, series</td>")) << index;
    // The figures of the other windows and checks, as the program gives them.
    EXPECT_TRUE(has(output.Read("English/compensation.html"), "<p>20, 10 GOhm, 1.0, 0.001</p>"));
    // A word of the program as it stands, and a pack text in the page's language.
    EXPECT_TRUE(has(output.Read("English/compensation.html"),
                    "<p>boot&lt;x&gt;.abs KM Firmware (*.kmfw)</p>"));
    // A name's characters each set apart, so that the last is no full stop.
    EXPECT_TRUE(has(output.Read("English/compensation.html"),
                    "<p>and <kbd>-</kbd> <kbd>&lt;</kbd> <kbd>.</kbd>.</p>"));
    // A number after a preposition with its article, whatever fills it.
    EXPECT_TRUE(has(output.Read("English/compensation.html"),
                    "<p>dell'1.0, tra lo <span data-fact=\"*,tolerance,low\">0 %</span></p>"));
    // A control the page says goes without a key, named as {{text:}} names
    // it: a label by the label's text, whose choices go without as well.
    EXPECT_TRUE(has(index, "<p>Speed Measure</p>")) << index;
    // A window's access key as the pack marks it.
    EXPECT_TRUE(has(index, "File \u203A Open...</span> <kbd>Alt+F</kbd>")) << index;
    // The windows' figures, each marked with what it states: one entry of
    // one window, or what every window asked agrees on.
    EXPECT_TRUE(has(index,
                    "<p><span data-fact=\"LS,IDS_DLG_USER_OFFSET,units\">nH</span> | <span "
                    "data-fact=\"*,tolerance,range\">0 % \u2026 99.99 %</span> | <span "
                    "data-fact=\"*,IDS_DLG_LEVEL,high\">5 V</span> | <span "
                    "data-fact=\"SURG,IDS_SURG_VOLTAGE,bound-stops\">125 \u00B5H</span></p>"))
        << index;

    // What the window shows, with its units and the bounds as it shows them.
    const std::string ls = output.Read("English/step-LS.html");
    EXPECT_TRUE(has(ls, "<title>LS window</title>")) << ls;
    EXPECT_TRUE(has(ls, "<p>back</p><h1>LS window</h1><p>LS</p>")) << ls;
    EXPECT_TRUE(has(ls, "<tr><td>Level</td><td>mV, V</td><td>1 mV \u2026 5 V</td></tr>")) << ls;
    EXPECT_TRUE(has(ls,
                    "<tr><td>User offset</td><td>nH</td><td>-10<sup>15</sup> nH \u2026 "
                    "10<sup>15</sup> nH</td></tr>"))
        << ls;
    EXPECT_TRUE(has(ls, "<tr><td>Minus</td><td>%</td><td>0 % \u2026 99.99 %</td></tr>")) << ls;
    EXPECT_TRUE(has(ls, "<p>Nominal less Minus, plus Plus</p>")) << ls;
    EXPECT_TRUE(has(ls,
                    "<td>Nominal and tolerances in %</td><td><code>P</code></td><td>mode P, "
                    "less Minus and plus Plus</td>"))
        << ls;
    EXPECT_TRUE(has(ls, "<p>new: <span data-fact=\"speed-chosen\">Medium</span></p>")) << ls;
    EXPECT_TRUE(has(ls, "<pre>LS, VPN, 1.0000, 1.0000k, M, P1, P2,")) << ls;
    // A window without a nominal rule or a moving bound leaves their blocks out.
    const std::string lp = output.Read("English/step-LP.html");
    EXPECT_FALSE(has(lp, " less ")) << lp;
    EXPECT_FALSE(has(lp, " by ")) << lp;
    // An entry a button checks gives no range in the table, but under its button.
    const std::string resp = output.Read("English/step-RESP.html");
    EXPECT_TRUE(has(resp, "<tr><td>Frequency to add</td><td>Hz, kHz</td><td>\u2014</td></tr>"))
        << resp;
    EXPECT_TRUE(has(resp, "<ul><li><b>Frequency to add</b> (Add): 20 Hz \u2026 3 MHz</li>\n</ul>"))
        << resp;
    EXPECT_FALSE(has(ls, "(Add)")) << ls;
    const std::string surg = output.Read("English/step-SURG.html");
    EXPECT_TRUE(has(surg,
                    "<p>Impulse voltage by Inductance</p><tr><td>1 \u00B5H</td><td>137.25 "
                    "V</td></tr>\n<tr><td>1 mH</td><td>5 kV</td></tr>"))
        << surg;
}

// The index: the source's terms with their sections' headings, every label
// of the windows and the step types' names and keywords, filed by letter
// with the terms that start with no letter first.
TEST(HelpGenerator, IndexesTheTermsTheLabelsAndTheStepTypes)
{
    TempFolder sources, output;
    writeSources(sources);
    std::string error;
    ASSERT_TRUE(run(sources, output, error)) << error;
    const std::string terms = output.Read("English/terms.html");
    EXPECT_TRUE(has(terms,
                    "<li>compensation: <a href=\"compensation.html\">Compensation</a>, <a "
                    "href=\"compensation.html#question\">Compensation \u203A Asked</a></li>"))
        << terms;
    EXPECT_TRUE(has(terms, "<li>Inductance, series: <a href=\"step-LS.html\">LS</a></li>"))
        << terms;
    EXPECT_TRUE(has(terms, "<li>LS: <a href=\"step-LS.html\">LS</a></li>")) << terms;
    // A figure taken from the windows, as text.
    EXPECT_TRUE(has(terms,
                    "<li>tolerance up to 99.99 %: <a "
                    "href=\"compensation.html\">Compensation</a></li>"))
        << terms;
    // A page and a section of it without a heading read alike: one link.
    EXPECT_TRUE(has(terms, "<li>plain: <a href=\"compensation.html#plain\">Compensation</a></li>"))
        << terms;
    // One term whatever its case, in the spelling it came first, with the
    // links of both.
    EXPECT_TRUE(has(terms,
                    "<li>nominal: <a href=\"compensation.html#question\">Compensation \u203A "
                    "Asked</a>, <a href=\"step-LS.html\">LS</a></li>"))
        << terms;
    // No unit or button alone: the level's units are no terms.
    EXPECT_FALSE(has(terms, "<li>mV: ")) << terms;
    const size_t level = terms.find("<li>Level: <a href=\"step-ACRT.html\">ACRT</a>, ");
    ASSERT_NE(level, std::string::npos) << terms;
    EXPECT_TRUE(has(terms.substr(level, terms.find("</li>", level) - level), "step-ZBX.html"));
    const size_t symbol = terms.find("<h2 id=\"initial-other\">#</h2>");
    const size_t a = terms.find("<h2 id=\"initial-A\">A</h2>");
    ASSERT_NE(symbol, std::string::npos) << terms;
    EXPECT_LT(symbol, terms.find("<li>+ in phase: "));
    EXPECT_LT(terms.find("<li>+ in phase: "), a);
    // "Änderung" is filed under A.
    EXPECT_LT(a, terms.find("<li>\u00C4nderung: "));
    EXPECT_LT(terms.find("<li>\u00C4nderung: "), terms.find("<h2 id=\"initial-B\">B</h2>"));
}

TEST(HelpTerms, ReadsTermsAndRefusesWhatLeadsNowhere)
{
    CHelpTerms terms;
    std::string error;
    ASSERT_TRUE(
        terms.Parse("# comment\n\n offset \tparameter-windows.html\t step-LS.html#entries\r\n"
                    "\u00C4nderung\tstep-Z.html\n\u00E4nderung\tstep-R.html\tstep-Z.html\n"
                    "Offset\tstep-LP.html\n",
                    error))
        << error;
    // One term whatever its case, accented capitals too, spelt as it came
    // first.
    const std::vector<CHelpTerms::Term> sorted = terms.Sorted();
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].term, "\u00C4nderung");
    EXPECT_EQ(sorted[0].links, (std::vector<std::string>{"step-Z.html", "step-R.html"}));
    EXPECT_EQ(sorted[1].term, "offset");
    EXPECT_EQ(sorted[1].links,
              (std::vector<std::string>{
                  "parameter-windows.html", "step-LS.html#entries", "step-LP.html"}));
    EXPECT_EQ(CHelpTerms::CaseKey("\u00C4\u00D7 mOhm"), "\u00E4\u00D7 mohm");
    const std::pair<const char *, const char *> refused[] = {
        {"offset\n", "line 1: a term needs a tab and a page"},
        {"\tpage.html\n", "line 1: the term is empty"},
        {"# one\noffset\t\n", "line 2: \"\" names no page"},
        {"offset\t#entries\n", "names no page"},
        {"offset\thttp://example.org/x.html\n", "names no page"},
        {"offset\t../English/x.html\n", "names no page"},
    };
    for (const auto &[text, reason] : refused) {
        EXPECT_FALSE(terms.Parse(text, error)) << text;
        EXPECT_TRUE(has(error, reason)) << text << ": " << error;
    }
    EXPECT_EQ(CHelpTerms::Initial("\u00DCbersetzung"), "U");
    EXPECT_EQ(CHelpTerms::Initial("\u00B5H"), "#");
    EXPECT_FALSE(CHelpTerms::IsTerm("+"));
    EXPECT_TRUE(CHelpTerms::IsTerm("+ in phase"));
}

TEST(HelpGenerator, NamesTheSourceOfEveryRefusal)
{
    const auto refused = [](const std::string &file,
                            const std::string &text,
                            const std::string &reason,
                            const CHelpGenerator::WindowReader &windows = readWindow) {
        TempFolder sources, output;
        writeSources(sources);
        if (!file.empty()) {
            std::filesystem::create_directories(
                std::filesystem::path(sources.File(file)).parent_path());
            // The prose grows; any other source is replaced.
            sources.Write(file, (file == "English/steps.txt" ? sources.Read(file) : "") + text);
        }
        std::string error;
        EXPECT_FALSE(run(sources, output, error, windows)) << file;
        EXPECT_TRUE(has(error, reason)) << file << ": " << error;
    };
    refused("English/steps.txt", "[LSS]\nmisspelt\n", "section [LSS] is not used");
    refused("English/about.html",
            "<p>{{text:IDS_NO_SUCH_TEXT}}</p>",
            "about.html: line 1: {{text:IDS_NO_SUCH_TEXT}}: no such text");
    refused("English/about.html", "<p>no heading</p>", "about.html: the page has no <h1> heading");
    refused("Klingon/page.template", "", "Klingon: no language of the program");
    refused(
        "English/terms.txt", "offset\tnowhere.html\n", "terms.txt: offset: no page nowhere.html");
    refused("English/terms.txt",
            "question\tcompensation.html#answer\n",
            "terms.txt: question: compensation.html has no section compensation.html#answer");
    // A page that asks for a rule its window does not state.
    refused("English/step.template",
            "<h1>{{title}}</h1>{{prose}}{{if:modes}}{{modes}}{{end}}{{nominal}}",
            "(CTY): line 1: {{nominal}}: the window has no nominal with percentage tolerances");
    // A mode that shows no entries around a nominal value.
    refused("English/steps.txt",
            "",
            "steps.txt [mode:P]: line 1: {{minus}}: the mode shows no minus and plus entries",
            [](const std::string &keyword, StepWindow &window, std::string &reason) {
                if (!readWindow(keyword, window, reason))
                    return false;
                for (WindowMode &mode : window.modes)
                    mode.tolerances.clear();
                return true;
            });
    // A figure of a window that it does not state, or not as one figure.
    const std::pair<const char *, const char *> facts[] = {
        {"LS,IDS_DLG_USER_OFFSET", "names no keyword, entry and fact"},
        {"XX,IDS_DLG_LEVEL,units", "no window XX"},
        {"LS,IDS_NO_SUCH_TEXT,units", "no such text IDS_NO_SUCH_TEXT"},
        {"LP,IDS_DLG_USER_OFFSET,units", "no window LP has an entry IDS_DLG_USER_OFFSET"},
        {"LS,IDS_DLG_USER_OFFSET,bound-stops", "LS IDS_DLG_USER_OFFSET has no bound that stops"},
        {"LS,IDS_DLG_USER_OFFSET,colour", "no such fact"},
        {"LS,IDS_DLG_LEVEL,units", "the entries asked differ in units: mV, V and mA"},
    };
    for (const auto &[fact, reason] : facts)
        refused("English/about.html", std::string("<h1>About</h1>{{entry:") + fact + "}}", reason);
    refused("English/about.html",
            "<h1>About</h1>{{key:IDS_PANE_PREVIEW_HEADING}}",
            "{{key:IDS_PANE_PREVIEW_HEADING}}: the English text has no access key");
    refused("English/about.html",
            "<h1>About</h1>{{figure:name-lenght}}",
            "{{figure:name-lenght}}: no such figure");
    // A control said to go without a key that a window gives one, or that
    // no window shows.
    refused("English/about.html",
            "<h1>About</h1>{{keyless:IDS_DLG_SPEED,IDS_DLG_LEVEL}}",
            "window gives IDS_DLG_LEVEL the key l");
    refused("English/about.html",
            "<h1>About</h1>{{keyless:IDS_DLG_USER_OFFSET}}",
            "the LS window gives IDS_DLG_USER_OFFSET the key t");
    refused("English/about.html",
            "<h1>About</h1>{{keyless:IDS_DLG_SPEED_LONG}}",
            "no parameter window shows IDS_DLG_SPEED_LONG");
    // An article for what is no number, or for nothing.
    refused("English/about.html",
            "<h1>About</h1>{{art:di,text:IDS_PANE_PREVIEW_HEADING}}",
            "{{art:di,text:IDS_PANE_PREVIEW_HEADING}}: the placeholder writes no number");
    refused("English/about.html",
            "<h1>About</h1>{{art:di}}",
            "{{art:di}}: names no preposition and placeholder");
    // Nobody looks up a number or a unit alone.
    refused("English/terms.txt", "2.46\tcompensation.html\n", "2.46: a number or a unit alone");
    refused("English/terms.txt", "mV\tcompensation.html\n", "mV: a number or a unit alone");
    refused("",
            "",
            "English window of CTY: no window",
            [](const std::string &, StepWindow &, std::string &reason) {
                reason = "no window";
                return false;
            });
}
} // namespace
