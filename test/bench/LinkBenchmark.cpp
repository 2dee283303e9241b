// Figures of the instrument link, not a test: the started application
// against the simulated instrument paced to 9600 baud in real time.
//
// For a model query, a trial measurement, a checked download of a 100-step
// program and its fetch back, it prints the time each took as a multiple of
// the time its bytes need on the line, and the longest and 99th-percentile
// gap between two ticks of a 5 ms timer on the GUI thread (how long the
// window could not answer), less what the machine itself stalled meanwhile
// (a thread that only sleeps overslept as long). Goals: within 1.1 times the
// line's time, no gap over 16 ms. The same fetch of a program holding the
// code page's letters, which is asked for twice, is told as a multiple of
// the plain fetch too (goal: at most 2.1). Then a short soak against the simulator
// at full speed: rounds of open, send, fetch, measure and print for 40
// seconds, and at least until
// every wait below has been met, with the resident memory, the open
// descriptors and the widgets at the start and the end. While each send
// waits for the instrument (in turn at its identity, each limit, control and
// the acknowledgement), keys and commands are posted: the soak reports what
// of them reached the instrument or opened a window (goal: nothing). In the
// waits of every send, fetch and trial measurement the user also asks to end
// the program (a quit, the close box, the Exit key, by turns): the request
// must be held until the exchange has told its outcome, and then carried
// out: the program, which keeps a change, asks to save it, and the soak
// cancels and goes on. A last send with a quit must end "sent" before the
// program ends. Every exchange must succeed with no message but its
// confirmation (and that question): one that fails, or shows another
// message, is printed and ends the benchmark with exit status 1 (its figures
// would time a failure).
#include "AppSandbox.h"
#include "AppTestSupport.h"

#include "ConversationGate.h"
#include "Document.h"
#include "InsideWait.h"
#include "KMSeriesSim.h"
#include "LanguagePack.h"
#include "LinkTestSupport.h"
#include "PrintCommands.h"
#include "QuietOutput.h"
#include "ScopedService.h"
#include "SerialClock.h"
#include "ShownWindows.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TesselLink.h"
#include "TestEnvironment.h"
#include "TrialRunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kBaud = 9600;
constexpr int kSteps = 100;
constexpr int kSoakSeconds = 40;
const char *const kStep = "R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********";
const char *const kTrialResult = "1,R,0,0,12.5,X";
constexpr int kFailuresShown = 10;

// How the user asks to end the program, by turns.
enum class End { Quit, CloseBox, ExitKey };
constexpr End kEnds[] = {End::Quit, End::CloseBox, End::ExitKey};
// Where a send, a fetch and a trial measurement wait: the expected tags.
const char *const kSendWaits[]
    = {"TARQUEN", "A_MAX_FREQ_E", "A_HARDWARE_E", "A_MAX_BIAS_E", "A_STAT", "A_ACK_PROG_E"};
const char *const kTrialWaits[] = {"TARQUEN", "A_ACK_MEAS_E", "A_RES_E", "A_CONDS_E"};
// The soak's rounds meet every wait of a send beside every wait of a trial
// measurement at least once, however slow the machine (under the sanitizers
// and beside the tests a round takes seconds).
constexpr size_t kRoundsForEveryWait = std::lcm(std::size(kSendWaits), std::size(kTrialWaits));

// The scripted answers, but the question whether to save a changed program
// is cancelled: the program stays for the next round.
class KeepTheProgram : public IMessageService
{
public:
    explicit KeepTheProgram(IMessageService &scripted)
        : m_scripted(scripted)
    {}
    int Show(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra) override
    {
        const int answer = m_scripted.Show(id, icon, buttons, extra);
        return id == IDS_ASK_TO_SAVE ? IDCANCEL : answer;
    }

private:
    IMessageService &m_scripted;
    CScopedService<IMessageService> m_installed{*this};
};

using SteadyClock = std::chrono::steady_clock;

double msBetween(SteadyClock::time_point from, SteadyClock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The stalls of the machine itself: a thread that only sleeps 5 ms at a time
// and notes each sleep that overran by more than a timer's tick. A virtual
// machine whose processors its host leaves unrun stalls every thread alike;
// a gap of the GUI thread inside such a stall is none of the program's doing.
class MachineStalls
{
public:
    MachineStalls()
        : m_thread([this] { Watch(); })
    {}
    ~MachineStalls()
    {
        m_stop = true;
        m_thread.join();
    }
    // How much of [from, to] the machine stalled.
    double StalledMs(SteadyClock::time_point from, SteadyClock::time_point to)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        double stalled = 0.0;
        for (const auto &[start, end] : m_stalls)
            stalled += std::max(0.0, msBetween(std::max(start, from), std::min(end, to)));
        return stalled;
    }

private:
    void Watch()
    {
        SteadyClock::time_point last = SteadyClock::now();
        while (!m_stop) {
            // The sleep is what is measured, not a wait on the program: this
            // thread shares nothing with the window and answers no event.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const SteadyClock::time_point now = SteadyClock::now();
            // The stall is what the sleep overran, at its end.
            if (msBetween(last, now) > 9.0) {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_stalls.emplace_back(last + std::chrono::milliseconds(5), now);
            }
            last = now;
        }
    }

    std::mutex m_mutex;
    std::vector<std::pair<SteadyClock::time_point, SteadyClock::time_point>> m_stalls;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The gaps between the ticks of a 5 ms timer while it is on.
class PauseRecorder
{
public:
    PauseRecorder()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Note(); });
    }
    void Start()
    {
        m_gaps.clear();
        m_last = SteadyClock::now();
        m_timer.start();
    }
    void Stop()
    {
        // The gap up to the end counts too.
        Note();
        m_timer.stop();
    }
    double Longest() const
    {
        double longest = 0.0;
        for (const Gap &gap : m_gaps)
            longest = std::max(longest, gap.ms);
        return longest;
    }
    // The longest gap but for what the machine stalled meanwhile.
    double LongestOwn(MachineStalls &stalls) const
    {
        double longest = 0.0;
        for (const Gap &gap : m_gaps)
            longest = std::max(longest, gap.ms - stalls.StalledMs(gap.from, gap.to));
        return longest;
    }
    double Percentile99() const
    {
        if (m_gaps.empty())
            return 0.0;
        std::vector<double> sorted;
        for (const Gap &gap : m_gaps)
            sorted.push_back(gap.ms);
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    }

private:
    struct Gap
    {
        SteadyClock::time_point from;
        SteadyClock::time_point to;
        double ms;
    };
    void Note()
    {
        const SteadyClock::time_point now = SteadyClock::now();
        m_gaps.push_back({m_last, now, msBetween(m_last, now)});
        m_last = now;
    }

    QTimer m_timer;
    SteadyClock::time_point m_last;
    std::vector<Gap> m_gaps;
};

// Runs the window's events until `done` (false after 10 s). The wait sleeps
// only as the event loop does: QTest::qWaitFor sleeps 10 ms at a time, which
// would be timed as a pause of the exchange's window.
bool RunEventsUntil(const std::function<bool()> &done)
{
    QTimer wake; // no event for a while must not stop the look at `done`
    wake.start(5);
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

long residentKb()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class Bench
{
public:
    Bench()
    {
        // The sandbox brings a test clock; the figures are of real time.
        SetSerialClock(nullptr);
        m_started = sim.Start();
        // A trial measurement's result row: a status and a value with its unit.
        sim.SetMeasurement(kTrialResult, "1.5, 2.5, 3.5");
        box.WriteSettings("English", sim.SlavePath());
        box.Start();
        // After the main window, which installs itself for the waits.
        inside = std::make_unique<InsideWait>();
        OpenProgram();
    }
    ~Bench()
    {
        inside.reset();
        apptest::ForgetModal();
        if (Document *doc = box.App().GetDocument())
            doc->SetModifiedFlag(false);
        box.Stop();
        sim.Hangup();
    }
    bool Started() { return m_started && box.App().MainFrame(); }

    Document &Doc() { return *box.App().GetDocument(); }
    bool Run(int id)
    {
        box.App().MainFrame()->UpdateCommandUI();
        return box.App().MainFrame()->RunCommand(id);
    }
    // The sample program made up to `kSteps` steps.
    void OpenProgram()
    {
        box.App().OpenDocumentFile(testenv::DataPath("TX1042.kmp"));
        CTestContainer &tests = Doc().m_TestContainer;
        while (tests.GetCount(0) + tests.GetCount(1) < kSteps)
            tests.AddTestFromLine("R", kStep, 0);
        Doc().SetModifiedFlag(false);
    }

    // Runs `exchange` and prints its figures. The exchange should succeed
    // (return true) and show `expected` (its confirmation) and no other
    // message; one that does not fails the benchmark: its figures time a
    // failure.
    // The seconds it took.
    double Measure(const char *name,
                   const std::function<bool()> &exchange,
                   const std::vector<int> &expected = {})
    {
        // What the set-up left for the window (a refill's paint) is done
        // first: it is no pause of this exchange.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const size_t received = sim.Received().size();
        const size_t written = sim.BytesWritten();
        MachineStalls stalls;
        PauseRecorder pauses;
        QElapsedTimer elapsed;
        box.messages.Clear();
        pauses.Start();
        elapsed.start();
        const bool succeeded = exchange();
        const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
        pauses.Stop();
        const size_t bytes = sim.Received().size() - received + sim.BytesWritten() - written;
        const double wire = double(bytes) * 10.0 / kBaud;
        const double ratio = wire > 0 ? seconds / wire : 0.0;
        const double own = pauses.LongestOwn(stalls);
        std::printf("%-20s %6zu bytes  %7.3f s on the line  %7.3f s  ratio %5.3f  "
                    "pause longest %5.1f ms, 99%% %5.1f ms",
                    name,
                    bytes,
                    wire,
                    seconds,
                    ratio,
                    own,
                    pauses.Percentile99());
        if (pauses.Longest() > own + 1.0)
            std::printf(" (%.1f ms with the machine's stall)", pauses.Longest());
        std::printf("%s%s\n",
                    ratio > 1.1 ? "  [ratio above 1.1]" : "",
                    own > 16.0 ? "  [pause above 16 ms]" : "");
        Expect(name, succeeded, expected);
        return seconds;
    }
    // The program the instrument holds with a line of custom text of the
    // code page's letters: one reply cannot tell them from noise, so a
    // fetch asks for it twice.
    void HoldLetters()
    {
        std::optional<CKMSeriesSim::Lines> held = sim.Program();
        if (!held)
            return;
        const auto header = std::find(held->begin(), held->end(), "[Custom Text]");
        const size_t text = std::min(size_t(header - held->begin()) + 4, held->size());
        held->insert(held->begin() + long(text),
                     "PR\xDC"
                     "FUNG BEI 20 \xB0"
                     "C");
        sim.SetProgram(held);
    }

    // Whether an exchange succeeded and showed just the messages `expected`
    // since the last Clear; a failure is printed and counted.
    bool Expect(const char *name, bool succeeded, const std::vector<int> &expected)
    {
        const std::vector<int> ids = box.messages.Ids();
        if (succeeded && ids == expected)
            return true;
        // The first few are enough to see what goes wrong; the rest are counted.
        if (++failures > kFailuresShown)
            return false;
        std::printf("FAILED: %s %s; messages shown:%s",
                    name,
                    succeeded ? "succeeded" : "failed",
                    ids.empty() ? " none" : "");
        for (int id : ids)
            std::printf(" %d \"%s\"", id, LoadString(id).c_str());
        std::printf("; expected:%s", expected.empty() ? " none" : "");
        for (int id : expected)
            std::printf(" %d", id);
        std::printf("\n");
        std::fflush(stdout);
        return false;
    }

    static bool ModelQuery()
    {
        TesselLink link;
        std::string model;
        if (!link.Open())
            return false;
        const bool answered = link.GetModel(model);
        link.Close();
        return answered;
    }
    // A trial measurement; false unless it gave a result.
    static bool TrialMeasurement()
    {
        CTrialRunner runner;
        float value = 0.0f;
        char unit = ' ';
        return runner.Measure(kStep, value, unit, 0, 0) == CTrialRunner::kMeasured;
    }
    // `keepChange`: the fetched program stays a change to save.
    bool Fetch(bool keepChange = false)
    {
        Doc().SetModifiedFlag(false);
        const bool fetched = Run(ID_UPLOAD_FROM_INSTRUMENT);
        if (!keepChange)
            Doc().SetModifiedFlag(false);
        // The fetch ends by acknowledging the program, a line with no answer
        // that can reach the instrument after the command: it belongs to the
        // fetch, not to the exchange that follows it.
        return fetched && RunEventsUntil([this] {
                   const std::vector<std::string> lines = sim.ReceivedLines();
                   return !lines.empty() && lines.back() == "E_ACK_PROG_A";
               });
    }
    bool Print(const std::string &pdf)
    {
        QPrinter &printer = box.App().PrintCommands().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        apptest::WhenModal([](QDialog &dialog) { dialog.accept(); });
        return Run(ID_FILE_PRINT);
    }

    void Report(const char *when, int round)
    {
        std::printf("soak %-5s round %4d: resident %6ld kB, descriptors %3d, widgets %4lld\n",
                    when,
                    round,
                    residentKb(),
                    linktest::OpenDescriptors(),
                    static_cast<long long>(QApplication::allWidgets().size()));
        std::fflush(stdout);
    }

    // Asks to end the program as `end` says, inside a wait.
    void AskToEnd(End end)
    {
        CMainFrame &frame = *box.App().MainFrame();
        switch (end) {
        case End::Quit:
            QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
            QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::Quit);
            break;
        case End::CloseBox:
            frame.close();
            break;
        case End::ExitKey:
            QTest::keySequence(&frame, QKeySequence(QStringLiteral("Ctrl+Q")));
            break;
        }
        ++endsAsked;
        endsHeld += CConversationGate::IsQuitHeld() && frame.isVisible() ? 1 : 0;
    }
    // Arms `end` for the wait for `expected` of the next exchange.
    void EndIn(const char *expected, End end)
    {
        inside->Arm(expected, [this, end] { AskToEnd(end); });
    }
    // After an exchange in whose wait the user asked to end the program:
    // the request was carried out once the exchange was over, the program
    // asked to save its change and stays, the question cancelled.
    bool EndCarriedOut(const char *name)
    {
        const bool carriedOut
            = !inside->Armed()
              && QTest::qWaitFor([] { return !CConversationGate::IsQuitHeld(); }, 10000)
              && box.App().MainFrame()->isVisible() && !box.messages.Ids().empty()
              && box.messages.Ids().back() == IDS_ASK_TO_SAVE;
        endsCarriedOut += carriedOut ? 1 : 0;
        if (!carriedOut && ++failures <= kFailuresShown)
            std::printf("FAILED: %s: the request to end the program was %s\n",
                        name,
                        inside->Armed() ? "never made" : "not carried out as asked");
        inside->Arm(std::string(), nullptr);
        return carriedOut;
    }

    // A send with events posted while it waits for the instrument at
    // `expected`: keys and two commands, and a request to end the program
    // when `end` is given. The lines the instrument received beyond the
    // send's own, and the windows that opened, are added up.
    bool SendUnderEvents(const char *expected, std::optional<End> end)
    {
        CMainFrame &frame = *box.App().MainFrame();
        inside->Arm(expected, [this, &frame, end] {
            for (const char *keys : {"Ctrl+P", "Ctrl+O", "F1", "Del"}) {
                QTest::keySequence(&frame, QKeySequence(QString::fromLatin1(keys)));
                ++eventsPosted;
            }
            for (int id : {ID_UPLOAD_FROM_INSTRUMENT, ID_FILE_PRINT}) {
                frame.Action(id)->trigger();
                ++eventsPosted;
            }
            if (end) {
                AskToEnd(*end);
                ++eventsPosted;
            }
        });
        const size_t before = sim.ReceivedLines().size();
        const qsizetype windowsBefore = shown.names.size();
        const bool succeeded = Run(ID_DOWNLOAD_CHECKED);
        ++sendsUnderEvents;
        eventsMissed += inside->Armed() ? 1 : 0;
        const std::vector<std::string> lines = sim.ReceivedLines();
        for (size_t i = before; i < lines.size(); ++i) {
            static const char *const kSendsOwn[]
                = {"$IDN", "E_MAX_FREQ_A", "E_HARDWARE_A", "E_MAX_BIAS_A", "E_RQ_CTRL"};
            const std::string &line = lines[i];
            const bool own = line.empty() || line.rfind("E_PROG_A,", 0) == 0
                             || std::find(std::begin(kSendsOwn), std::end(kSendsOwn), line)
                                    != std::end(kSendsOwn);
            foreignLines += own ? 0 : 1;
        }
        windowsOpened += int(shown.names.size() - windowsBefore);
        return succeeded;
    }

    CKMSeriesSim sim{"KM4100"};
    apptest::Sandbox box;
    int failures = 0; // exchanges that failed or showed a message they should not
    ShownWindows shown;
    std::unique_ptr<InsideWait> inside;
    int sendsUnderEvents = 0;
    int eventsPosted = 0;
    int eventsMissed = 0; // sends that ended before the events could be posted
    int foreignLines = 0;
    int windowsOpened = 0;
    int endsAsked = 0;      // requests to end the program made in a wait
    int endsHeld = 0;       // ... held there, the program still open
    int endsCarriedOut = 0; // ... carried out after the exchange, as asked

private:
    bool m_started = false;
};

// A short soak against the simulator at full speed, then a last send with a
// quit among its events (the desktop session ending).
void Soak(Bench &bench)
{
    bench.sim.SetBaud(0);
    TempFolder folder;
    const std::string pdf = folder.File("program.pdf");
    QElapsedTimer soak;
    soak.start();
    int round = 0;
    const int before = bench.failures;
    // While the soak runs, the question to save a change is cancelled.
    std::optional<KeepTheProgram> keep(std::in_place, bench.box.messages);
    size_t turn = 0;
    // The next way to end the program, by turns.
    auto nextEnd = [&turn] { return kEnds[turn++ % std::size(kEnds)]; };
    auto oneRound = [&] {
        bench.box.messages.Clear();
        bench.OpenProgram();
        // A change to save: a close asks first, and the soak cancels. Each
        // exchange is judged once the request has been carried out: its
        // confirmation, then the question.
        bench.Doc().SetModifiedFlag(true);
        const bool sent
            = bench.SendUnderEvents(kSendWaits[size_t(round) % std::size(kSendWaits)], nextEnd());
        bench.EndCarriedOut("soak send");
        bench.Expect("soak send", sent, {IDS_PROGRAM_SENT_TO_INSTRUMENT, IDS_ASK_TO_SAVE});
        bench.box.messages.Clear();
        bench.EndIn("A_PROG_E", nextEnd());
        const bool fetched = bench.Fetch(true);
        bench.EndCarriedOut("soak fetch");
        bench.Expect("soak fetch", fetched, {IDS_ASK_TO_SAVE});
        bench.box.messages.Clear();
        bench.EndIn(kTrialWaits[size_t(round) % std::size(kTrialWaits)], nextEnd());
        const bool measured = Bench::TrialMeasurement();
        bench.EndCarriedOut("soak trial measurement");
        bench.Expect("soak trial measurement", measured, {IDS_ASK_TO_SAVE});
        bench.Doc().SetModifiedFlag(false);
        bench.box.messages.Clear();
        bench.Expect("soak print", bench.Print(pdf), {});
        ++round;
    };
    oneRound();
    bench.Report("start", round);
    while (soak.elapsed() < kSoakSeconds * 1000 || size_t(round) < kRoundsForEveryWait)
        oneRound();
    bench.Report("end", round);
    std::printf("soak: %d rounds of open, send, fetch, measure and print in %.1f s, %d exchanges "
                "failed\n",
                round,
                double(soak.elapsed()) / 1000.0,
                bench.failures - before);

    // A last send, with a quit among the events (the desktop session ending),
    // and nothing to save: the program ends.
    keep.reset();
    bench.box.messages.Clear();
    bench.OpenProgram();
    CStringArray program;
    bench.Doc().WriteProgram(program);
    bench.SendUnderEvents("A_ACK_PROG_E", End::Quit);
    const std::vector<int> ids = bench.box.messages.Ids();
    const bool sent = std::find(ids.begin(), ids.end(), IDS_PROGRAM_SENT_TO_INSTRUMENT) != ids.end()
                      && bench.sim.Program() == program;
    const bool openAfterSend = bench.box.App().MainFrame()->isVisible();
    const bool ended
        = QTest::qWaitFor([&] { return !bench.box.App().MainFrame()->isVisible(); }, 10000);
    const int sends = bench.sendsUnderEvents;
    std::printf("events during sends: %d sends, %d events posted (keys Ctrl+P, Ctrl+O, F1, Del; "
                "commands Fetch and Print; a quit, the close box or the Exit key), "
                "%d sends over before the events came\n"
                "  lines of theirs that reached the instrument: %d, windows opened: %d%s\n"
                "  requests to end the program in the waits of sends, fetches and trial "
                "measurements: %d, held until the exchange was over: %d, then carried out with "
                "the save question: %d%s\n"
                "  the send with the quit: %s, %s, then the program %s\n",
                sends,
                bench.eventsPosted,
                bench.eventsMissed,
                bench.foreignLines,
                bench.windowsOpened,
                bench.foreignLines > 0 || bench.windowsOpened > 0
                    ? "  [events reached the instrument or the desktop]"
                    : "",
                bench.endsAsked,
                bench.endsHeld,
                bench.endsCarriedOut,
                bench.endsHeld != bench.endsAsked || bench.endsCarriedOut + 1 != bench.endsAsked
                    ? "  [a request was lost or carried out too early]"
                    : "",
                sent ? "sent and stored" : "[not told \"sent\" or not stored]",
                openAfterSend ? "the window open until it had told so"
                              : "[the window closed first]",
                ended ? "ended" : "[did not end]");
}

} // namespace

int main(int argc, char **argv)
{
    quietoutput::DropPlatformNoise();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testenv::LoadEnglish();

    // "timing" or "soak" runs that half alone: the soak times nothing, so
    // build.sh runs it beside the tests.
    const QStringList args = QCoreApplication::arguments();
    const bool timing = !args.contains(QLatin1String("soak"));
    const bool soaking = !args.contains(QLatin1String("timing"));

    Bench bench;
    if (!bench.Started()) {
        std::printf("link benchmark: the simulator or the application did not start\n");
        return 1;
    }
    if (timing) {
        std::printf("The link against the simulator at %d baud (ratio: time taken / time on the "
                    "line; pause: longest gap of a 5 ms timer on the GUI thread)\n",
                    kBaud);
        bench.sim.SetBaud(kBaud);
        bench.Measure("model query", &Bench::ModelQuery);
        bench.Measure("trial measurement", &Bench::TrialMeasurement);
        // A program sent is confirmed with a message of its own.
        bench.Measure("send 100 steps",
                      [&] { return bench.Run(ID_DOWNLOAD_CHECKED); },
                      {IDS_PROGRAM_SENT_TO_INSTRUMENT});
        const double once = bench.Measure("fetch 100 steps", [&] { return bench.Fetch(); });
        bench.HoldLetters();
        const double twice = bench.Measure("fetch with letters", [&] { return bench.Fetch(); });
        // Asked twice: two replies and their requests, one acknowledgement.
        const double times = once > 0 ? twice / once : 0.0;
        std::printf("fetch with letters / fetch 100 steps: %.2f%s\n",
                    times,
                    times > 2.1 ? "  [above 2.1]" : "");
    }
    if (soaking)
        Soak(bench);
    if (bench.failures > 0) {
        std::printf("link benchmark FAILED: %d exchanges that should succeed failed or showed a "
                    "message; their figures time a failure\n",
                    bench.failures);
        return 1;
    }
    return 0;
}
