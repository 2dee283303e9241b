// The document's instrument commands against the simulator.
#include "CaseNames.h"
#include "Document.h"
#include "TesterModels.h"

#include "AppContext.h"
#include "LanguagePack.h"
#include "LinkFixture.h"
#include "MessageService.h"
#include "PartName.h"
#include "ProgramLayout.h"
#include "ProgramPlace.h"
#include "ProgramRead.h"
#include "RS232.h"
#include "RecordingDocumentViews.h"
#include "RecordingWaitCursor.h"
#include "ScriptedDocumentDialogs.h"
#include "ScriptedLinkDialogs.h"
#include "SerialPort.h"
#include "StringIds.h"
#include "StubTestObject.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>

namespace documentcommandstest {

using Fault = CKMSeriesSim::Fault;
using Lines = CKMSeriesSim::Lines;
// Noise as it spoils a line: a zero byte after its third byte, its line
// feed's top bit flipped.
const Fault kZeroByte{Fault::ZeroByte, 3};
const Fault kLineEnd{Fault::Flipped, -1};
// A capital letter at byte 12 of a line turned into a control character:
// "A_PROG_E,0," is the line's first eleven.
const Fault kControlAt12{Fault::Flipped, 12, 0, 1, 0, -1, 0x40};

// Steps that need both compensations, the short circuit only, the open circuit only.
const std::string kBoth
    = "LS, VPN, 1.0000, 1.0000k, M, A, B, 0.0000, 10.000m, -05.00, 05.00, **********";
const std::string kShortOnly = "R, VA, M, A, B, 1.0000, 10.000, 20.000, **********";
const std::string kOpenOnly
    = "ACRT, XN, 1.5000k, 50.000, 2.0000, A , B , 0.0000, 5.0000m, **********";

class DocumentCommands : public LinkFixture
{
protected:
    void SetUp() override
    {
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        doc = std::make_unique<Document>();
        doc->SetViews(&views);
        doc->SetDialogs(&dialogs);
        doc->OnNewDocument();
        doc->m_strPartName = "TX1";
        doc->m_strFixture = "ADAPTER";
        doc->m_Fixture.AddConnection(1, "A", 'L', 1, 1);
        doc->m_Fixture.AddConnection(1, "B", 'L', 2, 1);
        messages.Clear();
    }

    CStubTestObject &Stub(const std::string &keyword, int list = 0)
    {
        auto stub = std::make_unique<CStubTestObject>(keyword);
        CStubTestObject &ref = *stub;
        doc->m_TestContainer.AddTest(std::move(stub), list);
        return ref;
    }
    void Add(const std::string &line, int list = 0)
    {
        const std::string keyword = line.substr(0, line.find(','));
        ASSERT_TRUE(doc->m_TestContainer.AddTestFromLine(keyword, line, list)) << line;
    }
    Lines Written() const
    {
        Lines lines;
        doc->WriteProgram(lines);
        return lines;
    }
    // What the instrument was asked, in order, without the program lines.
    std::vector<std::string> Requests()
    {
        std::vector<std::string> requests;
        for (const std::string &line : Received()) {
            if (!line.empty() && line.rfind("E_PROG_", 0) != 0)
                requests.push_back(line);
        }
        return requests;
    }

    TempFolder folder;
    RecordingDocumentViews views;
    RecordingWaitCursor cursor;
    ScriptedDocumentDialogs dialogs;
    ScriptedLinkDialogs linkDialogs;
    std::unique_ptr<Document> doc;
};

// --- Download with checks ----------------------------------------------------

TEST_F(DocumentCommands, AProgramThatPassesItsChecksIsSent)
{
    sim.SetModel("KM4100");
    sim.SetVersion("3.20");
    Stub("LS").m_fFrequency = 100000.0f;
    Stub("TRIM");
    EXPECT_TRUE(doc->OnDownloadChecked());
    EXPECT_EQ(TheApp().m_strTesterType, "KM4100");
    EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_PROGRAM_SENT_TO_INSTRUMENT});
    EXPECT_EQ(sim.Program(), Written());
    const std::vector<std::string> expected
        = {"$IDN", "$IDN", "E_MAX_FREQ_A", "E_HARDWARE_A", "E_MAX_BIAS_A", "E_RQ_CTRL"};
    EXPECT_EQ(Requests(), expected);
    EXPECT_GE(views.m_nUpdates, 1);
    EXPECT_EQ(progress.open, 0);
    EXPECT_EQ(progress.cursors, 0);
}

TEST_F(DocumentCommands, NoIdentityMeansKM7100AndNothingSent)
{
    TheApp().m_strTesterType = CTesterModels::kKMe;
    sim.SetSilent(true);
    Stub("TRIM");
    EXPECT_FALSE(doc->OnDownloadChecked());
    EXPECT_EQ(TheApp().m_strTesterType, CTesterModels::kDefault);
    ASSERT_EQ(messages.Ids(), std::vector<int>{120});
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Error);
    EXPECT_FALSE(sim.Program());
    EXPECT_TRUE(CRS232::TestPort(sim.SlavePath(), "9600")) << "the link was closed";
}

struct StreamingCase
{
    const char *name;
    // The request from which on the instrument answers nothing and sends on.
    const char *request;
    std::vector<int> answers; // to the boxes, in order
    std::function<void(Document &)> run;
    // What the command tells when nothing at all comes.
    std::vector<int> messages;
};

void PrintTo(const StreamingCase &c, std::ostream *os)
{
    *os << c.name;
}

class BesideAStreamingInstrument : public DocumentCommands,
                                   public ::testing::WithParamInterface<StreamingCase>
{
};

// A command started while the instrument is still sending the rest of an
// earlier reply, and answers nothing, tells what it tells when nothing comes
// at all: the send that the instrument did not answer (120), never that an
// answer arrived damaged; nothing is sent.
TEST_P(BesideAStreamingInstrument, TellsWhatSilenceTells)
{
    const StreamingCase &c = GetParam();
    Add(kShortOnly);
    sim.SetProgram(Lines{"[Definition]"});
    for (const int bytes : {0, 100}) {
        sim.ClearFaults();
        sim.SetFault(c.request, Fault{Fault::Streaming, bytes, 100});
        messages.Clear();
        for (int answer : c.answers)
            messages.Plan({answer});
        c.run(*doc);
        EXPECT_EQ(messages.Ids(), c.messages) << (bytes > 0 ? "streaming" : "silent");
        EXPECT_EQ(progress.open, 0);
        EXPECT_EQ(cursor.m_nWaitDepth, 0);
    }
    EXPECT_EQ(sim.Program(), Lines{"[Definition]"}) << "nothing stored";
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    BesideAStreamingInstrument,
    ::testing::Values(StreamingCase{"SendIdentity",
                                    "$IDN",
                                    {},
                                    [](Document &doc) { doc.OnDownloadChecked(); },
                                    {IDS_NO_IDENTITY}},
                      StreamingCase{"SendControl",
                                    "E_RQ_CTRL",
                                    {},
                                    [](Document &doc) { doc.OnDownloadChecked(); },
                                    {IDS_CONTROL_REFUSED}},
                      StreamingCase{"ServerPassword",
                                    "E_RQ_PW_S",
                                    {},
                                    [](Document &doc) { doc.OnDownloadToServer(); },
                                    {IDS_SERVER_NO_ANSWER}},
                      StreamingCase{"Fetch",
                                    "E_RQ_PROG_A",
                                    {},
                                    [](Document &doc) { doc.OnUploadFromInstrument(); },
                                    {IDS_NOTHING_RECEIVED}},
                      StreamingCase{"Compensation",
                                    "E_SCOMP_A",
                                    {IDYES, IDCANCEL},
                                    [](Document &doc) { doc.OnMeasureCompensation(); },
                                    {IDS_ASK_SHORT_COMPENSATION, IDS_SHORT_COMPENSATION_FAILED}}),
    linktest::ByName);

TEST_F(DocumentCommands, AGarbledModelIsNoIdentityAndKeepsTheTesterType)
{
    TheApp().m_strTesterType = CTesterModels::kKM7100;
    sim.SetModel("KM7100");
    sim.Script("$IDN", {"TARQUEN, KM71#0, X, 3.20"});
    sim.Script("*IDN?", {"TARQUEN, KM71#0, X, 3.20"});
    Stub("TRIM");
    Stub("TRIM", 1);
    EXPECT_FALSE(doc->OnDownloadChecked());
    EXPECT_EQ(TheApp().m_strTesterType, "KM7100") << "the Audit list is still written";
    EXPECT_EQ(messages.Ids(), std::vector<int>{120});
    EXPECT_FALSE(sim.Program());
    EXPECT_TRUE(ReceivedWith("E_RQ_CTRL").empty());
}

TEST_F(DocumentCommands, APortThatDoesNotOpenEndsEveryCommand)
{
    TheApp().m_strComPort = "/dev/tessel-no-such-port";
    Stub("TRIM");
    EXPECT_FALSE(doc->OnDownloadChecked());
    EXPECT_FALSE(doc->OnDownloadToServer());
    EXPECT_FALSE(doc->OnUploadFromInstrument());
    EXPECT_FALSE(doc->MeasureCompensation(1));
    doc->OnRunAndShowResults();
    EXPECT_EQ(messages.Ids(), (std::vector<int>{115, 115, 115, 115, 115}));
    EXPECT_TRUE(linkDialogs.resultsShownFor.empty());
    EXPECT_EQ(cursor.m_nWaitDepth, 0);
}

struct FirmwareCase
{
    const char *name;
    const char *model;
    const char *version;
    std::vector<int> answers;
    std::vector<int> messages;
    bool sent;
};

void PrintTo(const FirmwareCase &c, std::ostream *os)
{
    *os << c.name;
}

class DownloadFirmware : public DocumentCommands, public ::testing::WithParamInterface<FirmwareCase>
{
};

TEST_P(DownloadFirmware, IsCheckedAgainstTheModel)
{
    const FirmwareCase &c = GetParam();
    sim.SetModel(c.model);
    sim.SetVersion(c.version);
    // A test beyond every instrument: it shows whether the tests were examined.
    Stub("LS").m_fFrequency = 1.0e9f;
    for (int answer : c.answers)
        messages.Plan({answer});
    EXPECT_FALSE(doc->OnDownloadChecked());
    EXPECT_EQ(messages.Ids(), c.messages);
    EXPECT_FALSE(sim.Program());
    // The question names the instrument's version as it reported it and
    // the one the program needs, in every language.
    if (c.messages.empty() || c.messages[0] != IDS_FIRMWARE_BELOW_REQUIRED)
        return;
    const std::string extra = messages.Messages()[0].extra;
    EXPECT_EQ(extra, MessageArgs({c.version, "3.0"}));
    for (const char *language : {"English", "German", "Italian"}) {
        ASSERT_TRUE(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language));
        const std::string text = MessageText(IDS_FIRMWARE_BELOW_REQUIRED, extra);
        EXPECT_NE(text.find(std::string(" ") + c.version + ")"), std::string::npos) << text;
        EXPECT_NE(text.find(" 3.0)"), std::string::npos) << text;
    }
    CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English");
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    DownloadFirmware,
    ::testing::Values(FirmwareCase{"KM7100Version1", "KM7100", "1.0", {}, {178}, false},
                      FirmwareCase{"KM4100OldNo", "KM4100", "2.9", {IDNO}, {304}, false},
                      FirmwareCase{"KM4100OldYes", "KM4100", "2.9", {IDYES}, {304, 178}, false},
                      FirmwareCase{"NoVersionIsZero", "KMe", "NONE", {IDNO}, {304}, false}),
    linktest::ByName);

// An answer spoilt on its way while a send asks what the instrument is and
// can do is none, though the instrument was not silent: the send stops with
// the one message that says so, no default stands for the answer, and a
// spoilt identity leaves the tester type as it was.
TEST_F(DocumentCommands, ASpoiltAnswerToTheSendsQueriesSendsNothing)
{
    struct Case
    {
        std::vector<std::string> requests;
        int skip; // requests each fault lets pass first
        const char *typeAfter;
    };
    Stub("TRIM");
    sim.SetModel("KM4100");
    for (const Case &c : {Case{{"$IDN", "*IDN?"}, 0, "KMe"},
                          Case{{"$IDN"}, 1, "KM4100"}, // the version's
                          Case{{"E_MAX_FREQ_A"}, 0, "KM4100"},
                          Case{{"E_HARDWARE_A"}, 0, "KM4100"},
                          Case{{"E_MAX_BIAS_A"}, 0, "KM4100"}}) {
        TheApp().m_strTesterType = CTesterModels::kKMe;
        sim.ClearFaults();
        // The top bit of the value's first byte.
        for (const std::string &request : c.requests)
            sim.SetFault(request, Fault{Fault::Flipped, 14, 0, -1, c.skip});
        messages.Clear();
        EXPECT_FALSE(doc->OnDownloadChecked()) << c.requests[0];
        EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_SEND_ANSWER_DAMAGED}) << c.requests[0];
        EXPECT_EQ(TheApp().m_strTesterType, c.typeAfter) << c.requests[0];
        EXPECT_TRUE(ReceivedWith("E_RQ_CTRL").empty()) << c.requests[0];
        EXPECT_FALSE(sim.Program());
    }
}

struct SpoiltCommandCase
{
    const char *name;
    const char *request;
    // Two bytes of the answer's line and what spoils them: a top bit
    // flipped, and bits that make a control character of the byte.
    int flippedAt;
    int controlAt;
    int controlBits;
    std::vector<int> answers; // to the boxes, in order
    // Runs the command; true when it reported failure (or nothing to report).
    std::function<bool(Document &)> fails;
    std::vector<int> messages;
    // Requests beginning so that the command must (not) have made again.
    const char *notMade;
    size_t times;
};

void PrintTo(const SpoiltCommandCase &c, std::ostream *os)
{
    *os << c.name;
}

class SpoiltAnswerInACommand : public DocumentCommands,
                               public ::testing::WithParamInterface<SpoiltCommandCase>
{
};

// An answer spoilt on its way in a send, a send to the server or a
// compensation is told with the damage message of that command, at once, and
// never as an instrument or a server that did not answer, refused control or
// failed the compensation; nothing goes on with an answer that was not read
// whole, and a retry offered asks again.
TEST_P(SpoiltAnswerInACommand, IsToldAsDamage)
{
    const SpoiltCommandCase &c = GetParam();
    Add(kShortOnly);
    sim.SetProgram(Lines{"[Definition]"});
    sim.SetServer(true, "SECRET");
    linkDialogs.password = "SECRET";
    for (const Fault &fault : {Fault{Fault::Flipped, c.flippedAt, 0, 1},
                               Fault{Fault::Flipped, c.controlAt, 0, 1, 0, -1, c.controlBits}}) {
        sim.ClearFaults();
        sim.SetFault(c.request, fault);
        messages.Clear();
        for (int answer : c.answers)
            messages.Plan({answer});
        const size_t before = ReceivedWith(c.notMade).size();
        const long long start = clock.NowMs();
        EXPECT_TRUE(c.fails(*doc)) << "byte " << fault.value;
        EXPECT_LT(Since(start), 1000) << "byte " << fault.value << ": the answer ends the wait";
        EXPECT_EQ(messages.Ids(), c.messages) << "byte " << fault.value;
        EXPECT_EQ(ReceivedWith(c.notMade).size() - before, c.times) << "byte " << fault.value;
    }
    EXPECT_EQ(sim.Program(), Lines{"[Definition]"}) << "nothing sent";
    EXPECT_FALSE(sim.ServerProgram("TX1"));
    EXPECT_EQ(linkDialogs.passwordAsked, 0);
    EXPECT_EQ(progress.open, 0);
    EXPECT_EQ(cursor.m_nWaitDepth, 0);

    // Told in every language.
    for (const char *language : {"English", "German", "Italian"}) {
        CLanguagePack pack;
        ASSERT_TRUE(pack.LoadFromFolder(TESSEL_LANGUAGES_DIR, language));
        for (int id : c.messages)
            EXPECT_FALSE(pack.GetString(id).empty()) << language << " " << id;
    }
}

// "A_STAT,0,0", "S_RQ_PW_E,SECRET", "TARQUEN, KM4100, 041207, 3.20",
// "A_SCOMP_E,3,PASS".
INSTANTIATE_TEST_SUITE_P(
    Cases,
    SpoiltAnswerInACommand,
    ::testing::Values(SpoiltCommandCase{"ControlForASend",
                                        "E_RQ_CTRL",
                                        9,
                                        7,
                                        0x20,
                                        {},
                                        [](Document &doc) { return !doc.OnDownloadChecked(); },
                                        {IDS_SEND_ANSWER_DAMAGED},
                                        "E_PROG_A",
                                        0},
                      SpoiltCommandCase{"ServerPassword",
                                        "E_RQ_PW_S",
                                        12,
                                        12,
                                        0x40,
                                        {},
                                        [](Document &doc) { return !doc.OnDownloadToServer(); },
                                        {IDS_SERVER_ANSWER_DAMAGED},
                                        "E_PROG_S",
                                        0},
                      // Cancel gives up; the compensation is not asked for.
                      SpoiltCommandCase{"VersionBeforeACompensation",
                                        "$IDN",
                                        25,
                                        25,
                                        0x30,
                                        {IDYES},
                                        [](Document &doc) {
                                            doc.OnMeasureCompensation();
                                            return true;
                                        },
                                        {IDS_ASK_SHORT_COMPENSATION, IDS_VERSION_ANSWER_DAMAGED},
                                        "E_SCOMP_A",
                                        0},
                      // Retry asks again, and the answer read whole passes.
                      SpoiltCommandCase{"CompensationAnswer",
                                        "E_SCOMP_A",
                                        13,
                                        10,
                                        0x30,
                                        {IDYES, IDRETRY},
                                        [](Document &doc) {
                                            doc.OnMeasureCompensation();
                                            return true;
                                        },
                                        {IDS_ASK_SHORT_COMPENSATION,
                                         IDS_COMPENSATION_ANSWER_DAMAGED,
                                         IDS_COMPENSATION_DONE},
                                        "E_SCOMP_A",
                                        2}),
    linktest::ByName);

TEST_F(DocumentCommands, TestsAboveTheHighestFrequencyAreNamed)
{
    sim.SetModel("KM7100");
    sim.SetVersion("2.50");
    sim.SetMaxFrequency("1000");
    for (int i = 1; i <= 8; ++i)
        Stub("LS").m_fFrequency = (i == 2 || i == 7) ? 2000.0f : 1000.0f;
    EXPECT_FALSE(doc->OnDownloadChecked());
    ASSERT_EQ(messages.Ids(), std::vector<int>{178});
    EXPECT_EQ(messages.Messages()[0].extra, "tests 2 and 7");
    EXPECT_EQ(
        MessageText(178, messages.Messages()[0].extra).rfind("The frequency of tests 2 and 7 ", 0),
        0u);
    EXPECT_TRUE(ReceivedWith("E_HARDWARE_A").empty()) << "a KM7100 counts as revision 200";
}

TEST_F(DocumentCommands, TheTestsAreNamedInTheUsersLanguage)
{
    ASSERT_TRUE(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "German"));
    sim.SetModel("KM7100");
    sim.SetVersion("2.50");
    sim.SetMaxFrequency("1000");
    for (int i = 1; i <= 3; ++i)
        Stub("LS").m_fFrequency = i == 1 ? 1000.0f : 2000.0f;
    const bool sent = doc->OnDownloadChecked();
    const auto shown = messages.Messages();
    CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English");
    EXPECT_FALSE(sent);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].extra,
              "Pr\xFC"
              "fungen 2 und 3");
}

TEST_F(DocumentCommands, OlderHardwareGetsItsOwnFrequencyMessage)
{
    sim.SetModel("KM4100");
    sim.SetMaxFrequency("1000");
    sim.SetHardwareRevision("99");
    Stub("LS").m_fFrequency = 2000.0f;
    Stub("LS", 1).m_fFrequency = 500.0f;
    Stub("LS", 2).m_fFrequency = 3000.0f;
    Stub("LS", 2).m_fFrequency = 3000.0f;
    Stub("LS", 2).m_fFrequency = 3000.0f;
    EXPECT_FALSE(doc->OnDownloadChecked());
    ASSERT_EQ(messages.Ids(), std::vector<int>{179});
    EXPECT_EQ(messages.Messages()[0].extra, "tests 1, 1, 2 and 3") << "positions in their lists";
}

TEST_F(DocumentCommands, UnansweredLimitsRefuseNothing)
{
    sim.SetModel("KM4100");
    sim.SetFault("E_MAX_FREQ_A", Fault{Fault::Silent});
    sim.SetFault("E_MAX_BIAS_A", Fault{Fault::Silent});
    sim.SetFault("E_HARDWARE_A", Fault{Fault::Silent});
    Stub("LS").m_fFrequency = 999999.0f;
    Stub("LSB").m_fBiasCurrent = 0.4f;
    EXPECT_TRUE(doc->OnDownloadChecked());
    EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_PROGRAM_SENT_TO_INSTRUMENT});
}

struct TestCheckCase
{
    const char *name;
    const char *model;
    const char *keyword;
    float voltage;
    float resistance;
    char type;
    float nominal;
    float plus;
    float bias;
    std::vector<int> messages;
};

void PrintTo(const TestCheckCase &c, std::ostream *os)
{
    *os << c.name;
}

class DownloadTestChecks : public DocumentCommands,
                           public ::testing::WithParamInterface<TestCheckCase>
{
};

TEST_P(DownloadTestChecks, RefuseWhatTheModelCannotRun)
{
    const TestCheckCase &c = GetParam();
    sim.SetModel(c.model);
    sim.SetMaxBias("0.5");
    CStubTestObject &test = Stub(c.keyword);
    test.m_fVoltage = c.voltage;
    test.m_fResistanceLimit = c.resistance;
    test.m_cMeasureType = c.type;
    test.m_fLimitNominal = c.nominal;
    test.m_fLimitPlusTolerance = c.plus;
    test.m_fBiasCurrent = c.bias;
    // A later test that would be refused too: the check stops at the first.
    Stub("IR").m_fVoltage = 5000.0f;
    EXPECT_FALSE(doc->OnDownloadChecked());
    EXPECT_EQ(messages.Ids(), c.messages);
    EXPECT_FALSE(sim.Program());
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    DownloadTestChecks,
    ::testing::Values(
        TestCheckCase{"IR500OnKM2100", "KM2100", "IR", 500.1f, 1e9f, '?', -1, -1, -1, {168}},
        TestCheckCase{"IRResistanceOnKMe", "KMe", "IR", 100.0f, 2e10f, '?', -1, -1, -1, {171}},
        TestCheckCase{"LVOCAcOnKMe", "KMe", "LVOC", -1, -1, 'A', 4.0f, 30.0f, -1, {188}},
        TestCheckCase{"LSBAboveBias", "KM4100", "LSB", -1, -1, '?', -1, -1, 0.6f, {184}},
        TestCheckCase{"LPBAboveBias", "KM4100", "LPB", -1, -1, '?', -1, -1, 0.6f, {184}}),
    linktest::ByName);

TEST_F(DocumentCommands, WhatTheModelCanRunPasses)
{
    struct Case
    {
        const char *model;
        const char *keyword;
        float voltage;
        float resistance;
        char type;
        float bias;
    };
    const Case cases[] = {
        {"KM2100", "IR", 500.0f, 1e10f, '?', -1},
        {"KM4100", "IR", 5000.0f, 1e12f, '?', -1},
        {"KMe", "LVOC", -1, -1, 'D', -1},
        {"KM4100", "LSBX", -1, -1, '?', 5.0f},
        {"KM4100", "LSB", -1, -1, '?', 0.5f},
    };
    for (const Case &c : cases) {
        doc->m_TestContainer.DeleteAllTests();
        sim.SetModel(c.model);
        sim.SetMaxBias("0.5");
        CStubTestObject &test = Stub(c.keyword);
        test.m_fVoltage = c.voltage;
        test.m_fResistanceLimit = c.resistance;
        test.m_cMeasureType = c.type;
        test.m_fLimitNominal = 4.0f;
        test.m_fLimitPlusTolerance = 30.0f;
        test.m_fBiasCurrent = c.bias;
        messages.Clear();
        EXPECT_TRUE(doc->OnDownloadChecked()) << c.model << " " << c.keyword;
        EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_PROGRAM_SENT_TO_INSTRUMENT})
            << c.model << " " << c.keyword;
    }
}

TEST_F(DocumentCommands, AProgramThatFailsItsOwnCheckIsNotSent)
{
    Stub("TRIM");
    doc->m_strPartName.clear();
    EXPECT_FALSE(doc->OnDownloadChecked());
    EXPECT_EQ(messages.Ids(), std::vector<int>{134});
    EXPECT_FALSE(sim.Program());

    messages.Clear();
    doc->m_TestContainer.DeleteAllTests();
    doc->m_strPartName = "TX1";
    Stub("TRIM").m_bInRange = false;
    EXPECT_FALSE(doc->OnDownloadChecked());
    EXPECT_EQ(messages.Ids(), std::vector<int>{16});
}

TEST_F(DocumentCommands, ARefusalOfTheInstrumentIsReported)
{
    Stub("TRIM");
    sim.GrantControl(false);
    EXPECT_FALSE(doc->OnDownloadChecked());
    ASSERT_EQ(messages.Ids(), std::vector<int>{22}) << "which says that nothing was sent";
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
}

TEST_F(DocumentCommands, AnErrorAnsweringTheControlRequestSendsNothing)
{
    Stub("TRIM");
    sim.SetFault("E_RQ_CTRL", Fault{Fault::Error, 4});
    EXPECT_FALSE(doc->OnDownloadChecked());
    EXPECT_EQ(messages.Ids(), std::vector<int>{22});
    EXPECT_TRUE(ReceivedWith("E_PROG_A").empty()) << "no program line is written";
    EXPECT_FALSE(sim.Program());
}

struct SendOutcomeCase
{
    const char *name;
    Fault fault;
    bool stored; // the simulator stores the program
    int instrumentMessage;
    int serverMessage;
    MsgIcon icon;
};

void PrintTo(const SendOutcomeCase &c, std::ostream *os)
{
    *os << c.name;
}

class SendOutcome : public DocumentCommands, public ::testing::WithParamInterface<SendOutcomeCase>
{
};

// What the user is told of a send is what the instrument, or the server,
// did with the program: sent when it acknowledged, not sent when it refused,
// and, when its acknowledgement could not be read, that it may hold the
// program, with a warning: it may well hold it.
TEST_P(SendOutcome, IsWhatTheInstrumentDid)
{
    const SendOutcomeCase &c = GetParam();
    Stub("TRIM");
    sim.SetServer(true, "");
    sim.SetFault("E_PROG_A,2", c.fault);
    sim.SetFault("E_PROG_S,2", c.fault);

    EXPECT_EQ(doc->OnDownloadChecked(), c.instrumentMessage == IDS_PROGRAM_SENT_TO_INSTRUMENT);
    EXPECT_EQ(sim.Program() == Written(), c.stored);
    ASSERT_EQ(messages.Ids(), std::vector<int>{c.instrumentMessage});
    EXPECT_EQ(messages.Messages()[0].icon, c.icon);

    messages.Clear();
    EXPECT_EQ(doc->OnDownloadToServer(), c.serverMessage == IDS_PROGRAM_SENT_TO_SERVER);
    EXPECT_EQ(sim.ServerProgram("TX1") == Written(), c.stored);
    ASSERT_EQ(messages.Ids(), std::vector<int>{c.serverMessage});
    EXPECT_EQ(messages.Messages()[0].icon, c.icon);
    EXPECT_EQ(SerialOpenPorts(), nullptr) << "the port is closed";
    EXPECT_EQ(progress.open, 0);
    EXPECT_EQ(cursor.m_nWaitDepth, 0);

    // Told in every language, each saying where the program went.
    for (const char *language : {"English", "German", "Italian"}) {
        CLanguagePack pack;
        ASSERT_TRUE(pack.LoadFromFolder(TESSEL_LANGUAGES_DIR, language));
        EXPECT_FALSE(pack.GetString(c.instrumentMessage).empty()) << language;
        EXPECT_FALSE(pack.GetString(c.serverMessage).empty()) << language;
        EXPECT_NE(pack.GetString(c.instrumentMessage), pack.GetString(c.serverMessage)) << language;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         SendOutcome,
                         ::testing::Values(SendOutcomeCase{"Acknowledged",
                                                           Fault{Fault::Silent, 0, 0, 0},
                                                           true,
                                                           IDS_PROGRAM_SENT_TO_INSTRUMENT,
                                                           IDS_PROGRAM_SENT_TO_SERVER,
                                                           MsgIcon::Information},
                                           SendOutcomeCase{"Refused",
                                                           Fault{Fault::Error, 4},
                                                           false,
                                                           IDS_PROGRAM_NOT_SENT_TO_INSTRUMENT,
                                                           IDS_PROGRAM_NOT_SENT_TO_SERVER,
                                                           MsgIcon::Information},
                                           SendOutcomeCase{"Silent",
                                                           Fault{Fault::Silent},
                                                           true,
                                                           IDS_SEND_UNCONFIRMED,
                                                           IDS_SERVER_SEND_UNCONFIRMED,
                                                           MsgIcon::Warning},
                                           SendOutcomeCase{"Late",
                                                           Fault{Fault::Late, 20000},
                                                           true,
                                                           IDS_SEND_UNCONFIRMED,
                                                           IDS_SERVER_SEND_UNCONFIRMED,
                                                           MsgIcon::Warning},
                                           SendOutcomeCase{"Garbled",
                                                           Fault{Fault::Garbled},
                                                           true,
                                                           IDS_SEND_UNCONFIRMED,
                                                           IDS_SERVER_SEND_UNCONFIRMED,
                                                           MsgIcon::Warning},
                                           SendOutcomeCase{"ZeroByteInTheTag",
                                                           Fault{Fault::ZeroByte, 5, 1000},
                                                           true,
                                                           IDS_SEND_UNCONFIRMED,
                                                           IDS_SERVER_SEND_UNCONFIRMED,
                                                           MsgIcon::Warning}),
                         linktest::ByName);

// --- The port gone -------------------------------------------------------------

struct LostPortCase
{
    const char *name;
    const char *request; // the simulator hangs up on the first request beginning so
    int bytes;           // of its answer, sent before (-1: all)
    bool fetch;          // the command: a fetch, else a send (the checked download)
    std::vector<int> messages;
    // Steps of the program. More than the terminal holds on its way to the
    // simulator: the port cannot have handed on its last line before the
    // simulator took the first.
    int steps = 40;
    bool server = false; // the fetch or the send is the program server's
};

void PrintTo(const LostPortCase &c, std::ostream *os)
{
    *os << c.name;
}

class LostPort : public DocumentCommands, public ::testing::WithParamInterface<LostPortCase>
{
};

// The instrument switched off or the adapter pulled during a command: the
// command ends at once with one message that names the port and says what
// the loss means for the program (not sent, not fetched, or, once the whole
// program was out, that it may have been stored), never with a limit of the
// instrument, closes the port, and leaves the document alone.
TEST_P(LostPort, EndsTheCommandAtOnce)
{
    const LostPortCase &c = GetParam();
    for (int i = 0; i < c.steps; ++i)
        Add(kShortOnly);
    // Within what the instrument reports, above the default that stands
    // for an unanswered bias query.
    sim.SetMaxBias("1.0");
    if (!c.fetch)
        Stub("LSB").m_fBiasCurrent = 0.6f;
    doc->SetModifiedFlag(false);
    const Lines before = Written();
    // A send starts on an instrument and a server that hold nothing: what
    // they hold afterwards is what the send stored, and the message must say
    // so.
    if (c.fetch) {
        sim.SetProgram(before);
        sim.SetServerProgram(doc->m_strPartName, before);
    }
    linkDialogs.partName = doc->m_strPartName;
    sim.SetFault(c.request, Fault{Fault::Hangup, c.bytes});
    const auto fetch
        = [&] { return c.server ? doc->OnUploadFromServer() : doc->OnUploadFromInstrument(); };
    const auto send
        = [&] { return c.server ? doc->OnDownloadToServer() : doc->OnDownloadChecked(); };
    const auto stored
        = [&] { return c.server ? sim.ServerProgram(doc->m_strPartName) : sim.Program(); };

    const long long start = clock.NowMs();
    const bool done = c.fetch ? fetch() : send();
    EXPECT_LT(Since(start), 1000) << "the lost port ends the command, not a time-out";
    EXPECT_FALSE(done);
    EXPECT_TRUE(sim.HasHungUp());
    ASSERT_EQ(messages.Ids(), c.messages);
    EXPECT_EQ(messages.Messages()[0].extra, sim.SlavePath());
    EXPECT_EQ(SerialOpenPorts(), nullptr) << "the port is closed";
    EXPECT_EQ(progress.open, 0);
    EXPECT_EQ(progress.cursors, 0);
    EXPECT_EQ(Written(), before);
    EXPECT_FALSE(doc->IsModified());
    const bool unknown = c.messages == std::vector<int>{IDS_SEND_OUTCOME_UNKNOWN}
                         || c.messages == std::vector<int>{IDS_SERVER_SEND_OUTCOME_UNKNOWN};
    if (!c.fetch && unknown) {
        EXPECT_EQ(stored(), before) << "told that it may hold the program: it does";
    } else if (!c.fetch) {
        EXPECT_FALSE(stored()) << "told that nothing was sent: nothing was stored";
    }

    // The next command, on the instrument switched on again.
    sim.ClearFaults();
    ASSERT_TRUE(sim.Start());
    TheApp().m_strComPort = sim.SlavePath();
    messages.Clear();
    if (c.fetch) {
        // An emptied program, so that the fetch shows it brought the program.
        doc->m_TestContainer.DeleteAllTests();
        doc->SetModifiedFlag(false);
        EXPECT_TRUE(fetch());
        EXPECT_TRUE(messages.Ids().empty());
        EXPECT_EQ(Written(), before);
    } else {
        EXPECT_TRUE(send());
        EXPECT_EQ(messages.Ids(),
                  std::vector<int>{c.server ? IDS_PROGRAM_SENT_TO_SERVER
                                            : IDS_PROGRAM_SENT_TO_INSTRUMENT});
        EXPECT_EQ(stored(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    LostPort,
    ::testing::Values(
        LostPortCase{"DuringTheIdentity", "$IDN", 0, false, {IDS_SEND_LOST_NOT_SENT}},
        LostPortCase{"DuringAQuery", "E_MAX_BIAS_A", 0, false, {IDS_SEND_LOST_NOT_SENT}},
        LostPortCase{"BeforeTheProgramLines", "E_RQ_CTRL", -1, false, {IDS_SEND_LOST_NOT_SENT}},
        LostPortCase{
            "DuringTheProgramLines", "E_PROG_A,1", 0, false, {IDS_SEND_LOST_NOT_SENT}, 600},
        // Every line out: the instrument may hold the program, which is
        // what the user is told, once.
        LostPortCase{"AfterTheLastLine", "E_PROG_A,2", 0, false, {IDS_SEND_OUTCOME_UNKNOWN}},
        LostPortCase{"WhileTheServerIsAskedItsPassword",
                     "E_RQ_PW_S",
                     0,
                     false,
                     {IDS_SERVER_SEND_LOST_NOT_SENT},
                     40,
                     true},
        LostPortCase{"DuringTheServersProgramLines",
                     "E_PROG_S,1",
                     0,
                     false,
                     {IDS_SERVER_SEND_LOST_NOT_SENT},
                     600,
                     true},
        LostPortCase{"AfterTheServersLastLine",
                     "E_PROG_S,2",
                     0,
                     false,
                     {IDS_SERVER_SEND_OUTCOME_UNKNOWN},
                     40,
                     true},
        LostPortCase{"DuringAFetch", "E_RQ_PROG_A", 300, true, {IDS_FETCH_LOST}},
        LostPortCase{"DuringAFetchFromTheServer",
                     "E_RQ_PROG_S",
                     300,
                     true,
                     {IDS_SERVER_FETCH_LOST},
                     40,
                     true}),
    linktest::ByName);

// --- Program server ------------------------------------------------------------

TEST_F(DocumentCommands, AServerWithoutPasswordTakesTheProgramUnasked)
{
    Stub("TRIM");
    sim.SetServer(true, "");
    EXPECT_TRUE(doc->OnDownloadToServer());
    EXPECT_EQ(linkDialogs.passwordAsked, 0);
    EXPECT_EQ(sim.ServerProgram("TX1"), Written());
    EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_PROGRAM_SENT_TO_SERVER});
    EXPECT_TRUE(ReceivedWith("E_RQ_CTRL").empty());
    EXPECT_TRUE(ReceivedWith("$IDN").empty()) << "no check against the instrument";
}

struct ServerCase
{
    const char *name;
    std::string serverPassword;
    std::optional<std::string> entry;
    std::vector<int> messages;
    bool sent;
};

void PrintTo(const ServerCase &c, std::ostream *os)
{
    *os << c.name;
}

class ServerDownload : public DocumentCommands, public ::testing::WithParamInterface<ServerCase>
{
};

TEST_P(ServerDownload, AsksForThePasswordTheServerHas)
{
    const ServerCase &c = GetParam();
    Stub("TRIM");
    sim.SetServer(true, c.serverPassword);
    linkDialogs.password = c.entry;
    EXPECT_EQ(doc->OnDownloadToServer(), c.sent);
    EXPECT_EQ(linkDialogs.passwordAsked, 1);
    EXPECT_EQ(messages.Ids(), c.messages);
    EXPECT_EQ(sim.ServerProgram("TX1").has_value(), c.sent);
    for (const auto &m : messages.Messages())
        EXPECT_EQ(m.extra.find(c.serverPassword), std::string::npos) << "a password is never shown";
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    ServerDownload,
    ::testing::Values(ServerCase{"Right", "SECRET", "SECRET", {IDS_PROGRAM_SENT_TO_SERVER}, true},
                      ServerCase{"Wrong", "SECRET", "SECRE", {315}, false},
                      ServerCase{"CaseMatters", "Secret", "SECRET", {315}, false},
                      ServerCase{"Cancelled", "SECRET", std::nullopt, {}, false},
                      // The window hands the entry over in the code page, in
                      // capitals: \xC9 for the \xE9 typed.
                      ServerCase{"Letters",
                                 "\xC9"
                                 "COLE-M\xDCLLER",
                                 "\xC9"
                                 "COLE-M\xDCLLER",
                                 {IDS_PROGRAM_SENT_TO_SERVER},
                                 true},
                      ServerCase{"LettersDiffer",
                                 "\xC9"
                                 "COLE-M\xDCLLER",
                                 "ECOLE-MULLER",
                                 {315},
                                 false}),
    linktest::ByName);

// A port lost while the server's password of letters is asked the second
// time is told once, as in the first wait: nothing asked of the user,
// nothing sent.
TEST_F(DocumentCommands, APortLostAtTheSecondAnswerOfAPasswordIsToldOnce)
{
    Stub("TRIM");
    sim.SetServer(true,
                  "\xC9"
                  "COLE");
    sim.SetFault("E_RQ_PW_S", Fault{Fault::Hangup, 0, 0, 1, 1});
    linkDialogs.password = "\xC9"
                           "COLE";
    EXPECT_FALSE(doc->OnDownloadToServer());
    EXPECT_EQ(ReceivedWith("E_RQ_PW_S").size(), 2u);
    EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_SERVER_SEND_LOST_NOT_SENT});
    EXPECT_EQ(linkDialogs.passwordAsked, 0);
    EXPECT_FALSE(sim.ServerProgram("TX1"));
    EXPECT_EQ(SerialOpenPorts(), nullptr) << "the port is closed";
}

TEST_F(DocumentCommands, AServerThatDoesNotAnswerOrAnswersBadlyGetsNothing)
{
    Stub("TRIM");
    linkDialogs.password = "";
    sim.SetServer(false);
    EXPECT_FALSE(doc->OnDownloadToServer());
    EXPECT_EQ(messages.Ids(), std::vector<int>{314});

    // A password too long for its field is no "no password": the server
    // answered, and its answer could not be read.
    messages.Clear();
    sim.SetServer(true, std::string(30, 'P'));
    EXPECT_FALSE(doc->OnDownloadToServer());
    EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_SERVER_ANSWER_DAMAGED});
    EXPECT_EQ(linkDialogs.passwordAsked, 0);
    EXPECT_TRUE(ReceivedWith("E_PROG_S").empty());
}

TEST_F(DocumentCommands, AnExternalSourceTestWithoutSourceIsNotSentToTheServer)
{
    Stub("VOCX");
    EXPECT_FALSE(doc->OnDownloadToServer());
    EXPECT_EQ(messages.Ids(), std::vector<int>{282});
    EXPECT_TRUE(sim.ReceivedLines().empty());
}

// --- Fetching ----------------------------------------------------------------

TEST_F(DocumentCommands, AProgramFetchedFromTheInstrumentReplacesTheDocument)
{
    ASSERT_TRUE(doc->LoadProgramFile(testenv::DataPath("TX1042.kmp")));
    const Lines stored = Written();
    sim.SetProgram(stored);
    doc->OnNewDocument();
    messages.Clear();
    views.m_nUpdates = 0;
    EXPECT_TRUE(doc->OnUploadFromInstrument());
    EXPECT_EQ(views.m_nUpdates, 1) << "the panes are refilled once, as the program is read";
    EXPECT_EQ(Written(), stored);
    EXPECT_EQ(doc->m_strPartName, "TX1042");
    EXPECT_TRUE(doc->IsModified());
    ASSERT_FALSE(views.m_arTitles.empty());
    EXPECT_EQ(views.m_arTitles.back(),
              "Part: TX1042, " + LoadString(61213) + ": " + LoadString(61214) + " - Tessel");
    EXPECT_EQ(ReceivedWith("E_ACK_PROG"), std::vector<std::string>{"E_ACK_PROG_A"});
    EXPECT_TRUE(messages.Ids().empty());
}

TEST_F(DocumentCommands, NothingFetchedLeavesTheDocument)
{
    Stub("TRIM");
    const Lines before = Written();
    sim.SetProgram(std::nullopt);
    EXPECT_FALSE(doc->OnUploadFromInstrument());
    ASSERT_EQ(messages.Ids(), std::vector<int>{9});
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Error);
    EXPECT_EQ(Written(), before);

    // An instrument that answers it holds no program is told as what it
    // said, not as the program server's answer to a name.
    messages.Clear();
    // What the first fetch wrote last may still be on its way to the
    // instrument: it is none of the second's.
    ASSERT_EQ(sim.CatchUp(false), "");
    sim.ClearReceived();
    sim.SetFault("E_RQ_PROG_A", {CKMSeriesSim::Fault::NotFound});
    EXPECT_FALSE(doc->OnUploadFromInstrument());
    ASSERT_EQ(messages.Ids(), std::vector<int>{IDS_FETCH_INSTRUMENT_HOLDS_NONE});
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(ReceivedWith("E_ACK_PROG"), std::vector<std::string>{});
}

TEST_F(DocumentCommands, AFetchWaitsForTheUserToSaveFirst)
{
    Stub("TRIM");
    doc->SetModifiedFlag(true);
    sim.SetProgram(Lines{"[Definition]"});
    messages.Plan({IDCANCEL});
    EXPECT_FALSE(doc->OnUploadFromInstrument());
    EXPECT_TRUE(ReceivedWith("E_RQ_PROG").empty());
    EXPECT_EQ(doc->m_TestContainer.GetTotalCount(), 1);
}

// A program that came whole but does not read is no fetched program: the
// parser names the section, and the open program stays, file and all.
TEST_F(DocumentCommands, AFetchedProgramThatDoesNotReadLeavesTheOpenOne)
{
    Stub("TRIM");
    doc->SetPathName(folder.File("TX1.kmp"));
    const Lines before = Written();
    const std::string title = doc->GetTitle();
    sim.SetProgram(
        Lines{"[Definition]", "", "01", "", "[Part]", "", "X", "", "[Listing]", "", "NOSUCH, 1"});
    EXPECT_FALSE(doc->OnUploadFromInstrument());
    EXPECT_EQ(messages.Ids(), std::vector<int>{61238}) << "the parser's report, alone";
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(doc->GetPathName(), folder.File("TX1.kmp"));
    EXPECT_EQ(doc->GetTitle(), title);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(views.m_arTitles.empty()) << "the window's title is the open program's";
}

struct DamagedCase
{
    const char *name;
    bool server;
    const char *hit; // the program line the noise spoils; empty: the last
    Fault noise;     // its line is the hit's
    int message;
};

void PrintTo(const DamagedCase &c, std::ostream *os)
{
    *os << c.name;
}

class DamagedFetchedProgram : public DocumentCommands,
                              public ::testing::WithParamInterface<DamagedCase>
{
};

// A fetched program with a line lost on the way, or with a byte its line
// cannot hold (a control character anywhere, a top bit flipped in a field
// the reader takes), is told as damaged, once, and nothing of it is taken: the
// open program, its file, title and state stay as they were, whichever line
// it was, and the status bar says nothing. Fetched again, it comes whole, and
// the status bar says where it came from.
TEST_P(DamagedFetchedProgram, LeavesTheOpenProgramAsItWas)
{
    const DamagedCase &c = GetParam();
    ASSERT_TRUE(doc->LoadProgramFile(testenv::DataPath("TX1042.kmp")));
    const Lines stored = Written();
    sim.SetProgram(stored);
    sim.SetServerProgram("TX1042", stored);
    doc->OnNewDocument();
    doc->m_strPartName = "TX1";
    doc->m_strFixture = "ADAPTER";
    doc->m_Fixture.AddConnection(1, "A", 'L', 1, 1);
    Stub("TRIM");
    doc->SetPathName(folder.File("TX1.kmp"));
    const Lines before = Written();
    const std::string title = doc->GetTitle();
    messages.Clear();

    const auto hit = std::string(c.hit).empty() ? stored.end() - 1
                                                : std::find(stored.begin(), stored.end(), c.hit);
    ASSERT_NE(hit, stored.end());
    Fault noise = c.noise;
    noise.times = 1;
    noise.line = int(hit - stored.begin());
    sim.SetFault(c.server ? "E_RQ_PROG_S" : "E_RQ_PROG_A", noise);
    linkDialogs.partName = "TX1042";
    EXPECT_FALSE(c.server ? doc->OnUploadFromServer() : doc->OnUploadFromInstrument());
    EXPECT_EQ(messages.Ids(), std::vector<int>{c.message});
    EXPECT_EQ(Written(), before);
    EXPECT_EQ(doc->GetPathName(), folder.File("TX1.kmp"));
    EXPECT_EQ(doc->GetTitle(), title);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(ReceivedWith("E_ACK_PROG").empty());
    EXPECT_EQ(SerialOpenPorts(), nullptr) << "the port is closed";
    EXPECT_TRUE(views.m_arStatus.empty());

    messages.Clear();
    EXPECT_TRUE(c.server ? doc->OnUploadFromServer() : doc->OnUploadFromInstrument());
    EXPECT_TRUE(messages.Ids().empty());
    EXPECT_EQ(Written(), stored);
    EXPECT_EQ(views.m_arStatus,
              std::vector<std::string>{MessageText(
                  c.server ? IDS_FETCHED_FROM_SERVER : IDS_FETCHED_FROM_INSTRUMENT, "TX1042")});
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    DamagedFetchedProgram,
    ::testing::Values(
        DamagedCase{"TheFirstLine", false, "[Definition]", kZeroByte, IDS_FETCH_DAMAGED},
        DamagedCase{"ThePartName", false, "TX1042", kZeroByte, IDS_FETCH_DAMAGED},
        DamagedCase{"TheHeader", false, "[Header]", kZeroByte, IDS_FETCH_DAMAGED},
        DamagedCase{"TheLastLine", false, "", kZeroByte, IDS_FETCH_DAMAGED},
        DamagedCase{"TheServersPartName", true, "TX1042", kZeroByte, IDS_SERVER_FETCH_DAMAGED},
        DamagedCase{"TheServersHeader", true, "[Header]", kZeroByte, IDS_SERVER_FETCH_DAMAGED},
        // A framed line is the tag, a comma, the flag, a comma and the
        // program's line: "A_PROG_E,1,[Definition]".
        DamagedCase{"ControlCharacterInTheFirstLine",
                    false,
                    "[Definition]",
                    kControlAt12,
                    IDS_FETCH_DAMAGED},
        DamagedCase{"TopBitInTheFirstFlag",
                    false,
                    "[Definition]",
                    Fault{Fault::Flipped, 9},
                    IDS_FETCH_DAMAGED},
        DamagedCase{"ControlCharacterInASchematicLine",
                    false,
                    "1, L, 1, P2, 2",
                    Fault{Fault::Flipped, 14, 0, 1, 0, -1, 0x40},
                    IDS_FETCH_DAMAGED},
        DamagedCase{"TopBitInAStep",
                    false,
                    "TRIM, X, **********",
                    Fault{Fault::Flipped, 17},
                    IDS_FETCH_DAMAGED},
        DamagedCase{
            "ControlCharacterInAHeader", false, "[Header]", kControlAt12, IDS_FETCH_DAMAGED},
        DamagedCase{"AMiddleLineEnd", false, "[Schematic]", kLineEnd, IDS_FETCH_DAMAGED},
        DamagedCase{"TheLastFlag", false, "", Fault{Fault::Flipped, 9}, IDS_FETCH_DAMAGED},
        DamagedCase{"TheLastLineEnd", false, "", kLineEnd, IDS_FETCH_DAMAGED},
        DamagedCase{"ControlCharacterInTheServersSchematicLine",
                    true,
                    "1, R, 2, S1, 3",
                    Fault{Fault::Flipped, 14, 0, 1, 0, -1, 0x40},
                    IDS_SERVER_FETCH_DAMAGED},
        DamagedCase{
            "TheServersFirstLineEnd", true, "[Definition]", kLineEnd, IDS_SERVER_FETCH_DAMAGED},
        DamagedCase{"TheServersLastLineEnd", true, "", kLineEnd, IDS_SERVER_FETCH_DAMAGED}),
    linktest::ByName);

TEST_F(DocumentCommands, AProgramIsFetchedFromTheServerByPartName)
{
    ASSERT_TRUE(doc->LoadProgramFile(testenv::DataPath("TX1042.kmp")));
    const Lines stored = Written();
    doc->OnNewDocument();
    messages.Clear();
    sim.SetServerProgram("TX1042", stored);
    linkDialogs.partName = "TX1042";
    EXPECT_TRUE(doc->OnUploadFromServer());
    EXPECT_EQ(Written(), stored);
    EXPECT_EQ(ReceivedWith("E_RQ_PROG_S"), std::vector<std::string>{"E_RQ_PROG_S,3,TX1042"});

    // A name the server refuses is told once, by what the server said.
    doc->SetModifiedFlag(false);
    for (const auto &[name, message] : std::vector<std::pair<std::string, int>>{
             {"NOSUCH", IDS_FETCH_NOT_FOUND}, {"TX*1", IDS_FETCH_INVALID}}) {
        messages.Clear();
        linkDialogs.partName = name;
        EXPECT_FALSE(doc->OnUploadFromServer());
        ASSERT_EQ(messages.Ids(), std::vector<int>{message}) << name;
        EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
        EXPECT_EQ(Written(), stored) << "the document stays as it was";
    }

    messages.Clear();
    sim.ClearReceived();
    linkDialogs.partName = std::nullopt;
    EXPECT_FALSE(doc->OnUploadFromServer());
    EXPECT_TRUE(sim.ReceivedLines().empty()) << "cancelled: no link at all";
}

// The texts a user writes may hold the code page's characters (an accented
// letter, the degree and plus-minus signs): a program whose part name,
// fixture, custom text and external source's name hold them comes back as
// it went, and the status bar names it.
TEST_F(DocumentCommands, TextsOfTheCodePageAreFetchedAsTheyWent)
{
    ASSERT_TRUE(doc->LoadProgramFile(testenv::DataPath("TX1042.kmp")));
    doc->m_strPartName = "TX\xC9"
                         "1042";
    doc->m_strFixture = "ADAPTER \xB1"
                        "5";
    doc->m_arCustomText = {"20 \xB0"
                           "C",
                           "\xA7 4 \xE8"};
    doc->m_bCustomText = true;
    ASSERT_TRUE(doc->AddExternalSource("AMP \xC4,0,0,0,0,50,C,1,20,0", 10));
    doc->m_nSelectedSource = int(doc->m_arExternalSources.size()) - 1;
    const Lines stored = Written();
    sim.SetProgram(stored);
    doc->OnNewDocument();
    messages.Clear();
    EXPECT_TRUE(doc->OnUploadFromInstrument());
    EXPECT_TRUE(messages.Ids().empty());
    EXPECT_EQ(Written(), stored);
    EXPECT_EQ(
        views.m_arStatus,
        std::vector<std::string>{MessageText(IDS_FETCHED_FROM_INSTRUMENT, doc->m_strPartName)});
}

// Texts a user writes that hold brackets, with the code page's characters
// inside them or after them (such text comes in files made elsewhere).
struct BracketedCase
{
    const char *name;
    const char *part;
    const char *fixture;
    CStringArray custom;
};

void PrintTo(const BracketedCase &c, std::ostream *os)
{
    *os << c.name;
}

const BracketedCase kBracketedCases[] = {
    {"AUnitInBrackets",
     nullptr,
     nullptr,
     {"Strom [\xB5"
      "A]"}},
    {"BracketsThenTheCodePage",
     nullptr,
     nullptr,
     {"Strom [mA]",
      "Gr\xFC\xDF"
      "e, Ma\xDF"}},
    {"APartName",
     "PR\xDC"
     "FLING [\xB5]",
     nullptr,
     {}},
    {"AFixtureLine", nullptr, "ADAPTER [\xFC]", {}},
    {"ATextLineBeginningWithABracket",
     nullptr,
     nullptr,
     {"[1] Strom",
      "Gr\xFC\xDF"
      "e"}},
};

class BracketedTexts : public DocumentCommands
{
protected:
    void LoadBracketed(const BracketedCase &c)
    {
        ASSERT_TRUE(doc->LoadProgramFile(testenv::DataPath("TX1042.kmp")));
        if (c.part)
            doc->m_strPartName = c.part;
        if (c.fixture)
            doc->m_strFixture = c.fixture;
        doc->m_arCustomText = c.custom;
        doc->m_bCustomText = !c.custom.empty();
    }
};

class BracketedTextFetched : public BracketedTexts,
                             public ::testing::WithParamInterface<BracketedCase>
{
};

// Such a program opens, is sent, and every fetch of it, from the instrument
// and from the server, takes it whole and identical.
TEST_P(BracketedTextFetched, ComesBackAsItWent)
{
    LoadBracketed(GetParam());
    const std::string path = folder.File("BRACKETS.kmp");
    ASSERT_TRUE(doc->SaveProgramFile(path));
    ASSERT_TRUE(doc->OnOpenDocument(path));
    ASSERT_TRUE(messages.Ids().empty());
    sim.SetModel("KM4100");
    sim.SetVersion("3.20");
    ASSERT_TRUE(doc->OnDownloadChecked());
    ASSERT_EQ(messages.Ids(), std::vector<int>{IDS_PROGRAM_SENT_TO_INSTRUMENT});
    const Lines stored = Written();
    ASSERT_EQ(sim.Program(), stored);
    sim.SetServerProgram("TX1042", stored);
    linkDialogs.partName = "TX1042";
    for (const bool server : {false, true}) {
        for (int round = 0; round < 2; ++round) {
            doc->OnNewDocument();
            messages.Clear();
            EXPECT_TRUE(server ? doc->OnUploadFromServer() : doc->OnUploadFromInstrument())
                << server;
            EXPECT_TRUE(messages.Ids().empty()) << server;
            EXPECT_EQ(Written(), stored) << server;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         BracketedTextFetched,
                         ::testing::ValuesIn(kBracketedCases),
                         linktest::ByName);

struct BracketedNoiseCase
{
    const char *name;
    bool server;
    const char *hit; // the program line the noise spoils
    Fault noise;     // a framed line is "A_PROG_E,0," and the program's line
};

void PrintTo(const BracketedNoiseCase &c, std::ostream *os)
{
    *os << c.name;
}

class DamagedBracketedProgram : public BracketedTexts,
                                public ::testing::WithParamInterface<BracketedNoiseCase>
{
};

// Beside texts in brackets, a control character anywhere, in the texts too,
// and a top bit flipped in a field the reader takes (a step) are still
// noise: the fetch is refused, and the next one comes whole.
TEST_P(DamagedBracketedProgram, IsRefusedAndComesWholeAgain)
{
    const BracketedNoiseCase &c = GetParam();
    LoadBracketed({"All",
                   "PR\xDC"
                   "FLING [\xB5]",
                   "ADAPTER [\xFC]",
                   {"Strom [\xB5"
                    "A]",
                    "[1] Strom",
                    "Gr\xFC\xDF"
                    "e, Ma\xDF"}});
    const Lines stored = Written();
    sim.SetProgram(stored);
    sim.SetServerProgram("TX1042", stored);
    doc->OnNewDocument();
    messages.Clear();

    const auto hit = std::find(stored.begin(), stored.end(), c.hit);
    ASSERT_NE(hit, stored.end());
    Fault noise = c.noise;
    noise.times = 1;
    noise.line = int(hit - stored.begin());
    sim.SetFault(c.server ? "E_RQ_PROG_S" : "E_RQ_PROG_A", noise);
    linkDialogs.partName = "TX1042";
    EXPECT_FALSE(c.server ? doc->OnUploadFromServer() : doc->OnUploadFromInstrument());
    EXPECT_EQ(messages.Ids(),
              std::vector<int>{c.server ? IDS_SERVER_FETCH_DAMAGED : IDS_FETCH_DAMAGED});
    EXPECT_EQ(doc->m_TestContainer.GetTotalCount(), 0);

    messages.Clear();
    EXPECT_TRUE(c.server ? doc->OnUploadFromServer() : doc->OnUploadFromInstrument());
    EXPECT_TRUE(messages.Ids().empty());
    EXPECT_EQ(Written(), stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    DamagedBracketedProgram,
    ::testing::Values(
        BracketedNoiseCase{"ControlCharacterInABracketedText",
                           false,
                           "Strom [\xB5"
                           "A]",
                           Fault{Fault::Flipped, 12, 0, 1, 0, -1, 0x60}},
        BracketedNoiseCase{"ControlCharacterInTheTextsFlag", false, "TRUE", kControlAt12},
        BracketedNoiseCase{
            "TopBitInAStep", false, "TRIM, X, **********", Fault{Fault::Flipped, 17}},
        BracketedNoiseCase{
            "ControlCharacterInTheTextsHeader", false, "[Custom Text]", kControlAt12},
        BracketedNoiseCase{
            "ControlCharacterInTheServersTextsHeader", true, "[Custom Text]", kControlAt12},
        BracketedNoiseCase{
            "TopBitInTheServersStep", true, "TRIM, X, **********", Fault{Fault::Flipped, 17}}),
    linktest::ByName);

// A fetched program is read as the file holding its lines would be: a
// comment, of the code page's characters too, and what follows a "]" are no
// part of it.
TEST_F(DocumentCommands, AFetchedProgramReadsAsItsFileWould)
{
    ASSERT_TRUE(doc->LoadProgramFile(testenv::DataPath("TX1042.kmp")));
    const Lines clean = Written();
    Lines stored = clean;
    for (std::string &line : stored) {
        if (line == "[Part]" || line == "TX1042" || line.rfind("TRIM", 0) == 0)
            line += ";Pr\xFC"
                    "fung";
        else if (line == "[Custom Text]")
            line += " Gr\xFC\xDF"
                    "e";
    }
    sim.SetProgram(stored);
    doc->OnNewDocument();
    messages.Clear();
    EXPECT_TRUE(doc->OnUploadFromInstrument());
    EXPECT_TRUE(messages.Ids().empty());
    EXPECT_EQ(Written(), clean);
}

// A program as a file made elsewhere holds it, fetched and opened.
class FetchedAsItsFile : public DocumentCommands
{
protected:
    // The file made elsewhere that holds `lines`.
    std::string FileOf(const CStringArray &lines)
    {
        std::string text;
        for (const std::string &line : lines)
            text += line + "\r\n";
        return folder.Write("ELSEWHERE.kmp", text);
    }
    // What opening the file that holds `lines` gives, in a document of its own.
    ProgramRead Opened(const CStringArray &lines)
    {
        const std::string path = FileOf(lines);
        Document file;
        file.OnNewDocument();
        return ProgramRead::Of(file, messages, [&] { return file.OnOpenDocument(path); });
    }
    // What fetching the program from the instrument or the server (by
    // `partName`) gives.
    ProgramRead Fetched(bool server, const std::string &partName = "TX1042")
    {
        doc->OnNewDocument();
        linkDialogs.partName = partName;
        return ProgramRead::Of(*doc, messages, [&] {
            return server ? doc->OnUploadFromServer() : doc->OnUploadFromInstrument();
        });
    }
};

class ProgramMadeElsewhere : public FetchedAsItsFile,
                             public ::testing::WithParamInterface<ProgramPlace>
{
};

// A program written elsewhere, held by the instrument and by the server as
// its file was made, with the code page's letters where the reader takes a
// text or passes over what stands there, is fetched from either as its file
// opens: the same program, or the same refusal of a section, with the same
// messages. Where the reader takes a field, letters are damage, and so is a
// control character anywhere.
TEST_P(ProgramMadeElsewhere, IsFetchedAsItsFileOpens)
{
    const ProgramPlace &place = GetParam();
    const CStringArray lines = place.With(ProgramPlace::kLetters);
    const CStringArray noisy = place.With(ProgramPlace::kLetters.substr(0, 8) + "\x1B");
    const ProgramRead opened = Opened(lines);
    ASSERT_EQ(opened.ok, place.opens);
    for (const bool server : {false, true}) {
        SCOPED_TRACE(server ? "server" : "instrument");
        const int damaged = server ? IDS_SERVER_FETCH_DAMAGED : IDS_FETCH_DAMAGED;
        sim.SetProgram(lines);
        sim.SetServerProgram("TX1042", lines);
        const ProgramRead fetched = Fetched(server);
        if (place.letters) {
            EXPECT_EQ(fetched, opened);
        } else {
            EXPECT_FALSE(fetched.ok);
            EXPECT_EQ(messages.Ids(), std::vector<int>{damaged});
        }

        sim.SetProgram(noisy);
        sim.SetServerProgram("TX1042", noisy);
        EXPECT_FALSE(Fetched(server).ok);
        EXPECT_EQ(messages.Ids(), std::vector<int>{damaged});
    }
}

INSTANTIATE_TEST_SUITE_P(Places,
                         ProgramMadeElsewhere,
                         ::testing::ValuesIn(ProgramPlace::All()),
                         linktest::ByName);

class OpenedMadeElsewhere : public ProgramMadeElsewhere
{
};

// Such a program, the code page's letters or a control character at any
// place, opened from its file, is never sent to be refused on every fetch.
// Where what it writes would come back whole (letters where the reader
// takes a text or passes over what stands there, a control character on a
// line it drops), it is sent as it opened, to the instrument and to the
// server: each stores exactly what the writer writes, the one message says
// that it was sent, and it is fetched back as the program that opened,
// without a word; from the server by the name it is filed under, where that
// name can be typed. Where a line it writes holds what no fetch takes back
// (a letter in the header's options or the audit interval, a control
// character in a text), opening names that line, and the send names it
// again and sends nothing.
TEST_P(OpenedMadeElsewhere, IsSentOnlyToBeFetchedBackAsItOpened)
{
    // The model that takes every list.
    sim.SetModel("KM7100");
    TheApp().m_strTesterType = "KM7100";
    for (const std::string &sample :
         {ProgramPlace::kLetters, ProgramPlace::kLetters.substr(0, 8) + "\x1B"}) {
        SCOPED_TRACE(sample.size() > 9 ? "letters" : "a control character");
        const std::string path = FileOf(GetParam().With(sample));
        ProgramRead opened
            = ProgramRead::Of(*doc, messages, [&] { return doc->OnOpenDocument(path); });
        if (!opened.ok)
            continue;
        const auto &told = opened.messages;
        const bool named = std::any_of(told.begin(), told.end(), [](const auto &m) {
            return m.first == IDS_LINE_NOT_FETCHABLE;
        });
        for (const bool server : {false, true}) {
            SCOPED_TRACE(server ? "server" : "instrument");
            const std::string partName = doc->m_strPartName;
            const auto held = [&] { return server ? sim.ServerProgram(partName) : sim.Program(); };
            const std::optional<Lines> before = held();
            messages.Clear();
            const bool sent = server ? doc->OnDownloadToServer() : doc->OnDownloadChecked();
            if (named) {
                EXPECT_FALSE(sent);
                EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_LINE_NOT_FETCHABLE});
                EXPECT_EQ(held(), before);
                continue;
            }
            EXPECT_TRUE(sent);
            EXPECT_EQ(messages.Ids(),
                      std::vector<int>{server ? IDS_PROGRAM_SENT_TO_SERVER
                                              : IDS_PROGRAM_SENT_TO_INSTRUMENT});
            EXPECT_EQ(held(), Written());
            if (!server || CPartName::IsValidTyped(partName)) {
                // What the file's reader told when it opened is not told again.
                ProgramRead expected = opened;
                expected.messages.clear();
                EXPECT_EQ(Fetched(server, partName), expected);
            }
        }
        // Letters in the user's texts and on the lines the reader passes
        // over are always sent.
        const bool letters = sample.size() > 9;
        EXPECT_FALSE(named && letters && GetParam().letters);
    }
}

INSTANTIATE_TEST_SUITE_P(Places,
                         OpenedMadeElsewhere,
                         ::testing::ValuesIn(ProgramPlace::All()),
                         linktest::ByName);

// A section's header or the custom text's flag with a byte's top bit flipped
// (the commonest noise) in one reply: read as its file would be, it would
// refuse the program for a section it holds, or drop the sections after it
// without a word. Where the spoilt header leaves a byte from 0x80 where a
// field stands, the reply is damage at once; elsewhere one reply cannot
// tell it from a letter: the fetch asks again, and takes the program held
// from the two replies that agree (three requests, one acknowledgement),
// the spoilt one never.
TEST_F(FetchedAsItsFile, ASpoiltHeaderOrFlagInOneReplyIsNeverTaken)
{
    const CStringArray &stored = ProgramPlace::Program();
    sim.SetProgram(stored);
    const ProgramRead clean = Fetched(false);
    ASSERT_TRUE(clean.ok);
    // Every section's header the program holds, and the flag.
    std::vector<std::string> words = {"TRUE"};
    for (int section = 0; section <= int(CProgramLayout::Section::ExternalSource); ++section) {
        const std::string header = CProgramLayout::HeaderOf(CProgramLayout::Section(section));
        if (std::find(stored.begin(), stored.end(), header) != stored.end())
            words.push_back(header);
    }
    ASSERT_EQ(words.size(), 11u);
    for (const std::string &word : words) {
        for (const int byte : {0, 1, int(word.size()) - 1}) {
            SCOPED_TRACE(word + " byte " + std::to_string(byte));
            const auto at = std::find(stored.begin(), stored.end(), word) - stored.begin();
            ASSERT_LT(size_t(at), stored.size());
            // The framed line is "A_PROG_E,n," and the program's line.
            sim.SetFault("E_RQ_PROG_A", Fault{Fault::Flipped, 11 + byte, 0, 1, 0, int(at)});
            const size_t acks = ReceivedWith("E_ACK_PROG_A").size();
            const size_t asked = ReceivedWith("E_RQ_PROG_A").size();
            const ProgramRead fetched = Fetched(false);
            if (fetched.ok) {
                EXPECT_EQ(fetched, clean);
            } else {
                EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_FETCH_DAMAGED});
            }
            EXPECT_EQ(ReceivedWith("E_RQ_PROG_A").size(), asked + (fetched.ok ? 3 : 1));
            EXPECT_EQ(ReceivedWith("E_ACK_PROG_A").size(), acks + (fetched.ok ? 1 : 0));
            sim.ClearFaults();
        }
    }
}

TEST_F(DocumentCommands, APartNameCannotBreakTheRequestLine)
{
    for (const std::string &name :
         std::vector<std::string>{"TX,1", "TX\r1", "TX\n1", std::string("TX\0", 3)}) {
        messages.Clear();
        sim.ClearReceived();
        linkDialogs.partName = name;
        EXPECT_FALSE(doc->OnUploadFromServer());
        EXPECT_EQ(messages.Ids(), std::vector<int>{70300});
        EXPECT_TRUE(sim.ReceivedLines().empty());
    }
}

// --- Compensation ------------------------------------------------------------

struct CompensationCase
{
    const char *name;
    int needs; // 1 short, 2 open, 3 both
    std::vector<int> answers;
    std::vector<int> messages;
    std::vector<std::string> commands;
};

void PrintTo(const CompensationCase &c, std::ostream *os)
{
    *os << c.name;
}

class DocumentCompensation : public DocumentCommands,
                             public ::testing::WithParamInterface<CompensationCase>
{
};

TEST_P(DocumentCompensation, AsksForEachKindItNeeds)
{
    const CompensationCase &c = GetParam();
    Add(c.needs == 3 ? kBoth : c.needs == 1 ? kShortOnly : kOpenOnly);
    ASSERT_EQ(doc->m_TestContainer.GetCount(0), 1);
    ASSERT_EQ(doc->m_TestContainer.GetTest(0, 0)->GetCompensationNeeds(), c.needs);
    sim.SetProgram(Lines{"[Definition]"});
    sim.SetVersion("2.46");
    for (int answer : c.answers)
        messages.Plan({answer});
    doc->OnMeasureCompensation();
    EXPECT_EQ(messages.Ids(), c.messages);
    std::vector<std::string> commands = ReceivedWith("E_SCOMP_A");
    for (const std::string &open : ReceivedWith("E_OCOMP_A"))
        commands.push_back(open);
    EXPECT_EQ(commands, c.commands);
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    DocumentCompensation,
    ::testing::Values(
        CompensationCase{"BothYes", 3, {IDYES, IDYES}, {138, 137, 25}, {"E_SCOMP_A", "E_OCOMP_A"}},
        CompensationCase{"BothNo", 3, {IDNO, IDNO}, {138, 137, 146}, {}},
        CompensationCase{"ShortOnlyDone", 3, {IDYES, IDNO}, {138, 137, 25}, {"E_SCOMP_A"}},
        CompensationCase{"OpenOnly", 2, {IDYES}, {137, 25}, {"E_OCOMP_A"}},
        CompensationCase{"ShortNeededOnly", 1, {IDYES}, {138, 25}, {"E_SCOMP_A"}}),
    linktest::ByName);

TEST_F(DocumentCommands, NoTestNeedingCompensationSaysSo)
{
    Stub("TRIM");
    doc->OnMeasureCompensation();
    ASSERT_EQ(messages.Ids(), std::vector<int>{136});
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(sim.ReceivedLines().empty());
}

TEST_F(DocumentCommands, AFailedCompensationIsOfferedAgain)
{
    Add(kBoth);
    sim.SetProgram(Lines{"[Definition]"});
    sim.SetCompensation("FAIL", "PASS");
    // Short: Yes, fails, Retry, fails, Cancel; open: Yes, passes.
    messages.Plan({IDYES, IDRETRY, IDCANCEL, IDYES});
    doc->OnMeasureCompensation();
    EXPECT_EQ(messages.Ids(), (std::vector<int>{138, 149, 149, 137, 25}));
    EXPECT_EQ(ReceivedWith("E_SCOMP_A").size(), 2u);

    // A short circuit alone that fails ends without a further message.
    messages.Clear();
    doc->m_TestContainer.DeleteAllTests();
    Add(kShortOnly);
    messages.Plan({IDYES, IDCANCEL});
    doc->OnMeasureCompensation();
    EXPECT_EQ(messages.Ids(), (std::vector<int>{138, 149}));
}

TEST_F(DocumentCommands, CompensationNeedsFirmware246)
{
    Add(kShortOnly);
    sim.SetProgram(Lines{"[Definition]"});
    sim.SetVersion("2.45");
    messages.Plan({IDYES});
    doc->OnMeasureCompensation();
    EXPECT_EQ(messages.Ids(), (std::vector<int>{138, 147}));
    EXPECT_TRUE(ReceivedWith("E_SCOMP_A").empty());
}

TEST_F(DocumentCommands, CompensatingAnEmptyInstrumentIsNoSuccess)
{
    Add(kShortOnly);
    sim.SetProgram(std::nullopt);
    messages.Plan({IDYES});
    doc->OnMeasureCompensation();
    EXPECT_EQ(messages.Ids(), (std::vector<int>{138, 26}));
}

// --- Run ---------------------------------------------------------------------

TEST_F(DocumentCommands, TheResultsDialogRunsOnAnOpenLink)
{
    sim.SetProgram(Lines{"[Part]", "", "TX1"});
    sim.SetRun({"1,R,0,0,PASS,1.0E3,X"}, "2.5");
    doc->OnRunAndShowResults();
    EXPECT_EQ(linkDialogs.resultsShownFor, std::vector<std::string>{"TX1"});
    EXPECT_TRUE(linkDialogs.linkWasOpen);
    EXPECT_TRUE(linkDialogs.runResult);
    EXPECT_EQ(linkDialogs.results, CStringArray{"1,R,0,0,PASS,1.0E3,X"});
    EXPECT_FLOAT_EQ(linkDialogs.totalTime, 2.5f);
    EXPECT_EQ(cursor.m_nWaitCursors, 2);
    EXPECT_EQ(cursor.m_nWaitDepth, 0);
    EXPECT_TRUE(CRS232::TestPort(sim.SlavePath(), "9600")) << "closed after the dialog";
}

// --- A program of every step type ------------------------------------------------

TEST_F(DocumentCommands, AProgramOfEveryStepTypeGoesThereAndBackByteForByte)
{
    TheApp().m_strTesterType = CTesterModels::kKM7100;
    sim.SetModel("KM7100");
    sim.SetVersion("2.50");
    doc->m_strPartName = "ALLTYPES";
    doc->m_Fixture.RemoveAll();
    doc->m_Fixture.AddConnection(1, "1", 'L', 1, 1);
    doc->m_Fixture.AddConnection(1, "2", 'L', 2, 1);
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"), std::ios::binary);
    for (std::string line; std::getline(in, line);)
        Add(line);
    Add("TRIM, X, **********", 1);
    Add("OUT, X, 3F, **********", 2);
    ASSERT_EQ(doc->m_TestContainer.GetCount(0), 53);
    const Lines program = Written();

    // Straight to the instrument: the checks of the download are not the point.
    EXPECT_TRUE(doc->DownloadProgram("E_PROG_A", 'A'));
    EXPECT_EQ(sim.Program(), program);
    EXPECT_TRUE(doc->DownloadProgram("E_PROG_S", 'S'));
    EXPECT_EQ(sim.ServerProgram("ALLTYPES"), program);

    doc->OnNewDocument();
    EXPECT_TRUE(doc->OnUploadFromInstrument());
    EXPECT_EQ(Written(), program);
    doc->OnNewDocument();
    linkDialogs.partName = "ALLTYPES";
    EXPECT_TRUE(doc->OnUploadFromServer());
    EXPECT_EQ(Written(), program);
    EXPECT_EQ(doc->m_TestContainer.GetCount(1), 1);
    EXPECT_EQ(doc->m_TestContainer.GetCount(2), 1);
}

} // namespace documentcommandstest
using documentcommandstest::BesideAStreamingInstrument;
using documentcommandstest::BracketedTextFetched;
using documentcommandstest::DamagedBracketedProgram;
using documentcommandstest::DamagedFetchedProgram;
using documentcommandstest::DocumentCommands;
using documentcommandstest::DocumentCompensation;
using documentcommandstest::DownloadFirmware;
using documentcommandstest::DownloadTestChecks;
using documentcommandstest::FetchedAsItsFile;
using documentcommandstest::LostPort;
using documentcommandstest::ProgramMadeElsewhere;
using documentcommandstest::SendOutcome;
using documentcommandstest::ServerDownload;
using documentcommandstest::SpoiltAnswerInACommand;
