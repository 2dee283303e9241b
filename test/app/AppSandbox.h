#pragma once

// A sandbox for starting the application in a test: its own program folder
// (with the language packs and, when asked, a seed settings file), its own
// settings and profile folders, a serial clock that lets time-outs pass at
// once, and scripted message boxes.

#include "CommandIds.h"
#include "MainFrame.h"
#include "ScriptedMessageService.h"
#include "SimClock.h"
#include "TesselApp.h"

#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace apptest {

// The text of a settings file that holds only the language and the serial
// port; a test adds its own sections after it.
inline std::string SettingsText(const std::string &language, const std::string &port)
{
    return "[Language]\nDll=" + language + "\n[Serial Communications]\nCOM Port=" + port + "\n";
}

inline std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of a text file without their line ends.
inline std::vector<std::string> readLines(const std::string &path)
{
    std::vector<std::string> lines;
    std::istringstream in(readFile(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline void writeFile(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class Sandbox
{
public:
    // `seed`: the settings file beside the program; none when empty.
    explicit Sandbox(const std::string &seed = std::string())
    {
        namespace fs = std::filesystem;
        const fs::path root = m_dir.path().toStdString();
        m_appDir = (root / "app").string() + "/";
        fs::create_directories(root / "app");
        fs::copy(TESSEL_LANGUAGES_DIR, root / "app" / "Languages", fs::copy_options::recursive);
        // The help pages as the build makes them, read only.
        fs::create_directory_symlink(TESSEL_HELP_BUILD_DIR, root / "app" / "Help");
        fs::copy(fs::path(TESSEL_RESOURCES_DIR) / "desktop" / "tessel.png",
                 root / "app" / "tessel.png");
        if (!seed.empty())
            writeFile(m_appDir + "Tessel.ini", seed);
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((root / "data").string()));
        QSettings::setPath(QSettings::NativeFormat,
                           QSettings::UserScope,
                           QString::fromStdString((root / "config").string()));
    }

    ~Sandbox()
    {
        m_app.reset();
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::UserScope, QDir::homePath() + "/.config");
    }

    // The user's settings file.
    std::string IniPath() const
    {
        return m_dir.path().toStdString() + "/data/Tarquen Instruments/KM Tessel/Tessel.ini";
    }
    void WriteIni(const std::string &text) const
    {
        std::filesystem::create_directories(std::filesystem::path(IniPath()).parent_path());
        writeFile(IniPath(), text);
    }
    // A settings file that holds only the language and the serial port.
    void WriteSettings(const std::string &language, const std::string &port) const
    {
        WriteIni(SettingsText(language, port));
    }
    std::string Ini() const { return readFile(IniPath()); }
    std::string Folder() const { return m_dir.path().toStdString(); }

    // A new application object that has not started yet.
    CTesselApp &Create()
    {
        m_app.reset();
        m_app = std::make_unique<CTesselApp>();
        m_app->m_strAppDir = m_appDir;
        return *m_app;
    }
    // Starts a new application object; the result of its start-up. Its
    // main window is restored, at 1000x700. (On an X display the window
    // manager restores it in its own time: see xwindows::WaitUntilShown.)
    bool Start(const QStringList &arguments = {})
    {
        CTesselApp &app = Create();
        const bool started = app.InitInstance(arguments);
        if (QMainWindow *frame = app.MainFrame()) {
            // On X the window manager takes the request to restore a window
            // only once it has mapped it: one sent before is lost, and the
            // window stays maximised.
            if (QGuiApplication::platformName() == QLatin1String("xcb")
                && !QTest::qWaitForWindowExposed(frame, 30000))
                return false;
            frame->showNormal();
            frame->resize(1000, 700);
        }
        return started;
    }
    // Shuts the application down and ends it.
    void Stop()
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
    }
    CTesselApp &App() { return *m_app; }

    ScriptedMessageService messages;
    CSimClock clock;

private:
    QTemporaryDir m_dir;
    std::string m_appDir;
    std::unique_ptr<CTesselApp> m_app;
};

// Saves a picture of `widget` as build/test/screenshots/<name>.png.
inline void saveScreenshot(QWidget &widget, const QString &name)
{
    QDir().mkpath(QStringLiteral(TESSEL_SCREENSHOT_DIR));
    widget.grab().save(QStringLiteral(TESSEL_SCREENSHOT_DIR "/%1.png").arg(name));
}

} // namespace apptest
