/*
 * Tests that Document's program file reader and writer agree. A program built in memory writes the
 * example file's lines byte for byte, files load and save back unchanged, and edited copies of the
 * example either load or fail with a message naming the section that failed. Each fixture test
 * starts from a fresh Document with English strings loaded, a KM4100 tester type and a settings
 * file in a temporary folder. The messages the document shows are checked through the
 * ScriptedMessageService by id and extra text. Other tests cover line splitting, stripping, name
 * characters, and saves that must fail without touching the old file.
 */
#include "AppContext.h"
#include "Document.h"
#include "FileIO.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "ProgramLines.h"
#include "SafeFormat.h"
#include "ScriptedMessageService.h"
#include "StepTestHelpers.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"
#include "TesterModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace programfiletest {

// WritesTheExampleFileByteForByte writes this line back unchanged, so its field spacing, including
// the blank before the comma after each name list, is the writer's own form.
const std::string kAcrt
    = "ACRT, XN, 1.5000k, 50.000, 2.0000, P1 P2 , S1 S2 , 0.0000, 5.0000m, **********";
const std::string kTrim = "TRIM, X, **********";

// The lines of test/data/TX1042.kmp.
const CStringArray kExample = {"[Definition]",
                               "",
                               "01",
                               "",
                               "[Part]",
                               "",
                               "TX1042",
                               "",
                               "[Fixture]",
                               "",
                               "ADAPTER 12",
                               "",
                               "[Schematic]",
                               "",
                               "1, L, 1, P1, 1",
                               "1, L, 1, P2, 2",
                               "1, R, 2, S1, 3",
                               "1, R, 2, S2, 4",
                               "",
                               "[Header]",
                               "",
                               "00000000000010",
                               "",
                               "[Bins]",
                               "",
                               "[Listing]",
                               "",
                               kAcrt,
                               kTrim,
                               "",
                               "[Custom Text]",
                               "",
                               "FALSE",
                               ""};

// Puts a CRLF after every line, the last one included, so the text equals a file on disk such as
// TX1042.kmp; the 34 lines of kExample give a file that ends with the CRLF of an empty line.
std::string join(const CStringArray &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

// The whole content of a file in the test data folder, compared against what a save writes.
std::string fixtureText(const std::string &name)
{
    std::string content;
    fileio::ReadFile(testenv::DataPath(name), content);
    return content;
}

// An ACRT line of exactly 300 characters that reads whole.
std::string acrtLine300()
{
    // Forty "P1 " make 120 characters and thirty-eight "S1 " make 114. With the 35 fixed
    // characters before them, the 2 of the comma between and the 29 after, the line is 35 + 120 +
    // 2 + 114 + 29 = 300. That is longer than the 255-character piece the line reader takes, so a
    // file holding it reads as two lines.
    std::string high, low;
    for (int i = 0; i < 40; ++i)
        high += "P1 ";
    for (int i = 0; i < 38; ++i)
        low += "S1 ";
    return "ACRT, XN, 1.5000k, 50.000, 2.0000, " + high + ", " + low
           + ", 0.0000, 5.0000m, **********";
}

class ProgramFile : public testing::Test
{
protected:
    // The tester type is set before the document is made, and the settings file lives in the
    // temporary folder, so no test reads or writes settings outside it.
    void SetUp() override
    {
        ASSERT_TRUE(testenv::LoadEnglish());
        testenv::ResetApp();
        TheApp().m_strTesterType = CTesterModels::kKM4100;
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        doc = std::make_unique<Document>();
        doc->OnNewDocument();
        // Cleared after OnNewDocument so that only messages from the test's own steps are counted.
        messages.Clear();
    }
    // Resets the application so the tester type and settings path a test sets do not carry into
    // the next test.
    void TearDown() override { testenv::ResetApp(); }

    // Builds the program of the example file.
    void buildExample()
    {
        // Sets the same fields a load of TX1042.kmp sets: the four connections in the order of the
        // example's schematic lines, then the two steps added to list 0, the Listing.
        doc->m_strPartName = "TX1042";
        doc->m_strFixture = "ADAPTER 12";
        doc->m_Fixture.AddConnection(1, "P1", 'L', 1, 1);
        doc->m_Fixture.AddConnection(1, "P2", 'L', 2, 1);
        doc->m_Fixture.AddConnection(2, "S1", 'R', 3, 1);
        doc->m_Fixture.AddConnection(2, "S2", 'R', 4, 1);
        ASSERT_TRUE(doc->m_TestContainer.AddTestFromLine("ACRT", kAcrt, 0));
        ASSERT_TRUE(doc->m_TestContainer.AddTestFromLine("TRIM", kTrim, 0));
    }

    // WriteProgram fills lines without the line ends a save adds, which is why the result compares
    // to kExample and not to the file text.
    CStringArray written() const
    {
        CStringArray lines;
        doc->WriteProgram(lines);
        return lines;
    }

    // Writes the text to load.kmp in the temporary folder, replacing the previous one, and returns
    // what OnOpenDocument returns; any messages stay in messages.
    bool load(const std::string &text)
    {
        return doc->OnOpenDocument(folder.Write("load.kmp", text));
    }

    TempFolder folder;
    ScriptedMessageService messages;
    std::unique_ptr<Document> doc;
};

TEST_F(ProgramFile, WritesTheExampleFileByteForByte)
{
    // Three checks: the lines in memory, the saved file against the data file, and kExample
    // against the data file, so the constant stays true to the file.
    buildExample();
    EXPECT_EQ(written(), kExample);
    ASSERT_TRUE(doc->SaveProgramFile(folder.File("TX1042.kmp")));
    EXPECT_EQ(folder.Read("TX1042.kmp"), fixtureText("TX1042.kmp"));
    EXPECT_EQ(join(kExample), fixtureText("TX1042.kmp"));
}

TEST_F(ProgramFile, ExampleLoadsAndSavesBackUnchanged)
{
    // The load must raise no message at all; GetCount(0) is the Listing's step count.
    ASSERT_TRUE(doc->OnOpenDocument(testenv::DataPath("TX1042.kmp")));
    EXPECT_TRUE(messages.Ids().empty());
    EXPECT_TRUE(doc->m_bLoaded);
    EXPECT_EQ(doc->m_strPartName, "TX1042");
    EXPECT_EQ(doc->m_strFixture, "ADAPTER 12");
    EXPECT_EQ(doc->m_strFileName, "TX1042.kmp");
    EXPECT_EQ(doc->m_Fixture.GetSize(), 4);
    EXPECT_EQ(doc->m_TestContainer.GetCount(0), 2);
    // Saving under another name gives the same bytes, so reading keeps everything the writer
    // needs.
    ASSERT_TRUE(doc->SaveProgramFile(folder.File("again.kmp")));
    EXPECT_EQ(folder.Read("again.kmp"), fixtureText("TX1042.kmp"));
}

TEST_F(ProgramFile, EverySectionRoundTripsOnTheKM7100)
{
    // Audit and Diagnostic lists, a second header line, custom text and an external source.
    TheApp().m_strTesterType = CTesterModels::kKM7100;
    // Lists 1 and 2 are the Audit and Diagnostic lists, one step each; m_strAudit holds the value
    // line that follows [Audit].
    ASSERT_TRUE(doc->OnOpenDocument(testenv::DataPath("TX7100.kmp")));
    EXPECT_TRUE(messages.Ids().empty());
    EXPECT_EQ(doc->m_TestContainer.GetCount(1), 1);
    EXPECT_EQ(doc->m_TestContainer.GetCount(2), 1);
    EXPECT_EQ(doc->m_strAudit, "12");
    EXPECT_EQ(doc->m_strHeader2, "1,2,3,4.5");
    EXPECT_TRUE(doc->m_bCustomText);
    EXPECT_EQ(doc->m_arCustomText, (CStringArray{"FIRST NOTE", "", "LAST NOTE (2)"}));
    ASSERT_NE(doc->GetSelectedSource(), nullptr);
    EXPECT_EQ(doc->GetSelectedSource()->m_strName, "AMP1");
    ASSERT_TRUE(doc->SaveProgramFile(folder.File("again.kmp")));
    EXPECT_EQ(folder.Read("again.kmp"), fixtureText("TX7100.kmp"));
}

TEST_F(ProgramFile, WhichListsAreWritten)
{
    buildExample();
    // The same TRIM step goes to lists 1 and 2, so on a KM7100 each list gets its own section, and
    // [Audit] is followed by its value line, here the default 10.
    ASSERT_TRUE(doc->m_TestContainer.AddTestFromLine("TRIM", kTrim, 1));
    ASSERT_TRUE(doc->m_TestContainer.AddTestFromLine("TRIM", kTrim, 2));
    // Takes the written lines from [Listing] up to [Custom Text], the part that the tester type
    // changes.
    auto listSections = [&] {
        const CStringArray lines = written();
        const auto from = std::find(lines.begin(), lines.end(), "[Listing]");
        const auto to = std::find(lines.begin(), lines.end(), "[Custom Text]");
        return CStringArray(from, to);
    };

    TheApp().m_strTesterType = CTesterModels::kKM7100;
    EXPECT_EQ(listSections(),
              (CStringArray{"[Listing]",
                            "",
                            kAcrt,
                            kTrim,
                            "",
                            "[Audit]",
                            "",
                            "10",
                            "",
                            kTrim,
                            "",
                            "[Diagnostic]",
                            "",
                            kTrim,
                            ""}));

    // Any other model takes the first list that holds tests.
    TheApp().m_strTesterType = CTesterModels::kKM4100;
    EXPECT_EQ(listSections(), (CStringArray{"[Listing]", "", kAcrt, kTrim, ""}));
    // With list 0 emptied, the first list that holds tests is list 1: it is written in the Audit
    // form, and [Listing] stays as an empty header.
    doc->m_TestContainer.RemoveTest(0, 0);
    EXPECT_EQ(listSections(), (CStringArray{"[Listing]", "", "[Audit]", "", "10", "", kTrim, ""}));
    TheApp().m_strTesterType = "km7100"; // compared exactly
    EXPECT_EQ(listSections(), (CStringArray{"[Listing]", "", "[Audit]", "", "10", "", kTrim, ""}));
}

TEST_F(ProgramFile, SecondHeaderLineFollowsTheNinthOption)
{
    buildExample();
    doc->m_strHeader2 = "1,2,3,4";
    auto headerLines = [&] {
        const CStringArray lines = written();
        const auto from = std::find(lines.begin(), lines.end(), "[Header]");
        const auto to = std::find(lines.begin(), lines.end(), "[Bins]");
        return CStringArray(from, to);
    };
    // The ninth character, index 8, is 1, so the line from m_strHeader2 follows the options line.
    doc->m_strHeaderOptions = "00000000100010";
    EXPECT_EQ(headerLines(), (CStringArray{"[Header]", "", "00000000100010", "1,2,3,4", ""}));
    // Here the 1 is the eighth character and there is no ninth, so no second line is written.
    doc->m_strHeaderOptions = "00000001";
    EXPECT_EQ(headerLines(), (CStringArray{"[Header]", "", "00000001", ""}));
}

TEST_F(ProgramFile, ShortHeaderOptionStringFromAFileIsNeverReadPastItsEnd)
{
    CStringArray lines = kExample;
    lines[21] = "0001";
    ASSERT_TRUE(load(join(lines)));
    EXPECT_EQ(doc->m_strHeaderOptions, "0001");
    ASSERT_TRUE(doc->SaveProgramFile(folder.File("again.kmp")));
    EXPECT_EQ(folder.Read("again.kmp"), join(lines));
}

TEST_F(ProgramFile, CustomTextSection)
{
    // kExample without its last four lines ends at the empty line after the steps; the custom text
    // section is then added again with the flag TRUE.
    CStringArray lines(kExample.begin(), kExample.end() - 4);
    for (const char *line : {"[Custom Text]", "", "TRUE", "", "*", "NOTE 1"})
        lines.push_back(line);
    ASSERT_TRUE(load(join(lines)));
    // A line holding only * reads back as an empty text line.
    EXPECT_TRUE(doc->m_bCustomText);
    EXPECT_EQ(doc->m_arCustomText, (CStringArray{"", "NOTE 1"}));

    // Custom text is written through the comment and bracket rules of the reader.
    doc->m_arCustomText = {"KEEP DRY; NOT SHOWN", "[TAG] NOT SHOWN", ""};
    // Writing drops the comment after ';' and everything after the first ']', and writes the empty
    // line as *.
    const CStringArray out = written();
    EXPECT_EQ(CStringArray(out.end() - 3, out.end()), (CStringArray{"KEEP DRY", "[TAG]", "*"}));
}

// A line that stripping empties was written empty, and on reading an empty
// line ends the custom text: the lines after it were lost.
TEST_F(ProgramFile, CustomTextLineEmptiedByStrippingIsWrittenAsStar)
{
    buildExample();
    doc->m_bCustomText = true;
    doc->m_arCustomText = {"FIRST", "; only a comment", "LAST"};
    const CStringArray out = written();
    EXPECT_EQ(CStringArray(out.end() - 3, out.end()), (CStringArray{"FIRST", "*", "LAST"}));
    ASSERT_TRUE(doc->SaveProgramFile(folder.File("TX1042.kmp")));
    // Opening the saved file replaces the document's text: the comment line comes back empty, not
    // with its words.
    ASSERT_TRUE(doc->OnOpenDocument(folder.File("TX1042.kmp")));
    EXPECT_EQ(doc->m_arCustomText, (CStringArray{"FIRST", "", "LAST"}));
}

// A list of 1000 steps failed the load with only "- Tests".
TEST_F(ProgramFile, TheLoadMessageNamesTheLimitOf999StepsPerList)
{
    // kExample without its last five lines ends after the TRIM step; 997 more TRIM steps, added to
    // the ACRT and the first TRIM, make 999 in the Listing.
    CStringArray lines(kExample.begin(), kExample.end() - 5);
    lines.insert(lines.end(), 997, kTrim); // after the ACRT and TRIM steps of the example
    // The empty line after the steps and the custom text section, added back after the steps.
    const CStringArray tail(kExample.end() - 5, kExample.end());
    CStringArray full = lines;
    full.insert(full.end(), tail.begin(), tail.end());
    ASSERT_TRUE(load(join(full)));
    EXPECT_EQ(doc->m_TestContainer.GetCount(0), 999);

    // One more step makes 1000: the load fails with one message whose extra names the Tests
    // section and the limit.
    lines.push_back(kTrim);
    lines.insert(lines.end(), tail.begin(), tail.end());
    messages.Clear();
    EXPECT_FALSE(load(join(lines)));
    ASSERT_EQ(messages.Ids(), std::vector<int>{61238});
    EXPECT_EQ(messages.Messages()[0].extra, "- Tests\nA test list holds at most 999 steps.");
}

// One edit of kExample by line index, and the string id of the section the failed load must name.
struct LoadCase
{
    const char *name;
    std::function<void(CStringArray &)> edit;
    int failedSection; // 0: the program loads
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const LoadCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProgramFileLoad : public ProgramFile, public testing::WithParamInterface<LoadCase>
{
};

TEST_P(ProgramFileLoad, LoadsOrNamesTheFailedSection)
{
    CStringArray lines = kExample;
    GetParam().edit(lines);
    // The edited lines go through a real file, so the reader sees them as it sees a user's file.
    const bool loaded = load(join(lines));
    EXPECT_EQ(loaded, GetParam().failedSection == 0);
    if (loaded)
        return;
    ASSERT_FALSE(messages.Messages().empty());
    // The message that names the section comes last; its extra is "- " followed by that section's
    // string.
    EXPECT_EQ(messages.Messages().back().id, 61238);
    EXPECT_EQ(messages.Messages().back().extra, "- " + LoadString(GetParam().failedSection));
    // A failed load leaves an empty document.
    EXPECT_EQ(doc->m_TestContainer.GetTotalCount(), 0);
    EXPECT_TRUE(doc->m_Fixture.IsEmpty());
    EXPECT_EQ(doc->m_strPartName, "");
    EXPECT_EQ(doc->m_strFileName, "");
    EXPECT_FALSE(doc->m_bLoaded);
}

// String ids of the section names; LoadString of each gives the text that the failure message's
// extra shows.
constexpr int kDefinition = 61239, kPart = 61240, kFixture = 61241, kSchematic = 61219,
              kHeader = 61242, kTests = 61244, kExternal = 61235;

void insert(CStringArray &lines, size_t at, std::initializer_list<std::string> added)
{
    // Inserts before index at, so the later example indexes shift down by the number of lines
    // added.
    lines.insert(lines.begin() + static_cast<long>(at), added);
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    ProgramFileLoad,
    testing::Values(
        LoadCase{"CommentAndBlankLinesBeforeDefinition",
                 [](CStringArray &l) {
                     // Comments, an empty line and a line of blanks before the first header are
                     // passed over.
                     insert(l, 0, {"; TX1042 test program", "", "   "});
                 },
                 0},
        LoadCase{"DefinitionTextIsNotCompared", [](CStringArray &l) { l[2] = "abc"; }, 0},
        LoadCase{"EmptyDefinition", [](CStringArray &l) { l[2] = ""; }, kDefinition},
        LoadCase{"TwoPartNames", [](CStringArray &l) { insert(l, 7, {"TX1043"}); }, kPart},
        LoadCase{"EmptyPartName", [](CStringArray &l) { l[6] = ""; }, kPart},
        LoadCase{"EmptyFixtureLine", [](CStringArray &l) { l[10] = ""; }, 0},
        LoadCase{
            "TwoFixtureLines", [](CStringArray &l) { insert(l, 11, {"ADAPTER 13"}); }, kFixture},
        LoadCase{"SchematicSideX", [](CStringArray &l) { l[17] = "1, X, 2, S2, 4"; }, 0},
        LoadCase{"SchematicNameOfSevenCharacters",
                 [](CStringArray &l) { l[17] = "1, R, 2, S234567, 4"; },
                 0},
        LoadCase{"SchematicNameOfTenCharacters",
                 [](CStringArray &l) { l[17] = "1, R, 2, S234567890, 4"; },
                 0},
        LoadCase{
            "SchematicPinAndElementOutOfRange",
            [](CStringArray &l) {
                // Lines naming element 21 or 0, one whose last field is 21, and a line that is no
                // connection at all still let the program load.
                insert(l, 18, {"1, R, 2, S3, 21", "1, R, 21, S4, 1", "1, R, 0, S4, 1", "junk"});
            },
            0},
        LoadCase{"SchematicWithAGap",
                 [](CStringArray &l) {
                     // Elements 1 and 3 with no element 2 leave a gap, which fails the Schematic
                     // section.
                     l[16] = "1, R, 3, S1, 3";
                     l[17] = "1, R, 3, S2, 4";
                 },
                 kSchematic},
        LoadCase{"SchematicStartingAtTwo",
                 [](CStringArray &l) {
                     // With every line on element 2 and none on element 1, the Schematic section
                     // fails as well.
                     l[14] = "1, L, 2, P1, 1";
                     l[15] = "1, L, 2, P2, 2";
                 },
                 kSchematic},
        LoadCase{"HeaderWithoutOptions", [](CStringArray &l) { l[21] = ""; }, kHeader},
        LoadCase{"HeaderFollowedByAComment",
                 [](CStringArray &l) { l[4] = "[Part] ; the part name"; },
                 0},
        LoadCase{"HeaderWithABlankBefore", [](CStringArray &l) { l[4] = " [Part]"; }, kTests},
        LoadCase{"HeaderInLowerCase", [](CStringArray &l) { l[19] = "[header]"; }, kTests},
        LoadCase{"NoDefinition", [](CStringArray &l) { l[0] = "[Definitions]"; }, kTests},
        LoadCase{"NoListing", [](CStringArray &l) { l[25] = "[List]"; }, kTests},
        LoadCase{"UnknownKeyword", [](CStringArray &l) { l[28] = "TRIX, X, **********"; }, kTests},
        LoadCase{
            "LowerCaseKeyword", [](CStringArray &l) { l[28] = "trim, X, **********"; }, kTests},
        LoadCase{"KeywordOfSixteenCharacters",
                 [](CStringArray &l) { l[28] = "TRIMTRIMTRIMTRIM, X, *"; },
                 kTests},
        LoadCase{"RefusedTestLine", [](CStringArray &l) { l[27] = "ACRT, X, 1.5000k"; }, kTests},
        LoadCase{"RefusedTestLineBeforeABadSource",
                 [](CStringArray &l) {
                     // The refused step is what gets named, even though a bad external source
                     // follows it: Tests is the section reported.
                     l[27] = "ACRT, X, 1.5000k";
                     l.insert(l.end(), {"", "[External Source]", "", "AMP1,2", ""});
                 },
                 kTests},
        LoadCase{"CommentAfterATestLine",
                 [](CStringArray &l) { l[28] = kTrim + "; trims the winding"; },
                 0},
        LoadCase{"TestLineOf300Characters", [](CStringArray &l) { l[27] = acrtLine300(); }, kTests},
        LoadCase{"FileEndsAfterAudit",
                 [](CStringArray &l) {
                     l.resize(30);
                     l.push_back("[Audit]");
                 },
                 kTests},
        LoadCase{"FileEndsAfterAuditAndABlankLine",
                 [](CStringArray &l) {
                     l.resize(30);
                     l.insert(l.end(), {"[Audit]", ""});
                 },
                 kTests},
        LoadCase{"AuditWithItsLineOnly",
                 [](CStringArray &l) {
                     // With its value line and no steps, the Audit section loads.
                     l.resize(30);
                     l.insert(l.end(), {"[Audit]", "", "10"});
                 },
                 0},
        LoadCase{"BadExternalSourceLine",
                 [](CStringArray &l) {
                     // A source line of three comma-separated fields fails the External Source
                     // section.
                     l.insert(l.end(), {"", "[External Source]", "", "AMP1,2,3", ""});
                 },
                 kExternal},
        LoadCase{"ExternalSourceWithoutALine",
                 [](CStringArray &l) {
                     // A source header with no line after it fails too.
                     l.insert(l.end(), {"", "[External Source]", ""});
                 },
                 kExternal},
        LoadCase{"NoCustomText", [](CStringArray &l) { l.resize(30); }, 0}),
    [](const testing::TestParamInfo<LoadCase> &info) { return std::string(info.param.name); });

// A schematic line the reader cannot take is left out and named in a
// message as the file opens: a save writes the schematic without it, and the
// user has been told which line that is.
TEST_F(ProgramFile, SchematicLinesThatFailTheirChecksAreLeftOutAndNamed)
{
    CStringArray lines = kExample;
    // Side X alone lets a load succeed; here that line is left out and named.
    lines[17] = "1, X, 2, S2, 4";
    // Of the three original lines kept, plus s3, four connections remain; the side X line and the
    // SCRN 1 line are the two named, in the order they stand, joined by a newline.
    insert(lines, 18, {"1, R, 2, s3, 0", "1, R, 3, SCRN 1, 0"});
    ASSERT_TRUE(load(join(lines)));
    ASSERT_EQ(doc->m_Fixture.GetSize(), 4);
    // Letters of either case pass and are kept as read; the writer puts them in capitals.
    EXPECT_EQ(doc->m_Fixture.GetAt(3)->m_strName, "s3");
    EXPECT_EQ(written()[17], "1, R, 2, S3, 0");
    ASSERT_EQ(messages.Ids(), std::vector<int>{IDS_SCHEMATIC_LINES_LEFT_OUT});
    const std::string named = "1, X, 2, S2, 4\n1, R, 3, SCRN 1, 0";
    EXPECT_EQ(messages.Messages()[0].extra, named);
    // In every shipped language, the message text must show the named lines whole.
    for (const char *language : {"German", "Italian", "English"}) {
        ASSERT_TRUE(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language));
        EXPECT_NE(MessageText(IDS_SCHEMATIC_LINES_LEFT_OUT, named).find(named), std::string::npos)
            << language;
    }
}

// The custom text ends at its first empty line, and a line of it that holds
// only a comment is one: what follows is read only when it is the external
// source's header. A file whose text goes on after such a line opens without
// the lines after it (an external source among them), and says so, naming
// the first; one whose text ends as the writer ends it says nothing.
TEST_F(ProgramFile, LinesLeftUnreadAfterTheCustomTextAreNamed)
{
    // A source line the reader takes; it is selected only if reading gets as far as the [External
    // Source] header.
    const std::string source = "AMP,0,0.000000,0.000000,0.000000,50.000000,C,20.000000,0";
    struct Case
    {
        const char *name;
        CStringArray text;
        const char *named; // empty: no message
    };
    // Each case sets the text after the TRUE flag; an empty line, the source header, the source
    // and an empty line always follow.
    const Case cases[] = {
        {"ACommentOnlyLine", {"NOTE 1", "; Anmerkung \xFC", "NOTE 2"}, "NOTE 2"},
        {"ASecondParagraph", {"NOTE 1", "", "NOTE 2"}, "NOTE 2"},
        {"AnEmptyLineBeforeTheSource", {"NOTE 1", ""}, "[External Source]"},
        {"AsTheWriterWritesIt", {"NOTE 1"}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CStringArray lines(kExample.begin(), kExample.end() - 4);
        for (const char *line : {"[Custom Text]", "", "TRUE", ""})
            lines.push_back(line);
        lines.insert(lines.end(), c.text.begin(), c.text.end());
        for (const std::string &line : {std::string(),
                                        std::string("[External Source]"),
                                        std::string(),
                                        source,
                                        std::string()})
            lines.push_back(line);
        messages.Clear();
        ASSERT_TRUE(load(join(lines)));
        // Every case keeps only NOTE 1: the text stops at its first empty or comment-only line.
        EXPECT_EQ(doc->m_arCustomText, CStringArray{"NOTE 1"});
        if (*c.named == 0) {
            EXPECT_TRUE(messages.Ids().empty());
            EXPECT_NE(doc->GetSelectedSource(), nullptr);
            continue;
        }
        // When anything is left unread, no source is selected, and one warning names the first
        // non-empty line after the line that ended the text.
        EXPECT_EQ(doc->GetSelectedSource(), nullptr);
        ASSERT_EQ(messages.Ids(), std::vector<int>{IDS_UNREAD_AFTER_CUSTOM_TEXT});
        EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(messages.Messages()[0].extra, c.named);
    }
    for (const char *language : {"German", "Italian", "English"}) {
        ASSERT_TRUE(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language));
        // Every language must put the named line on a line of its own, between newlines.
        EXPECT_NE(MessageText(IDS_UNREAD_AFTER_CUSTOM_TEXT, "NOTE 2").find("\nNOTE 2\n"),
                  std::string::npos)
            << language;
    }
}

// Where the line left out leaves a gap in the elements, the program cannot
// be read: the message names the Schematic section and the line.
TEST_F(ProgramFile, ASchematicLineLeftOutThatLeavesAGapIsNamedWithTheSection)
{
    CStringArray lines = kExample;
    // SCRN 1 on element 3 is left out, which leaves element 4 after element 2 with a gap; the
    // section fails, and only the line left out is named.
    insert(lines, 18, {"1, R, 3, SCRN 1, 0", "1, L, 4, CORE1, 0"});
    EXPECT_FALSE(load(join(lines)));
    ASSERT_EQ(messages.Ids(), std::vector<int>{IDS_SECTION_FAILED});
    EXPECT_EQ(
        messages.Messages()[0].extra,
        "- " + LoadString(IDS_SECTION_SCHEMATIC) + "\n"
            + SafeFormat(LoadString(IDS_SCHEMATIC_LINES_UNREAD), {Arg("1, R, 3, SCRN 1, 0")}));
}

// Terminal names of every character the rule allows, six long among them,
// open without a word and save back byte for byte.
TEST_F(ProgramFile, TerminalNamesOfEveryAllowedCharacterSaveBackByteForByte)
{
    CStringArray lines = kExample;
    // Names with brackets, slash, dash and dot, one of them six characters long, on elements 3 to
    // 6, which follow 2 with no gap; six lines added to four make ten.
    insert(lines,
           18,
           {"1, L, 3, (A)/B, 5",
            "1, L, 3, C-1.2, 6",
            "1, R, 4, XYZ789, 0",
            "1, R, 4, S2, 4",
            "1, L, 5, SCRN1, 7",
            "1, R, 6, CORE1, 0"});
    const std::string text = join(lines);
    ASSERT_TRUE(load(text));
    EXPECT_TRUE(messages.Ids().empty());
    EXPECT_EQ(doc->m_Fixture.GetSize(), 10);
    ASSERT_TRUE(doc->SaveProgramFile(folder.File("again.kmp")));
    EXPECT_EQ(folder.Read("again.kmp"), text);
}

TEST_F(ProgramFile, ABracketCutsATestLineAndEndsItsSection)
{
    CStringArray lines = kExample;
    // The ACRT step's line becomes one holding a ']', and the next line becomes the ACRT step, so
    // the counts show whether reading went on past the bracket.
    lines[27] = "TRIM] ignored";
    lines[28] = kAcrt;
    ASSERT_TRUE(load(join(lines)));
    // "TRIM]" stops the Listing; the lines after it are not read at all.
    EXPECT_EQ(doc->m_TestContainer.GetCount(0), 0);
    EXPECT_FALSE(doc->m_bCustomText);
    // The program still opens, with an empty Listing and no custom text, and the load raises these
    // two messages in this order.
    EXPECT_EQ(messages.Ids(), (std::vector<int>{13, 61237}));
}

TEST_F(ProgramFile, ALoadThatFailsTheProgramCheckOnlyWarns)
{
    CStringArray lines = kExample;
    // An empty fixture line loads, as the EmptyFixtureLine case shows, but here the load also
    // raises these two messages, and the document still counts as loaded.
    lines[10] = "";
    ASSERT_TRUE(load(join(lines)));
    EXPECT_EQ(messages.Ids(), (std::vector<int>{135, 61237}));
    EXPECT_TRUE(doc->m_bLoaded);
}

TEST_F(ProgramFile, FilesThatCannotBeReadLoadNothing)
{
    // A missing file gives one message whose extra is the path that was tried.
    EXPECT_FALSE(doc->OnOpenDocument(folder.File("missing.kmp")));
    ASSERT_EQ(messages.Ids(), (std::vector<int>{18}));
    EXPECT_EQ(messages.Messages()[0].extra, folder.File("missing.kmp"));
    messages.Clear();
    // An empty file fails with no message at all.
    EXPECT_FALSE(load(""));
    EXPECT_TRUE(messages.Ids().empty());
    // Line ends alone make lines: the parse fails and says so.
    EXPECT_FALSE(load("\r\n\n"));
    EXPECT_EQ(messages.Ids(), (std::vector<int>{61238}));
}

TEST_F(ProgramFile, LineEndsAndLongLinesReadAsTheLineReaderDoes)
{
    // Each piece ends in a single \n whether the line ended in CRLF or LF; a lone CR inside a line
    // stays as text, and a last piece with no line end has none.
    EXPECT_EQ(CProgramLines::SplitIntoPieces("a\r\nb\nc\rd\r\n\r\ne"),
              (CStringArray{"a\n", "b\n", "c\rd\n", "\n", "e"}));
    const std::string line300(300, 'x');
    // 300 characters come as a piece of 255 and a piece of the other 45 with the line end.
    EXPECT_EQ(CProgramLines::SplitIntoPieces(line300 + "\r\n"),
              (CStringArray{line300.substr(0, 255), line300.substr(255) + "\n"}));
    // 255 characters fill the buffer: the line end comes as a piece of its own.
    EXPECT_EQ(CProgramLines::SplitIntoPieces(std::string(255, 'y') + "\n"),
              (CStringArray{std::string(255, 'y'), "\n"}));
}

TEST(ProgramFileStripLine, CommentsLineEndsAndBrackets)
{
    struct Case
    {
        std::string in;
        std::string out;
    };
    // A line is cut at the first ';', ']', CR, NUL or line end: when ']' comes first it stays,
    // when ';' comes first it goes, and leading blanks stay.
    const Case cases[] = {
        {"TRIM, X, **********\n", "TRIM, X, **********"},
        {"TRIM, X; comment", "TRIM, X"},
        {"[Part] ; comment", "[Part]"},
        {"[Part]]", "[Part]"},
        {"A;B]", "A"},
        {"A]B;", "A]"},
        {"; whole line", ""},
        {"a\rb", "a"},
        {std::string("a\0b", 3), "a"},
        {"  [Part]", "  [Part]"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CProgramLines::StripLine(c.in), c.out) << c.in;
}

TEST(ProgramFileNames, AllowedCharacters)
{
    testenv::LoadEnglish();
    ScriptedMessageService messages;
    // Letters of either case, digits, blanks, brackets, dot, slash and dash pass with no message.
    EXPECT_TRUE(CKM4100TestProgramDocument::CheckNameChars("Adapter 12 (rev.2)/a-b"));
    EXPECT_TRUE(messages.Ids().empty());
    // Only one message comes, naming '_', the first refused character, and not the ';' after it.
    EXPECT_FALSE(CKM4100TestProgramDocument::CheckNameChars("ADAPTER_12;"));
    ASSERT_EQ(messages.Ids(), (std::vector<int>{61387}));
    EXPECT_EQ(messages.Messages()[0].extra, "_");
    EXPECT_EQ(MessageText(61387, "_"), "The character '_' is not allowed here.");
    // Each of these is refused on its own, including a byte above 127.
    for (char c : std::string(",;:_*[]\t\xB0"))
        EXPECT_FALSE(CKM4100TestProgramDocument::IsAllowedChar(c)) << c;
    EXPECT_FALSE(CKM4100TestProgramDocument::IsAllowedChar('\0'));
}

// ---------------------------------------------------------------------------
// Saving

TEST_F(ProgramFile, ALineTooLongToReadBackIsNotSaved)
{
    const std::string line = acrtLine300();
    // steptest::Read takes the 300-character line, so the step can exist in memory even though a
    // file holding it would read back in two pieces.
    ASSERT_NE(steptest::Read("ACRT", line), nullptr);
    buildExample();
    // An old file exists and the document is marked modified, so the test can show that a refused
    // save touches neither.
    const std::string path = folder.Write("TX1042.kmp", "old program\r\n");
    doc->SetModifiedFlag(true);
    ASSERT_TRUE(doc->m_TestContainer.AddTestFromLine("ACRT", line, 0));
    EXPECT_FALSE(doc->SaveProgramFile(path));
    // One message, whose extra is the line that is too long.
    ASSERT_EQ(messages.Ids(), (std::vector<int>{70402}));
    EXPECT_EQ(messages.Messages()[0].extra, line);
    EXPECT_EQ(folder.Read("TX1042.kmp"), "old program\r\n");
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ProgramFile, CustomTextLinesMustLeaveRoomForTheLineEnd)
{
    buildExample();
    // 254 characters plus the line end fit in one 255-character piece.
    doc->m_arCustomText = {std::string(254, 'N'), "NEXT"};
    ASSERT_TRUE(doc->SaveProgramFile(folder.File("ok.kmp")));
    ASSERT_TRUE(doc->OnOpenDocument(folder.File("ok.kmp")));
    EXPECT_EQ(doc->m_arCustomText, (CStringArray{std::string(254, 'N'), "NEXT"}));

    // At 255 characters the line end would read as an empty line, ending the
    // custom text before "NEXT".
    doc->m_arCustomText = {std::string(255, 'N'), "NEXT"};
    messages.Clear();
    // At 255 the save is refused with one message, and long.kmp holds nothing.
    EXPECT_FALSE(doc->SaveProgramFile(folder.File("long.kmp")));
    EXPECT_EQ(messages.Ids(), (std::vector<int>{70402}));
    EXPECT_EQ(folder.Read("long.kmp"), "");
}

TEST_F(ProgramFile, AFailedSaveLeavesTheOldFileByteForByte)
{
    // The old file holds TX7100.kmp's bytes, which differ from what this document writes.
    const std::string old = fixtureText("TX7100.kmp");
    const std::string path = folder.Write("TX1042.kmp", old);
    buildExample();
    // Forty notes of about fifty characters each make the program text far longer than 1024 bytes,
    // so the write runs into the limit part way.
    for (int i = 0; i < 40; ++i)
        doc->m_arCustomText.push_back("A NOTE THAT MAKES THE PROGRAM LONGER THAN THE LIMIT");
    doc->SetModifiedFlag(true);

    // Files may grow to 1 KiB only: the write fails part way through.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool result = doc->SaveProgramFile(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    // The save fails with one message naming the path; the old file's bytes, the modified flag and
    // the empty file name all stay as they were.
    EXPECT_FALSE(result);
    ASSERT_EQ(messages.Ids(), (std::vector<int>{70401}));
    EXPECT_EQ(messages.Messages()[0].extra, path);
    EXPECT_EQ(folder.Read("TX1042.kmp"), old);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_strFileName, "");
    EXPECT_EQ(folder.FileCount(), 1); // no temporary file left behind
}

TEST_F(ProgramFile, DeleteContentsKeepsSourcesAndRanges)
{
    // Every field a file sets is given a value, and so are three the reset must keep: the external
    // sources, the selected source and a limit pair.
    buildExample();
    doc->m_arExternalSources.push_back(std::make_unique<ExternalSource>());
    doc->m_nSelectedSource = 1;
    doc->m_bCustomText = true;
    doc->m_arCustomText = {"X"};
    doc->m_strHeaderOptions = "1";
    doc->m_strHeader2 = "1,1,1,1";
    doc->m_strAudit = "5";
    doc->m_bLoaded = true;
    doc->SetPathName(folder.File("TX1042.kmp"));
    doc->SetModifiedFlag(true);
    doc->m_TestContainer.m_Limits.SetPair(0, 1.0f, 2.0f);

    // Resets the file's fields to a new program's values and clears the path and the modified
    // flag; the pushed source, making two, the selection and the limits survive.
    doc->DeleteContents();
    EXPECT_EQ(doc->m_TestContainer.GetTotalCount(), 0);
    EXPECT_TRUE(doc->m_Fixture.IsEmpty());
    EXPECT_EQ(doc->m_Fixture.m_nHighestElement, 0);
    EXPECT_EQ(doc->m_strPartName, "");
    EXPECT_EQ(doc->m_strFixture, "");
    EXPECT_EQ(doc->m_strHeaderOptions, "00000000000010");
    EXPECT_EQ(doc->m_strHeader2, "0,0,0,0");
    EXPECT_EQ(doc->m_strAudit, "10");
    EXPECT_FALSE(doc->m_bCustomText);
    EXPECT_TRUE(doc->m_arCustomText.empty());
    EXPECT_FALSE(doc->m_bLoaded);
    EXPECT_EQ(doc->GetPathName(), "");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->m_nSelectedSource, 1);
    EXPECT_EQ(doc->m_arExternalSources.size(), 2u);
    EXPECT_EQ(doc->m_TestContainer.m_Limits.GetMaximum(0), 2.0f);
}

} // namespace programfiletest
