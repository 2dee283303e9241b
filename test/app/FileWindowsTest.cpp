// Xvfb: 1280x800
// The file windows as a desktop user expects them: the open and save windows
// start in the open program's folder, else in the last folder a file was
// chosen in (kept for the next start), the CSV and PDF files are named
// after the part, a saved program joins the recent files, and no column
// heading is cut in any language. The small settings windows fit their
// contents with no strip under their buttons, and the start-up's message
// about a port that does not exist says where the port is chosen.
#include "AppTestSupport.h"
#include "CommandIds.h"
#include "DialogText.h"
#include "LanguagePack.h"
#include "QtTestMain.h"
#include "SampleApp.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"
#include "TestResultsDialog.h"
#include "XWindows.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <functional>

namespace filewindowstest {

const char *const kLanguages[] = {"English", "German", "Italian"};

// A menu text as it reads in a sentence: no access key, no dots.
QString menuWords(int id)
{
    QString text = dialogtext::packText(id).remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}

// The application on a copy of the sample program, in `language`.
struct Files : apptest::SampleApp
{
    explicit Files(const std::string &language = "English")
        : SampleApp("KM4100")
    {
        sim.SetProgram(CKMSeriesSim::Lines{"[Definition]"});
        box.WriteSettings(language, sim.SlavePath());
        Start();
    }
    ~Files()
    {
        apptest::ForgetModal();
        if (app().GetDocument())
            doc().SetModifiedFlag(false);
    }
    // Starts the application (again) with the copy open.
    void Start()
    {
        Open();
        // The open command shows its file window.
        app().m_promptOpenFileName = nullptr;
        doc().SetModifiedFlag(false);
    }
    QString Folder() const { return QString::fromStdString(box.Folder()); }

    // Runs `command`; `look` is given the first window it opens, which is
    // closed after unless `look` has closed it. False when no window opened.
    bool Look(int command, const std::function<void(QDialog &)> &look)
    {
        bool seen = false;
        apptest::WhenModal([&look, &seen](QDialog &dialog) {
            seen = true;
            look(dialog);
            if (dialog.isVisible())
                dialog.reject();
        });
        frame().UpdateCommandUI();
        return frame().RunCommand(command) && seen;
    }
};

// Where a file window stands and what it proposes.
struct Chooser
{
    QString folder;
    QString name;
};

Chooser chooserOf(QDialog &dialog)
{
    auto *files = qobject_cast<QFileDialog *>(&dialog);
    if (!files)
        return {QStringLiteral("(no file window: %1)").arg(dialog.metaObject()->className()), {}};
    auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    return {files->directory().absolutePath(), name ? name->text() : QString()};
}

} // namespace filewindowstest

using filewindowstest::Chooser;
using filewindowstest::Files;

class FileWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { testenv::LoadEnglish(); }

    // In the open program's folder; once a program was saved elsewhere, a
    // new program's windows start where it went, in this run and the next.
    // The saved program heads the recent files.
    void choosersStartInTheProgramsFolderElseTheLastOne()
    {
        Files f;
        Chooser open, save;
        QVERIFY(
            f.Look(ID_FILE_OPEN, [&open](QDialog &d) { open = filewindowstest::chooserOf(d); }));
        QCOMPARE(open.folder, f.Folder());

        TempFolder elsewhere;
        const QString other = QString::fromStdString(elsewhere.Path());
        QVERIFY(f.Look(ID_FILE_SAVE_AS, [&save, &other](QDialog &d) {
            save = filewindowstest::chooserOf(d);
            apptest::ChooseFileNamed(static_cast<QFileDialog &>(d),
                                     other + QStringLiteral("/COIL7.kmp"));
        }));
        QCOMPARE(save.folder, f.Folder());
        QCOMPARE(save.name, QStringLiteral("TX1042.kmp"));
        const std::string saved = elsewhere.File("COIL7.kmp");
        QCOMPARE(f.doc().GetPathName(), saved);
        QVERIFY(!f.app().m_arRecentFiles.empty());
        QCOMPARE(f.app().m_arRecentFiles.front(), saved);

        f.frame().RunCommand(ID_FILE_NEW);
        QVERIFY(f.doc().GetPathName().empty());
        QVERIFY(
            f.Look(ID_FILE_OPEN, [&open](QDialog &d) { open = filewindowstest::chooserOf(d); }));
        QCOMPARE(open.folder, other);

        // The next start: the folder and the recent file kept.
        f.box.Stop();
        f.Start();
        QCOMPARE(f.app().m_arRecentFiles.at(1), saved);
        f.frame().RunCommand(ID_FILE_NEW);
        QVERIFY(
            f.Look(ID_FILE_OPEN, [&open](QDialog &d) { open = filewindowstest::chooserOf(d); }));
        QCOMPARE(open.folder, other);
    }

    // The results' CSV file and the program printed into a file are named
    // after the part, in the program's folder.
    void filesNamedAfterThePart()
    {
        Files f;
        QString pdf;
        QVERIFY(f.Look(ID_FILE_PRINT, [&pdf](QDialog &d) {
            auto *file = d.findChild<QLineEdit *>(QStringLiteral("filename"));
            pdf = file ? file->text() : QString();
        }));
        QCOMPARE(pdf, f.Folder() + QStringLiteral("/TX1042.pdf"));

        Chooser csv;
        QVERIFY(f.Look(ID_RUN_PROGRAM, [&csv](QDialog &results) {
            apptest::WhenModal([&csv](QDialog &d) {
                csv = filewindowstest::chooserOf(d);
                d.reject();
            });
            results.findChild<QPushButton *>(QString::number(CTestResultsDialog::kSaveCsvId))
                ->click();
        }));
        QCOMPARE(csv.folder, f.Folder());
        QCOMPARE(csv.name, QStringLiteral("TX1042.csv"));
    }

    // Qt sizes the columns for English headings; the Italian "Dimensione"
    // was cut.
    void noColumnHeadingIsCut_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : filewindowstest::kLanguages)
            QTest::newRow(language) << language;
    }
    void noColumnHeadingIsCut()
    {
        QFETCH(QString, language);
        Files f(language.toStdString());
        QStringList cut;
        QVERIFY(f.Look(ID_FILE_OPEN, [&cut, &language](QDialog &d) {
            auto *files = static_cast<QFileDialog *>(&d);
            files->setViewMode(QFileDialog::Detail);
            auto *view = files->findChild<QTreeView *>();
            QVERIFY(view);
            QHeaderView *header = view->header();
            for (int section = 0; section < header->count(); ++section) {
                if (header->sectionSize(section) < header->sectionSizeHint(section))
                    cut << header->model()->headerData(section, Qt::Horizontal).toString();
            }
            apptest::SaveScreenshot(d, "file-open-details-" + apptest::LanguageSuffix(language));
        }));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    // The serial port, language and print header windows take the size of
    // their contents in each language, and cannot be resized: no resize
    // handle of the window manager under their buttons.
    void smallWindowsFitTheirContents_data() { noColumnHeadingIsCut_data(); }
    void smallWindowsFitTheirContents()
    {
        QFETCH(QString, language);
        Files f(language.toStdString());
        const struct
        {
            int command;
            const char *picture;
        } windows[] = {{ID_COM_PORT, "serial-port-"},
                       {ID_LANGUAGE, "language-"},
                       {ID_PRINT_HEADER, "print-header-"}};
        QStringList problems;
        for (const auto &window : windows) {
            QVERIFY(f.Look(window.command, [&](QDialog &d) {
                const QString name = QString::fromLatin1(d.metaObject()->className());
                if (d.minimumSize() != d.maximumSize() || d.size() != d.sizeHint())
                    problems << name + QStringLiteral(": may be resized");
                // The frame's bottom is its border alone, as the window
                // stands once placed (framed, it may move again).
                if (!xwindows::WaitUntilShown(
                        d, [](const QRect &, const QRect &) { return true; }, qPrintable(name)))
                    problems << name + QStringLiteral(": not shown");
                const std::optional<QRect> frame = xwindows::FrameGeometry(*d.windowHandle());
                if (frame && frame->bottom() - d.geometry().bottom() > 2)
                    problems << name + QStringLiteral(": a strip under the buttons");
                apptest::SaveScreenshot(d, window.picture + apptest::LanguageSuffix(language));
            }));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The first start on a port that does not exist: the message says where
    // the port is chosen, in the words of the menus.
    void aMissingPortSaysWhereToChooseOne_data() { noColumnHeadingIsCut_data(); }
    void aMissingPortSaysWhereToChooseOne()
    {
        QFETCH(QString, language);
        apptest::Sandbox box;
        box.WriteSettings(language.toStdString(), "/dev/tessel-no-such-port");
        QVERIFY(box.Start());
        const auto &shown = box.messages.Messages();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().id, IDS_PORT_NOT_OPENED);
        const QString where = filewindowstest::menuWords(IDS_MENU_SETTINGS) + QStringLiteral(" > ")
                              + filewindowstest::menuWords(IDS_MENU_COM_PORT);
        const QString extra = dialogtext::fromAnsi(shown.front().extra);
        QVERIFY2(extra.contains(QStringLiteral("/dev/tessel-no-such-port"))
                     && extra.contains(where),
                 qPrintable(extra + " / " + where));
        box.Stop();
    }
};

TESSEL_QTEST_MAIN(FileWindowsTest)
#include "FileWindowsTest.moc"
