// Programs to and from the instrument and the program server.
#include "CaseNames.h"
#include "TesselLink.h"

#include "LanguagePack.h"
#include "LinkFixture.h"
#include "LinkTestSupport.h"
#include "SerialPort.h"
#include "StringIds.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace programtransfertest {

using Fault = CKMSeriesSim::Fault;
using Lines = CKMSeriesSim::Lines;
constexpr auto Sent = TesselLink::SendOutcome::Sent;
constexpr auto NotSent = TesselLink::SendOutcome::NotSent;
constexpr auto ControlRefused = TesselLink::SendOutcome::ControlRefused;
constexpr auto MayHaveStored = TesselLink::SendOutcome::MayHaveStored;
using Fetch = TesselLink::FetchOutcome;
constexpr auto Fetched = Fetch::Fetched;

// A program of `n` lines, the part name in its fourth line.
Lines program(size_t n, const std::string &part = "TX1042")
{
    Lines lines = {"[Definition]", "", "[Part]", part};
    for (size_t i = lines.size(); i < n; ++i)
        lines.push_back(i % 7 == 0 ? std::string() : "LINE " + std::to_string(i));
    lines.resize(n);
    return lines;
}

class Transfer : public LinkFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(link.Open()); }

    void ExpectNothingLeftShown()
    {
        EXPECT_EQ(progress.open, 0);
        EXPECT_EQ(progress.cursors, 0);
    }

    TesselLink link;
};

TEST_F(Transfer, AProgramIsFramedAfterControlIsTaken)
{
    const Lines lines = program(5);
    EXPECT_EQ(link.SendProgram(lines, "E_PROG_A"), Sent);
    EXPECT_EQ(sim.Program(), lines);
    const std::vector<std::string> sent = ReceivedWith("E_");
    const std::vector<std::string> expected = {"E_RQ_CTRL",
                                               "E_PROG_A,1,[Definition]",
                                               "E_PROG_A,0,",
                                               "E_PROG_A,0,[Part]",
                                               "E_PROG_A,0,TX1042",
                                               "E_PROG_A,2,LINE 4"};
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(progress.opened,
              linktest::CRecordingProgress::Texts({IDS_PROGRAM_SENDING, IDS_WAIT_INSTRUMENT_ACK}));
    ExpectNothingLeftShown();
    EXPECT_TRUE(messages.Ids().empty());
}

TEST_F(Transfer, TwoLinesHaveNoMiddleLineAndOneLineIsAMessageOfOne)
{
    EXPECT_EQ(link.SendProgram({"A", "B"}, "E_PROG_A"), Sent);
    EXPECT_EQ(ReceivedWith("E_PROG_A"), (std::vector<std::string>{"E_PROG_A,1,A", "E_PROG_A,2,B"}));
    sim.ClearReceived();
    EXPECT_EQ(link.SendProgram({"A"}, "E_PROG_A"), Sent);
    EXPECT_EQ(ReceivedWith("E_PROG_A"), std::vector<std::string>{"E_PROG_A,3,A"});
    EXPECT_EQ(link.SendProgram({}, "E_PROG_A"), NotSent) << "nothing to send";
}

struct AckCase
{
    const char *name;
    size_t lines;
    long long waitMs;
};

void PrintTo(const AckCase &c, std::ostream *os)
{
    *os << c.name;
}

class AcknowledgementWait : public Transfer, public ::testing::WithParamInterface<AckCase>
{
};

TEST_P(AcknowledgementWait, GrowsWithTheProgram)
{
    sim.SetFault("E_PROG_A,2", Fault{Fault::Silent});
    const long long start = clock.NowMs();
    EXPECT_EQ(link.SendProgram(program(GetParam().lines), "E_PROG_A"), MayHaveStored);
    EXPECT_GE(Since(start), GetParam().waitMs);
    EXPECT_LT(Since(start), GetParam().waitMs + 500);
    EXPECT_EQ(ReceivedWith("E_PROG_A").size(), GetParam().lines) << "nothing is sent twice";
    ExpectNothingLeftShown();
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         AcknowledgementWait,
                         ::testing::Values(AckCase{"TenLines", 10, 15000},
                                           AckCase{"EightyLines", 80, 40000}),
                         linktest::ByName);

TEST_F(Transfer, RefusedControlSendsNothing)
{
    sim.GrantControl(false);
    EXPECT_EQ(link.SendProgram(program(5), "E_PROG_A"), ControlRefused);
    EXPECT_EQ(messages.Ids(), std::vector<int>{22});
    EXPECT_TRUE(ReceivedWith("E_PROG_A").empty());
    ExpectNothingLeftShown();

    messages.Clear();
    sim.SetSilent(true);
    EXPECT_EQ(link.SendProgram(program(5), "E_PROG_A"), ControlRefused);
    EXPECT_EQ(messages.Ids(), std::vector<int>{22}) << "no answer is refused too";
}

struct AckFaultCase
{
    const char *name;
    Fault fault;
    TesselLink::SendOutcome outcome;
    // An acknowledgement that came spoilt ends the wait at once.
    bool atOnce = false;
};

void PrintTo(const AckFaultCase &c, std::ostream *os)
{
    *os << c.name;
}

class AcknowledgementFaults : public Transfer, public ::testing::WithParamInterface<AckFaultCase>
{
};

// Once the last line is out, only an error answer says that the program was
// not stored; an acknowledgement that does not come, comes too late or
// cannot be read leaves it unknown, whoever took the program. A zero byte
// spoils the acknowledgement in whichever pieces it arrives.
TEST_P(AcknowledgementFaults, LeaveTheOutcomeUnknownUnlessRefused)
{
    const AckFaultCase &c = GetParam();
    const Lines lines = program(5, "PT-7");
    sim.SetFault("E_PROG_A,2", c.fault);
    long long start = clock.NowMs();
    EXPECT_EQ(link.SendProgram(lines, "E_PROG_A"), c.outcome);
    EXPECT_EQ(sim.Program() == lines, c.outcome != NotSent) << "stored as the outcome says";
    if (c.atOnce) {
        EXPECT_LT(Since(start), 1000) << "the spoilt answer ends the wait";
    }

    sim.SetFault("E_PROG_S,2", c.fault);
    start = clock.NowMs();
    EXPECT_EQ(link.SendProgram(lines, "E_PROG_S"), c.outcome) << "to the server";
    EXPECT_EQ(sim.ServerProgram("PT-7") == lines, c.outcome != NotSent);
    if (c.atOnce) {
        EXPECT_LT(Since(start), 1000) << "the spoilt answer ends the wait, to the server";
    }

    EXPECT_TRUE(messages.Ids().empty()) << "the caller tells the outcome";
    EXPECT_FALSE(link.WasLost());
    ExpectNothingLeftShown();
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    AcknowledgementFaults,
    ::testing::Values(
        AckFaultCase{"Error", Fault{Fault::Error, 4}, NotSent},
        AckFaultCase{"Silent", Fault{Fault::Silent}, MayHaveStored},
        AckFaultCase{"Late", Fault{Fault::Late, 20000}, MayHaveStored},
        AckFaultCase{"Garbled", Fault{Fault::Garbled}, MayHaveStored},
        AckFaultCase{"ZeroInTheTag", Fault{Fault::ZeroByte, 5}, MayHaveStored},
        AckFaultCase{"ZeroInTheTagInTwoPieces", Fault{Fault::ZeroByte, 5, 1000}, MayHaveStored},
        AckFaultCase{"ZeroAfterTheTagInTwoPieces", Fault{Fault::ZeroByte, 12, 1000}, MayHaveStored},
        // "A_ACK_PROG_E": a top bit flipped in its tag or its line end, its
        // carriage return made another control character.
        AckFaultCase{"TopBitInTheTag", Fault{Fault::Flipped, 4}, MayHaveStored, true},
        AckFaultCase{"TopBitInTheLineEnd", Fault{Fault::Flipped, -1}, MayHaveStored, true},
        AckFaultCase{
            "ControlCharacter", Fault{Fault::Flipped, -2, 0, -1, 0, -1, 0x0C}, MayHaveStored, true},
        AckFaultCase{"LineEndLost", Fault{Fault::LineEndLost}, MayHaveStored}),
    linktest::ByName);

// How the port's driver counts the bytes it still holds.
enum class Driver {
    Tells,      // those the simulator has not yet received
    SaysNone,   // none ever, as a pseudo-terminal does
    CannotTell, // the count fails
};

// The driver slots a test puts in place on the open port.
struct CountingDriver
{
    static inline int (*write)(SerialPort *, int) = nullptr;
    static inline long long handed = 0;
    static inline CInstrumentSim *sim = nullptr;
    static int Write(SerialPort *port, int byte)
    {
        const int result = write(port, byte);
        if (result == 0)
            ++handed;
        return result;
    }
    static int Queued(SerialPort *)
    {
        return int(std::max<long long>(0, handed - (long long)sim->Received().size()));
    }
    static int None(SerialPort *) { return 0; }
    // As the driver fails a look it cannot make: the status says so too.
    static int Fails(SerialPort *port)
    {
        port->status = SERIAL_ERROR;
        return SERIAL_ERROR;
    }
};

class SendProgress : public Transfer, public ::testing::WithParamInterface<Driver>
{
};

// The bar of a send shows the share of its bytes out on the line and never
// goes back; the wait for the acknowledgement is told, and the window says
// it, only once every byte is out: when the simulator has received them all,
// and, where the driver cannot tell, no sooner than the line could carry them.
TEST_P(SendProgress, FollowsTheBytesOnTheLine)
{
    const Driver driver = GetParam();
    const Lines lines = program(60);
    long long programBytes = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        programBytes += (long long)(std::string("E_PROG_A,0,") + lines[i]).size() + 2;
    // An answer that comes once the program is in; the wait is told before.
    sim.SetFault("E_PROG_A,2", Fault{Fault::Late, 2000});
    SerialPort *port = SerialOpenPorts();
    ASSERT_NE(port, nullptr);
    sim.ClearReceived();
    CountingDriver::write = port->ops.WriteChar;
    CountingDriver::handed = 0;
    CountingDriver::sim = &sim;
    port->ops.WriteChar = CountingDriver::Write;
    long long linesFrom = -1;
    int positionHeld = -1; // the bar's while the simulator did not read
    if (driver == Driver::Tells) {
        // The simulator stops reading once it has handed control over, and
        // reads on only well after the line could have carried the program:
        // the driver still holds it, and says so.
        port->ops.TxQueued = CountingDriver::Queued;
        sim.SetFault("E_RQ_CTRL", Fault{Fault::Stalled, 0, 0, 1});
        clock.SetPauseHook([&] {
            Settle();
            if (!sim.IsReading() && linesFrom >= 0
                && clock.NowMs() > linesFrom + programBytes * 10000 / 9600 + 1000) {
                positionHeld = progress.Log().position;
                sim.SetReading(true);
            }
        });
    } else {
        port->ops.TxQueued
            = driver == Driver::SaysNone ? CountingDriver::None : CountingDriver::Fails;
    }

    long long waitFrom = -1;
    long long received = -1;
    long long handed = -1;
    linktest::ProgressLog atWait;
    const linktest::AtWaits watch([&](bool begins, const std::string &, const std::string &tag) {
        if (!begins && tag == "A_STAT,0,0")
            linesFrom = clock.NowMs();
        if (begins && tag == "A_ACK_PROG_E") {
            waitFrom = clock.NowMs();
            received = (long long)sim.Received().size();
            handed = CountingDriver::handed;
            atWait = progress.Log();
        }
    });
    EXPECT_EQ(link.SendProgram(lines, "E_PROG_A"), Sent);
    EXPECT_EQ(sim.Program(), lines);

    ASSERT_GE(waitFrom, 0) << "the wait was told";
    if (driver == Driver::Tells) {
        EXPECT_EQ(received, handed) << "every byte had reached the simulator";
        EXPECT_GE(positionHeld, 0);
        EXPECT_LT(positionHeld, 100) << "the bar stood while the bytes did";
    } else {
        EXPECT_GE(waitFrom - linesFrom, programBytes * 10000 / 9600)
            << "no sooner than 9600 baud carries the program";
    }
    EXPECT_EQ(atWait.statusTexts,
              linktest::CRecordingProgress::Texts({IDS_PROGRAM_SENDING, IDS_WAIT_INSTRUMENT_ACK}));
    EXPECT_EQ(atWait.position, 100);
    const std::vector<int> &positions = progress.Log().positions;
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << "the bar never goes back";
    if (driver != Driver::Tells) {
        EXPECT_GT(std::set<int>(positions.begin(), positions.end()).size(), 3u)
            << "the bar moves as the line carries the bytes";
    }
    EXPECT_EQ(progress.Log().position, 100);
    ExpectNothingLeftShown();
}

INSTANTIATE_TEST_SUITE_P(Drivers,
                         SendProgress,
                         ::testing::Values(Driver::Tells, Driver::SaysNone, Driver::CannotTell),
                         [](const auto &info) {
                             switch (info.param) {
                             case Driver::Tells:
                                 return "Tells";
                             case Driver::SaysNone:
                                 return "SaysNone";
                             case Driver::CannotTell:
                                 break;
                             }
                             return "CannotTell";
                         });

TEST_F(Transfer, ANoProgramAnswerInPlaceOfTheAcknowledgementIsNoSuccess)
{
    sim.Script("E_PROG_A,2", {"A_NO_PROG_E"});
    EXPECT_EQ(link.SendProgram(program(5), "E_PROG_A"), NotSent);
}

// What an earlier exchange on the same link left, an error line kept or the
// instrument's word that it held no program, is no answer to a send: the
// acknowledgement that comes makes the program sent.
TEST_F(Transfer, WhatAnEarlierExchangeLeftIsNoAnswerToASend)
{
    int error = 0;
    sim.SetMeasureError(3);
    EXPECT_FALSE(link.MeasureTest("R", error));
    ASSERT_EQ(link.ReplyLines().size(), 1u) << "the error line is kept";
    EXPECT_EQ(link.SendProgram(program(5, "PT-7"), "E_PROG_S"), Sent);
    EXPECT_EQ(sim.ServerProgram("PT-7"), program(5, "PT-7"));

    sim.SetProgram(std::nullopt);
    CStringArray results;
    float total = 0;
    EXPECT_FALSE(link.Run(results, total));
    ASSERT_FALSE(link.IsProgramPresent());
    EXPECT_EQ(link.SendProgram(program(5), "E_PROG_A"), Sent);
    EXPECT_EQ(sim.Program(), program(5));
    EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_RUN_NO_PROGRAM});
}

TEST_F(Transfer, TheServerTakesAProgramWithoutControl)
{
    const Lines lines = program(6, "PT-7");
    EXPECT_EQ(link.SendProgram(lines, "E_PROG_S"), Sent);
    EXPECT_TRUE(ReceivedWith("E_RQ_CTRL").empty());
    EXPECT_EQ(sim.ServerProgram("PT-7"), lines);
    EXPECT_EQ(ReceivedWith("E_PROG_S").size(), 6u);
}

TEST_F(Transfer, AProgramIsFetchedAndAcknowledged)
{
    const Lines lines = program(12);
    sim.SetProgram(lines);
    Lines fetched = {"old"};
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"), Fetched);
    EXPECT_EQ(fetched, lines);
    Settle();
    EXPECT_EQ(ReceivedWith("E_ACK_PROG"), std::vector<std::string>{"E_ACK_PROG_A"});
    EXPECT_EQ(progress.opened, linktest::CRecordingProgress::Texts({77}));
    ExpectNothingLeftShown();

    sim.SetServerProgram("PT-7", program(3, "PT-7"));
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_S,3,PT-7", "S_PROG_E"), Fetched);
    EXPECT_EQ(fetched, program(3, "PT-7"));
    Settle();
    EXPECT_EQ(ReceivedWith("E_ACK_PROG"),
              (std::vector<std::string>{"E_ACK_PROG_A", "E_ACK_PROG_S"}));
    EXPECT_EQ(progress.opened, linktest::CRecordingProgress::Texts({77, 88}));
}

struct FetchCase
{
    const char *name;
    std::string request;
    Lines reply; // empty: no answer
    Fetch outcome;
};

void PrintTo(const FetchCase &c, std::ostream *os)
{
    *os << c.name;
}

class FetchFailures : public Transfer, public ::testing::WithParamInterface<FetchCase>
{
};

// Each outcome is the caller's to tell: the link tells none.
TEST_P(FetchFailures, AreNotAcknowledged)
{
    const FetchCase &c = GetParam();
    sim.Script(c.request, c.reply);
    Lines fetched = {"old"};
    EXPECT_EQ(link.ReceiveProgram(
                  fetched, c.request, c.request == "E_RQ_PROG_A" ? "A_PROG_E" : "S_PROG_E"),
              c.outcome);
    EXPECT_TRUE(fetched.empty());
    EXPECT_TRUE(messages.Ids().empty());
    Settle();
    EXPECT_TRUE(ReceivedWith("E_ACK_PROG").empty());
    ExpectNothingLeftShown();
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    FetchFailures,
    ::testing::Values(
        FetchCase{"NotFound", "E_RQ_PROG_S,3,PT", {"S_PROG_E,3,NOT FOUND"}, Fetch::NotFound},
        FetchCase{"Invalid", "E_RQ_PROG_S,3,PT", {"S_PROG_E,3,INVALID"}, Fetch::Invalid},
        FetchCase{
            "OtherSingleLine", "E_RQ_PROG_A", {"A_PROG_E,3,[Definition]"}, Fetch::NothingReceived},
        FetchCase{"ErrorLine", "E_RQ_PROG_A", {"A_ERROR_E, 2"}, Fetch::NothingReceived},
        // Lines came, and not as one program's: it came damaged.
        FetchCase{"FlagsOutOfOrder",
                  "E_RQ_PROG_A",
                  {"A_PROG_E,1,A", "A_PROG_E,1,B", "A_PROG_E,2,C"},
                  Fetch::Damaged},
        FetchCase{"MiddleFirst", "E_RQ_PROG_A", {"A_PROG_E,0,A", "A_PROG_E,2,C"}, Fetch::Damaged},
        FetchCase{"NoAnswer", "E_RQ_PROG_S,3,PT", {}, Fetch::NothingReceived},
        // An answer of one line spoilt on its way (a top bit flipped, a
        // control character) says nothing: not that the program is missing,
        // nor that the server has none of that name.
        FetchCase{"SpoiltNoProgram", "E_RQ_PROG_A", {"A_NO_PR\xCFG_E"}, Fetch::Damaged},
        FetchCase{"SpoiltErrorLine", "E_RQ_PROG_A", {"A_ERR\xCFR_E, 2"}, Fetch::Damaged},
        FetchCase{
            "SpoiltNotFound", "E_RQ_PROG_S,3,PT", {"S_PROG_E,3,NOT F\xCFUND"}, Fetch::Damaged},
        FetchCase{
            "ControlInInvalid", "E_RQ_PROG_S,3,PT", {"S_PROG_E,3,INV\x01LID"}, Fetch::Damaged}),
    linktest::ByName);

// Program lines are opaque: a custom-text note may name any status tag, or
// quote a reply tag with its end flag, and still comes back as it went.
TEST_F(Transfer, ProgramLinesNamingStatusTagsComeBackByteForByte)
{
    Lines lines = program(10);
    for (const char *note : {"NOTE A_BUSY_E",
                             "A_NO_PROG_E",
                             "A_ERROR_E, 3",
                             "A_STAT,0,0",
                             "SEE A_PROG_E,2,END",
                             "S_PROG_E,3,NOT FOUND",
                             "A_BUSY_E"})
        lines.insert(lines.end() - 2, note);
    sim.SetProgram(lines);
    Lines fetched;
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"), Fetched);
    EXPECT_EQ(fetched, lines);

    sim.SetServerProgram("PT-7", lines);
    fetched.clear();
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_S,3,PT-7", "S_PROG_E"), Fetched);
    EXPECT_EQ(fetched, lines);

    // Each line on its own, so that every one is the first a poll finds.
    sim.Script("E_RQ_PROG_A", {});
    const Lines framed = CKMSeriesSim::Frame("A_PROG_E", lines);
    for (size_t i = 0; i < framed.size(); ++i)
        sim.SendAt(clock.NowMs() + 300 * static_cast<long long>(i + 1),
                   CInstrumentSim::Line(framed[i]));
    fetched.clear();
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"), Fetched);
    EXPECT_EQ(fetched, lines);
    EXPECT_TRUE(messages.Ids().empty());

    // Quoted with a middle line's flag, the reply's own tag cannot be told
    // from the next line glued on where a line end was lost: refused.
    lines.insert(lines.end() - 2, "SEE A_PROG_E,0,NEXT");
    sim.ClearFaults();
    sim.SetProgram(lines);
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"), Fetch::Damaged);
}

// A status line that ends the wait before the last line leaves a program
// cut short: that is no fetch, and it is not acknowledged.
TEST_F(Transfer, AProgramCutShortByAStatusLineIsNoSuccess)
{
    sim.Script("E_RQ_PROG_A", {"A_PROG_E,1,[Definition]", "A_PROG_E,0,01"});
    sim.SendAt(clock.NowMs() + 2000, CInstrumentSim::Line("A_NO_PROG_E"));
    Lines fetched = {"old"};
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"), Fetch::Damaged);
    EXPECT_TRUE(fetched.empty());
    Settle();
    EXPECT_TRUE(ReceivedWith("E_ACK_PROG").empty());
    ExpectNothingLeftShown();
}

TEST_F(Transfer, TheSimulatorRefusesUnknownAndUnusableNames)
{
    Lines fetched;
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_S,3,NOSUCH", "S_PROG_E"), Fetch::NotFound);
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_S,3,", "S_PROG_E"), Fetch::Invalid);
    EXPECT_TRUE(messages.Ids().empty());
}

TEST_F(Transfer, AnInstrumentWithoutProgramGivesNoLines)
{
    sim.SetProgram(std::nullopt);
    Lines fetched = {"old"};
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"), Fetch::NothingReceived);
    EXPECT_TRUE(fetched.empty());
    Settle();
    EXPECT_EQ(ReceivedWith("E_ACK_PROG"), std::vector<std::string>{"E_ACK_PROG_A"});
}

TEST_F(Transfer, BlanksBeforeATextGoAndAnEmptyTextIsAnEmptyLine)
{
    sim.Script("E_RQ_PROG_A", {"A_PROG_E,1,A", "A_PROG_E,0,  B", "A_PROG_E,2,"});
    Lines fetched;
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"), Fetched);
    EXPECT_EQ(fetched, (Lines{"A", "B", ""}));
    EXPECT_FALSE(link.ReplyDamaged());
}

struct DamageCase
{
    const char *name;
    Fault fault; // on the fetch request
};

void PrintTo(const DamageCase &c, std::ostream *os)
{
    *os << c.name;
}

class DamagedFetch : public Transfer, public ::testing::WithParamInterface<DamageCase>
{
};

// A fetched program with one line lost or garbled on the way, be it the
// first, a middle or the last, is refused whole, from the instrument as from
// the server: no line of it is handed on and none is acknowledged, and the
// caller is left to say so. The fetch that follows brings the whole program.
TEST_P(DamagedFetch, IsRefusedWhole)
{
    const Lines lines = program(8);
    sim.SetProgram(lines);
    sim.SetServerProgram("TX1042", lines);
    for (const bool server : {false, true}) {
        const std::string request = server ? "E_RQ_PROG_S,3,TX1042" : "E_RQ_PROG_A";
        const std::string tag = server ? "S_PROG_E" : "A_PROG_E";
        sim.ClearFaults();
        sim.SetFault(request, GetParam().fault);
        Settle();
        sim.ClearReceived();
        Lines fetched = {"old"};
        EXPECT_EQ(link.ReceiveProgram(fetched, request, tag), Fetch::Damaged) << tag;
        EXPECT_TRUE(fetched.empty()) << tag;
        EXPECT_TRUE(link.ReplyDamaged()) << tag;
        EXPECT_TRUE(messages.Ids().empty()) << tag << ": the caller tells it";
        EXPECT_TRUE(ReceivedWith("E_ACK_PROG").empty()) << tag;
        ExpectNothingLeftShown();

        EXPECT_EQ(link.ReceiveProgram(fetched, request, tag), Fetched) << tag;
        EXPECT_EQ(fetched, lines) << tag;
        EXPECT_FALSE(link.ReplyDamaged()) << tag;
    }
}

// The fault's fields: kind, value, interval, times, skip, line.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    DamagedFetch,
    ::testing::Values(
        DamageCase{"ZeroInTheFirstLine", Fault{Fault::ZeroByte, 3, 0, 1, 0, 0}},
        DamageCase{"ZeroInAMiddleLine", Fault{Fault::ZeroByte, 12, 0, 1, 0, 3}},
        DamageCase{"ZeroInTheLastLine", Fault{Fault::ZeroByte, 12, 0, 1, 0, 7}},
        DamageCase{"ZeroInTwoPieces", Fault{Fault::ZeroByte, 12, 1000, 1, 0, 4}},
        DamageCase{"TagLost", Fault{Fault::Garbled, 2, 0, 1, 0, 3}},
        DamageCase{"FlagGarbled", Fault{Fault::Garbled, 9, 0, 1, 0, 3}},
        DamageCase{"NoiseInTheText", Fault{Fault::Garbled, 13, 0, 1, 0, 4}},
        DamageCase{"LineTooLong", Fault{Fault::OverLong, 0, 0, 1, 0, 5}},
        // A top bit flipped in the frame (its tag or flag) or a
        // line end, or a control character anywhere; the text
        // itself is the program file reader's to judge.
        DamageCase{"TopBitInTheFirstFlag", Fault{Fault::Flipped, 9, 0, 1, 0, 0}},
        DamageCase{"TopBitInATag", Fault{Fault::Flipped, 2, 0, 1, 0, 3}},
        DamageCase{"ControlCharacterInTheText", Fault{Fault::Flipped, 11, 0, 1, 0, 4, 0x40}},
        DamageCase{"AMiddleLineEnd", Fault{Fault::Flipped, -1, 0, 1, 0, 4}},
        DamageCase{"TheLastFlag", Fault{Fault::Flipped, 9, 0, 1, 0, 7}},
        DamageCase{"TheLastLineEnd", Fault{Fault::Flipped, -1, 0, 1, 0, 7}},
        // A line end lost whole glues the next line to its
        // line, an empty one too: the program a line short.
        DamageCase{"TheFirstLineEndLost", Fault{Fault::LineEndLost, 0, 0, 1, 0, 0}},
        DamageCase{"AnEmptyLinesEndLost", Fault{Fault::LineEndLost, 0, 0, 1, 0, 1}},
        DamageCase{"AMiddleLineEndLost", Fault{Fault::LineEndLost, 0, 0, 1, 0, 4}},
        DamageCase{"TheLastButOneLineEndLost", Fault{Fault::LineEndLost, 0, 0, 1, 0, 6}}),
    linktest::ByName);

struct PasswordCase
{
    const char *name;
    Lines reply; // empty: no answer
    bool answered;
    std::string password;
};

void PrintTo(const PasswordCase &c, std::ostream *os)
{
    *os << c.name;
}

class ServerPassword : public Transfer, public ::testing::WithParamInterface<PasswordCase>
{
};

TEST_P(ServerPassword, IsReadOnlyFromAWellFormedReply)
{
    const PasswordCase &c = GetParam();
    sim.Script("E_RQ_PW_S", c.reply);
    std::string password = "old";
    EXPECT_EQ(link.GetServerPassword(password), c.answered);
    EXPECT_EQ(password, c.password);
    EXPECT_TRUE(messages.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    ServerPassword,
    ::testing::Values(
        PasswordCase{"None", {"S_RQ_PW_E,"}, true, ""},
        PasswordCase{"BlanksAreNoAnswer", {"S_RQ_PW_E,   "}, false, ""},
        PasswordCase{"Word", {"S_RQ_PW_E,SECRET"}, true, "SECRET"},
        PasswordCase{"LeadingBlank", {"S_RQ_PW_E, SECRET "}, true, "SECRET"},
        PasswordCase{"Longest", {"S_RQ_PW_E," + std::string(29, 'P')}, true, std::string(29, 'P')},
        PasswordCase{"TooLong", {"S_RQ_PW_E," + std::string(30, 'P')}, false, ""},
        PasswordCase{"CutAtABlank", {"S_RQ_PW_E,MY PASS"}, false, ""},
        PasswordCase{"TagNotFirst", {"xS_RQ_PW_E,SECRET"}, false, ""},
        PasswordCase{"NoComma", {"S_RQ_PW_E"}, false, ""},
        PasswordCase{"ErrorLine", {"A_ERROR_E, 1"}, false, ""},
        PasswordCase{"NoServer", {}, false, ""}),
    linktest::ByName);

TEST_F(Transfer, NoServerIsKnownAfterFifteenSeconds)
{
    sim.SetServer(false);
    std::string password = "old";
    const long long start = clock.NowMs();
    EXPECT_FALSE(link.GetServerPassword(password));
    EXPECT_EQ(password, "");
    EXPECT_EQ(Since(start), 15000);
}

TEST_F(Transfer, AGarbledPasswordIsNoAnswer)
{
    sim.SetServer(true, "SECRET");
    sim.SetFault("E_RQ_PW_S", Fault{Fault::Garbled});
    std::string password = "old";
    EXPECT_FALSE(link.GetServerPassword(password));
    EXPECT_EQ(password, "");
}

// A password of Windows-1252 letters: MÜLLER-ÉTÉ.
const std::string kLetters = "M\xDCLLER-\xC9T\xC9";

// The server's answer sent, the `skip`-th time it is asked and once, as
// noise on the line left it.
Fault answeredAs(const std::string &line, int skip = 0)
{
    Fault fault{Fault::Replaced, 0, 0, 1, skip};
    fault.text = line;
    return fault;
}

struct LettersCase
{
    const char *name;
    std::string serverPassword;
    std::vector<Fault> faults; // on "E_RQ_PW_S"
    int readings;              // how often the server is asked
    bool answered;
    std::string password;
};

void PrintTo(const LettersCase &c, std::ostream *os)
{
    *os << c.name;
}

class PasswordWithLetters : public Transfer, public ::testing::WithParamInterface<LettersCase>
{
};

// The line protocol has no checksum: one answer cannot tell a letter of the
// server's password from a byte that noise put in, two can. A password that
// holds a byte from 0x80 is asked for again and taken only when both answers
// agree; noise in either makes the answer damaged. A plain password is read
// once, and what no password holds (a control character, a byte from 0x80
// in or before the tag, a byte the code page leaves unassigned) is damage
// at once, unasked again.
TEST_P(PasswordWithLetters, IsTakenWhenTwoAnswersAgree)
{
    const LettersCase &c = GetParam();
    sim.SetServer(true, c.serverPassword);
    for (const Fault &fault : c.faults)
        sim.SetFault("E_RQ_PW_S", fault);
    std::string password = "old";
    EXPECT_EQ(link.GetServerPassword(password), c.answered);
    EXPECT_EQ(password, c.password);
    EXPECT_EQ(ReceivedWith("E_RQ_PW_S").size(), size_t(c.readings));
    EXPECT_EQ(link.ReplyDamaged(), !c.answered);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_FALSE(link.WasLost());
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    PasswordWithLetters,
    ::testing::Values(
        LettersCase{"Plain", "SECRET", {}, 1, true, "SECRET"},
        LettersCase{"Letters", kLetters, {}, 2, true, kLetters},
        LettersCase{"EveryAssignedByteFrom0x80",
                    "\x80\x8A\x9F\xA0\xA9\xFF",
                    {},
                    2,
                    true,
                    "\x80\x8A\x9F\xA0\xA9\xFF"},
        LettersCase{"ByteInsertedAtTheStartOfTheFirst",
                    kLetters,
                    {answeredAs("S_RQ_PW_E,\xE9M\xDCLLER-\xC9T\xC9")},
                    2,
                    false,
                    ""},
        LettersCase{"ByteInsertedInTheMiddleOfTheFirst",
                    kLetters,
                    {answeredAs("S_RQ_PW_E,M\xDCLL\xA7"
                                "ER-\xC9T\xC9")},
                    2,
                    false,
                    ""},
        LettersCase{"ByteInsertedAtTheEndOfTheSecond",
                    kLetters,
                    {answeredAs("S_RQ_PW_E,M\xDCLLER-\xC9T\xC9\xFE", 1)},
                    2,
                    false,
                    ""},
        LettersCase{"TwoBytesInsertedInTheSecond",
                    kLetters,
                    {answeredAs("S_RQ_PW_E,\xC3M\xDCLLER-\xC9T\xC9\x80", 1)},
                    2,
                    false,
                    ""},
        LettersCase{"ByteReplacedInTheFirst",
                    kLetters,
                    {answeredAs("S_RQ_PW_E,M\xDCLL\xC5R-\xC9T\xC9")},
                    2,
                    false,
                    ""},
        LettersCase{"TwoBytesReplacedInTheSecond",
                    kLetters,
                    {answeredAs("S_RQ_PW_E,M\xDC\xCCLER-\xC9\xD4\xC9", 1)},
                    2,
                    false,
                    ""},
        LettersCase{
            "TopBitFlippedInTheFirst", kLetters, {Fault{Fault::Flipped, 10, 0, 1}}, 2, false, ""},
        LettersCase{"TopBitFlippedInTheSecond",
                    kLetters,
                    {Fault{Fault::Flipped, 15, 0, 1, 1}},
                    2,
                    false,
                    ""},
        // A plain password that noise gave a byte from 0x80 is asked again
        // as one of letters would be.
        LettersCase{
            "PlainWithAByteInserted", "SECRET", {answeredAs("S_RQ_PW_E,SEC\xD2RET")}, 2, false, ""},
        LettersCase{
            "PlainWithATopBitFlipped", "SECRET", {Fault{Fault::Flipped, 12, 0, 1}}, 2, false, ""},
        // A tab is noise's as much as a letter's: asked again (one in the
        // middle parts the password in two, which no password is).
        LettersCase{
            "PlainWithATabAtTheEnd", "SECRET", {answeredAs("S_RQ_PW_E,SECRET\t")}, 2, false, ""},
        LettersCase{
            "PlainWithATabInTheMiddle", "SECRET", {answeredAs("S_RQ_PW_E,SEC\tRET")}, 1, false, ""},
        // No password holds these: damage at once.
        LettersCase{"ControlCharacterInserted",
                    kLetters,
                    {answeredAs("S_RQ_PW_E,M\xDCL\x07LER-\xC9T\xC9")},
                    1,
                    false,
                    ""},
        LettersCase{"UnassignedByteInserted",
                    kLetters,
                    {answeredAs("S_RQ_PW_E,M\xDCLLER\x81-\xC9T\xC9")},
                    1,
                    false,
                    ""},
        LettersCase{"ByteInsertedBeforeTheTag",
                    kLetters,
                    {answeredAs("\xE9S_RQ_PW_E,M\xDCLLER-\xC9T\xC9")},
                    1,
                    false,
                    ""},
        LettersCase{"ByteInsertedBeforeTheComma",
                    kLetters,
                    {answeredAs("S_RQ_PW_E\xE9,M\xDCLLER-\xC9T\xC9")},
                    1,
                    false,
                    ""},
        LettersCase{
            "TopBitFlippedInTheTag", kLetters, {Fault{Fault::Flipped, 4, 0, 1}}, 1, false, ""},
        LettersCase{"AByteInsertedAndAControlCharacter",
                    kLetters,
                    {answeredAs("S_RQ_PW_E,M\xDCL\xB5LER-\xC9\x1BT\xC9")},
                    1,
                    false,
                    ""},
        // What the single answer's rule refuses needs no second answer.
        LettersCase{"LettersTooLong", std::string(30, '\xC9'), {}, 1, false, ""}),
    linktest::ByName);

// The second answer is awaited as the first: a port lost in its wait is
// told once and gives no password; a server silent to it gives none either,
// as a server silent to the first.
TEST_F(Transfer, ThePasswordsSecondAnswerIsAwaitedAsTheFirst)
{
    sim.SetServer(true, kLetters);
    sim.SetFault("E_RQ_PW_S", Fault{Fault::Silent, 0, 0, 1, 1});
    std::string password = "old";
    const long long start = clock.NowMs();
    EXPECT_FALSE(link.GetServerPassword(password));
    // The first answer, then the second wait's whole time.
    EXPECT_GE(Since(start), 15000);
    EXPECT_LT(Since(start), 16000);
    EXPECT_EQ(password, "");
    EXPECT_FALSE(link.ReplyDamaged());
    EXPECT_TRUE(messages.Messages().empty());

    sim.ClearFaults();
    sim.SetFault("E_RQ_PW_S", Fault{Fault::Hangup, 0, 0, 1, 1});
    password = "old";
    EXPECT_FALSE(link.GetServerPassword(password));
    EXPECT_EQ(password, "");
    EXPECT_TRUE(link.WasLost());
    EXPECT_EQ(messages.Ids(), std::vector<int>{IDS_PORT_LOST});
    EXPECT_EQ(ReceivedWith("E_RQ_PW_S").size(), 4u);
}

// One line per step type, as the program writes them.
Lines allStepTypes()
{
    Lines lines = {"[Definition]", "", "01", "", "[Part]", "", "ALLTYPES", "", "[Listing]", ""};
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"), std::ios::binary);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    lines.push_back("");
    return lines;
}

TEST_F(Transfer, AProgramOfEveryStepTypeGoesThereAndBackUnchanged)
{
    const Lines lines = allStepTypes();
    ASSERT_GT(lines.size(), 60u);
    EXPECT_EQ(link.SendProgram(lines, "E_PROG_A"), Sent);
    EXPECT_EQ(sim.Program(), lines);
    Lines fetched;
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"), Fetched);
    EXPECT_EQ(fetched, lines);

    EXPECT_EQ(link.SendProgram(lines, "E_PROG_S"), Sent);
    EXPECT_EQ(link.ReceiveProgram(fetched, "E_RQ_PROG_S,3,ALLTYPES", "S_PROG_E"), Fetched);
    EXPECT_EQ(fetched, lines);
}

} // namespace programtransfertest
using programtransfertest::AcknowledgementFaults;
using programtransfertest::AcknowledgementWait;
using programtransfertest::DamagedFetch;
using programtransfertest::FetchFailures;
using programtransfertest::SendProgress;
using programtransfertest::ServerPassword;
using programtransfertest::Transfer;
