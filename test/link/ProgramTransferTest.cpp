// Programs to and from the instrument and the program server.
#include "CaseNames.h"
#include "TesselLink.h"

#include "LinkFixture.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>

namespace programtransfertest {

using Fault = CKMSeriesSim::Fault;
using Lines = CKMSeriesSim::Lines;
constexpr auto Sent = TesselLink::SendOutcome::Sent;
constexpr auto NotSent = TesselLink::SendOutcome::NotSent;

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
    EXPECT_EQ(progress.opened, linktest::CRecordingProgress::Texts({10}));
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
    EXPECT_EQ(link.SendProgram(program(GetParam().lines), "E_PROG_A"), NotSent);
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
    EXPECT_EQ(link.SendProgram(program(5), "E_PROG_A"), NotSent);
    EXPECT_EQ(messages.Ids(), std::vector<int>{22});
    EXPECT_TRUE(ReceivedWith("E_PROG_A").empty());
    ExpectNothingLeftShown();

    messages.Clear();
    sim.SetSilent(true);
    EXPECT_EQ(link.SendProgram(program(5), "E_PROG_A"), NotSent);
    EXPECT_EQ(messages.Ids(), std::vector<int>{22}) << "no answer is refused too";
}

struct RefusalCase
{
    const char *name;
    Fault fault;
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class DownloadRefusals : public Transfer, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(DownloadRefusals, AreNoSuccess)
{
    sim.SetFault("E_PROG_A,2", GetParam().fault);
    EXPECT_EQ(link.SendProgram(program(5), "E_PROG_A"), NotSent);
    ExpectNothingLeftShown();
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         DownloadRefusals,
                         ::testing::Values(RefusalCase{"Error", Fault{Fault::Error, 4}},
                                           RefusalCase{"Garbled", Fault{Fault::Garbled}},
                                           RefusalCase{"Late", Fault{Fault::Late, 20000}}),
                         linktest::ByName);

TEST_F(Transfer, ANoProgramAnswerInPlaceOfTheAcknowledgementIsNoSuccess)
{
    sim.Script("E_PROG_A,2", {"A_NO_PROG_E"});
    EXPECT_EQ(link.SendProgram(program(5), "E_PROG_A"), NotSent);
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
    EXPECT_TRUE(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"));
    EXPECT_EQ(fetched, lines);
    Settle();
    EXPECT_EQ(ReceivedWith("E_ACK_PROG"), std::vector<std::string>{"E_ACK_PROG_A"});
    EXPECT_EQ(progress.opened, linktest::CRecordingProgress::Texts({77}));
    ExpectNothingLeftShown();

    sim.SetServerProgram("PT-7", program(3, "PT-7"));
    EXPECT_TRUE(link.ReceiveProgram(fetched, "E_RQ_PROG_S,3,PT-7", "S_PROG_E"));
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
    std::vector<int> messages;
};

void PrintTo(const FetchCase &c, std::ostream *os)
{
    *os << c.name;
}

class FetchFailures : public Transfer, public ::testing::WithParamInterface<FetchCase>
{
};

TEST_P(FetchFailures, AreNotAcknowledged)
{
    const FetchCase &c = GetParam();
    sim.Script(c.request, c.reply);
    Lines fetched = {"old"};
    EXPECT_FALSE(link.ReceiveProgram(
        fetched, c.request, c.request == "E_RQ_PROG_A" ? "A_PROG_E" : "S_PROG_E"));
    EXPECT_TRUE(fetched.empty());
    EXPECT_EQ(messages.Ids(), c.messages);
    Settle();
    EXPECT_TRUE(ReceivedWith("E_ACK_PROG").empty());
    ExpectNothingLeftShown();
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    FetchFailures,
    ::testing::Values(FetchCase{"NotFound", "E_RQ_PROG_S,3,PT", {"S_PROG_E,3,NOT FOUND"}, {89}},
                      FetchCase{"Invalid", "E_RQ_PROG_S,3,PT", {"S_PROG_E,3,INVALID"}, {90}},
                      FetchCase{"OtherSingleLine", "E_RQ_PROG_A", {"A_PROG_E,3,[Definition]"}, {}},
                      FetchCase{"ErrorLine", "E_RQ_PROG_A", {"A_ERROR_E, 2"}, {}},
                      FetchCase{"FlagsOutOfOrder",
                                "E_RQ_PROG_A",
                                {"A_PROG_E,1,A", "A_PROG_E,1,B", "A_PROG_E,2,C"},
                                {}},
                      FetchCase{"MiddleFirst", "E_RQ_PROG_A", {"A_PROG_E,0,A", "A_PROG_E,2,C"}, {}},
                      FetchCase{"NoAnswer", "E_RQ_PROG_S,3,PT", {}, {}}),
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
    EXPECT_TRUE(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"));
    EXPECT_EQ(fetched, lines);

    sim.SetServerProgram("PT-7", lines);
    fetched.clear();
    EXPECT_TRUE(link.ReceiveProgram(fetched, "E_RQ_PROG_S,3,PT-7", "S_PROG_E"));
    EXPECT_EQ(fetched, lines);

    // Each line on its own, so that every one is the first a poll finds.
    sim.Script("E_RQ_PROG_A", {});
    const Lines framed = CKMSeriesSim::Frame("A_PROG_E", lines);
    for (size_t i = 0; i < framed.size(); ++i)
        sim.SendAt(clock.NowMs() + 300 * static_cast<long long>(i + 1),
                   CInstrumentSim::Line(framed[i]));
    fetched.clear();
    EXPECT_TRUE(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"));
    EXPECT_EQ(fetched, lines);
    EXPECT_TRUE(messages.Ids().empty());
}

// A status line that ends the wait before the last line leaves a program
// cut short: that is no fetch, and it is not acknowledged.
TEST_F(Transfer, AProgramCutShortByAStatusLineIsNoSuccess)
{
    sim.Script("E_RQ_PROG_A", {"A_PROG_E,1,[Definition]", "A_PROG_E,0,01"});
    sim.SendAt(clock.NowMs() + 2000, CInstrumentSim::Line("A_NO_PROG_E"));
    Lines fetched = {"old"};
    EXPECT_FALSE(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"));
    EXPECT_TRUE(fetched.empty());
    Settle();
    EXPECT_TRUE(ReceivedWith("E_ACK_PROG").empty());
    ExpectNothingLeftShown();
}

TEST_F(Transfer, TheSimulatorRefusesUnknownAndUnusableNames)
{
    Lines fetched;
    EXPECT_FALSE(link.ReceiveProgram(fetched, "E_RQ_PROG_S,3,NOSUCH", "S_PROG_E"));
    EXPECT_FALSE(link.ReceiveProgram(fetched, "E_RQ_PROG_S,3,", "S_PROG_E"));
    EXPECT_EQ(messages.Ids(), (std::vector<int>{89, 90}));
}

TEST_F(Transfer, AnInstrumentWithoutProgramGivesNoLines)
{
    sim.SetProgram(std::nullopt);
    Lines fetched = {"old"};
    EXPECT_TRUE(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"));
    EXPECT_TRUE(fetched.empty());
}

TEST_F(Transfer, LinesWithoutTextArePassedOver)
{
    sim.Script("E_RQ_PROG_A", {"A_PROG_E,1,A", "A_PROG_E", "A_PROG_E,0,  B", "A_PROG_E,2,"});
    Lines fetched;
    EXPECT_TRUE(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"));
    EXPECT_EQ(fetched, (Lines{"A", "B", ""}));
}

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
    EXPECT_TRUE(link.ReceiveProgram(fetched, "E_RQ_PROG_A", "A_PROG_E"));
    EXPECT_EQ(fetched, lines);

    EXPECT_EQ(link.SendProgram(lines, "E_PROG_S"), Sent);
    EXPECT_TRUE(link.ReceiveProgram(fetched, "E_RQ_PROG_S,3,ALLTYPES", "S_PROG_E"));
    EXPECT_EQ(fetched, lines);
}

} // namespace programtransfertest
using programtransfertest::AcknowledgementWait;
using programtransfertest::DownloadRefusals;
using programtransfertest::FetchFailures;
using programtransfertest::ServerPassword;
using programtransfertest::Transfer;
