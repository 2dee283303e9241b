// Figures of the instrument link, not a test: the started application
// against the simulated instrument paced to 9600 baud in real time.
//
// For a model query, a trial measurement, a checked download of a 100-step
// program and its fetch back, it prints the time each took as a multiple of
// the time its bytes need on the line, and the longest and 99th-percentile
// gap between two ticks of a 5 ms timer on the GUI thread (how long the
// window could not answer). Goals: within 1.1 times the line's time, no gap
// over 20 ms. Then a short soak against the simulator at full speed: rounds
// of open, send, fetch, measure and print, with the resident memory, the open
// descriptors and the widgets at the start and the end.
#include "AppSandbox.h"
#include "AppTestSupport.h"

#include "Document.h"
#include "KMSeriesSim.h"
#include "LinkTestSupport.h"
#include "PrintCommands.h"
#include "SerialClock.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TesselLink.h"
#include "TestEnvironment.h"
#include "TrialRunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kBaud = 9600;
constexpr int kSteps = 100;
constexpr int kSoakSeconds = 40;
const char *const kStep = "R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********";

// The gaps between the ticks of a 5 ms timer while it is on.
class PauseRecorder
{
public:
    PauseRecorder()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_gapsMs.push_back(double(now - m_last) / 1e6);
            m_last = now;
        });
    }
    void Start()
    {
        m_gapsMs.clear();
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    void Stop()
    {
        // The gap up to the end counts too.
        m_gapsMs.push_back(double(m_clock.nsecsElapsed() - m_last) / 1e6);
        m_timer.stop();
    }
    double Longest() const
    {
        return m_gapsMs.empty() ? 0.0 : *std::max_element(m_gapsMs.begin(), m_gapsMs.end());
    }
    double Percentile99() const
    {
        if (m_gapsMs.empty())
            return 0.0;
        std::vector<double> sorted = m_gapsMs;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    std::vector<double> m_gapsMs;
};

std::string settingsFor(const std::string &port)
{
    return "[Language]\nDll=English\n[Serial Communications]\nCOM Port=" + port + "\n";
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
        box.WriteIni(settingsFor(sim.SlavePath()));
        box.Start();
        OpenProgram();
    }
    ~Bench()
    {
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

    // Runs `exchange` and prints its figures.
    void Measure(const char *name, const std::function<void()> &exchange)
    {
        const size_t received = sim.Received().size();
        const size_t written = sim.BytesWritten();
        PauseRecorder pauses;
        QElapsedTimer elapsed;
        box.messages.Clear();
        pauses.Start();
        elapsed.start();
        exchange();
        const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
        pauses.Stop();
        const size_t bytes = sim.Received().size() - received + sim.BytesWritten() - written;
        const double wire = double(bytes) * 10.0 / kBaud;
        const double ratio = wire > 0 ? seconds / wire : 0.0;
        std::printf("%-20s %6zu bytes  %7.3f s on the line  %7.3f s  ratio %5.3f  "
                    "pause longest %5.1f ms, 99%% %5.1f ms%s%s\n",
                    name,
                    bytes,
                    wire,
                    seconds,
                    ratio,
                    pauses.Longest(),
                    pauses.Percentile99(),
                    ratio > 1.1 ? "  [ratio above 1.1]" : "",
                    pauses.Longest() > 20.0 ? "  [pause above 20 ms]" : "");
        if (!box.messages.Ids().empty()) {
            std::printf("%-20s messages:", "");
            for (int id : box.messages.Ids())
                std::printf(" %d", id);
            std::printf("\n");
        }
        std::fflush(stdout);
    }

    void ModelQuery()
    {
        TesselLink link;
        std::string model;
        if (link.Open()) {
            link.GetModel(model);
            link.Close();
        }
    }
    static void TrialMeasurement()
    {
        CTrialRunner runner;
        float value = 0.0f;
        char unit = ' ';
        runner.Measure(kStep, value, unit, 0, 0);
    }
    void Fetch()
    {
        Doc().SetModifiedFlag(false);
        Run(ID_UPLOAD_FROM_INSTRUMENT);
        Doc().SetModifiedFlag(false);
    }
    void Print(const std::string &pdf)
    {
        QPrinter &printer = box.App().PrintCommands().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        apptest::WhenModal([](QDialog &dialog) { dialog.accept(); });
        Run(ID_FILE_PRINT);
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

    CKMSeriesSim sim{"KM4100"};
    apptest::Sandbox box;

private:
    bool m_started = false;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testenv::LoadEnglish();

    Bench bench;
    if (!bench.Started()) {
        std::printf("link benchmark: the simulator or the application did not start\n");
        return 1;
    }
    std::printf("The link against the simulator at %d baud (ratio: time taken / time on the "
                "line; pause: longest gap of a 5 ms timer on the GUI thread)\n",
                kBaud);
    bench.sim.SetBaud(kBaud);
    bench.Measure("model query", [&] { bench.ModelQuery(); });
    bench.Measure("trial measurement", [] { Bench::TrialMeasurement(); });
    bench.Measure("send 100 steps", [&] { bench.Run(ID_DOWNLOAD_CHECKED); });
    bench.Measure("fetch 100 steps", [&] { bench.Fetch(); });

    // The soak: the simulator at full speed.
    bench.sim.SetBaud(0);
    TempFolder folder;
    const std::string pdf = folder.File("program.pdf");
    QElapsedTimer soak;
    soak.start();
    int round = 0;
    int failures = 0;
    auto oneRound = [&] {
        bench.box.messages.Clear();
        bench.OpenProgram();
        bench.Run(ID_DOWNLOAD_CHECKED);
        const std::vector<int> ids = bench.box.messages.Ids();
        failures += std::find(ids.begin(), ids.end(), IDS_PROGRAM_SENT) == ids.end() ? 1 : 0;
        bench.Fetch();
        Bench::TrialMeasurement();
        bench.Print(pdf);
        ++round;
    };
    oneRound();
    bench.Report("start", round);
    while (soak.elapsed() < kSoakSeconds * 1000)
        oneRound();
    bench.Report("end", round);
    std::printf("soak: %d rounds of open, send, fetch, measure and print in %.1f s, %d sends "
                "failed\n",
                round,
                double(soak.elapsed()) / 1000.0,
                failures);
    return 0;
}
