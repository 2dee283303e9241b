// The user asks to end the program while the instrument talks: a quit (the
// desktop session ending), the main window's close box or its Exit key, at
// every point where a conversation waits, against the simulator held there
// (its answer kept back, or the line not read). No wait ends early: the
// instrument's answer is taken, the conversation says what it says without
// the request and nothing more; then the program ends, asking to save a
// modified program as a close always does.
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "SampleApp.h"

#include "CompensateDialog.h"
#include "ConversationGate.h"
#include "Document.h"
#include "GetServerPasswordDialog.h"
#include "KMSeriesSim.h"
#include "LinkActivity.h"
#include "PartNameDialog.h"
#include "QtTestMain.h"
#include "ScopedService.h"
#include "ScriptedMessageService.h"
#include "SetPasswordDlg.h"
#include "StringIds.h"
#include "TemplateDialog.h"
#include "TestEnvironment.h"
#include "TestResultsDialog.h"
#include "TrialRunner.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace quitduringconversationtest {

using Fault = CKMSeriesSim::Fault;

// How the user asks to end the program.
enum Ask { Quit, CloseBox, ExitKey };

// A step the trial measurement sends and a send fills the line with.
const char *const kStep = "R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********";
// A step that needs both compensations.
const char *const kBothCompensations
    = "LS, VPN, 1.0000, 1.0000k, M, P1, P2, 0.0000, 10.000m, -05.00, 05.00, **********";

// A quit in the form the desktop sends it: to the application, at once.
void sendQuit()
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

// Runs an action once, at the start of the first run of a conversation's
// waiting events in which `when` holds: inside the wait, where the desktop's
// quit and the user's keys arrive. Forwards to the conversation's windows
// installed before it; installs itself for its lifetime.
class InsidePump : public IConversationWindows
{
public:
    void Arm(std::function<bool()> when, std::function<void()> act)
    {
        m_when = std::move(when);
        m_act = std::move(act);
    }
    bool Armed() const { return bool(m_act); }

    void PumpBegins() override
    {
        m_previous.PumpBegins();
        if (m_act && m_when()) {
            const std::function<void()> act = std::move(m_act);
            m_act = nullptr;
            act();
        }
    }
    void PumpEnds() override { m_previous.PumpEnds(); }
    bool TakesInput(QObject *receiver) const override { return m_previous.TakesInput(receiver); }
    bool EndsProgram(QObject *receiver, const QEvent &event) const override
    {
        return m_previous.EndsProgram(receiver, event);
    }

private:
    IConversationWindows &m_previous = CService<IConversationWindows>::Get();
    CScopedService<IConversationWindows> m_installed{*this};
    std::function<bool()> m_when;
    std::function<void()> m_act;
};

// Runs an action as a message with the id it is armed for is shown (the
// scripted service answers it): a request made while a question waits for
// the user. Installs itself for its lifetime.
class AtMessage : public IMessageService
{
public:
    explicit AtMessage(IMessageService &answering)
        : m_answering(answering)
    {}
    void Arm(int id, std::function<void()> act)
    {
        m_id = id;
        m_act = std::move(act);
    }
    int Show(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra) override
    {
        actOn(id);
        return m_answering.Show(id, icon, buttons, extra);
    }
    int ShowWithDefault(int id,
                        MsgIcon icon,
                        MsgButtons buttons,
                        const std::string &extra,
                        int defaultAnswer) override
    {
        actOn(id);
        return m_answering.ShowWithDefault(id, icon, buttons, extra, defaultAnswer);
    }

private:
    void actOn(int id)
    {
        if (m_act && id == m_id) {
            const std::function<void()> act = std::move(m_act);
            m_act = nullptr;
            act();
        }
    }
    IMessageService &m_answering;
    CScopedService<IMessageService> m_installed{*this};
    int m_id = 0;
    std::function<void()> m_act;
};

void typeInto(QDialog &dialog, int id, const QString &text)
{
    static_cast<CTemplateDialog &>(dialog).control<QLineEdit>(id)->insert(text);
}

void ok(QDialog &dialog)
{
    QTest::mouseClick(static_cast<CTemplateDialog &>(dialog).control<QPushButton>(1),
                      Qt::LeftButton);
}

QPushButton *button(QDialog &dialog, int id)
{
    return dialog.findChild<QPushButton *>(QString::number(id));
}

// The application on the simulated KM4100 with the sample program open, the
// instrument holding TX7100's program.
struct App : apptest::SampleApp
{
    App()
        : SampleApp("KM4100")
    {
        Open([this] { inside = std::make_unique<InsidePump>(); });
        fetched = apptest::readLines(testenv::DataPath("TX7100.kmp"));
        sim.SetProgram(fetched);
        box.messages.Clear();
    }
    ~App()
    {
        apptest::ForgetModal();
        atMessage.reset();
        inside.reset();
        if (app().GetDocument())
            doc().SetModifiedFlag(false);
    }

    // Asks to end the program as `ask` says, from where the test stands:
    // inside a wait, or while a question or a dialog of the command is up.
    void AskToEnd(Ask ask)
    {
        switch (ask) {
        case Quit:
            sendQuit();
            break;
        case CloseBox:
            refused = !frame().close();
            break;
        case ExitKey:
            QTest::keySequence(&frame(), QKeySequence(QStringLiteral("Ctrl+Q")));
            break;
        }
        asked = true;
        held = CConversationGate::IsQuitHeld() && frame().isVisible();
        insideWait = LinkWaitsRunning() > 0;
    }

    // The simulator keeps its answer to the next request beginning with
    // `request` (after `skip` such requests) back; the request to end the
    // program is made inside the wait for it, and then the answer goes out.
    void HoldAt(Ask ask, const std::string &request, int skip = 0)
    {
        sim.SetFault(request, Fault{Fault::Held, 0, 0, 1, skip});
        inside->Arm([this] { return sim.IsHolding(); },
                    [this, ask] {
                        AskToEnd(ask);
                        sim.Release();
                    });
    }
    // The request is made while the question `id` waits for the user.
    void AtQuestion(Ask ask, int id)
    {
        atMessage = std::make_unique<AtMessage>(box.messages);
        atMessage->Arm(id, [this, ask] { AskToEnd(ask); });
    }
    // Fills the program up to `steps` steps, the file unchanged.
    void Steps(int steps)
    {
        while (doc().m_TestContainer.GetCount(0) < steps)
            doc().m_TestContainer.AddTestFromLine("R", kStep, 0);
        doc().SetModifiedFlag(false);
    }
    CStringArray Written()
    {
        CStringArray lines;
        doc().WriteProgram(lines);
        return lines;
    }

    std::unique_ptr<InsidePump> inside;
    std::unique_ptr<AtMessage> atMessage;
    CKMSeriesSim::Lines fetched;
    QString resultsText;  // the results window's text as the user read it
    int trialResult = -1; // what the trial measurement gave
    std::string report;   // the self-test's report file
    bool asked = false;
    bool held = false;
    bool refused = true;
    bool insideWait = false;
};

// One point where a conversation waits, and what the conversation says and
// takes there without a request to end the program.
struct Point
{
    const char *name;
    // Sets the simulator and the program, and where the request is made.
    std::function<void(App &, Ask)> arrange;
    // Runs the conversation: a command, or a trial measurement.
    std::function<void(App &)> run;
    std::vector<int> messages;
    // Whether the instrument's answer was taken.
    std::function<bool(App &)> answerTaken;
    // Only a request of these kinds reaches the point (the Exit key reaches
    // no question of the command: its window has the keys).
    std::vector<Ask> asks = {Quit, CloseBox, ExitKey};
};

std::function<void(App &)> command(int id)
{
    return [id](App &a) { a.frame().RunCommand(id); };
}

bool sent(App &a)
{
    return a.sim.Program() == a.Written();
}

bool serverStored(App &a)
{
    return a.sim.ServerProgram(a.doc().m_strPartName) == a.Written();
}

bool fetchedProgram(App &a)
{
    return a.doc().m_strPartName == "TX7100-B";
}

bool compensatedBoth(App &a)
{
    const std::vector<std::string> lines = a.sim.ReceivedLines();
    return std::count(lines.begin(), lines.end(), "E_SCOMP_A") == 1
           && std::count(lines.begin(), lines.end(), "E_OCOMP_A") == 1;
}

// The compensation command on a program that needs both, answering Yes to
// both questions.
void compensation(App &a)
{
    a.doc().m_TestContainer.AddTestFromLine("LS", kBothCompensations, 0);
    a.doc().SetModifiedFlag(false);
    a.box.messages.Plan({IDYES, IDYES});
}

// The results window: its text, taken as it stands, then closed; with
// `again` after a second run whose answer is held.
void resultsWindow(App &a, Ask ask, bool again)
{
    apptest::WhenModal([&a, ask, again](QDialog &dialog) {
        auto *results = qobject_cast<CTestResultsDialog *>(&dialog);
        QVERIFY(results);
        if (again) {
            a.HoldAt(ask, "E_RUN");
            QTest::mouseClick(button(dialog, CTestResultsDialog::kRunAgainId), Qt::LeftButton);
        }
        a.resultsText = results->ResultsControl()->toPlainText();
        QTest::mouseClick(button(dialog, CTestResultsDialog::kCloseId), Qt::LeftButton);
    });
}

// Runs of the results window the user has before him.
int runsShown(App &a)
{
    return int(a.resultsText.count(QStringLiteral("Total Test Time")));
}

// A trial measurement's result row: a status and a value with its unit.
void measurable(App &a)
{
    a.sim.SetMeasurement("1,R,0,0,12.5,X", "1.5, 2.5, 3.5");
}

// A trial measurement of one step that needs the compensations `needs`, as
// a parameter dialog runs it.
void trialNeeding(App &a, int needs)
{
    CTrialRunner runner;
    float value = 0.0f;
    char unit = ' ';
    a.trialResult = runner.Measure(kStep, value, unit, needs, 0);
}
void trial(App &a)
{
    trialNeeding(a, 0);
}
void trialNeedingShort(App &a)
{
    trialNeeding(a, CTrialRunner::kNeedsShort);
}

bool measured(App &a)
{
    return a.trialResult == CTrialRunner::kMeasured;
}

// A result row with a zero byte in it, as line noise leaves it.
const std::string kZeroInTheRow("A_RES_E,0,1,R,0\0,0,PASS,12.5,X", 30);

// The answers of a measurement and of a run, with a row spoilt on the way.
void damagedMeasurement(App &a)
{
    measurable(a);
    a.sim.Script("E_CMEAS_A", {"A_RES_E,1,M", kZeroInTheRow, "A_RES_E,2,0.35"});
}
void damagedRun(App &a)
{
    a.sim.Script("E_RUN", {"A_RES_E,1,P", kZeroInTheRow, "A_RES_E,2, 1.0"});
}
bool notMeasured(App &a)
{
    return a.trialResult == CTrialRunner::kFailed;
}
bool noResultsShown(App &a)
{
    return a.resultsText.isEmpty();
}

// A trial measurement of a step that needs the short-circuit compensation:
// the question before it is answered with the button `answer`, the request
// to end the program made while it waits for the user.
Point compensationQuestion(const char *name, int answer, std::function<bool(App &)> answerTaken)
{
    return {name,
            [answer](App &a, Ask ask) {
                measurable(a);
                apptest::WhenModal([&a, ask, answer](QDialog &dialog) {
                    QVERIFY(qobject_cast<CCompensateDialog *>(&dialog));
                    a.AskToEnd(ask);
                    QTest::mouseClick(
                        static_cast<CTemplateDialog &>(dialog).control<QPushButton>(answer),
                        Qt::LeftButton);
                });
            },
            trialNeedingShort,
            {},
            std::move(answerTaken),
            {Quit, CloseBox}};
}

// The compensation command on an instrument that holds no program: the
// short circuit asked, told once that there is nothing to compensate, and
// the command ends there.
void compensationOfNoProgram(App &a)
{
    compensation(a);
    a.sim.SetProgram(std::nullopt);
}
bool compensatedNothing(App &a)
{
    const std::vector<std::string> lines = a.sim.ReceivedLines();
    return std::count(lines.begin(), lines.end(), "E_SCOMP_A") == 1
           && std::count(lines.begin(), lines.end(), "E_OCOMP_A") == 0;
}

// A trial measurement of a step that needs the short-circuit compensation,
// on an instrument that lost the test it acknowledged: the compensation is
// asked for, told once that there is nothing to compensate, and the trial
// ends there, measuring nothing.
void trialOfALostTest(App &a)
{
    measurable(a);
    a.sim.SetKeepsTest(false);
    a.box.messages.Plan({IDYES});
    apptest::WhenModal([](QDialog &dialog) {
        QVERIFY(qobject_cast<CCompensateDialog *>(&dialog));
        QTest::mouseClick(static_cast<CTemplateDialog &>(dialog).control<QPushButton>(
                              CCompensateDialog::kCompensate),
                          Qt::LeftButton);
    });
}
bool measuredNothing(App &a)
{
    const std::vector<std::string> lines = a.sim.ReceivedLines();
    return notMeasured(a) && std::find(lines.begin(), lines.end(), "E_CMEAS_A") == lines.end();
}

// A run on an instrument that holds no program: told once, no results.
void runOfNoProgram(App &a)
{
    a.sim.SetProgram(std::nullopt);
}

// A point where the simulator keeps its answer to the next request beginning
// with `request` (after `skip` such requests) back, with `setUp` first.
Point held(const char *name,
           const char *request,
           int skip,
           std::function<void(App &)> setUp,
           std::function<void(App &)> run,
           std::vector<int> messages,
           std::function<bool(App &)> answerTaken)
{
    return {name,
            [request, skip, setUp](App &a, Ask ask) {
                if (setUp)
                    setUp(a);
                a.HoldAt(ask, request, skip);
            },
            std::move(run),
            std::move(messages),
            std::move(answerTaken)};
}

// A point where the question `id` of a command waits for the user.
Point question(const char *name,
               int id,
               std::function<void(App &)> setUp,
               std::function<void(App &)> run,
               std::vector<int> messages,
               std::function<bool(App &)> answerTaken)
{
    return {name,
            [id, setUp](App &a, Ask ask) {
                setUp(a);
                a.AtQuestion(ask, id);
            },
            std::move(run),
            std::move(messages),
            std::move(answerTaken),
            {Quit, CloseBox}};
}

// A point where the command's dialog waits for the user, who fills it in.
Point dialog(const char *name,
             std::function<void(App &)> setUp,
             std::function<void(QDialog &)> fillIn,
             std::function<void(App &)> run,
             std::vector<int> messages,
             std::function<bool(App &)> answerTaken)
{
    return {name,
            [setUp, fillIn](App &a, Ask ask) {
                setUp(a);
                apptest::WhenModal([&a, ask, fillIn](QDialog &dialog) {
                    a.AskToEnd(ask);
                    fillIn(dialog);
                    ok(dialog);
                });
            },
            std::move(run),
            std::move(messages),
            std::move(answerTaken),
            {Quit, CloseBox}};
}

// The program held with a letter of the code page in its custom text: one
// reply cannot tell it from noise, so a fetch asks for it twice.
void holdsLetters(App &a)
{
    std::replace(a.fetched.begin(),
                 a.fetched.end(),
                 std::string("FIRST NOTE"),
                 std::string("\xDC"
                             "BUNG"));
    a.sim.SetProgram(a.fetched);
    a.sim.SetServerProgram("TX7100-B", a.fetched);
}

void withServer(App &a)
{
    a.sim.SetServer(true, "");
}

void serverHoldsTX7100(App &a)
{
    a.sim.SetServerProgram("TX7100-B", a.fetched);
}

void fillInPartName(QDialog &dialog)
{
    QVERIFY(qobject_cast<CPartNameDialog *>(&dialog));
    typeInto(dialog, CPartNameDialog::kName, "TX7100-B");
}

// The server's fetch held at its reply `skip` (from 0), the server holding
// the program as `holds` sets it, the part name given.
Point serverFetchHeld(const char *name, int skip, void (*holds)(App &))
{
    return held(
        name,
        "E_RQ_PROG_S",
        skip,
        [holds](App &a) {
            holds(a);
            apptest::WhenModal([](QDialog &dialog) {
                fillInPartName(dialog);
                ok(dialog);
            });
        },
        command(ID_UPLOAD_FROM_SERVER),
        {},
        fetchedProgram);
}

// The self-test report held at the reply to `request` (after `skip` such
// replies), the instrument keeping `customer` as its customer's name; the
// report it writes holds `reported`.
Point selfTestHeld(const char *name,
                   const char *request,
                   int skip,
                   const std::string &customer,
                   const std::string &reported)
{
    return held(
        name,
        request,
        skip,
        [customer](App &a) {
            a.sim.Script("E_CUSTOMER_A", {"A_CUSTOMER_E, " + customer});
            a.sim.Script("$TST", {"Relay check ... PASS", "$TXT All tests PASS"});
            a.report = a.box.Folder() + "/SelfTest.txt";
            apptest::WhenModal([&a](QDialog &dialog) {
                auto *chooser = qobject_cast<QFileDialog *>(&dialog);
                QVERIFY(chooser);
                chooser->selectFile(QString::fromStdString(a.report));
                static_cast<QDialog *>(chooser)->accept();
            });
        },
        command(ID_SELF_TEST_RESULTS),
        {IDS_SELF_TEST_STARTING, IDS_SELF_TEST_PASSED},
        [reported](App &a) {
            return apptest::readFile(a.report).find(reported) != std::string::npos;
        });
}

const std::vector<Point> &points()
{
    const auto send = command(ID_DOWNLOAD_CHECKED);
    const auto compensate = command(ID_MEASURE_COMPENSATION);
    const std::vector<int> sentSaid = {IDS_PROGRAM_SENT_TO_INSTRUMENT};
    const std::vector<int> serverSaid = {IDS_PROGRAM_SENT_TO_SERVER};
    const std::vector<int> compensationSaid
        = {IDS_ASK_SHORT_COMPENSATION, IDS_ASK_OPEN_COMPENSATION, IDS_COMPENSATION_DONE};
    static const std::vector<Point> all = {
        // The checked download: identity, firmware version, limits, control,
        // the program's lines and their acknowledgement.
        held("send identity", "$IDN", 0, {}, send, sentSaid, sent),
        held("send firmware version", "$IDN", 1, {}, send, sentSaid, sent),
        held("send frequency limit", "E_MAX_FREQ_A", 0, {}, send, sentSaid, sent),
        held("send hardware revision", "E_HARDWARE_A", 0, {}, send, sentSaid, sent),
        held("send bias limit", "E_MAX_BIAS_A", 0, {}, send, sentSaid, sent),
        held("send control", "E_RQ_CTRL", 0, {}, send, sentSaid, sent),
        {"send program lines",
         [](App &a, Ask ask) {
             // More than the line holds: the port's output backs up while
             // the simulator reads nothing, and the send waits to write on.
             a.Steps(400);
             a.sim.SetFault("E_PROG_A,1,", Fault{Fault::Stalled, 0, 0, 1});
             a.inside->Arm([&a] { return !a.sim.IsReading(); },
                           [&a, ask] {
                               a.AskToEnd(ask);
                               a.sim.SetReading(true);
                           });
         },
         send,
         sentSaid,
         // Asked while the lines went out, in no wait.
         [](App &a) { return sent(a) && !a.insideWait; }},
        held("send acknowledgement", "E_PROG_A,2", 0, {}, send, sentSaid, sent),
        held("fetch", "E_RQ_PROG_A", 0, {}, command(ID_UPLOAD_FROM_INSTRUMENT), {}, fetchedProgram),
        held("fetch second reply",
             "E_RQ_PROG_A",
             1,
             holdsLetters,
             command(ID_UPLOAD_FROM_INSTRUMENT),
             {},
             fetchedProgram),
        // The compensation: the firmware version, both questions, both runs.
        held("compensation firmware version",
             "$IDN",
             0,
             compensation,
             compensate,
             compensationSaid,
             compensatedBoth),
        question("compensation short-circuit question",
                 IDS_ASK_SHORT_COMPENSATION,
                 compensation,
                 compensate,
                 compensationSaid,
                 compensatedBoth),
        held("compensation short circuit",
             "E_SCOMP_A",
             0,
             compensation,
             compensate,
             compensationSaid,
             compensatedBoth),
        question("compensation open-circuit question",
                 IDS_ASK_OPEN_COMPENSATION,
                 compensation,
                 compensate,
                 compensationSaid,
                 compensatedBoth),
        held("compensation open circuit",
             "E_OCOMP_A",
             0,
             compensation,
             compensate,
             compensationSaid,
             compensatedBoth),
        // The run and Run Again: the results the instrument sent are shown.
        {"run",
         [](App &a, Ask ask) {
             a.HoldAt(ask, "E_RUN");
             resultsWindow(a, ask, false);
         },
         command(ID_RUN_PROGRAM),
         {},
         [](App &a) { return runsShown(a) == 1; }},
        {"run again",
         [](App &a, Ask ask) { resultsWindow(a, ask, true); },
         command(ID_RUN_PROGRAM),
         {},
         [](App &a) { return runsShown(a) == 2; }},
        // The program server: its password, its question, the program's
        // acknowledgement; a fetch by part name.
        held("server password",
             "E_RQ_PW_S",
             0,
             withServer,
             command(ID_DOWNLOAD_TO_SERVER),
             serverSaid,
             serverStored),
        dialog(
            "server password question",
            [](App &a) { a.sim.SetServer(true, "SECRET"); },
            [](QDialog &dialog) {
                QVERIFY(qobject_cast<CGetServerPasswordDialog *>(&dialog));
                typeInto(dialog, CGetServerPasswordDialog::kEntry, "secret");
            },
            command(ID_DOWNLOAD_TO_SERVER),
            serverSaid,
            serverStored),
        // A password of letters is asked twice: the request to end the
        // program made in the second wait is held as in the first.
        {"server password second answer",
         [](App &a, Ask ask) {
             a.sim.SetServer(true,
                             "\xC9"
                             "COLE");
             a.HoldAt(ask, "E_RQ_PW_S", 1);
             apptest::WhenModal([](QDialog &dialog) {
                 QVERIFY(qobject_cast<CGetServerPasswordDialog *>(&dialog));
                 typeInto(
                     dialog, CGetServerPasswordDialog::kEntry, QString::fromUtf8("\u00e9cole"));
                 ok(dialog);
             });
         },
         command(ID_DOWNLOAD_TO_SERVER),
         serverSaid,
         serverStored},
        held("server acknowledgement",
             "E_PROG_S,2",
             0,
             withServer,
             command(ID_DOWNLOAD_TO_SERVER),
             serverSaid,
             serverStored),
        dialog("server fetch part name",
               serverHoldsTX7100,
               fillInPartName,
               command(ID_UPLOAD_FROM_SERVER),
               {},
               fetchedProgram),
        serverFetchHeld("server fetch", 0, serverHoldsTX7100),
        serverFetchHeld("server fetch second reply", 1, holdsLetters),
        // The trial measurement of a parameter dialog: the firmware version,
        // the test loaded, measured, its conditions.
        held("trial firmware version", "$IDN", 0, measurable, trial, {}, measured),
        held("trial test loaded", "E_MEAS_TEST_A", 0, measurable, trial, {}, measured),
        held("trial measurement", "E_CMEAS_A", 0, measurable, trial, {}, measured),
        held("trial conditions", "E_RQ_COND_A", 0, measurable, trial, {}, measured),
        // The compensation question before the trial: No measures without
        // it, Cancel measures nothing.
        compensationQuestion(
            "trial compensation question, no", CCompensateDialog::kWithout, measured),
        compensationQuestion("trial compensation question, cancel",
                             2,
                             [](App &a) {
                                 const std::vector<std::string> sent = a.sim.ReceivedLines();
                                 return notMeasured(a)
                                        && std::find(sent.begin(), sent.end(), "E_CMEAS_A")
                                               == sent.end();
                             }),
        // A measurement and a run whose answer arrives with a line spoilt,
        // the request made in the wait and while the box says so: told once
        // as damaged, nothing taken, and then the program ends.
        held("trial measurement damaged",
             "E_CMEAS_A",
             0,
             damagedMeasurement,
             trial,
             {IDS_MEASUREMENT_DAMAGED},
             notMeasured),
        question("trial measurement damaged box",
                 IDS_MEASUREMENT_DAMAGED,
                 damagedMeasurement,
                 trial,
                 {IDS_MEASUREMENT_DAMAGED},
                 notMeasured),
        held("run damaged",
             "E_RUN",
             0,
             damagedRun,
             command(ID_RUN_PROGRAM),
             {IDS_RUN_RESULTS_DAMAGED},
             noResultsShown),
        question("run damaged box",
                 IDS_RUN_RESULTS_DAMAGED,
                 damagedRun,
                 command(ID_RUN_PROGRAM),
                 {IDS_RUN_RESULTS_DAMAGED},
                 noResultsShown),
        // A compensation, a trial and a run that end early: the instrument
        // holds no program, or lost the test, told in the one box, the
        // request made in the wait and while the box says so.
        held("compensation of no program",
             "E_SCOMP_A",
             0,
             compensationOfNoProgram,
             compensate,
             {IDS_ASK_SHORT_COMPENSATION, IDS_COMPENSATE_NOTHING},
             compensatedNothing),
        question("compensation of no program box",
                 IDS_COMPENSATE_NOTHING,
                 compensationOfNoProgram,
                 compensate,
                 {IDS_ASK_SHORT_COMPENSATION, IDS_COMPENSATE_NOTHING},
                 compensatedNothing),
        held("trial of a lost test",
             "E_MEAS_SCOMP_A",
             0,
             trialOfALostTest,
             trialNeedingShort,
             {IDS_DLG_ASK_SHORT_COMPENSATION, IDS_COMPENSATE_NOTHING},
             measuredNothing),
        question("trial of a lost test box",
                 IDS_COMPENSATE_NOTHING,
                 trialOfALostTest,
                 trialNeedingShort,
                 {IDS_DLG_ASK_SHORT_COMPENSATION, IDS_COMPENSATE_NOTHING},
                 measuredNothing),
        held("run of no program",
             "E_RUN",
             0,
             runOfNoProgram,
             command(ID_RUN_PROGRAM),
             {IDS_RUN_NO_PROGRAM},
             noResultsShown),
        question("run of no program box",
                 IDS_RUN_NO_PROGRAM,
                 runOfNoProgram,
                 command(ID_RUN_PROGRAM),
                 {IDS_RUN_NO_PROGRAM},
                 noResultsShown),
        // The instrument's password: its dialog is the command's wait.
        dialog(
            "set password",
            [](App &) {},
            [](QDialog &dialog) {
                QVERIFY(qobject_cast<CSetPasswordDlg *>(&dialog));
                typeInto(dialog, CSetPasswordDlg::kEntry, "line 4");
                typeInto(dialog, CSetPasswordDlg::kConfirmation, "line 4");
            },
            command(ID_SET_PASSWORD),
            {},
            [](App &a) {
                return QTest::qWaitFor([&a] { return a.sim.InstrumentPassword() == "LINE 4"; },
                                       30000);
            }),
        // The self-test: the instrument's report, awaited as a firmware
        // conversation awaits it; and the firmware download's identity.
        selfTestHeld("self-test report", "$TST", 0, "Acme Windings", "$TXT Self-Test PASS"),
        // A customer name of letters is read twice, in the one progress
        // window: the request made in the second reading is held as in
        // the first, and the name taken.
        selfTestHeld("self-test customer name second reading",
                     "E_CUSTOMER_A",
                     1,
                     "\xC9TUDES \xC9LECTRIQUES",
                     "Customer Name: \xC9TUDES \xC9LECTRIQUES\r\n"),
        held(
            "firmware download identity",
            "$IDN",
            0,
            [](App &) {
                // The file dialog that follows is cancelled: the command ends
                // there without a word.
                apptest::WhenModal([](QDialog &dialog) {
                    QVERIFY(qobject_cast<QFileDialog *>(&dialog));
                    dialog.reject();
                });
            },
            command(ID_DOWNLOAD_FIRMWARE),
            {},
            [](App &) { return TheApp().m_strTesterType == "KM4100"; }),
    };
    return all;
}

} // namespace quitduringconversationtest

class QuitDuringConversationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::LoadEnglish(); }
    void cleanup()
    {
        apptest::ForgetModal();
        apptest::ForgetApplicationQuit();
    }

    void theConversationEndsTrulyAndThenTheProgram_data()
    {
        using namespace quitduringconversationtest;
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("ask");
        const char *const asks[] = {"quit", "close box", "Exit key"};
        const std::vector<Point> &all = points();
        for (size_t i = 0; i < all.size(); ++i) {
            for (Ask ask : all[i].asks)
                QTest::addRow("%s, %s", all[i].name, asks[ask]) << int(i) << int(ask);
        }
    }

    void theConversationEndsTrulyAndThenTheProgram()
    {
        using namespace quitduringconversationtest;
        QFETCH(int, point);
        QFETCH(int, ask);
        const Point &p = points().at(size_t(point));
        App a;
        QVERIFY(a.started && a.opened && a.active);
        p.arrange(a, Ask(ask));
        p.run(a);

        // The request came while the conversation ran, and was held.
        QVERIFY(a.asked);
        QVERIFY(a.held);
        QVERIFY(a.refused);
        // The conversation's own outcome, and nothing else.
        QCOMPARE(a.box.messages.Ids(), p.messages);
        QVERIFY(p.answerTaken(a));
        // Then the program ends, asking first to save a program that changed.
        const bool modified = a.doc().IsModified();
        QTRY_VERIFY_WITH_TIMEOUT(!a.frame().isVisible(), 30000);
        QVERIFY(!CConversationGate::IsQuitHeld());
        std::vector<int> expected = p.messages;
        if (modified)
            expected.push_back(IDS_ASK_TO_SAVE);
        QCOMPARE(a.box.messages.Ids(), expected);
    }
};

TESSEL_QTEST_MAIN(QuitDuringConversationTest)
#include "QuitDuringConversationTest.moc"
