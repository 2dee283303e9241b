#include "ProgramVersion.h"
#include "TesselApp.h"

#include <QApplication>
#include <QTimer>

#include <clocale>
#include <memory>
#include <string_view>

namespace {
// The usage needs no window, so it needs no display either.
bool asksForHelp(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--")
            return false;
        if (argument == "-h" || argument == "--help")
            return true;
    }
    return false;
}
} // namespace

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> application
        = asksForHelp(argc, argv) ? std::make_unique<QCoreApplication>(argc, argv)
                                  : std::make_unique<QApplication>(argc, argv);
    QCoreApplication &app = *application;
    QCoreApplication::setOrganizationName(QString::fromLatin1(CTesselApp::kOrganisation));
    QCoreApplication::setApplicationName(QStringLiteral("Tessel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("tessel"));
    // Qt takes the user's locale; numbers in files and on the line never do.
    std::setlocale(LC_NUMERIC, "C");

    CTesselApp tessel;
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    // "--quit-after-start" lets scripts check that the program starts and ends cleanly.
    const bool quitAfterStart = arguments.removeAll(QStringLiteral("--quit-after-start")) > 0;
    tessel.m_bInteractive = !quitAfterStart;
    if (!tessel.InitInstance(arguments)) {
        // The usage, or a wrong switch: nothing opened, nothing to write back.
        if (tessel.m_nCommandLineExit >= 0)
            return tessel.m_nCommandLineExit;
        const int code = tessel.ExitInstance();
        // A program printed by the print switch is a start that did its work.
        return code != 0 ? code : (tessel.m_bPrintedBySwitch ? 0 : 1);
    }
    if (quitAfterStart)
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    return tessel.ExitInstance();
}
