#include "Document.h"
#include "ACRTTestObject.h"
#include "AppContext.h"
#include "BINTestObject.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "RecordingDocumentViews.h"
#include "RecordingWaitCursor.h"
#include "ScriptedDocumentDialogs.h"
#include "ScriptedMessageService.h"
#include "StubTestObject.h"
#include "TempFolder.h"
#include "TestEnvironment.h"
#include "TesterModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

namespace documenttest {

const std::string kTrim = "TRIM, X, **********";

// An ACRT line on the given terminal lists.
std::string acrt(const std::string &high, const std::string &low)
{
    return "ACRT, XN, 1.5000k, 50.000, 2.0000, " + high + " , " + low
           + " , 0.0000, 5.0000m, **********";
}

class DocumentFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testenv::LoadEnglish());
        testenv::ResetApp();
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        doc = std::make_unique<Document>();
        doc->SetViews(&views);
        doc->SetDialogs(&dialogs);
        doc->OnNewDocument();
        messages.Clear();
    }
    void TearDown() override { testenv::ResetApp(); }

    void add(const std::string &line, int list = 0)
    {
        const std::string keyword = line.substr(0, line.find(','));
        ASSERT_TRUE(doc->m_TestContainer.AddTestFromLine(keyword, line, list)) << line;
    }
    CStubTestObject &addStub(const std::string &keyword, int list = 0)
    {
        auto stub = std::make_unique<CStubTestObject>(keyword);
        CStubTestObject &ref = *stub;
        doc->m_TestContainer.AddTest(std::move(stub), list);
        return ref;
    }
    // Part name, fixture line and a wired winding A-B on pins 1 and 2.
    void complete()
    {
        doc->m_strPartName = "TX1";
        doc->m_strFixture = "ADAPTER";
        doc->m_Fixture.AddConnection(1, "A", 'L', 1, 1);
        doc->m_Fixture.AddConnection(1, "B", 'L', 2, 1);
    }

    TempFolder folder;
    ScriptedMessageService messages;
    ScriptedDocumentDialogs dialogs;
    RecordingDocumentViews views;
    RecordingWaitCursor cursor;
    std::unique_ptr<Document> doc;
};

// ---------------------------------------------------------------------------
// New

TEST_F(DocumentFixture, NewDocumentReadsTheEnglishTestTypeList)
{
    EXPECT_TRUE(messages.Ids().empty());
    ASSERT_EQ(doc->m_arTestTypes.size(), 53u);
    std::set<std::string> keywords;
    std::vector<std::string> inOrder;
    for (const std::string &line : doc->m_arTestTypes) {
        const std::string keyword = line.substr(0, line.find_first_of("\t ,"));
        keywords.insert(keyword);
        inOrder.push_back(keyword);
    }
    const std::vector<std::string> factory = CTestContainer::FactoryKeywords();
    EXPECT_EQ(keywords, std::set<std::string>(factory.begin(), factory.end()));
    EXPECT_TRUE(std::is_sorted(inOrder.begin(), inOrder.end()));
    EXPECT_EQ(doc->GetTitle(), LoadString(61443));
    EXPECT_EQ(doc->m_TestContainer.m_Limits.GetPair(88).min, CTesterLimits::Defaults()[88].min);
}

TEST_F(DocumentFixture, TestTypeListLinesKeepAllButTheirLineFeed)
{
    TheApp().m_strLanguagesPath = folder.Path();
    folder.Write(LoadString(61206),
                 "ACRT\tAC withstand \r\nBIN, sorting\n" + std::string(300, 'x') + "\nTRIM last");
    doc->OnNewDocument();
    EXPECT_EQ(doc->m_arTestTypes,
              (CStringArray{"ACRT\tAC withstand ",
                            "BIN, sorting",
                            std::string(255, 'x'),
                            std::string(45, 'x'),
                            "TRIM last"}));
}

TEST_F(DocumentFixture, AMissingTestTypeListIsReportedAndTheDocumentIsUsable)
{
    TheApp().m_strLanguagesPath = folder.Path();
    add(kTrim);
    doc->m_nSelectedSource = 3;
    doc->m_TestContainer.m_Limits.SetPair(88, 0, 0);
    EXPECT_TRUE(doc->OnNewDocument());
    ASSERT_EQ(messages.Ids(), (std::vector<int>{18}));
    EXPECT_EQ(messages.Messages()[0].extra, folder.File(LoadString(61206)));
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Error);
    EXPECT_TRUE(doc->m_arTestTypes.empty());
    EXPECT_EQ(doc->m_TestContainer.GetTotalCount(), 0);
    EXPECT_EQ(doc->m_nSelectedSource, 0);
    EXPECT_EQ(doc->m_TestContainer.m_Limits.GetPair(88).max, CTesterLimits::Defaults()[88].max);

    // A list that exists but cannot be read.
    std::filesystem::create_directory(folder.File(LoadString(61206)));
    messages.Clear();
    doc->OnNewDocument();
    EXPECT_EQ(messages.Ids(), (std::vector<int>{19}));
}

// ---------------------------------------------------------------------------
// Program check

TEST_F(DocumentFixture, CheckOfACompleteProgramPasses)
{
    complete();
    add(acrt("A", "B"));
    add(kTrim);
    add(acrt("B", "A"), 2);
    EXPECT_TRUE(doc->CheckProgram());
    EXPECT_TRUE(messages.Ids().empty());
}

TEST_F(DocumentFixture, CheckOfAnEmptyProgramStopsAtOnce)
{
    EXPECT_FALSE(doc->CheckProgram());
    EXPECT_EQ(messages.Ids(), (std::vector<int>{13}));
}

TEST_F(DocumentFixture, CheckStopsAtABinStepThatIsNotUpToDate)
{
    // One bin for a test that is not there.
    add("BIN, X, 1, E, **********");
    EXPECT_FALSE(doc->CheckProgram());
    EXPECT_EQ(messages.Ids(), (std::vector<int>{70001}));
}

TEST_F(DocumentFixture, CheckNamesAMissingPartNameAndFixtureLine)
{
    add(kTrim);
    EXPECT_FALSE(doc->CheckProgram());
    EXPECT_EQ(messages.Ids(), (std::vector<int>{134, 135}));
}

TEST_F(DocumentFixture, CheckFindsTerminalsWithoutAPin)
{
    complete();
    doc->m_Fixture.AddConnection(2, "C", 'R', 0, 1);
    doc->m_Fixture.AddConnection(2, "D", 'R', 0, 1);
    add(acrt("A", "B"));
    add(acrt("A", "D"));
    add(acrt("C", "B"), 1);
    EXPECT_FALSE(doc->CheckProgram());
    EXPECT_EQ(messages.Ids(), (std::vector<int>{15})); // once, whatever the lists

    // With no schematic at all there is nothing to find.
    doc->m_Fixture.RemoveAll();
    messages.Clear();
    EXPECT_TRUE(doc->CheckProgram());
}

TEST_F(DocumentFixture, CheckListsRangeFailuresWithTheirPositions)
{
    complete();
    for (int i = 0; i < 5; ++i)
        add(acrt("A", "B"));
    add(acrt("A", "B"), 1);
    static_cast<CACRTTestObject *>(doc->m_TestContainer.GetTest(1, 0))->m_fVoltage = 99;
    static_cast<CACRTTestObject *>(doc->m_TestContainer.GetTest(4, 0))->m_fVoltage = 99;
    EXPECT_FALSE(doc->CheckProgram());
    // Once for the whole program, though a later list holds tests too.
    ASSERT_EQ(messages.Ids(), (std::vector<int>{16}));
    EXPECT_EQ(messages.Messages()[0].extra, "2, 5");
    EXPECT_EQ(MessageText(16, "2, 5"), "These tests are outside the tester's ranges: 2, 5");

    static_cast<CACRTTestObject *>(doc->m_TestContainer.GetTest(0, 1))->m_fVoltage = 99;
    messages.Clear();
    doc->CheckProgram();
    ASSERT_EQ(messages.Ids(), (std::vector<int>{16}));
    EXPECT_EQ(messages.Messages()[0].extra, "2, 5, 1");
}

TEST_F(DocumentFixture, CheckFindsAPinSharedByASourceAndAHighVoltage)
{
    complete();
    doc->m_Fixture.AddConnection(2, "S", 'R', 5, 1);
    doc->m_Fixture.AddConnection(2, "T", 'R', 6, 1);
    CStubTestObject &vocx = addStub("VOCX");
    vocx.m_arSourceTerminals = {"S"};
    // Not high-voltage steps or not the high side: no conflict.
    addStub("ZB").m_arSourceTerminals = {"T"};
    add(acrt("A", "S"));
    EXPECT_TRUE(doc->CheckProgram());

    // An ACRT test in a later list with S on its high side.
    TheApp().m_strTesterType = CTesterModels::kKM4100; // the model does not matter to the check
    add(acrt("S", "B"), 1);
    add(kTrim, 2);
    EXPECT_FALSE(doc->CheckProgram());
    EXPECT_EQ(messages.Ids(), (std::vector<int>{341})) << "once, however many lists";
}

TEST_F(DocumentFixture, EveryHighVoltageTypeGuardsItsHighTerminals)
{
    // The same pin on a source terminal and on the high side of each type.
    const std::pair<const char *, bool> cases[] = {
        {"HPAC, XN, 3.0000k, 50.000, 1.0000, 5.0000, S , B , 0.0000, 10.000m, **********", true},
        {"HPDC, XN, 5.0000k, 100.00m, 10.000, S , B , 0.0000, 1.0000m, **********", true},
        {"DCRT, XN, 1.5000k, 1.0000, S , B , 0.0000, 1.0000m, **********", true},
        {"ACVB, VN, 1.0000m, 50.000, 5.0000, S , B , 0.0000, 1.0000k, 3.0000k, **********", true},
        {"DCVB, VN, 2.0000m, 1.0000, S , B , 0.0000, 1.0000k, 3.0000k, **********", true},
        {"IR, XN, 500.00, M, S , B , 0.0000, 100.00M, **********", true},
        // A leakage test is no high-voltage step.
        {"ILK, XA, 250.00, 50.000, M, S , B , 0.0000, 100.00u, **********", false},
    };
    for (const auto &[line, conflicts] : cases) {
        doc->DeleteContents();
        complete();
        doc->m_Fixture.AddConnection(2, "S", 'R', 5, 1);
        addStub("VOCX").m_arSourceTerminals = {"S"};
        add(line);
        messages.Clear();
        doc->CheckProgram();
        const auto ids = messages.Ids();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 341), conflicts ? 1 : 0) << line;
    }
}

// A line that would not come back whole from a fetch is named with where it
// is put right, by what the line is: a step in its window, whatever the
// step's byte (the reader takes a letter of the code page or a control
// character in a terminal's name); the header's lines, the audit interval,
// the fixture name and the custom text in the program options; the part
// name by a new file name; the source among the external sources.
TEST_F(DocumentFixture, TheLineNotFetchableSaysWhereItIsPutRight)
{
    struct Case
    {
        const char *what;
        std::function<void()> spoil;
        std::string named; // what the message shows of the line
        int where;
    };
    Document &d = *doc;
    const std::vector<Case> cases = {
        {"a letter in a step's terminal",
         [this] { add(acrt("A\xC9", "B")); },
         "A\xC9 , B",
         IDS_LINE_MENDED_IN_STEP_WINDOW},
        {"a control character in a step's terminal",
         [this] { add(acrt("A", "B\x01")); },
         "A , B\x01",
         IDS_LINE_MENDED_IN_STEP_WINDOW},
        {"a letter in the header options",
         [&d] { d.m_strHeaderOptions += "\xC9"; },
         "00000000000010\xC9",
         IDS_LINE_MENDED_IN_PROGRAM_OPTIONS},
        {"a letter in the second header line",
         [&d] {
             d.m_strHeaderOptions = "00000000100010";
             d.m_strHeader2 = "1,5,0,0.000000\xC9";
         },
         "1,5,0,0.000000\xC9",
         IDS_LINE_MENDED_IN_PROGRAM_OPTIONS},
        {"a letter in the audit interval",
         [this, &d] {
             TheApp().m_strTesterType = CTesterModels::kKM7100;
             add(kTrim, 1);
             d.m_strAudit = "10\xC9";
         },
         "10\xC9",
         IDS_LINE_MENDED_IN_PROGRAM_OPTIONS},
        {"a control character in the fixture name",
         [&d] { d.m_strFixture = "ADAPTER\x1B"; },
         "ADAPTER\x1B",
         IDS_LINE_MENDED_IN_PROGRAM_OPTIONS},
        {"a control character in the custom text",
         [&d] { d.m_arCustomText = {"NOTE\x1B"}; },
         "NOTE\x1B",
         IDS_LINE_MENDED_IN_PROGRAM_OPTIONS},
        {"a control character in the part name",
         [&d] { d.m_strPartName = "TX1\x1B"; },
         "TX1\x1B",
         IDS_LINE_MENDED_BY_SAVE_AS},
        {"a control character in the source's name",
         [&d] {
             ASSERT_TRUE(d.AddExternalSource("AMP\x1B,0,0,0,0,50,C,1,20,0", 10));
             d.m_nSelectedSource = int(d.m_arExternalSources.size()) - 1;
         },
         "AMP\x1B,0,",
         IDS_LINE_MENDED_IN_EXTERNAL_SOURCES},
    };
    const int kWheres[] = {IDS_LINE_MENDED_IN_STEP_WINDOW,
                           IDS_LINE_MENDED_IN_PROGRAM_OPTIONS,
                           IDS_LINE_MENDED_BY_SAVE_AS,
                           IDS_LINE_MENDED_IN_EXTERNAL_SOURCES};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        doc->OnNewDocument();
        complete();
        add(acrt("A", "B"));
        c.spoil();
        messages.Clear();
        EXPECT_FALSE(doc->CheckProgram());
        ASSERT_EQ(messages.Ids(), (std::vector<int>{IDS_LINE_NOT_FETCHABLE}));
        const std::string told = MessageText(IDS_LINE_NOT_FETCHABLE, messages.Messages()[0].extra);
        EXPECT_NE(told.find(c.named), std::string::npos) << told;
        for (const int where : kWheres)
            EXPECT_EQ(told.find(LoadString(where)) != std::string::npos, where == c.where)
                << where << ": " << told;
    }
}

// ---------------------------------------------------------------------------
// Removing tests whose terminals left the schematic

TEST_F(DocumentFixture, RemovingTestsThatUseAName)
{
    add(acrt("A", "B"));
    add(kTrim);
    add(acrt("C", "B"));
    add(acrt("B", "A"));
    add(kTrim);
    add(acrt("C", "A"), 1);
    add(kTrim, 2);
    doc->RemoveTestsUsingTerminals({"A", "X"});
    ASSERT_EQ(doc->m_TestContainer.GetCount(0), 1);
    EXPECT_EQ(static_cast<CACRTTestObject *>(doc->m_TestContainer.GetTest(0, 0))->m_arHighTerminals,
              (CStringArray{"C"}));
    EXPECT_EQ(doc->m_TestContainer.RemovedLog(0), (CStringArray{"0", "0", "1", "1"}));
    EXPECT_EQ(doc->m_TestContainer.GetCount(1), 0);
    EXPECT_EQ(doc->m_TestContainer.GetCount(2), 1);
    doc->RemoveTestsUsingTerminals({"a"}); // names compare exactly
    EXPECT_EQ(doc->m_TestContainer.GetCount(0), 1);
}

TEST_F(DocumentFixture, ModifiedOnlyWhenThereIsSomethingToSave)
{
    doc->SetModifiedIfNotEmpty();
    EXPECT_FALSE(doc->IsModified());
    doc->m_Fixture.AddCore("CORE1", 'L');
    doc->SetModifiedIfNotEmpty();
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->CanSave());
    EXPECT_TRUE(doc->CanSaveAs());
    doc->m_Fixture.RemoveAll();
    EXPECT_FALSE(doc->CanSaveAs());
}

// ---------------------------------------------------------------------------
// Saving

TEST_F(DocumentFixture, SavingUnderALowerCaseNameSetsThePartName)
{
    complete();
    add(kTrim);
    doc->SetModifiedFlag(true);
    const std::string path = folder.File("tx1042b.kmp");
    dialogs.PlanSave(path, "tx1042b");
    ASSERT_TRUE(doc->OnFileSaveAs());
    EXPECT_EQ(dialogs.m_arProposals, (std::vector<std::string>{"Untitled.kmp"}));
    EXPECT_EQ(doc->m_strPartName, "TX1042B");
    EXPECT_NE(folder.Read("tx1042b.kmp").find("[Part]\r\n\r\nTX1042B\r\n"), std::string::npos);
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_EQ(doc->GetTitle(), "tx1042b.kmp");
    EXPECT_EQ(doc->m_strFileName, "tx1042b.kmp");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(views.m_arTitles,
              (std::vector<std::string>{"Part: TX1042B, File: " + path + " - Tessel"}));
    EXPECT_EQ(cursor.m_nWaitCursors, 1);
    EXPECT_EQ(cursor.m_nWaitDepth, 0);

    // Save writes to the document's own file without asking.
    add(kTrim);
    doc->SetModifiedFlag(true);
    ASSERT_TRUE(doc->OnFileSave());
    EXPECT_EQ(dialogs.m_arProposals.size(), 1u);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(views.m_arTitles.size(), 1u); // the title stays
}

TEST_F(DocumentFixture, FileNamesThatAreNotPartNamesAreRefused)
{
    complete();
    doc->SetModifiedFlag(true);
    for (const char *title : {"ABCDEFGHIJKLMNOPQRSTU", "TX_1042", ""}) {
        messages.Clear();
        dialogs.PlanSave(folder.File(std::string(title) + ".kmp"), title);
        EXPECT_FALSE(doc->DoSave("", true)) << title;
        EXPECT_EQ(messages.Ids(), (std::vector<int>{36})) << title;
    }
    EXPECT_EQ(folder.FileCount(), 0);
    EXPECT_EQ(doc->m_strPartName, "TX1");
    EXPECT_EQ(doc->GetPathName(), "");
    EXPECT_TRUE(doc->IsModified());

    // Cancel writes nothing and says nothing.
    messages.Clear();
    dialogs.PlanSaveCancel();
    EXPECT_FALSE(doc->DoSave("", true));
    EXPECT_TRUE(messages.Ids().empty());
    EXPECT_EQ(folder.FileCount(), 0);
}

TEST(DocumentPartName, Rule)
{
    for (const char *good : {"A", "TX1042", "ABCDEFGHIJKLMNOPQRST", "(A)/B-C.D 9"})
        EXPECT_TRUE(Document::IsValidPartName(good)) << good;
    for (const char *bad : {"", "ABCDEFGHIJKLMNOPQRSTU", "tx1042", "TX_1", "TX;1", "TX,1"})
        EXPECT_FALSE(Document::IsValidPartName(bad)) << bad;
}

TEST_F(DocumentFixture, TheProposedFileNameComesFromTheTitle)
{
    struct Case
    {
        const char *title;
        const char *proposal;
    };
    for (const Case &c : {Case{"AB CDEF", "AB CDEF.kmp"},
                          Case{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST.kmp"},
                          Case{"PT-230/12", "PT-230_12.kmp"},
                          Case{"A\\B\tC", "A-B-C.kmp"},
                          Case{"(A).B-C", "(A).B-C.kmp"},
                          Case{"", "Untitled.kmp"}}) {
        doc->SetTitle(c.title);
        dialogs.m_arProposals.clear();
        doc->DoSave("", true);
        EXPECT_EQ(dialogs.m_arProposals, (std::vector<std::string>{c.proposal})) << c.title;
    }
    // A document with a file proposes it; without replace nothing is made up.
    doc->SetTitle("TITLE");
    dialogs.m_arProposals.clear();
    doc->DoSave("", false);
    doc->SetPathName(folder.File("TX9.kmp"));
    doc->DoSave("", true);
    EXPECT_EQ(dialogs.m_arProposals, (std::vector<std::string>{"", folder.File("TX9.kmp")}));

    // A file whose name the prompt would refuse, or that is hidden, is
    // proposed in its folder under a name the prompt takes.
    struct FileCase
    {
        const char *file;
        const char *partName;
        const char *proposal;
    };
    for (const FileCase &c :
         {FileCase{"tx_1.kmp", "TX1", "tx-1.kmp"},
          FileCase{".TX1.kmp", "TX1", "TX1.kmp"},
          FileCase{"TRANSFORMER 2024 FINAL.kmp", "TX1", "TRANSFORMER 2024 FIN.kmp"},
          FileCase{"___.kmp", "TX1", "Untitled.kmp"},
          FileCase{"5A.kmp", ".5A", "5A.kmp"},
          FileCase{"PT-230_12.kmp", "PT-230/12", "PT-230_12.kmp"},
          // The name as the file system holds it (UTF-8), its accents dropped.
          FileCase{"Pr\xC3\xBC"
                   "fung \xC3\xA9.kmp",
                   "TX1",
                   "Prufung e.kmp"}}) {
        doc->SetPathName(folder.File(c.file));
        doc->m_strPartName = c.partName;
        dialogs.m_arProposals.clear();
        doc->DoSave("", true);
        EXPECT_EQ(dialogs.m_arProposals, (std::vector<std::string>{folder.File(c.proposal)}))
            << c.file;
    }
}

// A program fetched under a part name no file name can hold is saved, as
// proposed, without a word, and the part name becomes what the file name
// says, or stays when the file name stands for it.
TEST_F(DocumentFixture, SaveAsAcceptsWhatItProposesForAFetchedPartName)
{
    complete();
    struct Case
    {
        std::string fetched;
        std::string proposal;
        std::string partName;
    };
    for (const Case &c :
         {Case{"TX:1042", "TX-1042.kmp", "TX-1042"},
          Case{"A\\B*C?D", "A-B-C-D.kmp", "A-B-C-D"},
          Case{":*TX_7?", "TX-7.kmp", "TX-7"},
          Case{"K\xDCHLER \xC9TAGE", "KUHLER ETAGE.kmp", "KUHLER ETAGE"},
          Case{"trasformatore pi\xF9", "trasformatore piu.kmp", "TRASFORMATORE PIU"},
          Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST.kmp", "ABCDEFGHIJKLMNOPQRST"},
          Case{"ABCDEFGHIJKLMNOPQRS:T", "ABCDEFGHIJKLMNOPQRS.kmp", "ABCDEFGHIJKLMNOPQRS"},
          Case{".5A", "5A.kmp", ".5A"},
          Case{" . TX 7 ", "TX 7.kmp", " . TX 7 "},
          Case{"PT/230:12", "PT_230-12.kmp", "PT/230-12"},
          Case{"...", "Untitled.kmp", "UNTITLED"},
          Case{"\"*?<>|", "Untitled.kmp", "UNTITLED"},
          Case{"", "Untitled.kmp", "UNTITLED"}}) {
        SCOPED_TRACE(c.fetched);
        // As a fetch leaves the document.
        doc->m_strPartName = c.fetched;
        doc->SetPathName("");
        doc->SetTitle(c.fetched);
        doc->SetModifiedFlag(true);
        messages.Clear();
        dialogs.m_arProposals.clear();
        const std::string proposal = doc->ProposedFileName(true);
        dialogs.PlanSave(folder.File(proposal), proposal.substr(0, proposal.size() - 4));
        EXPECT_TRUE(doc->OnFileSaveAs());
        EXPECT_EQ(dialogs.m_arProposals, (std::vector<std::string>{c.proposal}));
        EXPECT_TRUE(messages.Ids().empty());
        EXPECT_EQ(doc->m_strPartName, c.partName);
        EXPECT_EQ(doc->GetPathName(), folder.File(c.proposal));
        EXPECT_NE(folder.Read(c.proposal).find("[Part]\r\n\r\n" + c.partName + "\r\n"),
                  std::string::npos);
    }
}

// Whatever a part name holds, the file title proposed for it is one the
// prompt takes, is no hidden file and fits the part-name length.
TEST(DocumentPartName, TheProposalForAnyCharacterIsAccepted)
{
    std::string everyCharacter;
    for (int b = 0; b < 256; ++b) {
        const std::string c(1, static_cast<char>(b));
        everyCharacter += c;
        for (const std::string &name :
             {c, "A" + c, c + "A", "A" + c + "B", std::string(25, c[0])}) {
            const std::string title = Document::FileTitleFor(name);
            if (title.empty())
                continue; // the prompt then proposes the untitled name
            EXPECT_TRUE(title.front() != '.' && title.front() != ' ' && title.back() != ' ') << b;
            EXPECT_LE(title.size(), 20u) << b;
            EXPECT_FALSE(Document::PartNameForFileTitle(title, name).empty()) << b << " " << title;
        }
    }
    const std::string title = Document::FileTitleFor(everyCharacter);
    EXPECT_EQ(title, "-()--._0123456789-A");
    EXPECT_EQ(Document::PartNameForFileTitle(title, everyCharacter), " -()--./0123456789-A");
}

// A fetched part whose name holds a slash is saved under the file name
// proposed for it and keeps its whole name; another name with '_' is still
// no part name.
TEST_F(DocumentFixture, APartNameWithASlashKeepsItsNameUnderTheProposedFile)
{
    complete();
    doc->m_strPartName = "PT-230/12";
    doc->SetTitle("PT-230/12");
    doc->SetModifiedFlag(true);
    const std::string path = folder.File("PT-230_12.kmp");
    dialogs.PlanSave(path, "pt-230_12");
    ASSERT_TRUE(doc->OnFileSaveAs());
    EXPECT_EQ(dialogs.m_arProposals, (std::vector<std::string>{"PT-230_12.kmp"}));
    EXPECT_EQ(doc->m_strPartName, "PT-230/12");
    EXPECT_NE(folder.Read("PT-230_12.kmp").find("[Part]\r\n\r\nPT-230/12\r\n"), std::string::npos);

    dialogs.PlanSave(folder.File("PT-231_12.kmp"), "PT-231_12");
    EXPECT_FALSE(doc->DoSave("", true));
    EXPECT_EQ(messages.Ids(), (std::vector<int>{36}));
    EXPECT_EQ(doc->m_strPartName, "PT-230/12");
}

TEST_F(DocumentFixture, SaveQuestion)
{
    EXPECT_TRUE(doc->SaveModified()); // not modified: nothing asked
    EXPECT_TRUE(messages.Ids().empty());

    complete();
    doc->SetModifiedFlag(true);
    messages.Plan({IDCANCEL});
    EXPECT_FALSE(doc->SaveModified());
    ASSERT_EQ(messages.Ids(), (std::vector<int>{61699}));
    EXPECT_EQ(messages.Messages()[0].extra, "Untitled");
    EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(MessageText(61699, "Untitled"), "Save changes to Untitled?");

    messages.Plan({IDNO});
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_TRUE(doc->IsModified());

    // Yes without a file asks for one.
    messages.Plan({IDYES});
    dialogs.PlanSave(folder.File("TX1.kmp"), "TX1");
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(dialogs.m_arProposals.size(), 1u);

    // Yes with a file saves to it.
    doc->SetModifiedFlag(true);
    messages.Clear();
    messages.Plan({IDYES});
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_EQ(messages.Messages()[0].extra, folder.File("TX1.kmp"));
    EXPECT_EQ(dialogs.m_arProposals.size(), 1u);
    EXPECT_FALSE(doc->IsModified());

    // Yes and then Cancel in the file dialog keeps the document open.
    doc->SetPathName("");
    doc->SetTitle("");
    doc->SetModifiedFlag(true);
    messages.Clear();
    messages.Plan({IDYES});
    dialogs.PlanSaveCancel();
    EXPECT_FALSE(doc->SaveModified());
    EXPECT_EQ(messages.Messages()[0].extra, "Untitled");
}

TEST_F(DocumentFixture, SaveToAFolderThatIsGoneKeepsTheDocumentModified)
{
    complete();
    doc->SetModifiedFlag(true);
    EXPECT_FALSE(doc->DoSave(folder.File("gone/TX1.kmp"), true));
    EXPECT_EQ(messages.Ids(), (std::vector<int>{70401}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), "");
    EXPECT_TRUE(views.m_arTitles.empty());
    EXPECT_EQ(cursor.m_nWaitDepth, 0);
}

TEST_F(DocumentFixture, SaveAsThatFailsKeepsThePartName)
{
    complete();
    const std::string before = doc->m_strPartName;
    doc->SetModifiedFlag(true);
    dialogs.PlanSave(folder.File("gone/TX9.kmp"), "TX9");
    EXPECT_FALSE(doc->OnFileSaveAs());
    EXPECT_EQ(messages.Ids(), (std::vector<int>{70401}));
    EXPECT_EQ(doc->m_strPartName, before);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), "");
}

} // namespace documenttest
using documenttest::DocumentFixture;

// ---------------------------------------------------------------------------
// The edits after a parameter dialog's OK, without the program pane

TEST_F(DocumentFixture, AnAcceptedNewStepGoesBeforeATrailingBinWithoutThePane)
{
    add("LS, VPN, 1.0000, 1.0000k, M, 1, 2, 0.0000, 10.000m, -05.00, 05.00, **********");
    add("R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********");
    add("BIN, X, 1, 2, E, **********");
    doc->SetModifiedFlag(false);
    const auto bin
        = [this] { return dynamic_cast<CBINTestObject *>(doc->m_TestContainer.GetTest(3, 0)); };
    // At the list's end: before the BIN, which names it and gives it a bin.
    EXPECT_TRUE(doc->InsertEditedTest(0, 3, std::make_unique<CStubTestObject>("IR")));
    EXPECT_TRUE(doc->IsModified());
    ASSERT_NE(bin(), nullptr);
    EXPECT_EQ(doc->m_TestContainer.GetTestKeyword(2, 0), "IR");
    EXPECT_EQ(bin()->m_arBins, CStringArray({"0", "1", "-1"}));
    EXPECT_EQ(bin()->m_arTestNames, CStringArray({"LS", "R", "IR"}));

    // A position the list does not have changes nothing.
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(doc->InsertEditedTest(0, 9, std::make_unique<CStubTestObject>("IR")));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->m_TestContainer.GetCount(0), 4);

    // A list without a BIN takes the step where it is asked to.
    EXPECT_TRUE(doc->InsertEditedTest(1, 0, std::make_unique<CStubTestObject>("R")));
    EXPECT_EQ(doc->m_TestContainer.GetTestKeyword(0, 1), "R");
    doc->SetModifiedFlag(false);
    doc->StepEdited();
    EXPECT_TRUE(doc->IsModified());
}
