#include "TesselApp.h"

#include <QApplication>
#include <QTimer>

#include <clocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(CTesselApp::kOrganisation));
    QCoreApplication::setApplicationName(QStringLiteral("Tessel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSEL_VERSION));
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
        const int code = tessel.ExitInstance();
        // A program printed by the print switch is a start that did its work.
        return code != 0 ? code : (tessel.m_bPrintedBySwitch ? 0 : 1);
    }
    if (quitAfterStart)
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    return tessel.ExitInstance();
}
