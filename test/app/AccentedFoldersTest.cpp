// Files in a folder whose name holds letters beyond ASCII ("Prüfungen é"),
// chosen through the program's real file windows: saved, opened back, listed
// among the recent files, named in the window title and in messages, and
// taken by the firmware, self-test and results windows.
#include "AppTestSupport.h"
#include "SampleApp.h"

#include "AppContext.h"
#include "DialogText.h"
#include "FirmwareCommands.h"
#include "FirmwareTestSupport.h"
#include "KM7100FirmwareSim.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestResultsDialog.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <filesystem>

namespace accentedfolderstest {

// The folder's name as the file system holds it (UTF-8).
const std::string kFolderName = "Pr\xC3\xBC"
                                "fungen \xC3\xA9";
// A program file whose title no part name can hold.
const std::string kProgramName = "Pr\xC3\xBC"
                                 "fung \xC3\xA9.kmp";

QString shown(const std::string &path)
{
    return QString::fromUtf8(path.c_str());
}

// What a message box shows for message `m`.
QString shownText(const ScriptedMessageService::Shown &m)
{
    return dialogtext::fromAnsi(MessageText(m.id, m.extra));
}

// What the next file window offers, and the user's answer: in `folder`
// (none: where the window stands) the name `name` typed, as a user would
// (none: the name offered).
struct Choice
{
    QString picture; // the window as offered, saved under this name when given
    QString offeredFolder;
    QString offeredName;
};

void chooseIn(Choice &choice, const QString &folder, const QString &name)
{
    apptest::WhenModal([&choice, folder, name](QDialog &dialog) {
        auto *files = qobject_cast<QFileDialog *>(&dialog);
        QVERIFY(files);
        auto *edit = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        choice.offeredFolder = files->directory().absolutePath();
        choice.offeredName = edit->text();
        if (!choice.picture.isEmpty())
            apptest::SaveScreenshot(dialog, choice.picture);
        if (!folder.isEmpty())
            files->setDirectory(folder);
        if (!name.isEmpty())
            apptest::ChooseFileNamed(*files, name);
        else
            QMetaObject::invokeMethod(files, "accept");
    });
}

// The application on a simulated KM4100, with a program in the accented
// folder; started with no file.
struct App : apptest::SampleApp
{
    App()
        : SampleApp("KM4100")
    {
        std::filesystem::create_directory(folder);
        std::filesystem::copy_file(file, program);
    }
    ~App() { apptest::ForgetModal(); }

    bool Start(const QStringList &arguments = {})
    {
        if (!box.Start(arguments))
            return false;
        box.messages.Clear();
        return true;
    }
    bool Run(int id)
    {
        frame().UpdateCommandUI();
        return frame().RunCommand(id);
    }
    QString Title() { return frame().windowTitle(); }
    // The window title of a program saved or opened as `path`.
    QString PartTitle(const QString &partName, const std::string &path)
    {
        return dialogtext::packText(IDS_TITLE_PART) + ": " + partName + ", "
               + dialogtext::packText(IDS_TITLE_FILE) + ": " + shown(path) + " - "
               + dialogtext::packText(IDS_APP_TITLE);
    }

    const std::string folder = box.Folder() + "/" + kFolderName;
    const std::string program = folder + "/" + kProgramName;
};

} // namespace accentedfolderstest

class AccentedFoldersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::LoadEnglish(); }
    void cleanup() { testenv::ResetApp(); }

    void aProgramThereOpensAtStartUpAndThroughFileOpen()
    {
        using namespace accentedfolderstest;
        App a;
        QVERIFY(a.Start({shown(a.program)}));
        QVERIFY(a.box.messages.Ids().empty());
        QCOMPARE(a.Title(),
                 a.PartTitle(shown("Pr\xC3\xBC"
                                   "fung \xC3\xA9"),
                             a.program));
        // The printout names the file as the chooser shows it.
        QCOMPARE(dialogtext::fromAnsi(a.doc().m_strFileName), shown(kProgramName));
        QCOMPARE(a.app().m_arRecentFiles.front(), a.program);
        QCOMPARE(a.frame().Action(ID_FILE_MRU_FILE1)->toolTip(), shown(a.program));

        a.doc().SetModifiedFlag(false);
        Choice choice;
        chooseIn(choice, QString(), shown(a.program));
        QVERIFY(a.Run(ID_FILE_OPEN));
        QVERIFY(a.box.messages.Ids().empty());
        QCOMPARE(a.doc().GetPathName(), a.program);
        QCOMPARE(a.Title(),
                 a.PartTitle(shown("Pr\xC3\xBC"
                                   "fung \xC3\xA9"),
                             a.program));
        QCOMPARE(a.app().m_arRecentFiles.front(), a.program);
        QVERIFY(a.frame().Action(ID_FILE_MRU_FILE1)->text().endsWith(shown(a.program)));
    }

    // Save As offers the program's own folder and a name a part name holds;
    // a typed title no part name holds is still refused.
    void saveAsKeepsTheFolderAndTheRulesOfThePartName()
    {
        using namespace accentedfolderstest;
        App a;
        QVERIFY(a.Start({shown(a.program)}));

        Choice refused;
        chooseIn(refused,
                 shown(a.folder),
                 shown("Pr\xC3\xBC"
                       "fung"));
        QVERIFY(!a.doc().OnFileSaveAs());
        QCOMPARE(a.box.messages.Ids(), std::vector<int>{IDS_BAD_FILE_NAME});
        QCOMPARE(std::distance(std::filesystem::directory_iterator(a.folder),
                               std::filesystem::directory_iterator()),
                 1);
        a.box.messages.Clear();

        Choice proposal;
        proposal.picture = QStringLiteral("save-as-accented-folder");
        chooseIn(proposal, QString(), QString()); // the proposal as it stands
        QVERIFY(a.doc().OnFileSaveAs());
        QCOMPARE(proposal.offeredFolder, shown(a.folder));
        QCOMPARE(proposal.offeredName, QStringLiteral("Prufung e.kmp"));
        QVERIFY(a.box.messages.Ids().empty());
        const std::string saved = a.folder + "/Prufung e.kmp";
        QCOMPARE(a.doc().GetPathName(), saved);
        QVERIFY(std::filesystem::is_regular_file(saved));
        QCOMPARE(a.doc().m_strPartName, std::string("PRUFUNG E"));
        QCOMPARE(a.Title(), a.PartTitle(QStringLiteral("PRUFUNG E"), saved));
    }

    void aProgramIsSavedThereAndOpensBack()
    {
        using namespace accentedfolderstest;
        App a;
        QVERIFY(a.Start({shown(a.file)}));
        Choice choice;
        chooseIn(choice, shown(a.folder), QStringLiteral("coil 7"));
        QVERIFY(a.doc().OnFileSaveAs());
        QVERIFY(a.box.messages.Ids().empty());
        const std::string saved = a.folder + "/coil 7.kmp";
        QCOMPARE(a.doc().GetPathName(), saved);
        QCOMPARE(a.Title(), a.PartTitle(QStringLiteral("COIL 7"), saved));

        a.doc().SetModifiedFlag(false);
        chooseIn(choice, QString(), shown(saved));
        QVERIFY(a.Run(ID_FILE_OPEN));
        QVERIFY(a.box.messages.Ids().empty());
        QCOMPARE(a.doc().m_strPartName, std::string("COIL 7"));
        QCOMPARE(a.app().m_arRecentFiles.front(), saved);
    }

    // A message that names a file names it as the file window shows it.
    void messagesNameTheFileAsTheChooserShowsIt()
    {
        using namespace accentedfolderstest;
        App a;
        QVERIFY(a.Start({shown(a.program)}));

        // The save question.
        a.doc().SetModifiedFlag(true);
        a.box.messages.Plan({IDNO});
        QVERIFY(a.Run(ID_FILE_NEW));
        // The file could not be written.
        QVERIFY(!a.doc().SaveProgramFile(a.folder + "/gone/coil.kmp"));
        // A recent file that is gone.
        std::filesystem::remove(a.program);
        QVERIFY(a.Run(ID_FILE_MRU_FILE1));

        const auto &m = a.box.messages.Messages();
        QCOMPARE(a.box.messages.Ids(),
                 (std::vector<int>{IDS_ASK_TO_SAVE, IDS_SAVE_FAILED, IDS_FILE_NOT_FOUND}));
        QVERIFY2(shownText(m[0]).contains(shown(a.program)), qPrintable(shownText(m[0])));
        QVERIFY2(shownText(m[1]).contains(shown(a.folder + "/gone/coil.kmp")),
                 qPrintable(shownText(m[1])));
        QVERIFY2(shownText(m[2]).contains(shown(a.program)), qPrintable(shownText(m[2])));
        QVERIFY(a.app().m_arRecentFiles.empty());
    }

    void theResultsAreSavedThereAsCsv()
    {
        using namespace accentedfolderstest;
        App a;
        a.sim.SetProgram(CKMSeriesSim::Lines{"[Definition]"});
        QVERIFY(a.Start());
        Choice choice;
        apptest::WhenModal([&](QDialog &dialog) {
            auto *results = qobject_cast<CTestResultsDialog *>(&dialog);
            QVERIFY(results);
            chooseIn(choice, shown(a.folder), QStringLiteral("run 1"));
            results->findChild<QPushButton *>(QString::number(CTestResultsDialog::kSaveCsvId))
                ->click();
            results->reject();
        });
        QVERIFY(a.Run(ID_RUN_PROGRAM));
        QVERIFY(a.box.messages.Ids().empty());
        QCOMPARE(choice.offeredName, QStringLiteral("results.csv"));
        QVERIFY(std::filesystem::is_regular_file(a.folder + "/run 1.csv"));
    }

    void theSelfTestReportIsSavedThere()
    {
        using namespace accentedfolderstest;
        App a;
        a.sim.Script("E_CUSTOMER_A", {"A_CUSTOMER_E, Acme Windings"});
        a.sim.Script("$TST", {"Relay check ... PASS", "$TXT All tests PASS"});
        QVERIFY(a.Start());
        Choice choice;
        chooseIn(choice, shown(a.folder), QStringLiteral("report"));
        QVERIFY(a.Run(ID_SELF_TEST_RESULTS));
        linktest::Settle(a.sim);
        QCOMPARE(a.box.messages.Ids(),
                 (std::vector<int>{IDS_SELF_TEST_STARTING, IDS_SELF_TEST_PASSED}));
        QVERIFY(apptest::readFile(a.folder + "/report.txt").find("Relay check ... PASS")
                != std::string::npos);
    }

    void firmwareIsTakenFromThere()
    {
        using namespace accentedfolderstest;
        fwtest::Conversation c;
        CKM7100FirmwareSim instrument;
        instrument.Attach(c.sim);
        const fwtest::KmfwWriter writer = fwtest::FourSections();
        std::filesystem::create_directory(c.folder.Path(kFolderName));
        const std::string file = c.folder.Write(kFolderName + "/Main.kmfw", writer.Text());
        Choice choice;
        chooseIn(choice, QString(), shown(file));
        CFirmwareCommands commands;
        commands.OnDownloadFirmware();
        c.Settle();
        apptest::ForgetModal();
        QCOMPARE(c.messages.Ids(), std::vector<int>{IDS_FIRMWARE_DONE});
        QCOMPARE(instrument.Flash(), writer.Expected({"OTP", "MAIN", "GUI", "EXTMAIN"}));
    }
};

TESSEL_QTEST_MAIN(AccentedFoldersTest)
#include "AccentedFoldersTest.moc"
