// F1 in every window opens that window's help page in the chosen language,
// and the page names the window's fields as the window labels them.

#include "AboutDlg.h"
#include "AppSandbox.h"
#include "AppTestSupport.h"
#include "CommsDialog.h"
#include "CompensateDialog.h"
#include "ConfigureDialog.h"
#include "ControlHelp.h"
#include "ConversationGate.h"
#include "DialogFactory.h"
#include "Document.h"
#include "ExternalSourceConflict.h"
#include "ExternalSources.h"
#include "GetServerPasswordDialog.h"
#include "HeaderDlg.h"
#include "HelpFormat.h"
#include "HelpPageTable.h"
#include "HelpPages.h"
#include "KMSeriesSim.h"
#include "LanguageDialog.h"
#include "MessageBoxService.h"
#include "PartNameDialog.h"
#include "PrefsDialog.h"
#include "ProgramEditDialog.h"
#include "ProgramPane.h"
#include "QtTestMain.h"
#include "SchematicPane.h"
#include "ScopedService.h"
#include "SetPasswordDlg.h"
#include "StringIds.h"
#include "TerminalEntryDialog.h"
#include "TesselLink.h"
#include "TestDialog.h"
#include "TestEnvironment.h"
#include "TestResultsDialog.h"
#include "View.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWhatsThis>
#include <QtTest>

#include <cstring>
#include <fstream>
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
        box.App().m_openUrl = [this](const QUrl &url) {
            opened << url;
            return true;
        };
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

// Presses F1 where the focus is in `window`, a window that is not ours,
// and checks the page.
void pressF1InQtWindow(Started &s, QDialog &window, std::string_view page, const QString &section)
{
    s.opened.clear();
    QWidget *focus = window.focusWidget();
    QTest::keyClick(focus ? focus : &window, Qt::Key_F1);
    checkOpened(s, window, page, section, false);
}

// The next modal window: F1 in it opens `page`; then it is closed. Its class
// goes to `shown`.
void whenModalPressF1(Started &s,
                      QString &shown,
                      std::string_view page,
                      const QString &section = {})
{
    apptest::WhenModal([&s, &shown, page, section](QDialog &dialog) {
        shown = QString::fromLatin1(dialog.metaObject()->className());
        pressF1InQtWindow(s, dialog, page, section);
        dialog.reject();
    });
}

// The program's own message boxes, in place of the scripted ones, for the
// life of the object.
struct RealMessageBoxes
{
    CMessageBoxService service;
    CScopedService<IMessageService> installed{service};
};

// The scripted messages, and a wait for the next one.
class AwaitedMessages : public ScriptedMessageService
{
public:
    int ShowWithDefault(int id,
                        MsgIcon icon,
                        MsgButtons buttons,
                        const std::string &extra,
                        int defaultAnswer) override
    {
        const int answer
            = ScriptedMessageService::ShowWithDefault(id, icon, buttons, extra, defaultAnswer);
        QTestEventLoop::instance().exitLoop();
        return answer;
    }
    // True when a message was shown, or one came within `seconds`.
    bool Wait(int seconds)
    {
        if (Messages().empty())
            QTestEventLoop::instance().enterLoop(seconds);
        return !Messages().empty();
    }
};

// PATH names only a folder of the test's own for as long as it lives.
class OwnPath
{
public:
    OwnPath()
        : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(m_folder.path()));
    }
    ~OwnPath() { qputenv("PATH", m_saved); }
    // A program `name` in the folder: a shell script running `body`.
    void Program(const QString &name, const QByteArray &body) const
    {
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QString Folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_saved;
};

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

    // Qt's print, preview, page-setup and file windows name no page: they
    // stand for the command that opened them.
    void qtsOwnWindowsOpenThePageOfTheirCommand_data() { languages_data(); }
    void qtsOwnWindowsOpenThePageOfTheirCommand()
    {
        QFETCH(QString, language);
        helpkeytest::Started s(language);
        // A program with a schematic, which Save As needs.
        QVERIFY(s.box.App().OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        using P = CHelpPages;
        const struct
        {
            int command;
            const char *window;
            std::string_view page;
            const char *section;
        } windows[] = {
            {ID_FILE_PRINT, "QPrintDialog", P::kPrinting, ""},
            {ID_FILE_PRINT_PREVIEW, "QPrintPreviewDialog", P::kPrinting, ""},
            {ID_FILE_PRINT_SETUP, "QPageSetupDialog", P::kPrinting, ""},
            {ID_FILE_OPEN, "QFileDialog", P::kMainWindow, "file"},
            {ID_FILE_SAVE_AS, "QFileDialog", P::kMainWindow, "file"},
        };
        for (const auto &window : windows) {
            QString shown;
            helpkeytest::whenModalPressF1(s, shown, window.page, window.section);
            QVERIFY(s.frame().RunCommand(window.command));
            QCOMPARE(shown, QString::fromLatin1(window.window));
        }
        QVERIFY(s.box.messages.Ids().empty());
    }

    // A message box opens the page of its message where the message has
    // one, else that of the window or the command that showed it.
    void messageBoxesOpenThePageOfWhatAsked()
    {
        helpkeytest::Started s("German");
        QVERIFY(s.box.App().OpenDocumentFile(testenv::DataPath("TX1042.kmp")));
        s.doc().SetModifiedFlag(true);
        helpkeytest::RealMessageBoxes boxes;
        QString shown;
        // The port did not open: the serial port's page, whatever command asked.
        helpkeytest::whenModalPressF1(s, shown, CHelpPages::kSerialPort);
        QVERIFY(s.frame().RunCommand(ID_DOWNLOAD_CHECKED));
        QCOMPARE(shown, QStringLiteral("QMessageBox"));
        // The save question of File > New: the file commands' page.
        shown.clear();
        helpkeytest::whenModalPressF1(s, shown, CHelpPages::kMainWindow, "file");
        QVERIFY(s.frame().RunCommand(ID_FILE_NEW));
        QCOMPARE(shown, QStringLiteral("QMessageBox"));
        QVERIFY(s.doc().IsModified());
        // The same question on closing the window, which no command asks.
        shown.clear();
        helpkeytest::whenModalPressF1(s, shown, CHelpPages::kMainWindow, "file");
        QVERIFY(!s.frame().close());
        QCOMPARE(shown, QStringLiteral("QMessageBox"));
        // Over a window that names its page: that window's page.
        CConfigureDialog options(s.doc(), &s.frame());
        options.show();
        options.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&options));
        shown.clear();
        helpkeytest::whenModalPressF1(s, shown, CHelpPages::kProgramOptions);
        ShowMessage(IDS_FILE_EMPTY, MsgIcon::Warning, MsgButtons::Ok, "x.kmp");
        QCOMPARE(shown, QStringLiteral("QMessageBox"));
        s.doc().SetModifiedFlag(false);
    }

    // Every message that names a page opens it at its section, in every
    // language: the port's, the program check's and the checks before
    // saving and sending, each where what it refuses is put right.
    void everyMessageThatNamesAPageOpensIt_data() { languages_data(); }
    void everyMessageThatNamesAPageOpensIt()
    {
        QFETCH(QString, language);
        helpkeytest::Started s(language);
        helpkeytest::RealMessageBoxes boxes;
        QVERIFY(CHelpPageTable::MessagePages().size() > 30);
        for (const CHelpPageTable::MessagePage &page : CHelpPageTable::MessagePages()) {
            QString shown;
            helpkeytest::whenModalPressF1(
                s,
                shown,
                page.page,
                QString::fromLatin1(page.section.data(), qsizetype(page.section.size())));
            ShowMessage(page.message, MsgIcon::Warning, MsgButtons::Ok, "x");
            QVERIFY2(shown == QStringLiteral("QMessageBox"),
                     qPrintable(QString::number(page.message)));
        }
    }

    // A program saved without a fixture name, opened: its message leads to
    // the fixture name of the program options, not to the main window, and
    // the program check's to what the check asks.
    void theMissingFixtureNameLeadsToTheProgramOptions()
    {
        helpkeytest::Started s("English");
        std::string program = apptest::readFile(testenv::DataPath("TX1042.kmp"));
        const size_t fixture = program.find("ADAPTER 12");
        QVERIFY(fixture != std::string::npos);
        program.erase(fixture, std::strlen("ADAPTER 12"));
        QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("NOFIXTURE.kmp")).toStdString();
        std::ofstream(path, std::ios::binary) << program;
        helpkeytest::RealMessageBoxes boxes;
        QString fixtureMessage, checkMessage;
        helpkeytest::whenModalPressF1(s, fixtureMessage, CHelpPages::kProgramOptions, "fixture");
        helpkeytest::whenModalPressF1(s, checkMessage, CHelpPages::kSendProgram, "program");
        QVERIFY(s.box.App().OpenDocumentFile(path));
        QCOMPARE(fixtureMessage, QStringLiteral("QMessageBox"));
        QCOMPARE(checkMessage, QStringLiteral("QMessageBox"));
        QVERIFY(s.doc().m_strFixture.empty());
    }

    // The compensation question of a trial measurement, asked while the
    // port is open, opens its section of the compensation page.
    void theCompensationQuestionOpensItsSection()
    {
        CKMSeriesSim sim("KM4100");
        sim.Start();
        helpkeytest::Started s("Italian", sim.SlavePath());
        s.box.clock.Watch(sim);
        QVERIFY(s.doc().m_TestContainer.AddTestFromLine(
            "R", "R, VA, M, P1, P2, 1.0000, 10.000, 20.000, **********", 0));
        CTestObject *step = s.doc().m_TestContainer.GetTest(0, 0);
        std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create("R", &s.frame());
        QVERIFY(step && dialog->Open(&s.doc(), step));
        QVERIFY(step->GetCompensationNeeds() != 0);
        TheApp().m_bMeasureCompensation = true;
        QString shown;
        helpkeytest::whenModalPressF1(s, shown, CHelpPages::kCompensation, "question");
        CTestDialog::TrialReading reading;
        dialog->RunTrial("R,M,1,2", reading);
        QCOMPARE(shown, QStringLiteral("CCompensateDialog"));
        s.box.clock.Unwatch(sim);
    }

    // Where no browser opens a page, the user learns which file to open by
    // hand: when the program's opener fails at once, when there is no opener
    // on the desktop, and when the desktop's opener finds no browser.
    void withoutABrowserAMessageNamesThePagesFile()
    {
        helpkeytest::Started s("German");
        const QString page
            = QStringLiteral(TESSEL_HELP_BUILD_DIR "/German/") + CHelpPages::kPrinting.data();
        const auto namesThePage = [&](const ScriptedMessageService &messages) {
            QCOMPARE(messages.Ids(), std::vector<int>{IDS_HELP_NOT_OPENED});
            const std::string extra = messages.Messages().front().extra;
            QCOMPARE(QFileInfo(QString::fromStdString(extra)).canonicalFilePath(),
                     QFileInfo(page).canonicalFilePath());
            // In the user's language, with the file in it.
            const std::string text = MessageText(IDS_HELP_NOT_OPENED, extra);
            QVERIFY(text.find("Browser") != std::string::npos);
            QVERIFY(text.find(extra) != std::string::npos);
        };
        s.box.App().m_openUrl = [&](const QUrl &url) {
            s.opened << url;
            return false;
        };
        s.box.App().WinHelp(ID_FILE_PRINT);
        QCOMPARE(s.opened.size(), 1);
        namesThePage(s.box.messages);

        // The program's own opener: no opener on the PATH, and the platform
        // (offscreen) opens nothing.
        s.box.App().m_openUrl = nullptr;
        helpkeytest::OwnPath path;
        {
            helpkeytest::AwaitedMessages messages;
            s.box.App().WinHelp(ID_FILE_PRINT);
            namesThePage(messages);
        }
        // The desktop's opener gives up: no program is set up for the page.
        const QString given = path.Folder() + QStringLiteral("/given");
        path.Program(QStringLiteral("xdg-open"),
                     "echo \"$1\" > '" + QFile::encodeName(given) + "'; exit 3");
        helpkeytest::AwaitedMessages messages;
        s.box.App().WinHelp(ID_FILE_PRINT);
        QVERIFY(messages.Wait(30));
        namesThePage(messages);
        QCOMPARE(
            QUrl(QString::fromUtf8(apptest::readFile(given.toStdString())).trimmed()).toLocalFile(),
            QString::fromStdString(messages.Messages().front().extra));
    }

    // The opener gives up while a conversation runs the waiting events: the
    // message is held until the conversation is over, then names the file.
    void aPageNotOpenedDuringAConversationIsToldAfterIt()
    {
        CKMSeriesSim sim("KM4100");
        sim.Start();
        helpkeytest::Started s("English", sim.SlavePath());
        s.box.clock.Watch(sim);
        s.box.App().m_openUrl = [](const QUrl &) { return false; };
        bool insideTheWait = false;
        QTimer::singleShot(0, [&] {
            insideTheWait = CConversationGate::IsRunning();
            s.box.App().WinHelp(ID_FILE_PRINT);
        });
        {
            TesselLink link;
            QVERIFY(link.Open());
            std::string model;
            QVERIFY(link.GetModel(model));
            link.Close();
            QCoreApplication::sendPostedEvents();
            QVERIFY(s.box.messages.Ids().empty());
        }
        QVERIFY(insideTheWait);
        QVERIFY(s.box.messages.Ids().empty());
        // Queued when the link let go: no timer looks.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(s.box.messages.Ids(), std::vector<int>{IDS_HELP_NOT_OPENED});
        QVERIFY(s.box.messages.Messages().front().extra.find(CHelpPages::kPrinting)
                != std::string::npos);
        s.box.clock.Unwatch(sim);
    }
};

TESSEL_QTEST_MAIN(HelpKeyTest)
#include "HelpKeyTest.moc"
