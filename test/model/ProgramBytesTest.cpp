// Which bytes a program's lines may hold where, judged as the reader reads
// them: a fetched program is held to it before it is taken.
#include "AppContext.h"
#include "Document.h"
#include "ScriptedMessageService.h"
#include "StepTestHelpers.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace programbytestest {

const std::string kTrim = "TRIM, X, **********";

// A program with every section that holds a text; the numbers in the
// comments are the lines' indexes.
const CStringArray kProgram = {
    "[Definition]",
    "",
    "01", // 2
    "",
    "[Part]", // 4
    "",
    "TX1042", // 6
    "",
    "[Fixture]",
    "",
    "ADAPTER 12", // 10
    "",
    "[Schematic]",
    "",
    "1, L, 1, P1, 1",
    "1, L, 1, P2, 2",
    "",
    "[Header]",
    "",
    "00000000000010",
    "",
    "[Bins]",
    "",
    "[Listing]",
    "",
    "ACRT, XN, 1.5000k, 50.000, 2.0000, P1 , P2 , 0.0000, 5.0000m, **********",
    kTrim, // 26
    "",
    "[Custom Text]", // 28
    "",
    "TRUE", // 30
    "",
    "NOTE 1", // 32
    "",
    "[External Source]",
    "",
    "AMP,0,0,0,0,50,C,20", // 36
    "",
};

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

struct BytesCase
{
    const char *name;
    std::function<void(CStringArray &)> edit;
    bool holds;
    // What the reader takes from the program that holds, as the file reads.
    std::string part = "TX1042";
    std::string fixture = "ADAPTER 12";
    CStringArray custom = {"NOTE 1"};
};

void PrintTo(const BytesCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProgramBytes : public testing::TestWithParam<BytesCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testenv::LoadEnglish());
        testenv::ResetApp();
        TheApp().m_strTesterType = "KM4100";
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        doc = std::make_unique<Document>();
        doc->OnNewDocument();
    }
    void TearDown() override { testenv::ResetApp(); }

    TempFolder folder;
    ScriptedMessageService messages;
    std::unique_ptr<Document> doc;
};

// The lines as they came (a fetch's, with no line ends) are judged by what
// the file's reader takes of them: a text a user writes takes every byte
// the reader keeps there, brackets and all, and what the reader writes back
// of a program it took passes the same judgement.
TEST_P(ProgramBytes, AreJudgedWhereTheReaderTakesThem)
{
    const BytesCase &c = GetParam();
    CStringArray lines = kProgram;
    c.edit(lines);
    EXPECT_EQ(CKM4100TestProgramDocument::HoldsOnlyItsBytes(lines), c.holds);
    if (!c.holds)
        return;
    ASSERT_TRUE(doc->OnOpenDocument(folder.Write("p.kmp", join(lines))));
    EXPECT_TRUE(messages.Ids().empty());
    EXPECT_EQ(doc->m_strPartName, c.part);
    EXPECT_EQ(doc->m_strFixture, c.fixture);
    EXPECT_EQ(doc->m_arCustomText, c.custom);
    CStringArray written;
    doc->WriteProgram(written);
    EXPECT_TRUE(CKM4100TestProgramDocument::HoldsOnlyItsBytes(written));
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    ProgramBytes,
    testing::Values(
        // The custom text's own writer cuts a line after its first "]".
        BytesCase{"AUnitInBracketsEndsATextLine",
                  [](CStringArray &l) {
                      l[32] = "Strom [\xB5"
                              "A]";
                  },
                  true,
                  "TX1042",
                  "ADAPTER 12",
                  {"Strom [\xB5"
                   "A]"}},
        BytesCase{"TextOfTheCodePageAfterABracketedLine",
                  [](CStringArray &l) {
                      l[32] = "Strom [mA]";
                      insert(l,
                             33,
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
                      l[32] = "[1] Strom";
                      insert(l,
                             33,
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
                  [](CStringArray &l) { l[32] = "[External Source]"; },
                  true,
                  "TX1042",
                  "ADAPTER 12",
                  {"[External Source]"}},
        BytesCase{"ASourceNameOfTheCodePage",
                  [](CStringArray &l) { l[36] = "AMP \xC4,0,0,0,0,50,C,20"; },
                  true},
        // What the reader drops, a comment or what follows a "]", may hold
        // the code page's characters.
        BytesCase{"ACommentOfTheCodePageAfterAStep",
                  [](CStringArray &l) {
                      l[26] = kTrim
                              + " ; Pr\xFC"
                                "fung";
                  },
                  true},
        BytesCase{"TextOfTheCodePageDroppedAfterABracket",
                  [](CStringArray &l) {
                      l[32] = "Strom [\xB5"
                              "A] \xE4lter";
                  },
                  true,
                  "TX1042",
                  "ADAPTER 12",
                  {"Strom [\xB5"
                   "A]"}},
        // A top bit flipped, a control character, a byte the code page
        // leaves unassigned: noise, in a bracketed line as in any other.
        BytesCase{
            "TopBitInAStep", [](CStringArray &l) { l[26] = "TRIM, X, *****\xAA****"; }, false},
        BytesCase{"TopBitInABracketedLineAmongTheSteps",
                  [](CStringArray &l) { insert(l, 27, "TR\xC9M [1]"); },
                  false},
        BytesCase{
            "TopBitInTheTextsHeader", [](CStringArray &l) { l[28] = "[Custom T\xE5xt]"; }, false},
        BytesCase{"TopBitInTheBracketOfTheTextsHeader",
                  [](CStringArray &l) {
                      l[28] = "\xDB"
                              "Custom Text]";
                  },
                  false},
        BytesCase{
            "TopBitInTheHeaderOfThePartName", [](CStringArray &l) { l[4] = "[P\xE1rt]"; }, false},
        // A spoilt header is no header: the section before it runs on, and
        // holds more than its one text.
        BytesCase{"TopBitInTheHeaderAfterThePartName",
                  [](CStringArray &l) { l[8] = "[\xC6ixture]"; },
                  false},
        BytesCase{"TopBitInTheBracketAfterAFixtureOfTheCodePage",
                  [](CStringArray &l) {
                      l[10] = "ADAPTER [\xFC]";
                      l[12] = "\xDB"
                              "Schematic]";
                  },
                  false},
        BytesCase{"TopBitInTheDefinition", [](CStringArray &l) { l[2] = "0\xB1"; }, false},
        BytesCase{"TopBitInTheFlagOfTheText", [](CStringArray &l) { l[30] = "TRU\xC5"; }, false},
        BytesCase{"TopBitInTheNumbersOfASource",
                  [](CStringArray &l) { l[36] = "AMP,0,0,0,0,5\xB0,C,20"; },
                  false},
        BytesCase{"ControlCharacterInABracketedText",
                  [](CStringArray &l) {
                      l[32] = "Strom [\x01"
                              "A]";
                  },
                  false},
        BytesCase{"ControlCharacterInAHeader",
                  [](CStringArray &l) { l[28] = "[Custom\x1BText]"; },
                  false},
        BytesCase{"UnassignedByteInAText", [](CStringArray &l) { l[6] = "TX\x81"; }, false},
        BytesCase{"UnassignedByteDroppedAfterABracket",
                  [](CStringArray &l) { l[32] = "Strom [mA]\x8D"; },
                  false},
        BytesCase{
            "ControlCharacterInAComment", [](CStringArray &l) { l[26] = kTrim + ";\x7F"; }, false}),
    [](const testing::TestParamInfo<BytesCase> &info) { return std::string(info.param.name); });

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
        EXPECT_TRUE(CKM4100TestProgramDocument::HoldsOnlyItsBytes(written)) << file;
    }
    doc.DeleteContents();
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"), std::ios::binary);
    for (std::string line; std::getline(in, line);)
        ASSERT_TRUE(doc.m_TestContainer.AddTestFromLine(steptest::KeywordOf(line), line, 0));
    CStringArray written;
    doc.WriteProgram(written);
    EXPECT_TRUE(CKM4100TestProgramDocument::HoldsOnlyItsBytes(written));
    testenv::ResetApp();
}

} // namespace programbytestest
