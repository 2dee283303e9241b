// Keywords: VOC VOCX WATT WATX
// The dialogs of the source-driven steps, voltage (VOC, VOCX) and power
// (WATT, WATX), on the fixture document; trials against the simulator.
#include "AppContext.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "EntryScript.h"
#include "ExternalSourceFixture.h"
#include "PowerDialog.h"
#include "PowerTestObject.h"
#include "QtTestMain.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TestContainer.h"
#include "VoltageDialog.h"
#include "VoltageTestObject.h"

#include <QLineEdit>
#include <QtTest>

namespace sourcedrivedialogtest {
using P = CPowerDialog;
using V = CVoltageDialog;
using D = CSourceDriveDialog;

// Stored line of an existing VOC step. It is opened by the existing-step tests. It is also the
// exact line a new VOC step must give after fill plus the polarity click in
// newStepOpensWithVoltageDriveAndBothLimits, so the limits typed by the voltage family (100 and
// 120) must stay equal to its 100.00 and 120.00.
const std::string kVOC = "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, P1, P2, S1, S2, 0.0000, "
                         "100.00, 120.00, +, **********";
// Stored line of an existing VOCX step. Its 500.00m field is the offset that trialWithTheSource
// expects added to the 0.5 V reading, giving the nominal of 1.
const std::string kVOCX = "VOCX, DPA, 10.000, 1.0000k, M, P1, P2, S1, S2, 500.00m, 110.00, "
                          "-05.00, 05.00, X, **********";
// Stored line of an existing WATT step. It is also the line a new WATT step must give after fill,
// so its 1.0000 and 5.0000 limits follow the power family's "1" and "5".
const std::string kWATT
    = "WATT, VVN, 10.000, 0.0000, 1.0000k, M, P1, P2, 0.0000, 1.0000, 5.0000, **********";
// Stored line of an existing WATX step, opened with a source selected wherever a test needs the
// dialog quiet.
const std::string kWATX
    = "WATX, VN, 10.000, 1.0000k, M, P1, P2, 0.0000, 1.0000, 5.0000, **********";

// Looks up the stored line for a keyword. map::at throws std::out_of_range for any keyword other
// than the four, so data rows may only use VOC, VOCX, WATT or WATX. The returned reference points
// at a namespace-scope constant, so it outlives the call.
const std::string &existingLine(const QString &keyword)
{
    // The map is built once, on the first call, and holds pointers to the four constants rather
    // than copies of them.
    static const std::map<QString, const std::string *> kLines
        = {{"VOC", &kVOC}, {"VOCX", &kVOCX}, {"WATT", &kWATT}, {"WATX", &kWATX}};
    return *kLines.at(keyword);
}

// A terminal chosen in a combo.
struct Terminal
{
    // Control id of the combo box passed to DialogHarness::Choose.
    int combo;
    // Item text to choose in that combo, such as "P1".
    const char *name;
};
using Terminals = std::vector<Terminal>;

// What each family types to fill a new step, and its terminals in the
// order chosen.
struct Family
{
    // Applied in order through ApplyEntries; fill overwrites the id of the first entry before
    // applying them.
    Entries entries;
    // Chosen in list order; the last one is what newStepOpensWithVoltageDriveAndBothLimits picks
    // by hand to check that OK waits for it.
    Terminals terminals;
};

// Picks the family by prefix only: "VOC" and "VOCX" both start with "VOC" and get the voltage
// family, and every other keyword, WATT and WATX included, gets the power family.
const Family &familyOf(const QString &keyword)
{
    // Voltage family: level 10, frequency 1000, limits 100 and 120 paired with the volts radios,
    // and four terminals whose last is the measured-low combo set to S2.
    static const Family kVoltage = {{{D::kPlainLevelEdit, "10"},
                                     {D::kFrequencyEdit, "1000"},
                                     {D::kLowerEdit, "100", V::kLowerVolts},
                                     {D::kUpperEdit, "120", V::kUpperVolts}},
                                    {{V::kDrivenHigh, "P1"},
                                     {V::kDrivenLow, "P2"},
                                     {V::kMeasuredHigh, "S1"},
                                     {V::kMeasuredLow, "S2"}}};
    // Power family: limits 1 and 5 paired with the watts radios. The low combo (P2) comes before
    // the high combo (P1), so a fill without the last terminal leaves the high combo empty.
    static const Family kPower = {{{D::kPlainLevelEdit, "10"},
                                   {D::kFrequencyEdit, "1000"},
                                   {D::kLowerEdit, "1", P::kLowerWatts},
                                   {D::kUpperEdit, "5", P::kUpperWatts}},
                                  {{P::kLowCombo, "P2"}, {P::kHighCombo, "P1"}}};
    // Example: familyOf("WATX") fails the prefix test and returns kPower.
    return keyword.startsWith("VOC") ? kVoltage : kPower;
}

// Fills a new step of the family of `keyword`; the last terminal only when
// `lastTerminal`.
void fill(DialogHarness &h, const QString &keyword, bool lastTerminal = true)
{
    // The family is a shared static, so the entries are copied before one of them is changed.
    const Family &family = familyOf(keyword);
    // The level goes where the dialog keeps it: 1054 with the external source.
    Entries entries = family.entries;
    // The cast takes the harness's dialog as a CSourceDriveDialog and asks it which edit holds the
    // level. That edit is written into the copy, so the static family keeps kPlainLevelEdit for
    // later calls.
    entries.front().id = static_cast<const D &>(*h.dialog).LevelEditId();
    // Values go in before the terminals, so the OK state checked afterwards depends only on the
    // terminals.
    ApplyEntries(h, entries);
    for (std::size_t i = 0; i < family.terminals.size(); ++i) {
        // Skips only the final index when lastTerminal is false. With the two power terminals, i =
        // 0 passes (1 < 2) and i = 1 is skipped (2 < 2 fails).
        if (lastTerminal || i + 1 < family.terminals.size())
            h.Choose(family.terminals[i].combo, family.terminals[i].name);
    }
}

} // namespace sourcedrivedialogtest

// Lets QTest::addColumn and QFETCH carry a Terminals vector. The macro sits outside the namespace
// with the fully qualified name.
Q_DECLARE_METATYPE(sourcedrivedialogtest::Terminals)

class SourceDriveDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // A new step opens with a voltage drive and both limits, and OK waits
    // for the last terminal.
    void newStepOpensWithVoltageDriveAndBothLimits_data()
    {
        using namespace sourcedrivedialogtest;
        QTest::addColumn<QString>("keyword");
        // Radio ids that must be checked on a fresh dialog; empty for WATT, so its loop checks
        // nothing.
        QTest::addColumn<std::vector<int>>("checked"); // besides drive and mode
        // Radio clicked once the last terminal is in; for VOC it is the plus polarity, and the
        // expected line reflects that click.
        QTest::addColumn<int>("clickedLast");          // after the last terminal; 0: none
        QTest::addColumn<QString>("line");
        // Both rows expect the file's stored constants, so a change in the family entries shows
        // here first.
        QTest::newRow("VOC") << "VOC"
                             << std::vector<int>{V::kMeasureTypes, V::kPolarityAny, V::kSpeedMedium}
                             << int(V::kPolarityPlus) << QString::fromStdString(kVOC);
        QTest::newRow("WATT") << "WATT" << std::vector<int>{} << 0 << QString::fromStdString(kWATT);
    }
    // Opens a new step with no stored line, checks the defaults and the OK gating, then fills the
    // step and compares the stored line.
    void newStepOpensWithVoltageDriveAndBothLimits()
    {
        using namespace sourcedrivedialogtest;
        QFETCH(QString, keyword);
        QFETCH(std::vector<int>, checked);
        QFETCH(int, clickedLast);
        QFETCH(QString, line);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        // A fresh dialog starts on a voltage drive, and the second-value edit stays disabled until
        // a current drive is chosen.
        QVERIFY(h.IsChecked(D::kLevelVoltageCheck));
        QVERIFY(!h.Control<QLineEdit>(D::kSecondValueEdit)->isEnabled());
        QVERIFY(h.IsChecked(D::kModeLowerUpper));
        for (int id : checked)
            QVERIFY2(h.IsChecked(id), qPrintable(QString::number(id)));
        // OK starts disabled: nothing is typed and no terminal is chosen.
        QVERIFY(!h.OkEnabled());
        h.Snap(keyword, "new");
        // Everything but the last terminal; OK must still be disabled after this.
        fill(h, keyword, false);
        QVERIFY(!h.OkEnabled());
        // back() is S2 on the measured-low combo for voltage and P1 on the high combo for power.
        const Terminal last = familyOf(keyword).terminals.back();
        h.Choose(last.combo, last.name);
        QVERIFY(h.OkEnabled());
        if (clickedLast) {
            h.Click(clickedLast);
            h.Snap(keyword, "mode-V");
        }
        // PressOk must succeed, and the step then holds exactly the row's line with no message
        // raised.
        QVERIFY(h.PressOk());
        QCOMPARE(QString::fromStdString(h.StepLine()), line);
        QVERIFY(h.messages.Ids().empty());
    }

    // Upper-only mode hides the lower edit, so its content is neither checked nor stored.
    void upperOnlyHidesTheLowerLimitAndStoresZero()
    {
        using namespace sourcedrivedialogtest;
        DialogHarness h;
        QVERIFY(h.Open("WATT", kWATT));
        h.Click(P::kModeUpperOnly);
        QVERIFY(!h.IsShown(P::kLowerEdit) && h.IsShown(P::kUpperEdit));
        // Non-numeric text in the hidden edit must not disable OK or raise a message.
        h.Type(P::kLowerEdit, "x"); // hidden: no longer needed
        QVERIFY(h.OkEnabled());
        h.Snap("WATT", "upper-only");
        QVERIFY(h.PressOk());
        // Cast to the power step to reach its limit fields directly.
        const auto &s = static_cast<const CPowerTestObject &>(*h.step);
        QCOMPARE(s.m_cLimitMode, 'L');
        QCOMPARE(s.m_fLowerLimit, 0.0f);
        // Compared with kWATT, the 1.0000 lower limit is gone from the line ("0.0000, 5.0000"
        // instead of "0.0000, 1.0000, 5.0000") and the second field reads LVN instead of VVN.
        QCOMPARE(h.StepLine(),
                 std::string("WATT, LVN, 10.000, 0.0000, 1.0000k, M, P1, P2, 0.0000, 5.0000, "
                             "**********"));
    }

    // An existing step loads as stored (the power's upper limit in W), and
    // Cancel after changes leaves it byte for byte.
    void existingStepsLoadAndCancelLeavesThem_data()
    {
        using namespace sourcedrivedialogtest;
        QTest::addColumn<QString>("keyword");
        // The voltage rows leave this empty, so only the power rows check the loaded upper limit
        // and its unit.
        QTest::addColumn<QString>("upper");    // the upper limit shown; empty: not checked
        QTest::addColumn<int>("upperUnit");    // its unit radio
        QTest::addColumn<Entries>("changes");  // before Cancel
        QTest::addColumn<Terminals>("chosen"); // before Cancel
        // Voltage changes switch to percent mode and measure type R, and the row also picks T1 as
        // driven high, so Cancel must undo both edits and a terminal.
        const Entries voltage = {{V::kModePercent}, {V::kMeasureTypeR}};
        // Power changes switch to upper-only and type frequency 50; no terminal is changed.
        const Entries power = {{P::kModeUpperOnly}, {P::kFrequencyEdit, "50"}};
        QTest::newRow("VOC") << "VOC" << QString() << 0 << voltage
                             << Terminals{{V::kDrivenHigh, "T1"}};
        QTest::newRow("VOCX") << "VOCX" << QString() << 0 << voltage
                              << Terminals{{V::kDrivenHigh, "T1"}};
        // The stored 5.0000 must show as "5" with the watts radio checked.
        QTest::newRow("WATT") << "WATT"
                              << "5" << int(P::kUpperWatts) << power << Terminals{};
        QTest::newRow("WATX") << "WATX"
                              << "5" << int(P::kUpperWatts) << power << Terminals{};
    }
    // Loads each stored line, changes fields, cancels, and expects the step's line unchanged.
    void existingStepsLoadAndCancelLeavesThem()
    {
        using namespace sourcedrivedialogtest;
        QFETCH(QString, keyword);
        QFETCH(QString, upper);
        QFETCH(int, upperUnit);
        QFETCH(Entries, changes);
        QFETCH(Terminals, chosen);
        const std::string &line = existingLine(keyword);
        DialogHarness h;
        // A type-1 source with drive 'C' is selected before opening, so the X keywords open
        // without source notes.
        sourcefixture::Select(*h.doc, 1, 'C');
        QVERIFY(h.Open(keyword.toStdString(), line));
        if (!upper.isEmpty()) {
            // Loading the line must not raise a message; only checked on the rows that give an
            // upper value.
            QVERIFY(h.messages.Ids().empty());
            QCOMPARE(h.Text(D::kUpperEdit), upper);
            QVERIFY(h.IsChecked(upperUnit));
        }
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, "existing");
        ApplyEntries(h, changes);
        for (const Terminal &terminal : chosen)
            h.Choose(terminal.combo, terminal.name);
        // PressCancel must report success, and the step must keep its original line despite the
        // changes above.
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), line);
    }

    // OK on an existing step gives its line back: the rows load and store
    // every field - drive, second value, frequency, speed, measure type,
    // polarity, offset, mode and limits. A drive letter of neither kind, which
    // a WATT line may carry, opens as a voltage drive and is stored so.
    void okKeepsEveryFieldOfAStep_data()
    {
        // Line to open; its first field also names the keyword.
        QTest::addColumn<QString>("line");
        // Expected stored line; empty means the opened line must come back unchanged.
        QTest::addColumn<QString>("stored"); // empty: the line itself
        // Expected state of the current-drive radio, checked only where the dialog has one.
        QTest::addColumn<bool>("current");   // the current drive is chosen
        QTest::newRow("VOC current P +")
            << "VOC, DPCA, 10.000m, 50.000, 1.0000k, L, P1, P2, S1, S2, 500.00m, 110.00, "
               "-05.00, 05.00, +, **********"
            << QString() << true;
        QTest::newRow("VOCX R G -") << "VOCX, RGN, 10.000, 1.0000k, S, P1, P2, S1, S2, 0.0000, "
                                       "100.00, -, **********"
                                    << QString() << false;
        QTest::newRow("WATT current L")
            << "WATT, LCA, 100.00m, 20.000, 50.000, S, P1, P2, 10.000m, 2.5000, **********"
            << QString() << true;
        QTest::newRow("WATX L offset")
            << "WATX, LA, 10.000, 1.0000k, L, P1, P2, 2.0000, 50.000, **********" << QString()
            << false;
        // The Z drive letter is opened as a voltage drive and stored back as V; only that letter
        // differs between the two lines.
        QTest::newRow("WATT drive Z")
            << "WATT, VZN, 10.000, 0.0000, 1.0000k, M, P1, P2, 0.0000, 1.0000, 5.0000, **********"
            << "WATT, VVN, 10.000, 0.0000, 1.0000k, M, P1, P2, 0.0000, 1.0000, 5.0000, **********"
            << false;
    }
    // Opens each line, presses OK without edits, and compares the stored line.
    void okKeepsEveryFieldOfAStep()
    {
        QFETCH(QString, line);
        QFETCH(QString, stored);
        QFETCH(bool, current);
        using D = sourcedrivedialogtest::D;
        DialogHarness h;
        sourcefixture::Select(*h.doc, 1, 'C');
        // The keyword is the text before the first comma, e.g. "VOCX, RGN, ..." gives "VOCX".
        QVERIFY(h.Open(line.section(QLatin1Char(','), 0, 0).toStdString(), line.toStdString()));
        // The second-value edit must be enabled exactly when the current drive is chosen.
        if (h.Has(D::kDriveCurrent)) {
            QCOMPARE(h.IsChecked(D::kDriveCurrent), current);
            QCOMPARE(h.Control<QLineEdit>(D::kSecondValueEdit)->isEnabled(), current);
        }
        QVERIFY(h.PressOk());
        // An empty stored column falls back to the opened line itself.
        QCOMPARE(QString::fromStdString(h.StepLine()), stored.isEmpty() ? line : stored);
        QVERIFY(h.messages.Ids().empty());
    }

    // Each mode and type as typed; the line reads back through the reader.
    void modesAndTypesGiveTheLine_data()
    {
        using namespace sourcedrivedialogtest;
        QTest::addColumn<QString>("keyword");
        // Mode radio clicked after fill.
        QTest::addColumn<int>("mode");
        // Measure type radio clicked after the mode.
        QTest::addColumn<int>("type");
        QTest::addColumn<Entries>("edits"); // "id=text"
        QTest::addColumn<QString>("line");
        // Worked values: level 0.5 is stored as 500.00m, second value 100 as 100.00, nominal 50
        // with the nominal units radio as 50.000m, and minus 1 and plus 2 as -01.00 and 02.00.
        QTest::newRow("VOC P current drive")
            << "VOC" << V::kModePercent << V::kMeasureTypeD
            << Entries{{V::kDriveCurrent},
                       {V::kPlainLevelEdit, "0.5"},
                       {V::kSecondValueEdit, "100"},
                       {V::kNominalEdit, "50"},
                       {V::kNominalUnits},
                       {V::kMinusEdit, "1"},
                       {V::kPlusEdit, "2"}}
            << "VOC, DPCN, 500.00m, 100.00, 1.0000k, M, P1, P2, S1, S2, 0.0000, 50.000m, "
               "-01.00, 02.00, X, **********";
        // Lower-only with 200: one limit field, 200.00, is left in the line.
        QTest::newRow("VOC G R") << "VOC" << V::kModeLowerOnly << V::kMeasureTypeR
                                 << Entries{{V::kLowerEdit, "200"}}
                                 << "VOC, RGVN, 10.000, 0.0000, 1.0000k, M, P1, P2, S1, S2, "
                                    "0.0000, 200.00, X, **********";
        // Level 5 in volts is stored as 5.0000, offset 250 as 250.00m, and the upper 120 typed by
        // fill as 120.00.
        QTest::newRow("VOCX L offset")
            << "VOCX" << V::kModeUpperOnly << V::kMeasureTypes
            << Entries{{V::kLevelEdit, "5"},
                       {V::kLevelVolts},
                       {V::kOffsetCheck},
                       {V::kOffsetEdit, "250"}}
            << "VOCX, ALA, 5.0000, 1.0000k, M, P1, P2, S1, S2, 250.00m, 120.00, X, **********";
    }
    // Builds a new step from fill plus the row's mode, type and edits, then checks the stored line
    // and that it reads back unchanged.
    void modesAndTypesGiveTheLine()
    {
        QFETCH(QString, keyword);
        QFETCH(int, mode);
        QFETCH(int, type);
        QFETCH(Entries, edits);
        QFETCH(QString, line);
        DialogHarness h;
        sourcefixture::Select(*h.doc, 1, 'C');
        QVERIFY(h.Open(keyword.toStdString()));
        // Drops the notes raised on opening so the final check sees only messages from the edits
        // and OK.
        h.messages.Clear();
        // Fill comes first, so the row's edits override the level and limits that fill typed.
        sourcedrivedialogtest::fill(h, keyword);
        h.Click(mode);
        h.Click(type);
        ApplyEntries(h, edits);
        QVERIFY(h.OkEnabled());
        QVERIFY(h.PressOk());
        QCOMPARE(QString::fromStdString(h.StepLine()), line);
        QVERIFY(h.messages.Ids().empty());
        // A fresh step must read the stored line and write the same text again.
        QCOMPARE(dialogchecks::rewritten(keyword.toStdString(), h.StepLine()), h.StepLine());
    }

    // Each OK check of an existing step: its message, the focus on its
    // control, the step untouched.
    void eachCheckShowsItsMessage_data()
    {
        using namespace sourcedrivedialogtest;
        QTest::addColumn<QString>("keyword");
        // When true, a type-1 current source is selected before opening; all WATT and WATX rows
        // use it, and no VOC row does.
        QTest::addColumn<bool>("source"); // a current source of type 1 selected
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // Level 300 V is refused, with focus on the level edit.
        QTest::newRow("VOC voltage level") << "VOC" << false << Entries{{D::kPlainLevelEdit, "300"}}
                                           << IDS_DLG_LEVEL_VOLTAGE_RANGE << D::kPlainLevelEdit;
        // With a current drive, a 3 A level is refused.
        QTest::newRow("VOC current level 3 A")
            << "VOC" << false
            << Entries{{D::kDriveCurrent}, {D::kPlainLevelEdit, "3"}, {D::kSecondValueEdit, "10"}}
            << IDS_DLG_LEVEL_CURRENT_RANGE << D::kPlainLevelEdit;
        // A second value of 300 V with a current drive is refused, with focus on the second-value
        // edit.
        QTest::newRow("VOC second value 300 V")
            << "VOC" << false
            << Entries{{D::kDriveCurrent}, {D::kPlainLevelEdit, "1"}, {D::kSecondValueEdit, "300"}}
            << IDS_DLG_SECOND_VALUE_RANGE << D::kSecondValueEdit;
        QTest::newRow("VOC frequency") << "VOC" << false << Entries{{D::kFrequencyEdit, "5000"}}
                                       << IDS_DLG_FREQUENCY_RANGE << D::kFrequencyEdit;
        QTest::newRow("VOC offset")
            << "VOC" << false << Entries{{D::kOffsetCheck}, {D::kOffsetEdit, "300000"}}
            << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
        // Under the stored measure type, an upper limit of 700 is refused.
        QTest::newRow("VOC limit type A") << "VOC" << false << Entries{{D::kUpperEdit, "700"}}
                                          << IDS_ACVB_LIMIT_RANGE << D::kUpperEdit;
        // Type D accepts 700 but refuses 1000, a higher bound than type A in the row above.
        QTest::newRow("VOC limit type D 700 V passes, 1000 V not")
            << "VOC" << false << Entries{{V::kMeasureTypeD}, {D::kUpperEdit, "1000"}}
            << IDS_DCVB_LIMIT_RANGE << D::kUpperEdit;
        // Type R refuses 700 with its own message.
        QTest::newRow("VOC limit type R")
            << "VOC" << false << Entries{{V::kMeasureTypeR}, {D::kUpperEdit, "700"}}
            << IDS_DLG_VOLTAGE_LIMIT_RANGE_R << D::kUpperEdit;
        // Lower 130 above the stored upper 120 gives the order message.
        QTest::newRow("VOC order") << "VOC" << false << Entries{{D::kLowerEdit, "130"}}
                                   << IDS_VB_LIMIT_ORDER << D::kLowerEdit;
        QTest::newRow("WATT current level 3 A")
            << "WATT" << true
            << Entries{{D::kDriveCurrent}, {D::kPlainLevelEdit, "3"}, {D::kSecondValueEdit, "10"}}
            << IDS_DLG_LEVEL_CURRENT_RANGE << D::kPlainLevelEdit;
        // For WATT, a second value of 0 is refused, unlike VOC, where the refused value is 300.
        QTest::newRow("WATT second value 0 V")
            << "WATT" << true
            << Entries{{D::kDriveCurrent}, {D::kPlainLevelEdit, "1"}, {D::kSecondValueEdit, "0"}}
            << IDS_DLG_SECOND_VALUE_RANGE << D::kSecondValueEdit;
        QTest::newRow("WATT voltage level")
            << "WATT" << true << Entries{{D::kPlainLevelEdit, "300"}} << IDS_DLG_LEVEL_VOLTAGE_RANGE
            << D::kPlainLevelEdit;
        QTest::newRow("WATT frequency") << "WATT" << true << Entries{{D::kFrequencyEdit, "5000"}}
                                        << IDS_DLG_FREQUENCY_RANGE << D::kFrequencyEdit;
        // Upper 50 W is refused; the stored 5 W passes.
        QTest::newRow("WATT upper 50 W") << "WATT" << true << Entries{{D::kUpperEdit, "50"}}
                                         << IDS_DLG_POWER_RANGE << D::kUpperEdit;
        // Lower 6 above the stored upper 5 gives the power order message.
        QTest::newRow("WATT lower above upper") << "WATT" << true << Entries{{D::kLowerEdit, "6"}}
                                                << IDS_DLG_POWER_ORDER << D::kLowerEdit;
        // No edits; the test body puts P1 in the low combo, matching the P1 already on the high
        // side, and focus must go to the low combo.
        QTest::newRow("WATT same terminal")
            << "WATT" << true << Entries{} << IDS_DLG_SAME_TERMINAL << int(P::kLowCombo);
        // WATT refuses 50000 in the offset edit, the row names it mW, and offsetsAreStoredInWatts
        // shows its 500 stored as 0.5 W.
        QTest::newRow("WATT offset 50000 mW")
            << "WATT" << true << Entries{{D::kOffsetCheck}, {D::kOffsetEdit, "50000"}}
            << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
        // WATX refuses 20000 in the offset edit; offsetsAreStoredInWatts shows its 500 stored as
        // 500 W.
        QTest::newRow("WATX offset 20000 W")
            << "WATX" << true << Entries{{D::kOffsetCheck}, {D::kOffsetEdit, "20000"}}
            << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
        QTest::newRow("WATX level")
            << "WATX" << true << Entries{{D::kLevelEdit, "700"}, {D::kLevelVolts}}
            << IDS_DLG_LEVEL_VOLTAGE_RANGE << D::kLevelEdit;
    }
    // Opens the stored line, applies one bad value, and lets expectRefused check the refusal.
    void eachCheckShowsItsMessage()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, source);
        QFETCH(Entries, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        const std::string &line = sourcedrivedialogtest::existingLine(keyword);
        DialogHarness h;
        if (source)
            sourcefixture::Select(*h.doc, 1, 'C');
        QVERIFY(h.Open(keyword.toStdString(), line));
        ApplyEntries(h, edits);
        // The same-terminal row carries no entries, so its clash is made here after the entries
        // are applied.
        if (message == IDS_DLG_SAME_TERMINAL)
            h.Choose(sourcedrivedialogtest::P::kLowCombo, "P1");
        // Receives the stored line so it can compare it with what the step holds after the refused
        // OK.
        dialogchecks::expectRefused(h, message, focus, line);
    }

    // The offset edit has different units per keyword: 500 typed on WATT stores 0.5, while 500 on
    // WATX stores 500.
    void offsetsAreStoredInWatts()
    {
        using namespace sourcedrivedialogtest;
        DialogHarness watt;
        QVERIFY(watt.Open("WATT", kWATT));
        ApplyEntries(watt, {{P::kOffsetCheck}, {P::kOffsetEdit, "500"}});
        QVERIFY(watt.PressOk());
        QCOMPARE(watt.step->m_fUserOffset, 0.5f);
        DialogHarness watx;
        // Only the WATX dialog is given a source.
        sourcefixture::Select(*watx.doc, 1, 'C');
        QVERIFY(watx.Open("WATX", kWATX));
        ApplyEntries(watx, {{P::kOffsetCheck}, {P::kOffsetEdit, "500"}});
        QVERIFY(watx.PressOk());
        QCOMPARE(watx.step->m_fUserOffset, 500.0f);
        // Rereading the WATX line must give back 500, so the stored line keeps the value in the
        // same unit.
        const auto again = CTestContainer::CreateTestObject("WATX");
        QVERIFY(again->ReadLine(watx.StepLine()));
        QCOMPARE(again->m_fUserOffset, 500.0f);
    }

    // Measures an existing VOC step against the simulator and checks the line sent and the fields
    // filled from the reply.
    void vocTrialSendsZeroSecondValueAndFillsBothLimits()
    {
        using namespace sourcedrivedialogtest;
        DialogHarness h;
        SimSession sim;
        // Compensation questions are turned off before measuring.
        TheApp().m_bMeasureCompensation = false;
        // Queues the simulator's reply before the dialog opens, so the measure click below
        // receives it.
        sim.Result("1,VOC,P,0,1.23456,-");
        QVERIFY(h.Open("VOC", kVOC));
        h.Click(CTestDialog::kMeasure);
        // Exactly one line is sent, and its second value goes out as 0.
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"VOC,10.000,0,1.0000k,A,M,1,2,3,4"});
        // The 1.23456 reading is rounded to 1.2346 and written into both limit edits, with the
        // volts radio checked.
        QCOMPARE(h.Text(V::kLowerEdit), QStringLiteral("1.2346"));
        QVERIFY(h.IsChecked(V::kLowerVolts));
        QCOMPARE(h.Text(V::kUpperEdit), QStringLiteral("1.2346"));
        // The '-' at the end of the reply becomes the minus polarity radio.
        QVERIFY(h.IsChecked(V::kPolarityMinus)); // the reported polarity
        QVERIFY(h.messages.Ids().empty());
        h.Snap("VOC", "measured");
    }

    void wattTrial_data()
    {
        using namespace sourcedrivedialogtest;
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        // A voltage drive sends 0 as the second value, and the 1.5 reading fills both limits.
        QTest::newRow("voltage drive sends 0") << Entries{} << "WATT,10.000,0,1.0000k,M,1,2"
                                               << "1.5"
                                               << "1.5";
        // A current drive sends 500.00m and 20.000. In upper-only mode the lower shows 0 and the
        // upper shows 1.6, the 1.5 reading plus the 100 mW offset (0.1 W).
        QTest::newRow("current drive, upper only, offset 100 mW")
            << Entries{{P::kDriveCurrent},
                       {P::kPlainLevelEdit, "0.5"},
                       {P::kSecondValueEdit, "20"},
                       {P::kModeUpperOnly},
                       {P::kOffsetCheck},
                       {P::kOffsetEdit, "100"}}
            << "WATT,500.00m,20.000,1.0000k,M,1,2"
            << "0"
            << "1.6";
    }
    // Same reply for both rows; the rows differ only in what is typed before measuring.
    void wattTrial()
    {
        using namespace sourcedrivedialogtest;
        QFETCH(Entries, edits);
        QFETCH(QString, line);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        DialogHarness h;
        SimSession sim;
        TheApp().m_bMeasureCompensation = false;
        sim.Result("1,WATT,P,0,1.5,W");
        QVERIFY(h.Open("WATT", kWATT));
        ApplyEntries(h, edits);
        h.Click(CTestDialog::kMeasure);
        // No message may come from the measurement.
        QVERIFY(h.messages.Ids().empty());
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{line.toStdString()});
        QCOMPARE(h.Text(P::kLowerEdit), lower);
        QCOMPARE(h.Text(P::kUpperEdit), upper);
        // The upper limit is always shown in watts after a WATT trial, for both rows.
        QVERIFY(h.IsChecked(P::kUpperWatts));
    }

    void zeroFrequencyIsNotSent_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("VOC") << "VOC";
        QTest::newRow("VOCX") << "VOCX";
    }
    // A zero frequency blocks the trial: the values-needed message appears and the simulator
    // receives nothing.
    void zeroFrequencyIsNotSent()
    {
        QFETCH(QString, keyword);
        DialogHarness h;
        SimSession sim;
        // The source is selected first, so the only message left is the one caused by the zero
        // frequency.
        sourcefixture::Select(*h.doc, 1, 'C');
        QVERIFY(h.Open(keyword.toStdString(), sourcedrivedialogtest::existingLine(keyword)));
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_WS_VALUES_NEEDED});
        QVERIFY(sim.TrialLines().empty());
    }

    // The trial of VOCX and WATX against each kind of source: its line, and
    // the reading in the entry of the mode.
    void trialWithTheSource_data()
    {
        using namespace sourcedrivedialogtest;
        QTest::addColumn<QString>("keyword");
        // Source type passed to Select; -1 skips selecting one.
        QTest::addColumn<int>("type"); // -1: no source
        // Drive letter of that source: 'C' for current, 'V' for voltage.
        QTest::addColumn<char>("drive");
        QTest::addColumn<QString>("level");     // V
        // Typed with the kilohertz radio; empty leaves the stored frequency.
        QTest::addColumn<QString>("frequency"); // kHz; empty: as stored
        // Polarity radio clicked; 0 clicks none.
        QTest::addColumn<int>("polarity");      // 0: as stored
        QTest::addColumn<bool>("allWired");
        // Refusal expected on measuring; 0 means the trial must run and send the row's line.
        QTest::addColumn<int>("message"); // 0: measured
        QTest::addColumn<QString>("line");
        // With a type-1 source a level of 50 is accepted; the next row shows 60 refused.
        QTest::newRow("VOCX type 1 up to 5 x value 1")
            << "VOCX" << 1 << 'C' << "50"
            << "1" << int(V::kPolarityAny) << false << 0
            << "VOCX,1,10.000000,0.000000,50.000,1.0000k,D,M,1,2,3,4,9";
        QTest::newRow("VOCX type 1 beyond")
            << "VOCX" << 1 << 'C' << "60"
            << "1" << int(V::kPolarityAny) << false << IDS_DLG_SOURCE_LEVEL << "";
        // A type-2 source refuses a 2 kHz frequency.
        QTest::newRow("VOCX type 2 at 2 kHz")
            << "VOCX" << 2 << 'C' << "10"
            << "2" << int(V::kPolarityAny) << false << IDS_DLG_SOURCE_FREQUENCY << "";
        // A type-0 source accepts the 'any' polarity; the next row shows the plus polarity
        // refused.
        QTest::newRow("VOCX type 0 sends value 4")
            << "VOCX" << 0 << 'C' << "10"
            << "1" << int(V::kPolarityAny) << false << 0
            << "VOCX,0,0.000000,7.000000,10.000,1.0000k,D,M,1,2,3,4,9";
        QTest::newRow("VOCX type 0 with a polarity")
            << "VOCX" << 0 << 'C' << "10"
            << "1" << int(V::kPolarityPlus) << false << IDS_DLG_SOURCE_POLARITY << "";
        QTest::newRow("VOCX no source")
            << "VOCX" << -1 << 'C' << "10"
            << "1" << int(V::kPolarityAny) << false << IDS_DLG_MEASURE_NO_SOURCE << "";
        // Every pin wired leaves no free pin, so the measurement is refused.
        QTest::newRow("VOCX all pins wired")
            << "VOCX" << 1 << 'C' << "10"
            << "1" << int(V::kPolarityAny) << true << IDS_DLG_NO_FREE_PIN << "";
        QTest::newRow("WATX type 1 current source")
            << "WATX" << 1 << 'C' << "50" << QString() << 0 << false << 0
            << "WATX,1,10.000000,0.000000,50.000,1.0000k,M,1,2,C,0.500000,9";
        QTest::newRow("WATX beyond the source")
            << "WATX" << 1 << 'C' << "60" << QString() << 0 << false << IDS_DLG_SOURCE_LEVEL << "";
        // WATX needs a current-drive source; a 'V' source is refused.
        QTest::newRow("WATX voltage source") << "WATX" << 1 << 'V' << "10" << QString() << 0
                                             << false << IDS_DLG_SOURCE_NEEDS_CURRENT << "";
        QTest::newRow("WATX no source") << "WATX" << -1 << 'C' << "10" << QString() << 0 << false
                                        << IDS_DLG_MEASURE_NO_SOURCE << "";
        // A level of 0 gives the values-needed message.
        QTest::newRow("WATX zero level")
            << "WATX" << 1 << 'C' << "0" << QString() << 0 << false << IDS_WS_VALUES_NEEDED << "";
    }
    // Sets up the source and the document, types level, frequency and polarity, then measures.
    void trialWithTheSource()
    {
        using namespace sourcedrivedialogtest;
        QFETCH(QString, keyword);
        QFETCH(int, type);
        QFETCH(char, drive);
        QFETCH(QString, level);
        QFETCH(QString, frequency);
        QFETCH(int, polarity);
        QFETCH(bool, allWired);
        QFETCH(int, message);
        QFETCH(QString, line);
        // True only for VOCX; it picks the simulator reply and which reading checks run.
        const bool voltage = keyword == "VOCX";
        DialogHarness h;
        SimSession sim;
        TheApp().m_bMeasureCompensation = false;
        sim.Result(voltage ? "1,VOCX,P,0,0.5,+" : "1,WATX,P,0,1.5,W");
        // A negative type leaves the document with no source selected.
        if (type >= 0)
            sourcefixture::Select(*h.doc, type, drive);
        QVERIFY(h.Open(keyword.toStdString(), existingLine(keyword)));
        // The pins are wired after opening, so the refusal comes from the measurement rather than
        // from the opening notes.
        if (allWired)
            sourcefixture::WireAllPins(*h.doc);
        // Discards the opening notes so the comparisons below see only the measurement's messages.
        h.messages.Clear();
        h.Type(CTesselCommonDialog::kLevelEdit, level);
        // The level is always entered in volts, e.g. "50" with the volts radio.
        h.Click(D::kLevelVolts);
        if (!frequency.isEmpty()) {
            h.Type(CTesselCommonDialog::kFrequencyEdit, frequency);
            h.Click(D::kFrequencyKilohertz);
        }
        if (polarity)
            h.Click(polarity);
        h.Click(CTestDialog::kMeasure);
        // On a refusal exactly that one message is raised and nothing reaches the simulator, so
        // the remaining checks are skipped.
        if (message != 0) {
            QCOMPARE(h.messages.Ids(), std::vector<int>{message});
            QVERIFY(sim.TrialLines().empty());
            return;
        }
        QVERIFY(h.messages.Ids().empty());
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{line.toStdString()});
        if (voltage) {
            // Mode P: the nominal, 0.5 V read plus the step's 500 mV offset.
            QCOMPARE(h.Text(V::kNominalEdit), QStringLiteral("1"));
            // The nominal is shown in volts, and the '+' at the end of the reply checks the plus
            // polarity.
            QVERIFY(h.IsChecked(V::kNominalVolts));
            QVERIFY(h.IsChecked(V::kPolarityPlus));
        } else {
            // WATX reads back the 1.5 from the reply into the upper edit.
            QCOMPARE(h.Text(P::kUpperEdit), QStringLiteral("1.5"));
        }
    }

    // What a new step of the X keywords notes before the dialog opens.
    void aNewXStepNotesTheSourceOnOpening_data()
    {
        QTest::addColumn<QString>("keyword");
        // char(0) means no source is selected; otherwise a type-1 source with this drive letter is
        // selected.
        QTest::addColumn<char>("source"); // the drive of a source of type 1; 0: none
        QTest::addColumn<bool>("allWired");
        // Expected notes, compared in order.
        QTest::addColumn<std::vector<int>>("messages");
        QTest::newRow("VOCX without a source, every pin wired")
            << "VOCX" << char(0) << true
            << std::vector<int>{IDS_DLG_NO_SOURCE_SELECTED, IDS_DLG_NO_FREE_PIN};
        QTest::newRow("WATX with a voltage source")
            << "WATX" << 'V' << false << std::vector<int>{IDS_DLG_SOURCE_VOLTAGE_DRIVE};
    }
    // Source and wiring are set up before Open, so the notes are raised while the dialog opens a
    // new step.
    void aNewXStepNotesTheSourceOnOpening()
    {
        QFETCH(QString, keyword);
        QFETCH(char, source);
        QFETCH(bool, allWired);
        QFETCH(std::vector<int>, messages);
        DialogHarness h;
        if (source)
            sourcefixture::Select(*h.doc, 1, source);
        if (allWired)
            sourcefixture::WireAllPins(*h.doc);
        QVERIFY(h.Open(keyword.toStdString()));
        // The comparison is ordered, so for VOCX the no-source note must come before the
        // no-free-pin note.
        QCOMPARE(h.messages.Ids(), messages);
        h.Snap(keyword, "new");
    }
};

TESSEL_QTEST_MAIN(SourceDriveDialogTest)
#include "SourceDriveDialogTest.moc"
