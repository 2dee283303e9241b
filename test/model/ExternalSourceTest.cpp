/*
 * Tests how a document reads, stores, merges and checks external sources. An ExternalSource
 * converts to and from two comma-separated forms. The program line carries one effective value,
 * and the settings entry keeps the drive's divisor and value C apart. The ExternalSources fixture
 * points the application's settings path at a file in a temporary folder, so each document from
 * makeDocument loads its list from there, with the placeholder "None" at index 0. Merges, stores
 * and removals write back to that same file, while scripted dialogs and views record what the
 * document asks for.
 */
#include "AppContext.h"
#include "Document.h"
#include "IniFile.h"
#include "RecordingDocumentViews.h"
#include "ScriptedDocumentDialogs.h"
#include "ScriptedMessageService.h"
#include "StubTestObject.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace externalsourcetest {

// ---------------------------------------------------------------------------
// The two text forms

struct ParseCase
{
    // Input line, the field count handed to the parser (8 for a program line, 10 for a settings
    // entry), and whether the line is accepted.
    const char *line;
    int fields;
    bool accepted;
    // Expected drive letter, voltage value, divisor, value C and enabled flag, checked only for
    // accepted lines; name, type and the four values are the same for every accepted case and are
    // checked in the test body.
    char drive = 0;
    float value = 0.0f;
    float divisor = 0.0f;
    float valueC = 0.0f;
    bool enabled = false;
};

// Lets gtest name a failing case by its input line instead of printing the struct's bytes.
void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.line;
}

class ExternalSourceParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ExternalSourceParse, FillsTheRecordByFieldCount)
{
    const ParseCase &c = GetParam();
    ExternalSource s;
    // A marker name shows whether a refused line left the record untouched.
    s.m_strName = "unchanged";
    ASSERT_EQ(CKM4100TestProgramDocument::ParseExternalSourceLine(c.line, s, c.fields), c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(s.m_strName, "unchanged");
        return;
    }
    EXPECT_EQ(s.m_strName, "AMP 1");
    EXPECT_EQ(s.m_nType, 2);
    EXPECT_EQ(s.m_fValue1, 10.0f);
    EXPECT_EQ(s.m_fValue2, 2.0f);
    EXPECT_EQ(s.m_fValue3, 4.0f);
    EXPECT_EQ(s.m_fValue4, 0.5f);
    EXPECT_EQ(s.m_cDrive, c.drive);
    EXPECT_EQ(s.m_fValue, c.value);
    EXPECT_EQ(s.m_fDivisor, c.divisor);
    EXPECT_EQ(s.m_fValueC, c.valueC);
    EXPECT_EQ(s.m_bEnabled, c.enabled);
}

// In the 8-field program form the eighth piece is the effective value: a current drive stores it
// as value C over divisor 1, and a voltage drive stores it as the value. In the 10-field settings
// form the eighth and ninth pieces are divisor and value C for C, or the value and an unused piece
// for V. The tenth piece is the enabled flag, false when absent.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    ExternalSourceParse,
    testing::Values(
        // A program line carries the effective value; its enabled field is never read.
        ParseCase{"AMP 1,2,10,2,4,0.5,C,2.5,1", 8, true, 'C', 0.0f, 1.0f, 2.5f, false},
        ParseCase{"AMP 1,2,10,2,4,0.5,V,3.5,1", 8, true, 'V', 3.5f, 0.0f, 0.0f, false},
        // An older program line of six fields, as its reader completes it.
        ParseCase{"AMP 1,2,10,2,4,0.5,C,20", 8, true, 'C', 0.0f, 1.0f, 20.0f, false},
        // Settings entries: divisor and value C for a current drive.
        ParseCase{"AMP 1,2,10,2,4,0.5,C,2,40,1", 10, true, 'C', 0.0f, 2.0f, 40.0f, true},
        ParseCase{"AMP 1,2,10,2,4,0.5,C,2,40", 10, true, 'C', 0.0f, 2.0f, 40.0f, false},
        ParseCase{"AMP 1,2,10,2,4,0.5,V,5,0,0", 10, true, 'V', 5.0f, 0.0f, 0.0f, false},
        ParseCase{"AMP 1,2,10,2,4,0.5,V,5,0,1", 10, true, 'V', 5.0f, 0.0f, 0.0f, true},
        ParseCase{"AMP 1,2,10,2,4,0.5,V,5", 10, true, 'V', 5.0f, 0.0f, 0.0f, false},
        // Refused: too few pieces for what the reading uses, or no drive letter.
        ParseCase{"AMP 1,2,10,2,4,0.5,C,2", 10, false},
        ParseCase{"AMP 1,2,10,2,4,0.5,C", 8, false},
        ParseCase{"AMP 1,2,10,2,4,0.5", 8, false},
        ParseCase{"AMP 1,2,10,2,4", 8, false},
        ParseCase{"AMP 1,2,10,2,4,0.5,,7", 8, false},
        ParseCase{"", 8, false}));

TEST(ExternalSourceText, ProgramLineAndSettingsEntries)
{
    ExternalSource s;
    s.m_strName = "AMP1";
    s.m_nType = 1;
    s.m_fValue1 = 100;
    s.m_cDrive = 'C';
    s.m_fDivisor = 2;
    s.m_fValueC = 5;
    s.m_bEnabled = true;
    // With divisor 2 and value C 5, the program line carries their quotient 5 / 2 = 2.5, then the
    // enabled flag as 1; values print with six decimals and the type as an integer.
    EXPECT_EQ(s.ProgramLine(), "AMP1,1,100.000000,0.000000,0.000000,0.000000,C,2.500000,1");
    // The settings entry keeps divisor and value C apart, and appends the enabled flag only when
    // asked to.
    EXPECT_EQ(s.SettingsEntry(false),
              "AMP1,1,100.000000,0.000000,0.000000,0.000000,C,2.000000,5.000000");
    EXPECT_EQ(s.SettingsEntry(true),
              "AMP1,1,100.000000,0.000000,0.000000,0.000000,C,2.000000,5.000000,1");
    // With a zero divisor the effective value falls back to value C itself instead of dividing,
    // here 5.
    s.m_fDivisor = 0;
    EXPECT_EQ(s.EffectiveValue(), 5.0f);
    // A voltage drive writes its value as the effective value, and its settings entry puts 0 in
    // the slot after it, although value C still holds 5.
    s.m_cDrive = 'V';
    s.m_fValue = 3;
    s.m_bEnabled = false;
    EXPECT_EQ(s.ProgramLine(), "AMP1,1,100.000000,0.000000,0.000000,0.000000,V,3.000000,0");
    EXPECT_EQ(s.SettingsEntry(true),
              "AMP1,1,100.000000,0.000000,0.000000,0.000000,V,3.000000,0.000000,0");
}

// ---------------------------------------------------------------------------
// The list in the settings file and the merge of a program's source

class ExternalSources : public testing::Test
{
protected:
    // Each test starts from a reset application whose settings path is a Tessel.ini in its own
    // temporary folder; TearDown resets again so the path is not seen by later tests.
    void SetUp() override
    {
        ASSERT_TRUE(testenv::LoadEnglish());
        testenv::ResetApp();
        TheApp().m_strIniPath = folder.File("Tessel.ini");
    }
    void TearDown() override { testenv::ResetApp(); }

    std::unique_ptr<Document> makeDocument()
    {
        auto doc = std::make_unique<Document>();
        doc->SetDialogs(&dialogs);
        doc->SetViews(&views);
        doc->OnNewDocument();
        return doc;
    }
    // Returns "none" for an absent key, the same text that ends the stored list, so an unwritten
    // key and an end marker read alike here.
    std::string setting(const std::string &key) const
    {
        return profile::GetString(TheApp().m_strIniPath, "External Sources", key, "none", 1000);
    }
    std::vector<std::string> names(const Document &doc) const
    {
        std::vector<std::string> out;
        for (const auto &s : doc.m_arExternalSources)
            out.push_back(s->m_strName);
        return out;
    }

    // messages collects the ids the code shows, dialogs answer conflicts and save prompts from a
    // script, and views count schematic updates.
    TempFolder folder;
    ScriptedMessageService messages;
    ScriptedDocumentDialogs dialogs;
    RecordingDocumentViews views;
};

TEST_F(ExternalSources, LoadedFromTheSettingsFile)
{
    folder.Write("Tessel.ini",
                 "[Language]\nDll=English\n"
                 "[External Sources]\n"
                 "Source1=OLD,1,100,0,0,0\n"
                 "Source2=BROKEN,1\n"
                 "Source3=AMP,2,0,2,4,0,V,3.5,0,1\n"
                 "Source4=none\n"
                 "Source5=LATE,1,100,0,0,0,V,1,0,1\n");
    // Loading reads Source1, Source2 and onward until an entry reads "none", so LATE behind
    // Source4 is never loaded; BROKEN, too short to read, is skipped with one message.
    const auto doc = makeDocument();
    EXPECT_EQ(names(*doc), (std::vector<std::string>{"None", "OLD", "AMP"}));
    EXPECT_EQ(messages.Ids(), (std::vector<int>{276}));
    EXPECT_EQ(doc->m_nSelectedSource, 0);

    // The six-field entry reads as a current drive of 20 / 1 and is written back in full.
    const ExternalSource &old = *doc->m_arExternalSources[1];
    EXPECT_EQ(old.m_cDrive, 'C');
    EXPECT_EQ(old.m_fDivisor, 1.0f);
    EXPECT_EQ(old.m_fValueC, 20.0f);
    // Only the upgraded entry is rewritten, in the settings form without an enabled flag.
    EXPECT_EQ(setting("Source1"),
              "OLD,1,100.000000,0.000000,0.000000,0.000000,C,1.000000,20.000000");
    // AMP's tenth piece, 1, sets its enabled flag.
    EXPECT_TRUE(doc->m_arExternalSources[2]->m_bEnabled);
    // Everything else in the file stays as it was.
    EXPECT_EQ(setting("Source2"), "BROKEN,1");
    EXPECT_EQ(setting("Source5"), "LATE,1,100,0,0,0,V,1,0,1");
    EXPECT_EQ(profile::GetString(TheApp().m_strIniPath, "Language", "Dll", "", 100), "English");
}

// An entry the loading could not read keeps its key, and so does every
// source behind it: a source added, changed or removed writes under its own
// key, never over a stored source or the entry that was skipped; the
// removal moves the entries behind it down as they stand.
TEST_F(ExternalSources, AnUnreadEntryKeepsItsKeyAndTheSourcesBehindIt)
{
    folder.Write("Tessel.ini",
                 "[External Sources]\n"
                 "Source1=GEN,1,100,0,0,0,V,3,0,1\n"
                 "Source2=BROKEN,1\n"
                 "Source3=AMP,2,0,2,4,0,C,2,5,1\n"
                 "Source4=none\n");
    const auto doc = makeDocument();
    EXPECT_EQ(names(*doc), (std::vector<std::string>{"None", "GEN", "AMP"}));
    EXPECT_EQ(messages.Ids(), (std::vector<int>{276}));

    // A program's source that is not stored yet goes after the last entry.
    EXPECT_TRUE(doc->MergeExternalSource("NEW,0,0,0,0,10,C,20", 8));
    // NEW is list index 3 but takes key Source4, because keys count entries in the file, including
    // the skipped BROKEN, not positions in the list.
    EXPECT_EQ(doc->m_nSelectedSource, 3);
    EXPECT_EQ(setting("Source3"), "AMP,2,0,2,4,0,C,2,5,1");
    EXPECT_EQ(setting("Source4"),
              "NEW,0,0.000000,0.000000,0.000000,10.000000,C,1.000000,20.000000");
    // A source changed is written under its own key.
    ExternalSource amp = *doc->m_arExternalSources[2];
    amp.m_fValueC = 6.0f;
    // List index 2 is AMP under Source3; the stored change appends the enabled flag and BROKEN at
    // Source2 stays.
    EXPECT_TRUE(doc->StoreExternalSource(2, amp));
    EXPECT_EQ(setting("Source2"), "BROKEN,1");
    EXPECT_EQ(setting("Source3"),
              "AMP,2,0.000000,2.000000,4.000000,0.000000,C,2.000000,6.000000,1");
    // One added from the list's window likewise.
    ExternalSource extra = amp;
    extra.m_strName = "EXTRA";
    // Index 4 is one past the list's end, so the source is added and written after NEW, under
    // Source5.
    EXPECT_TRUE(doc->StoreExternalSource(4, extra));
    EXPECT_EQ(setting("Source4").substr(0, 4), "NEW,");
    EXPECT_EQ(setting("Source5").substr(0, 6), "EXTRA,");

    // The first removed: the entries behind it move down, the skipped one
    // as it stands, and a later change still finds its own key.
    EXPECT_TRUE(doc->RemoveExternalSource(1));
    EXPECT_EQ(names(*doc), (std::vector<std::string>{"None", "AMP", "NEW", "EXTRA"}));
    // Removing GEN from Source1 shifts each later key down by one, BROKEN included, and leaves
    // "none" at Source5 to end the list.
    EXPECT_EQ(setting("Source1"), "BROKEN,1");
    EXPECT_EQ(setting("Source2").substr(0, 4), "AMP,");
    EXPECT_EQ(setting("Source4").substr(0, 6), "EXTRA,");
    EXPECT_EQ(setting("Source5"), "none");
    ExternalSource renamed = *doc->m_arExternalSources[2];
    renamed.m_strName = "NEWER";
    // NEW now sits at list index 2 and key Source3, so the renamed source overwrites its own
    // entry.
    EXPECT_TRUE(doc->StoreExternalSource(2, renamed));
    EXPECT_EQ(setting("Source3").substr(0, 6), "NEWER,");
    // The placeholder at index 0 and index 4, past the end of a four-entry list, are refused.
    EXPECT_FALSE(doc->RemoveExternalSource(0));
    EXPECT_FALSE(doc->RemoveExternalSource(4));

    // Loaded again, the file holds the same sources.
    messages.Clear();
    doc->LoadExternalSources();
    EXPECT_EQ(names(*doc), (std::vector<std::string>{"None", "AMP", "NEWER", "EXTRA"}));
    // BROKEN, now under Source1, still brings its one message.
    EXPECT_EQ(messages.Ids(), (std::vector<int>{276}));
}

// Loading again reads the document's settings file as it is now, in place
// of what the document held.
TEST_F(ExternalSources, LoadedAgainFromTheDocumentsSettingsPath)
{
    folder.Write("Tessel.ini", "[External Sources]\nSource1=GEN,1,100,0,0,0,V,3,0,1\n");
    const auto doc = makeDocument();
    // The document reads the path set by the fixture, so rewriting that file changes what the next
    // load sees.
    EXPECT_EQ(doc->SettingsPath(), folder.File("Tessel.ini"));
    doc->m_nSelectedSource = 1;
    folder.Write("Tessel.ini",
                 "[External Sources]\nSource1=AMP,2,0,2,4,0,C,2,5,1\n"
                 "Source2=GEN,1,100,0,0,0,V,3,0,1\n");
    doc->LoadExternalSources();
    EXPECT_EQ(names(*doc), (std::vector<std::string>{"None", "AMP", "GEN"}));
    // The selection index is kept while it is still in range, even though index 1 now names AMP
    // instead of GEN.
    EXPECT_EQ(doc->m_nSelectedSource, 1);
    folder.Write("Tessel.ini", "[External Sources]\nSource1=none\n");
    doc->LoadExternalSources();
    EXPECT_EQ(names(*doc), (std::vector<std::string>{"None"}));
    // With only the placeholder left, the selection falls back to 0.
    EXPECT_EQ(doc->m_nSelectedSource, 0);
    EXPECT_TRUE(messages.Ids().empty());
}

TEST_F(ExternalSources, NoSettingsFileMeansNoSources)
{
    // An empty settings path leaves only the placeholder and shows no message.
    TheApp().m_strIniPath.clear();
    const auto doc = makeDocument();
    EXPECT_EQ(names(*doc), (std::vector<std::string>{"None"}));
    EXPECT_TRUE(messages.Ids().empty());
}

TEST_F(ExternalSources, MergingFindsAddsOrReconciles)
{
    folder.Write("Tessel.ini",
                 "[External Sources]\n"
                 "Source1=AMP,2,0,2,4,0,C,2,5,1\n"
                 "Source2=GEN,1,100,0,0,0,V,3,0,1\n");
    const auto doc = makeDocument();

    // The placeholder's name selects no source and adds nothing.
    EXPECT_TRUE(doc->MergeExternalSource("None,0,0,0,0,0,V,1,0", 8));
    EXPECT_EQ(doc->m_nSelectedSource, 0);

    // Same type, values and effective value: the enabled flag, divisor and
    // value C apart from their quotient do not count.
    EXPECT_TRUE(doc->MergeExternalSource("AMP,2,0,2,4,0,C,2.5,0", 8));
    // Stored 5 / 2 = 2.5 equals the line's 2.5, so index 1 is selected with no conflict.
    EXPECT_EQ(doc->m_nSelectedSource, 1);
    EXPECT_TRUE(doc->MergeExternalSource("GEN,1,100,0,0,0,V,3,0", 8));
    EXPECT_EQ(doc->m_nSelectedSource, 2);
    EXPECT_TRUE(dialogs.m_arConflicts.empty());

    // A new name is added to the list and to the settings file.
    EXPECT_TRUE(doc->MergeExternalSource("NEW,0,0,0,0,10,C,20", 8));
    EXPECT_EQ(names(*doc), (std::vector<std::string>{"None", "AMP", "GEN", "NEW"}));
    EXPECT_EQ(doc->m_nSelectedSource, 3);
    // The new entry takes the next free key, here Source3, as a settings entry of divisor 1 and
    // value C 20 without an enabled flag.
    EXPECT_EQ(setting("Source3"),
              "NEW,0,0.000000,0.000000,0.000000,10.000000,C,1.000000,20.000000");

    // Names compare exactly.
    EXPECT_TRUE(doc->MergeExternalSource("amp,2,0,2,4,0,C,2.5,0", 8));
    // Lowercase amp counts as a new name and is added at index 4.
    EXPECT_EQ(doc->m_nSelectedSource, 4);

    // A line that cannot be read changes nothing.
    EXPECT_FALSE(doc->MergeExternalSource("AMP,2,0", 8));
    EXPECT_EQ(doc->m_nSelectedSource, 4);
    EXPECT_EQ(doc->m_arExternalSources.size(), 5u);
    EXPECT_TRUE(dialogs.m_arConflicts.empty());
}

TEST_F(ExternalSources, ConflictKeepingTheLoadedValues)
{
    folder.Write("Tessel.ini",
                 "[External Sources]\n"
                 "Source1=GEN,1,100,0,0,0,V,3,0,1\n"
                 "Source2=AMP,2,0,2,4,0,C,2,5,1\n");
    const auto doc = makeDocument();
    // One wired element makes the fixture contiguous, which lets the schematic be shown behind the
    // conflict dialog.
    doc->m_Fixture.AddConnection(1, "A", 'L', 1, 1);
    dialogs.m_conflictHandler = ScriptedDocumentDialogs::KeepLoaded;

    EXPECT_TRUE(doc->MergeExternalSource("AMP,2,0,2,4,0,C,3,0", 8));
    ASSERT_EQ(dialogs.m_arConflicts.size(), 1u);
    EXPECT_EQ(dialogs.m_arConflicts[0].index, 2);
    EXPECT_EQ(dialogs.m_arConflicts[0].loaded.m_fValueC, 3.0f);
    EXPECT_EQ(views.m_nUpdates, 1); // the loaded program shows behind the dialog
    EXPECT_EQ(doc->m_nSelectedSource, 2);
    EXPECT_EQ(doc->m_arExternalSources[2]->EffectiveValue(), 3.0f);
    // Keeping the loaded values replaces the stored source in place: value C 3 over divisor 1,
    // enabled 0 from the line, written with its flag under the same key, and nothing is added.
    EXPECT_EQ(setting("Source2"),
              "AMP,2,0.000000,2.000000,4.000000,0.000000,C,1.000000,3.000000,0");
    EXPECT_EQ(doc->m_arExternalSources.size(), 3u);
}

TEST_F(ExternalSources, ConflictPickingAStoredSource)
{
    folder.Write("Tessel.ini",
                 "[External Sources]\n"
                 "Source1=GEN,1,100,0,0,0,V,3,0,1\n"
                 "Source2=AMP,2,0,2,4,0,C,2,5,1\n");
    const auto doc = makeDocument();
    ASSERT_TRUE(doc->m_TestContainer.AddTestFromLine("TRIM", "TRIM, X, **********", 0));
    doc->m_Fixture.AddConnection(2, "A", 'L', 1, 1); // not contiguous (yet)
    const std::string before = folder.Read("Tessel.ini");
    // The script answers the conflict by choosing the stored source at index 1, GEN.
    dialogs.m_conflictHandler = ScriptedDocumentDialogs::PickStored(1);

    EXPECT_TRUE(doc->MergeExternalSource("AMP,2,0,2,4,0,C,3,0", 8));
    EXPECT_EQ(dialogs.m_arConflicts.size(), 1u);
    EXPECT_EQ(doc->m_nSelectedSource, 1);
    // Picking a stored source selects it and marks the document modified, but leaves the settings
    // file exactly as it was.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(folder.Read("Tessel.ini"), before);
    // A schematic that could not be shown yet is not shown behind the dialog.
    EXPECT_EQ(views.m_nUpdates, 0);
}

TEST_F(ExternalSources, WithoutDialogsAConflictKeepsTheStoredSource)
{
    folder.Write("Tessel.ini", "[External Sources]\nSource1=AMP,2,0,2,4,0,C,2,5,1\n");
    const auto doc = makeDocument();
    doc->SetDialogs(nullptr);
    const std::string before = folder.Read("Tessel.ini");
    // With no dialogs to ask, the conflict resolves to the stored AMP: selection 1, effective
    // value still 5 / 2 = 2.5, file unchanged.
    EXPECT_TRUE(doc->MergeExternalSource("AMP,2,0,2,4,0,C,3,0", 8));
    EXPECT_EQ(doc->m_nSelectedSource, 1);
    EXPECT_EQ(doc->m_arExternalSources[1]->EffectiveValue(), 2.5f);
    EXPECT_EQ(folder.Read("Tessel.ini"), before);
}

TEST_F(ExternalSources, TheSelectedSourceRoundTripsThroughAProgramFile)
{
    folder.Write("Tessel.ini", "[External Sources]\nSource1=AMP,2,0,2,4,0,C,2,5,1\n");
    auto doc = makeDocument();
    doc->m_strPartName = "TX1";
    doc->m_nSelectedSource = 1;
    CStringArray lines;
    // The program ends with an External Source section holding the selected source as a program
    // line, with 5 / 2 written as 2.5.
    doc->WriteProgram(lines);
    EXPECT_EQ(CStringArray(lines.end() - 5, lines.end()),
              (CStringArray{"",
                            "[External Source]",
                            "",
                            "AMP,2,0.000000,2.000000,4.000000,0.000000,C,2.500000,1",
                            ""}));
    ASSERT_TRUE(doc->SaveProgramFile(folder.File("TX1.kmp")));

    // A new document finds the stored source by name and equal values.
    doc = makeDocument();
    ASSERT_TRUE(doc->OnOpenDocument(folder.File("TX1.kmp")));
    EXPECT_EQ(doc->m_nSelectedSource, 1);
    EXPECT_EQ(doc->m_arExternalSources.size(), 2u);
    EXPECT_TRUE(dialogs.m_arConflicts.empty());
}

TEST_F(ExternalSources, AnOlderSixFieldProgramLineReadsAsACurrentDriveOf20)
{
    auto doc = makeDocument();
    const CStringArray lines = {"[Definition]",
                                "01",
                                "[Part]",
                                "TX1",
                                "[Fixture]",
                                "[Schematic]",
                                "[Header]",
                                "00000000000010",
                                "[Bins]",
                                "[Listing]",
                                "[Custom Text]",
                                "",
                                "FALSE",
                                "",
                                "",
                                "[External Source]",
                                "",
                                "OLDAMP,1,100,0,0,0",
                                ""};
    // ParseProgram merges the section's line, so the selected source carries the completed values.
    ASSERT_TRUE(doc->ParseProgram(lines));
    const ExternalSource *s = doc->GetSelectedSource();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_strName, "OLDAMP");
    EXPECT_EQ(s->m_cDrive, 'C');
    EXPECT_EQ(s->m_fDivisor, 1.0f);
    EXPECT_EQ(s->m_fValueC, 20.0f);
    EXPECT_FALSE(s->m_bEnabled);
}

// ---------------------------------------------------------------------------
// Checks of the external-source tests

struct CheckCase
{
    // Test name for gtest, keyword of the stub test under check, and the source's type.
    const char *name;
    const char *keyword;
    int type; // -1: no source selected
    // Drive letter of the source, then the test's voltage, frequency and polarity.
    char drive;
    float voltage;
    float frequency;
    char polarity;
    // Selects whether pins 2 to 20 are wired as well as pin 1.
    bool allPinsWired;
    int saveMessage; // 0: passes; for both letters unless downloadMessage says otherwise
    // Message id expected for D and d.
    int downloadMessage;
};

void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.name;
}

// Combines the document fixture with a parameter, so each case gets a fresh settings path and
// message log.
class ExternalSourceCheck : public ExternalSources, public testing::WithParamInterface<CheckCase>
{
};

TEST_P(ExternalSourceCheck, MessagesBeforeSavingAndBeforeSending)
{
    const CheckCase &c = GetParam();
    auto doc = makeDocument();
    auto source = std::make_unique<ExternalSource>();
    source->m_strName = "SRC";
    source->m_nType = c.type;
    source->m_fValue1 = 100; // type 1: up to 500 V
    source->m_fValue2 = 2;   // type 2: up to 4 / 2 x 270 = 540 V
    source->m_fValue3 = 4;
    source->m_cDrive = c.drive;
    doc->m_arExternalSources.push_back(std::move(source));
    // Type -1 leaves the selection on the placeholder, so no source is selected, though the pushed
    // source stays in the list.
    doc->m_nSelectedSource = c.type < 0 ? 0 : 1;
    doc->m_Fixture.AddConnection(1, "A", 'L', 1, 1);
    // Pin 1 is always wired; the loop adds pins 2 to 20 on element 1 only when allPinsWired is
    // set, its condition stopping it at once otherwise.
    for (int pin = 2; c.allPinsWired && pin <= 20; ++pin)
        doc->m_Fixture.AddConnection(1, "T" + std::to_string(pin), 'L', pin, 1);
    CStubTestObject test(c.keyword);
    test.m_fVoltage = c.voltage;
    test.m_fFrequency = c.frequency;
    test.m_cPolarity = c.polarity;

    // S and s are the save letters and D and d the download letters; each should pass exactly when
    // its expected id is 0 and show only that message.
    const struct
    {
        char letter;
        int expected;
    } letters[] = {{'S', c.saveMessage},
                   {'s', c.saveMessage},
                   {'D', c.downloadMessage},
                   {'d', c.downloadMessage}};
    for (const auto &l : letters) {
        messages.Clear();
        EXPECT_EQ(doc->CheckExternalSourceTest(test, l.letter), l.expected == 0) << l.letter;
        EXPECT_EQ(messages.Ids(), l.expected ? std::vector<int>{l.expected} : std::vector<int>{})
            << l.letter;
    }
    // Another letter shows only the messages that do not depend on it.
    messages.Clear();
    EXPECT_EQ(doc->CheckExternalSourceTest(test, 'x'), c.saveMessage == 0);
    // So 'x' passes on the save outcome, yet shows a message only when both letters would show the
    // same one.
    const bool fixedMessage = c.saveMessage == c.downloadMessage && c.saveMessage != 0;
    EXPECT_EQ(messages.Ids(), fixedMessage ? std::vector<int>{c.saveMessage} : std::vector<int>{});
}

// Limits are inclusive: 500 and 540 pass, 500.1 and 540.1 fail, and type 2's frequency passes at
// 1500 and fails at 1501. LSBX is not checked, a voltage drive fails WATX and STRX but not MAGX,
// and any polarity but X fails on type 0. Type 3 fails with the same ids as an over-limit voltage.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    ExternalSourceCheck,
    testing::Values(
        CheckCase{"OtherKeywordsAlwaysPass", "LSBX", -1, 'C', 1e6f, 1e6f, '+', true, 0, 0},
        CheckCase{"NoSourceSelected", "MAGX", -1, 'C', 100, 50, 'X', false, 284, 282},
        CheckCase{"AllPinsWired", "STRX", 0, 'C', 100, 50, 'X', true, 285, 283},
        CheckCase{"VoltageDriveForWATX", "WATX", 0, 'V', 100, 50, 'X', false, 299, 299},
        CheckCase{"VoltageDriveForSTRX", "STRX", 0, 'V', 100, 50, 'X', false, 299, 299},
        CheckCase{"VoltageDriveForMAGX", "MAGX", 0, 'V', 100, 50, 'X', false, 0, 0},
        CheckCase{"Type0HasNoVoltageLimit", "MAGX", 0, 'C', 1e6f, 1e6f, 'X', false, 0, 0},
        CheckCase{"Type1AtItsLimit", "MAGX", 1, 'C', 500.0f, 50, 'X', false, 0, 0},
        CheckCase{"Type1PastItsLimit", "MAGX", 1, 'C', 500.1f, 50, 'X', false, 287, 286},
        CheckCase{"Type2AtItsLimit", "MAGX", 2, 'C', 540.0f, 1500, 'X', false, 0, 0},
        CheckCase{"Type2PastItsLimit", "MAGX", 2, 'C', 540.1f, 50, 'X', false, 287, 286},
        CheckCase{"Type2PastItsFrequency", "VOCX", 2, 'C', 100, 1501, '+', false, 294, 293},
        CheckCase{"UnknownTypeAlwaysFails", "WATX", 3, 'C', 0, 50, 'X', false, 287, 286},
        CheckCase{"PolarityOnAType0Source", "VOCX", 0, 'C', 100, 50, '-', false, 290, 290},
        CheckCase{"NoPolarityOnAType0Source", "VOCX", 0, 'C', 100, 50, 'X', false, 0, 0}),
    [](const testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });

TEST_F(ExternalSources, Type2SourceWithoutADivisorFailsEveryVoltage)
{
    auto doc = makeDocument();
    auto source = std::make_unique<ExternalSource>();
    source->m_nType = 2;
    source->m_cDrive = 'C';
    doc->m_arExternalSources.push_back(std::move(source));
    doc->m_nSelectedSource = 1;
    CStubTestObject test("MAGX");
    test.m_fVoltage = 0;
    // Value2 and Value3 stay unset, and the type-2 check then fails even at 0 V under D.
    EXPECT_FALSE(doc->CheckExternalSourceTest(test, 'D'));
    EXPECT_EQ(messages.Ids(), (std::vector<int>{286}));
}

TEST_F(ExternalSources, SaveRefusesAProgramWhoseSourceTestsFail)
{
    auto doc = makeDocument();
    doc->m_strPartName = "TX1";
    doc->m_Fixture.AddConnection(1, "A", 'L', 1, 1);
    ASSERT_TRUE(doc->m_TestContainer.AddTestFromLine("TRIM", "TRIM, X, **********", 0));
    // Two stub tests whose keywords are checked, with no source selected.
    doc->m_TestContainer.AddTest(std::make_unique<CStubTestObject>("WATX"), 2);
    doc->m_TestContainer.AddTest(std::make_unique<CStubTestObject>("MAGX"), 2);
    doc->SetModifiedFlag(true);
    dialogs.PlanSave(folder.File("TX1.kmp"), "TX1");

    EXPECT_FALSE(doc->CheckAllExternalSourceTests());
    EXPECT_EQ(messages.Ids(), (std::vector<int>{284})); // stops at the first failure
    messages.Clear();
    // Save and Save As each run the same check and refuse before asking for a file name, so no
    // proposal is recorded and TX1.kmp is never written.
    EXPECT_FALSE(doc->OnFileSave());
    EXPECT_FALSE(doc->OnFileSaveAs());
    EXPECT_EQ(messages.Ids(), (std::vector<int>{284, 284}));
    EXPECT_TRUE(dialogs.m_arProposals.empty());
    EXPECT_EQ(folder.Read("TX1.kmp"), "");
}

} // namespace externalsourcetest
