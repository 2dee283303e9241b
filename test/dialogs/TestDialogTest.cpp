// The services every parameter dialog shares: terminal pins, speed and
// polarity letters, placement, the instrument model, the conditions and
// X/Y requests, range messages through the safe formatter, and the
// framework's block of the language packs.
#include "AppContext.h"
#include "BareDialog.h"
#include "CmTrDialog.h"
#include "DialogHarness.h"
#include "FixtureDocument.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TerminalListBlock.h"
#include "TestContainer.h"
#include "TestEnvironment.h"
#include "TesterModels.h"
#include "TrialRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QRadioButton>
#include <QScopeGuard>
#include <QtTest>

#include <fstream>
#include <map>
#include <regex>

namespace testdialogtest {
using K = ControlKind;
using D = CCmTrDialog;
using LB = CTerminalListBlock;
// The control layout the bare dialog is built from, one control of a kind per row and column. A
// radio with runLength opens a run of that many radios: this one and the ones after it. Each
// radio's value is what its run reads while it is checked, so setRadioValue(kCurrentUnits, 1)
// checks kCurrentMilliamps.
constexpr ControlSpec kTemplate[] = {
    {.id = D::kHighCombo, .kind = K::Combo, .row = 0, .column = 0},
    {.id = D::kLowCombo, .kind = K::Combo, .row = 0, .column = 1},
    {.id = LB::kLowAvailable, .kind = K::List, .row = 1, .column = 0},
    {.id = LB::kLowSelected, .kind = K::List, .row = 1, .column = 1},
    {.id = D::kSpeedShort, .kind = K::Radio, .row = 2, .column = 0, .runLength = 3, .value = 0},
    {.id = D::kSpeedMedium, .kind = K::Radio, .row = 2, .column = 1, .value = 1},
    {.id = D::kSpeedLong, .kind = K::Radio, .row = 2, .column = 2, .value = 2},
    {.id = D::kPolarityPlus, .kind = K::Radio, .row = 3, .column = 0, .runLength = 2, .value = 0},
    {.id = D::kPolarityMinus, .kind = K::Radio, .row = 3, .column = 1, .value = 1},
    {.id = D::kLevelEdit, .kind = K::Edit, .row = 4, .column = 0},
    {.id = D::kCurrentUnits, .kind = K::Radio, .row = 4, .column = 1, .runLength = 2, .value = 0},
    {.id = D::kCurrentMilliamps, .kind = K::Radio, .row = 4, .column = 2, .value = 1},
    {.id = D::kLevelVoltageCheck, .kind = K::Check, .row = 4, .column = 3},
    {.id = D::kOk, .kind = K::Button, .row = 5, .column = 0},
    {.id = D::kCancel, .kind = K::Button, .row = 5, .column = 1},
};
// The only high/low combo pair, at index 0, which is the slot m_bPairFirstValid[0] reports on in
// terminalPinsOfPairs.
constexpr CCmTrDialog::PairIds kPair[] = {{D::kHighCombo, D::kLowCombo, true, true}};
// The low terminals' available and selected lists, read as one list by
// GetListTerminalNumbers(LB::kLowSelected).
constexpr CCmTrDialog::ListIds kList[] = {{LB::kLowAvailable, LB::kLowSelected}};

// A CCmTrDialog built from the tables above rather than from a resource, so each service test
// reaches every control by its id.
class ServiceDialog : public BareDialog<CCmTrDialog>
{
public:
    ServiceDialog()
        : BareDialog(kTemplate, 0, kPair, kList)
    {}
};

// Members are built before the constructor body runs, so the message service already records
// messages when Open runs. English is loaded before the reset and Open, so texts such as
// IDS_DLG_NONE_ENTRY compare against the English pack.
struct Opened
{
    Opened()
    {
        testenv::LoadEnglish();
        testenv::ResetApp();
        doc = fixturedoc::Make();
        step = CTestContainer::CreateTestObject("ACRT");
        // The dialog gets raw pointers to doc and step. Members are destroyed in reverse order, so
        // the dialog goes before the step and the document it points at.
        dialog.Open(doc.get(), step.get());
    }
    // Resets the application again so settings changed by one test do not reach the next.
    ~Opened() { testenv::ResetApp(); }
    std::unique_ptr<Document> doc;
    std::unique_ptr<CTestObject> step;
    ServiceDialog dialog;
    ScriptedMessageService messages;
};

// Number -> text of the framework's block of a pack.
std::map<int, std::string> frameworkBlock(const std::string &language)
{
    // A missing pack gives an empty map, because the first getline already fails.
    std::ifstream in(std::string(TESSEL_LANGUAGES_DIR) + "/" + language + ".txt");
    std::map<int, std::string> texts;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        // Every "####" heading starts a new section, and lines count only while the latest heading
        // names the framework, so the next heading ends the block.
        if (line.rfind("####", 0) == 0) {
            inside = line.find("Parameter-dialog framework") != std::string::npos;
            continue;
        }
        // Lines without a tab are skipped. For "412\tBetween %s and %s", texts[412] becomes
        // "Between %s and %s"; a repeated number keeps the later text, and std::stoi throws on a
        // line whose start is not a number.
        const size_t tab = line.find('\t');
        if (inside && tab != std::string::npos)
            texts[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
    }
    return texts;
}

std::string placeholders(const std::string &text)
{
    // The printf-style conversions are concatenated in order, so "between %s and %.4f%%" gives
    // "%s%.4f%%". Two texts match only if they hold the same conversions in the same order.
    static const std::regex placeholder("%[-+ #0-9.]*[a-zA-Z%]");
    std::string out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator();
         ++it)
        out += it->str();
    return out;
}
} // namespace testdialogtest

class TestDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Item 0 is the "(none)" entry. Choosing it clears the selection back to -1 instead of keeping
    // a choice. No choice, and a pin the fixture no longer wires, each give terminal 0 with
    // exactly one message.
    void terminalPinsOfPairs()
    {
        using namespace testdialogtest;
        Opened o;
        auto *first = o.dialog.control<QComboBox>(D::kHighCombo);
        QCOMPARE(first->itemText(0), CTemplateDialog::text(IDS_DLG_NONE_ENTRY));
        first->setCurrentIndex(-1);
        QCOMPARE(o.dialog.GetTerminalNumber(D::kHighCombo), 0);
        QCOMPARE(o.messages.Ids(), std::vector<int>{IDS_DLG_CHOOSE_TERMINAL_IN});
        o.messages.Clear();
        first->setCurrentIndex(0); // "(none)": cleared again, flag 0
        QCOMPARE(first->currentIndex(), -1);
        QVERIFY(!o.dialog.m_bPairFirstValid[0]);
        first->setCurrentIndex(first->findText("S2"));
        QCOMPARE(o.dialog.GetTerminalNumber(D::kHighCombo), fixturedoc::kPinS2);
        o.doc->m_Fixture.ClearPinByName("S2");
        QCOMPARE(o.dialog.GetTerminalNumber(D::kHighCombo), 0);
        QCOMPARE(o.messages.Ids(), std::vector<int>{IDS_DLG_TERMINAL_UNWIRED});
    }

    void terminalPinsOfListsAndArrays()
    {
        testdialogtest::Opened o;
        QCOMPARE(o.dialog.GetListTerminalNumbers(testdialogtest::LB::kLowSelected),
                 std::string("*"));
        // The named pins come back as their numbers joined by spaces. One unwired name empties the
        // whole answer and shows a single message, not one per name.
        QCOMPARE(o.dialog.GetArrayTerminalNumbers({"P1", "S1", "T1"}), std::string("1 3 5"));
        o.doc->m_Fixture.ClearPinByName("S1");
        QCOMPARE(o.dialog.GetArrayTerminalNumbers({"P1", "S1", "T1"}), std::string());
        QCOMPARE(o.messages.Ids(), std::vector<int>{IDS_DLG_TERMINAL_UNWIRED});
    }

    // The services reach their controls through the failing lookups: an id
    // the dialog lacks is a slip that throws, never an empty entry, "no
    // terminal chosen" or an empty list - and no message is shown for it.
    void servicesFailOnAnIdTheDialogLacks()
    {
        testdialogtest::Opened o;
        // 9999 is not an id in kTemplate.
        constexpr int kMissing = 9999;
        float value = 0.0f;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, o.dialog.ReadNumber(kMissing, value));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, o.dialog.WriteNumber(kMissing, 1.0f));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, o.dialog.GetTerminalNumber(kMissing));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, o.dialog.GetListTerminalNumbers(kMissing));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, o.dialog.UnitIndex(kMissing));
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 o.dialog.WriteScaledToEdit(1.0f, kMissing, -1, 1.0f));
        QVERIFY(o.messages.Ids().empty());
    }

    void speedAndPolarityLetters()
    {
        using namespace testdialogtest;
        Opened o;
        // These are the letters of the radios as Open sets them for the ACRT step.
        QCOMPARE(o.dialog.GetSpeedChar(), 'M');
        QCOMPARE(o.dialog.GetPolarityChar(), '\'');
        o.dialog.control<QRadioButton>(D::kSpeedShort)->setChecked(true);
        o.dialog.control<QRadioButton>(D::kPolarityMinus)->setChecked(true);
        QCOMPARE(o.dialog.GetSpeedChar(), 'S');
        QCOMPARE(o.dialog.GetPolarityChar(), '-');
        o.dialog.control<QRadioButton>(D::kSpeedLong)->setChecked(true);
        QCOMPARE(o.dialog.GetSpeedChar(), 'L');
        // Clamp keeps a value equal to a bound and moves a value outside onto the nearer bound.
        QCOMPARE(CTestDialog::Clamp(5.0f, 1.0f, 5.0f), 5.0f);
        QCOMPARE(CTestDialog::Clamp(7.0f, 1.0f, 5.0f), 5.0f);
        QCOMPARE(CTestDialog::Clamp(0.0f, 1.0f, 5.0f), 1.0f);
    }

    void levelEntriesAsInstrumentText()
    {
        using namespace testdialogtest;
        Opened o;
        auto *level = o.dialog.control<QLineEdit>(D::kLevelEdit);
        level->setText("0");
        o.dialog.setRadioValue(D::kCurrentUnits, -1); // no unit checked: a zero needs none
        // The results have five significant digits with an SI prefix: 20 in mA gives "20.000m",
        // and 500 with the voltage check on gives "500.00m" with kind 'V' instead of 'C'.
        QCOMPARE(o.dialog.ReadScaledEdit(D::kLevelEdit, D::kCurrentUnits, 1e-6f),
                 std::string("0.0000"));
        level->setText("20");
        o.dialog.setRadioValue(D::kCurrentUnits, 1); // mA
        std::string text;
        char kind = 0;
        o.dialog.ReadLevelCurrentFirst(text, kind);
        QCOMPARE(kind, 'C');
        QCOMPARE(text, std::string("20.000m"));
        level->setText("500");
        o.dialog.control<QCheckBox>(D::kLevelVoltageCheck)->setChecked(true); // the entry in mV
        o.dialog.ReadLevelCurrentFirst(text, kind);
        QCOMPARE(kind, 'V');
        QCOMPARE(text, std::string("500.00m"));
        level->setText("x");
        o.dialog.control<QCheckBox>(D::kLevelVoltageCheck)->setChecked(false);
        o.dialog.ReadLevelCurrentFirst(text, kind);
        QCOMPARE(text, std::string("0.0000")); // unreadable counts as zero
    }

    void placeDialogKeepsItsSizeAtTheMainWindowsCorner()
    {
        testdialogtest::Opened o;
        QMainWindow main;
        main.setGeometry(100, 100, 900, 700);
        main.show();
        // This waits for exposure so main.geometry() is the real placed rectangle before the
        // dialog is aligned to it.
        QVERIFY(QTest::qWaitForWindowExposed(&main, 30000));
        // The dialog is placed at the window it was opened over; another main
        // window shown elsewhere does not count.
        QMainWindow other;
        other.setGeometry(0, 0, 300, 200);
        other.show();
        o.dialog.setParent(&main, o.dialog.windowFlags());
        // The guard is declared last, so it runs first and unparents the dialog before main is
        // destroyed. Otherwise main would delete the dialog as its child, and Opened would then
        // destroy it a second time.
        const auto unparent
            = qScopeGuard([&o] { o.dialog.setParent(nullptr, o.dialog.windowFlags()); });
        o.dialog.show();
        const QSize size = o.dialog.frameGeometry().size();
        o.dialog.PlaceDialog();
        QCOMPARE(o.dialog.frameGeometry().size(), size);
        // The dialog's outer frame must end exactly at the bottom-right of main's client geometry,
        // at its unchanged size.
        QCOMPARE(o.dialog.frameGeometry().bottomRight(), main.geometry().bottomRight());
    }

    void identifyTesterAndTheConditionsAndXYRequests()
    {
        testdialogtest::Opened o;
        SimSession sim;
        sim.sim.SetModel("KM2100");
        std::string model;
        QVERIFY(o.dialog.IdentifyTester(model));
        QCOMPARE(model, std::string("KM2100"));
        QCOMPARE(TheApp().m_strTesterType, std::string("KM2100"));

        // The simulator's reply fills the conditions: 2500 becomes the frequency and 0.002 the
        // current.
        sim.sim.SetMeasurement("1,LS,P,0,1,H", "1.5, 2500, 0.002");
        QVERIFY(o.dialog.RequestConditions());
        QCOMPARE(o.dialog.m_fCondFrequency, 2500.0f);
        QCOMPARE(o.dialog.m_fCondCurrent, 0.002f);
        QCOMPARE(o.dialog.m_nCondRequest, 1);
        QVERIFY(o.dialog.RequestXY());
        QCOMPARE(o.dialog.m_fX, 0.25f);
        QCOMPARE(o.dialog.m_fY, -0.5f);
        const auto lines = sim.sim.ReceivedLines();
        // The conditions request must actually have reached the instrument as this line.
        QVERIFY(std::find(lines.begin(), lines.end(), "E_RQ_COND0_A") != lines.end());

        sim.sim.SetSilent(true);
        QVERIFY(!o.dialog.IdentifyTester(model));
        // A tester that does not answer resets the type to the default model and ends with
        // IDS_DLG_NO_MODEL.
        QCOMPARE(TheApp().m_strTesterType, std::string(CTesterModels::kDefault));
        QCOMPARE(o.messages.Ids().back(), IDS_DLG_NO_MODEL);

        // A port lost while the identity is asked is told once, and the
        // tester type stays as it was.
        sim.sim.SetSilent(false);
        o.messages.Clear();
        TheApp().m_strTesterType = CTesterModels::kKMe;
        // A hangup on the identity query gives IDS_PORT_LOST alone, and m_strTesterType keeps the
        // KMe type set just before.
        sim.sim.SetFault("$IDN", {CKMSeriesSim::Fault::Hangup, 0});
        QVERIFY(!o.dialog.IdentifyTester(model));
        QCOMPARE(o.messages.Ids(), std::vector<int>{IDS_PORT_LOST});
        QCOMPARE(TheApp().m_strTesterType, std::string(CTesterModels::kKMe));
    }

    // Without the application's compensation question nothing is
    // compensated, and no window is shown.
    void compensationDialogStaysAwayWhileSwitchedOff()
    {
        testenv::ResetApp();
        TheApp().m_bMeasureCompensation = true;
        const auto asked = CTrialRunner::AskCompensation();
        // The reset comes before QVERIFY because a failing QVERIFY returns at once and would leave
        // m_bMeasureCompensation set for later tests.
        testenv::ResetApp();
        QVERIFY(asked == ICompensationQuestion::Answer::Without);
    }

    // Range messages are formats from the pack: filled by the safe
    // formatter, whatever placeholders a translation holds.
    void rangeMessagesGoThroughTheSafeFormatter()
    {
        testenv::LoadEnglish();
        const std::string args = MessageArgs({"1.0000 m", "5.0000 "});
        // The English text appends the unit after each value, so "1.0000 m" reads as "1.0000 mV".
        // The offset text below uses its values as they are and has no final period.
        QCOMPARE(MessageText(IDS_DLG_LEVEL_VOLTAGE_RANGE, args),
                 std::string("The test voltage must lie between 1.0000 mV and 5.0000 V."));
        QCOMPARE(MessageText(IDS_DLG_OFFSET_RANGE, MessageArgs({"-1.0000 M", "1.0000 MH"})),
                 std::string("The user offset must lie between -1.0000 M and 1.0000 MH"));
        // A text with one placeholder too few still shows, never reads past its values.
        QCOMPARE(MessageText(IDS_DLG_SAME_TERMINAL, args).rfind("The high and low", 0), size_t(0));
    }

    void framework_block_is_the_same_in_every_language()
    {
        using namespace testdialogtest;
        const auto english = frameworkBlock("English");
        // An unreadable or missing pack gives an empty map, so the minimum size keeps it from
        // passing as equal.
        QVERIFY(english.size() > 100);
        for (const char *language : {"German", "Italian"}) {
            const auto other = frameworkBlock(language);
            // Equal sizes plus every English number being found make the two sets of numbers
            // identical. The placeholder comparison then catches a translation that drops, adds or
            // reorders a conversion.
            QCOMPARE(other.size(), english.size());
            for (const auto &[number, text] : english) {
                const auto it = other.find(number);
                QVERIFY2(it != other.end(), qPrintable(QString("%1 %2").arg(language).arg(number)));
                QCOMPARE(placeholders(it->second), placeholders(text));
            }
        }
    }
};

TESSEL_QTEST_MAIN(TestDialogTest)
#include "TestDialogTest.moc"
