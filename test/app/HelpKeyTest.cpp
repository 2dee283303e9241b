// F1 in every window opens that window's help page in the chosen language,
// and the page names the window's fields as the window labels them.

#include "AboutDlg.h"
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "CommsDialog.h"
#include "CompensateDialog.h"
#include "ConfigureDialog.h"
#include "ControlHelp.h"
#include "DialogFactory.h"
#include "Document.h"
#include "ExternalSourceConflict.h"
#include "ExternalSources.h"
#include "GetServerPasswordDialog.h"
#include "HeaderDlg.h"
#include "HelpFormat.h"
#include "HelpPages.h"
#include "KMSeriesSim.h"
#include "LanguageDialog.h"
#include "PartNameDialog.h"
#include "PrefsDialog.h"
#include "ProgramEditDialog.h"
#include "ProgramPane.h"
#include "QtTestMain.h"
#include "SchematicPane.h"
#include "SetPasswordDlg.h"
#include "TerminalEntryDialog.h"
#include "TestDialog.h"
#include "TestEnvironment.h"
#include "TestResultsDialog.h"
#include "View.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWhatsThis>
#include <QtTest>

#include <memory>

using apptest::Sandbox;

namespace helpkeytest {

std::string settings(const std::string &language, const std::string &port)
{
    return "[Language]\nDll=" + language + "\n[Serial Communications]\nCOM Port=" + port + "\n";
}

// The application started in a language, with the help pages it opens
// recorded in place of a browser.
struct Started
{
    explicit Started(const QString &language, const std::string &port = "/nonexistent/ttyTESSEL")
        : language(language)
    {
        box.WriteIni(settings(language.toStdString(), port));
        box.messages.Plan({IDOK});
        box.Start();
        box.messages.Clear();
        box.App().m_openUrl = [this](const QUrl &url) { opened << url; };
    }
    ~Started() { testenv::LoadEnglish(); }
    CMainFrame &frame() { return *box.App().MainFrame(); }
    Document &doc() { return *box.App().GetDocument(); }

    QString language;
    Sandbox box;
    QList<QUrl> opened;
};

// The labels of `window`'s fields as it shows them, as a help page writes them.
QStringList fieldLabels(const QWidget &window)
{
    QStringList labels;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->buddy() && !label->text().trimmed().isEmpty())
            labels << QString::fromStdString(
                helpformat::Escape(helpformat::LabelText(label->text().toStdString())));
    }
    return labels;
}

// Checks that the one page opened is `page` (with `section`) of the
// language's help folder, that the page has that section, and that it names
// every field of `window` as the window labels it (`ownLabels`: the window
// is ours, not the desktop's file chooser).
void checkOpened(Started &s,
                 const QWidget &window,
                 std::string_view page,
                 const QString &section,
                 bool ownLabels = true)
{
    const QString what = window.windowTitle() + QStringLiteral(" (") + s.language + ')';
    QVERIFY2(s.opened.size() == 1, qPrintable(what));
    const QUrl url = s.opened.takeFirst();
    const QFileInfo file(url.toLocalFile());
    QVERIFY2(file.exists(), qPrintable(what));
    QCOMPARE(file.fileName(), QString::fromLatin1(page.data(), qsizetype(page.size())));
    QCOMPARE(file.dir().dirName(), s.language);
    QCOMPARE(url.fragment(), section);
    const QString html = QString::fromStdString(apptest::readFile(file.filePath().toStdString()));
    if (!section.isEmpty())
        QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(section)), qPrintable(what));
    QStringList missing;
    for (const QString &label : ownLabels ? fieldLabels(window) : QStringList()) {
        if (!html.contains(label))
            missing << label;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(what + QStringLiteral(": ") + missing.join(" | ")));
}

// Shows `window` as a modal window does, presses F1 in it and checks the page.
void pressF1(Started &s, QWidget &window, std::string_view page, const QString &section = {})
{
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    s.opened.clear();
    QTest::keyClick(&window, Qt::Key_F1);
    checkOpened(s, window, page, section);
    window.hide();
}

} // namespace helpkeytest

class HelpKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "German", "Italian"})
            QTest::newRow(language) << language;
    }

    void everyParameterDialogOpensThePageOfItsStepType_data() { languages_data(); }
    void everyParameterDialogOpensThePageOfItsStepType()
    {
        QFETCH(QString, language);
        helpkeytest::Started s(language);
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create(keyword, &s.frame());
            std::unique_ptr<CTestObject> step = CTestContainer::CreateTestObject(keyword);
            QVERIFY(dialog && step);
            QVERIFY(dialog->Open(&s.doc(), step.get()));
            helpkeytest::pressF1(s, *dialog, CHelpPages::StepPage(keyword));
        }
    }

    void everyOtherWindowOpensItsOwnPage_data() { languages_data(); }
    void everyOtherWindowOpensItsOwnPage()
    {
        QFETCH(QString, language);
        helpkeytest::Started s(language);
        QWidget *frame = &s.frame();
        using P = CHelpPages;
        const auto check = [&](QWidget &&window, std::string_view page, const QString &section) {
            helpkeytest::pressF1(s, window, page, section);
        };
        check(CConfigureDialog(s.doc(), frame), P::kProgramOptions, {});
        if (QTest::currentTestFailed())
            return;
        check(CExternalSources(s.doc(), frame), P::kExternalSources, {});
        if (s.doc().m_arExternalSources.empty())
            s.doc().AddExternalSource("ALPHA,0,0,0,0,50,C,1,20,0", 10);
        ExternalSource loaded = *s.doc().m_arExternalSources[0];
        check(CExternalSourceConflict(loaded, 0, s.doc(), frame), P::kExternalSources, "conflict");
        check(CPartNameDialog(frame), P::kProgramServer, "part-name");
        check(CGetServerPasswordDialog(frame), P::kProgramServer, "password");
        std::string port;
        check(CCommsDialog(&port, frame, s.box.Folder()), P::kSerialPort, {});
        check(CTestResultsDialog(nullptr, "TX1042", frame), P::kResults, {});
        check(CSetPasswordDlg(frame), P::kSetPassword, {});
        check(CCompensateDialog(frame), P::kCompensation, "question");
        check(CTerminalEntryDialog('L', &s.doc().m_Fixture, frame), P::kWindingTerminals, {});
        check(CHeaderDlg("", frame), P::kPrintHeader, {});
        check(CPrefsDialog(true, frame), P::kPreferences, {});
        check(CLanguageDialog(0, frame), P::kLanguage, {});
        check(CAboutDlg(frame), P::kAbout, {});
    }

    void bothPanesOpenTheirPages_data() { languages_data(); }
    void bothPanesOpenTheirPages()
    {
        QFETCH(QString, language);
        helpkeytest::Started s(language);
        View &view = s.frame().GetView();
        s.frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s.frame()));
        const struct
        {
            int command;
            QWidget *pane;
            std::string_view page;
        } panes[]
            = {{ID_SHOW_PROGRAM_PANE, view.ProgramPane().widget(), CHelpPages::kProgramPane},
               {ID_SHOW_SCHEMATIC_PANE, view.SchematicPane().widget(), CHelpPages::kSchematicPane}};
        for (const auto &pane : panes) {
            QVERIFY(s.frame().RunCommand(pane.command));
            s.opened.clear();
            QTest::keyClick(pane.pane, Qt::Key_F1);
            helpkeytest::checkOpened(s, *pane.pane, pane.page, {});
        }
    }

    // The toolbar's context-help mode: a click on a control of the pane
    // shows its line, which names it.
    void theContextHelpModeShowsAPaneControlsLine()
    {
        helpkeytest::Started s("English");
        QVERIFY(s.frame().RunCommand(ID_SHOW_PROGRAM_PANE));
        auto *pane = static_cast<CProgramEditDialog *>(s.frame().GetView().ProgramPane().widget());
        QListWidget *chooser = pane->Chooser();
        QVERIFY(s.frame().RunCommand(ID_CONTEXT_HELP));
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QTest::mouseClick(chooser->viewport(), Qt::LeftButton);
        QWidget *popup = QApplication::activePopupWidget();
        QVERIFY(popup && popup->inherits("QWhatsThat"));
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        popup->close();
        QVERIFY2(chooser->whatsThis().startsWith(CControlHelp::Name(chooser) + ':'),
                 qPrintable(chooser->whatsThis()));
    }

    // A picture of the LS page as F1 in the LS dialog opens it (the page
    // read by Qt's own rich-text view, for a look at its content).
    void pictureOfTheLSPage()
    {
        helpkeytest::Started s("English");
        std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create("LS", &s.frame());
        std::unique_ptr<CTestObject> step = CTestContainer::CreateTestObject("LS");
        QVERIFY(dialog->Open(&s.doc(), step.get()));
        helpkeytest::pressF1(s, *dialog, CHelpPages::StepPage("LS"));
        QTextBrowser page;
        page.setSource(
            QUrl::fromLocalFile(QStringLiteral(TESSEL_HELP_BUILD_DIR "/English/step-LS.html")));
        QVERIFY(page.toPlainText().contains(QStringLiteral("Level")));
        QTextDocument *text = page.document();
        text->setTextWidth(820);
        QImage picture(text->size().toSize(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        text->drawContents(&painter);
        painter.end();
        QDir().mkpath(QStringLiteral(TESSEL_SCREENSHOT_DIR));
        QVERIFY(picture.save(QStringLiteral(TESSEL_SCREENSHOT_DIR "/help-page-LS-en.png")));
    }

    // The file choosers of the firmware and self-test commands are theirs.
    void theFirmwareAndSelfTestChoosersOpenTheirCommandsPages()
    {
        CKMSeriesSim sim("KM4100");
        sim.Start();
        helpkeytest::Started s("English", sim.SlavePath());
        s.box.clock.Watch(sim);
        for (const auto &[command, page] :
             {std::pair{ID_DOWNLOAD_FIRMWARE, CHelpPages::kFirmware},
              std::pair{ID_SELF_TEST_RESULTS, CHelpPages::kSelfTest}}) {
            bool asked = false;
            apptest::WhenModal([&](QDialog &dialog) {
                asked = true;
                s.opened.clear();
                QTest::keyClick(&dialog, Qt::Key_F1);
                helpkeytest::checkOpened(s, dialog, page, {}, false);
                dialog.reject();
            });
            s.frame().RunCommand(command);
            QVERIFY(asked);
        }
        s.box.clock.Unwatch(sim);
    }
};

TESSEL_QTEST_MAIN(HelpKeyTest)
#include "HelpKeyTest.moc"
