// What runs while a conversation runs the waiting events itself: every wait
// refuses the user's input and lets everything else run, and a quit waits
// for a send's answer and for the link to be free.
#include "ConversationGate.h"

#include "AppContext.h"
#include "CaseNames.h"
#include "LinkFixture.h"
#include "ScopedService.h"
#include "SerialPort.h"
#include "TesselLink.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace conversationgatetest {

// Counts what reaches it: user input, and the other events.
class Target : public QObject
{
public:
    bool event(QEvent *e) override
    {
        if (CConversationGate::IsUserInput(e->type()))
            ++input;
        else if (e->type() == QEvent::User)
            ++other;
        return QObject::event(e);
    }
    int input = 0;
    int other = 0;
};

// The windows of the conversation: `own` takes input; each outermost run is counted.
class Windows : public IConversationWindows
{
public:
    void PumpBegins() override { ++begun; }
    void PumpEnds() override { ++ended; }
    bool TakesInput(QObject *receiver) const override { return receiver == own; }
    QObject *own = nullptr;
    int begun = 0;
    int ended = 0;
};

const QEvent::Type kInput[] = {QEvent::KeyPress,
                               QEvent::MouseButtonPress,
                               QEvent::MouseButtonDblClick,
                               QEvent::Wheel,
                               QEvent::Shortcut,
                               QEvent::ContextMenu,
                               QEvent::Drop,
                               QEvent::ToolTip,
                               QEvent::WhatsThis,
                               QEvent::Close};

struct PumpCase
{
    const char *name;
    // Runs a wait of the conversation on `link` to the simulator `sim`.
    std::function<void(TesselLink &link, CKMSeriesSim &sim)> wait;
};

void PrintTo(const PumpCase &c, std::ostream *os)
{
    *os << c.name;
}

class EveryWait : public LinkFixture, public ::testing::WithParamInterface<PumpCase>
{
};

// Input posted before the wait and sent from inside it is refused (a close
// refused stays refused); the other events run, the conversation's own
// window takes its input, and after the wait the same input goes through.
TEST_P(EveryWait, RefusesTheUsersInputAndRunsTheRest)
{
    Windows windows;
    const CScopedService<IConversationWindows> installed(windows);
    Target elsewhere;
    Target own;
    windows.own = &own;
    TesselLink link;
    ASSERT_TRUE(link.Open());
    auto post = [&](QObject &to) {
        for (QEvent::Type type : kInput)
            QCoreApplication::postEvent(&to, new QEvent(type));
        QCoreApplication::postEvent(&to, new QEvent(QEvent::User));
    };
    post(elsewhere);
    post(own);
    bool closeRefused = false;
    bool ranInside = false;
    QTimer::singleShot(0, [&] {
        ranInside = CConversationGate::IsRunning();
        QEvent close(QEvent::Close);
        QCoreApplication::sendEvent(&elsewhere, &close);
        closeRefused = !close.isAccepted();
    });
    GetParam().wait(link, sim);
    EXPECT_TRUE(ranInside);
    EXPECT_TRUE(closeRefused) << "a close dropped as it stood would close the window";
    EXPECT_EQ(elsewhere.input, 0);
    EXPECT_EQ(elsewhere.other, 1) << "what is not input runs";
    EXPECT_EQ(own.input, int(std::size(kInput)));
    EXPECT_EQ(windows.begun, windows.ended);
    EXPECT_GE(windows.begun, 1);
    EXPECT_FALSE(CConversationGate::IsRunning());

    post(elsewhere);
    QCoreApplication::processEvents();
    EXPECT_EQ(elsewhere.input, int(std::size(kInput))) << "dropped, not handled later";
}

INSTANTIATE_TEST_SUITE_P(Waits,
                         EveryWait,
                         ::testing::Values(PumpCase{"SingleLine",
                                                    [](TesselLink &link, CKMSeriesSim &sim) {
                                                        sim.SetSilent(true);
                                                        link.Transact("E_XY_A", "A_XY_E", 2);
                                                    }},
                                           PumpCase{"MultiLine",
                                                    [](TesselLink &link, CKMSeriesSim &sim) {
                                                        sim.SetSilent(true);
                                                        link.Transact("E_RUN", "A_RES_E", 2);
                                                    }},
                                           PumpCase{"MultiLineOfAQuery",
                                                    [](TesselLink &link, CKMSeriesSim &sim) {
                                                        std::string model;
                                                        link.GetModel(model);
                                                        sim.SetSilent(true);
                                                        link.Transact("E_RUN", "A_RES_E", 2);
                                                    }},
                                           PumpCase{"ProgramLines",
                                                    [](TesselLink &link, CKMSeriesSim &) {
                                                        link.SendProgram(
                                                            CStringArray(400, "[Definition]"),
                                                            "E_PROG_S");
                                                    }},
                                           PumpCase{"DriverWait",
                                                    [](TesselLink &link, CKMSeriesSim &sim) {
                                                        sim.SetSilent(true);
                                                        SerialReadCharTimed(link.Port(), 300);
                                                    }}),
                         linktest::ByName);

class Gate : public LinkFixture
{
};

TEST_F(Gate, NestedRunsBeginAndEndOnce)
{
    Windows windows;
    const CScopedService<IConversationWindows> installed(windows);
    int depthSeen = 0;
    QTimer::singleShot(0, [&] {
        depthSeen = windows.begun;
        CConversationGate::RunPendingEvents();
    });
    CConversationGate::RunPendingEvents();
    EXPECT_EQ(depthSeen, 1);
    EXPECT_EQ(windows.begun, 1);
    EXPECT_EQ(windows.ended, 1);
}

// The desktop session ends while the program's lines go out: the instrument
// stores what it receives, so the send runs to its acknowledgement, and the
// application's loop ends on the quit afterwards. A later wait of the same
// command ends at once, as a quit ends every other wait.
TEST_F(Gate, AQuitDuringASendWaitsForTheAcknowledgement)
{
    const CStringArray program(40, "[Definition]");
    bool sent = false;
    bool ranAfter = true;
    bool loopEnded = false;
    long long afterSend = 0;
    {
        TesselLink link;
        ASSERT_TRUE(link.Open());
        QTimer::singleShot(0, [&] {
            // Inside the send's first wait.
            QTimer::singleShot(0, [] { QCoreApplication::quit(); });
            sent = link.SendProgram(program, "E_PROG_A");
            afterSend = clock.NowMs();
            sim.SetSilent(true);
            ranAfter = link.Transact("E_RUN", "A_RES_E", 30);
            loopEnded = true;
        });
        QCoreApplication::exec();
    }
    EXPECT_TRUE(loopEnded) << "the application's loop ended only after the command";
    EXPECT_TRUE(sent);
    EXPECT_EQ(sim.Program(), program);
    EXPECT_FALSE(ranAfter);
    EXPECT_LT(clock.NowMs() - afterSend, 1000) << "a wait after the send ends at once";
    EXPECT_TRUE(messages.Ids().empty());
}

// A quit while the link is busy (a command holds it, a port is open) would
// be refused by a window that may not close meanwhile, or close the
// conversation's windows under it: it waits, noted, until the link is free,
// and then ends the application's loop.
TEST_F(Gate, AQuitWhileTheLinkIsBusyWaitsUntilItIsFree)
{
    bool heldWhileBusy = false;
    bool loopRanOn = false;
    QTimer safetyNet; // only for a quit that never comes: the test fails then
    safetyNet.setSingleShot(true);
    QObject::connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safetyNet.start(20000);
    QTimer::singleShot(0, [&] {
        // A command that holds its link.
        const CLinkBusyScope busy;
        TesselLink link;
        ASSERT_TRUE(link.Open());
        QCoreApplication::quit();
        heldWhileBusy = CConversationGate::IsQuitHeld() && CConversationGate::QuitRequested();
        // Inside a conversation's wait the quit stays held too.
        CConversationGate::RunPendingEvents();
        loopRanOn = CConversationGate::IsQuitHeld();
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(heldWhileBusy);
    EXPECT_TRUE(loopRanOn);
    EXPECT_FALSE(CConversationGate::IsQuitHeld());
}

} // namespace conversationgatetest
using conversationgatetest::EveryWait;
using conversationgatetest::Gate;
