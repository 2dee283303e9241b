// The document's dialogs as the program shows them, and the commands that run them.
#include "AppDocumentDialogs.h"
#include "AppTestSupport.h"
#include "AppWaitCursor.h"
#include "ConfigureDialog.h"
#include "ExternalSourceConflict.h"
#include "FileChoosers.h"
#include "ProgramOptionsCommands.h"

#include "AppContext.h"
#include "Document.h"
#include "IniFile.h"
#include "QtTestMain.h"
#include "RecordingDocumentViews.h"
#include "ScopedService.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <fstream>
#include <iterator>

namespace appdocumentdialogstest {

// The file windows start in the test's folder, where the application would
// start them in the program's or the last folder.
struct Folders : IFileFolders
{
    // Holds the folder a file window starts in. LastFolder returns it and SetLastFolder replaces
    // it, so a folder chosen in one window becomes the start of the next.
    explicit Folders(std::string folder)
        : last(std::move(folder))
    {}
    std::string ProgramFolder() const override { return {}; }
    std::string LastFolder() const override { return last; }
    void SetLastFolder(const std::string &folder) override { last = folder; }
    std::string last;
};

// Nothing of the user's home, which every test run on the machine shares:
// the file windows start in the test's folder, and Qt's file window keeps
// its state (the folders it visited, its columns) in a folder of the test.
struct Program
{
    // The settings path is set first so that settings written later in the test, such as the file
    // window's own state, go to the test folder. The ini path is set before Source1 is written so
    // the entry lands in this test's file. aLoadedSourceInConflictAsksTheUser depends on that
    // entry being named ALPHA with the value 50.
    Program()
    {
        QSettings::setPath(QSettings::NativeFormat,
                           QSettings::UserScope,
                           QString::fromStdString(folder.File("config")));
        testenv::LoadEnglish();
        testenv::ResetApp();
        // The ini file lives in the temporary folder, so external sources written during a test
        // never reach a shared file.
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        profile::WriteString(TheApp().m_strIniPath,
                             "External Sources",
                             "Source1",
                             "ALPHA,0,0.000000,0.000000,0.000000,50.000000,C,1.000000,20.000000,0");
        // The document reports to the recording views and shows its windows through dialogs. Both
        // are members of this Program.
        doc = std::make_unique<Document>();
        doc->SetViews(&views);
        doc->SetDialogs(&dialogs);
        doc->OnNewDocument();
        // One connection gives the new program content, and
        // theExternalSourcesCommandMarksAProgramThatHasContent relies on that to see the document
        // marked.
        doc->m_Fixture.AddConnection(1, "A", 'L', 1, 1);
    }
    // Resets the application again and points user settings back at the home configuration folder,
    // so later tests in the same process see the usual path.
    ~Program()
    {
        testenv::ResetApp();
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::UserScope, QDir::homePath() + "/.config");
    }

    // Declared before folders, because members are built in declaration order and folders takes
    // its start folder from folder.Path().
    TempFolder folder;
    Folders folders{folder.Path()};
    // Installs folders as the IFileFolders service for as long as the Program lives.
    CScopedService<IFileFolders> foldersInUse{folders};
    // Tests read Ids() and Messages() from this to learn which messages the code under test
    // showed; Clear() empties it between steps.
    ScriptedMessageService messages;
    RecordingDocumentViews views;
    CAppDocumentDialogs dialogs;
    // Declared last, so it is destroyed first, while the views and dialogs it points to still
    // exist.
    std::unique_ptr<Document> doc;
};

// Only valid for dialogs derived from CTemplateDialog, because of the cast. In these tests id 1
// acts as OK and id 2 as Cancel.
void click(QDialog &dialog, int id)
{
    QTest::mouseClick(static_cast<CTemplateDialog &>(dialog).control<QPushButton>(id),
                      Qt::LeftButton);
}
} // namespace appdocumentdialogstest

// Each slot builds its own Program. Program resets the application both when it is built and when
// it is destroyed, so no state carries from one slot to the next.
class AppDocumentDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // The chooser receives the proposal, a filter containing *.kmp and the suffix kmp. The title
    // is the chosen name without its folder and its last suffix: "/home/eng/COIL.7.kmp" gives
    // "COIL.7". An empty answer from the chooser counts as cancel, and PromptSaveFileName then
    // returns false.
    void theSavePromptGivesThePathAndItsTitle()
    {
        appdocumentdialogstest::Program p;
        QString offered;
        p.dialogs.SetSaveChooser([&](const QString &,
                                     const QString &proposal,
                                     const QString &filter,
                                     const QString &suffix) {
            offered = proposal + "|" + filter + "|" + suffix;
            return std::string("/home/eng/COIL.7.kmp");
        });
        std::string path, title;
        QVERIFY(p.dialogs.PromptSaveFileName("/home/eng/TX1", path, title));
        QCOMPARE(path, std::string("/home/eng/COIL.7.kmp"));
        QCOMPARE(title, std::string("COIL.7"));
        QVERIFY(offered.startsWith("/home/eng/TX1|"));
        QVERIFY(offered.contains("*.kmp"));
        QVERIFY(offered.endsWith("|kmp"));
        p.dialogs.SetSaveChooser([](auto &&...) { return std::string(); });
        QVERIFY(!p.dialogs.PromptSaveFileName("", path, title));
    }

    // Each row gives the fetched part name, the file name the window shows, and the part name kept
    // afterwards. Characters a part name cannot hold become "-", as "TX\\1042:*?_7" becomes
    // "TX-1042-7". Only the first 20 characters are kept. A leading full stop is dropped from the
    // file name but stays in the part name. A name with nothing usable falls back to Untitled.kmp
    // and UNTITLED.
    void saveAsTakesTheFileNameItProposes_data()
    {
        QTest::addColumn<QByteArray>("fetched"); // the part name, in the program's code page
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("partName");
        QTest::newRow("characters no part name holds")
            << QByteArray("TX\\1042:*?_7") << "TX-1042-7.kmp" << QByteArray("TX-1042-7");
        QTest::newRow("accents") << QByteArray("K\xDCHLER \xC9TAGE") << "KUHLER ETAGE.kmp"
                                 << QByteArray("KUHLER ETAGE");
        QTest::newRow("too long") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
                                  << "ABCDEFGHIJKLMNOPQRST.kmp"
                                  << QByteArray("ABCDEFGHIJKLMNOPQRST");
        QTest::newRow("leading full stop") << QByteArray(".5A") << "5A.kmp" << QByteArray(".5A");
        QTest::newRow("nothing usable")
            << QByteArray("???") << "Untitled.kmp" << QByteArray("UNTITLED");
    }

    // The file dialog shows the proposal; taking it as it stands saves the
    // program there, visible, without the refusal.
    void saveAsTakesTheFileNameItProposes()
    {
        QFETCH(QByteArray, fetched);
        QFETCH(QString, shown);
        QFETCH(QByteArray, partName);
        appdocumentdialogstest::Program p;
        p.doc->m_strPartName = fetched.toStdString();
        p.doc->SetTitle(fetched.toStdString());
        p.doc->SetModifiedFlag(true);
        QString offered;
        const QString folder = QString::fromStdString(p.folder.Path());
        // Reads the name that Qt's own file window proposes in its fileNameEdit. If the window did
        // not start in the test folder, the folder is appended, so the compare below fails showing
        // where it started. The window is then accepted as it stands.
        apptest::WhenModal([&offered, folder](QDialog &dialog) {
            auto *files = qobject_cast<QFileDialog *>(&dialog);
            QVERIFY(files);
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            offered = name->text();
            if (offered == QStringLiteral("TX-1042-7.kmp"))
                apptest::SaveScreenshot(dialog, "save-as-proposal");
            // The user keeps the name, in the folder the window starts in.
            if (files->directory() != QDir(folder))
                offered += QStringLiteral(" (in %1)").arg(files->directory().path());
            QMetaObject::invokeMethod(files, "accept");
        });
        QVERIFY(p.doc->OnFileSaveAs());
        QCOMPARE(offered, shown);
        // No message at all means Save As did not refuse the proposed name.
        QVERIFY(p.messages.Ids().empty());
        QCOMPARE(p.doc->m_strPartName, partName.toStdString());
        QCOMPARE(p.doc->GetPathName(), p.folder.File(shown.toStdString()));
        QVERIFY(!p.doc->IsModified());
        // The saved file holds "[Part]", a blank line, and then the part name.
        QVERIFY(p.folder.Read(shown.toStdString()).find("[Part]\r\n\r\n" + partName.toStdString())
                != std::string::npos);
    }

    // A part name with an accented letter, as the help pages tell it: a
    // program file that holds one opens with it as it stands, and a save
    // into that file keeps it; Save As refuses a file name typed with the
    // accent (the message says what a part name holds) and proposes the
    // name without it, which becomes the part name.
    void anAccentedPartNameAsTheFileAndTheSaveWindowTakeIt()
    {
        appdocumentdialogstest::Program p;
        // Reads the sample program as raw bytes and replaces the six characters of TX1042 that
        // follow a newline with the accented part name in the program's code page. The file name
        // carries the same letter in the file system's encoding.
        std::ifstream file(testenv::DataPath("TX1042.kmp"), std::ios::binary);
        std::string program{std::istreambuf_iterator<char>(file), {}};
        const size_t at = program.find("\nTX1042\r");
        QVERIFY(at != std::string::npos);
        // In the program's code page, as every program file holds its text.
        program.replace(at + 1,
                        6,
                        "TRAFO-\xDC"
                        "1");
        const std::string accented = "TRAFO-\xC3\x9C"
                                     "1.kmp"; // the file name, as the file system holds it
        const std::string path = p.folder.Write(accented, program);
        // Opening and then saving to the same path must keep the code-page bytes of the part name
        // unchanged.
        QVERIFY(p.doc->OnOpenDocument(path));
        p.doc->SetPathName(path);
        QCOMPARE(p.doc->m_strPartName,
                 std::string("TRAFO-\xDC"
                             "1"));
        p.doc->SetModifiedFlag(true);
        QVERIFY(p.doc->DoSave(path, false));
        QVERIFY(p.folder.Read(accented).find("[Part]\r\n\r\nTRAFO-\xDC"
                                             "1\r\n")
                != std::string::npos);

        // Each Save As call records the file name it proposes. The first call returns the accented
        // name; it is refused with IDS_BAD_FILE_NAME and OnFileSaveAs returns false. The second
        // call takes TRAFO-U1.kmp. Both calls propose that same name, and it becomes the part
        // name.
        std::vector<QString> proposals;
        std::string typed = p.folder.File(accented);
        p.dialogs.SetSaveChooser(
            [&](const QString &, const QString &proposal, const QString &, const QString &) {
                proposals.push_back(QFileInfo(proposal).fileName());
                return typed;
            });
        p.messages.Clear();
        QVERIFY(!p.doc->OnFileSaveAs());
        QCOMPARE(p.messages.Ids(), std::vector<int>{IDS_BAD_FILE_NAME});
        typed = p.folder.File("TRAFO-U1.kmp");
        QVERIFY(p.doc->OnFileSaveAs());
        QCOMPARE(proposals, (std::vector<QString>{"TRAFO-U1.kmp", "TRAFO-U1.kmp"}));
        QCOMPARE(p.doc->m_strPartName, std::string("TRAFO-U1"));
        QVERIFY(p.folder.Read("TRAFO-U1.kmp").find("[Part]\r\n\r\nTRAFO-U1\r\n")
                != std::string::npos);
    }

    // Button 2 closes the options window: OnConfigure returns false and the document stays
    // unmodified. Typing the fixture "JIG 4" and pressing button 1 makes OnConfigure return true,
    // marks the document modified and stores the fixture.
    void programOptionsMarkTheDocumentOnlyOnOk()
    {
        appdocumentdialogstest::Program p;
        apptest::WhenModal([](QDialog &dialog) { appdocumentdialogstest::click(dialog, 2); });
        QVERIFY(!CProgramOptionsCommands::OnConfigure(*p.doc));
        QVERIFY(!p.doc->IsModified());
        apptest::WhenModal([](QDialog &dialog) {
            static_cast<CConfigureDialog &>(dialog)
                .control<QLineEdit>(CConfigureDialog::kFixture)
                ->setText("JIG 4");
            appdocumentdialogstest::click(dialog, 1);
        });
        QVERIFY(CProgramOptionsCommands::OnConfigure(*p.doc));
        QVERIFY(p.doc->IsModified());
        QCOMPARE(p.doc->m_strFixture, std::string("JIG 4"));
    }

    void theExternalSourcesCommandMarksAProgramThatHasContent()
    {
        appdocumentdialogstest::Program p;
        apptest::WhenModal([](QDialog &dialog) { appdocumentdialogstest::click(dialog, 1); });
        // OK in the external sources window marks the document modified because it holds the
        // connection that Program added.
        QVERIFY(CProgramOptionsCommands::OnExternalSources(*p.doc));
        QVERIFY(p.doc->IsModified()); // it holds a connection
    }

    // The merged source has the same name, ALPHA, as Source1 in the ini file but a different
    // value: 60 instead of 50, so the conflict window opens. After the answer, source 1 is
    // selected, holds 60, and Source1 in the ini file carries 60 as well.
    void aLoadedSourceInConflictAsksTheUser()
    {
        appdocumentdialogstest::Program p;
        apptest::WhenModal([](QDialog &dialog) {
            QVERIFY(qobject_cast<CExternalSourceConflict *>(&dialog));
            appdocumentdialogstest::click(dialog, CExternalSourceConflict::kKeepLoaded);
        });
        QVERIFY(p.doc->MergeExternalSource(
            "ALPHA,0,0.000000,0.000000,0.000000,60.000000,C,5.000000,1", 8));
        QCOMPARE(p.doc->m_nSelectedSource, 1);
        QCOMPARE(p.doc->m_arExternalSources[1]->m_fValue4, 60.0f);
        QVERIFY(profile::GetString(TheApp().m_strIniPath, "External Sources", "Source1", "", 200)
                    .find(",60.000000,")
                != std::string::npos);
    }

    // Two begins followed by one end still leave the wait cursor in place; the second end removes
    // it. A third end, with another cursor set on top, leaves that other cursor alone. The last
    // begin, never ended, is undone when the cursor object goes out of scope.
    void waitCursorsNestAndAnUnpairedEndIsHarmless()
    {
        {
            CAppWaitCursor cursor;
            cursor.BeginWaitCursor();
            cursor.BeginWaitCursor();
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            cursor.EndWaitCursor();
            QVERIFY(QGuiApplication::overrideCursor());
            cursor.EndWaitCursor();
            QVERIFY(!QGuiApplication::overrideCursor());
            QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
            cursor.EndWaitCursor();
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
            QGuiApplication::restoreOverrideCursor();
            cursor.BeginWaitCursor();
        }
        QVERIFY(!QGuiApplication::overrideCursor()); // ended with its owner
    }
};

TESSEL_QTEST_MAIN(AppDocumentDialogsTest)
#include "AppDocumentDialogsTest.moc"
