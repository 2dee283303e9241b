// The document's dialogs as the program shows them, and the commands that run them.
#include "AppDocumentDialogs.h"
#include "AppTestSupport.h"
#include "AppWaitCursor.h"
#include "ConfigureDialog.h"
#include "ExternalSourceConflict.h"
#include "ProgramOptionsCommands.h"

#include "AppContext.h"
#include "Document.h"
#include "IniFile.h"
#include "QtTestMain.h"
#include "RecordingDocumentViews.h"
#include "ScriptedMessageService.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace appdocumentdialogstest {
struct Program
{
    Program()
    {
        testenv::LoadEnglish();
        testenv::ResetApp();
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        profile::WriteString(TheApp().m_strIniPath,
                             "External Sources",
                             "Source1",
                             "ALPHA,0,0.000000,0.000000,0.000000,50.000000,C,1.000000,20.000000,0");
        doc = std::make_unique<Document>();
        doc->SetViews(&views);
        doc->SetDialogs(&dialogs);
        doc->OnNewDocument();
        doc->m_Fixture.AddConnection(1, "A", 'L', 1, 1);
    }
    ~Program() { testenv::ResetApp(); }

    TempFolder folder;
    ScriptedMessageService messages;
    RecordingDocumentViews views;
    CAppDocumentDialogs dialogs;
    std::unique_ptr<Document> doc;
};

void click(QDialog &dialog, int id)
{
    QTest::mouseClick(static_cast<CTemplateDialog &>(dialog).control<QPushButton>(id),
                      Qt::LeftButton);
}
} // namespace appdocumentdialogstest

class AppDocumentDialogsTest : public QObject
{
    Q_OBJECT

private slots:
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
        QVERIFY(CProgramOptionsCommands::OnExternalSources(*p.doc));
        QVERIFY(p.doc->IsModified()); // it holds a connection
    }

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
