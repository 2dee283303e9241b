// Makes the help folders at build time, from the help sources, the language
// packs and the program's own windows:
//   tessel_helpgen SOURCES LANGUAGES STRING_IDS_HEADER OUTPUT
// The step pages say what each parameter window shows: the generator opens
// the windows offscreen, never shown, and reads them (CStepWindowReader);
// the other pages take their figures from the constants (CJobFigures).
#include "HelpGenerator.h"
#include "JobFigures.h"
#include "StepWindowReader.h"

#include <QApplication>

#include <clocale>
#include <cstdio>

namespace {
QtMessageHandler qtOwn = nullptr;

// Qt's note that the build gives it no runtime folder says nothing of the
// pages; everything else it says stands.
void withoutRuntimeNote(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")) && qtOwn)
        qtOwn(type, context, message);
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SOURCES LANGUAGES STRING_IDS_HEADER OUTPUT\n", argv[0]);
        return 2;
    }
    // No display is needed, nor wanted at build time. The build runs the
    // generator bare (through the emulator in a cross build), so it says so
    // itself rather than through the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtOwn = qInstallMessageHandler(withoutRuntimeNote);
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    CHelpGenerator generator;
    std::string error;
    if (!generator.Run({argv[1], argv[2], argv[3], argv[4]},
                       &CStepWindowReader::Read,
                       CJobFigures::All(),
                       error)) {
        std::fprintf(stderr, "help pages: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
