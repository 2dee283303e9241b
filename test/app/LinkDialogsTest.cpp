// The port, compensation and password dialogs.
#include "AppTestSupport.h"
#include "CommsDialog.h"
#include "CompensateDialog.h"
#include "GetServerPasswordDialog.h"
#include "LinkWindows.h"
#include "SetPasswordDlg.h"

#include "AppContext.h"
#include "InstrumentSim.h"
#include "LanguagePack.h"
#include "QtTestMain.h"
#include "RS232.h"
#include "Reach.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"
#include "TrialRunner.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <filesystem>

namespace linkdialogstest {

// Clears first, so that the entry holds exactly this text afterwards.
void typeInto(CTemplateDialog &d, int id, const QString &text)
{
    auto *edit = d.control<QLineEdit>(id);
    edit->clear();
    edit->insert(text); // typed, as keyClicks cannot type letters beyond ASCII
}

// Clicks a push button by its id; 1 is OK and 2 is Cancel in these dialogs.
void click(CTemplateDialog &d, int id)
{
    QTest::mouseClick(d.control<QPushButton>(id), Qt::LeftButton);
}

// A machine with one serial port that answers (the simulator's terminal,
// seen as ttyUSB0) and one that does not (ttyS7).
struct Ports
{
    // The ports live in the temporary folder: ttyUSB0 is a symbolic link to the simulator's
    // pseudo-terminal and so opens, while ttyS7 links to a file that is never made and so fails to
    // open. The dialog is given this folder to look in.
    Ports()
    {
        testenv::LoadEnglish();
        testenv::ResetApp();
        sim.Start();
        std::filesystem::create_symlink(sim.SlavePath(), usb);
        std::filesystem::create_symlink(folder.File("nothing-here"), folder.File("ttyS7"));
    }
    // Resets the application so that the port a test set does not carry over.
    ~Ports() { testenv::ResetApp(); }

    // Reads back the port list's items in display order.
    QStringList Listed(CCommsDialog &d) const
    {
        QStringList items;
        auto *combo = d.control<QComboBox>(CCommsDialog::kPortList);
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    TempFolder folder;
    CInstrumentSim sim;
    std::string usb = folder.File("ttyUSB0");
    // Collects the messages the dialogs show, so that tests compare their ids.
    ScriptedMessageService messages;
};
} // namespace linkdialogstest

class LinkDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void thePortListHoldsThePortsThatOpenAndTheCurrentOne()
    {
        linkdialogstest::Ports p;
        // ttyUSB9 does not exist, yet it is the application's current port.
        const std::string current = p.folder.File("ttyUSB9"); // unplugged
        TheApp().m_strComPort = current;
        std::string target = current;
        CCommsDialog d(&target, nullptr, p.folder.Path());
        // The list holds the port that opens and the current one, in that order. ttyS7 is left out
        // because it does not open, and the current port is selected at index 1.
        QCOMPARE(p.Listed(d),
                 (QStringList{QString::fromStdString(p.usb), QString::fromStdString(current)}));
        QCOMPARE(d.control<QComboBox>(CCommsDialog::kPortList)->currentIndex(), 1);
        d.show();
        apptest::SaveScreenshot(d, "serial-port");

        // A port that does not open keeps the dialog open and says why; the
        // application's port has taken the choice all the same.
        linkdialogstest::click(d, 1);
        // Opening the same missing port directly gives the failure message id the dialog must have
        // shown, with the port path as its extra text.
        CRS232 missing(CRS232::Window::Without);
        QVERIFY(!missing.OpenPort(current, "19200", "\n"));
        QCOMPARE(p.messages.Ids(), std::vector<int>{missing.OpenFailureMessage()});
        QCOMPARE(p.messages.Messages()[0].extra, current);
        QVERIFY(d.isVisible());
        // Although OK failed, the application's port and the target both hold the chosen port.
        QCOMPARE(TheApp().m_strComPort, current);
        QCOMPARE(target, current);

        // Choosing the working port and pressing OK again accepts the dialog.
        d.control<QComboBox>(CCommsDialog::kPortList)->setCurrentIndex(0);
        linkdialogstest::click(d, 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(target, p.usb);
        QCOMPARE(TheApp().m_strComPort, p.usb);
    }

    void aTypedDevicePathIsTestedAndTaken()
    {
        linkdialogstest::Ports p;
        std::string target;
        CCommsDialog d(&target, nullptr, p.folder.Path());
        // The entry starts empty here, and OK with an empty entry only reports that no port was
        // chosen.
        QCOMPARE(d.control<QComboBox>(CCommsDialog::kPortList)->currentText(), QString());
        linkdialogstest::click(d, 1);
        QCOMPARE(p.messages.Ids(), std::vector<int>{IDS_PORT_NONE_CHOSEN});
        p.messages.Clear();
        d.control<QComboBox>(CCommsDialog::kPortList)
            ->setEditText(QString::fromStdString(p.sim.SlavePath()));
        // Test reports that the typed path opens; OK then takes it.
        linkdialogstest::click(d, CCommsDialog::kTest);
        QCOMPARE(p.messages.Ids(), std::vector<int>{IDS_PORT_OPENS});
        linkdialogstest::click(d, 1);
        QCOMPARE(target, p.sim.SlavePath());
    }

    // The port typed is the port taken: Enter takes the entry as it stands,
    // never a listed port it was completed to - a longer one that begins
    // with it, or one that differs in case alone.
    void enterTakesThePortAsTyped_data()
    {
        // "pts/1" is a prefix of "pts/19", so a completer could turn it into the longer name;
        // "ttyusb0" and "ttyUSB0" differ only in letter case.
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a longer name beginning with it") << "pts/19"
                                                         << "pts/1";
        QTest::newRow("a name differing in case alone") << "ttyUSB0"
                                                        << "ttyusb0";
    }
    void enterTakesThePortAsTyped()
    {
        QFETCH(QString, listed);
        QFETCH(QString, typed);
        linkdialogstest::Ports p;
        // The pts subfolder lets both rows' paths be made under the temporary folder.
        std::filesystem::create_directory(p.folder.File("pts"));
        // The listed port is the application's, so that the list holds it
        // whether it opens or not; the one typed opens.
        const std::string listedPort = p.folder.File(listed.toStdString());
        const std::string typedPort = p.folder.File(typed.toStdString());
        // The typed port opens through its own link to the simulator, which is why no message is
        // expected when Enter takes it.
        std::filesystem::create_symlink(p.sim.SlavePath(), typedPort);
        TheApp().m_strComPort = listedPort;
        std::string target = listedPort;
        CCommsDialog d(&target, nullptr, p.folder.Path());
        QVERIFY(p.Listed(d).contains(QString::fromStdString(listedPort)));
        QVERIFY(!p.Listed(d).contains(QString::fromStdString(typedPort)));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QLineEdit *entry = d.control<QComboBox>(CCommsDialog::kPortList)->lineEdit();
        entry->selectAll();
        // Select-all and Backspace empty the entry by keyboard, so that the completer sees the
        // typing that follows from an empty start.
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, QString::fromStdString(typedPort));
        QCOMPARE(entry->text(), QString::fromStdString(typedPort));
        // The longer port is offered below the entry, not written into it.
        QWidget *offered = entry->completer()->popup();
        // The popup shows only for a case-sensitive prefix: in the first row "pts/19" begins with
        // "pts/1"; in the second, "ttyUSB0" does not begin with "ttyusb0", so nothing is offered.
        QCOMPARE(offered->isVisible(), listed.startsWith(typed));
        if (offered->isVisible()) {
            apptest::SaveScreenshot(d, "serial-port-typed");
            apptest::SaveScreenshot(*offered, "serial-port-completions");
        }
        // Enter must accept the dialog with the typed path, not a completion, and without any
        // message.
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(p.messages.Ids().empty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(TheApp().m_strComPort, typedPort);
        QCOMPARE(target, typedPort);
    }

    // Down in the ports offered below the entry shows the offer in the
    // entry, as desktop completion does; Escape closes the offers and gives
    // back the text as typed, and Enter takes it. Enter on the offer takes
    // the offer into the entry, and Enter again takes that.
    void escapeGivesBackThePortAsTyped_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Down, Escape, Enter") << true;
        QTest::newRow("Down, Enter, Enter") << false;
    }
    void escapeGivesBackThePortAsTyped()
    {
        QFETCH(bool, escape);
        linkdialogstest::Ports p;
        std::filesystem::create_directory(p.folder.File("pts"));
        // Both open; the longer is the application's, so that it is listed.
        const std::string typedPort = p.folder.File("pts/1");
        const std::string offeredPort = p.folder.File("pts/19");
        std::filesystem::create_symlink(p.sim.SlavePath(), typedPort);
        std::filesystem::create_symlink(p.sim.SlavePath(), offeredPort);
        TheApp().m_strComPort = offeredPort;
        std::string target;
        CCommsDialog d(&target, nullptr, p.folder.Path());
        d.show();
        // The completer popup needs keyboard focus, so the test waits up to 30 seconds for the
        // dialog to become active.
        QVERIFY(QTest::qWaitForWindowActive(&d, 30000));
        auto *ports = d.control<QComboBox>(CCommsDialog::kPortList);
        QLineEdit *entry = ports->lineEdit();
        QCOMPARE(QApplication::focusWidget(), ports);
        // The keys go to the combo box, which holds the focus, and its entry receives them.
        QTest::keyClicks(ports, QString::fromStdString(typedPort));
        QAbstractItemView *offers = entry->completer()->popup();
        QVERIFY(QTest::qWaitForWindowExposed(offers->window(), 30000));
        // Down in the popup selects the first offer, and the entry shows it at once.
        QTest::keyClick(offers, Qt::Key_Down);
        QCOMPARE(entry->text(), QString::fromStdString(offeredPort));
        QTest::keyClick(offers, escape ? Qt::Key_Escape : Qt::Key_Return);
        // Escape restores the typed "pts/1"; Enter on the popup takes "pts/19" into the entry.
        // Either way the popup closes and the dialog stays open with focus back on the combo box,
        // so the next Enter goes to the dialog.
        const std::string taken = escape ? typedPort : offeredPort;
        QCOMPARE(entry->text(), QString::fromStdString(taken));
        QVERIFY(!offers->isVisible());
        QVERIFY(d.isVisible());
        QCOMPARE(QApplication::focusWidget(), ports);
        QTest::keyClick(ports, Qt::Key_Return);
        QVERIFY(p.messages.Ids().empty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(TheApp().m_strComPort, taken);
        QCOMPARE(target, taken);
    }

    void cancelAfterAFailedOkKeepsTheChosenPort()
    {
        linkdialogstest::Ports p;
        // After the reset the application's port is COM1, which is also the target's starting
        // value.
        std::string target = TheApp().m_strComPort;
        CCommsDialog d(&target, nullptr, p.folder.Path());
        d.control<QComboBox>(CCommsDialog::kPortList)
            ->setEditText(QStringLiteral("/dev/nonexistent-port"));
        // OK with a port that does not open fails but still stores it as the application's port;
        // Cancel then leaves that change in place and the target unchanged.
        linkdialogstest::click(d, 1);
        linkdialogstest::click(d, 2);
        QCOMPARE(TheApp().m_strComPort, std::string("/dev/nonexistent-port"));
        QCOMPARE(target, std::string("COM1"));
    }

    void whileTheLinkIsBusyOkStoresWithoutOpening()
    {
        linkdialogstest::Ports p;
        // While the link is busy, the dialog must not open the port.
        TheApp().m_bLinkBusy = true;
        std::string target;
        CCommsDialog d(&target, nullptr, p.folder.Path());
        d.control<QComboBox>(CCommsDialog::kPortList)
            ->setEditText(QStringLiteral("/dev/nonexistent-port"));
        // OK accepts at once, with no open attempt and no message; the application's port takes
        // the text while the target stays empty.
        linkdialogstest::click(d, 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(p.messages.Ids().empty());
        QCOMPARE(TheApp().m_strComPort, std::string("/dev/nonexistent-port"));
        QCOMPARE(target, std::string());
    }

    // --- Compensation question ------------------------------------------------------

    // The question answers Yes, No and Cancel by their keys in each
    // language; Escape and the close box cancel the trial, Do not ask again
    // measures without compensation and switches the question off.
    void compensationAnswersByItsKeys()
    {
        using Answer = CCompensateDialog::Answer;
        // The key pressed: a button's access key, or Escape.
        struct Case
        {
            int button; // 0: Escape
            Answer expected;
        };
        // Button 2 is Cancel, pressed by its access key like the others; 0 stands for Escape.
        const Case cases[] = {{CCompensateDialog::kCompensate, Answer::Compensate},
                              {CCompensateDialog::kWithout, Answer::Without},
                              {2, Answer::Cancel},
                              {0, Answer::Cancel},
                              {CCompensateDialog::kDontAskAgain, Answer::Without}};
        for (const char *language : {"English", "German", "Italian"}) {
            // The keys come from each language's button texts, so each pack is loaded as the
            // current one in turn, and ResetApp gives each language default settings.
            QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language));
            testenv::ResetApp();
            for (const Case &c : cases) {
                // Switched on before each case, because the Do not ask again case switches it off.
                TheApp().m_bMeasureCompensation = true;
                CCompensateDialog d;
                apptest::WhenModal([&](QDialog &shown) {
                    auto &dialog = static_cast<CCompensateDialog &>(shown);
                    // Enter answers Yes: the focus and the default are on it.
                    QCOMPARE(QApplication::focusWidget(),
                             dialog.control<QPushButton>(CCompensateDialog::kCompensate));
                    // Escape goes to the dialog itself, and this case also saves one screenshot
                    // per language.
                    if (c.button == 0) {
                        apptest::SaveScreenshot(
                            dialog, QStringLiteral("compensation-%1").arg(language).toLower());
                        QTest::keyClick(&dialog, Qt::Key_Escape);
                        return;
                    }
                    const QChar key
                        = reach::AccessKey(dialog.control<QPushButton>(c.button)->text());
                    QVERIFY(key >= u'a' && key <= u'z');
                    // Qt::Key_A to Qt::Key_Z are consecutive, so the letter's offset from 'a'
                    // gives its key: an access key 'n' gives Key_A + 13, which is Key_N. Alt with
                    // it goes to the focused widget, as a user's press would.
                    QTest::keyClick(QApplication::focusWidget(),
                                    Qt::Key(Qt::Key_A + (key.unicode() - u'a')),
                                    Qt::AltModifier);
                });
                QVERIFY(d.Ask() == c.expected);
                QVERIFY(!d.isVisible());
                // Only the Do not ask again answer turns the setting off; each other answer leaves
                // it on.
                QCOMPARE(TheApp().m_bMeasureCompensation,
                         c.button != CCompensateDialog::kDontAskAgain);
            }
            // Switched off, the question is not shown: nothing answers it.
            CCompensateDialog d;
            // The loop's last case left the setting off, so Ask returns Without and never shows
            // the dialog.
            QVERIFY(d.Ask() == Answer::Without);
            QVERIFY(!d.isVisible());
        }
        // Restores English and default settings, so that later tests see the usual texts.
        testenv::LoadEnglish();
        testenv::ResetApp();
    }

    // A trial measurement asks the application's compensation dialog while
    // the link windows are installed, and nothing without them.
    void trialsAskTheCompensationDialogOfTheLinkWindows()
    {
        using Answer = ICompensationQuestion::Answer;
        testenv::LoadEnglish();
        testenv::ResetApp();
        TheApp().m_bMeasureCompensation = true;
        {
            QMainWindow window;
            // Installing the link windows gives CTrialRunner the compensation dialog to ask. While
            // they live, the handler confirms that the dialog shown is that dialog and clicks
            // Compensate.
            CLinkWindows windows(&window);
            bool shown = false;
            apptest::WhenModal([&shown](QDialog &dialog) {
                shown = qobject_cast<CCompensateDialog *>(&dialog) != nullptr;
                linkdialogstest::click(static_cast<CCompensateDialog &>(dialog),
                                       CCompensateDialog::kCompensate);
            });
            QVERIFY(CTrialRunner::AskCompensation() == Answer::Compensate);
            QVERIFY(shown);
        }
        // Once the window and the link windows are gone, the trial runner asks nothing and
        // measures without compensation.
        QVERIFY(CTrialRunner::AskCompensation() == Answer::Without);
        testenv::ResetApp();
    }

    // --- Passwords -----------------------------------------------------------------------

    void theServerPasswordComesBackInCapitals()
    {
        testenv::LoadEnglish();
        CGetServerPasswordDialog d;
        auto *entry = d.control<QLineEdit>(CGetServerPasswordDialog::kEntry);
        QCOMPARE(entry->echoMode(), QLineEdit::Password);
        // Typing in lower case comes back in capitals, and the entry masks what is typed.
        QTest::keyClicks(entry, "secret 1");
        d.show();
        apptest::SaveScreenshot(d, "server-password");
        linkdialogstest::click(d, 1);
        QCOMPARE(d.TakePassword(), std::string("SECRET 1"));
        QCOMPARE(d.TakePassword(), std::string()); // no copy stays behind
        // Taking the password also empties the entry.
        QVERIFY(entry->text().isEmpty());
    }

    // A server's password may hold the code page's letters: the entry comes
    // back in the code page, in its capitals, whichever way the letter was
    // typed or pasted (one character, or a letter and its accent).
    void theServerPasswordsLettersComeBackInTheCodePage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("password");
        // Both rows must give the same bytes: a single precomposed letter and a base letter with a
        // combining accent are treated as one letter, raised to capitals and converted to the code
        // page.
        QTest::newRow("one character") << QString::fromUtf8("\u00e9cole-m\u00fcller")
                                       << QByteArray("\xC9"
                                                     "COLE-M\xDCLLER");
        QTest::newRow("letter and accent") << QString::fromUtf8("e\u0301cole-mu\u0308ller")
                                           << QByteArray("\xC9"
                                                         "COLE-M\xDCLLER");
    }
    void theServerPasswordsLettersComeBackInTheCodePage()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, password);
        testenv::LoadEnglish();
        CGetServerPasswordDialog d;
        d.control<QLineEdit>(CGetServerPasswordDialog::kEntry)->insert(typed);
        linkdialogstest::click(d, 1);
        QCOMPARE(d.TakePassword(), password.toStdString());
    }

    void okWaitsForTwoEqualEntries()
    {
        testenv::LoadEnglish();
        CSetPasswordDlg d;
        // Two empty entries count as equal, so OK starts enabled.
        QVERIFY(d.control<QPushButton>(1)->isEnabled()); // both empty
        linkdialogstest::typeInto(d, CSetPasswordDlg::kEntry, "abc");
        QVERIFY(!d.control<QPushButton>(1)->isEnabled());
        linkdialogstest::typeInto(d, CSetPasswordDlg::kConfirmation, "ABC");
        QVERIFY(!d.control<QPushButton>(1)->isEnabled()); // case counts here
        linkdialogstest::typeInto(d, CSetPasswordDlg::kConfirmation, "abc");
        QVERIFY(d.control<QPushButton>(1)->isEnabled());
        QCOMPARE(d.control<QLineEdit>(CSetPasswordDlg::kEntry)->echoMode(), QLineEdit::Password);
        d.show();
        apptest::SaveScreenshot(d, "set-password");
    }

    void thePasswordRules_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("password");
        // The first row has 25 characters, the longest accepted, and comes back in capitals; 26 is
        // refused as too long.
        QTest::newRow("25 allowed") << QString("abcdefghijklmnopqrstuvw/.") << QList<int>{}
                                    << QList<int>{} << true << "ABCDEFGHIJKLMNOPQRSTUVW/.";
        QTest::newRow("26") << QString(26, 'A') << QList<int>{} << QList<int>{IDS_PASSWORD_TOO_LONG}
                            << false << "";
        QTest::newRow("comma") << "AB,C" << QList<int>{}
                               << QList<int>{IDS_PASSWORD_CHAR_NOT_ALLOWED} << false << "";
        QTest::newRow("accented") << QString::fromUtf8("caf\u00e9") << QList<int>{}
                                  << QList<int>{IDS_PASSWORD_CHAR_NOT_ALLOWED} << false << "";
        QTest::newRow("sharp s") << QString::fromUtf8("stra\u00dfe") << QList<int>{}
                                 << QList<int>{IDS_PASSWORD_CHAR_NOT_ALLOWED} << false << "";
        // An empty password asks first: Yes accepts with an empty password, and No leaves the
        // dialog not accepted.
        QTest::newRow("empty, yes")
            << "" << QList<int>{IDYES} << QList<int>{IDS_PASSWORD_ASK_EMPTY} << true << "";
        QTest::newRow("empty, no")
            << "" << QList<int>{IDNO} << QList<int>{IDS_PASSWORD_ASK_EMPTY} << false << "";
    }

    void thePasswordRules()
    {
        QFETCH(QString, entry);
        QFETCH(QList<int>, answers);
        QFETCH(QList<int>, messages);
        QFETCH(bool, accepted);
        QFETCH(QString, password);
        testenv::LoadEnglish();
        ScriptedMessageService shown;
        // Each planned answer is used by the next question in turn.
        for (int answer : answers)
            shown.Plan({answer});
        CSetPasswordDlg d;
        // The same text goes into both entries, so that OK is enabled and the rules, not the
        // match, decide the outcome.
        linkdialogstest::typeInto(d, CSetPasswordDlg::kEntry, entry);
        linkdialogstest::typeInto(d, CSetPasswordDlg::kConfirmation, entry);
        linkdialogstest::click(d, 1);
        const std::vector<int> ids = shown.Ids();
        QCOMPARE(QList<int>(ids.begin(), ids.end()), messages);
        QCOMPARE(d.result() == QDialog::Accepted, accepted);
        if (accepted)
            QCOMPARE(QString::fromStdString(d.TakePassword()), password);
        // After a refused character both entries are cleared, and because two empty entries match,
        // OK is enabled again.
        if (!messages.isEmpty() && messages[0] == IDS_PASSWORD_CHAR_NOT_ALLOWED) {
            QVERIFY(d.control<QLineEdit>(CSetPasswordDlg::kEntry)->text().isEmpty());
            QVERIFY(d.control<QLineEdit>(CSetPasswordDlg::kConfirmation)->text().isEmpty());
            QVERIFY(d.control<QPushButton>(1)->isEnabled());
        }
        // Unlike a refused character, a too-long entry is left as typed.
        if (!messages.isEmpty() && messages[0] == IDS_PASSWORD_TOO_LONG)
            QCOMPARE(d.control<QLineEdit>(CSetPasswordDlg::kEntry)->text(), entry);
    }
};

TESSEL_QTEST_MAIN(LinkDialogsTest)
#include "LinkDialogsTest.moc"
