// The line protocol engine: transactions, the receive rules, the timers and
// the waits.
#include "TesselLink.h"
#include "CaseNames.h"

#include "AppContext.h"
#include "ConversationGate.h"
#include "LinkFixture.h"
#include "LinkTestSupport.h"
#include "ReplyReader.h"
#include "SerialPort.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace tessellinktest {

using Fault = CKMSeriesSim::Fault;

// Opens the engine's insides to the tests.
class TestLink : public TesselLink
{
public:
    using TesselLink::m_bQuery;
    // Each timer id the engine is sent, in order of arrival; tests count ids in it and clear it
    // between phases.
    std::vector<int> timers;

protected:
    void OnTimer(int id) override
    {
        // The id is recorded before the engine handles it, so every timer message the engine sees
        // is counted.
        timers.push_back(id);
        TesselLink::OnTimer(id);
    }
};

// Tests share the fixture's simulator `sim`, manual `clock` and `messages`.
class Engine : public LinkFixture
{
protected:
    // Sends `line` from the instrument when the clock reaches `atMs`.
    void ArriveAt(long long atMs, const std::string &line)
    {
        // Scheduling on the simulator lets a line land while a Transact is already waiting, since
        // the manual clock moves forward during waits.
        sim.SendAt(atMs, CInstrumentSim::Line(line));
    }
};

TEST_F(Engine, ATransactionWithoutExpectedTagOnlySends)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    // With no expected tag the command is written and Transact returns without waiting, so the
    // clock stays at 0 and the reader stays Idle.
    EXPECT_TRUE(link.Transact("E_RUN", std::nullopt, 0));
    EXPECT_EQ(clock.NowMs(), 0) << "nothing was awaited";
    EXPECT_EQ(link.GetState(), CReplyReader::Idle);
    // An empty command still writes a bare line end, while nullopt writes nothing. The 9 bytes
    // awaited are "E_RUN\r\n" (7) plus "\r\n" (2).
    EXPECT_TRUE(link.Transact(std::string(), std::nullopt, 0));
    EXPECT_TRUE(link.Transact(std::nullopt, std::nullopt, 0));
    ASSERT_TRUE(sim.WaitForReceived(9, 20000));
    EXPECT_EQ(sim.Received(), "E_RUN\r\n\r\n");
}

TEST_F(Engine, AStatusLineAnswersOnlyAWaitForIt)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    sim.Script("E_RQ_CTRL", {"A_STAT,0,0"});
    // A status line answers a wait whose expected tag is the status tag itself, and leaves the
    // reader Idle.
    EXPECT_TRUE(link.Transact("E_RQ_CTRL", "A_STAT", 30));
    EXPECT_EQ(link.GetState(), CReplyReader::Idle);

    sim.Script("E_XY_A", {"A_STAT,1,0"});
    const long long start = clock.NowMs();
    // While waiting for A_XY_E, the status line "A_STAT,1,0" ends the wait as a failure and leaves
    // the reader Aborted, instead of running to the 30-tick timeout.
    EXPECT_FALSE(link.Transact("E_XY_A", "A_XY_E", 30));
    EXPECT_EQ(link.GetState(), CReplyReader::Aborted);
    EXPECT_LT(Since(start), 1000) << "the status line ends the wait at once";
}

// The test name, the ticks passed to Transact and the manual-clock time the failed wait must take.
struct TimeoutCase
{
    const char *name;
    int ticks;
    long long elapsedMs;
};

// Only the name is printed, so gtest reports each case by it.
void PrintTo(const TimeoutCase &c, std::ostream *os)
{
    *os << c.name;
}

class EngineTimeouts : public Engine, public ::testing::WithParamInterface<TimeoutCase>
{
};

TEST_P(EngineTimeouts, RunOutAfterTheirTicks)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    // The first transaction succeeds and keeps one reply line, so the later checks can show that a
    // failed wait leaves it in place.
    ASSERT_TRUE(link.Transact("E_XY_A", "A_XY_E", 30));
    const CStringArray kept{"A_XY_E, 0.25, -0.5"};
    ASSERT_EQ(link.ReplyLines(), kept);
    sim.SetSilent(true);
    const long long start = clock.NowMs();
    EXPECT_FALSE(link.Transact("E_XY_A", "A_XY_E", GetParam().ticks));
    // A wait of n ticks runs out after exactly n * 500 ms of manual clock: 4 gives 2000, 30 gives
    // 15000 and 80 gives 40000.
    EXPECT_EQ(Since(start), GetParam().elapsedMs);
    EXPECT_EQ(link.GetState(), CReplyReader::SingleLine) << "a failed wait keeps its state";
    EXPECT_EQ(link.ReplyLines(), kept) << "and the reply lines";
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         EngineTimeouts,
                         ::testing::Values(TimeoutCase{"FourTicks", 4, 2000},
                                           TimeoutCase{"ThirtyTicks", 30, 15000},
                                           TimeoutCase{"EightyTicks", 80, 40000}),
                         linktest::ByName);

TEST_F(Engine, BusyEveryTenSecondsKeepsAWaitAlive)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    sim.SetFault("E_XY_A", Fault{Fault::Busy, 5, 10000});
    EXPECT_TRUE(link.Transact("E_XY_A", "A_XY_E", 30));
    // The reply comes no earlier than 50000 ms, over three times the 15000 ms that 30 ticks allow,
    // so each busy line must restart the tick count instead of the wait failing.
    EXPECT_GE(clock.NowMs(), 50000);
    EXPECT_EQ(link.ReplyLines(), CStringArray{"A_XY_E, 0.25, -0.5"});
}

TEST_F(Engine, EveryTaggedLineOfAMultiLineReplyRenewsTheTimeOut)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    // The first line comes after the wait has begun: a transaction drains
    // whatever is on the line before it starts.
    ArriveAt(500, "A_RES_E,1,HEAD");
    // The gaps of 12000 ms (500, 12500, 24500) stay under the 15000 ms of 30 ticks while the whole
    // reply takes 24500 ms, so the wait succeeds only because each tagged line restarts the count.
    ArriveAt(12500, "A_RES_E,0,ROW");
    ArriveAt(24500, "A_RES_E,2, 1.5");
    // With nullopt nothing is sent; the call only waits.
    EXPECT_TRUE(link.Transact(std::nullopt, "A_RES_E", 30));
    EXPECT_EQ(link.ReplyLines(),
              (CStringArray{"A_RES_E,1,HEAD", "A_RES_E,0,ROW", "A_RES_E,2, 1.5"}));
}

TEST_F(Engine, AMultiLineReplyIsCollectedInOrderFromItsTag)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    // Several lines in one read, one with noise before its tag, a line of
    // another tag in between, and a line after the last one.
    sim.Script("E_RUN",
               {"A_RES_E,1,HEAD",
                "xxA_RES_E,0,ROW",
                "A_OTHER_E,0,NO",
                "A_RES_E,2, 1.5",
                "A_RES_E,0,LATE"});
    // Collection starts at the line flagged 1 and takes the flag-0 line without the "xx" before
    // its tag. It skips the line of another tag and stops at the flag-2 line, so the flag-0 line
    // after it is not kept.
    EXPECT_TRUE(link.Transact("E_RUN", "A_RES_E", 30));
    EXPECT_EQ(link.ReplyLines(),
              (CStringArray{"A_RES_E,1,HEAD", "A_RES_E,0,ROW", "A_RES_E,2, 1.5"}));
}

// A wait that ran out: a reply of many lines whose last never came was cut
// off on its way; a wait that heard nothing of its own, whatever earlier
// replies left kept, or that a status line cut short, was no reply begun.
struct RunOutCase
{
    const char *name;
    const char *expected;
    std::vector<std::string> lines; // arriving once the wait has begun
    // Whether ReplyDamaged must report true after the wait has run out.
    bool damaged;
};

void PrintTo(const RunOutCase &c, std::ostream *os)
{
    *os << c.name;
}

class WaitsRunOut : public Engine, public ::testing::WithParamInterface<RunOutCase>
{
};

TEST_P(WaitsRunOut, DamageOnlyRepliesBegun)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    ASSERT_TRUE(link.Transact("E_XY_A", "A_XY_E", 30));
    // A line is already kept from an earlier reply, so NothingOfItsOwn shows that such kept lines
    // alone mark no damage.
    ASSERT_EQ(link.ReplyLines().size(), 1u) << "a line kept before the wait";
    long long at = clock.NowMs();
    for (const std::string &line : GetParam().lines)
        ArriveAt(at += 500, line);
    EXPECT_FALSE(link.Transact(std::nullopt, GetParam().expected, 4));
    EXPECT_EQ(link.ReplyDamaged(), GetParam().damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases,
    WaitsRunOut,
    ::testing::Values(
        RunOutCase{"LastLineNeverCame", "A_RES_E", {"A_RES_E,1,HEAD", "A_RES_E,0,ROW"}, true},
        RunOutCase{"NothingOfItsOwn", "A_RES_E", {}, false},
        RunOutCase{"CutShortByAStatusLine", "A_XY_E", {"A_STAT,1,0"}, false}),
    linktest::ByName);

// A reply the link found unreadable past the reader's sorting (a password
// answer that is no password) stays damaged through what follows on the
// line, a line sent unanswered and lines that belong to no request, until
// the next reply is awaited.
TEST_F(Engine, AReplyMarkedDamagedStaysSoUntilTheNextReplyIsAwaited)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    sim.Script("E_RQ_PW_S", {"S_RQ_PW_E,TWO WORDS"});
    std::string password;
    // The answer "TWO WORDS" is refused as a password, failing the call and marking the reply
    // damaged.
    EXPECT_FALSE(link.GetServerPassword(password));
    EXPECT_TRUE(link.ReplyDamaged());
    // A send with no expected tag leaves the mark as it was.
    EXPECT_TRUE(link.Transact("E_ACK_PROG_S", std::nullopt, 0));
    sim.Send("A_XY_E, 9, 9\r\n");
    ASSERT_TRUE(sim.WaitUntilSent(20000));
    // Settling and a 100 ms advance let the engine take in the unrequested line; it is dropped
    // from the receive buffer without clearing the mark.
    Settle();
    clock.Advance(100);
    EXPECT_EQ(link.ReceiveBuffer(), "") << "the line came and went";
    EXPECT_TRUE(link.ReplyDamaged());
    // Only awaiting a new reply resets the mark.
    EXPECT_TRUE(link.Transact("E_XY_A", "A_XY_E", 30));
    EXPECT_FALSE(link.ReplyDamaged());
}

TEST_F(Engine, ASingleReplyIsKeptWholeOnlyForTheTagsThatAreRead)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    sim.Script("E_XY_A", {"noise A_XY_E, 1, 2"});
    // For a tag whose reply is read, the whole line is kept, including the noise before the tag.
    EXPECT_TRUE(link.Transact("E_XY_A", "A_XY_E", 30));
    EXPECT_EQ(link.ReplyLines(), CStringArray{"noise A_XY_E, 1, 2"});

    sim.Script("E_MEAS_TEST_A", {"A_ACK_MEAS_E"});
    // An acknowledgement answers the wait but leaves the previous reply lines in place.
    EXPECT_TRUE(link.Transact("E_MEAS_TEST_A,R", "A_ACK_MEAS_E", 30));
    EXPECT_EQ(link.ReplyLines(), CStringArray{"noise A_XY_E, 1, 2"})
        << "an acknowledgement is not kept";
}

TEST_F(Engine, AnErrorLineAnswersAnyWait)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    sim.SetFault("E_MEAS_TEST_A", Fault{Fault::Error, 3});
    // The error line answers a wait for an acknowledgement tag. Transact returns true, and the
    // error line becomes the kept reply.
    EXPECT_TRUE(link.Transact("E_MEAS_TEST_A,R", "A_ACK_MEAS_E", 30));
    EXPECT_EQ(link.ReplyLines(), CStringArray{"A_ERROR_E, 3"});
    EXPECT_EQ(link.GetState(), CReplyReader::Idle);
}

TEST_F(Engine, NoProgramAnswersAnyWaitAndClearsTheProgramFlag)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    ASSERT_TRUE(link.Transact("E_XY_A", "A_XY_E", 30));
    const CStringArray kept{"A_XY_E, 0.25, -0.5"};
    ASSERT_EQ(link.ReplyLines(), kept);
    sim.SetProgram(std::nullopt);
    // A no-program answer ends the wait as a success, clears IsProgramPresent and leaves the
    // earlier reply lines.
    EXPECT_TRUE(link.Transact("E_RUN", "A_RES_E", 30));
    EXPECT_FALSE(link.IsProgramPresent());
    EXPECT_EQ(link.ReplyLines(), kept);
}

TEST_F(Engine, ThePollTimerRunsAgainAfterAnErrorOrNoProgram)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    sim.SetProgram(std::nullopt);
    ASSERT_TRUE(link.Transact("E_RUN", "A_RES_E", 30));
    // After the no-program answer the poll timer is stopped.
    EXPECT_FALSE(link.IsPolling());
    sim.SetFault("E_XY_A", Fault{Fault::Error, 2, 0, 1});
    EXPECT_TRUE(link.Transact("E_XY_A", "A_XY_E", 30)) << "the error line was heard";
    EXPECT_EQ(link.ReplyLines(), CStringArray{"A_ERROR_E, 2"});
    const long long start = clock.NowMs();
    // The request after the error is answered in under 1000 ms with its normal reply.
    EXPECT_TRUE(link.Transact("E_XY_A", "A_XY_E", 30)) << "and the next reply too";
    EXPECT_LT(Since(start), 1000);
    EXPECT_EQ(link.ReplyLines(), CStringArray{"A_XY_E, 0.25, -0.5"});
}

TEST_F(Engine, LinesArrivingBetweenTransactionsAreDiscarded)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    sim.Send("A_XY_E, 9, 9\r\n");
    ASSERT_TRUE(sim.WaitUntilSent(20000));
    Settle();
    clock.Advance(100);
    // The line is gone from both the engine's buffer and the driver's queue, so nothing stale can
    // answer the next wait.
    EXPECT_EQ(link.ReceiveBuffer(), "");
    EXPECT_EQ(link.Port()->ops.RxWaiting(link.Port()), 0);
    sim.SetSilent(true);
    // With the simulator silent, the wait fails, because the earlier A_XY_E line was not kept to
    // answer it.
    EXPECT_FALSE(link.Transact(std::nullopt, "A_XY_E", 4)) << "the stale line is gone";
}

TEST_F(Engine, TimersRunOnTheirIdsAndPeriods)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    EXPECT_TRUE(link.IsPolling());
    // Opening starts polling and names the link after the simulator's port path.
    EXPECT_EQ(link.objectName().toStdString(), sim.SlavePath());
    sim.SetSilent(true);
    EXPECT_FALSE(link.Transact("E_XY_A", "A_XY_E", 4));
    // Over the 4-tick wait (2000 ms), timer 1 fires 4 times, once per 500 ms tick, and timer 3198
    // fires 20 times, once per 100 ms; no other timer fires.
    EXPECT_EQ(std::count(link.timers.begin(), link.timers.end(), 1), 4);
    EXPECT_EQ(std::count(link.timers.begin(), link.timers.end(), 3198), 20);
    EXPECT_EQ(link.timers.size(), 24u);
    link.timers.clear();
    clock.Advance(1000);
    // After the wait only timer 3198 keeps running, giving 10 messages in 1000 ms.
    EXPECT_EQ(link.timers, std::vector<int>(10, 3198)) << "the tick timer ends with its wait";
    link.Close();
    EXPECT_FALSE(link.IsPolling());
    link.timers.clear();
    clock.Advance(1000);
    // Once closed, no timer fires at all.
    EXPECT_TRUE(link.timers.empty());
}

class CountingWindow : public IProgressWindow
{
public:
    void SetCaption(const std::string &) override {}
    void SetStatusText(const std::string &) override {}
    void SetRange(int, int) override {}
    // Each timer message must step by 5 with wrapping; the asserts fail the test otherwise.
    void StepBy(int amount, bool wrap) override
    {
        EXPECT_EQ(amount, 5);
        EXPECT_TRUE(wrap);
        ++steps;
    }
    void ShowProgress() override {}
    void HideProgress() override {}
    int steps = 0;
};

TEST_F(Engine, EveryTimerMessageStepsTheProgressWindow)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    CountingWindow window;
    link.AttachProgress(&window);
    sim.SetSilent(true);
    link.Transact("E_XY_A", "A_XY_E", 2);
    // A 2-tick wait lasts 1000 ms: 2 tick messages plus 10 from the 100 ms timer give 12 steps.
    EXPECT_EQ(window.steps, 12);
    link.DetachProgress(&window);
    clock.Advance(1000);
    // Once detached, the window is no longer stepped by the timer that keeps running.
    EXPECT_EQ(window.steps, 12);
}

TEST_F(Engine, APortThatDoesNotOpenIsReported)
{
    TheApp().m_strComPort = "/dev/tessel-no-such-port";
    TestLink link;
    EXPECT_FALSE(link.Open());
    // The failure is reported once, as message 115 with an error icon, with the port path in its
    // extra text.
    ASSERT_EQ(messages.Ids(), std::vector<int>{115});
    EXPECT_EQ(messages.Messages()[0].icon, MsgIcon::Error);
    EXPECT_NE(messages.Messages()[0].extra.find("/dev/tessel-no-such-port"), std::string::npos);
    EXPECT_EQ(link.OpenCount(), 0);
    EXPECT_FALSE(link.IsPolling());
    EXPECT_FALSE(link.Transact("E_RUN", "A_RES_E", 30)) << "no window, no timer";
    // Transact on the unopened link fails without waiting and adds message 27.
    EXPECT_EQ(messages.Ids(), (std::vector<int>{115, 27}));
}

TEST_F(Engine, TheDestructorLetsThePortGo)
{
    {
        TestLink link;
        ASSERT_TRUE(link.Open());
    }
    // After destruction the port can be opened again at 9600 baud.
    EXPECT_TRUE(CRS232::TestPort(sim.SlavePath(), "9600"));
}

// A quit (the desktop session ending) ends no wait: an answer that comes
// late is taken, and so is the next; the quit waits for the command's link
// to be gone, and the application's loop ends then.
TEST_F(Engine, AQuitEndsNoWaitAndGoesOnWhenTheLinkIsGone)
{
    // The simulator answers E_XY_A 4000 ms late.
    sim.SetFault("E_XY_A", {Fault::Late, 4000});
    bool first = false;
    bool second = false;
    bool heldToTheEnd = false;
    long long firstTook = 0;
    // Running the body from the event loop puts both waits inside the loop of RunUntilQuit.
    QTimer::singleShot(0, [&] {
        TestLink link;
        ASSERT_TRUE(link.Open());
        // The quit is posted before the first wait begins, so it is delivered while that wait is
        // handling events.
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        const long long start = clock.NowMs();
        first = link.Transact("E_XY_A", "A_XY_E", 30);
        firstTook = clock.NowMs() - start;
        second = link.Transact("E_XY_A", "A_XY_E", 30);
        link.Close();
        // The quit is still held after Close, while the link object lives; the loop ends only
        // after the lambda returns and the link is destroyed.
        heldToTheEnd = CConversationGate::IsQuitHeld();
    });
    EXPECT_TRUE(linktest::RunUntilQuit());
    EXPECT_TRUE(first) << "the late answer was waited for";
    EXPECT_GE(firstTook, 4000);
    EXPECT_TRUE(second) << "and so was the next";
    EXPECT_TRUE(heldToTheEnd);
    // No message is shown for any of this.
    EXPECT_TRUE(messages.Ids().empty());
}

// Counts the events it is sent.
class EventCounter : public QObject
{
public:
    bool event(QEvent *e) override
    {
        // Only mouse presses are counted; every event still goes on to the base handler.
        if (e->type() == QEvent::MouseButtonPress)
            ++clicks;
        return QObject::event(e);
    }
    int clicks = 0;
};

TEST_F(Engine, ClicksAreDroppedWhileAReplyIsAwaited)
{
    TestLink link;
    ASSERT_TRUE(link.Open());
    EventCounter target;
    sim.SetSilent(true);
    auto click
        = [&] { QCoreApplication::postEvent(&target, new QEvent(QEvent::MouseButtonPress)); };
    click();
    // A click posted before a wait is dropped during it, not delivered afterwards.
    link.Transact("E_XY_A", "A_XY_E", 1);
    EXPECT_EQ(target.clicks, 0) << "single-line wait";
    click();
    link.Transact("E_RUN", "A_RES_E", 1);
    EXPECT_EQ(target.clicks, 0) << "multi-line wait";
    // Setting the query flag directly shows that the wait of a query drops clicks the same way.
    link.m_bQuery = true;
    click();
    link.Transact("E_RUN", "A_RES_E", 1);
    EXPECT_EQ(target.clicks, 0) << "multi-line wait of a query: one rule for every wait";
    click();
    // With no wait running, processEvents delivers the posted press.
    QCoreApplication::processEvents();
    EXPECT_EQ(target.clicks, 1) << "no wait";
}

TEST(LineFlags, AreCheckedInOrder)
{
    struct Case
    {
        std::vector<int> flags;
        std::vector<bool> accepted;
    };
    const Case cases[] = {
        {{1, 0, 0, 2}, {true, true, true, true}},
        {{3}, {true}},
        {{0}, {false}},
        {{1, 1}, {true, false}},
        {{1, 2, 2}, {true, true, false}},
        {{1, 2, 0}, {true, true, false}},
        {{3, 0}, {true, false}},
        {{4}, {false}},
        {{-1}, {false}},
    };
    for (const Case &c : cases) {
        int last = -1;
        for (size_t i = 0; i < c.flags.size(); ++i) {
            const int before = last;
            // CheckLineFlag takes a line's flag and the last accepted flag (-1 before any) and
            // moves last only when it accepts. In these cases 1 or 3 may open, and 0 and 2 may
            // follow 1 or 0. A 1 may not repeat, 0 or 2 is refused after a 2, and 0 after a 3. 4
            // and -1 are refused.
            EXPECT_EQ(CReplyReader::CheckLineFlag(c.flags[i], last), c.accepted[i])
                << "flag " << c.flags[i] << " at " << i;
            if (!c.accepted[i]) {
                EXPECT_EQ(last, before) << "a refused flag leaves the last one";
            }
        }
    }
}

TEST(LineFlags, SplitIntoFlagAndText)
{
    struct Case
    {
        std::string line;
        int flag;
        size_t text; // npos: none
    };
    const Case cases[] = {
        {"A_PROG_E,1,[Part]", 1, 11},
        {"A_PROG_E,0,", 0, 11},
        {"A_PROG_E,2,   TX", 2, 14},
        {"A_PROG_E,3", -7, std::string::npos},
        {"A_PROG_E", -7, std::string::npos},
        {"A_PROG_E,x,TEXT", 0, 11},
    };
    for (const Case &c : cases) {
        int flag = -7;
        // SplitFlagLine reads the number between the first two commas into flag and returns the
        // offset of the text after the second comma, past any blanks: 11 + 3 = 14 for "A_PROG_E,2,
        // TX". With no second comma it returns npos and leaves flag at -7. A non-digit flag reads
        // as 0, and an empty text gives the line's length.
        EXPECT_EQ(CReplyReader::SplitFlagLine(flag, c.line), c.text) << c.line;
        EXPECT_EQ(flag, c.flag) << c.line;
    }
}

TEST(LineFlags, IdentifierCharsAreTheFirstRunOfCapitalsDigitsAndUnderscores)
{
    // The result is the first run of A to Z, 0 to 9 and underscore, with anything before it
    // skipped. " PASS\r" gives "PASS", "PAss" stops at the lower case to give "PA", and a string
    // with no such run gives "".
    EXPECT_EQ(TesselLink::KeepIdentifierChars("A_OCOMP_E"), "A_OCOMP_E");
    EXPECT_EQ(TesselLink::KeepIdentifierChars(" PASS\r"), "PASS");
    EXPECT_EQ(TesselLink::KeepIdentifierChars("pass"), "");
    EXPECT_EQ(TesselLink::KeepIdentifierChars("..3 4"), "3");
    EXPECT_EQ(TesselLink::KeepIdentifierChars("PAss"), "PA");
    EXPECT_EQ(TesselLink::KeepIdentifierChars(""), "");
}

} // namespace tessellinktest
using tessellinktest::Engine;
using tessellinktest::EngineTimeouts;
