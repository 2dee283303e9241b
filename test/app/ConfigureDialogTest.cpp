// The program options and the part-name entry.
#include "ConfigureDialog.h"
#include "AppDocumentDialogs.h"
#include "AppTestSupport.h"
#include "PartNameDialog.h"
#include "ProgramOptionsCommands.h"

#include "AppContext.h"
#include "CodePage.h"
#include "DialogText.h"
#include "Document.h"
#include "IniFile.h"
#include "KM4100TestProgramDocument.h"
#include "KeyboardUser.h"
#include "LanguagePack.h"
#include "LanguageRows.h"
#include "MessageService.h"
#include "PartName.h"
#include "QtTestMain.h"
#include "Reach.h"
#include "ReachChecks.h"
#include "RecordingDocumentViews.h"
#include "SafeFormat.h"
#include "ScriptedMessageService.h"
#include "StringIds.h"
#include "TempFolder.h"
#include "TestEnvironment.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace configuredialogtest {
using D = CConfigureDialog;

struct Options
{
    Options() { testenv::LoadEnglish(); }

    void typeInto(int id, const QString &text)
    {
        auto *edit = dialog.control<QLineEdit>(id);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void check(int id, bool on)
    {
        auto *box = dialog.control<QCheckBox>(id);
        if (box->isChecked() != on)
            box->click();
    }
    void ok() { QTest::mouseClick(dialog.control<QPushButton>(1), Qt::LeftButton); }

    CKM4100TestProgramDocument doc;
    ScriptedMessageService messages;
    D dialog{doc};
};

// A program as another program writes it, in the form this one writes it
// too (CR LF, the custom text in the code page), so that what a save
// changes is what the window changed.
struct MadeElsewhere
{
    std::string options;
    std::string second; // written when position 8 is '1'
    std::string audit;
    int customLines = 0;
    bool source = false;
};

// The stored source beside the program's own, so that the program's is
// not the first in the list.
constexpr const char *kStoredSource
    = "ALPHA,0,0.000000,0.000000,0.000000,50.000000,C,1.000000,20.000000,0";
constexpr const char *kProgramSource = "RIG 2,1,10.000000,0.000000,0.000000,0.000000,C,20.000000,0";

// Line `n` (from 1) of the custom text: letters of the code page, an empty
// line ("*") and a line longer than the window lets a user type among them.
std::string customLine(int n)
{
    if (n == 4)
        return "*";
    if (n == 2)
        return "K\xC4SE (\xC9TAT 2) - \xD6L/\xDC 40 MAX. 120 V RMS";
    return "LINE " + std::to_string(n) + (n % 3 == 0 ? " CAF\xC9 \xC4\xD6\xDC" : " TEXT");
}

std::string fileOf(const MadeElsewhere &program)
{
    const std::string acrt
        = "ACRT, XN, 1.5000k, 50.000, 2.0000, P1 P2 , S1 S2 , 0.0000, 5.0000m, **********";
    std::string text = "[Definition]\r\n\r\n01\r\n\r\n[Part]\r\n\r\nTX1042\r\n\r\n"
                       "[Fixture]\r\n\r\nADAPTER 12\r\n\r\n[Schematic]\r\n\r\n"
                       "1, L, 1, P1, 1\r\n1, L, 1, P2, 2\r\n1, R, 2, S1, 3\r\n1, R, 2, S2, 4\r\n"
                       "\r\n[Header]\r\n\r\n"
                       + program.options + "\r\n";
    if (program.options.size() > 8 && program.options[8] == '1')
        text += program.second + "\r\n";
    text += "\r\n[Bins]\r\n\r\n[Listing]\r\n\r\n" + acrt + "\r\nTRIM, X, **********\r\n\r\n"
            + "[Audit]\r\n\r\n" + program.audit + "\r\n\r\n" + acrt + "\r\n\r\n"
            + "[Custom Text]\r\n\r\nTRUE\r\n\r\n";
    for (int n = 1; n <= program.customLines; ++n)
        text += customLine(n) + "\r\n";
    if (program.source)
        text += "\r\n[External Source]\r\n\r\n" + std::string(kProgramSource) + "\r\n\r\n";
    return text;
}

// A program made elsewhere, opened as the user opens it, with the
// program's windows and a settings file that stores one source.
struct Opened
{
    explicit Opened(const MadeElsewhere &program)
        : text(fileOf(program))
    {
        testenv::LoadEnglish();
        testenv::ResetApp();
        TheApp().m_strIniPath = folder.File("Tessel.ini");
        profile::WriteString(TheApp().m_strIniPath, "External Sources", "Source1", kStoredSource);
        doc = std::make_unique<Document>();
        doc->SetViews(&views);
        doc->SetDialogs(&dialogs);
        doc->OnNewDocument();
        path = folder.Write("TX1042.kmp", text);
        opened = doc->OnOpenDocument(path);
        doc->SetPathName(path);
    }
    ~Opened() { testenv::ResetApp(); }

    // Program > Options; `act` does what the user does in the window
    // before OK is pressed. True when the window ended with OK.
    bool options(const std::function<void(D &)> &act)
    {
        apptest::WhenModal([act](QDialog &dialog) {
            auto &options = static_cast<D &>(dialog);
            act(options);
            QTest::mouseClick(options.control<QPushButton>(1), Qt::LeftButton);
            // A refused OK leaves the window open: the test goes on, and
            // fails on the window's end.
            if (options.isVisible())
                QTest::mouseClick(options.control<QPushButton>(2), Qt::LeftButton);
        });
        return CProgramOptionsCommands::OnConfigure(*doc);
    }
    // Save, into the file it came from; the file as it is then.
    std::string saved()
    {
        if (!doc->OnFileSave())
            return {};
        return folder.Read("TX1042.kmp");
    }

    TempFolder folder;
    ScriptedMessageService messages;
    RecordingDocumentViews views;
    CAppDocumentDialogs dialogs;
    std::unique_ptr<Document> doc;
    std::string text;
    std::string path;
    bool opened = false;
};

// What the user does to one control of the window: a check box or a radio
// is clicked, an entry typed into (a greyed one's check box ticked first),
// the list of sources set to the line the text names.
void change(D &dialog, int id, const QString &input)
{
    QWidget *widget = dialog.controlWidget(id);
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (!edit->isEnabled())
            dialog.control<QCheckBox>(id == D::kCount ? D::kCountOn : D::kNumberOn)->click();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, input);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        combo->setCurrentIndex(input.toInt());
    } else {
        qobject_cast<QAbstractButton *>(widget)->click();
    }
}
} // namespace configuredialogtest

class ConfigureDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void theResultsRadioRoundTripsThroughPosition4_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("radio");
        QTest::newRow("'0' first") << "00000000000010" << int('0');
        QTest::newRow("'1' second") << "00001000000010" << int('1');
        QTest::newRow("'3' third") << "00003000000010" << int('3');
        QTest::newRow("'2' third") << "00002000000010" << int('3');
    }

    void theResultsRadioRoundTripsThroughPosition4()
    {
        QFETCH(QString, options);
        QFETCH(int, radio);
        configuredialogtest::Options o;
        o.doc.m_strHeaderOptions = options.toStdString();
        o.dialog.LoadFromDocument();
        QCOMPARE(o.dialog.radioValue(configuredialogtest::D::kStopOnFailureRadio), radio);
        o.ok();
        // Left alone, the radios keep the character they were shown for,
        // one that none of them writes included.
        QCOMPARE(QString::fromStdString(o.doc.m_strHeaderOptions), options);
    }

    void checkBoxesAndTheFormatRadioFollowTheirPositions()
    {
        configuredialogtest::Options o;
        o.doc.m_strHeaderOptions = "1010X1010001D1"; // any character but '0' is on
        o.dialog.LoadFromDocument();
        QVERIFY(o.dialog.control<QCheckBox>(configuredialogtest::D::kPosition0Check)->isChecked());
        QVERIFY(!o.dialog.control<QCheckBox>(configuredialogtest::D::kPosition1Check)->isChecked());
        QVERIFY(o.dialog.control<QCheckBox>(configuredialogtest::D::kPosition2Check)->isChecked());
        QVERIFY(o.dialog.control<QCheckBox>(configuredialogtest::D::kPosition11Check)->isChecked());
        QCOMPARE(o.dialog.radioValue(configuredialogtest::D::kFormatRadio), int('0'));
        o.dialog.control<QRadioButton>(configuredialogtest::D::kFormatF)->click();
        o.ok();
        // The format alone was changed: the other positions stay as they
        // were, the 'X' the third radio was shown for included.
        QCOMPARE(o.doc.m_strHeaderOptions, std::string("1010X1010001DF"));
    }

    void aShortOptionStringReadsOffWhereItEnds()
    {
        configuredialogtest::Options o;
        o.doc.m_strHeaderOptions = "111"; // from an older file
        o.dialog.LoadFromDocument();
        QVERIFY(o.dialog.control<QCheckBox>(configuredialogtest::D::kPosition2Check)->isChecked());
        QVERIFY(!o.dialog.control<QCheckBox>(configuredialogtest::D::kPosition3Check)->isChecked());
        QVERIFY(!o.dialog.control<QCheckBox>(configuredialogtest::D::kPosition7Check)->isChecked());
        QCOMPARE(o.dialog.radioValue(configuredialogtest::D::kStopOnFailureRadio), int('0'));
        QCOMPARE(o.dialog.radioValue(configuredialogtest::D::kFormatRadio), int('0'));
        o.ok();
        QCOMPARE(o.doc.m_strHeaderOptions, std::string("111"));
        // A position past its end, ticked, takes a new program's
        // characters up to it.
        o.dialog.LoadFromDocument();
        o.check(configuredialogtest::D::kPosition7Check, true);
        o.ok();
        QCOMPARE(o.doc.m_strHeaderOptions, std::string("11100001"));
    }

    void withBothSecondLineChecksOffTheLineIsZeros()
    {
        configuredialogtest::Options o;
        o.doc.m_strHeader2 = "1,250,1,2.500000";
        o.doc.m_strHeaderOptions = "00000000100010";
        o.dialog.LoadFromDocument();
        QCOMPARE(o.dialog.control<QLineEdit>(configuredialogtest::D::kCount)->text(),
                 QStringLiteral("250"));
        QCOMPARE(o.dialog.control<QLineEdit>(configuredialogtest::D::kNumber)->text(),
                 QStringLiteral("2.5"));
        o.check(configuredialogtest::D::kCountOn, false);
        o.check(configuredialogtest::D::kNumberOn, false);
        QVERIFY(!o.dialog.control<QLineEdit>(configuredialogtest::D::kCount)->isEnabled());
        o.typeInto(configuredialogtest::D::kNumber, "junk");
        o.ok();
        QVERIFY(o.messages.Ids().empty());
        QCOMPARE(o.doc.m_strHeader2, std::string("0,0,0,0"));
        QCOMPARE(o.doc.m_strHeaderOptions[8], '0');
    }

    void secondLineValuesAreCheckedInTheirRanges_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("line");
        QTest::newRow("30000 and 0.001") << "30000"
                                         << "0.001" << 0 << "1,30000,1,0.001000";
        QTest::newRow("50") << "0"
                            << "50" << 0 << "1,0,1,50.000000";
        QTest::newRow("30001") << "30001"
                               << "1" << IDS_HEADER_COUNT_RANGE << "";
        QTest::newRow("not a count") << "12a"
                                     << "1" << IDS_HEADER_COUNT_RANGE << "";
        QTest::newRow("50.01") << "1"
                               << "50.01" << IDS_HEADER_NUMBER_RANGE << "";
        QTest::newRow("0.0009") << "1"
                                << "0.0009" << IDS_HEADER_NUMBER_RANGE << "";
    }

    void secondLineValuesAreCheckedInTheirRanges()
    {
        QFETCH(QString, count);
        QFETCH(QString, number);
        QFETCH(int, message);
        QFETCH(QString, line);
        configuredialogtest::Options o;
        o.dialog.LoadFromDocument();
        o.check(configuredialogtest::D::kCountOn, true);
        o.check(configuredialogtest::D::kNumberOn, true);
        o.typeInto(configuredialogtest::D::kCount, count);
        o.typeInto(configuredialogtest::D::kNumber, number);
        o.ok();
        if (message) {
            QCOMPARE(o.messages.Ids(), std::vector<int>{message});
            QCOMPARE(o.doc.m_strHeader2, std::string("0,0,0,0"));
            QCOMPARE(o.dialog.result(), 0);
        } else {
            QVERIFY(o.messages.Ids().empty());
            QCOMPARE(QString::fromStdString(o.doc.m_strHeader2), line);
            QCOMPARE(o.doc.m_strHeaderOptions[8], '1');
        }
    }

    void theAuditValueLiesFrom1To999_data()
    {
        QTest::addColumn<QString>("audit");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("1000") << "1000" << false; // the edit takes three digits
        QTest::newRow("999") << "999" << true;
        QTest::newRow("007") << "007" << true;
        QTest::newRow("empty") << "" << false;
    }

    void theAuditValueLiesFrom1To999()
    {
        QFETCH(QString, audit);
        QFETCH(bool, accepted);
        configuredialogtest::Options o;
        o.dialog.LoadFromDocument();
        o.dialog.control<QLineEdit>(configuredialogtest::D::kAudit)
            ->setMaxLength(4); // let 1000 through to the check
        o.typeInto(configuredialogtest::D::kAudit, audit);
        o.ok();
        if (accepted) {
            QVERIFY(o.messages.Ids().empty());
            QCOMPARE(o.doc.m_strAudit, std::to_string(audit.toInt()));
        } else {
            QCOMPARE(o.messages.Ids(), std::vector<int>{IDS_AUDIT_RANGE});
            QCOMPARE(o.doc.m_strAudit, std::string("10"));
            QVERIFY(o.dialog.control<QLineEdit>(configuredialogtest::D::kAudit)->hasFocus()
                    || !o.dialog.isVisible());
        }
    }

    void theFixtureLineTakesOnlyItsCharacterSet_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("all kinds") << "fx-12 (a/b). 3" << true;
        QTest::newRow("comma") << "FX,12" << false;
    }

    void theFixtureLineTakesOnlyItsCharacterSet()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, accepted);
        configuredialogtest::Options o;
        o.doc.m_strFixture = "OLD";
        o.dialog.LoadFromDocument();
        o.typeInto(configuredialogtest::D::kFixture, fixture);
        o.check(configuredialogtest::D::kPosition0Check, true);
        o.ok();
        if (accepted) {
            QCOMPARE(o.doc.m_strFixture, fixture.toStdString());
        } else {
            QCOMPARE(o.messages.Ids(), std::vector<int>{IDS_FIXTURE_CHAR_NOT_ALLOWED});
            QCOMPARE(o.messages.Messages()[0].extra, std::string(","));
            // A refused OK changes nothing, and neither does Cancel after it.
            QCOMPARE(o.doc.m_strFixture, std::string("OLD"));
            QCOMPARE(o.doc.m_strHeaderOptions, std::string("00000000000010"));
            QTest::mouseClick(o.dialog.control<QPushButton>(2), Qt::LeftButton);
            QCOMPARE(o.doc.m_strFixture, std::string("OLD"));
        }
    }

    // A character a line of the custom text may not hold, typed by keys
    // alone: OK names the character, its line and every mark the lines take
    // besides letters, digits and blanks, each named and set apart in
    // brackets ("round brackets ( ), slashes (/), ..."), as the part-name
    // rule has them and in the words the fixture line's refusal uses, in
    // every language; the cursor goes back into the line, and the program
    // keeps its text.
    void aCustomLineNamesWhatItRefuses_data() { testenv::AddLanguageRows(); }
    void aCustomLineNamesWhatItRefuses()
    {
        QFETCH(QString, language);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        {
            ScriptedMessageService messages;
            CKM4100TestProgramDocument doc;
            doc.m_arCustomText = {"LINE ONE"};
            CConfigureDialog dialog(doc);
            dialog.LoadFromDocument();
            dialog.show();
            // The heading's key reaches the first line, Tab the third.
            QWidget *first = dialog.controlWidget(configuredialogtest::D::kFirstCustomLine);
            const QLabel *heading = nullptr;
            for (const QLabel *label : dialog.findChildren<QLabel *>()) {
                if (label->buddy() == first)
                    heading = label;
            }
            QVERIFY(heading);
            QVERIFY(keyboarduser::AltKey(dialog, heading->text()));
            QCOMPARE(QApplication::focusWidget(), first);
            QVERIFY(keyboarduser::TypeIn(dialog, Qt::Key_Tab));
            QVERIFY(keyboarduser::TypeIn(dialog, Qt::Key_Tab));
            QWidget *third = dialog.controlWidget(configuredialogtest::D::kFirstCustomLine + 2);
            QCOMPARE(QApplication::focusWidget(), third);
            QVERIFY(keyboarduser::TypeTextIn(dialog, QStringLiteral("COIL [A]")));
            // The key clicks OK a moment later, as a user sees it.
            QVERIFY(keyboarduser::AltKey(dialog, dialog.control<QPushButton>(1)->text()));
            QTRY_VERIFY_WITH_TIMEOUT(!messages.Ids().empty(), 30000);
            QCOMPARE(messages.Ids(), std::vector<int>{IDS_CUSTOM_TEXT_CHAR_NOT_ALLOWED});
            const QString text = QString::fromStdString(codepage::ansiToUtf8(
                MessageText(IDS_CUSTOM_TEXT_CHAR_NOT_ALLOWED, messages.Messages()[0].extra)));
            QVERIFY(!text.contains('%'));
            QStringList named = {QStringLiteral("[")};
            for (const char mark : CPartName::Marks())
                named << (mark == '(' || mark == ')' ? QStringLiteral("( )")
                                                     : QStringLiteral("(%1)").arg(mark));
            QStringList missing;
            for (const QString &part : named) {
                if (!text.contains(part))
                    missing << part;
            }
            QVERIFY2(missing.isEmpty() && named.size() > 3, qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral(" 3 ")), qPrintable(text));
            // What the lines take reads as what the fixture line takes.
            const QString fixture = QString::fromStdString(
                codepage::ansiToUtf8(MessageText(IDS_FIXTURE_CHAR_NOT_ALLOWED, ",")));
            QCOMPARE(text.section(QLatin1Char('\n'), 1), fixture.section(QLatin1Char('\n'), 1));
            QCOMPARE(QApplication::focusWidget(), third);
            QVERIFY(dialog.isVisible());
            QCOMPARE(doc.m_arCustomText, CStringArray{"LINE ONE"});
        }
        testenv::LoadEnglish();
    }

    // A program made elsewhere, whose fixture line and custom text hold
    // letters of the code page that opening, sending and fetching take: OK
    // with them as they opened takes them as they are, byte for byte, and
    // typing beside them is checked for what was typed alone; a refused
    // character typed, even where such letters stand already, is refused.
    void aProgramMadeElsewhereKeepsItsTexts()
    {
        configuredialogtest::Options o;
        const std::string fixture = "ADAPTER \xC4\xB1"; // an A with its dots, plus-minus
        const CStringArray custom = {"20 \xB0"
                                     "C",
                                     "",
                                     "\xA7 4 \xE8"};
        o.doc.m_strFixture = fixture;
        o.doc.m_arCustomText = custom;
        o.doc.m_bCustomText = true;
        o.dialog.LoadFromDocument();
        o.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o.dialog, 30000));
        o.ok();
        QVERIFY(o.messages.Ids().empty());
        QCOMPARE(o.doc.m_strFixture, fixture);
        QCOMPARE(o.doc.m_arCustomText, custom);

        // Typed after the letters that stand: checked alone, and kept.
        o.dialog.show();
        auto *first = o.dialog.control<QLineEdit>(configuredialogtest::D::kFirstCustomLine);
        first->setFocus();
        first->end(false);
        QTest::keyClicks(first, " MAX");
        o.ok();
        QVERIFY(o.messages.Ids().empty());
        QCOMPARE(o.doc.m_arCustomText[0], custom[0] + " MAX");

        // A refused character typed, here into the fixture line beside its
        // own letters: refused, and the program keeps its texts.
        o.dialog.LoadFromDocument();
        o.dialog.show();
        auto *line = o.dialog.control<QLineEdit>(configuredialogtest::D::kFixture);
        line->setFocus();
        line->home(false);
        QTest::sendKeyEvent(
            QTest::Click, line, Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
        o.ok();
        QCOMPARE(o.messages.Ids(), std::vector<int>{IDS_FIXTURE_CHAR_NOT_ALLOWED});
        QCOMPARE(o.messages.Messages()[0].extra, std::string("\xE9"));
        QCOMPARE(o.doc.m_strFixture, fixture);
        // The same in a line of custom text, past the letters that stand.
        o.messages.Clear();
        line->setText(dialogtext::fromAnsi(fixture));
        auto *third = o.dialog.control<QLineEdit>(configuredialogtest::D::kFirstCustomLine + 2);
        third->setFocus();
        third->end(false);
        QTest::keyClicks(third, QStringLiteral(" [x]"));
        o.ok();
        QCOMPARE(o.messages.Ids(), std::vector<int>{IDS_CUSTOM_TEXT_CHAR_NOT_ALLOWED});
        QCOMPARE(o.messages.Messages()[0].extra.substr(0, 1), std::string("["));
        QCOMPARE(o.doc.m_arCustomText[2], custom[2]);
        QVERIFY(o.dialog.isVisible());
        QCOMPARE(o.dialog.focusWidget(), third);
    }

    // A fixture line and a custom text line longer than the window lets a
    // user type, as a program made elsewhere may hold them: shown whole, and
    // OK with them as they opened keeps them whole; typed into, they grow no
    // longer than they came.
    void textsLongerThanTheWindowTakesStayWhole()
    {
        configuredialogtest::Options o;
        const std::string fixture = "ADAPTER (7) \xC4/12-B.3 LONG LINE"; // 29 characters
        const std::string custom = "20 \xB0"
                                   "C (MAX) / 40 \xB0"
                                   "C (ABS) - SEE SHEET 4";
        QVERIFY(int(fixture.size()) > CConfigureDialog::kFixtureLength);
        QVERIFY(int(custom.size()) > CConfigureDialog::kCustomLineLength);
        o.doc.m_strFixture = fixture;
        o.doc.m_arCustomText = {custom};
        o.doc.m_bCustomText = true;
        o.dialog.LoadFromDocument();
        o.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o.dialog, 30000));
        auto *line = o.dialog.control<QLineEdit>(configuredialogtest::D::kFixture);
        QCOMPARE(line->text(), dialogtext::fromAnsi(fixture));
        o.ok();
        QVERIFY(o.messages.Ids().empty());
        QCOMPARE(o.doc.m_strFixture, fixture);
        QCOMPARE(o.doc.m_arCustomText[0], custom);

        // Typed at the end of the whole line: nothing more goes in; a
        // letter taken away makes room for one.
        o.dialog.LoadFromDocument();
        o.dialog.show();
        line->setFocus();
        line->end(false);
        QTest::keyClicks(line, "X");
        QCOMPARE(line->text(), dialogtext::fromAnsi(fixture));
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, "XY");
        o.ok();
        QCOMPARE(o.doc.m_strFixture, fixture.substr(0, fixture.size() - 1) + "X");
        // A short text still takes only what the window lets a user type.
        o.doc.m_strFixture = "A";
        o.dialog.LoadFromDocument();
        QCOMPARE(line->maxLength(), CConfigureDialog::kFixtureLength);
    }

    void customTextAndTheSourceAreTakenOver()
    {
        configuredialogtest::Options o;
        o.doc.AddExternalSource("ALPHA,0,0,0,0,50,C,1,20,0", 10);
        o.doc.m_arCustomText = {"LINE ONE"};
        o.dialog.LoadFromDocument();
        QVERIFY(!o.dialog.control<QPushButton>(configuredialogtest::D::kEditSources)->isEnabled());
        o.dialog.control<QComboBox>(configuredialogtest::D::kSource)->setCurrentIndex(1);
        QVERIFY(o.dialog.control<QPushButton>(configuredialogtest::D::kEditSources)->isEnabled());
        o.check(configuredialogtest::D::kCustomTextOn, true);
        o.typeInto(configuredialogtest::D::kFirstCustomLine + 2, "THIRD");
        o.dialog.show();
        apptest::SaveScreenshot(o.dialog, "program-options");
        o.ok();
        QCOMPARE(o.doc.m_nSelectedSource, 1);
        QVERIFY(o.doc.m_bCustomText);
        QCOMPARE(o.doc.m_arCustomText, (CStringArray{"LINE ONE", "", "THIRD"}));
    }

    // The Format and the lines of custom text each have a key. The
    // Format's key reaches its ticked format, whose neighbour Down ticks;
    // the heading's key reaches the first line; in three languages.
    void formatAndCustomLinesAnswerTheirKeys_data() { testenv::AddLanguageRows(); }

    void formatAndCustomLinesAnswerTheirKeys()
    {
        QFETCH(QString, language);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        {
            ScriptedMessageService messages;
            CKM4100TestProgramDocument doc;
            doc.m_strHeaderOptions = "0000000000000D";
            CConfigureDialog dialog(doc);
            dialog.LoadFromDocument();
            dialog.show();
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog, 30000));
            const auto pressKeyOf = [&dialog](const QString &text) {
                const QChar key = reach::AccessKey(text);
                QVERIFY2(!key.isNull(), qPrintable(text));
                QTest::keyClick(
                    &dialog, Qt::Key(Qt::Key_A + (key.unicode() - 'a')), Qt::AltModifier);
            };
            QGroupBox *format = nullptr;
            QLabel *lines = nullptr;
            for (QGroupBox *box : dialog.findChildren<QGroupBox *>()) {
                if (reach::PlainText(box->title())
                    == reach::PlainText(dialogtext::packText(IDS_OPTIONS_FORMAT_GROUP)))
                    format = box;
            }
            for (QLabel *label : dialog.findChildren<QLabel *>()) {
                if (label->buddy()
                    == dialog.controlWidget(configuredialogtest::D::kFirstCustomLine))
                    lines = label;
            }
            QVERIFY(format && lines);
            pressKeyOf(format->title());
            QCOMPARE(QApplication::focusWidget(),
                     dialog.controlWidget(configuredialogtest::D::kFormatD));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(dialog.radioValue(configuredialogtest::D::kFormatRadio), int('F'));
            pressKeyOf(lines->text());
            QCOMPARE(QApplication::focusWidget(),
                     dialog.controlWidget(configuredialogtest::D::kFirstCustomLine));
        }
        testenv::LoadEnglish();
    }

    // Each Stop on Failure choice answers a key of its own, and the keys of
    // the window are unique with OK and Cancel in every state it takes (the
    // second header line's entries and the sources button greyed or not),
    // in three languages; the key ticks its choice.
    void theStopChoicesAnswerKeysOfTheirOwn_data() { testenv::AddLanguageRows(); }

    void theStopChoicesAnswerKeysOfTheirOwn()
    {
        QFETCH(QString, language);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        {
            configuredialogtest::Options o;
            o.doc.AddExternalSource("ALPHA,0,0,0,0,50,C,1,20,0", 10);
            o.dialog.LoadFromDocument();
            o.dialog.show();
            o.dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&o.dialog, 30000));
            reachcheck::KeyTally tally(&o.dialog);
            for (int state = 0; state < 8; ++state) {
                o.check(configuredialogtest::D::kCountOn, state & 1);
                o.check(configuredialogtest::D::kNumberOn, state & 2);
                o.dialog.control<QComboBox>(configuredialogtest::D::kSource)
                    ->setCurrentIndex(state & 4 ? 1 : 0);
                tally.Add();
            }
            const QStringList problems = tally.Problems();
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));

            // From the first choice to the others and back, each by its key.
            using D = configuredialogtest::D;
            const int choices[]
                = {D::kStopAtFirstFailure, D::kStopAtEndOfTest, D::kStopOnFailureRadio};
            const int values[] = {'1', '3', '0'};
            for (size_t i = 0; i < std::size(choices); ++i) {
                auto *choice = o.dialog.control<QRadioButton>(choices[i]);
                const QChar key = reach::AccessKey(choice->text());
                QVERIFY2(!key.isNull(), qPrintable(choice->text()));
                // A button's key clicks it a moment after it is pressed.
                QSignalSpy ticked(choice, &QAbstractButton::toggled);
                QTest::keyClick(QApplication::focusWidget(),
                                Qt::Key(Qt::Key_A + (key.unicode() - 'a')),
                                Qt::AltModifier);
                QVERIFY(choice->isChecked() || ticked.wait(30000));
                QCOMPARE(o.dialog.radioValue(D::kStopOnFailureRadio), values[i]);
            }
            apptest::SaveScreenshot(
                o.dialog, "program-options-stop-keys-" + apptest::LanguageSuffix(language));
        }
        testenv::LoadEnglish();
    }

    // --- A program made elsewhere ---------------------------------------------------

    // OK with nothing touched, then Save: the file is the one that was
    // opened, byte for byte, whatever it holds that the window does not
    // show or would write otherwise (custom text past the seventh line or
    // short of it, header options the window has no control or no value
    // for, a second header line it would reformat or refuse, an audit value
    // it would write otherwise, the program's source).
    void okUnchangedKeepsTheProgramMadeElsewhere_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("audit");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("source");
        QTest::newRow("8 lines") << "00000000000010"
                                 << ""
                                 << "10" << 8 << false;
        QTest::newRow("9 lines, a second header line follows") << "00000000110101"
                                                               << "0,0,0,0"
                                                               << "010" << 9 << true;
        QTest::newRow("20 lines, a second header line written elsewhere") << "00000000100010"
                                                                          << "1,250,0,0.5"
                                                                          << "7" << 20 << true;
        QTest::newRow("3 lines, odd characters") << "2000X00A0031ZQ"
                                                 << ""
                                                 << "1000" << 3 << false;
        QTest::newRow("no lines, a short string, values out of range") << "0010000010"
                                                                       << "1,40000,1,99"
                                                                       << "0" << 0 << true;
        QTest::newRow("8 characters") << "00000000"
                                      << ""
                                      << "10" << 7 << false;
    }

    void okUnchangedKeepsTheProgramMadeElsewhere()
    {
        QFETCH(QString, options);
        QFETCH(QString, second);
        QFETCH(QString, audit);
        QFETCH(int, lines);
        QFETCH(bool, source);
        configuredialogtest::Opened o(
            {options.toStdString(), second.toStdString(), audit.toStdString(), lines, source});
        QVERIFY(o.opened);
        QVERIFY(o.messages.Ids().empty());
        QCOMPARE(o.doc->m_nSelectedSource, source ? 2 : 0);
        QVERIFY(o.options([](configuredialogtest::D &) {}));
        QVERIFY(o.messages.Ids().empty());
        QCOMPARE(o.doc->m_nSelectedSource, source ? 2 : 0);
        const std::string saved = o.saved();
        QVERIFY(o.messages.Ids().empty());
        QCOMPARE(QByteArray::fromStdString(saved), QByteArray::fromStdString(o.text));
    }

    // One control changed writes its own position or line, and nothing
    // else of the program changes: the lines past the seventh stay, and
    // so do the positions, the second header line and the audit value the
    // window has no control for or that the user left alone.
    void oneControlChangedWritesOnlyWhatItOwns_data()
    {
        QTest::addColumn<int>("base"); // 0: nine lines, 1: odd characters, 2: eight characters
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        using D = configuredialogtest::D;
        QTest::newRow("position 0 ticked")
            << 0 << D::kPosition0Check << "" << QByteArray("\n00000000110101\r")
            << QByteArray("\n10000000110101\r");
        QTest::newRow("position 11 cleared")
            << 0 << D::kPosition11Check << "" << QByteArray("\n00000000110101\r")
            << QByteArray("\n00000000110001\r");
        QTest::newRow("stop at the first failure")
            << 0 << D::kStopAtFirstFailure << "" << QByteArray("\n00000000110101\r")
            << QByteArray("\n00001000110101\r");
        QTest::newRow("format D") << 0 << D::kFormatD << "" << QByteArray("\n00000000110101\r")
                                  << QByteArray("\n0000000011010D\r");
        QTest::newRow("count ticked") << 0 << D::kCount << "250" << QByteArray("\n0,0,0,0\r")
                                      << QByteArray("\n1,250,0,0.000000\r");
        QTest::newRow("audit typed")
            << 0 << D::kAudit << "20" << QByteArray("\n010\r") << QByteArray("\n20\r");
        QTest::newRow("second line of custom text typed")
            << 0 << D::kFirstCustomLine + 1 << "NEW TEXT"
            << QByteArray::fromStdString("\n" + configuredialogtest::customLine(2) + "\r")
            << QByteArray("\nNEW TEXT\r");
        QTest::newRow("custom text cleared")
            << 0 << D::kCustomTextOn << "" << QByteArray("\nTRUE\r") << QByteArray("\nFALSE\r");
        QTest::newRow("no source")
            << 0 << D::kSource << "0"
            << QByteArray::fromStdString("\r\n[External Source]\r\n\r\n"
                                         + std::string(configuredialogtest::kProgramSource)
                                         + "\r\n\r\n")
            << QByteArray();
        QTest::newRow("fixture typed") << 0 << D::kFixture << "JIG 4"
                                       << QByteArray("\nADAPTER 12\r") << QByteArray("\nJIG 4\r");
        QTest::newRow("position 1 ticked beside odd characters")
            << 1 << D::kPosition1Check << "" << QByteArray("\n2000X00A0031ZQ\r")
            << QByteArray("\n2100X00A0031ZQ\r");
        QTest::newRow("stop off where an odd character stood")
            << 1 << D::kStopOnFailureRadio << "" << QByteArray("\n2000X00A0031ZQ\r")
            << QByteArray("\n2000000A0031ZQ\r");
        QTest::newRow("number ticked where no second line stood")
            << 1 << D::kNumber << "2.5" << QByteArray("\n2000X00A0031ZQ\r")
            << QByteArray("\n2000X00A1031ZQ\r\n0,0,1,2.500000\r");
        QTest::newRow("a fourth line typed after three")
            << 1 << D::kFirstCustomLine + 3 << "FOURTH"
            << QByteArray::fromStdString("\n" + configuredialogtest::customLine(3) + "\r\n")
            << QByteArray::fromStdString("\n" + configuredialogtest::customLine(3)
                                         + "\r\nFOURTH\r\n");
        QTest::newRow("a sixth line typed after three")
            << 1 << D::kFirstCustomLine + 5 << "SIXTH"
            << QByteArray::fromStdString("\n" + configuredialogtest::customLine(3) + "\r\n")
            << QByteArray::fromStdString("\n" + configuredialogtest::customLine(3)
                                         + "\r\n*\r\n*\r\nSIXTH\r\n");
        QTest::newRow("position 11 ticked past the string's end")
            << 2 << D::kPosition11Check << "" << QByteArray("\n00000000\r")
            << QByteArray("\n000000000001\r");
    }

    void oneControlChangedWritesOnlyWhatItOwns()
    {
        QFETCH(int, base);
        QFETCH(int, control);
        QFETCH(QString, input);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        const configuredialogtest::MadeElsewhere bases[] = {
            {"00000000110101", "0,0,0,0", "010", 9, true},
            {"2000X00A0031ZQ", "", "1000", 3, false},
            {"00000000", "", "10", 0, false},
        };
        configuredialogtest::Opened o(bases[base]);
        QVERIFY(o.opened);
        QVERIFY(o.options([&](configuredialogtest::D &dialog) {
            configuredialogtest::change(dialog, control, input);
        }));
        QVERIFY(o.messages.Ids().empty());
        QByteArray expected = QByteArray::fromStdString(o.text);
        QCOMPARE(expected.count(from), 1);
        expected.replace(from, to);
        QCOMPARE(QByteArray::fromStdString(o.saved()), expected);
    }

    // A program with more lines of custom text than the window shows: the
    // note under the seven says how many more it holds and that they are
    // kept, for the eye and for a screen reader (with each line); the
    // window by keys alone, its keys unique, OK on its own key; a line
    // typed into is taken and the lines past the seventh stay; in three
    // languages.
    void theNoteTellsOfTheLinesPastTheSeventh_data() { testenv::AddLanguageRows(); }
    void theNoteTellsOfTheLinesPastTheSeventh()
    {
        QFETCH(QString, language);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        {
            using D = configuredialogtest::D;
            ScriptedMessageService messages;
            CKM4100TestProgramDocument doc;
            CStringArray lines;
            for (int n = 1; n <= 9; ++n)
                lines.push_back(n == 4 ? std::string() : configuredialogtest::customLine(n));
            doc.m_arCustomText = lines;
            doc.m_bCustomText = true;
            CConfigureDialog dialog(doc);
            dialog.LoadFromDocument();
            dialog.show();
            auto *note = dialog.control<QLabel>(D::kMoreCustomLines);
            QVERIFY(note->isVisible());
            const QString said = dialogtext::fromAnsi(
                SafeFormat(LoadString(IDS_OPTIONS_MORE_CUSTOM_LINES), {Arg(2)}));
            QCOMPARE(note->text(), said);
            QVERIFY2(said.contains(QStringLiteral(" 2 ")), qPrintable(said));
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(note);
            QVERIFY(spoken);
            QCOMPARE(spoken->text(QAccessible::Name), said);
            auto *first = dialog.control<QLineEdit>(D::kFirstCustomLine);
            QCOMPARE(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Description),
                     said);
            QVERIFY(QTest::qWaitForWindowExposed(&dialog, 30000));
            const QStringList problems = reachcheck::NameProblems(&dialog)
                                         + reachcheck::KeyProblems(&dialog)
                                         + reachcheck::FitProblems(&dialog);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
            apptest::SaveScreenshot(
                dialog, "program-options-more-lines-" + apptest::LanguageSuffix(language));

            // By keys alone: the heading's key to the first line, a word at
            // its end, OK by its key.
            const QLabel *heading = nullptr;
            for (const QLabel *label : dialog.findChildren<QLabel *>()) {
                if (label->buddy() == first)
                    heading = label;
            }
            QVERIFY(heading);
            QVERIFY(keyboarduser::AltKey(dialog, heading->text()));
            QCOMPARE(QApplication::focusWidget(), first);
            QVERIFY(keyboarduser::TypeIn(dialog, Qt::Key_End));
            QVERIFY(keyboarduser::TypeTextIn(dialog, QStringLiteral(" MAX")));
            QSignalSpy accepted(&dialog, &QDialog::accepted);
            QVERIFY(keyboarduser::AltKey(dialog, dialog.control<QPushButton>(1)->text()));
            QVERIFY(accepted.count() == 1 || accepted.wait(30000));
            QVERIFY(messages.Ids().empty());
            lines[0] += " MAX";
            QCOMPARE(doc.m_arCustomText, lines);

            // One line more says so in its own words; none more, nothing.
            doc.m_arCustomText.resize(8);
            dialog.LoadFromDocument();
            QCOMPARE(note->text(), dialogtext::packText(IDS_OPTIONS_ONE_MORE_CUSTOM_LINE));
            QVERIFY(!note->text().isEmpty());
            doc.m_arCustomText.resize(7);
            dialog.LoadFromDocument();
            QVERIFY(note->isHidden());
            QVERIFY(first->accessibleDescription().isEmpty());
        }
        testenv::LoadEnglish();
    }

    // --- Part name ----------------------------------------------------------------

    void aPartNameIsKeptAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("refusal"); // 0: accepted
        QTest::addColumn<QString>("language");
        QTest::newRow("lower case") << "coil-1 (a)" << 0 << "English";
        QTest::newRow("blanks at its ends") << " COIL 7 " << 0 << "English";
        QTest::newRow("comma") << "COIL,1" << IDS_PART_NAME_NOT_ALLOWED << "English";
        QTest::newRow("accent") << "BOBINE\u00c9" << IDS_PART_NAME_NOT_ALLOWED << "English";
        QTest::newRow("empty") << "" << IDS_PART_NAME_NOT_ALLOWED << "English";
        for (const char *language : {"English", "German", "Italian"}) {
            QTest::addRow("accented capital, %s", language)
                << "TRAFO-\u00dc1" << IDS_PART_NAME_NOT_ALLOWED << language;
            QTest::addRow("one blank, %s", language) << " " << IDS_PART_NAME_BLANKS << language;
            QTest::addRow("blanks, %s", language)
                << QString(20, ' ') << IDS_PART_NAME_BLANKS << language;
        }
    }

    void aPartNameIsKeptAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(int, refusal);
        QFETCH(QString, language);
        const bool accepted = refusal == 0;
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        ScriptedMessageService messages;
        CPartNameDialog dialog;
        dialog.control<QLineEdit>(CPartNameDialog::kName)->insert(name);
        if (accepted) {
            dialog.show();
            apptest::SaveScreenshot(dialog, "part-name");
        }
        QTest::mouseClick(dialog.control<QPushButton>(1), Qt::LeftButton);
        if (accepted) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(QString::fromStdString(dialog.PartName()), name);
        } else {
            QCOMPARE(messages.Ids(), std::vector<int>{refusal});
            QCOMPARE(dialog.result(), 0);
            // The message names the rule with its length, whatever the language.
            const QString text = QString::fromStdString(
                SafeFormat(LoadString(refusal), {Arg(messages.Messages()[0].extra)}));
            QVERIFY2(text.contains(QStringLiteral(" 20 ")), qPrintable(text));
            // Its letters are those of the rule, A to Z, not any letter:
            // the name it refuses may hold a letter with an accent.
            const QString range = language == QLatin1String("German")    ? " A bis Z"
                                  : language == QLatin1String("Italian") ? "dalla A alla Z"
                                                                         : " A to Z";
            QVERIFY2(text.contains(range), qPrintable(text));
        }
        testenv::LoadEnglish();
    }
};

TESSEL_QTEST_MAIN(ConfigureDialogTest)
#include "ConfigureDialogTest.moc"
