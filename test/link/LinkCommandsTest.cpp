// Instrument queries, trial measurement, compensation, run and password.
#include "CaseNames.h"
#include "TesselLink.h"
#include "TesterModels.h"

#include "AppContext.h"
#include "LinkFixture.h"
#include "LinkTestSupport.h"
#include "MessageService.h"
#include "StringIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace linkcommandstest {

using Fault = CKMSeriesSim::Fault;

class Commands : public LinkFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(link.Open()); }

    // Windows and cursors are all gone.
    void ExpectNothingLeftShown()
    {
        EXPECT_EQ(progress.open, 0);
        EXPECT_EQ(progress.cursors, 0);
    }

    TesselLink link;
};

struct IdentityCase
{
    const char *model;
    const char *version;
};

void PrintTo(const IdentityCase &c, std::ostream *os)
{
    *os << c.model << " " << c.version;
}

class Identity : public Commands, public ::testing::WithParamInterface<IdentityCase>
{
};

TEST_P(Identity, GivesModelAndVersionOfEachModel)
{
    sim.SetModel(GetParam().model);
    sim.SetVersion(GetParam().version);
    std::string model, version;
    EXPECT_TRUE(link.GetModel(model));
    EXPECT_EQ(model, GetParam().model);
    EXPECT_TRUE(link.GetVersion(version));
    EXPECT_EQ(version, GetParam().version);
    EXPECT_TRUE(link.GetVersion(version, true));
    EXPECT_EQ(ReceivedWith("$IDN").size(), 2u);
    EXPECT_EQ(ReceivedWith("*IDN?").size(), 1u);
    EXPECT_EQ(Received().front(), "") << "an empty line comes first";
}

INSTANTIATE_TEST_SUITE_P(Models,
                         Identity,
                         ::testing::Values(IdentityCase{"KM7100", "1.0"},
                                           IdentityCase{"KM4100", "2.51"},
                                           IdentityCase{"KM2100", "3.05"},
                                           IdentityCase{"KMe", "3.10"}),
                         [](const auto &info) { return std::string(info.param.model); });

TEST_F(Commands, TheModelIsAskedAgainWithTheOtherQuery)
{
    sim.AnswerIdentity(false, true);
    sim.SetModel("KMe");
    std::string model;
    EXPECT_TRUE(link.GetModel(model));
    EXPECT_EQ(model, "KMe");
    EXPECT_GE(clock.NowMs(), 2000) << "one unanswered four-tick wait";
    EXPECT_LT(clock.NowMs(), 2500);
}

TEST_F(Commands, NoInstrumentMeansKM7100AfterTwoShortWaits)
{
    sim.SetSilent(true);
    std::string model = "x", version = "x";
    EXPECT_FALSE(link.GetModel(model));
    EXPECT_EQ(model, CTesterModels::kDefault);
    EXPECT_EQ(clock.NowMs(), 4000);
    EXPECT_FALSE(link.GetVersion(version));
    EXPECT_EQ(version, "NONE");
    EXPECT_TRUE(messages.Ids().empty());
}

TEST_F(Commands, AnIdentityFieldTooLongForItsPlaceIsNoModel)
{
    sim.SetModel("KM41000");
    sim.SetVersion("1234567890");
    std::string model = "x", version = "x";
    EXPECT_FALSE(link.GetModel(model));
    EXPECT_EQ(model, "x");
    EXPECT_TRUE(link.GetVersion(version));
    EXPECT_EQ(version, "");
}

// An identity spoilt on its way (noise, a top bit flipped, a line longer
// than the buffer) is none: the other query is asked and read whole. Spoilt
// every time, it leaves the model as it was, where only silence makes it the
// KM7100.
TEST_F(Commands, ASpoiltIdentityNeverPassesForAModel)
{
    sim.SetModel("KMe");
    for (const Fault &fault :
         {Fault{Fault::Garbled}, Fault{Fault::OverLong}, Fault{Fault::Flipped, 12}}) {
        sim.ClearFaults();
        sim.SetFault("$IDN", fault);
        std::string model = "x";
        EXPECT_TRUE(link.GetModel(model)) << "fault " << fault.kind;
        EXPECT_EQ(model, "KMe");
        sim.SetFault("*IDN?", fault);
        model = "x";
        EXPECT_FALSE(link.GetModel(model)) << "fault " << fault.kind;
        EXPECT_EQ(model, "x");
    }
    // One query spoilt, its line end whole, and the other silent is no
    // silence either.
    sim.ClearFaults();
    sim.SetFault("$IDN", Fault{Fault::Flipped, -2});
    sim.SetFault("*IDN?", Fault{Fault::Silent});
    std::string model = "x";
    EXPECT_FALSE(link.GetModel(model));
    EXPECT_TRUE(link.ReplyDamaged());
    EXPECT_EQ(model, "x");
    EXPECT_TRUE(messages.Ids().empty());
}

// One spoilt character, noise before the tag, or a model of another maker:
// none of them names one of the four models.
class GarbledModel : public Commands, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(GarbledModel, IsNoIdentityAndLeavesTheModelAlone)
{
    sim.Script("$IDN", {GetParam()});
    sim.Script("*IDN?", {GetParam()});
    std::string model(CTesterModels::kKM4100);
    EXPECT_FALSE(link.GetModel(model));
    EXPECT_EQ(model, CTesterModels::kKM4100);
}

INSTANTIATE_TEST_SUITE_P(Replies,
                         GarbledModel,
                         ::testing::Values("TARQUEN, KM71#0, X, 3.20",
                                           "#TARQUEN, KM7100, X, 3.20",
                                           "TARQUEN, , X, 3.20",
                                           "TARQUEN, km7100, X, 3.20",
                                           "TARQUEN, KM9100, X, 3.20"));

TEST_F(Commands, AReplyCutByAZeroByteDoesNotSpoilTheNextAnswer)
{
    using namespace std::string_literals;
    // The zero byte drops the rest of the read with its line end; the head
    // of the line must not be glued to the next command's answer.
    sim.Script("E_HARDWARE_A",
               {"A_HARDWARE_E, 1\0"s
                "20"});
    int revision = 0;
    EXPECT_FALSE(link.GetHardwareRevision(revision));
    EXPECT_EQ(revision, 0) << "no default stands for an answer that came spoilt";

    sim.ClearFaults();
    sim.SetHardwareRevision("120");
    EXPECT_TRUE(link.GetHardwareRevision(revision));
    EXPECT_EQ(revision, 120);

    sim.Script("$IDN",
               {"TARQUEN, KM4\0"s
                "100, X, 3.20"});
    sim.SetModel("KM2100");
    std::string model;
    EXPECT_TRUE(link.GetModel(model)) << "the second query is answered whole";
    EXPECT_EQ(model, "KM2100");
}

struct LimitCase
{
    const char *name;
    bool silent;
    float frequency;
    int revision;
    float bias;
    long long elapsedMs; // of the three queries together
};

void PrintTo(const LimitCase &c, std::ostream *os)
{
    *os << c.name;
}

class Limits : public Commands, public ::testing::WithParamInterface<LimitCase>
{
};

TEST_P(Limits, AreAnsweredOrTakeTheirDefaults)
{
    const LimitCase &c = GetParam();
    sim.SetMaxFrequency("3.0E+05");
    sim.SetHardwareRevision("101");
    sim.SetMaxBias("1.25");
    sim.SetSilent(c.silent);
    float frequency = -1, bias = -1;
    int revision = -1;
    EXPECT_EQ(link.GetMaxFrequency(frequency), !c.silent);
    EXPECT_EQ(link.GetHardwareRevision(revision), !c.silent);
    EXPECT_EQ(link.GetMaxBias(bias), !c.silent);
    EXPECT_FLOAT_EQ(frequency, c.frequency);
    EXPECT_EQ(revision, c.revision);
    EXPECT_FLOAT_EQ(bias, c.bias);
    EXPECT_GE(clock.NowMs(), c.elapsedMs);
    EXPECT_LT(clock.NowMs(), c.elapsedMs + 1000);
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         Limits,
                         ::testing::Values(LimitCase{"Answered", false, 300000.0f, 101, 1.25f, 0},
                                           LimitCase{"Silent", true, 1000000.0f, 99, 0.4f, 32000}),
                         linktest::ByName);

TEST_F(Commands, ALimitThatDoesNotConvertIsZero)
{
    sim.SetMaxFrequency("lots");
    sim.SetHardwareRevision("1234567890");
    float frequency = -1;
    int revision = -1;
    EXPECT_TRUE(link.GetMaxFrequency(frequency));
    EXPECT_EQ(frequency, 0.0f);
    EXPECT_TRUE(link.GetHardwareRevision(revision));
    EXPECT_EQ(revision, 0);
}

struct SpoiltReplyCase
{
    const char *name;
    const char *request;
    // The byte of the answer from which noise spoils it: inside the value,
    // reaching a control character.
    int noiseFrom;
    // Asks, and says what was read; "none" for no answer.
    std::function<std::string(TesselLink &)> ask;
    std::string answer; // what a whole answer reads as
};

void PrintTo(const SpoiltReplyCase &c, std::ostream *os)
{
    *os << c.name;
}

class SpoiltReply : public Commands, public ::testing::WithParamInterface<SpoiltReplyCase>
{
};

// A reply of one line, spoilt on its way by a zero byte, by noise, or by a
// top bit flipped in its value or its line end, is no answer: a query takes its default, never a
// value cut short (a limit of 5 for 5.0E-01) or misread (1 for 0xB1), conditions and X/Y are not
// there, and an acknowledgement is not one; the next answer is read whole.
TEST_P(SpoiltReply, IsNoAnswer)
{
    const SpoiltReplyCase &c = GetParam();
    sim.SetMaxFrequency("5.0E+05");
    sim.SetMaxBias("5.0E-01");
    sim.SetHardwareRevision("120");
    sim.SetRequestedConditions("1.5, 2.5, 3.5");
    sim.SetXY("1.5, 2.5");
    sim.SetProgram(CKMSeriesSim::Lines{"[Definition]"});
    // A line too long for the buffer is lost as a line with a zero byte is
    // (Commands.AGarbledOrOverLongIdentityNeverPassesForAModel).
    for (const Fault &fault : {Fault{Fault::ZeroByte, 15, 0, 1},
                               Fault{Fault::Garbled, c.noiseFrom, 0, 1},
                               Fault{Fault::Flipped, c.noiseFrom, 0, 1},
                               Fault{Fault::Flipped, -1, 0, 1}}) {
        sim.ClearFaults();
        sim.SetFault(c.request, fault);
        EXPECT_EQ(c.ask(link), "none") << "fault " << fault.kind;
        EXPECT_EQ(c.ask(link), c.answer) << "after fault " << fault.kind;
    }
}

std::string readOrNone(bool answered, float value)
{
    return answered ? std::to_string(value) : "none";
}

INSTANTIATE_TEST_SUITE_P(
    Queries,
    SpoiltReply,
    ::testing::Values(SpoiltReplyCase{"MaxFrequency",
                                      "E_MAX_FREQ_A",
                                      16,
                                      [](TesselLink &link) {
                                          float value = 0;
                                          const bool answered = link.GetMaxFrequency(value);
                                          return readOrNone(answered, value);
                                      },
                                      std::to_string(5.0e5f)},
                      SpoiltReplyCase{"MaxBias",
                                      "E_MAX_BIAS_A",
                                      16,
                                      [](TesselLink &link) {
                                          float value = 0;
                                          const bool answered = link.GetMaxBias(value);
                                          return readOrNone(answered, value);
                                      },
                                      std::to_string(0.5f)},
                      SpoiltReplyCase{"HardwareRevision",
                                      "E_HARDWARE_A",
                                      13,
                                      [](TesselLink &link) {
                                          int value = 0;
                                          const bool answered = link.GetHardwareRevision(value);
                                          return answered ? std::to_string(value) : "none";
                                      },
                                      "120"},
                      // Conditions and X/Y that did not come whole are
                      // told, and leave the values as they were.
                      SpoiltReplyCase{"Conditions",
                                      "E_RQ_COND_A",
                                      20,
                                      [](TesselLink &link) {
                                          float c1 = -1, c2 = -1, c3 = -1;
                                          const bool answered
                                              = link.GetConditions("E_RQ_COND_A", c1, c2, c3);
                                          return readOrNone(answered && c1 + c2 > 0, c3);
                                      },
                                      std::to_string(3.5f)},
                      SpoiltReplyCase{"XY",
                                      "E_XY_A",
                                      13,
                                      [](TesselLink &link) {
                                          float x = -1, y = -1;
                                          const bool answered = link.GetXY(x, y);
                                          return readOrNone(answered && x > 0, y);
                                      },
                                      std::to_string(2.5f)},
                      // Replies that only acknowledge: a spoilt one is none.
                      SpoiltReplyCase{"TestLoaded",
                                      "E_MEAS_TEST_A",
                                      6,
                                      [](TesselLink &link) {
                                          int error = 0;
                                          return link.MeasureTest("R", error) ? "loaded" : "none";
                                      },
                                      "loaded"},
                      SpoiltReplyCase{"Compensation",
                                      "E_SCOMP_A",
                                      13,
                                      [](TesselLink &link) {
                                          return link.MeasureProgramCompensation(true) ? "PASS"
                                                                                       : "none";
                                      },
                                      "PASS"}),
    linktest::ByName);

struct VersionCase
{
    const char *name;
    const char *model;
    const char *version;
    char kind;
    std::vector<int> answers;
    bool result;
    std::vector<int> messages;
};

void PrintTo(const VersionCase &c, std::ostream *os)
{
    *os << c.name;
}

class VersionCheck : public Commands, public ::testing::WithParamInterface<VersionCase>
{
};

TEST_P(VersionCheck, RefusesOldFirmware)
{
    const VersionCase &c = GetParam();
    TheApp().m_strTesterType = c.model;
    sim.SetModel(c.model);
    sim.SetVersion(c.version);
    for (int answer : c.answers)
        messages.Plan({answer});
    EXPECT_EQ(link.CheckTesterVersion(2.46f, c.kind), c.result);
    EXPECT_EQ(messages.Ids(), c.messages);
    // The question names the instrument's version and the one needed.
    if (c.messages == std::vector<int>{IDS_FIRMWARE_BELOW_REQUIRED}) {
        EXPECT_EQ(messages.Messages()[0].extra, MessageArgs({c.version, "3.0"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    VersionCheck,
    ::testing::Values(VersionCase{"BelowMinimum", "KM7100", "2.40", 'M', {}, false, {147}},
                      VersionCase{"KM7100Enough", "KM7100", "2.50", 'M', {}, true, {}},
                      VersionCase{"Exactly246", "KM7100", "2.46", 'C', {}, true, {}},
                      VersionCase{"KM4100AskedYes", "KM4100", "2.50", 'M', {IDYES}, true, {304}},
                      VersionCase{"KM4100AskedNo", "KM4100", "2.50", 'M', {IDNO}, false, {304}},
                      VersionCase{"CompensationNotAsked", "KM4100", "2.50", 'C', {}, true, {}},
                      VersionCase{"KMeNew", "KMe", "3.00", 'M', {}, true, {}}),
    linktest::ByName);

TEST_F(Commands, AVersionCheckWithoutAnswerOffersRetry)
{
    sim.SetFault("$IDN", Fault{Fault::Silent, 0, 0, 1});
    messages.Plan({IDRETRY});
    EXPECT_TRUE(link.CheckTesterVersion(2.46f, 'C'));
    EXPECT_EQ(messages.Ids(), std::vector<int>{101});
    EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::RetryCancel);

    messages.Clear();
    sim.SetSilent(true);
    EXPECT_FALSE(link.CheckTesterVersion(2.46f, 'C'));
    EXPECT_EQ(messages.Ids(), std::vector<int>{101}) << "Cancel gives up";
}

// A version that came spoilt is told as such, with Retry as for silence, and
// no version stands for it; asked again, it is read whole.
TEST_F(Commands, ASpoiltVersionIsToldAsDamagedAndAskedAgain)
{
    sim.SetVersion("2.40");
    sim.SetFault("$IDN", Fault{Fault::Flipped, 25, 0, 1});
    messages.Plan({IDRETRY});
    EXPECT_FALSE(link.CheckTesterVersion(2.46f, 'C')) << "2.40 read whole is too old";
    EXPECT_EQ(messages.Ids(), (std::vector<int>{IDS_VERSION_ANSWER_DAMAGED, 147}));
    EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::RetryCancel);

    std::string version = "x";
    sim.SetFault("$IDN", Fault{Fault::Flipped, 25, 0, 1});
    EXPECT_FALSE(link.GetVersion(version));
    EXPECT_EQ(version, "x") << "no \"NONE\" for an answer that came";
}

TEST_F(Commands, ConditionsAndXYAreReadAfterControlIsTaken)
{
    float c1 = 0, c2 = 0, c3 = 0, x = 0, y = 0;
    EXPECT_TRUE(link.GetConditions("E_RQ_COND2_A", c1, c2, c3));
    EXPECT_FLOAT_EQ(c1, 1.5f);
    EXPECT_FLOAT_EQ(c3, 3.5f);
    EXPECT_TRUE(link.GetXY(x, y));
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, -0.5f);
    EXPECT_EQ(ReceivedWith("E_RQ_CTRL").size(), 2u);
    EXPECT_EQ(progress.opened, linktest::CRecordingProgress::Texts({78, 78}));
    EXPECT_TRUE(link.ReplyLines().empty());
    ExpectNothingLeftShown();
}

TEST_F(Commands, ConditionsWithoutControlOrAnswerAreReported)
{
    float c1 = 9, c2 = 9, c3 = 9, x = 9, y = 9;
    sim.GrantControl(false);
    EXPECT_FALSE(link.GetConditions("E_RQ_COND_A", c1, c2, c3));
    EXPECT_FALSE(link.GetXY(x, y));
    EXPECT_EQ(messages.Ids(), (std::vector<int>{117, 117}));
    EXPECT_TRUE(ReceivedWith("E_XY_A").empty());
    ExpectNothingLeftShown();

    // Values that did not come stand for none: the request fails, and
    // nothing is there for a window to write into its entries.
    messages.Clear();
    sim.GrantControl(true);
    sim.SetFault("E_XY_A", Fault{Fault::Silent});
    EXPECT_FALSE(link.GetXY(x, y));
    EXPECT_EQ(x, 9.0f);
    EXPECT_EQ(y, 9.0f);
    EXPECT_EQ(messages.Ids(), std::vector<int>{117});
    ExpectNothingLeftShown();
}

TEST_F(Commands, ATrialMeasurementLoadsTheTestThenMeasures)
{
    int error = -1;
    EXPECT_TRUE(link.MeasureTest("R, 1, 2, *", error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(ReceivedWith("E_MEAS_TEST_A"), std::vector<std::string>{"E_MEAS_TEST_A,R, 1, 2, *"});
    std::string result;
    float c1 = 0, c2 = 0, c3 = 0;
    sim.SetMeasurement("1,R,0,0,PASS,1.5E3,X", "10.0, 0.1, 50.0");
    EXPECT_TRUE(link.MeasureCurrent(error, result, c1, c2, c3));
    EXPECT_EQ(result, "1,R,0,0,PASS,1.5E3,X");
    EXPECT_FLOAT_EQ(c1, 10.0f);
    EXPECT_FLOAT_EQ(c3, 50.0f);
    EXPECT_TRUE(messages.Ids().empty());
    ExpectNothingLeftShown();
}

TEST_F(Commands, ARefusedTestLoadGivesItsErrorNumberOnce)
{
    int error = -1;
    sim.SetMeasureError(3);
    EXPECT_FALSE(link.MeasureTest("R", error));
    EXPECT_EQ(error, 3);
    sim.SetMeasureError(0);
    EXPECT_TRUE(link.MeasureTest("R", error)) << "the earlier error line is not this answer";
    EXPECT_EQ(error, 0);
    sim.SetSilent(true);
    const long long start = clock.NowMs();
    EXPECT_FALSE(link.MeasureTest("R", error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(Since(start), 15000);
}

// A result row with a zero byte in it, as line noise leaves it.
const std::string kZeroInTheRow("A_RES_E,0,1,R,0\0,0,PASS,1.0,X", 29);

struct CurrentCase
{
    const char *name;
    std::vector<std::string> reply;
    int error;
    std::vector<int> messages;
};

void PrintTo(const CurrentCase &c, std::ostream *os)
{
    *os << c.name;
}

class CurrentFailures : public Commands, public ::testing::WithParamInterface<CurrentCase>
{
};

TEST_P(CurrentFailures, AreReportedByNumberOrMessage)
{
    const CurrentCase &c = GetParam();
    sim.Script("E_CMEAS_A", c.reply);
    int error = -1;
    std::string result = "old";
    float c1 = 0, c2 = 0, c3 = 0;
    EXPECT_FALSE(link.MeasureCurrent(error, result, c1, c2, c3));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(messages.Ids(), c.messages);
    EXPECT_TRUE(ReceivedWith("E_RQ_COND_A").empty());
    ExpectNothingLeftShown();
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    CurrentFailures,
    ::testing::Values(
        CurrentCase{"ErrorLine", {"A_ERROR_E, 4"}, 4, {}},
        CurrentCase{"ErrorOne", {"A_RES_E,1,M", "A_RES_E,3,ERROR,1"}, 0, {288}},
        CurrentCase{"ErrorTwo", {"A_RES_E,1,M", "A_RES_E,3,ERROR,2"}, 0, {86}},
        CurrentCase{
            "FourLines", {"A_RES_E,1,M", "A_RES_E,0,A", "A_RES_E,0,B", "A_RES_E,2,T"}, 0, {86}},
        // Three lines arrive, one of them lost or garbled on the way: no
        // measurement, and no failure of one.
        CurrentCase{"ZeroInTheResult",
                    {"A_RES_E,1,M", kZeroInTheRow, "A_RES_E,2,0.35"},
                    0,
                    {IDS_MEASUREMENT_DAMAGED}},
        CurrentCase{"TagLostInTheResult",
                    {"A_RES_E,1,M", "A_RE#_E,0,1,R,0,0,PASS,1.0,X", "A_RES_E,2,0.35"},
                    0,
                    {IDS_MEASUREMENT_DAMAGED}},
        CurrentCase{
            "ZeroInTheFirstLine",
            {std::string("A_RES_E,1,\0M", 12), "A_RES_E,0,1,R,0,0,PASS,1.0,X", "A_RES_E,2,0.35"},
            0,
            {IDS_MEASUREMENT_DAMAGED}},
        // The last line lost: the wait runs out, and what came is told as
        // damaged, not as a measurement that failed.
        CurrentCase{
            "ZeroInTheLastLine",
            {"A_RES_E,1,M", "A_RES_E,0,1,R,0,0,PASS,1.0,X", std::string("A_RES_E,2,0\0.35", 16)},
            0,
            {IDS_MEASUREMENT_DAMAGED}},
        CurrentCase{"ResultTooLongForTheLine",
                    {"A_RES_E,1,M",
                     "A_RES_E,0,1,R,0,0,PASS,1.0,X" + std::string(9000, 'X'),
                     "A_RES_E,2,0.35"},
                    0,
                    {IDS_MEASUREMENT_DAMAGED}},
        CurrentCase{"NoAnswer", {}, 0, {86}}),
    linktest::ByName);

TEST_F(Commands, ErrorOneIsAPlainBox)
{
    sim.Script("E_CMEAS_A", {"A_RES_E,1,M", "A_RES_E,3,ERROR,1"});
    int error = 0;
    std::string result;
    float c = 0;
    link.MeasureCurrent(error, result, c, c, c);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(messages.Messages()[0].buttons, MsgButtons::Ok);
}

struct CompensationCase
{
    const char *name;
    std::string reply; // empty: the simulator's own answer
    bool shortCircuit;
    bool result;
};

void PrintTo(const CompensationCase &c, std::ostream *os)
{
    *os << c.name;
}

class Compensation : public Commands, public ::testing::WithParamInterface<CompensationCase>
{
};

TEST_P(Compensation, PassesOnlyOnTagThreeAndPass)
{
    const CompensationCase &c = GetParam();
    sim.SetProgram(CKMSeriesSim::Lines{"[Definition]"});
    if (!c.reply.empty())
        sim.Script(c.shortCircuit ? "E_SCOMP_A" : "E_OCOMP_A", {c.reply});
    EXPECT_EQ(link.MeasureProgramCompensation(c.shortCircuit), c.result);
    EXPECT_EQ(ReceivedWith("E_").back(), c.shortCircuit ? "E_SCOMP_A" : "E_OCOMP_A");
    EXPECT_EQ(progress.opened, linktest::CRecordingProgress::Texts({79}));
    EXPECT_EQ(progress.cursors, 0);
    EXPECT_TRUE(messages.Ids().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    Compensation,
    ::testing::Values(CompensationCase{"OpenPass", "A_OCOMP_E,3,PASS", false, true},
                      CompensationCase{"ShortPass", "", true, true},
                      CompensationCase{"Fail", "A_OCOMP_E,3,FAIL", false, false},
                      CompensationCase{"FlagTwo", "A_OCOMP_E,2,PASS", false, false},
                      CompensationCase{"LowerCase", "A_OCOMP_E,3,pass", false, false},
                      CompensationCase{"Blanks", "A_OCOMP_E, 3, PASS ", false, true},
                      CompensationCase{"OneField", "A_OCOMP_E", false, false},
                      CompensationCase{"ErrorLine", "A_ERROR_E, 3", false, false}),
    linktest::ByName);

TEST_F(Commands, CompensatingNoProgramOrNoTestFails)
{
    sim.SetProgram(std::nullopt);
    EXPECT_FALSE(link.MeasureProgramCompensation(true));
    EXPECT_EQ(messages.Ids(), std::vector<int>{26});
    EXPECT_FALSE(link.MeasureTestCompensation(false));
    EXPECT_EQ(messages.Ids(), (std::vector<int>{26, 26}));
    EXPECT_EQ(ReceivedWith("E_MEAS_OCOMP_A").size(), 1u) << "heard despite the stopped poll timer";

    messages.Clear();
    int error = 0;
    ASSERT_TRUE(link.MeasureTest("R", error));
    EXPECT_TRUE(link.MeasureTestCompensation(false));
    sim.SetSilent(true);
    EXPECT_FALSE(link.MeasureTestCompensation(true));
    EXPECT_TRUE(messages.Ids().empty());
    ExpectNothingLeftShown();
}

TEST_F(Commands, ARunGivesItsRowsAndTotalTime)
{
    sim.SetProgram(CKMSeriesSim::Lines{"[Part]", "", "TX1042"});
    sim.SetRun({"1,R,0,0,PASS,1.0E3,X", "2,C,0,2,FAIL,4.7E-9,X", "3,TR,0,1,PASS,2.0,+"}, "12.5");
    CStringArray results;
    float total = 0;
    EXPECT_TRUE(link.Run(results, total));
    EXPECT_EQ(
        results,
        (CStringArray{"1,R,0,0,PASS,1.0E3,X", "2,C,0,2,FAIL,4.7E-9,X", "3,TR,0,1,PASS,2.0,+"}));
    EXPECT_FLOAT_EQ(total, 12.5f);
    EXPECT_TRUE(link.ReplyLines().empty());

    // Run again on the same link.
    sim.SetRun({}, "0.25");
    EXPECT_TRUE(link.Run(results, total));
    EXPECT_TRUE(results.empty());
    EXPECT_FLOAT_EQ(total, 0.25f);
}

struct RunCase
{
    const char *name;
    std::vector<std::string> reply;
    std::vector<int> messages;
};

void PrintTo(const RunCase &c, std::ostream *os)
{
    *os << c.name;
}

class RunFailures : public Commands, public ::testing::WithParamInterface<RunCase>
{
};

TEST_P(RunFailures, EmptyTheResults)
{
    sim.SetProgram(CKMSeriesSim::Lines{"[Part]"});
    sim.Script("E_RUN", GetParam().reply);
    CStringArray results = {"old"};
    float total = 1;
    EXPECT_FALSE(link.Run(results, total));
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(total, 0.0f) << "no time: the window shows no run";
    EXPECT_EQ(messages.Ids(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    RunFailures,
    ::testing::Values(
        RunCase{"ErrorOne", {"A_RES_E,1,P", "A_RES_E,3,ERROR, 1"}, {288}},
        RunCase{"ErrorTwo", {"A_RES_E,1,P", "A_RES_E,3,ERROR, 2"}, {}},
        // A line lost or garbled on the way: the results are not this run's
        // whole results, whichever line it was. The first line's text is
        // not kept, yet a run without it would count its first row as it.
        RunCase{
            "ZeroInTheFirstLine",
            {std::string("A_RES_E,1,\0P", 12), "A_RES_E,0,1,R,0,0,PASS,1.0,X", "A_RES_E,2, 1.0"},
            {IDS_RUN_RESULTS_DAMAGED}},
        RunCase{"ZeroInARow",
                {"A_RES_E,1,P", "A_RES_E,0,1,R,0,0,PASS,1.0,X", kZeroInTheRow, "A_RES_E,2, 1.0"},
                {IDS_RUN_RESULTS_DAMAGED}},
        RunCase{
            "ZeroInTheLastLine",
            {"A_RES_E,1,P", "A_RES_E,0,1,R,0,0,PASS,1.0,X", std::string("A_RES_E,2, 1\0.0", 15)},
            {IDS_RUN_RESULTS_DAMAGED}},
        RunCase{"TagLost",
                {"A_RES_E,1,P", "A_R#S_E,0,1,R,0,0,PASS,1.0,X", "A_RES_E,2, 1.0"},
                {IDS_RUN_RESULTS_DAMAGED}},
        RunCase{"UnknownFlag",
                {"A_RES_E,1,P", "A_RES_E,5,ROW", "A_RES_E,2, 1.0"},
                {IDS_RUN_RESULTS_DAMAGED}},
        RunCase{"NoiseInARow",
                {"A_RES_E,1,P", "A_RES_E,0,1,R,0,0,PA\x01S,1.0,X", "A_RES_E,2, 1.0"},
                {IDS_RUN_RESULTS_DAMAGED}},
        RunCase{"RowWithoutText",
                {"A_RES_E,1,P", "A_RES_E,0,", "A_RES_E,2, 1.0"},
                {IDS_RUN_RESULTS_DAMAGED}},
        RunCase{"TimeThatDoesNotRead",
                {"A_RES_E,1,P", "A_RES_E,0,1,R,0,0,PASS,1.0,X", "A_RES_E,2, #"},
                {IDS_RUN_RESULTS_DAMAGED}},
        RunCase{"RowTooLongForItsField",
                {"A_RES_E,1,P",
                 "A_RES_E,0,1,R,0,0,PASS,1.0,X" + std::string(250, ' '),
                 "A_RES_E,2, 1.0"},
                {IDS_RUN_RESULTS_DAMAGED}},
        RunCase{"RowTooLongForTheLine",
                {"A_RES_E,1,P",
                 "A_RES_E,0,1,R,0,0,PASS,1.0,X" + std::string(9000, 'X'),
                 "A_RES_E,2, 1.0"},
                {IDS_RUN_RESULTS_DAMAGED}},
        RunCase{"TwoFirstLines", {"A_RES_E,1,P", "A_RES_E,1,P", "A_RES_E,2, 1.0"}, {}},
        RunCase{"FirstLineAnError", {"A_RES_E,3,ERROR, 1"}, {288}},
        RunCase{"ErrorLineAlone", {"A_ERROR_E, 6"}, {}},
        RunCase{"NoAnswer", {}, {116}}),
    linktest::ByName);

struct NoiseCase
{
    const char *name;
    const char *request; // "E_RUN" or "E_CMEAS_A"
    Fault fault;         // on one line of the answer
};

void PrintTo(const NoiseCase &c, std::ostream *os)
{
    *os << c.name;
}

class NoiseInAnAnswer : public Commands, public ::testing::WithParamInterface<NoiseCase>
{
};

// A byte that no line of a run's or a trial's answer holds, as a flipped top
// bit or a control character leaves it, in its first line, a row, its last
// line or a line end, damages the whole answer: no value of it is taken (a
// TR row sent as 10.020 is not shown as 0.0000), and the one message says so,
// never that the instrument did not answer or that the measurement failed.
// The next answer is read whole.
TEST_P(NoiseInAnAnswer, DamagesItWhole)
{
    const NoiseCase &c = GetParam();
    const bool run = std::string(c.request) == "E_RUN";
    sim.SetProgram(CKMSeriesSim::Lines{"[Part]", "", "TX1042"});
    // Run: "A_RES_E,1,TX1042", two rows, "A_RES_E,2, 12.5". Trial:
    // "A_RES_E,1,MEAS", the row, "A_RES_E,2,0.35". The TR row's value begins
    // at its byte 24, the first run row's minus sign is its byte 23.
    sim.SetRun({"1,R,0,0,PASS,-1.0E3,X", "2,TR,0,0,PASS,10.020,X"}, "12.5");
    sim.SetMeasurement("1,TR,0,0,PASS,10.020,X", "10.0, 0.1, 50.0");
    sim.SetFault(c.request, c.fault);
    // What the command gave, or "none".
    auto ask = [&] {
        if (run) {
            CStringArray results = {"old"};
            float total = -1;
            const bool ran = link.Run(results, total);
            EXPECT_EQ(ran, !results.empty());
            return ran ? results.back() : total == 0 ? "none" : "a time";
        }
        int error = -1;
        EXPECT_TRUE(link.MeasureTest("TR", error));
        std::string result = "none";
        float c1 = -1, c2 = -1, c3 = -1;
        link.MeasureCurrent(error, result, c1, c2, c3);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(c1 > 0, result != "none");
        return result;
    };
    EXPECT_EQ(ask(), "none");
    EXPECT_EQ(messages.Ids(),
              std::vector<int>{run ? IDS_RUN_RESULTS_DAMAGED : IDS_MEASUREMENT_DAMAGED});
    EXPECT_TRUE(ReceivedWith("E_RQ_COND_A").empty()) << "no conditions of no measurement";
    ExpectNothingLeftShown();

    messages.Clear();
    EXPECT_EQ(ask(), run ? "2,TR,0,0,PASS,10.020,X" : "1,TR,0,0,PASS,10.020,X");
    EXPECT_TRUE(messages.Ids().empty());
}

// The fault's fields: kind, byte (from the line's end when negative: -1 its
// line feed), interval, times, skip, line, bits (the top bit when left out).
INSTANTIATE_TEST_SUITE_P(
    Cases,
    NoiseInAnAnswer,
    ::testing::Values(
        NoiseCase{"RunFirstLine", "E_RUN", Fault{Fault::Flipped, 12, 0, 1, 0, 0}},
        NoiseCase{"RunFirstFlag", "E_RUN", Fault{Fault::Flipped, 8, 0, 1, 0, 0}},
        NoiseCase{"RunFirstLineEnd", "E_RUN", Fault{Fault::Flipped, -1, 0, 1, 0, 0}},
        NoiseCase{"RunRowTag", "E_RUN", Fault{Fault::Flipped, 2, 0, 1, 0, 1}},
        NoiseCase{"RunRowValue", "E_RUN", Fault{Fault::Flipped, 24, 0, 1, 0, 2}},
        NoiseCase{"RunRowControl", "E_RUN", Fault{Fault::Flipped, 24, 0, 1, 0, 2, 0x3F}},
        NoiseCase{
            "RunRowMinusToCarriageReturn", "E_RUN", Fault{Fault::Flipped, 23, 0, 1, 0, 1, 0x20}},
        NoiseCase{"RunLastTime", "E_RUN", Fault{Fault::Flipped, 11, 0, 1, 0, 3}},
        NoiseCase{"RunLastFlag", "E_RUN", Fault{Fault::Flipped, 8, 0, 1, 0, 3}},
        NoiseCase{"RunLastLineEnd", "E_RUN", Fault{Fault::Flipped, -1, 0, 1, 0, 3}},
        NoiseCase{"TrialFirstLine", "E_CMEAS_A", Fault{Fault::Flipped, 12, 0, 1, 0, 0}},
        NoiseCase{"TrialFirstLineEnd", "E_CMEAS_A", Fault{Fault::Flipped, -1, 0, 1, 0, 0}},
        NoiseCase{"TrialRowValue", "E_CMEAS_A", Fault{Fault::Flipped, 24, 0, 1, 0, 1}},
        NoiseCase{"TrialRowControl", "E_CMEAS_A", Fault{Fault::Flipped, 24, 0, 1, 0, 1, 0x3F}},
        NoiseCase{"TrialLastLine", "E_CMEAS_A", Fault{Fault::Flipped, 11, 0, 1, 0, 2}},
        NoiseCase{"TrialLastFlag", "E_CMEAS_A", Fault{Fault::Flipped, 8, 0, 1, 0, 2}},
        NoiseCase{"TrialLastLineEnd", "E_CMEAS_A", Fault{Fault::Flipped, -1, 0, 1, 0, 2}},
        // A line end lost whole glues the next line to its line: the answer
        // would read a row short, the trial's without its row.
        NoiseCase{"RunFirstLineEndLost", "E_RUN", Fault{Fault::LineEndLost, 0, 0, 1, 0, 0}},
        NoiseCase{"RunRowLineEndLost", "E_RUN", Fault{Fault::LineEndLost, 0, 0, 1, 0, 1}},
        NoiseCase{"RunLastRowLineEndLost", "E_RUN", Fault{Fault::LineEndLost, 0, 0, 1, 0, 2}},
        NoiseCase{"TrialFirstLineEndLost", "E_CMEAS_A", Fault{Fault::LineEndLost, 0, 0, 1, 0, 0}},
        NoiseCase{"TrialRowLineEndLost", "E_CMEAS_A", Fault{Fault::LineEndLost, 0, 0, 1, 0, 1}}),
    linktest::ByName);

struct LostCase
{
    const char *name;
    const char *hangUpOn;
    // Runs the request; true when it failed and left its values as they were.
    std::function<bool(TesselLink &)> failsUntouched;
    // A request left unanswered before it, so that the request is made.
    const char *silentOn = nullptr;
};

void PrintTo(const LostCase &c, std::ostream *os)
{
    *os << c.name;
}

class LostInTheWait : public Commands, public ::testing::WithParamInterface<LostCase>
{
};

// The port lost in any wait of a request, before any byte of its answer: one
// box that says so, at once, and the request fails with no value for its
// caller to write anywhere (no default, no zero, no second box that the
// instrument did not answer).
TEST_P(LostInTheWait, IsOneBoxAndNoValue)
{
    const LostCase &c = GetParam();
    sim.SetProgram(CKMSeriesSim::Lines{"[Part]", "", "TX1042"});
    if (c.silentOn)
        sim.SetFault(c.silentOn, Fault{Fault::Silent});
    sim.SetFault(c.hangUpOn, Fault{Fault::Hangup, 0});
    // From the wait for the answer to the request the instrument hangs up on.
    long long start = clock.NowMs();
    const linktest::AtWaits waits(
        [&](bool begins, const std::string &command, const std::string &) {
            if (begins && command.rfind(c.hangUpOn, 0) == 0)
                start = clock.NowMs();
        });
    EXPECT_TRUE(c.failsUntouched(link));
    EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_PORT_LOST});
    EXPECT_LT(Since(start), 1000) << "the lost port ends the wait, not a time-out";
    EXPECT_TRUE(sim.HasHungUp());
    EXPECT_TRUE(link.WasLost());
    ExpectNothingLeftShown();
}

bool lostModel(TesselLink &link)
{
    std::string model = "x";
    return !link.GetModel(model) && model == "x";
}

bool lostFloat(bool (TesselLink::*query)(float &), TesselLink &link)
{
    float value = -1;
    return !(link.*query)(value) && value == -1;
}

bool lostConditions(TesselLink &link)
{
    float c1 = -1, c2 = -1, c3 = -1;
    return !link.GetConditions("E_RQ_COND2_A", c1, c2, c3) && c1 == -1 && c2 == -1 && c3 == -1;
}

bool lostXY(TesselLink &link)
{
    float x = -1, y = -1;
    return !link.GetXY(x, y) && x == -1 && y == -1;
}

// The test load asked for and not reported: no error number taken.
bool lostTestLoad(TesselLink &link)
{
    int error = -1;
    return !link.MeasureTest("R", error) && error == 0;
}

bool lostMeasurement(TesselLink &link)
{
    int error = -1;
    if (!link.MeasureTest("R", error))
        return false;
    std::string result = "old";
    float c1 = -1, c2 = -1, c3 = -1;
    return !link.MeasureCurrent(error, result, c1, c2, c3) && result == "old" && c1 == -1
           && error == 0;
}

INSTANTIATE_TEST_SUITE_P(
    EveryWait,
    LostInTheWait,
    ::testing::Values(
        LostCase{"Identity", "$IDN", [](TesselLink &link) { return lostModel(link); }},
        LostCase{"IdentityAskedAgain", "*IDN?", lostModel, "$IDN"},
        LostCase{"Version",
                 "$IDN",
                 [](TesselLink &link) {
                     std::string version = "x";
                     return !link.GetVersion(version) && version == "x";
                 }},
        LostCase{"VersionCheck",
                 "$IDN",
                 [](TesselLink &link) { return !link.CheckTesterVersion(2.46f, 'M'); }},
        LostCase{"MaxFrequency",
                 "E_MAX_FREQ_A",
                 [](TesselLink &link) { return lostFloat(&TesselLink::GetMaxFrequency, link); }},
        LostCase{"HardwareRevision",
                 "E_HARDWARE_A",
                 [](TesselLink &link) {
                     int revision = -1;
                     return !link.GetHardwareRevision(revision) && revision == -1;
                 }},
        LostCase{"MaxBias",
                 "E_MAX_BIAS_A",
                 [](TesselLink &link) { return lostFloat(&TesselLink::GetMaxBias, link); }},
        LostCase{"ControlForConditions", "E_RQ_CTRL", lostConditions},
        LostCase{"Conditions", "E_RQ_COND2_A", lostConditions},
        LostCase{"ControlForXY", "E_RQ_CTRL", lostXY},
        LostCase{"XY", "E_XY_A", lostXY},
        LostCase{"TestLoad", "E_MEAS_TEST_A", lostTestLoad},
        LostCase{"Measurement", "E_CMEAS_A", lostMeasurement},
        LostCase{"MeasuredConditions", "E_RQ_COND_A", lostMeasurement},
        LostCase{"ProgramCompensation",
                 "E_SCOMP_A",
                 [](TesselLink &link) { return !link.MeasureProgramCompensation(true); }},
        LostCase{"TestCompensation",
                 "E_MEAS_OCOMP_A",
                 [](TesselLink &link) { return !link.MeasureTestCompensation(false); }},
        LostCase{"Run",
                 "E_RUN",
                 [](TesselLink &link) {
                     CStringArray results = {"old"};
                     float total = -1;
                     return !link.Run(results, total) && results.empty() && total == 0;
                 }},
        LostCase{"ServerPassword",
                 "E_RQ_PW_S",
                 [](TesselLink &link) {
                     std::string password = "x";
                     return !link.GetServerPassword(password) && password.empty();
                 }},
        LostCase{"Fetch",
                 "E_RQ_PROG_A",
                 [](TesselLink &link) {
                     CStringArray lines = {"old"};
                     return link.ReceiveProgram(lines, "E_RQ_PROG_A", "A_PROG_E")
                                == TesselLink::FetchOutcome::Lost
                            && lines.empty();
                 }},
        LostCase{"ControlForASend",
                 "E_RQ_CTRL",
                 [](TesselLink &link) {
                     return link.SendProgram({"[Definition]", "[Part]"}, "E_PROG_A")
                            == TesselLink::SendOutcome::NotSent;
                 }}),
    linktest::ByName);

struct SpoiltAnswerCase
{
    const char *name;
    const char *request;
    // Two bytes of the answer's line and what spoils them: a top bit
    // flipped, and bits that make a control character of the byte.
    int flippedAt;
    int controlAt;
    int controlBits;
    std::function<void(CKMSeriesSim &)> setUp;
    // Runs the request; true when it failed and left its values as they were.
    std::function<bool(TesselLink &)> failsUntouched;
    // What the link tells itself; the rest is its caller's to tell.
    std::vector<int> messages;
    // A second request whose answer is spoilt alike: the identity's other
    // query.
    const char *alsoRequest = nullptr;
};

void PrintTo(const SpoiltAnswerCase &c, std::ostream *os)
{
    *os << c.name;
}

class SpoiltAnswer : public Commands, public ::testing::WithParamInterface<SpoiltAnswerCase>
{
};

// A single answer spoilt on its way, by a top bit flipped (in its tag as well),
// a control character or its line end spoilt, came all the same: the wait
// ends at once, not when its time runs out, nothing of the answer is taken,
// and the reply is damaged, told with the damage message where the link tells
// it, never that the instrument did not answer, refused or failed. An answer
// whose line end was lost on its way is told alike, once its wait has run
// out: the line never ends.
TEST_P(SpoiltAnswer, EndsTheWaitAsDamage)
{
    const SpoiltAnswerCase &c = GetParam();
    const CKMSeriesSim::Lines program{"[Part]", "", "TX1042"};
    for (const Fault &fault : {Fault{Fault::Flipped, c.flippedAt, 0, 1},
                               Fault{Fault::Flipped, c.controlAt, 0, 1, 0, -1, c.controlBits},
                               Fault{Fault::Flipped, -1, 0, 1},
                               Fault{Fault::LineEndLost, 0, 0, 1}}) {
        sim.ClearFaults();
        sim.SetProgram(program);
        sim.SetServer(true, "SECRET");
        if (c.setUp)
            c.setUp(sim);
        sim.SetFault(c.request, fault);
        if (c.alsoRequest)
            sim.SetFault(c.alsoRequest, fault);
        messages.Clear();
        const long long start = clock.NowMs();
        EXPECT_TRUE(c.failsUntouched(link)) << "byte " << fault.value;
        if (fault.kind != Fault::LineEndLost) {
            EXPECT_LT(Since(start), 1000) << "byte " << fault.value << ": the answer ends the wait";
        }
        EXPECT_TRUE(link.ReplyDamaged()) << "byte " << fault.value;
        EXPECT_EQ(messages.Ids(), c.messages) << "byte " << fault.value;
        EXPECT_FALSE(link.WasLost());
        ExpectNothingLeftShown();
    }
    if (!c.setUp) {
        EXPECT_EQ(sim.Program(), program) << "nothing sent";
    }
    EXPECT_TRUE(ReceivedWith("E_PROG_A").empty());
}

bool controlSpoiltForASend(TesselLink &link)
{
    return link.SendProgram({"[Definition]", "[Part]"}, "E_PROG_A")
           == TesselLink::SendOutcome::AnswerDamaged;
}

bool spoiltMeasurementConditions(TesselLink &link)
{
    int error = -1;
    if (!link.MeasureTest("R", error))
        return false;
    std::string result = "old";
    float c1 = -1, c2 = -1, c3 = -1;
    return !link.MeasureCurrent(error, result, c1, c2, c3) && result == "old" && c1 == -1
           && c3 == -1 && error == 0;
}

// The answers, as the simulator writes them: "TARQUEN, KM4100, 041207, 3.20",
// "A_MAX_FREQ_E, 300000", "A_HARDWARE_E, 100", "A_MAX_BIAS_E, 0.4",
// "A_STAT,0,0", "A_CONDS_E, 1.5, 2.5, 3.5", "A_XY_E, 0.25, -0.5",
// "A_ACK_MEAS_E", "A_ERROR_E, 4", "A_SCOMP_E,3,PASS", "A_OCOMP_E,3,PASS",
// "A_NO_PROG_E", "S_RQ_PW_E,SECRET". A control character in a line of a tag
// alone spoils its carriage return (-2).
INSTANTIATE_TEST_SUITE_P(
    EverySingleAnswer,
    SpoiltAnswer,
    ::testing::Values(
        // Both queries of the identity answered spoilt: no model, not even
        // the oldest that silence stands for.
        SpoiltAnswerCase{"Identity", "$IDN", 12, 12, 0x30, {}, lostModel, {}, "*IDN?"},
        SpoiltAnswerCase{"Version",
                         "$IDN",
                         25,
                         25,
                         0x30,
                         {},
                         [](TesselLink &link) {
                             std::string version = "x";
                             return !link.GetVersion(version) && version == "x";
                         },
                         {}},
        SpoiltAnswerCase{
            "MaxFrequency",
            "E_MAX_FREQ_A",
            14,
            14,
            0x30,
            {},
            [](TesselLink &link) { return lostFloat(&TesselLink::GetMaxFrequency, link); },
            {}},
        SpoiltAnswerCase{"HardwareRevision",
                         "E_HARDWARE_A",
                         14,
                         14,
                         0x30,
                         {},
                         [](TesselLink &link) {
                             int revision = -1;
                             return !link.GetHardwareRevision(revision) && revision == -1;
                         },
                         {}},
        SpoiltAnswerCase{"MaxBias",
                         "E_MAX_BIAS_A",
                         16,
                         16,
                         0x30,
                         {},
                         [](TesselLink &link) { return lostFloat(&TesselLink::GetMaxBias, link); },
                         {}},
        SpoiltAnswerCase{"VersionCheck",
                         "$IDN",
                         25,
                         25,
                         0x30,
                         {},
                         [](TesselLink &link) { return !link.CheckTesterVersion(2.46f, 'C'); },
                         {IDS_VERSION_ANSWER_DAMAGED}},
        SpoiltAnswerCase{"ControlForASend", "E_RQ_CTRL", 9, 7, 0x20, {}, controlSpoiltForASend, {}},
        SpoiltAnswerCase{
            "ControlTagForASend", "E_RQ_CTRL", 3, -2, 0x0C, {}, controlSpoiltForASend, {}},
        SpoiltAnswerCase{"ControlForConditions",
                         "E_RQ_CTRL",
                         9,
                         7,
                         0x20,
                         {},
                         lostConditions,
                         {IDS_MEASUREMENT_DAMAGED}},
        SpoiltAnswerCase{
            "ControlForXY", "E_RQ_CTRL", 9, 7, 0x20, {}, lostXY, {IDS_MEASUREMENT_DAMAGED}},
        SpoiltAnswerCase{"Conditions",
                         "E_RQ_COND2_A",
                         11,
                         13,
                         0x30,
                         {},
                         lostConditions,
                         {IDS_MEASUREMENT_DAMAGED}},
        SpoiltAnswerCase{"XY", "E_XY_A", 10, 11, 0x30, {}, lostXY, {IDS_MEASUREMENT_DAMAGED}},
        SpoiltAnswerCase{"TestLoad", "E_MEAS_TEST_A", 5, -2, 0x0C, {}, lostTestLoad, {}},
        SpoiltAnswerCase{"TestRefusal",
                         "E_MEAS_TEST_A",
                         11,
                         11,
                         0x30,
                         [](CKMSeriesSim &sim) { sim.SetMeasureError(4); },
                         lostTestLoad,
                         {}},
        SpoiltAnswerCase{"ProgramCompensation",
                         "E_SCOMP_A",
                         13,
                         10,
                         0x30,
                         {},
                         [](TesselLink &link) { return !link.MeasureProgramCompensation(true); },
                         {}},
        SpoiltAnswerCase{"TestCompensation",
                         "E_MEAS_OCOMP_A",
                         13,
                         10,
                         0x30,
                         {},
                         [](TesselLink &link) {
                             int error = -1;
                             return link.MeasureTest("R", error)
                                    && !link.MeasureTestCompensation(false);
                         },
                         {}},
        SpoiltAnswerCase{"MeasuredConditions",
                         "E_RQ_COND_A",
                         11,
                         13,
                         0x30,
                         {},
                         spoiltMeasurementConditions,
                         {IDS_MEASUREMENT_DAMAGED}},
        SpoiltAnswerCase{"NothingToCompensate",
                         "E_SCOMP_A",
                         4,
                         -2,
                         0x0C,
                         [](CKMSeriesSim &sim) { sim.SetProgram(std::nullopt); },
                         [](TesselLink &link) { return !link.MeasureProgramCompensation(true); },
                         {}},
        SpoiltAnswerCase{"RunWithoutProgram",
                         "E_RUN",
                         4,
                         -2,
                         0x0C,
                         [](CKMSeriesSim &sim) { sim.SetProgram(std::nullopt); },
                         [](TesselLink &link) {
                             CStringArray results = {"old"};
                             float total = -1;
                             return !link.Run(results, total) && results.empty() && total == 0;
                         },
                         {IDS_RUN_RESULTS_DAMAGED}},
        SpoiltAnswerCase{"ServerPassword",
                         "E_RQ_PW_S",
                         12,
                         12,
                         0x40,
                         {},
                         [](TesselLink &link) {
                             std::string password = "x";
                             return !link.GetServerPassword(password) && password.empty();
                         },
                         {}}),
    linktest::ByName);

struct StreamCase
{
    const char *name;
    // The request from which on the instrument answers nothing and sends on
    // something else.
    const char *request;
    // Runs the request and says what it gave.
    std::function<std::string(TesselLink &)> outcome;
};

void PrintTo(const StreamCase &c, std::ostream *os)
{
    *os << c.name;
}

class BesideAStream : public Commands, public ::testing::WithParamInterface<StreamCase>
{
};

// An instrument still sending something else when a request goes out (the
// rest of an earlier reply, a line without end) answers nothing: every wait
// runs out with part of a line in hand and bytes still coming. That is the
// instrument busy or silent to the request, not noise on the line: the
// request ends as it ends when nothing at all comes, with the same values and
// messages, never as a damaged answer. The stream, at the pace of the line,
// outgrows the receive buffer in the longer waits.
TEST_P(BesideAStream, EndsAsSilenceDoes)
{
    const StreamCase &c = GetParam();
    std::string ended[2];
    for (const int bytes : {0, 100}) {
        sim.ClearFaults();
        sim.SetProgram(CKMSeriesSim::Lines{"[Part]", "", "TX1042"});
        sim.SetFault(c.request, Fault{Fault::Streaming, bytes, 100});
        messages.Clear();
        const size_t written = sim.BytesWritten();
        std::string &outcome = ended[bytes > 0 ? 1 : 0];
        outcome = c.outcome(link);
        outcome += link.ReplyDamaged() ? ", damaged; messages" : "; messages";
        for (int id : messages.Ids())
            outcome += " " + std::to_string(id);
        if (bytes > 0) {
            EXPECT_GE(sim.BytesWritten() - written, 1000u) << "the instrument sent on";
        }
        ExpectNothingLeftShown();
    }
    EXPECT_EQ(ended[1], ended[0]);
    EXPECT_FALSE(link.WasLost());
}

std::string said(bool answered, const std::string &value)
{
    return (answered ? "true " : "false ") + value;
}

std::string conditionsOf(TesselLink &link)
{
    float c1 = -1, c2 = -1, c3 = -1;
    const bool answered = link.GetConditions("E_RQ_COND2_A", c1, c2, c3);
    return said(answered, std::to_string(c1) + " " + std::to_string(c3));
}

std::string measurementOf(TesselLink &link)
{
    int error = -1;
    if (!link.MeasureTest("R", error))
        return said(false, "error " + std::to_string(error));
    std::string result = "old";
    float c1 = -1, c2 = -1, c3 = -1;
    const bool measured = link.MeasureCurrent(error, result, c1, c2, c3);
    return said(measured, result + " " + std::to_string(c1) + " error " + std::to_string(error));
}

INSTANTIATE_TEST_SUITE_P(
    EveryWait,
    BesideAStream,
    ::testing::Values(
        StreamCase{"Identity",
                   "$IDN",
                   [](TesselLink &link) {
                       std::string model = "x";
                       return said(link.GetModel(model), model);
                   }},
        StreamCase{"Version",
                   "$IDN",
                   [](TesselLink &link) {
                       std::string version = "x";
                       return said(link.GetVersion(version), version);
                   }},
        StreamCase{"VersionCheck",
                   "$IDN",
                   [](TesselLink &link) { return said(link.CheckTesterVersion(2.46f, 'M'), ""); }},
        StreamCase{"MaxFrequency",
                   "E_MAX_FREQ_A",
                   [](TesselLink &link) {
                       float value = -1;
                       return said(link.GetMaxFrequency(value), std::to_string(value));
                   }},
        StreamCase{"HardwareRevision",
                   "E_HARDWARE_A",
                   [](TesselLink &link) {
                       int value = -1;
                       return said(link.GetHardwareRevision(value), std::to_string(value));
                   }},
        StreamCase{"MaxBias",
                   "E_MAX_BIAS_A",
                   [](TesselLink &link) {
                       float value = -1;
                       return said(link.GetMaxBias(value), std::to_string(value));
                   }},
        StreamCase{"ControlForConditions", "E_RQ_CTRL", conditionsOf},
        StreamCase{"Conditions", "E_RQ_COND2_A", conditionsOf},
        StreamCase{"XY",
                   "E_XY_A",
                   [](TesselLink &link) {
                       float x = -1, y = -1;
                       return said(link.GetXY(x, y), std::to_string(x));
                   }},
        StreamCase{"TestLoad", "E_MEAS_TEST_A", measurementOf},
        StreamCase{"Measurement", "E_CMEAS_A", measurementOf},
        StreamCase{"MeasuredConditions", "E_RQ_COND_A", measurementOf},
        StreamCase{
            "ProgramCompensation",
            "E_SCOMP_A",
            [](TesselLink &link) { return said(link.MeasureProgramCompensation(true), ""); }},
        StreamCase{"Run",
                   "E_RUN",
                   [](TesselLink &link) {
                       CStringArray results = {"old"};
                       float total = -1;
                       const bool ran = link.Run(results, total);
                       return said(ran, std::to_string(results.size()));
                   }},
        StreamCase{"ServerPassword",
                   "E_RQ_PW_S",
                   [](TesselLink &link) {
                       std::string password = "x";
                       return said(link.GetServerPassword(password), password);
                   }},
        StreamCase{"Fetch",
                   "E_RQ_PROG_A",
                   [](TesselLink &link) {
                       CStringArray lines = {"old"};
                       const auto fetched = link.ReceiveProgram(lines, "E_RQ_PROG_A", "A_PROG_E");
                       return std::to_string(int(fetched)) + " " + std::to_string(lines.size());
                   }},
        StreamCase{"ControlForASend",
                   "E_RQ_CTRL",
                   [](TesselLink &link) {
                       return std::to_string(
                           int(link.SendProgram({"[Definition]", "[Part]"}, "E_PROG_A")));
                   }},
        StreamCase{"Acknowledgement",
                   "E_PROG_A,2",
                   [](TesselLink &link) {
                       return std::to_string(
                           int(link.SendProgram({"[Definition]", "[Part]"}, "E_PROG_A")));
                   }}),
    linktest::ByName);

// Noise that ends a line stays damage: an answer whose line end was lost on
// its way, after which the instrument falls quiet, was cut off, not left
// unanswered. The wait runs out (the line never ends), and no value is taken.
TEST_F(Commands, AnAnswerWhoseLineEndWasLostIsDamage)
{
    sim.SetFault("E_MAX_FREQ_A", Fault{Fault::LineEndLost, 0, 0, 1});
    float value = -1;
    EXPECT_FALSE(link.GetMaxFrequency(value));
    EXPECT_TRUE(link.ReplyDamaged());
    EXPECT_EQ(value, -1.0f);
    EXPECT_TRUE(link.GetMaxFrequency(value)) << "the next answer is read whole";
    EXPECT_EQ(value, 300000.0f);
}

TEST_F(Commands, ARunWithoutProgramIsReportedAndARetryIsHeard)
{
    sim.SetProgram(std::nullopt);
    CStringArray results;
    float total = 0;
    EXPECT_FALSE(link.Run(results, total));
    EXPECT_EQ(messages.Ids(), std::vector<int>{23});
    sim.SetProgram(CKMSeriesSim::Lines{"[Part]"});
    const long long start = clock.NowMs();
    EXPECT_TRUE(link.Run(results, total));
    EXPECT_LT(Since(start), 1000);
    EXPECT_EQ(results.size(), 3u);
}

TEST_F(Commands, APasswordIsSentWithoutWaiting)
{
    link.SetPassword("SECRET");
    link.SetPassword("");
    Settle();
    EXPECT_EQ(ReceivedWith("E_PW_A"), (std::vector<std::string>{"E_PW_A,SECRET", "E_PW_A,"}));
    EXPECT_EQ(clock.NowMs(), 0);
    EXPECT_TRUE(messages.Messages().empty());
}

} // namespace linkcommandstest
using linkcommandstest::BesideAStream;
using linkcommandstest::Commands;
using linkcommandstest::Compensation;
using linkcommandstest::CurrentFailures;
using linkcommandstest::GarbledModel;
using linkcommandstest::Identity;
using linkcommandstest::Limits;
using linkcommandstest::LostInTheWait;
using linkcommandstest::NoiseInAnAnswer;
using linkcommandstest::RunFailures;
using linkcommandstest::SpoiltAnswer;
using linkcommandstest::SpoiltReply;
using linkcommandstest::VersionCheck;
