// How long the program pane takes with the largest program a list holds.
#include "AppContext.h"
#include "Document.h"
#include "KM4100TestProgramView.h"
#include "ProgramEditDialog.h"
#include "QuietOutput.h"
#include "ScriptedMessageService.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QPrinter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The best and the median of `runs` runs of `work`, in milliseconds.
struct Timing
{
    double best;
    double median;
};

// The caller must pass runs of at least 1, because front() on an empty vector is undefined. Each
// run is timed alone with the monotonic steady clock. The times are sorted so that the first
// element is the best and the middle one is the median.
Timing measure(int runs, const std::function<void()> &work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    // With an even count, the index size/2 picks the upper of the two middle values. For example,
    // 30 runs give index 15, which is the sixteenth fastest.
    return {ms.front(), ms[ms.size() / 2]};
}

void report(const char *what, Timing t, double goal)
{
    // The label is padded to 44 columns so that the figures of every report line up. The goal is
    // printed for comparison only and is never checked.
    std::printf(
        "%-44s best %8.3f ms  median %8.3f ms  (goal under %g ms)\n", what, t.best, t.median, goal);
}

// A program of `count` steps of every type but BIN, in turn.
bool fillProgram(Document &doc, int count)
{
    // If the file cannot be opened, getline fails at once, no lines are collected, and the
    // function returns false.
    std::ifstream in(testenv::DataPath("AllStepTypes.lines"), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 is a prefix test, so only lines that start with "BIN," are left
        // out.
        if (line.rfind("BIN,", 0) != 0)
            lines.push_back(line);
    }
    if (lines.empty())
        return false;
    doc.m_strPartName = "BENCH";
    doc.m_strFixture = "F1";
    for (int i = 0; i < count; ++i) {
        // The sample lines are used in a cycle: with 30 usable lines, step 31 reuses the first.
        // The step type passed is the text before the first comma, or the whole line if it has
        // none.
        const std::string &line = lines[static_cast<size_t>(i) % lines.size()];
        if (!doc.m_TestContainer.AddTestFromLine(line.substr(0, line.find(',')), line, 0))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    quietoutput::DropPlatformNoise();
    QApplication app(argc, argv);
    if (!testenv::LoadEnglish()) {
        std::fprintf(stderr, "The English language pack cannot be read.\n");
        return 1;
    }
    testenv::ResetApp();
    ScriptedMessageService messages;
    TempFolder folder;
    // The settings file lives in the temporary folder, so the run leaves the usual settings
    // untouched.
    TheApp().m_strIniPath = folder.File("Tessel.ini");

    // The list's own maximum is used, so every timing below is taken with the largest program a
    // list can hold.
    constexpr int kSteps = CTestContainer::kMaxTestsPerList;
    Document doc;
    doc.OnNewDocument();
    if (!fillProgram(doc, kSteps)) {
        std::fprintf(stderr, "The sample steps cannot be read.\n");
        return 1;
    }
    std::printf("Program pane, %d steps in the Listing list:\n", kSteps);

    std::string text;
    // One run builds the listing text of every step into the same string. The goal of 1 ms covers
    // all steps together.
    const Timing texts = measure(200, [&] {
        for (int t = 0; t < kSteps; ++t)
            doc.m_TestContainer.GetTestListing(t, text, 0);
    });
    report("listing texts of every step", texts, 1);

    CProgramEditDialog pane(doc, nullptr);
    pane.resize(1280, 900);
    pane.show();
    // Pending events are handled once before any timing, so that showing and laying out the pane
    // is not counted in the refills.
    QApplication::processEvents();
    report("refill of the pane", measure(30, [&] { pane.FillListing(); }), 50);

    const std::string path = folder.File("BENCH.kmp");
    if (!doc.SaveProgramFile(path)) {
        std::fprintf(stderr, "The program cannot be saved.\n");
        return 1;
    }
    Document opened;
    opened.OnNewDocument();
    CProgramEditDialog openPane(opened, nullptr);
    openPane.resize(1280, 900);
    openPane.show();
    bool loaded = true;
    const Timing open = measure(10, [&] {
        // The open is called before the &&, so it runs on every pass. One failed open among the
        // ten still clears loaded.
        loaded = opened.OnOpenDocument(path) && loaded;
        openPane.OnDocumentChanged();
    });
    report("open of the program into the pane", open, 50);
    // The pane must show all kSteps steps after the timed opens, or the timing would not describe
    // a full program.
    if (!loaded || openPane.GetTestCount() != kSteps) {
        std::fprintf(
            stderr, "The program did not open: %d steps shown.\n", openPane.GetTestCount());
        return 1;
    }

    // The whole program printed as a printer gets it.
    CKM4100TestProgramView view;
    view.SetPrintHeader("BENCH");
    // The page count is taken once, from the first document, and is used later for the
    // pages-per-second figure.
    const int pages = view.OnPreparePrinting(doc);
    const std::string pdf = folder.File("BENCH.pdf");
    bool printed = true;
    const Timing print = measure(3, [&] {
        // A new printer is built for each run, so every run writes the PDF file from the start at
        // 600 dpi on A4.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(600);
        printed = view.PrintDocument(printer) && printed;
    });
    if (!printed) {
        std::fprintf(stderr, "The program did not print.\n");
        return 1;
    }
    report("print of every page to PDF at 600 dpi", print, 10000);
    // The rate uses the best run. For example, 40 pages printed in 2000 ms give 20 pages per
    // second.
    std::printf("Printing: %d pages to PDF at 600 dpi, %.1f pages per second\n",
                pages,
                pages / (print.best / 1000.0));
    return 0;
}
