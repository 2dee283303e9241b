// Keywords: D LPB LPBX LSB LSBX QL R RLP RLS Z ZB ZBX
// The signal dialogs (D, QL, Z, RLP, RLS, R, the LSB family, ZB, ZBX) on the
// fixture document, with trial measurements against the simulator.
#include "SignalDialog.h"
#include "DialogChecks.h"
#include "DialogFactory.h"
#include "DriveLevelTestObject.h"
#include "QtTestMain.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TestContainer.h"

#include <QtTest>

namespace signaldialogtest {
using D = CSignalDialog;
// Terminals P1-P2 and the entries of mode V (lower, upper).
void fillTerminalsAndLimits(DialogHarness &h, const QString &lower, const QString &upper)
{
    // Picks two different terminals so the same-terminal check passes by default; okRefusals and
    // resistanceOkRefusals later choose P1 for the low combo as well, to raise that refusal on
    // purpose. In the trial lines these tests expect, P1 and P2 appear as 1 and 2.
    h.Choose(D::kHighCombo, "P1");
    h.Choose(D::kLowCombo, "P2");
    // Some callers pass empty texts for both limits, leaving them for a trial measurement to fill
    // in.
    h.Type(D::kLowerEdit, lower);
    h.Type(D::kUpperEdit, upper);
}

// 100 mV at 1 kHz.
void fillSignal(DialogHarness &h)
{
    // The level is typed in the unit the dialog starts with. The expected step lines show this 100
    // as 100.00m.
    h.Type(CTesselCommonDialog::kLevelEdit, "100");
    h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
    // The unit click makes the typed 1 come out as 1.0000k in the expected step and trial lines.
    // Callers that type their own frequency click the same radio.
    h.Click(D::kFrequencyKilohertz);
}

// The text of the unit label right of the bias edit.
int biasUnitText(const DialogHarness &h)
{
    // Walks the dialog's control table rather than its widgets, so it finds the label by its
    // layout position: same group, same row, one column right of the bias edit.
    const DialogTemplate table = h.dialog->Table();
    // If no row carries the bias id, bias stays at end() and the loop below matches nothing, so
    // the function returns 0.
    const auto bias = std::find_if(table.begin(), table.end(), [](const ControlSpec &row) {
        return row.id == CSignalDialog::kBiasEdit;
    });
    // The first row in table order wins if more than one sits in that cell. The bias != end() test
    // guards the dereference on every pass.
    for (const ControlSpec &row : table) {
        if (bias != table.end() && row.group == bias->group && row.row == bias->row
            && row.column == bias->column + 1)
            return row.textId;
    }
    // Zero stands for "no bias edit or no neighbour label". The caller compares it to a unit id,
    // so such a dialog fails that comparison.
    return 0;
}

} // namespace signaldialogtest

// Each slot opens its own DialogHarness. Slots that talk to the simulator also create a
// dialogchecks::Trial, whose session is given replies before Measure is clicked. Replies and sent
// lines are then read back from that session.
class SignalDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // The dialogs read the tester-range pairs the step types check.
    void stretchesAreTheStepTypes()
    {
        // Each dialog type stores its pairs as offsets from firstPair, and the step model stores
        // absolute pairs. For example, a firstPair of 10 with a voltagePair of 2 must equal a
        // levelVoltagePair of 12.
        for (const SignalDialogType *type : {&kDDialog, &kQLDialog, &kLSBDialog, &kLSBXDialog}) {
            auto step = CTestContainer::CreateTestObject(type->keyword);
            // The reference dynamic_cast throws std::bad_cast if the created step is not a
            // CDriveLevelTestObject, and that fails the test.
            const DriveLevelType &model = dynamic_cast<CDriveLevelTestObject &>(*step).Type();
            QCOMPARE(type->firstPair + type->voltagePair, model.levelVoltagePair);
            QCOMPARE(type->firstPair + type->currentPair, model.levelCurrentPair);
            QCOMPARE(type->firstPair + type->frequencyPair, model.frequencyPair);
            QCOMPARE(type->firstPair + type->limitPair, model.limitPair);
            QCOMPARE(type->firstPair + type->offsetPair, model.userOffsetPair);
        }
    }

    // --- D and QL: plain numbers, five-digit readings ------------------------

    void factorNewStepWritesALineItsReaderTakes_data()
    {
        QTest::addColumn<QString>("keyword");
        // D and QL share the whole expected line except its leading keyword, which the slot builds
        // from key.
        QTest::newRow("D") << "D";
        QTest::newRow("QL") << "QL";
    }
    void factorNewStepWritesALineItsReaderTakes()
    {
        using namespace dialogchecks;
        using namespace signaldialogtest;
        QFETCH(QString, keyword);
        // The std::string copy is used both to open the dialog and to build the expected line by
        // concatenation.
        const std::string key = keyword.toStdString();
        DialogHarness h;
        QVERIFY(h.Open(key));
        // The defaults of a new step: level 0, the plain voltage and frequency units, medium speed
        // and lower/upper mode. OK stays disabled until the entries are filled.
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("0"));
        QVERIFY(h.IsChecked(D::kVoltageUnits) && h.IsChecked(D::kFrequencyUnits)
                && h.IsChecked(D::kSpeedMedium) && h.IsChecked(D::kModeLowerUpper));
        // These types offer no unit radios beside their limits, unlike the impedance and bias
        // types.
        QVERIFY(!h.Has(D::kLowerNanohenry)); // limits are plain numbers
        // Lower/upper mode shows the lower edit and hides the nominal edit. Percent mode does the
        // reverse, as factorExistingStepLoadsAndCancelKeepsIt checks.
        QVERIFY(h.IsShown(D::kLowerEdit) && !h.IsShown(D::kNominalEdit));
        QVERIFY(!h.OkEnabled());
        h.Snap(keyword, "new");

        // Fills the signal, then the terminals and limits, then the offset. OK is checked only
        // after all of them.
        fillSignal(h);
        fillTerminalsAndLimits(h, "0.05", "0.2");
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "0.002");
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, "mode-V");
        QVERIFY(h.PressOk());
        const std::string line = h.StepLine();
        // Traced: level 100 becomes 100.00m, and 1 with kHz becomes 1.0000k. M is the default
        // medium speed. The offset 0.002 becomes 2.0000m and is written before the limits. Lower
        // 0.05 becomes 50.000m and upper 0.2 becomes 200.00m, each with five significant digits.
        QCOMPARE(
            qs(line),
            qs(key + ", VVA, 100.00m, 1.0000k, M, P1, P2, 2.0000m, 50.000m, 200.00m, **********"));
        // The line must also be accepted by the reader for the same keyword, not only match text.
        QVERIFY(readsBack(key, line));
        // An empty id list means OK raised no message.
        QCOMPARE(ids(h), QList<int>{});
    }

    void factorExistingStepLoadsAndCancelKeepsIt()
    {
        using namespace signaldialogtest;
        DialogHarness h;
        // The radios below come from this line: current level, kHz, long speed and percent mode.
        // The 2.0000m level shows as 2 and the 25.000 nominal as 25.
        const std::string line
            = "QL, CPN, 2.0000m, 10.000k, L, S1, S2, 0.0000, 25.000, -05.00, 10.00, **********";
        QVERIFY(h.Open("QL", line));
        QVERIFY(h.IsChecked(D::kLevelCurrentCheck) && h.IsChecked(D::kFrequencyKilohertz)
                && h.IsChecked(D::kSpeedLong) && h.IsChecked(D::kModePercent));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("2"));
        QCOMPARE(h.Text(D::kNominalEdit), QStringLiteral("25"));
        QVERIFY(h.IsShown(D::kNominalEdit) && !h.IsShown(D::kLowerEdit));
        QVERIFY(h.OkEnabled());
        h.Snap("QL", "mode-P");
        // Edits a value and switches mode, so that Cancel has to discard both kinds of change.
        h.Type(D::kNominalEdit, "30");
        h.Click(D::kModeLowerUpper);
        QVERIFY(h.PressCancel());
        // Cancel must leave the step's line unchanged, character for character.
        QCOMPARE(dialogchecks::qs(h.StepLine()), dialogchecks::qs(line));
    }

    // Each refusal of OK, its message and the control that gets the focus,
    // in each type's order: D and QL check their limits last, Z and ZB
    // before the terminals, LSB first. `also` puts a second fault in.
    void okRefusals_data()
    {
        using namespace signaldialogtest;
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("also");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // The lambda keeps each data row on one call. The same-terminal rows pass -1 as the focus.
        auto row = [](const char *name,
                      const char *keyword,
                      int edit,
                      const char *text,
                      int also,
                      int message,
                      int focus) {
            QTest::newRow(name) << keyword << edit << text << also << message << focus;
        };
        // The also column puts the upper limit out of range as well. The level message still comes
        // first, which shows that D checks its limits after the signal.
        row("D voltage",
            "D",
            D::kLevelEdit,
            "6000",
            D::kUpperEdit,
            IDS_DLG_LEVEL_VOLTAGE_RANGE,
            D::kLevelEdit);
        row("D frequency",
            "D",
            D::kFrequencyEdit,
            "0.01",
            D::kUpperEdit,
            IDS_DLG_FREQUENCY_RANGE,
            D::kFrequencyEdit);
        row("D offset",
            "D",
            D::kOffsetEdit,
            "2000",
            D::kUpperEdit,
            IDS_DLG_OFFSET_RANGE,
            D::kOffsetEdit);
        // Choosing P1 for the low combo makes it equal to the high combo that
        // fillTerminalsAndLimits set.
        row("D same terminals", "D", D::kLowCombo, "P1", D::kUpperEdit, IDS_DLG_SAME_TERMINAL, -1);
        // 5000 replaces the 0.2 upper limit. No second fault is added, so the range message comes
        // from the limits alone.
        row("D limits", "D", D::kUpperEdit, "5000", 0, IDS_DLG_DISSIPATION_RANGE, D::kUpperEdit);
        // The lower limit 0.3 is above the upper 0.2 typed by the fill, so the order check
        // refuses.
        row("D order", "D", D::kLowerEdit, "0.3", 0, IDS_DLG_DISSIPATION_ORDER, D::kLowerEdit);
        row("QL limits", "QL", D::kLowerEdit, "0.0001", 0, IDS_DLG_QUALITY_RANGE, D::kLowerEdit);
        row("QL order", "QL", D::kLowerEdit, "0.3", 0, IDS_DLG_QUALITY_ORDER, D::kLowerEdit);
        // Lower 0.2 equals upper 0.2. QL reports equal limits with a message of its own, distinct
        // from the order message.
        row("QL equal", "QL", D::kLowerEdit, "0.2", 0, IDS_DLG_LIMITS_EQUAL, D::kLowerEdit);
        // kLevelCurrentCheck is handled specially in okRefusals: it is clicked, then 200 is typed
        // into the level edit. The focus therefore goes to the level edit, not to the check box.
        row("Z current",
            "Z",
            D::kLevelCurrentCheck,
            "200",
            D::kUpperEdit,
            IDS_DLG_LEVEL_CURRENT_RANGE,
            D::kLevelEdit);
        row("Z frequency",
            "Z",
            D::kFrequencyEdit,
            "5000",
            D::kUpperEdit,
            IDS_DLG_FREQUENCY_RANGE,
            D::kFrequencyEdit);
        row("Z offset",
            "Z",
            D::kOffsetEdit,
            "2e14",
            D::kUpperEdit,
            IDS_DLG_OFFSET_RANGE,
            D::kOffsetEdit);
        // The second fault here is equal terminals, not the upper limit, since the limit is the
        // fault under test. The impedance range message still wins, which shows that Z checks its
        // limits before the terminals.
        row("Z limits",
            "Z",
            D::kUpperEdit,
            "1e15",
            D::kLowCombo,
            IDS_DLG_IMPEDANCE_RANGE,
            D::kUpperEdit);
        // Non-factor types are filled with 100 to 200, so a lower limit of 300 breaks the order.
        row("Z order", "Z", D::kLowerEdit, "300", 0, IDS_DLG_IMPEDANCE_ORDER, D::kLowerEdit);
        row("Z same terminals", "Z", D::kLowCombo, "P1", 0, IDS_DLG_SAME_TERMINAL, -1);
        row("RLP limits",
            "RLP",
            D::kLowerEdit,
            "0.001",
            0,
            IDS_DLG_RESISTANCE_RANGE,
            D::kLowerEdit);
        row("RLS order", "RLS", D::kLowerEdit, "300", 0, IDS_DLG_RESISTANCE_ORDER, D::kLowerEdit);
        // 2000 and 0.01 are refused on different types because the bias edit holds mA on LSB and A
        // on LSBX.
        row("LSB bias", "LSB", D::kBiasEdit, "2000", 0, IDS_DLG_BIAS_RANGE, D::kBiasEdit);
        row("LSBX bias", "LSBX", D::kBiasEdit, "0.01", 0, IDS_DLG_BIAS_RANGE, D::kBiasEdit);
        // The level is out of range and the upper limit is 1e30, yet the inductance message comes
        // first and takes the focus, since LSB checks its limits first.
        row("LSB limits before level",
            "LSB",
            D::kLevelEdit,
            "6000",
            D::kUpperEdit,
            IDS_DLG_INDUCTANCE_RANGE,
            D::kUpperEdit);
        // Same faults as the LSB row above, but ZB reports the level first. This shows the two
        // families check in different orders.
        row("ZB level before limits",
            "ZB",
            D::kLevelEdit,
            "6000",
            D::kUpperEdit,
            IDS_DLG_LEVEL_VOLTAGE_RANGE,
            D::kLevelEdit);
        row("ZB bias", "ZB", D::kBiasEdit, "2000", D::kUpperEdit, IDS_DLG_BIAS_RANGE, D::kBiasEdit);
        row("ZBX offset",
            "ZBX",
            D::kOffsetEdit,
            "2e14",
            D::kUpperEdit,
            IDS_DLG_OFFSET_RANGE,
            D::kOffsetEdit);
        row("ZB order", "ZB", D::kLowerEdit, "300", 0, IDS_DLG_IMPEDANCE_ORDER, D::kLowerEdit);
    }
    void okRefusals()
    {
        using namespace signaldialogtest;
        QFETCH(QString, keyword);
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(int, also);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        const std::string untouched = h.StepLine();
        // D and QL take plain factor limits, so 0.05 to 0.2 is used. The other types get 100 to
        // 200, which is also what the order rows rely on.
        const bool factor = keyword == "D" || keyword == "QL";
        fillSignal(h);
        fillTerminalsAndLimits(h, factor ? "0.05" : "100", factor ? "0.2" : "200");
        // Only types with a nonzero biasScale show a bias edit. Filling it keeps an empty bias out
        // of the refusal under test. The static_cast assumes every keyword in the table opens a
        // CSignalDialog.
        if (static_cast<const D &>(*h.dialog).Type().biasScale > 0.0f)
            h.Type(D::kBiasEdit, "500");
        // Enables the offset and sets it to 0. The offset rows then overwrite it with an
        // out-of-range text.
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "0");
        // The second fault is put in before the fault under test. The expected message then shows
        // which check runs first.
        if (also == D::kUpperEdit)
            h.Type(D::kUpperEdit, "1e30"); // the limits out of range as well
        else if (also == D::kLowCombo)
            h.Choose(D::kLowCombo, "P1"); // the terminals the same as well
        // Combos must be chosen and the current check must be clicked; every other control in the
        // table is an edit.
        if (edit == D::kLowCombo) {
            h.Choose(edit, text);
        } else if (edit == D::kLevelCurrentCheck) {
            h.Click(D::kLevelCurrentCheck);
            h.Type(CTesselCommonDialog::kLevelEdit, text);
        } else {
            h.Type(edit, text);
        }
        // The step line saved before any edit is passed in, so the check can confirm that a
        // refused OK leaves the step as it was.
        dialogchecks::expectRefused(h, message, focus, untouched);
        // Only the offset rows for Z and ZBX reach this; D's offset is a plain number.
        if (message == IDS_DLG_OFFSET_RANGE && !factor)
            QVERIFY(dialogchecks::qs(h.messages.Messages().back().extra).contains("Ohm"));
    }

    // The bias-inductance family's offset message names its unit, as LS and
    // LP do.
    void biasInductanceOffsetMessageEndsInHenry()
    {
        using namespace signaldialogtest;
        // All four bias-inductance keywords get the same out-of-range offset of 2e14. The
        // message's extra text must end in the henry unit.
        for (const char *keyword : {"LSB", "LPB", "LSBX", "LPBX"}) {
            DialogHarness h;
            QVERIFY(h.Open(keyword));
            const std::string untouched = h.StepLine();
            fillSignal(h);
            fillTerminalsAndLimits(h, "100", "200");
            h.Type(D::kBiasEdit, "500");
            h.Click(D::kOffsetCheck);
            h.Type(D::kOffsetEdit, "2e14");
            dialogchecks::expectRefused(h, IDS_DLG_OFFSET_RANGE, D::kOffsetEdit, untouched);
            QVERIFY2(dialogchecks::qs(h.messages.Messages().back().extra).endsWith("H"), keyword);
        }
    }

    // The reading goes into the edits of the mode as a five-digit text, the
    // offset added unscaled; a zero level is left to the instrument and
    // shown as it reported it.
    void factorTrialPutsTheReadingBack()
    {
        using namespace dialogchecks;
        using namespace signaldialogtest;
        DialogHarness h;
        Trial trial;
        // The second reply string holds 0.25, which shows up in the level edit as 250.
        trial.session.Result("1,D,0,0,0.010345,X", "0.25, 1000, 0.002");
        QVERIFY(h.Open("D"));
        h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
        h.Click(D::kFrequencyKilohertz);
        // Empty limits, so that the trial has to supply them.
        fillTerminalsAndLimits(h, "", "");
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "0.002");
        h.Click(CTestDialog::kMeasure);
        // The level was never typed, so its zero goes out as "*". The frequency 1 with kHz goes
        // out as 1.0000k.
        QCOMPARE(trialLines(trial.session), QStringList{"D,V,*,1.0000k,M,1,2"});
        // Traced: the reading 0.010345 plus the 0.002 offset gives 0.012345, written as 1.2345E-02
        // into both limits of lower/upper mode.
        QCOMPARE(h.Text(D::kLowerEdit), QStringLiteral("1.2345E-02"));
        QCOMPARE(h.Text(D::kUpperEdit), QStringLiteral("1.2345E-02"));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("250"));
        QVERIFY(h.IsChecked(D::kVoltageUnits));
        QCOMPARE(h.Text(CTesselCommonDialog::kFrequencyEdit),
                 QStringLiteral("1")); // never rewritten
        QCOMPARE(ids(h), QList<int>{});
        QVERIFY(h.OkEnabled());
        h.Snap("D", "trial");
        // In percent mode the next reading goes into the nominal edit instead of the limits.
        h.Click(D::kModePercent);
        trial.session.Result("1,D,0,0,1.998,X");
        h.Click(CTestDialog::kMeasure);
        // 1.998 plus the 0.002 offset gives 2, which shows as "2.".
        QCOMPARE(h.Text(D::kNominalEdit), QStringLiteral("2."));
        QVERIFY(h.PressOk());
        QVERIFY(readsBack("D", h.StepLine()));
    }

    // A zero frequency is never left to the instrument, even with a zero level.
    void factorTrialRefusesZeroFrequency()
    {
        // No frequency is typed, so it stays 0. The trial is refused with no line sent, even
        // though the level is also 0.
        DialogHarness h;
        dialogchecks::Trial trial;
        QVERIFY(h.Open("QL"));
        signaldialogtest::fillTerminalsAndLimits(h, "1", "2");
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(dialogchecks::ids(h), QList<int>{IDS_DLG_FREQUENCY_REQUIRED});
        QVERIFY(trial.session.TrialLines().empty());
    }

    // --- Z, RLP, RLS: ohms from milliohms ------------------------------------

    void impedanceNewStepWritesALineItsReaderTakes_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("line");
        // The three rows expect the same line apart from the keyword. The impedance types share
        // one layout.
        QTest::newRow("Z") << "Z"
                           << "Z, VPA, 100.00m, 1.0000k, M, P1, P2, 250.00m, 1.5000k, -05.00, "
                              "10.00, **********";
        QTest::newRow("RLP") << "RLP"
                             << "RLP, VPA, 100.00m, 1.0000k, M, P1, P2, 250.00m, 1.5000k, -05.00, "
                                "10.00, **********";
        QTest::newRow("RLS") << "RLS"
                             << "RLS, VPA, 100.00m, 1.0000k, M, P1, P2, 250.00m, 1.5000k, -05.00, "
                                "10.00, **********";
    }
    void impedanceNewStepWritesALineItsReaderTakes()
    {
        using namespace signaldialogtest;
        QFETCH(QString, keyword);
        QFETCH(QString, line);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        // A new impedance step starts with both limit units in milliohms.
        QVERIFY(h.IsChecked(D::kLowerMilliohm) && h.IsChecked(D::kUpperMilliohm)); // milliohms
        QVERIFY(!h.OkEnabled());
        h.Snap(keyword, "new");
        fillSignal(h);
        h.Choose(D::kHighCombo, "P1");
        h.Choose(D::kLowCombo, "P2");
        // Traced into the line: nominal 1.5 kOhm becomes 1.5000k, minus 5 becomes -05.00 and plus
        // 10 becomes 10.00. The offset 250 mOhm becomes 250.00m and is written before the nominal.
        h.Click(D::kModePercent);
        h.Type(D::kNominalEdit, "1.5");
        h.Click(D::kNominalKilohm); // kOhm
        h.Type(D::kMinusEdit, "5");
        h.Type(D::kPlusEdit, "10");
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "250"); // mOhm
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, "mode-P");
        QVERIFY(h.PressOk());
        QCOMPARE(dialogchecks::qs(h.StepLine()), line);
        QVERIFY(dialogchecks::readsBack(keyword.toStdString(), h.StepLine()));
    }

    void impedanceExistingStepLoadsAndCancelKeepsIt()
    {
        using namespace signaldialogtest;
        DialogHarness h;
        const std::string line
            = "RLS, CLN, 100.00m, 1.0000k, S, S1, S2, 0.0000, 10.000M, **********";
        QVERIFY(h.Open("RLS", line));
        QVERIFY(h.IsChecked(D::kLevelCurrentCheck) && h.IsChecked(D::kModeUpperOnly)
                && h.IsChecked(D::kSpeedShort));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("100"));
        QCOMPARE(h.Text(D::kUpperEdit), QStringLiteral("10"));
        QVERIFY(h.IsChecked(D::kUpperMegohm)); // MOhm
        QVERIFY(h.IsShown(D::kUpperEdit) && !h.IsShown(D::kLowerEdit));
        h.Snap("RLS", "mode-L");
        // Changes the only shown limit before cancelling; the line must still be the one loaded.
        h.Type(D::kUpperEdit, "1");
        QVERIFY(h.PressCancel());
        QCOMPARE(dialogchecks::qs(h.StepLine()), dialogchecks::qs(line));
    }

    // The reading plus the offset in ohms, on the unit radio it needs.
    void impedanceTrialPutsTheReadingBack()
    {
        using namespace signaldialogtest;
        DialogHarness h;
        dialogchecks::Trial trial;
        // Traced: the reading 1499.75 plus the 250 mOhm offset (0.25 ohm) gives 1500 ohm. The
        // dialog shows this as 1.5 with the kilohm radio checked.
        trial.session.Result("1,Z,0,0,1499.75,X");
        QVERIFY(h.Open("Z"));
        fillSignal(h);
        fillTerminalsAndLimits(h, "1", "2");
        h.Click(D::kModePercent);
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "250");
        h.Click(CTestDialog::kMeasure);
        // Unlike the D trial, the typed level goes out as 100.00m rather than "*".
        QCOMPARE(dialogchecks::trialLines(trial.session), QStringList{"Z,V,100.00m,1.0000k,M,1,2"});
        QCOMPARE(h.Text(D::kNominalEdit), QStringLiteral("1.5"));
        QVERIFY(h.IsChecked(D::kNominalKilohm));
        QCOMPARE(dialogchecks::ids(h), QList<int>{});
        h.Snap("Z", "trial");
    }

    // Refused before anything is sent: a zero frequency even with a zero
    // level, levels outside their pairs.
    void impedanceTrialRefusals_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("message");
        // Z refuses a zero frequency even when the level is zero too.
        QTest::newRow("zero frequency, zero level")
            << "0" << false << "0" << IDS_DLG_FREQUENCY_REQUIRED;
        QTest::newRow("voltage") << "6" << false << "1" << IDS_DLG_LEVEL_VOLTAGE_RANGE;
        QTest::newRow("current") << "200" << true << "1" << IDS_DLG_LEVEL_CURRENT_RANGE;
        // Both the level and the frequency are bad, and the level message is the one shown. The
        // level is therefore checked first.
        QTest::newRow("voltage before frequency")
            << "6" << false << "0" << IDS_DLG_LEVEL_VOLTAGE_RANGE;
    }
    void impedanceTrialRefusals()
    {
        using namespace signaldialogtest;
        QFETCH(QString, level);
        QFETCH(bool, current);
        QFETCH(QString, frequency);
        QFETCH(int, message);
        DialogHarness h;
        dialogchecks::Trial trial;
        QVERIFY(h.Open("Z"));
        fillTerminalsAndLimits(h, "1", "2");
        h.Type(CTesselCommonDialog::kLevelEdit, level);
        // The unit radio is clicked after typing, so the level is read in the unit the row names.
        h.Click(current ? D::kLevelCurrentCheck : D::kLevelVolts);
        h.Type(CTesselCommonDialog::kFrequencyEdit, frequency);
        h.Click(D::kFrequencyKilohertz);
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(dialogchecks::ids(h), QList<int>{message});
        // Each refusal must come before anything is sent to the simulator.
        QVERIFY(dialogchecks::trialLines(trial.session).isEmpty());
    }

    // --- R: no signal --------------------------------------------------------

    void resistanceNewStepAndTrial()
    {
        using namespace dialogchecks;
        using namespace signaldialogtest;
        DialogHarness h;
        Trial trial;
        QVERIFY(h.Open("R"));
        // R has no signal entries at all.
        QVERIFY(!h.Has(D::kLevelEdit) && !h.Has(D::kFrequencyEdit));
        QVERIFY(h.IsChecked(D::kResistanceLowerMilliohm)
                && h.IsChecked(D::kResistanceUpperMilliohm));
        h.Snap("R", "new");
        // Empty limits, left for the trial to fill.
        fillTerminalsAndLimits(h, "", "");
        h.Click(D::kSpeedLong);
        QVERIFY(h.IsChecked(D::kSpeedLong));
        trial.session.Result("1,R,0,0,0.0123,X");
        h.Click(CTestDialog::kMeasure);
        // The long speed shows as L. With no signal, the trial line holds only the keyword, speed
        // and terminals.
        QCOMPARE(trialLines(trial.session), QStringList{"R,L,1,2"});
        // Traced: the reading 0.0123 ohm is 12.3 on the milliohm radio, which stays checked.
        QCOMPARE(h.Text(D::kLowerEdit), QStringLiteral("12.3"));
        QVERIFY(h.IsChecked(D::kResistanceLowerMilliohm));
        h.Snap("R", "trial");
        // Lower-only mode keeps just the measured lower limit.
        h.Click(D::kModeLowerOnly); // lower only
        QVERIFY(h.PressOk());
        // The lower limit 12.3 mOhm is written as 12.300m after the 0.0000 offset.
        QCOMPARE(qs(h.StepLine()), QStringLiteral("R, GN, L, P1, P2, 0.0000, 12.300m, **********"));
        QVERIFY(readsBack("R", h.StepLine()));
    }

    // Without a level to choose, an over-range reading is refused at once
    // (message 75) and nothing is written back.
    void resistanceOverRangeIsRefused()
    {
        DialogHarness h;
        dialogchecks::Trial trial;
        QVERIFY(h.Open("R"));
        signaldialogtest::fillTerminalsAndLimits(h, "1", "2");
        // An over-range reply. The lower edit must keep the 1 typed before.
        trial.session.Result("1,R,0,32,1.0E9,X");
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(dialogchecks::ids(h), QList<int>{IDS_DLG_MEASURE_REJECTED});
        QCOMPARE(h.Text(signaldialogtest::D::kLowerEdit), QStringLiteral("1"));
    }

    // R checks the terminals first, then the offset, then the limits.
    void resistanceOkRefusals()
    {
        using namespace signaldialogtest;
        DialogHarness h;
        QVERIFY(h.Open("R"));
        // Three faults at once: lower 1e15, offset 1e15, and then equal terminals. Each OK reports
        // one, and clearing it exposes the next.
        fillTerminalsAndLimits(h, "1e15", "2");
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "1e15");
        h.Choose(D::kLowCombo, "P1");
        QVERIFY(!h.PressOk());
        // Putting the terminals back exposes the offset fault. The focus moves to the offset edit.
        h.Choose(D::kLowCombo, "P2");
        QVERIFY(!h.PressOk());
        QCOMPARE(h.FocusId(), CTesselCommonDialog::kOffsetEdit);
        // Clearing the offset leaves only the limit fault, which focuses the lower edit.
        h.Type(CTesselCommonDialog::kOffsetEdit, "0");
        QVERIFY(!h.PressOk());
        QCOMPARE(h.FocusId(), D::kLowerEdit);
        QCOMPARE(
            dialogchecks::ids(h),
            (QList<int>{IDS_DLG_SAME_TERMINAL, IDS_DLG_OFFSET_RANGE, IDS_DLG_DC_RESISTANCE_RANGE}));
    }

    // --- LSB, LPB, LSBX, LPBX, ZB, ZBX: a bias current -----------------------

    // OK waits for the bias too; the bias edit holds mA or A by the type.
    void biasNewStepWritesALineItsReaderTakes_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("title");
        QTest::addColumn<QString>("line");
        // Traced: bias 1E2 is 100 mA on LSB, LPB and ZB, written 100.00m, and 100 A on the X
        // types, written 100.00. Limits 90 and 110 become 90.000u and 110.00u on microhenry, or
        // 90.000 and 110.00 on ohm for ZB and ZBX.
        QTest::newRow("LSB") << "LSB" << IDS_DLG_TITLE_LSB
                             << "LSB, VVN, 100.00m, 1.0000k, 100.00m, M, P1, P2, 0.0000, 90.000u, "
                                "110.00u, **********";
        QTest::newRow("LPB") << "LPB" << IDS_DLG_TITLE_LPB
                             << "LPB, VVN, 100.00m, 1.0000k, 100.00m, M, P1, P2, 0.0000, 90.000u, "
                                "110.00u, **********";
        QTest::newRow("LSBX") << "LSBX" << IDS_DLG_TITLE_LSBX
                              << "LSBX, VVN, 100.00m, 1.0000k, 100.00, M, P1, P2, 0.0000, 90.000u, "
                                 "110.00u, **********";
        QTest::newRow("LPBX") << "LPBX" << IDS_DLG_TITLE_LPBX
                              << "LPBX, VVN, 100.00m, 1.0000k, 100.00, M, P1, P2, 0.0000, "
                                 "90.000u, 110.00u, **********";
        QTest::newRow("ZB") << "ZB" << IDS_DLG_TITLE_ZB
                            << "ZB, VVN, 100.00m, 1.0000k, 100.00m, M, P1, P2, 0.0000, 90.000, "
                               "110.00, **********";
        QTest::newRow("ZBX") << "ZBX" << IDS_DLG_TITLE_ZBX
                             << "ZBX, VVN, 100.00m, 1.0000k, 100.00, M, P1, P2, 0.0000, 90.000, "
                                "110.00, **********";
    }
    void biasNewStepWritesALineItsReaderTakes()
    {
        using namespace signaldialogtest;
        QFETCH(QString, keyword);
        QFETCH(int, title);
        QFETCH(QString, line);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        // The title must be the text behind each type's own title id.
        QCOMPARE(h.dialog->windowTitle(), CTemplateDialog::text(title));
        QCOMPARE(h.Text(D::kBiasEdit), QStringLiteral("0"));
        // Keywords ending in X label the bias in A; the others label it in mA.
        QCOMPARE(biasUnitText(h), keyword.endsWith('X') ? IDS_DLG_UNIT_A : IDS_DLG_UNIT_MA);
        h.Snap(keyword, "new");
        // Keywords starting with L are inductance types and get microhenry radios. ZB and ZBX get
        // ohm radios.
        const bool henry = keyword.startsWith('L');
        fillSignal(h);
        fillTerminalsAndLimits(h, "90", "110");
        h.Click(henry ? D::kLowerMicrohenry : D::kLowerOhm); // uH or Ohm
        h.Click(henry ? D::kUpperMicrohenry : D::kUpperOhm);
        // Everything else is filled, but the bias is still at its 0 default, so OK stays disabled.
        QVERIFY(!h.OkEnabled());
        h.Type(D::kBiasEdit, "1E2");
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, "mode-V");
        QVERIFY(h.PressOk());
        QCOMPARE(dialogchecks::qs(h.StepLine()), line);
        QVERIFY(dialogchecks::readsBack(keyword.toStdString(), h.StepLine()));

        // Reopened, the bias shows as typed.
        DialogHarness again;
        // A fresh harness reopens the written line. The bias shows as 100, not as the 1E2 that was
        // typed.
        QVERIFY(again.Open(keyword.toStdString(), h.StepLine()));
        QCOMPARE(again.Text(D::kBiasEdit), QStringLiteral("100"));
    }

    void biasExistingStepLoadsAndCancelKeepsIt()
    {
        using namespace signaldialogtest;
        DialogHarness h;
        const std::string line
            = "LSBX, VPN, 1.0000, 1.0000k, 2.0000, L, S1, S2, 0.0000, 10.000m, -05.00, 10.00, "
              "**********";
        QVERIFY(h.Open("LSBX", line));
        // The bias 2.0000 shows as 2, and the nominal 10.000m shows as 10 on the millihenry radio.
        QCOMPARE(h.Text(D::kBiasEdit), QStringLiteral("2"));
        QCOMPARE(h.Text(D::kNominalEdit), QStringLiteral("10"));
        QVERIFY(h.IsChecked(D::kNominalMillihenry) && h.IsChecked(D::kModePercent)
                && h.IsChecked(D::kLevelVolts));
        QVERIFY(h.OkEnabled());
        h.Snap("LSBX", "mode-P");
        h.Type(D::kBiasEdit, "3");
        QVERIFY(h.PressCancel());
        QCOMPARE(dialogchecks::qs(h.StepLine()), dialogchecks::qs(line));
        // The other keyword of the class is not this dialog's step.
        DialogHarness other;
        // The LPBX dialog is built directly and handed an LSBX step. Its Open must return false
        // for a step of the other keyword.
        other.dialog = CDialogFactory::Create("LPBX");
        auto step = CTestContainer::CreateTestObject("LSBX");
        QVERIFY(step->ReadLine(line));
        QVERIFY(!other.dialog->Open(other.doc.get(), step.get()));
    }

    // The bias is read the same way on OK and in a trial: an exponent entry
    // is a number, not an engineering prefix.
    void biasExponentEntryMeansTheSameOnOkAndInATrial()
    {
        using namespace signaldialogtest;
        DialogHarness h;
        dialogchecks::Trial trial;
        // The reading 1.0E-4 H comes back as 100 on the microhenry radio.
        trial.session.Result("1,LPB,0,0,1.0E-4,H");
        QVERIFY(h.Open("LPB"));
        fillSignal(h);
        fillTerminalsAndLimits(h, "1", "2");
        // 2.5E2 is read as 250 mA both here and on OK. It goes out as 250.00m in the trial line
        // and in the step line.
        h.Type(D::kBiasEdit, "2.5E2");
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(dialogchecks::trialLines(trial.session),
                 QStringList{"LPB,V,100.00m,1.0000k,250.00m,M,1,2"});
        QCOMPARE(h.Text(D::kLowerEdit), QStringLiteral("100"));
        QVERIFY(h.IsChecked(D::kLowerMicrohenry)); // uH
        // The trial filled only the lower limit. An upper of 200 puts the limits in order so that
        // OK is accepted.
        h.Type(D::kUpperEdit, "200");
        QVERIFY(h.PressOk());
        QVERIFY(dialogchecks::qs(h.StepLine()).startsWith("LPB, VVN, 100.00m, 1.0000k, 250.00m,"));
    }

    // Zero entries: "*" for the level, and for the frequency only with it
    // (LSB family) or never (ZB family); a bias must have been typed.
    void biasTrialLines_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("bias");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("message");
        // With both the level and the frequency at zero, both go out as "*".
        QTest::newRow("LSB both auto") << "LSB"
                                       << "0"
                                       << "0"
                                       << "100"
                                       << "LSB,V,*,*,100.00m,M,1,2" << 0;
        QTest::newRow("LSBX level auto") << "LSBX"
                                         << "0"
                                         << "1"
                                         << "100"
                                         << "LSBX,V,*,1.0000k,100.00,M,1,2" << 0;
        // The LSB family lets the frequency go automatic only together with the level. A zero
        // frequency with a typed level is refused.
        QTest::newRow("LSB frequency alone") << "LSB"
                                             << "100"
                                             << "0"
                                             << "100"
                                             << "" << IDS_DLG_FREQUENCY_NOT_AUTO;
        // The LSB family settles the automatic fields before it checks the level.
        QTest::newRow("LSB level out, frequency zero") << "LSB"
                                                       << "6000"
                                                       << "0"
                                                       << "100"
                                                       << "" << IDS_DLG_FREQUENCY_NOT_AUTO;
        // An empty bias is refused with its own message before any line is sent.
        QTest::newRow("LSB no bias") << "LSB"
                                     << "100"
                                     << "1"
                                     << ""
                                     << "" << IDS_DLG_BIAS_NEEDED;
        QTest::newRow("ZB level auto") << "ZB"
                                       << "0"
                                       << "1"
                                       << "250"
                                       << "ZB,V,*,1.0000k,250.00m,M,1,2" << 0;
        // The ZB family never lets the frequency go automatic, even when the level is zero.
        QTest::newRow("ZBX frequency never auto") << "ZBX"
                                                  << "0"
                                                  << "0"
                                                  << "250"
                                                  << "" << IDS_DLG_FREQUENCY_REQUIRED;
        QTest::newRow("ZB bias out of range") << "ZB"
                                              << "100"
                                              << "1"
                                              << "5000"
                                              << "" << IDS_DLG_BIAS_RANGE;
    }
    void biasTrialLines()
    {
        using namespace signaldialogtest;
        QFETCH(QString, keyword);
        QFETCH(QString, level);
        QFETCH(QString, frequency);
        QFETCH(QString, bias);
        QFETCH(QString, line);
        QFETCH(int, message);
        DialogHarness h;
        dialogchecks::Trial trial;
        // The second reply string holds 1.25 and 2500. After a successful trial these come back as
        // the level 1.25 and, with kHz checked, the frequency 2.5.
        trial.session.Result("1,X,0,0,0.5,X", "1.25, 2500, 0.002");
        QVERIFY(h.Open(keyword.toStdString()));
        fillTerminalsAndLimits(h, "1", "2");
        h.Type(CTesselCommonDialog::kLevelEdit, level);
        h.Type(CTesselCommonDialog::kFrequencyEdit, frequency);
        h.Click(D::kFrequencyKilohertz);
        h.Type(D::kBiasEdit, bias);
        h.Click(CTestDialog::kMeasure);
        // An empty expected line means the trial must not send anything.
        QCOMPARE(dialogchecks::trialLines(trial.session),
                 line.isEmpty() ? QStringList() : QStringList{line});
        QCOMPARE(dialogchecks::ids(h), message ? QList<int>{message} : QList<int>{});
        if (message == 0) {
            // The level the instrument chose, clamped to its pair.
            QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("1.25"));
            QVERIFY(h.IsChecked(D::kLevelVolts));
            // The frequency edit is rewritten only when it was left to the instrument.
            if (frequency == "0")
                QCOMPARE(h.Text(CTesselCommonDialog::kFrequencyEdit), QStringLiteral("2.5"));
        }
    }

    // An over-range reading asks to let the instrument choose the level and
    // measures again with "*"; over range again, the bias test is refused
    // (message 183) and the edits keep what they held.
    void biasOverRangeRepeatsWithAutomaticLevel()
    {
        using namespace signaldialogtest;
        DialogHarness h;
        dialogchecks::Trial trial;
        // The only reply set here is over range, and the repeated measurement is over range as
        // well.
        trial.session.Result("1,ZB,0,32,9.9E9,X");
        QVERIFY(h.Open("ZB"));
        fillSignal(h);
        fillTerminalsAndLimits(h, "1", "2");
        h.Type(D::kBiasEdit, "250");
        // Answers yes to the question about letting the instrument choose the level, so the second
        // measurement is sent.
        h.messages.Plan({IDYES});
        h.Click(CTestDialog::kMeasure);
        // The first line carries the typed level of 100.00m. The repeat replaces only that level
        // with "*".
        QCOMPARE(
            dialogchecks::trialLines(trial.session),
            (QStringList{"ZB,V,100.00m,1.0000k,250.00m,M,1,2", "ZB,V,*,1.0000k,250.00m,M,1,2"}));
        QCOMPARE(dialogchecks::ids(h), (QList<int>{IDS_DLG_ASK_AUTO_LEVEL, IDS_DLG_BIAS_REJECTED}));
        // After the final refusal, the lower limit and the level keep the 1 and 100 typed before.
        QCOMPARE(h.Text(D::kLowerEdit), QStringLiteral("1"));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("100"));
    }
};

TESSEL_QTEST_MAIN(SignalDialogTest)
#include "SignalDialogTest.moc"
