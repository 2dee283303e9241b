// Start-up, settings and shut-down of the application.
#include "AppSandbox.h"

#include "AppTestSupport.h"
#include "CommsDialog.h"
#include "CompensateDialog.h"
#include "DialogText.h"
#include "Document.h"
#include "InstrumentSim.h"
#include "KMSeriesSim.h"
#include "LanguagePack.h"
#include "LinkCommands.h"
#include "PrefsDialog.h"
#include "ProgramEditDialog.h"
#include "ProgramPane.h"
#include "ProgramTab.h"
#include "QtTestMain.h"
#include "StringIds.h"
#include "TestEnvironment.h"
#include "TesterModels.h"
#include "View.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

#include <cstdio>

using apptest::Sandbox;

namespace tesselapptest {
// Settings text for a sandbox: the language and port sections from SettingsText, then
// [Preferences] with Measure Compensation off, then `extra` as given. Keys in `extra` without a
// section heading of their own would land in [Preferences], which is why the caller that adds
// sources starts `extra` with [External Sources].
std::string iniWith(const std::string &language, const std::string &port, const char *extra = "")
{
    return apptest::SettingsText(language, port) + "[Preferences]\nMeasure Compensation=0\n"
           + extra;
}
// A port path that cannot open, so start-up shows IDS_PORT_NOT_OPENED once. Tests that start on it
// plan one IDOK to answer that message.
constexpr const char *kNoPort = "/nonexistent/ttyTESSEL";

// The program of aPortTakenByOkOutlivesAKill: starts the application in a
// sandbox (under the TMPDIR its parent gives), takes the simulator's port in
// Settings > Serial Port with OK, writes "taken", the port and the settings
// file's path on its output, and waits on its input until it is killed.
// The Serial Port window, when it opens, takes `port` typed and OK.
void typePortWhenAsked(const std::string &port)
{
    // The port is captured by value because the handler runs later, when the Serial Port window
    // opens, after this function has returned. A captured reference would by then point at a
    // finished argument.
    apptest::WhenModal([port](QDialog &dialog) {
        // The handler treats the next modal dialog as the Serial Port window, so this must be set
        // just before the command that opens it.
        auto &comms = static_cast<CCommsDialog &>(dialog);
        // The port list is editable, so the path is set as its text; a port the list does not
        // offer, such as a simulator's pseudo-terminal, is taken the same way.
        comms.control<QComboBox>(CCommsDialog::kPortList)
            ->setEditText(QString::fromStdString(port));
        // Control 1 is clicked as the window's OK, which takes the typed port.
        comms.control<QPushButton>(1)->click();
    });
}

// Runs in a child process, so it builds its own QApplication and sandbox. It returns 1 on any
// failure before printing, and the parent then finds no "taken" line and reports what the child
// said.
int takePortAndWait(int argc, char **argv)
{
    QApplication application(argc, argv);
    CInstrumentSim sim;
    if (!sim.Start())
        return 1;
    Sandbox box;
    // Started on the port that does not open, so the one start-up message is answered by the
    // planned IDOK.
    box.WriteIni(iniWith("English", kNoPort));
    box.messages.Plan({IDOK});
    if (!box.Start())
        return 1;
    const std::string port = sim.SlavePath();
    typePortWhenAsked(port);
    // Refreshes the commands' state before ID_COM_PORT is run. RunCommand failing, or the port not
    // becoming the app's port, ends the child with 1.
    box.App().MainFrame()->UpdateCommandUI();
    if (!box.App().MainFrame()->RunCommand(ID_COM_PORT) || box.App().m_strComPort != port)
        return 1;
    // One tab-separated line: the parent splits it into exactly three fields, "taken", the port
    // and the settings file's path, e.g. "taken\t/dev/pts/4\t<folder>/...ini".
    std::printf("taken\t%s\t%s\n", port.c_str(), box.IniPath().c_str());
    // Standard output to a pipe is buffered; without the flush the parent's read would see nothing
    // and time out.
    std::fflush(stdout);
    // Blocks on standard input, which the parent never writes, so the child stays alive until it
    // is killed and never reaches a normal shut-down.
    std::getchar();
    return 0;
}
// Registers the child's entry point under the argument aPortTakenByOkOutlivesAKill starts this
// binary with; the constant exists only so that registration runs at static initialisation.
[[maybe_unused]] const bool kChildRegistered
    = qtestmain::Register("TesselAppTestPortChild", &takePortAndWait);
} // namespace tesselapptest

class TesselAppTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCopiesTheSeedAndKeepsItsLanguageForTheNextStart()
    {
        // The settings text given to the Sandbox itself is the seed the first start copies, unlike
        // WriteIni in the other tests, which writes the settings file directly.
        Sandbox box(tesselapptest::iniWith("German",
                                           tesselapptest::kNoPort,
                                           "[External Sources]\nSource1=SRC,1,2,3,4,5,C,1,20,1\n"));
        box.messages.Plan({IDOK});
        QVERIFY(box.Start());
        CTesselApp &app = box.App();
        // This start speaks English; port, preference and sources came from the copy.
        QCOMPARE(app.m_strLanguage, std::string("English"));
        QCOMPARE(app.m_strComPort, std::string(tesselapptest::kNoPort));
        QCOMPARE(app.m_bMeasureCompensation, false);
        QCOMPARE(app.GetDocument()->m_arExternalSources.size(), size_t(2));
        // The only message is the port one, answered by the planned IDOK.
        QCOMPARE(box.messages.Ids(), std::vector<int>{IDS_PORT_NOT_OPENED});
        box.Stop();
        // After shut-down the settings file holds the seed's German although this run spoke
        // English.
        QVERIFY(box.Ini().find("Dll=German") != std::string::npos);

        // The next start takes the copied language.
        QVERIFY(box.Start());
        QCOMPARE(box.App().m_strLanguage, std::string("German"));
        QCOMPARE(box.App().m_strHelpDir, box.Folder() + "/app/Help/German/");
        box.Stop();
        // The German start loaded German into the process-wide pack; English is restored so later
        // tests read their texts in English.
        testenv::LoadEnglish();
    }

    // No seed and no settings file: the start runs on built-in defaults, port COM1, compensation
    // on, the default tester model, and Stop writes each of them.
    void firstStartWithoutSeedUsesTheDefaultsAndWritesThemAtShutDown()
    {
        Sandbox box;
        box.messages.Plan({IDOK});
        QVERIFY(box.Start());
        QCOMPARE(box.App().m_strLanguage, std::string("English"));
        QCOMPARE(box.App().m_strComPort, std::string("COM1"));
        QCOMPARE(box.App().m_bMeasureCompensation, true);
        QCOMPARE(box.App().m_strTesterType, std::string(CTesterModels::kDefault));
        box.Stop();
        const std::string ini = box.Ini();
        QVERIFY(ini.find("COM Port=COM1") != std::string::npos);
        QVERIFY(ini.find("Measure Compensation=1") != std::string::npos);
        QVERIFY(ini.find("Dll=English") != std::string::npos);
    }

    // Rows for the language match: the stored value is searched for a language name,
    // case-sensitively, English before Italian. "ItalianEnglish" holds both and gives English;
    // "italian" holds neither in that case and falls to English, as does an empty value.
    void languageIsChosenByTheTextItHolds_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German inside a longer text") << "german_German_pack"
                                                     << "German";
        QTest::newRow("lower case selects nothing") << "italian"
                                                    << "English";
        QTest::newRow("English wins over Italian") << "ItalianEnglish"
                                                   << "English";
        QTest::newRow("Italian") << "Italian"
                                 << "Italian";
        QTest::newRow("empty key in an existing file") << ""
                                                       << "English";
    }

    void languageIsChosenByTheTextItHolds()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        Sandbox box;
        box.WriteIni(tesselapptest::iniWith(stored.toStdString(), tesselapptest::kNoPort));
        QVERIFY(box.Start());
        // The language names what the app chose, not the raw stored text.
        QCOMPARE(QString::fromStdString(box.App().m_strLanguage), chosen);
        // The pack of that language is the one in use.
        QCOMPARE(QString::fromStdString(LoadString(IDS_MENU_SETTINGS)),
                 chosen == "German"    ? QStringLiteral("&Einstellungen")
                 : chosen == "Italian" ? QStringLiteral("&Impostazioni")
                                       : QStringLiteral("Setti&ngs"));
        box.Stop();
        // Shut-down writes the chosen name alone, so "german_German_pack" comes back as
        // "Dll=German" followed by a newline.
        QVERIFY(box.Ini().find("Dll=" + chosen.toStdString() + "\n") != std::string::npos);
        testenv::LoadEnglish();
    }

    // A planted Languages folder in the current directory maps the File menu's id to "PLANTED";
    // the start must ignore it and read the packs under the program folder.
    void packsComeFromTheProgramFolderNeverFromTheCurrentOne()
    {
        Sandbox box;
        box.WriteIni(tesselapptest::iniWith("English", tesselapptest::kNoPort));
        // A folder of look-alikes to start from.
        const std::string here = box.Folder() + "/here";
        std::filesystem::create_directories(here + "/Languages");
        apptest::writeFile(here + "/Languages/English.txt",
                           std::to_string(IDS_MENU_FILE) + "\tPLANTED\n");
        const std::filesystem::path before = std::filesystem::current_path();
        // The current directory is restored before QVERIFY, because a failing QVERIFY returns at
        // once and would leave later tests in the planted folder.
        std::filesystem::current_path(here);
        const bool started = box.Start();
        std::filesystem::current_path(before);
        QVERIFY(started);
        QCOMPARE(LoadString(IDS_MENU_FILE), std::string("&File"));
        QCOMPARE(box.App().m_strLanguagesPath, box.Folder() + "/app/Languages");
        box.Stop();
    }

    // The port OK takes in Settings > Serial Port is in the settings file at
    // once: the program killed right after it (no shut-down) has kept it.
    void aPortTakenByOkOutlivesAKill()
    {
        // The child's sandbox is made under TMPDIR, set here to a folder removed when this test
        // ends.
        QTemporaryDir folder;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", folder.path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"TesselAppTestPortChild"});
        QByteArray said;
        // Reads until a whole line has arrived, or until 60 seconds pass with no output, which
        // ends the loop with whatever was read.
        while (!said.contains('\n') && child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        // Skips anything printed before "taken\t"; trimmed drops the line's newline so the third
        // field is the bare path.
        const QList<QByteArray> fields = said.mid(said.indexOf("taken\t")).trimmed().split('\t');
        QVERIFY2(fields.size() == 3 && fields[0] == "taken",
                 (said + child.readAllStandardError()).constData());
        child.kill();
        QVERIFY(child.waitForFinished(30000));
        // A kill gives CrashExit, showing the child never shut down, so only the write at OK can
        // have put the port in the file.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // The port is matched with its trailing newline so a longer port that merely starts with
        // it does not pass.
        const std::string ini = apptest::readFile(fields[2].toStdString());
        QVERIFY2(ini.find("COM Port=" + fields[1].toStdString() + "\n") != std::string::npos,
                 ini.c_str());
    }

    // The compensation preference, taken by the preferences' OK or by the
    // question's "do not ask again", is in the settings file before shut-down.
    void theCompensationPreferenceIsWrittenWhenItIsTaken()
    {
        Sandbox box;
        box.WriteIni(tesselapptest::iniWith("English", tesselapptest::kNoPort));
        box.messages.Plan({IDOK});
        QVERIFY(box.Start());
        // Replaces running the preferences window: the hook clicks Defaults, then control 1 as OK,
        // and returns the window's result.
        box.App().m_runDialog = [](QDialog &dialog) {
            auto &prefs = static_cast<CPrefsDialog &>(dialog);
            prefs.control<QPushButton>(CPrefsDialog::kDefaultsButtonId)->click();
            prefs.control<QPushButton>(1)->click();
            return prefs.result();
        };
        box.App().OnPreferences();
        // The settings began with compensation 0; Defaults then OK turns it on, and the file
        // already holds 1 before any shut-down.
        QVERIFY(box.Ini().find("Measure Compensation=1\n") != std::string::npos);
        {
            CCompensateDialog question;
            // The zero-delay timer fires once Ask runs its event loop; tied to the question, it is
            // dropped if the question is gone first.
            QTimer::singleShot(0, &question, [&question] {
                question.control<QPushButton>(CCompensateDialog::kDontAskAgain)->click();
            });
            // "Do not ask again" answers the question without compensation and turns the
            // preference off, written at once.
            QVERIFY(question.Ask() == CCompensateDialog::Answer::Without);
        }
        QVERIFY(!box.App().m_bMeasureCompensation);
        QVERIFY(box.Ini().find("Measure Compensation=0\n") != std::string::npos);
        // The port as start-up read it: nothing else changed.
        QVERIFY(box.Ini().find(std::string("COM Port=") + tesselapptest::kNoPort + "\n")
                != std::string::npos);
        box.Stop();
    }

    void aPortPathLongerThanSevenCharactersIsKept()
    {
        // A long by-id path is read from the settings and written back whole.
        const std::string port = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A600xyz-if00-port0";
        Sandbox box;
        box.WriteIni(tesselapptest::iniWith("English", port));
        QVERIFY(box.Start());
        QCOMPARE(box.App().m_strComPort, port);
        box.Stop();
        QVERIFY(box.Ini().find("COM Port=" + port + "\n") != std::string::npos);
    }

    void printHeaderLongerThanFortyCharactersIsNoHeader_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("header");
        // Forty characters is the longest header kept; the row with forty-one keeps none, and no
        // stored value gives none.
        const QString forty(40, QLatin1Char('H'));
        QTest::newRow("40 characters") << forty << forty;
        QTest::newRow("41 characters") << forty + "X" << QString();
        QTest::newRow("none") << QString() << QString();
    }

    void printHeaderLongerThanFortyCharactersIsNoHeader()
    {
        QFETCH(QString, stored);
        QFETCH(QString, header);
        Sandbox box;
        box.WriteIni(tesselapptest::iniWith("English", tesselapptest::kNoPort));
        // The print header lives in a separate QSettings application, not in the settings file;
        // the "none" row stores no key at all.
        if (!stored.isEmpty())
            QSettings(CTesselApp::kOrganisation, CTesselApp::kPrintHeaderApplication)
                .setValue(CTesselApp::kPrintHeaderKey, stored);
        QVERIFY(box.Start());
        QCOMPARE(QString::fromStdString(box.App().m_szPrintHeader), header);
        box.Stop();
    }

    void aFailedCommandLineOpenEndsStartUpAndLeavesTheSettingsAlone()
    {
        Sandbox box;
        const std::string settings = tesselapptest::iniWith("German", "/dev/ttyUSB7");
        box.WriteIni(settings);
        const std::string missing = box.Folder() + "/missing.kmp";
        // A missing file named on the command line ends start-up: Start returns false.
        QVERIFY(!box.Start({QString::fromStdString(missing)}));
        // The reader said why; nothing after the command line ran.
        const auto &shown = box.messages.Messages();
        // The file reader's message names the missing path as its extra text.
        QVERIFY(std::any_of(
            shown.begin(), shown.end(), [&](const auto &m) { return m.extra == missing; }));
        // The port was never tried, so the last message is not the port's.
        QVERIFY(box.messages.Ids().back() != IDS_PORT_NOT_OPENED);
        box.Stop();
        // The settings file is byte for byte as written, German and /dev/ttyUSB7 included, and the
        // profile holds no keys, so nothing was saved at shut-down.
        QCOMPARE(box.Ini(), settings);
        QVERIFY(QSettings(CTesselApp::kOrganisation, CTesselApp::kProfileApplication)
                    .allKeys()
                    .isEmpty());
        testenv::LoadEnglish();
    }

    void switchesAreReadBeforeAnythingOpens_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("problem");
        using S = CTesselApp::Switches;
        // Verdict rows: Run, Help or Wrong, with the problem text. Help wins even after a file;
        // "--" ends the switches, so "-odd.kmp" counts as a file; each print switch spelling takes
        // the following name.
        QTest::newRow("none") << QStringList{} << int(S::Run) << "";
        QTest::newRow("a file") << QStringList{"TX1042.kmp"} << int(S::Run) << "";
        QTest::newRow("print switches")
            << QStringList{"-p", "A.kmp", "--print", "B.kmp", "/p", "C.kmp"} << int(S::Run) << "";
        QTest::newRow("quit after start") << QStringList{"--quit-after-start"} << int(S::Run) << "";
        QTest::newRow("--help") << QStringList{"--help"} << int(S::Help) << "";
        QTest::newRow("-h after a file") << QStringList{"A.kmp", "-h"} << int(S::Help) << "";
        QTest::newRow("unknown") << QStringList{"--frobnicate"} << int(S::Wrong)
                                 << "tessel: unknown option --frobnicate";
        QTest::newRow("print without a file") << QStringList{"--print"} << int(S::Wrong)
                                              << "tessel: the option --print needs a file name";
        QTest::newRow("after --, a file") << QStringList{"--", "-odd.kmp"} << int(S::Run) << "";
    }

    void switchesAreReadBeforeAnythingOpens()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, verdict);
        QFETCH(QString, problem);
        // The English pack is loaded first, as the rows' problem texts are in English.
        QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English"));
        std::string said;
        QCOMPARE(int(CTesselApp::ReadSwitches(arguments, said)), verdict);
        QCOMPARE(QString::fromStdString(said), problem);
    }

    void helpAndWrongSwitchesEndStartUpWithNoWindow_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("help") << "--help" << 0;
        QTest::newRow("unknown") << "--frobnicate" << 2;
    }

    void helpAndWrongSwitchesEndStartUpWithNoWindow()
    {
        QFETCH(QString, argument);
        QFETCH(int, exitCode);
        Sandbox box;
        box.WriteIni(tesselapptest::iniWith("English", tesselapptest::kNoPort));
        // The switch comes before a file that exists, so the end of start-up is owed to the switch
        // alone.
        QVERIFY(!box.Start({argument, QString::fromStdString(testenv::DataPath("TX1042.kmp"))}));
        // Help ends with 0, a wrong switch with 2, and neither builds a main window or document.
        QCOMPARE(box.App().m_nCommandLineExit, exitCode);
        QVERIFY(!box.App().MainFrame());
        QVERIFY(!box.App().GetDocument());
        // Not even the port was tried.
        QVERIFY(box.messages.Ids().empty());
    }

    void theProgramPrintsItsUsageAndEndsWithItsCode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "--print FILE";
        QTest::newRow("unknown switch")
            << QStringList{"--frobnicate"} << 2 << "tessel: unknown option --frobnicate";
        QTest::newRow("unknown switch with accents")
            << QStringList{"--größe"} << 2 << "tessel: unknown option --größe";
    }

    // Runs the real program, its data and configuration folders pointed at an empty temporary
    // folder, to see its output and exit code as a user would.
    void theProgramPrintsItsUsageAndEndsWithItsCode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.path());
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TESSEL_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        // Help goes to standard output with code 0; a wrong switch goes to standard error with
        // code 2. The accented row shows the argument comes back intact through UTF-8.
        QVERIFY2((exitCode == 0 ? out : err).contains(said), qPrintable(out + err));
        // Every switch there is, in the usage.
        for (const char *option : {"--print", "--quit-after-start", "--help"})
            QVERIFY((exitCode == 0 ? out : err).contains(QLatin1String(option)));
        // Nothing was written for a start that opened nothing.
        QVERIFY(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void anEmptyProgramFileIsReportedAndEndsStartUp()
    {
        Sandbox box;
        box.WriteIni(tesselapptest::iniWith("English", tesselapptest::kNoPort));
        const std::string empty = box.Folder() + "/EMPTY.kmp";
        apptest::writeFile(empty, "");
        box.messages.Plan({IDOK});
        // Start ends on the empty file before the port is tried, so IDS_FILE_EMPTY is the only
        // message, answered by the planned IDOK.
        QVERIFY(!box.Start({QString::fromStdString(empty)}));
        QCOMPARE(box.messages.Ids(), std::vector<int>{IDS_FILE_EMPTY});
        box.Stop();
    }

    void aFileOnTheCommandLineOpensAndJoinsTheRecentFiles()
    {
        Sandbox box;
        box.WriteIni(tesselapptest::iniWith("English", tesselapptest::kNoPort));
        box.messages.Plan({IDOK});
        const std::string file = testenv::DataPath("TX1042.kmp");
        QVERIFY(box.Start({QString::fromStdString(file)}));
        Document &doc = *box.App().GetDocument();
        QCOMPARE(doc.GetPathName(), file);
        QVERIFY(doc.m_TestContainer.GetTotalCount() > 0);
        QVERIFY(!doc.IsModified());
        // The title names the part and the full path of the file opened.
        QCOMPARE(
            box.App().MainFrame()->windowTitle(),
            QStringLiteral("Part: TX1042, File: %1 - Tessel").arg(QString::fromStdString(file)));
        box.Stop();
        // After shut-down the file opened at start is first in the recent files.
        QCOMPARE(QSettings(CTesselApp::kOrganisation, CTesselApp::kProfileApplication)
                     .value("Recent File List/File1")
                     .toString()
                     .toStdString(),
                 file);
    }

    void noInstrumentShowsMessage115OnceAndKeepsTheKM7100()
    {
        Sandbox box;
        box.WriteIni(tesselapptest::iniWith("English", tesselapptest::kNoPort));
        box.messages.Plan({IDOK});
        QVERIFY(box.Start());
        QCOMPARE(box.messages.Ids(), std::vector<int>{IDS_PORT_NOT_OPENED});
        QCOMPARE(box.App().m_strTesterType, std::string(CTesterModels::kDefault));
        // No instrument answered, so the link is left free and the default model stays.
        QVERIFY(!box.App().m_bLinkBusy);
        box.Stop();
    }

    void startUpIdentifiesTheInstrumentOnTheSimulator_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("identified");
        QTest::newRow("KM4100") << "KM4100" << true << "KM4100";
        QTest::newRow("KMe") << "KMe" << true << "KMe";
        // An instrument that does not answer counts as the KM7100.
        QTest::newRow("silent instrument") << "KM2100" << false << "KM7100";
    }

    void startUpIdentifiesTheInstrumentOnTheSimulator()
    {
        QFETCH(QString, model);
        QFETCH(bool, answers);
        QFETCH(QString, identified);
        Sandbox box;
        CKMSeriesSim sim(model.toStdString());
        QVERIFY(sim.Start());
        // Both identity flags follow the row's `answers`: a silent row answers neither.
        sim.AnswerIdentity(answers, answers);
        box.clock.Watch(sim);
        box.WriteIni(tesselapptest::iniWith("English", sim.SlavePath()));
        QVERIFY(box.Start());
        QCOMPARE(QString::fromStdString(box.App().m_strTesterType), identified);
        QVERIFY(box.messages.Ids().empty());
        QVERIFY(!box.App().m_bLinkBusy);
        box.Stop();
        box.clock.Unwatch(sim);
    }

    // A port taken in Settings > Serial Port has its instrument identified as
    // at start-up: the tester type, and the lists the program pane shows,
    // follow the model on it; a silent instrument counts as the KM7100, and
    // nothing is said of it, as at start-up.
    void choosingAPortLearnsTheModelOnIt_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("learned");
        QTest::newRow("KM4100") << "KM4100" << true << "KM7100"
                                << "KM4100";
        QTest::newRow("KMe") << "KMe" << true << "KM7100"
                             << "KMe";
        // The silent row starts from KMe, not the KM7100, so learning the KM7100 shows as tab 1
        // appearing.
        QTest::newRow("silent instrument") << "KM4100" << false << "KMe"
                                           << "KM7100";
    }

    void choosingAPortLearnsTheModelOnIt()
    {
        QFETCH(QString, model);
        QFETCH(bool, answers);
        QFETCH(QString, before);
        QFETCH(QString, learned);
        Sandbox box;
        box.WriteIni(tesselapptest::iniWith("English", tesselapptest::kNoPort));
        box.messages.Plan({IDOK});
        QVERIFY(box.Start());
        box.messages.Clear();
        CTesselApp &app = box.App();
        // The model before the port is set and the views updated so the pane's tabs match it; tab
        // 1 is shown only for the KM7100.
        app.m_strTesterType = before.toStdString();
        app.MainFrame()->UpdateAllViews();
        auto *pane
            = static_cast<CProgramEditDialog *>(app.MainFrame()->GetView().ProgramPane().widget());
        QCOMPARE(pane->Tabs()->isTabVisible(1), before.toStdString() == CTesterModels::kKM7100);

        CKMSeriesSim sim(model.toStdString());
        QVERIFY(sim.Start());
        sim.AnswerIdentity(answers, answers);
        box.clock.Watch(sim);
        const std::string port = sim.SlavePath();
        tesselapptest::typePortWhenAsked(port);
        // As in the child, the commands' state is refreshed before running the port command.
        app.MainFrame()->UpdateCommandUI();
        QVERIFY(app.MainFrame()->RunCommand(ID_COM_PORT));
        QCOMPARE(app.m_strComPort, port);
        QCOMPARE(QString::fromStdString(app.m_strTesterType), learned);
        QVERIFY(box.messages.Ids().empty());
        QVERIFY(!app.IsLinkBusy());
        // Tab 1 follows the learned model, as it followed the earlier one.
        QCOMPARE(pane->Tabs()->isTabVisible(1), learned.toStdString() == CTesterModels::kKM7100);
        // The status bar says which model answered on the port, or that none did.
        QCOMPARE(app.MainFrame()->StatusText(),
                 answers ? QStringLiteral("The instrument on %1 is a %2.")
                               .arg(QString::fromStdString(port), learned)
                         : QStringLiteral("No instrument answers on %1: the program applies the "
                                          "rules of the KM7100.")
                               .arg(QString::fromStdString(port)));
        box.Stop();
        box.clock.Unwatch(sim);
    }

    // A port that opened in the Serial Port window but not for the link
    // (taken meanwhile): the status says the program keeps the model it
    // had, in the user's language.
    void aPortThatDoesNotOpenKeepsTheModel()
    {
        // German is loaded so the report is checked in the user's language; the app is reset so
        // the KM2100 set next is the only model state.
        QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "German"));
        testenv::ResetApp();
        TheApp().m_strTesterType = CTesterModels::kKM2100;
        QCOMPARE(dialogtext::fromAnsi(CLinkCommands::IdentityReport(
                     CLinkCommands::Identified::PortNotOpened, "/dev/ttyUSB9")),
                 QString::fromUtf8("Die serielle Schnittstelle /dev/ttyUSB9 ließ sich nicht "
                                   "öffnen: Das Programm behält die Regeln des KM2100 bei."));
        // Reset and English again, so later tests start without the KM2100 or German.
        testenv::ResetApp();
        testenv::LoadEnglish();
    }

    void shutDownWritesBackWhatTheUserChanged()
    {
        Sandbox box;
        // The settings file has a comment line and an [Other] section the app does not use, to see
        // what shut-down keeps.
        box.WriteIni("; kept\n" + tesselapptest::iniWith("English", tesselapptest::kNoPort)
                     + "[Other]\nKey=1\n");
        QVERIFY(box.Start());
        box.App().m_strComPort = "/dev/ttyACM0";
        box.App().m_bMeasureCompensation = true;
        box.Stop();
        // The comment, the section order and [Other] are kept; only the changed values differ: COM
        // Port from the port that does not open to /dev/ttyACM0, compensation from 0 to 1.
        QCOMPARE(box.Ini(),
                 std::string("; kept\n[Language]\nDll=English\n[Serial Communications]\n"
                             "COM Port=/dev/ttyACM0\n[Preferences]\nMeasure Compensation=1\n"
                             "[Other]\nKey=1\n"));
    }
};

TESSEL_QTEST_MAIN(TesselAppTest)
#include "TesselAppTest.moc"
