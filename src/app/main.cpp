#include "AppContext.h"
#include "LanguagePack.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <clocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Qt takes the user's locale; numbers in files and on the line never do.
    std::setlocale(LC_NUMERIC, "C");

    const std::string languages
        = QCoreApplication::applicationDirPath().toStdString() + "/Languages";
    TheApp().m_strLanguagesPath = languages;
    CLanguagePack::Current().LoadFromFolder(languages, "English");

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tessel"));
    window.resize(900, 650);
    window.show();

    // "--quit-after-start" lets scripts check that the program starts and ends cleanly.
    if (app.arguments().contains(QStringLiteral("--quit-after-start")))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
