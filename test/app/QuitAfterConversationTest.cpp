// The user asks to end the program just as a conversation lets go of the
// line, before its command has told the outcome: the close box or the
// desktop's quit arrives while the outcome message waits for the user. It
// is held as during the conversation: the message is read with the main
// window standing, then the program ends.
#include "AppTestSupport.h"
#include "SampleApp.h"

#include "ConversationGate.h"
#include "Document.h"
#include "KMSeriesSim.h"
#include "LinkActivity.h"
#include "QtTestMain.h"
#include "ScopedService.h"
#include "ScriptedMessageService.h"
#include "SerialPort.h"
#include "StringIds.h"
#include "TrialRunner.h"

#include <QCloseEvent>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quitafterconversationtest {

using Fault = CKMSeriesSim::Fault;

// A step that needs both compensations.
const char *const kBothCompensations
    = "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 05.00, **********";
const char *const kStep = "R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********";

// Runs an action as the port of the next wait for `expected` is let go,
// closed by the link: the moment the conversation ends, before its command
// shows anything of it. Installs itself for its lifetime.
class AtPortRelease : public ILinkActivity
{
public:
    AtPortRelease(std::string expected, std::function<void()> act)
        : m_expected(std::move(expected))
        , m_previous(SetLinkActivity(this))
    {
        s_act = std::move(act);
    }
    ~AtPortRelease() override
    {
        SetLinkActivity(m_previous);
        s_act = nullptr;
    }
    AtPortRelease(const AtPortRelease &) = delete;
    AtPortRelease &operator=(const AtPortRelease &) = delete;

    void WaitBegins(const std::string &command, const std::string &expected) override
    {
        if (m_previous)
            m_previous->WaitBegins(command, expected);
        SerialPort *port = SerialOpenPorts();
        if (s_act && expected == m_expected && port && port->ops.Close != &close) {
            s_close = port->ops.Close;
            port->ops.Close = &close;
        }
    }
    void WaitEnds() override
    {
        if (m_previous)
            m_previous->WaitEnds();
    }

private:
    static int close(SerialPort *port)
    {
        const int result = s_close(port);
        if (s_act) {
            const std::function<void()> act = std::move(s_act);
            s_act = nullptr;
            act();
        }
        return result;
    }
    static inline int (*s_close)(SerialPort *) = nullptr;
    static inline std::function<void()> s_act;
    std::string m_expected;
    ILinkActivity *m_previous;
};

// Stands in for the outcome message `id` as a message box waits for the
// user: it runs the waiting events, where the request made meanwhile is
// delivered, and notes what stood then. Installs itself for its lifetime.
class OutcomeMessage : public IMessageService
{
public:
    OutcomeMessage(IMessageService &answering, int id, std::function<void()> look)
        : m_answering(answering)
        , m_id(id)
        , m_look(std::move(look))
    {}
    int Show(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra) override
    {
        runEvents(id);
        return m_answering.Show(id, icon, buttons, extra);
    }
    int ShowWithDefault(int id,
                        MsgIcon icon,
                        MsgButtons buttons,
                        const std::string &extra,
                        int defaultAnswer) override
    {
        runEvents(id);
        return m_answering.ShowWithDefault(id, icon, buttons, extra, defaultAnswer);
    }
    bool shown = false;

private:
    void runEvents(int id)
    {
        if (id != m_id || shown)
            return;
        shown = true;
        QCoreApplication::processEvents();
        m_look();
    }
    IMessageService &m_answering;
    int m_id;
    std::function<void()> m_look;
    CScopedService<IMessageService> m_installed{*this};
};

// How the user asks to end the program: the main window's close box, or
// the desktop's quit. Both arrive as posted events.
enum Ask { CloseBox, Quit };

struct App : apptest::SampleApp
{
    App()
        : SampleApp("KM4100")
    {
        Open();
        box.messages.Clear();
    }
    ~App()
    {
        apptest::ForgetModal();
        if (app().GetDocument())
            doc().SetModifiedFlag(false);
    }
    void Post(Ask ask)
    {
        if (ask == CloseBox)
            QCoreApplication::postEvent(&frame(), new QCloseEvent);
        else
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    }
};

// A command whose conversation ends after a wait for `expected`, and the
// messages it shows; the last is its outcome, shown after the port is let go.
struct Point
{
    const char *name;
    std::function<void(App &)> arrange;
    std::function<void(App &)> run;
    std::string expected;
    std::vector<int> messages;
};

std::function<void(App &)> command(int id)
{
    return [id](App &a) { a.frame().RunCommand(id); };
}

const std::vector<Point> &points()
{
    const auto send = command(ID_DOWNLOAD_CHECKED);
    const auto nothing = [](App &) {};
    static const std::vector<Point> all = {
        {"sent", nothing, send, "A_ACK_PROG_E", {IDS_PROGRAM_SENT_TO_INSTRUMENT}},
        {"unconfirmed",
         [](App &a) { a.sim.SetFault("E_PROG_A,2", Fault{Fault::Silent}); },
         send,
         "A_ACK_PROG_E",
         {IDS_SEND_UNCONFIRMED}},
        {"outcome unknown",
         [](App &a) {
             a.sim.SetFault("E_PROG_A,2", Fault{Fault::Hangup, 0});
         },
         send,
         "A_ACK_PROG_E",
         {IDS_SEND_OUTCOME_UNKNOWN}},
        {"sent to the server",
         [](App &a) { a.sim.SetServer(true, ""); },
         command(ID_DOWNLOAD_TO_SERVER),
         "S_ACK_PROG_E",
         {IDS_PROGRAM_SENT_TO_SERVER}},
        {"nothing fetched",
         [](App &a) { a.sim.SetProgram(std::nullopt); },
         command(ID_UPLOAD_FROM_INSTRUMENT),
         "A_PROG_E",
         {IDS_NOTHING_RECEIVED}},
        // The outcomes of a line that failed: a program that arrived with a
        // line spoilt, and a port lost during a fetch and before a send's
        // lines; each told in one box after the port is let go.
        {"fetched damaged",
         [](App &a) {
             a.sim.SetProgram(apptest::readLines(testenv::DataPath("TX7100.kmp")));
             a.sim.SetFault("E_RQ_PROG_A", Fault{Fault::ZeroByte, 3, 0, 1, 0, 2});
         },
         command(ID_UPLOAD_FROM_INSTRUMENT),
         "A_PROG_E",
         {IDS_FETCH_DAMAGED}},
        {"fetch lost",
         [](App &a) {
             a.sim.SetProgram(apptest::readLines(testenv::DataPath("TX7100.kmp")));
             a.sim.SetFault("E_RQ_PROG_A", Fault{Fault::Hangup, 100});
         },
         command(ID_UPLOAD_FROM_INSTRUMENT),
         "A_PROG_E",
         {IDS_FETCH_LOST}},
        {"send lost",
         [](App &a) {
             a.sim.SetFault("E_RQ_CTRL", Fault{Fault::Hangup, 0});
         },
         send,
         "A_STAT,0,0",
         {IDS_SEND_LOST_NOT_SENT}},
        {"compensation",
         [](App &a) {
             // The instrument holds a program to compensate.
             a.sim.SetProgram(CKMSeriesSim::Lines{"[Definition]"});
             a.doc().m_TestContainer.AddTestFromLine("LS", kBothCompensations, 0);
             a.doc().SetModifiedFlag(false);
             a.box.messages.Plan({IDYES, IDYES});
         },
         command(ID_MEASURE_COMPENSATION),
         "A_OCOMP_E",
         {IDS_ASK_SHORT_COMPENSATION, IDS_ASK_OPEN_COMPENSATION, IDS_COMPENSATION_DONE}},
        // A parameter window's trial, which no command holds: the link object
        // alone keeps the conversation until its outcome is told.
        {"trial unacknowledged",
         [](App &a) { a.sim.SetFault("E_MEAS_TEST_A", Fault{Fault::Silent}); },
         [](App &) {
             CTrialRunner runner;
             float value = 0.0f;
             char unit = ' ';
             runner.Measure(kStep, value, unit, 0, 0);
         },
         "A_ACK_MEAS_E",
         {IDS_DLG_NO_ACKNOWLEDGEMENT}},
    };
    return all;
}

} // namespace quitafterconversationtest

class QuitAfterConversationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::LoadEnglish(); }
    void cleanup()
    {
        apptest::ForgetModal();
        apptest::ForgetApplicationQuit();
    }

    void isHeldUntilTheOutcomeIsTold_data()
    {
        using namespace quitafterconversationtest;
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("ask");
        const std::vector<Point> &all = points();
        for (size_t i = 0; i < all.size(); ++i) {
            QTest::addRow("%s, close box", all[i].name) << int(i) << int(CloseBox);
            QTest::addRow("%s, quit", all[i].name) << int(i) << int(Quit);
        }
    }

    void isHeldUntilTheOutcomeIsTold()
    {
        using namespace quitafterconversationtest;
        QFETCH(int, point);
        QFETCH(int, ask);
        const Point &p = points().at(size_t(point));
        App a;
        QVERIFY(a.started && a.opened && a.active);
        p.arrange(a);
        bool posted = false;
        const AtPortRelease release(p.expected, [&] {
            a.Post(Ask(ask));
            posted = true;
        });
        bool standing = false;
        bool held = false;
        OutcomeMessage outcome(a.box.messages, p.messages.back(), [&] {
            standing = a.frame().isVisible();
            held = CConversationGate::IsQuitHeld();
        });
        p.run(a);

        QVERIFY(posted);
        QVERIFY(outcome.shown);
        QCOMPARE(a.box.messages.Ids(), p.messages);
        QVERIFY2(standing, "the main window stood while the outcome was told");
        QVERIFY2(held, "the request waited for the outcome");
        QTRY_VERIFY_WITH_TIMEOUT(!a.frame().isVisible(), 30000);
        QVERIFY(!CConversationGate::IsQuitHeld());
        QCOMPARE(a.box.messages.Ids(), p.messages);
    }
};

TESSEL_QTEST_MAIN(QuitAfterConversationTest)
#include "QuitAfterConversationTest.moc"
