// What runs while a conversation runs the waiting events itself: every wait
// refuses the user's input and lets everything else run, and a request to
// end the program (a quit, a close of the main window) ends no wait and goes
// on once the link is free.
#include "ConversationGate.h"

#include "AppContext.h"
#include "CaseNames.h"
#include "LinkActivity.h"
#include "LinkFixture.h"
#include "LinkTestSupport.h"
#include "ScopedService.h"
#include "SerialPort.h"
#include "TesselLink.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

// The windows of the conversation: `own` takes input, a close of `main`
// ends the program; each outermost run is counted.
class Windows : public IConversationWindows
{
public:
    void PumpBegins() override { ++begun; }
    void PumpEnds() override { ++ended; }
    bool TakesInput(QObject *receiver) const override { return receiver == own; }
    bool EndsProgram(QObject *receiver, const QEvent &event) const override
    {
        return receiver == main && event.type() == QEvent::Close;
    }
    QObject *own = nullptr;
    QObject *main = nullptr;
    int begun = 0;
    int ended = 0;
};

// The application's busy rule: a command, a port open or a wait holds the
// link. Its settings are those of the application it stands in for.
class Application : public CAppContext
{
public:
    Application()
        : CAppContext(TheApp())
        , m_previous(&TheApp())
    {
        SetTheApp(this);
    }
    ~Application() override { SetTheApp(m_previous == this ? nullptr : m_previous); }
    bool IsLinkBusy() const override
    {
        return m_bLinkBusy || SerialOpenPorts() != nullptr || LinkWaitsRunning() > 0;
    }

private:
    CAppContext *m_previous;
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

// The desktop session ends while a command asks the instrument and sends it
// the program: no wait ends on the quit, so the late answer to the query is
// taken and the program sent as without it; the quit is held until the
// command is over, and the application's loop ends then.
TEST_F(Gate, AQuitEndsNoWaitAndGoesOnWhenTheCommandIsOver)
{
    const Application application;
    // Late, but within the query's two seconds.
    sim.SetFault("E_MAX_FREQ_A", {CKMSeriesSim::Fault::Late, 1500});
    const CStringArray program(40, "[Definition]");
    float frequency = 0.0f;
    bool answered = false;
    bool sent = false;
    bool heldToTheEnd = false;
    bool commandEnded = false;
    long long waited = 0;
    QTimer::singleShot(0, [&] {
        const CLinkBusyScope command;
        TesselLink link;
        ASSERT_TRUE(link.Open());
        // Inside the query's wait.
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        const long long asked = clock.NowMs();
        answered = link.GetMaxFrequency(frequency);
        waited = clock.NowMs() - asked;
        sent = link.SendProgram(program, "E_PROG_A") == TesselLink::SendOutcome::Sent;
        link.Close();
        heldToTheEnd = CConversationGate::IsQuitHeld();
        commandEnded = true;
    });
    EXPECT_TRUE(linktest::RunUntilQuit());
    EXPECT_TRUE(commandEnded);
    EXPECT_TRUE(answered) << "the late answer was taken";
    EXPECT_EQ(frequency, 300000.0f);
    EXPECT_GE(waited, 1500);
    EXPECT_TRUE(sent);
    EXPECT_EQ(sim.Program(), program);
    EXPECT_TRUE(heldToTheEnd);
    EXPECT_FALSE(CConversationGate::IsQuitHeld());
    EXPECT_TRUE(messages.Ids().empty());
}

struct HolderCase
{
    const char *name;
    // Holds the link while `inside` runs: a command's busy state, a port
    // open, a wait.
    std::function<void(const std::function<void()> &inside)> hold;
};

void PrintTo(const HolderCase &c, std::ostream *os)
{
    *os << c.name;
}

class HeldQuit : public LinkFixture, public ::testing::WithParamInterface<HolderCase>
{
};

// A quit, and a close of the main window while a conversation runs, are held
// while anything holds the link, whatever a new link object does meanwhile,
// and go on the moment the last holder lets go: the link tells it so, no
// timer looks.
TEST_P(HeldQuit, GoesOnTheMomentTheLinkIsFree)
{
    const Application application;
    // As the application does at its start.
    CConversationGate::Install();
    Windows windows;
    const CScopedService<IConversationWindows> installed(windows);
    QObject main;
    windows.main = &main;
    for (const bool close : {false, true}) {
        bool held = false;
        bool heldAfterNewLink = false;
        bool goneOnAtOnce = false;
        QTimer::singleShot(0, [&] {
            GetParam().hold([&] {
                if (close) {
                    // Inside a run of the conversation: the window refuses it.
                    QTimer::singleShot(0, [&main] {
                        QEvent event(QEvent::Close);
                        QCoreApplication::sendEvent(&main, &event);
                    });
                    CConversationGate::RunPendingEvents();
                } else {
                    QCoreApplication::quit();
                }
                held = CConversationGate::IsQuitHeld();
                {
                    const TesselLink another;
                }
                heldAfterNewLink = CConversationGate::IsQuitHeld();
            });
            // What the link's letting go queued, and no timer.
            QCoreApplication::sendPostedEvents();
            goneOnAtOnce = !CConversationGate::IsQuitHeld();
        });
        EXPECT_TRUE(linktest::RunUntilQuit()) << (close ? "close" : "quit");
        EXPECT_TRUE(held) << (close ? "close" : "quit");
        EXPECT_TRUE(heldAfterNewLink) << (close ? "close" : "quit");
        EXPECT_TRUE(goneOnAtOnce) << (close ? "close" : "quit");
    }
}

const auto kHolders
    = ::testing::Values(HolderCase{"Command",
                                   [](const std::function<void()> &inside) {
                                       const CLinkBusyScope command;
                                       inside();
                                   }},
                        HolderCase{"Port",
                                   [](const std::function<void()> &inside) {
                                       TesselLink link;
                                       ASSERT_TRUE(link.Open());
                                       inside();
                                       link.Close();
                                   }},
                        HolderCase{"Wait", [](const std::function<void()> &inside) {
                                       const CLinkWaitNotice wait("E_RUN", "A_RES_E");
                                       inside();
                                   }});

INSTANTIATE_TEST_SUITE_P(Holders, HeldQuit, kHolders, linktest::ByName);

class HeldCall : public LinkFixture, public ::testing::WithParamInterface<HolderCase>
{
};

// What waits for the conversations to be over (a message of the program's
// own) is held while anything holds the link, whatever a new link object does
// meanwhile, and goes on once the last holder lets go and has finished: the
// link tells it so, no timer looks. A call whose object went first is dropped.
TEST_P(HeldCall, GoesOnOnceTheLinkIsFree)
{
    const Application application;
    QObject context;
    auto goneFirst = std::make_unique<QObject>();
    int ran = 0;
    bool ranWhileHeld = false;
    bool ranForTheGone = false;
    GetParam().hold([&] {
        CConversationGate::WhenOver(&context, [&] {
            ++ran;
            ranWhileHeld = !LinkIsFree() || LinkConversationsAlive() > 0;
        });
        CConversationGate::WhenOver(goneFirst.get(), [&] { ranForTheGone = true; });
        {
            const TesselLink another;
        }
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(ran, 0) << "held";
        goneFirst.reset();
    });
    EXPECT_EQ(ran, 0) << "queued: the holder finishes first";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(ranWhileHeld);
    EXPECT_FALSE(ranForTheGone);
    // Nothing holds the link: it goes on as soon as the events run.
    CConversationGate::WhenOver(&context, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ran, 2);
}

INSTANTIATE_TEST_SUITE_P(Holders, HeldCall, kHolders, linktest::ByName);

} // namespace conversationgatetest
using conversationgatetest::EveryWait;
using conversationgatetest::Gate;
using conversationgatetest::HeldCall;
using conversationgatetest::HeldQuit;
