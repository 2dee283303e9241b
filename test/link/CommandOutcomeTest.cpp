// What the document's instrument commands tell the user after a port that
// went away, which refusal the checked download names first, and that a quit
// changes none of it: the messages in the order they are shown.
#include "CaseNames.h"
#include "Document.h"

#include "AppContext.h"
#include "ConversationGate.h"
#include "FixtureDocument.h"
#include "LanguagePack.h"
#include "LinkActivity.h"
#include "LinkFixture.h"
#include "LinkTestSupport.h"
#include "RecordingDocumentViews.h"
#include "ScriptedDocumentDialogs.h"
#include "SerialPort.h"
#include "StringIds.h"
#include "StubTestObject.h"
#include "TempFolder.h"
#include "TesselLink.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

namespace commandoutcometest {

using Fault = CKMSeriesSim::Fault;
using Lines = CKMSeriesSim::Lines;
using Ids = std::vector<int>;

constexpr int kPortLost = 86200;
constexpr int kPortNotOpened = 115;
constexpr int kNoIdentity = 120;
constexpr int kAskShort = 138;
constexpr int kAskOpen = 137;
constexpr int kFrequencyNewHardware = 178;
constexpr int kFrequencyOldHardware = 179;
constexpr int kBias = 184;

using linktest::AtWaits;

// The driver slots of the open port fail from now on as a device does that
// has gone bad without hanging up: every read (the descriptor stays
// readable), or every write, with EIO.
int failingRead(SerialPort *port, char *, int)
{
    port->count = 0;
    port->status = SERIAL_ERROR;
    SerialSetLastOsError(EIO);
    return SERIAL_ERROR;
}
int failingWrite(SerialPort *port, int)
{
    port->status = SERIAL_ERROR;
    SerialSetLastOsError(EIO);
    return SERIAL_ERROR;
}
void failReadsFromNowOn()
{
    SerialOpenPorts()->ops.ReadBlock = failingRead;
}
void failWritesFromNowOn()
{
    SerialOpenPorts()->ops.WriteChar = failingWrite;
}

// A step that needs both compensations.
const std::string kBoth
    = "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 05.00, **********";

class Outcome : public LinkFixture
{
protected:
    Outcome()
    {
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        doc.SetViews(&views);
        doc.SetDialogs(&dialogs);
        messages.Clear();
    }
    CStubTestObject &Stub(const std::string &keyword)
    {
        auto stub = std::make_unique<CStubTestObject>(keyword);
        CStubTestObject &ref = *stub;
        doc.m_TestContainer.AddTest(std::move(stub), 0);
        return ref;
    }
    // The simulator hangs up on the first request beginning `request`,
    // before any byte of its answer.
    void HangUpOn(const std::string &request) { sim.SetFault(request, Fault{Fault::Hangup, 0}); }
    Lines Written() const
    {
        Lines lines;
        doc.WriteProgram(lines);
        return lines;
    }
    // After a lost port: nothing of the link is left behind.
    void ExpectLinkGone()
    {
        EXPECT_TRUE(sim.HasHungUp());
        EXPECT_EQ(SerialOpenPorts(), nullptr) << "the port is closed";
        EXPECT_EQ(progress.open, 0);
    }

    TempFolder folder;
    RecordingDocumentViews views;
    ScriptedDocumentDialogs dialogs;
    std::unique_ptr<Document> owned = fixturedoc::Make();
    Document &doc = *owned;
};

// --- After a lost port ----------------------------------------------------------

TEST_F(Outcome, APortLostWhileASendWaitsForTheIdentityIsNotSent)
{
    Stub("TRIM");
    HangUpOn("$IDN");
    EXPECT_FALSE(doc.OnDownloadChecked());
    EXPECT_EQ(messages.Ids(), Ids{IDS_SEND_LOST_NOT_SENT}) << "one message, not \"did not answer\"";
    ExpectLinkGone();
    EXPECT_FALSE(sim.Program());
}

// The program server's password is asked before the program goes to it: a
// port lost then is what the user is told, with that nothing was sent, in one
// message; the server was not silent.
TEST_F(Outcome, APortLostWhileTheServerIsAskedItsPasswordIsNotSent)
{
    Stub("TRIM");
    sim.SetServer(true, "SECRET");
    HangUpOn("E_RQ_PW_S");
    EXPECT_FALSE(doc.OnDownloadToServer());
    EXPECT_EQ(messages.Ids(), Ids{IDS_SERVER_SEND_LOST_NOT_SENT})
        << "one message, not \"the server did not answer\"";
    EXPECT_EQ(messages.Messages()[0].extra, sim.SlavePath());
    ExpectLinkGone();
    EXPECT_FALSE(sim.ServerProgram(doc.m_strPartName));
}

struct UnknownCase
{
    const char *name;
    bool server;    // the send goes to the program server
    bool readsFail; // the port's reads fail; else the line hangs up
};

void PrintTo(const UnknownCase &c, std::ostream *os)
{
    *os << c.name;
}

class UnknownOutcome : public Outcome, public ::testing::WithParamInterface<UnknownCase>
{
};

// Every line of the program has gone out when the port goes away (or its
// reads start failing) before the answer: the instrument, or the server, may
// well hold the program. That is what the user is told, once: not that the
// port was lost and then that nothing was sent.
TEST_P(UnknownOutcome, IsToldOnceAsUnknown)
{
    const UnknownCase &c = GetParam();
    for (int i = 0; i < 20; ++i)
        Stub("TRIM");
    sim.SetServer(true, "");
    const std::string ack = c.server ? "S_ACK_PROG_E" : "A_ACK_PROG_E";
    const std::string lastLine = c.server ? "E_PROG_S,2" : "E_PROG_A,2";
    // The wait for the answer begins once the last line is out; the answer
    // comes after the reads fail.
    if (c.readsFail)
        sim.SetFault(lastLine, Fault{Fault::Late, 3000});
    else
        HangUpOn(lastLine);
    const AtWaits failing([&](bool begins, const std::string &, const std::string &expected) {
        if (c.readsFail && begins && expected == ack)
            failReadsFromNowOn();
    });
    const long long start = clock.NowMs();
    EXPECT_FALSE(c.server ? doc.OnDownloadToServer() : doc.OnDownloadChecked());
    const int unknown = c.server ? IDS_SERVER_SEND_OUTCOME_UNKNOWN : IDS_SEND_OUTCOME_UNKNOWN;
    ASSERT_EQ(messages.Ids(), Ids{unknown});
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(messages.Messages()[0].extra, sim.SlavePath());
    EXPECT_EQ(c.server ? sim.ServerProgram(doc.m_strPartName) : sim.Program(), Written())
        << "the program is indeed stored";
    EXPECT_EQ(SerialOpenPorts(), nullptr) << "the port is closed";
    EXPECT_EQ(progress.open, 0);
    EXPECT_LT(Since(start), 5000) << "the answer's time-out did not run";
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         UnknownOutcome,
                         ::testing::Values(UnknownCase{"InstrumentHangsUp", false, false},
                                           UnknownCase{"InstrumentReadsFail", false, true},
                                           UnknownCase{"ServerHangsUp", true, false},
                                           UnknownCase{"ServerReadsFail", true, true}),
                         linktest::ByName);

class FailingLines : public Outcome, public ::testing::WithParamInterface<bool>
{
};

// Reads or writes that fail while the program's lines go out end the send
// at once, as a lost port: the rest of the program is not written on and on
// until the answer is awaited, and nothing was stored.
TEST_P(FailingLines, EndTheSendAtOnceAsALostPort)
{
    const bool writes = GetParam();
    for (int i = 0; i < 40; ++i)
        Stub("TRIM");
    const AtWaits failing([&](bool begins, const std::string &, const std::string &expected) {
        // Once control has been handed over, before the first program line.
        if (!begins && expected == "A_STAT,0,0")
            writes ? failWritesFromNowOn() : failReadsFromNowOn();
    });
    const long long start = clock.NowMs();
    EXPECT_FALSE(doc.OnDownloadChecked());
    EXPECT_EQ(messages.Ids(), Ids{IDS_SEND_LOST_NOT_SENT});
    EXPECT_LT(ReceivedWith("E_PROG_A,").size(), 5u) << "the send did not write on";
    EXPECT_TRUE(ReceivedWith("E_PROG_A,2").empty());
    EXPECT_FALSE(sim.Program());
    EXPECT_EQ(SerialOpenPorts(), nullptr) << "the port is closed";
    EXPECT_LT(Since(start), 5000);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingLines, ::testing::Values(false, true), [](const auto &info) {
    return info.param ? "Writes" : "Reads";
});

// The port's writes go through as ever, but once the line end of the
// `linesLeft`th line from now is out, the instrument hangs up.
struct HangUpAfterLines
{
    static inline int (*write)(SerialPort *, int) = nullptr;
    static inline int linesLeft = 0;
    static inline CKMSeriesSim *sim = nullptr;
    static int Write(SerialPort *port, int byte)
    {
        const int result = write(port, byte);
        if (byte == '\n' && --linesLeft == 0)
            sim->Hangup();
        return result;
    }
};

// The instrument goes away after the last line but one: the last line never
// went out, so nothing can have been stored, and the user is told, once,
// that the port was lost and nothing was sent, not that the program may be
// stored.
TEST_F(Outcome, APortLostBeforeTheLastLineIsNotSent)
{
    for (int i = 0; i < 20; ++i)
        Stub("TRIM");
    const int lines = int(Written().size());
    const AtWaits hangUp([&](bool begins, const std::string &, const std::string &expected) {
        // Once control has been handed over, before the first program line.
        if (begins || expected != "A_STAT,0,0")
            return;
        SerialPort *port = SerialOpenPorts();
        HangUpAfterLines::write = port->ops.WriteChar;
        HangUpAfterLines::linesLeft = lines - 1;
        HangUpAfterLines::sim = &sim;
        port->ops.WriteChar = HangUpAfterLines::Write;
    });
    EXPECT_FALSE(doc.OnDownloadChecked());
    EXPECT_EQ(messages.Ids(), Ids{IDS_SEND_LOST_NOT_SENT});
    EXPECT_TRUE(ReceivedWith("E_PROG_A,2").empty());
    EXPECT_FALSE(sim.Program());
    EXPECT_EQ(SerialOpenPorts(), nullptr) << "the port is closed";
}

// The port's driver, from once control has been handed over: it counts the
// bytes it was handed that the instrument has not read (or, as a
// pseudo-terminal, says it holds none), and the instrument goes away once
// `linesLeft` more line ends are written.
struct QueueDriver
{
    static inline int (*write)(SerialPort *, int) = nullptr;
    static inline long long handed = 0;
    static inline int linesLeft = 0;
    static inline CKMSeriesSim *sim = nullptr;
    static int Write(SerialPort *port, int byte)
    {
        const int result = write(port, byte);
        if (result == 0)
            ++handed;
        if (byte == '\n' && linesLeft > 0 && --linesLeft == 0)
            sim->Hangup();
        return result;
    }
    static int Queued(SerialPort *)
    {
        return int(std::max<long long>(0, handed - (long long)sim->Received().size()));
    }
    static int None(SerialPort *) { return 0; }
};

struct QueueCase
{
    const char *name;
    const char *hangUpOn; // the request the instrument goes on once it has read it, or none
    int linesLeft;        // else the program lines written when it goes; -1 all
    bool counts;          // the driver counts what it holds
    bool reads;           // the instrument reads on once it has handed control over
    int message;
    bool stored;
};

void PrintTo(const QueueCase &c, std::ostream *os)
{
    *os << c.name;
}

class LostWithTheQueue : public Outcome, public ::testing::WithParamInterface<QueueCase>
{
};

// The instrument goes away before, during or after the program's lines, as
// the driver's count of what it still holds says: "not sent" while it holds
// bytes of the program, the outcome unknown only once it holds none or
// cannot tell, and the window's bar tells the same: short of its end while
// bytes are held, at its end when the whole program had been handed on.
TEST_P(LostWithTheQueue, IsToldAsTheCountSays)
{
    const QueueCase &c = GetParam();
    for (int i = 0; i < 20; ++i)
        Stub("TRIM");
    const int lines = int(Written().size());
    if (!c.reads)
        sim.SetFault("E_RQ_CTRL", Fault{Fault::Stalled, 0, 0, 1});
    if (c.hangUpOn)
        HangUpOn(c.hangUpOn);
    const AtWaits driver([&](bool begins, const std::string &, const std::string &expected) {
        SerialPort *port = SerialOpenPorts();
        if (begins || expected != "A_STAT,0,0" || !port)
            return;
        sim.ClearReceived();
        QueueDriver::write = port->ops.WriteChar;
        QueueDriver::handed = 0;
        QueueDriver::linesLeft = c.linesLeft < 0 ? lines : c.linesLeft;
        QueueDriver::sim = &sim;
        port->ops.WriteChar = QueueDriver::Write;
        port->ops.TxQueued = c.counts ? QueueDriver::Queued : QueueDriver::None;
    });
    EXPECT_FALSE(doc.OnDownloadChecked());
    ASSERT_EQ(messages.Ids(), Ids{c.message});
    EXPECT_EQ(messages.Messages()[0].extra, sim.SlavePath());
    EXPECT_EQ(sim.Program() == std::optional(Written()), c.stored);
    ExpectLinkGone();
    const linktest::ProgressLog &bar = progress.Log();
    if (c.message == IDS_SEND_LOST_NOT_SENT) {
        EXPECT_LT(bar.position, 100) << "the bar stops short of the program's end";
        EXPECT_FALSE(bar.Showed(LoadString(IDS_WAIT_INSTRUMENT_ACK)))
            << "no wait for an answer to a program still held";
    } else if (!c.counts) {
        EXPECT_EQ(bar.position, 100) << "the whole program had been handed to the port";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    LostWithTheQueue,
    ::testing::Values(
        QueueCase{"BeforeTheLines", "E_RQ_CTRL", 0, true, true, IDS_SEND_LOST_NOT_SENT, false},
        QueueCase{"DuringTheLines", nullptr, 3, true, false, IDS_SEND_LOST_NOT_SENT, false},
        QueueCase{"AfterTheLinesWhileTheDriverHoldsThem",
                  nullptr,
                  -1,
                  true,
                  false,
                  IDS_SEND_LOST_NOT_SENT,
                  false},
        QueueCase{"AfterTheLinesOnceTheDriverHoldsNone",
                  "E_PROG_A,2",
                  0,
                  true,
                  true,
                  IDS_SEND_OUTCOME_UNKNOWN,
                  true},
        // The pseudo-terminal's case: nothing counted, the outcome unknown.
        QueueCase{"AfterTheLinesOnADriverThatCountsNone",
                  nullptr,
                  -1,
                  false,
                  false,
                  IDS_SEND_OUTCOME_UNKNOWN,
                  false}),
    linktest::ByName);

struct CompensationCase
{
    const char *name;
    const char *lostAt;
    std::vector<int> answers;
    std::vector<int> messages;
};

void PrintTo(const CompensationCase &c, std::ostream *os)
{
    *os << c.name;
}

class LostCompensation : public Outcome, public ::testing::WithParamInterface<CompensationCase>
{
};

// A lost port ends the whole compensation command: no Retry on the closed
// port, and no question after it. The next compensation, on the instrument
// switched on again, is made.
TEST_P(LostCompensation, EndsTheCommand)
{
    const CompensationCase &c = GetParam();
    ASSERT_TRUE(doc.m_TestContainer.AddTestFromLine("LS", kBoth, 0));
    sim.SetProgram(Lines{"[Definition]"});
    for (int answer : c.answers)
        messages.Plan({answer});
    HangUpOn(c.lostAt);
    doc.OnMeasureCompensation();
    EXPECT_EQ(messages.Ids(), c.messages);
    ExpectLinkGone();
    EXPECT_LE(ReceivedWith("E_SCOMP_A").size(), 1u) << "nothing asked again";

    sim.ClearFaults();
    ASSERT_TRUE(sim.Start());
    TheApp().m_strComPort = sim.SlavePath();
    messages.Clear();
    messages.Plan({IDYES, IDYES});
    doc.OnMeasureCompensation();
    EXPECT_EQ(messages.Ids(), (Ids{kAskShort, kAskOpen, IDS_COMPENSATION_DONE}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    LostCompensation,
    ::testing::Values(
        CompensationCase{"AskingTheFirmware", "$IDN", {IDYES, IDYES}, {kAskShort, kPortLost}},
        CompensationCase{"InTheShortCircuit", "E_SCOMP_A", {IDYES, IDYES}, {kAskShort, kPortLost}},
        CompensationCase{
            "InTheOpenCircuit", "E_OCOMP_A", {IDYES, IDYES}, {kAskShort, kAskOpen, kPortLost}}),
    linktest::ByName);

// A compensation that cannot be made at all is told once, by the link, and
// ends the whole command: no Retry, and no question of the open circuit,
// which would meet the same.
struct UnmadeCase
{
    const char *name;
    std::function<void(CKMSeriesSim &)> instrument;
    int told;
};

void PrintTo(const UnmadeCase &c, std::ostream *os)
{
    *os << c.name;
}

class UnmadeCompensation : public Outcome, public ::testing::WithParamInterface<UnmadeCase>
{
};

TEST_P(UnmadeCompensation, IsToldOnceAndEndsTheCommand)
{
    const UnmadeCase &c = GetParam();
    ASSERT_TRUE(doc.m_TestContainer.AddTestFromLine("LS", kBoth, 0));
    sim.SetProgram(Lines{"[Definition]"});
    c.instrument(sim);
    messages.Plan({IDYES});
    doc.OnMeasureCompensation();
    EXPECT_EQ(messages.Ids(), (Ids{kAskShort, c.told}));
    EXPECT_TRUE(ReceivedWith("E_OCOMP_A").empty());
    EXPECT_LE(ReceivedWith("E_SCOMP_A").size(), 1u) << "nothing asked again";
    EXPECT_EQ(progress.open, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    UnmadeCompensation,
    ::testing::Values(
        UnmadeCase{"NoProgram", [](CKMSeriesSim &sim) { sim.SetProgram(std::nullopt); }, 26},
        UnmadeCase{"FirmwareTooOld", [](CKMSeriesSim &sim) { sim.SetVersion("2.45"); }, 147},
        UnmadeCase{"PortDoesNotOpen",
                   [](CKMSeriesSim &) { TheApp().m_strComPort = "/dev/tessel-no-such-port"; },
                   kPortNotOpened}),
    linktest::ByName);

TEST_F(Outcome, ARunWhosePortIsLostSaysOnlyThat)
{
    sim.SetProgram(Lines{"[Definition]"});
    TesselLink link;
    ASSERT_TRUE(link.Open());
    HangUpOn("E_RUN");
    CStringArray results;
    float time = 0;
    EXPECT_FALSE(link.Run(results, time));
    EXPECT_EQ(messages.Ids(), Ids{kPortLost}) << "not \"did not answer the run command\"";
    EXPECT_TRUE(link.WasLost());

    // Opened again once the instrument is back, the link runs as ever. While
    // it is gone, its name leads nowhere: a name that never existed, as the
    // lost terminal's number may already serve a test running beside this one;
    // the port that does not open is told as when a command opens it.
    TheApp().m_strComPort = "/dev/tessel-port-that-is-gone";
    EXPECT_FALSE(link.ReopenAfterLoss()) << "the port is still gone";
    EXPECT_EQ(messages.Ids(), (Ids{kPortLost, kPortNotOpened}));
    messages.Clear();
    ASSERT_TRUE(sim.Start());
    sim.ClearFaults();
    TheApp().m_strComPort = sim.SlavePath();
    ASSERT_TRUE(link.ReopenAfterLoss());
    EXPECT_FALSE(link.WasLost());
    EXPECT_TRUE(link.Run(results, time));
    EXPECT_EQ(results.size(), 3u);
    EXPECT_TRUE(messages.Ids().empty());
}

// --- Which refusal of the checked download comes first --------------------------

struct LimitCase
{
    const char *name;
    const char *silent; // the query left unanswered
    float frequency;    // of a step
    float bias;         // of an LSB step; 0: none
    int message;
    const char *named; // the steps the message names
};

void PrintTo(const LimitCase &c, std::ostream *os)
{
    *os << c.name;
}

class LimitOrder : public Outcome, public ::testing::WithParamInterface<LimitCase>
{
};

// A step beyond a limit the instrument reported is named first, whatever
// other query went unanswered; "the instrument did not answer" only for a
// step that exceeds nothing but a default that stood.
TEST_P(LimitOrder, NamesTheReportedLimitFirst)
{
    const LimitCase &c = GetParam();
    sim.SetModel("KM4100");
    sim.SetMaxFrequency("1000");
    sim.SetMaxBias("0.5");
    sim.SetFault(c.silent, Fault{Fault::Silent});
    Stub("LS").m_fFrequency = c.frequency;
    if (c.bias > 0)
        Stub("LSB").m_fBiasCurrent = c.bias;
    EXPECT_FALSE(doc.OnDownloadChecked());
    ASSERT_EQ(messages.Ids(), Ids{c.message});
    EXPECT_EQ(messages.Messages()[0].extra, c.named);
    EXPECT_FALSE(sim.Program());
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    LimitOrder,
    ::testing::Values(
        // The revision unanswered: its default picks the older hardware's wording.
        LimitCase{"FrequencyBeyondWithTheRevisionUnanswered",
                  "E_HARDWARE_A",
                  2000.0f,
                  0.0f,
                  kFrequencyOldHardware,
                  "test 1"},
        LimitCase{"FrequencyBeyondWithTheBiasUnanswered",
                  "E_MAX_BIAS_A",
                  2000.0f,
                  0.6f,
                  kFrequencyNewHardware,
                  "test 1"},
        LimitCase{
            "BiasBeyondWithTheFrequencyUnanswered", "E_MAX_FREQ_A", 2e6f, 0.6f, kBias, "test 2"},
        LimitCase{"OnlyTheFrequencyDefault", "E_MAX_FREQ_A", 2e6f, 0.0f, kNoIdentity, ""},
        LimitCase{"OnlyTheBiasDefault", "E_MAX_BIAS_A", 500.0f, 0.45f, kNoIdentity, ""}),
    linktest::ByName);

// --- A quit during the limit queries of the checked download -------------------

// One model's limit queries, each answered or not: 8 cases of the KM7100
// (firmware version, highest frequency, highest bias; it is not asked its
// revision) and 16 of the KM4100 (and its hardware revision).
struct QueriesCase
{
    std::string name;
    std::string model;
    std::vector<std::string> queries;
    unsigned answered; // bit i: query i is answered
};

void PrintTo(const QueriesCase &c, std::ostream *os)
{
    *os << c.name;
}

std::vector<QueriesCase> everyAnswerOfEveryModel()
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> models = {
        {"KM7100", {"$IDN", "E_MAX_FREQ_A", "E_MAX_BIAS_A"}},
        {"KM4100", {"$IDN", "E_MAX_FREQ_A", "E_HARDWARE_A", "E_MAX_BIAS_A"}},
    };
    std::vector<QueriesCase> cases;
    for (const auto &[model, queries] : models) {
        for (unsigned answered = 0; answered < (1u << queries.size()); ++answered) {
            std::string name = model;
            for (size_t i = 0; i < queries.size(); ++i)
                name += (answered >> i) & 1 ? "_answered" : "_silent";
            cases.push_back({name, model, queries, answered});
        }
    }
    return cases;
}

class QuitDuringLimits : public Outcome, public ::testing::WithParamInterface<QueriesCase>
{
protected:
    // What a checked download did: the messages with their texts, what the
    // instrument was asked (program lines aside) and what it stored.
    struct Result
    {
        std::vector<std::pair<int, std::string>> messages;
        std::vector<std::string> requests;
        std::optional<Lines> stored;
        bool operator==(const Result &) const = default;
        friend void PrintTo(const Result &r, std::ostream *os)
        {
            *os << "messages";
            for (const auto &[id, extra] : r.messages)
                *os << " " << id << " \"" << extra << "\"";
            *os << "; asked";
            for (const std::string &request : r.requests)
                *os << " " << request;
            *os << "; " << (r.stored ? "stored" : "nothing stored");
        }
    };

    // The checked download as the command runs it (the link busy for its
    // whole length), with a quit posted in the wait for `quitIn` when given.
    // The identity and the firmware version are both asked "$IDN": a quit
    // there goes into the second, the version's.
    Result Download(const std::optional<std::string> &quitIn)
    {
        const QueriesCase &c = GetParam();
        sim.ClearFaults();
        sim.SetProgram(std::nullopt);
        sim.ClearReceived();
        messages.Clear();
        // A version left unanswered is asked about (304): go on, so that the
        // limits decide.
        messages.Plan({IDYES});
        for (size_t i = 0; i < c.queries.size(); ++i) {
            if (!((c.answered >> i) & 1))
                sim.SetFault(c.queries[i],
                             Fault{Fault::Silent, 0, 0, -1, c.queries[i] == "$IDN" ? 1 : 0});
        }
        int seen = 0;
        bool posted = false;
        const AtWaits quit([&](bool begins, const std::string &command, const std::string &) {
            if (!begins || !quitIn || command != *quitIn)
                return;
            if (++seen == (command == "$IDN" ? 2 : 1)) {
                QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
                posted = true;
            }
        });
        bool heldToTheEnd = false;
        {
            const CLinkBusyScope command;
            doc.OnDownloadChecked();
            heldToTheEnd = CConversationGate::IsQuitHeld();
        }
        if (quitIn) {
            EXPECT_TRUE(posted) << *quitIn;
            EXPECT_TRUE(heldToTheEnd) << *quitIn;
            EXPECT_TRUE(linktest::RunUntilQuit()) << "the program ends after the command";
        }
        Result result;
        for (const auto &shown : messages.Messages())
            result.messages.emplace_back(shown.id, shown.extra);
        for (const std::string &line : Received()) {
            if (!line.empty() && line.rfind("E_PROG_", 0) != 0)
                result.requests.push_back(line);
        }
        result.stored = sim.Program();
        return result;
    }
};

// The download check's outcome with a quit in the wait of any of its limit
// queries is the outcome without one: the wait is not cut short into a
// default that lets through what the instrument would refuse, and what is
// sent, or not, is the same.
TEST_P(QuitDuringLimits, ChangesNothingThatIsSent)
{
    const QueriesCase &c = GetParam();
    sim.SetModel(c.model);
    sim.SetMaxFrequency("100000");
    sim.SetMaxBias("0.3");
    CStubTestObject &step = Stub("LSB");
    step.m_fFrequency = 200000.0f;
    step.m_fBiasCurrent = 0.35f;
    const auto without = Download(std::nullopt);
    for (const std::string &query : c.queries)
        EXPECT_EQ(Download(query), without) << "a quit in the wait for " << query;
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer,
                         QuitDuringLimits,
                         ::testing::ValuesIn(everyAnswerOfEveryModel()),
                         linktest::ByName);

} // namespace commandoutcometest
using commandoutcometest::FailingLines;
using commandoutcometest::LimitOrder;
using commandoutcometest::LostCompensation;
using commandoutcometest::LostWithTheQueue;
using commandoutcometest::Outcome;
using commandoutcometest::QuitDuringLimits;
using commandoutcometest::UnknownOutcome;
