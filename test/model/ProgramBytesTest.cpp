// Which bytes a program's lines may hold where, judged by what the reader
// does with them: a fetched program is held to it before it is taken (a
// byte out of place is damage at once), and taken, it is the program its
// file opens to. A letter or a tab where one may stand cannot be told from
// noise in one reply: the link asks again (NoisyFetch).
#include "ProgramBytes.h"
#include "AppContext.h"
#include "Document.h"
#include "LineNoise.h"
#include "ProgramPlace.h"
#include "ProgramRead.h"
#include "ScriptedMessageService.h"
#include "StepTestHelpers.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

namespace programbytestest {

const std::string kTrim = "TRIM, X, **********";

std::string join(const CStringArray &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

void insert(CStringArray &lines, size_t at, const std::string &line)
{
    lines.insert(lines.begin() + static_cast<long>(at), line);
}

// The cases change ProgramPlace::Program() by its lines' indexes: 2 "01",
// 4 "[Part]", 6 the part name, 8 "[Fixture]", 10 the fixture line,
// 12 "[Schematic]", 28 the Listing's TRIM step, 36 "[Custom Text]", 38 its
// flag, 40 its line, 44 the source's line.
struct BytesCase
{
    const char *name;
    std::function<void(CStringArray &)> edit;
    bool holds;
    // What the reader takes from the program that holds, as the file reads;
    // `opens` false: the file does not open.
    std::string part = "TX1042";
    std::string fixture = "ADAPTER 12";
    CStringArray custom = {"NOTE 1"};
    bool opens = true;
};

void PrintTo(const BytesCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProgramBytesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testenv::LoadEnglish());
        testenv::ResetApp();
        TheApp().m_strTesterType = "KM4100";
        TheApp().m_strIniPath = folder.File("Tessel.ini");
    }
    void TearDown() override { testenv::ResetApp(); }

    // The file holding `lines` opened, and the lines taken as a fetch takes
    // them, each by a document of its own, both made before either reads, so
    // that neither starts from a source the other stored in the settings.
    struct BothWays
    {
        ProgramRead opened;
        ProgramRead fetched;
    };
    BothWays ReadBothWays(const CStringArray &lines)
    {
        Document file, fetch;
        file.OnNewDocument();
        fetch.OnNewDocument();
        const std::string path = folder.Write("p.kmp", join(lines));
        BothWays both;
        both.opened = ProgramRead::Of(file, messages, [&] { return file.OnOpenDocument(path); });
        both.fetched = ProgramRead::Of(fetch, messages, [&] { return fetch.TakeProgram(lines); });
        doc.SwapProgram(file);
        return both;
    }

    TempFolder folder;
    ScriptedMessageService messages;
    // The program the file opened to.
    Document doc;
};

class ProgramBytes : public ProgramBytesTest, public testing::WithParamInterface<BytesCase>
{
};

// The lines as they came (a fetch's, with no line ends) are judged by what
// the file's reader does with them: a text a user writes takes every byte
// the reader keeps there, brackets and all, a line the reader passes over
// the code page's letters, and a header spoilt on its way is damage. A
// program that holds is taken as its file opens, and what the reader
// writes back of it passes the same judgement.
TEST_P(ProgramBytes, AreJudgedByWhatTheReaderDoesWithThem)
{
    const BytesCase &c = GetParam();
    CStringArray lines = ProgramPlace::Program();
    c.edit(lines);
    EXPECT_EQ(CProgramBytes::HoldsOnlyItsBytes(lines), c.holds);
    if (!c.holds)
        return;
    const BothWays both = ReadBothWays(lines);
    EXPECT_EQ(both.fetched, both.opened);
    ASSERT_EQ(both.opened.ok, c.opens);
    if (!c.opens)
        return;
    EXPECT_TRUE(both.opened.messages.empty());
    EXPECT_EQ(doc.m_strPartName, c.part);
    EXPECT_EQ(doc.m_strFixture, c.fixture);
    EXPECT_EQ(doc.m_arCustomText, c.custom);
    CStringArray written;
    doc.WriteProgram(written);
    EXPECT_TRUE(CProgramBytes::HoldsOnlyItsBytes(written));
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    ProgramBytes,
    testing::Values(
        // The custom text's own writer cuts a line after its first "]".
        BytesCase{"AUnitInBracketsEndsATextLine",
                  [](CStringArray &l) {
                      l[40] = "Strom [\xB5"
                              "A]";
                  },
                  true,
                  "TX1042",
                  "ADAPTER 12",
                  {"Strom [\xB5"
                   "A]"}},
        BytesCase{"TextOfTheCodePageAfterABracketedLine",
                  [](CStringArray &l) {
                      l[40] = "Strom [mA]";
                      insert(l,
                             41,
                             "Gr\xFC\xDF"
                             "e, Ma\xDF");
                  },
                  true,
                  "TX1042",
                  "ADAPTER 12",
                  {"Strom [mA]",
                   "Gr\xFC\xDF"
                   "e, Ma\xDF"}},
        BytesCase{"APartNameInBrackets",
                  [](CStringArray &l) {
                      l[6] = "PR\xDC"
                             "FLING [\xB5]";
                  },
                  true,
                  "PR\xDC"
                  "FLING [\xB5]"},
        BytesCase{"AFixtureLineInBrackets",
                  [](CStringArray &l) { l[10] = "ADAPTER [\xFC]"; },
                  true,
                  "TX1042",
                  "ADAPTER [\xFC]"},
        BytesCase{"ATextLineBeginningWithABracket",
                  [](CStringArray &l) {
                      l[40] = "[1] Strom";
                      insert(l,
                             41,
                             "Gr\xFC\xDF"
                             "e");
                  },
                  true,
                  "TX1042",
                  "ADAPTER 12",
                  {"[1]",
                   "Gr\xFC\xDF"
                   "e"}},
        // No header ends the custom text: only an empty line does.
        BytesCase{"ATextLineThatReadsAsAHeader",
                  [](CStringArray &l) { l[40] = "[External Source]"; },
                  true,
                  "TX1042",
                  "ADAPTER 12",
                  {"[External Source]"}},
        BytesCase{"ASourceNameOfTheCodePage",
                  [](CStringArray &l) { l[44] = "AMP \xC4,0,0,0,0,50,C,20"; },
                  true},
        // What the reader drops, a comment or what follows a "]", may hold
        // the code page's characters.
        BytesCase{"ACommentOfTheCodePageAfterAStep",
                  [](CStringArray &l) {
                      l[28] = kTrim
                              + " ; Pr\xFC"
                                "fung";
                  },
                  true},
        BytesCase{"TextOfTheCodePageDroppedAfterABracket",
                  [](CStringArray &l) {
                      l[40] = "Strom [\xB5"
                              "A] \xE4lter";
                  },
                  true,
                  "TX1042",
                  "ADAPTER 12",
                  {"Strom [\xB5"
                   "A]"}},
        // A top bit flipped in a field the reader takes is noise, beside
        // texts in brackets as anywhere.
        BytesCase{
            "TopBitInAStep", [](CStringArray &l) { l[28] = "TRIM, X, *****\xAA****"; }, false},
        BytesCase{"TopBitInTheNumbersOfASource",
                  [](CStringArray &l) { l[44] = "AMP,0,0,0,0,5\xB0,C,20"; },
                  false},
        // A line that ends the steps' reading is read as the file holding it
        // is: the reader passes over it and all that follows it.
        BytesCase{"ALineWithABracketAmongTheSteps",
                  [](CStringArray &l) { insert(l, 29, "TR\xC9M [1]"); },
                  true,
                  "TX1042",
                  "ADAPTER 12",
                  {}},
        BytesCase{"ASpoiltDefinition", [](CStringArray &l) { l[2] = "0\xB1"; }, true},
        // A control character or a byte the code page leaves unassigned is
        // noise wherever it stands.
        BytesCase{"ControlCharacterInABracketedText",
                  [](CStringArray &l) {
                      l[40] = "Strom [\x01"
                              "A]";
                  },
                  false},
        BytesCase{"ControlCharacterInAHeader",
                  [](CStringArray &l) { l[36] = "[Custom\x1BText]"; },
                  false},
        BytesCase{"UnassignedByteInAText", [](CStringArray &l) { l[6] = "TX\x81"; }, false},
        BytesCase{"UnassignedByteDroppedAfterABracket",
                  [](CStringArray &l) { l[40] = "Strom [mA]\x8D"; },
                  false},
        BytesCase{
            "ControlCharacterInAComment", [](CStringArray &l) { l[28] = kTrim + ";\x7F"; }, false}),
    [](const testing::TestParamInfo<BytesCase> &info) { return std::string(info.param.name); });

class PlaceOfAProgram : public ProgramBytesTest, public testing::WithParamInterface<ProgramPlace>
{
};

// Every kind of line the reader knows: the code page's letters pass where
// the reader takes a text or passes over what stands there, and the lines
// that hold them are taken as their file opens, whether it opens or not;
// where it takes a field, they are noise, though the file opens. A control
// character and a byte the code page leaves unassigned are noise everywhere.
TEST_P(PlaceOfAProgram, HoldsTheCodePagesLettersWhereTheReaderDoes)
{
    const ProgramPlace &place = GetParam();
    const CStringArray lines = place.With(ProgramPlace::kLetters);
    EXPECT_EQ(CProgramBytes::HoldsOnlyItsBytes(lines), place.letters);
    const BothWays both = ReadBothWays(lines);
    EXPECT_EQ(both.opened.ok, place.opens);
    if (place.letters) {
        EXPECT_EQ(both.fetched, both.opened);
    }
    for (const char *noise : {"\x01", "\x1B", "\x7F", "\x81", "\x8D", "\x8F", "\x90", "\x9D"}) {
        EXPECT_FALSE(CProgramBytes::HoldsOnlyItsBytes(
            place.With(ProgramPlace::kLetters.substr(0, 8) + noise)))
            << testing::PrintToString(std::string(noise));
    }
}

INSTANTIATE_TEST_SUITE_P(Places,
                         PlaceOfAProgram,
                         testing::ValuesIn(ProgramPlace::All()),
                         [](const testing::TestParamInfo<ProgramPlace> &info) {
                             return std::string(info.param.name);
                         });

// A line longer than the reader's piece reads as several, fetched as in its
// file: a line of custom text of 300 characters is two, one of 255 leaves
// its line end behind as an empty line that ends the text, and a step of
// 300 characters, a long comment on it too, is refused with the rest of its
// program.
TEST_F(ProgramBytesTest, ALongLineIsReadAsItsFileReadsIt)
{
    struct Case
    {
        const char *name;
        std::function<void(CStringArray &)> edit;
        bool opens;
        CStringArray custom;
    };
    const std::string long300 = "Gr\xFC\xDF"
                                "e "
                                + std::string(295, 'x');
    const Case cases[] = {
        {"TextOf300",
         [&](CStringArray &l) { l[40] = long300; },
         true,
         {long300.substr(0, 255), long300.substr(255)}},
        {"TextOf255ThenMore",
         [&](CStringArray &l) {
             l[40] = long300.substr(0, 255);
             insert(l, 41, "NOTE 2");
         },
         true,
         {long300.substr(0, 255)}},
        {"StepOf300",
         [](CStringArray &l) { l[28] = kTrim + std::string(281, ' ') + "x"; },
         false,
         {}},
        // A long comment of the code page's letters on a step: its rest reads
        // as a line of its own, which no step reads; no noise in it.
        {"StepOf300WithAComment",
         [](CStringArray &l) {
             l[28] = kTrim + " ; " + std::string(250, 'x')
                     + " Gr\xFC\xDF"
                       "e";
         },
         false,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CStringArray lines = ProgramPlace::Program();
        c.edit(lines);
        ASSERT_TRUE(CProgramBytes::HoldsOnlyItsBytes(lines));
        const BothWays both = ReadBothWays(lines);
        EXPECT_EQ(both.fetched, both.opened);
        EXPECT_EQ(both.opened.ok, c.opens);
        EXPECT_EQ(doc.m_arCustomText, c.custom);
    }
}

// A section's header, the text's flag or a connection with a byte of it
// spoilt by noise (a top bit flipped, a byte replaced) is a line no field
// reads as: the reader passes over it, so one reply cannot tell it from a
// line made elsewhere. It holds, the link asks again, and a program whose
// replies agree on it is taken as its file opens, whether that opens or
// not, with the file's messages.
TEST_F(ProgramBytesTest, ASpoiltWordIsTakenAsItsFileReadsIt)
{
    const std::pair<size_t, const char *> cases[] = {
        {36, "[Custom T\xE5xt]"},
        {36,
         "\xDB"
         "Custom Text]"},
        {38, "TRU\xC5"},
        {4, "[P\xE1rt]"},
        {8, "[\xC6ixture]"},
        {42, "[External Source\xDD"},
        {12,
         "\xDB"
         "Schematic]"},
        {14, "\xFE, L, 1, P1, 1"},
    };
    for (const auto &[at, line] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(line)));
        CStringArray lines = ProgramPlace::Program();
        lines[at] = line;
        ASSERT_TRUE(CProgramBytes::HoldsOnlyItsBytes(lines));
        const BothWays both = ReadBothWays(lines);
        EXPECT_EQ(both.fetched, both.opened);
    }
}

// Letters of the code page in the texts a user writes, the content of
// "[Definition]", which is never interpreted, and a tab wherever it stands
// pass the check: a program made elsewhere holding them is fetched (asked
// for twice), as its file opens.
TEST_F(ProgramBytesTest, LettersAndTabsWhereTheyMayStandPass)
{
    const CStringArray program = NoiseSample::All().front().lines;
    struct Case
    {
        const char *name;
        const char *line; // replaced
        const char *by;
    };
    const Case cases[] = {
        // A line of letters alone, taken out, would end the custom text
        // before the line that ends it: the reader would take less.
        {"ATextLineOfLettersAlone", "NOTE 1", "\xB0\xB1"},
        {"APartNameOfLettersAlone", "TX1042", "\xC4\xD6\xDC"},
        {"AFixtureLineOfLettersAlone", "ADAPTER 12", "\xA7"},
        {"TheDefinitionsContent", "01", "0\xB1"},
        {"ATabBesideABlankInAStep", "TRIM, X, **********", "TRIM,\t X, **********"},
        {"ATabAfterAConnection", "1, L, 1, P1, 1", "1, L, 1, P1, 1\t"},
        {"ATabAfterASource",
         "AMP,0,0.000000,0.000000,0.000000,50.000000,C,20.000000,0",
         "AMP,0,0.000000,0.000000,0.000000,50.000000,C,20.000000,0\t"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CStringArray lines = program;
        const auto at = std::find(lines.begin(), lines.end(), c.line);
        ASSERT_NE(at, lines.end());
        *at = c.by;
        EXPECT_TRUE(CProgramBytes::HoldsOnlyItsBytes(lines));
    }
}

// Every program the writer writes, of every step type, passes as it was
// written.
TEST(ProgramBytesWritten, EveryStepTypeAndSamplePassesAsWritten)
{
    ASSERT_TRUE(testenv::LoadEnglish());
    testenv::ResetApp();
    TheApp().m_strTesterType = "KM7100";
    ScriptedMessageService messages;
    TempFolder folder;
    TheApp().m_strIniPath = folder.File("Tessel.ini");
    Document doc;
    doc.OnNewDocument();
    for (const char *file : {"TX1042.kmp", "TX7100.kmp", "LongLists.kmp"}) {
        ASSERT_TRUE(doc.OnOpenDocument(testenv::DataPath(file))) << file;
        CStringArray written;
        doc.WriteProgram(written);
        EXPECT_TRUE(CProgramBytes::HoldsOnlyItsBytes(written)) << file;
    }
    doc.DeleteContents();
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"), std::ios::binary);
    for (std::string line; std::getline(in, line);)
        ASSERT_TRUE(doc.m_TestContainer.AddTestFromLine(steptest::KeywordOf(line), line, 0));
    CStringArray written;
    doc.WriteProgram(written);
    EXPECT_TRUE(CProgramBytes::HoldsOnlyItsBytes(written));
    testenv::ResetApp();
}

} // namespace programbytestest
