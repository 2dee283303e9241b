// The application's small dialogs and the commands that run them.
#include "AppSandbox.h"
#include "AppTestSupport.h"

#include "AboutDlg.h"
#include "Document.h"
#include "HeaderDlg.h"
#include "KMSeriesSim.h"
#include "LanguageDialog.h"
#include "PartName.h"
#include "PrefsDialog.h"
#include "ProgramVersion.h"
#include "QtTestMain.h"
#include "SetPasswordDlg.h"
#include "StringIds.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using apptest::Sandbox;

namespace smalldialogstest {
// The serial port names a path that does not exist, so no instrument answers the application.
constexpr const char *kSettings = "[Language]\nDll=English\n[Serial Communications]\nCOM "
                                  "Port=/nonexistent/ttyTESSEL\n";

// A started application whose dialogs are answered by `answer`.
struct Started
{
    // With `sim`, its answers are timed by the test's clock from the start:
    // the identity asked as the program starts takes no time on the clock.
    explicit Started(const std::string &settings = kSettings, const CKMSeriesSim *sim = nullptr)
        : watched(sim)
    {
        // The clock watches the simulator before Start, so the simulator's answers are timed from
        // the start.
        if (sim)
            box.clock.Watch(*sim);
        box.WriteIni(settings);
        // One message box during start is answered with OK. Clear then drops what was recorded, so
        // each test sees only its own messages.
        box.messages.Plan({IDOK});
        box.Start();
        box.messages.Clear();
    }
    ~Started()
    {
        if (watched)
            box.clock.Unwatch(*watched);
    }
    CTesselApp &app() { return box.App(); }
    // Each dialog the application runs goes to `f` in place of exec(); `f`'s return value is taken
    // as the dialog's result.
    void answer(std::function<int(QDialog &)> f) { box.App().m_runDialog = std::move(f); }
    const CKMSeriesSim *watched = nullptr;
    Sandbox box;
};

// Uses key clicks rather than setText so the edit's own input limits apply. For example, 45 typed
// characters in the header edit leave 40.
void type(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}
} // namespace smalldialogstest

class SmallDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::LoadEnglish(); }

    void templatesAreSound()
    {
        // Every template must pass the check with these button ids. The About box needs only 1;
        // the others need 1 and 2.
        static constexpr int ok[] = {1};
        static constexpr int okCancel[] = {1, 2};
        QVERIFY(CheckDialogTemplate(CAboutDlg::Template(), ok).empty());
        for (DialogTemplate t : {CHeaderDlg::Template(),
                                 CLanguageDialog::Template(),
                                 CPrefsDialog::Template(),
                                 CSetPasswordDlg::Template()})
            QVERIFY(CheckDialogTemplate(t, okCancel).empty());
        // Each template must also hold the controls the tests below reach by id.
        static constexpr int header[] = {CHeaderDlg::kHeaderEditId};
        static constexpr int language[] = {CLanguageDialog::kListId};
        static constexpr int prefs[]
            = {CPrefsDialog::kCompensationCheckId, CPrefsDialog::kDefaultsButtonId};
        static constexpr int password[] = {CSetPasswordDlg::kEntry, CSetPasswordDlg::kConfirmation};
        QVERIFY(CheckDialogTemplate(CHeaderDlg::Template(), header).empty());
        QVERIFY(CheckDialogTemplate(CLanguageDialog::Template(), language).empty());
        QVERIFY(CheckDialogTemplate(CPrefsDialog::Template(), prefs).empty());
        QVERIFY(CheckDialogTemplate(CSetPasswordDlg::Template(), password).empty());
    }

    void aboutBoxShowsTheVersionAndTheIcon()
    {
        smalldialogstest::Started s;
        bool shown = false;
        s.answer([&](QDialog &dialog) {
            auto &about = static_cast<CAboutDlg &>(dialog);
            about.show();
            // QVERIFY returns from the function it sits in; the inner lambda lets a failure end
            // early while the outer lambda still returns an int.
            [&] {
                // The version every printed page carries too.
                QVERIFY(about.control<QLabel>(CAboutDlg::kVersionId)
                            ->text()
                            .contains(QString::fromLatin1(kProgramVersion)));
                // Shown first, so the button has its laid-out width rather than an unshown
                // default.
                QVERIFY(about.control<QPushButton>(CAboutDlg::kIconId)->width() > 40);
            }();
            apptest::saveScreenshot(about, "about-box");
            shown = true;
            // Returned as the dialog's result without running exec().
            return int(QDialog::Accepted);
        });
        s.app().OnAppAbout();
        QVERIFY(shown);
    }

    void printHeaderOfFortyCharactersIsShownWholeAndStored()
    {
        smalldialogstest::Started s;
        const QString forty(40, QLatin1Char('A'));
        // The stored header is set first, so the dialog must load all 40 characters into its edit.
        QSettings(CTesselApp::kOrganisation, CTesselApp::kPrintHeaderApplication)
            .setValue(CTesselApp::kPrintHeaderKey, forty);
        s.answer([&](QDialog &dialog) {
            auto &header = static_cast<CHeaderDlg &>(dialog);
            auto *edit = header.control<QLineEdit>(CHeaderDlg::kHeaderEditId);
            [&] { QCOMPARE(edit->text(), forty); }();
            smalldialogstest::type(edit, QString(45, QLatin1Char('B'))); // the edit takes 40
            header.show();
            apptest::saveScreenshot(header, "print-header-dialog");
            // Button 1 accepts, so result() is Accepted and the application stores the edit's 40
            // B's both in the member and in QSettings.
            header.control<QPushButton>(1)->click();
            return header.result();
        });
        s.app().OnPrintHeader();
        QCOMPARE(s.app().m_szPrintHeader, std::string(40, 'B'));
        QCOMPARE(QSettings(CTesselApp::kOrganisation, CTesselApp::kPrintHeaderApplication)
                     .value(CTesselApp::kPrintHeaderKey)
                     .toString(),
                 QString(40, QLatin1Char('B')));

        // Cancel changes nothing.
        s.answer([](QDialog &) { return int(QDialog::Rejected); });
        s.app().OnPrintHeader();
        QCOMPARE(s.app().m_szPrintHeader, std::string(40, 'B'));
    }

    // Rows give the language set before the command, the row the list must preselect (-1 for
    // none), the row to choose, and the language name that must be stored. The rows show German at
    // row 1 and Italian at row 2.
    void languageCommandPreselectsAndStores_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("preselected");
        QTest::addColumn<int>("choose"); // -1: leave none selected
        QTest::addColumn<QString>("stored");
        QTest::newRow("English and Italian preselect Italian")
            << "EnglishItalian" << 2 << 1 << "German";
        QTest::newRow("German") << "German" << 1 << 2 << "Italian";
        QTest::newRow("unknown selects none, none stores English")
            << "Klingon" << -1 << -1 << "English";
    }

    void languageCommandPreselectsAndStores()
    {
        QFETCH(QString, language);
        QFETCH(int, preselected);
        QFETCH(int, choose);
        QFETCH(QString, stored);
        smalldialogstest::Started s;
        s.app().m_strLanguage = language.toStdString();
        s.answer([&](QDialog &dialog) {
            auto &choice = static_cast<CLanguageDialog &>(dialog);
            auto *list = choice.control<QListWidget>(CLanguageDialog::kListId);
            [&] {
                QCOMPARE(list->count(), 3);
                // No selection reads as -1, so it compares with the unknown-language row.
                QCOMPARE(list->selectedItems().isEmpty() ? -1 : list->currentRow(), preselected);
            }();
            if (choose >= 0)
                list->setCurrentRow(choose);
            else
                list->clearSelection();
            choice.show();
            apptest::saveScreenshot(choice, "language-dialog");
            choice.control<QPushButton>(1)->click();
            return choice.result();
        });
        // The one message the command shows is answered with OK. The check below expects exactly
        // IDS_LANGUAGE_NEXT_START.
        s.box.messages.Plan({IDOK});
        s.app().OnLanguage();
        QCOMPARE(QString::fromStdString(s.app().m_strLanguage), stored);
        // The choice must also reach the ini file as a Dll= line.
        QVERIFY(s.box.Ini().find("Dll=" + stored.toStdString()) != std::string::npos);
        QCOMPARE(s.box.messages.Ids(), std::vector<int>{IDS_LANGUAGE_NEXT_START});
    }

    void preferencesDefaultsButtonSetsTheFlag()
    {
        smalldialogstest::Started s;
        // Starting from false makes the Defaults button's effect visible in the checkbox.
        s.app().m_bMeasureCompensation = false;
        s.answer([](QDialog &dialog) {
            auto &prefs = static_cast<CPrefsDialog &>(dialog);
            auto *check = prefs.control<QCheckBox>(CPrefsDialog::kCompensationCheckId);
            [&] { QVERIFY(!check->isChecked()); }();
            prefs.control<QPushButton>(CPrefsDialog::kDefaultsButtonId)->click();
            [&] { QVERIFY(check->isChecked()); }();
            prefs.show();
            apptest::saveScreenshot(prefs, "preferences-dialog");
            // Rejected although Defaults checked the box, so the application must keep the flag
            // false.
            return int(QDialog::Rejected);
        });
        s.app().OnPreferences();
        QVERIFY(!s.app().m_bMeasureCompensation); // Cancel changes nothing
        s.answer([](QDialog &dialog) {
            auto &prefs = static_cast<CPrefsDialog &>(dialog);
            prefs.control<QPushButton>(CPrefsDialog::kDefaultsButtonId)->click();
            // Defaults and then button 1: the dialog accepts and the flag becomes true.
            prefs.control<QPushButton>(1)->click();
            return prefs.result();
        });
        s.app().OnPreferences();
        QVERIFY(s.app().m_bMeasureCompensation);
    }

    // Rows: what is typed into both fields, the one message expected (0 for none), whether the
    // dialog accepts, and the password it yields. Letters come back in capitals; for example, "a
    // b/(c).-9" yields "A B/(C).-9". The empty entry asks first and is accepted because the
    // scripted answer is Yes.
    void passwordDialogChecksWhatIsTyped_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("message"); // 0: none
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("password");
        QTest::newRow("25 characters in capitals")
            << "abcdefghijklmnopqrstuvwxy" << 0 << true << "ABCDEFGHIJKLMNOPQRSTUVWXY";
        QTest::newRow("26 characters")
            << QString(26, QLatin1Char('a')) << IDS_PASSWORD_TOO_LONG << false << "";
        QTest::newRow("a comma") << "ab,c" << IDS_PASSWORD_CHAR_NOT_ALLOWED << false << "";
        QTest::newRow("an accented letter")
            << QString::fromUtf8("caf\u00e9") << IDS_PASSWORD_CHAR_NOT_ALLOWED << false << "";
        QTest::newRow("the allowed signs") << "a b/(c).-9" << 0 << true << "A B/(C).-9";
        QTest::newRow("empty, confirmed") << "" << IDS_PASSWORD_ASK_EMPTY << true << "";
    }

    // The instrument's password takes the characters of a part name, the
    // one list of them: every byte the list holds and no other.
    void passwordTakesThePartNameCharacters()
    {
        // Each of the 256 byte values, cast to char so values above 127 are tested as well.
        for (int code = 0; code < 256; ++code) {
            const char c = static_cast<char>(code);
            // The failing byte's number is the message when the two lists disagree.
            QVERIFY2(CSetPasswordDlg::IsPasswordChar(c) == CPartName::IsCharacter(c),
                     qPrintable(QString::number(code)));
        }
    }

    void passwordDialogChecksWhatIsTyped()
    {
        QFETCH(QString, entry);
        QFETCH(int, message);
        QFETCH(bool, accepted);
        QFETCH(QString, password);
        ScriptedMessageService messages;
        // Only the empty-entry row asks a question; IDYES answers it.
        messages.Plan({IDYES});
        CSetPasswordDlg dialog;
        dialog.show();
        auto *ok = dialog.control<QPushButton>(1);
        auto *first = dialog.control<QLineEdit>(CSetPasswordDlg::kEntry);
        auto *second = dialog.control<QLineEdit>(CSetPasswordDlg::kConfirmation);
        QCOMPARE(first->echoMode(), QLineEdit::Password);
        first->setText(entry);
        // With only the first field filled, OK is enabled only when that field is empty, since the
        // empty confirmation field then matches it.
        QCOMPARE(ok->isEnabled(), entry.isEmpty());
        // The confirmation differs from the entry. If the entry is already all capitals (or
        // empty), "x" is appended; otherwise the capitalised form is used, which differs only in
        // case.
        second->setText(entry.toUpper() == entry ? entry + "x" : entry.toUpper());
        QVERIFY(!ok->isEnabled()); // case counts
        second->setText(entry);
        QVERIFY(ok->isEnabled());
        apptest::saveScreenshot(dialog, "set-password-dialog");
        ok->click();
        // A zero message means no message may appear at all.
        QCOMPARE(messages.Ids(), message ? std::vector<int>{message} : std::vector<int>{});
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        if (accepted)
            QCOMPARE(QString::fromStdString(dialog.TakePassword()), password);
        // A refused character clears both fields, while a too-long entry leaves the text as typed.
        if (message == IDS_PASSWORD_CHAR_NOT_ALLOWED)
            QVERIFY(first->text().isEmpty() && second->text().isEmpty());
        if (message == IDS_PASSWORD_TOO_LONG)
            QCOMPARE(first->text(), entry); // nothing cleared
    }

    void setPasswordSendsItToTheInstrument()
    {
        CKMSeriesSim sim;
        QVERIFY(sim.Start());
        smalldialogstest::Started s(apptest::SettingsText("English", sim.SlavePath()), &sim);
        bool busyDuringCommand = false;
        // The command runs its own modal dialog: answer it from inside its exec().
        apptest::WhenModal([&](QDialog &dialog) {
            // Read while the dialog is modal: the link must be marked busy and File Open disabled
            // for the command's whole run.
            busyDuringCommand
                = s.app().m_bLinkBusy && !s.app().MainFrame()->Action(ID_FILE_OPEN)->isEnabled();
            auto &password = static_cast<CSetPasswordDlg &>(dialog);
            password.control<QLineEdit>(CSetPasswordDlg::kEntry)->setText("secret 1");
            password.control<QLineEdit>(CSetPasswordDlg::kConfirmation)->setText("secret 1");
            password.control<QPushButton>(1)->click();
        });
        QVERIFY(s.app().MainFrame()->RunCommand(ID_SET_PASSWORD));
        QVERIFY(busyDuringCommand);
        QVERIFY(!s.app().m_bLinkBusy);
        // The simulator must receive the password in capitals. The check polls for up to 30
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(sim.Received().find("E_PW_A,SECRET 1") != std::string::npos,
                                 30000);
        s.box.Stop();
        s.box.clock.Unwatch(sim);
    }

    void openTitlesTheWindowWithPartAndFile()
    {
        smalldialogstest::Started s;
        // A copy of TX1042.kmp's contents under the name COIL1; the title must show COIL1.
        const std::string path = s.box.Folder() + "/COIL1.kmp";
        apptest::writeFile(path, apptest::readFile(testenv::DataPath("TX1042.kmp")));
        s.app().m_promptOpenFileName = [&] { return path; };
        QVERIFY(s.app().MainFrame()->RunCommand(ID_FILE_OPEN));
        QCOMPARE(s.app().MainFrame()->windowTitle().toStdString(),
                 "Part: COIL1, File: " + path + " - Tessel");
        // New: the same form, without a file.
        QVERIFY(s.app().MainFrame()->RunCommand(ID_FILE_NEW));
        QCOMPARE(s.app().MainFrame()->windowTitle(),
                 QStringLiteral("Part: Untitled, File: Not saved - Tessel"));
        QVERIFY(s.app().MainFrame()->RunCommand(ID_FILE_OPEN));
        // Opening the file again puts its path at the front of the recent files.
        QCOMPARE(s.app().m_arRecentFiles.front(), path);

        // Cancel in the open dialog changes nothing.
        s.app().m_promptOpenFileName = [] { return std::string(); };
        // An empty name from the prompt cancels, so the document keeps the earlier path.
        s.app().MainFrame()->RunCommand(ID_FILE_OPEN);
        QCOMPARE(s.app().GetDocument()->GetPathName(), path);
    }

    // The title's one form in German and Italian, as the packs word it.
    void theTitleSpeaksTheUsersLanguage()
    {
        const struct
        {
            const char *language, *newTitle, *openTitle;
        } cases[] = {{"German",
                      "Bauteil: Unbenannt, Datei: Nicht gespeichert - Tessel",
                      "Bauteil: COIL1, Datei: %1 - Tessel"},
                     {"Italian",
                      "Componente: Senza titolo, File: Non salvato - Tessel",
                      "Componente: COIL1, File: %1 - Tessel"}};
        // Each language gets its own started application, which is stopped before the next one
        // starts.
        for (const auto &c : cases) {
            smalldialogstest::Started s("[Language]\nDll=" + std::string(c.language)
                                        + "\n[Serial Communications]\nCOM Port=/nonexistent/tty\n");
            QCOMPARE(s.app().MainFrame()->windowTitle(), QString::fromUtf8(c.newTitle));
            const std::string path = s.box.Folder() + "/COIL1.kmp";
            apptest::writeFile(path, apptest::readFile(testenv::DataPath("TX1042.kmp")));
            s.app().m_promptOpenFileName = [&] { return path; };
            QVERIFY(s.app().MainFrame()->RunCommand(ID_FILE_OPEN));
            QCOMPARE(s.app().MainFrame()->windowTitle(),
                     QString::fromUtf8(c.openTitle).arg(QString::fromStdString(path)));
            s.box.Stop();
        }
        // Restores the English strings that initTestCase loaded, for the tests that follow.
        testenv::LoadEnglish();
    }
};

TESSEL_QTEST_MAIN(SmallDialogsTest)
#include "SmallDialogsTest.moc"
