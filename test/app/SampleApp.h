#pragma once

#include "AppSandbox.h"
#include "Document.h"
#include "KMSeriesSim.h"
#include "TestEnvironment.h"
#include "XWindows.h"

#include <QtTest>

#include <filesystem>
#include <functional>
#include <string>

namespace apptest {

// On an X display: waits until the window manager shows the main window as
// the sandbox's start left it, restored at 1000x700, and Qt knows it.
inline bool RestoredOnX(QWidget &mainWindow)
{
    return xwindows::WaitUntilShown(
        mainWindow,
        [](const QRect &, const QRect &client) { return client.size() == QSize(1000, 700); },
        "the main window restored");
}

// The application on a simulated instrument of `model`, with a copy of
// TX1042.kmp to open and the program pane in front. A test's own fixture
// derives from it, builds what watches the windows, and then calls Open.
struct SampleApp
{
    explicit SampleApp(const char *model)
        : sim(model)
    {
        sim.Start();
        box.clock.Watch(sim);
        box.WriteSettings("English", sim.SlavePath());
        file = box.Folder() + "/TX1042.kmp";
        std::filesystem::copy_file(testenv::DataPath("TX1042.kmp"), file);
    }
    ~SampleApp()
    {
        box.Stop();
        box.clock.Unwatch(sim);
    }
    SampleApp(const SampleApp &) = delete;
    SampleApp &operator=(const SampleApp &) = delete;

    // Starts the application, runs `started` once its main window stands,
    // opens the copy (a prompt for a file name is counted and answered with
    // none) and brings the program pane to the front.
    void Open(const std::function<void()> &afterStart = {})
    {
        started = box.Start();
        if (started && app().MainFrame())
            started = RestoredOnX(frame());
        if (afterStart)
            afterStart();
        app().m_promptOpenFileName = [this] {
            ++openPrompts;
            return std::string();
        };
        opened = app().OpenDocumentFile(file);
        frame().RunCommand(ID_SHOW_PROGRAM_PANE);
        frame().activateWindow();
        active = QTest::qWaitForWindowActive(&frame(), 30000);
    }

    CTesselApp &app() { return box.App(); }
    CMainFrame &frame() { return *app().MainFrame(); }
    Document &doc() { return *app().GetDocument(); }
    // The open program as its file lines.
    std::string program()
    {
        CStringArray lines;
        doc().WriteProgram(lines);
        std::string all;
        for (const std::string &line : lines)
            all += line + "\n";
        return all;
    }

    CKMSeriesSim sim;
    Sandbox box;
    std::string file;
    bool started = false;
    bool opened = false;
    bool active = false;
    int openPrompts = 0;
};

} // namespace apptest
