// What the document's instrument commands tell the user after a port that
// went away, and which refusal the checked download names first: the
// messages in the order they are shown.
#include "CaseNames.h"
#include "Document.h"

#include "AppContext.h"
#include "FixtureDocument.h"
#include "LinkFixture.h"
#include "RecordingDocumentViews.h"
#include "ScriptedDocumentDialogs.h"
#include "SerialPort.h"
#include "StubTestObject.h"
#include "TempFolder.h"
#include "TesselLink.h"

#include <gtest/gtest.h>

namespace commandoutcometest {

using Fault = CKMSeriesSim::Fault;
using Lines = CKMSeriesSim::Lines;
using Ids = std::vector<int>;

constexpr int kPortLost = 86200;
constexpr int kNotSent = 12;
constexpr int kNoIdentity = 120;
constexpr int kAskShort = 138;
constexpr int kAskOpen = 137;
constexpr int kFrequencyNewHardware = 178;
constexpr int kFrequencyOldHardware = 179;
constexpr int kBias = 184;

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
    EXPECT_EQ(messages.Ids(), (Ids{kPortLost, kNotSent})) << "not \"did not answer\"";
    ExpectLinkGone();
    EXPECT_FALSE(sim.Program());
}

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
// port, and no question after it.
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
    // lost terminal's number may already serve a test running beside this one.
    TheApp().m_strComPort = "/dev/tessel-port-that-is-gone";
    EXPECT_FALSE(link.ReopenAfterLoss()) << "the port is still gone";
    ASSERT_TRUE(sim.Start());
    sim.ClearFaults();
    TheApp().m_strComPort = sim.SlavePath();
    ASSERT_TRUE(link.ReopenAfterLoss());
    EXPECT_FALSE(link.WasLost());
    EXPECT_TRUE(link.Run(results, time));
    EXPECT_EQ(results.size(), 3u);
    EXPECT_EQ(messages.Ids(), Ids{kPortLost});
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

} // namespace commandoutcometest
using commandoutcometest::LimitOrder;
using commandoutcometest::LostCompensation;
using commandoutcometest::Outcome;
