// Keywords: LS LP
// The LS and LP parameter dialogs on the fixture document.
#include "DriveLevelDialog.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "DriveLevelTestObject.h"
#include "EntryScript.h"
#include "InductanceLimits.h"
#include "KeywordTable.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "RangeCheck.h"
#include "StringIds.h"
#include "TestContainer.h"

#include <QLineEdit>
#include <QtTest>

namespace driveleveldialogtest {
using Dlg = CDriveLevelDialog;

// A complete V-mode step between P1 and P2, as the dialog writes it.
std::string existingLine(const char *keyword)
{
    // This is the same line fillNewStep leads to: 100.00m is 100 mV and 1.0000k is 1 kHz, then the
    // speed, the terminals and the 90 and 110 µH limits. Each value is written with five
    // significant digits and a prefix.
    return std::string(keyword)
           + ", VVN, 100.00m, 1.0000k, M, P1, P2, 0.0000, 90.000u, 110.00u, **********";
}

// Fills a new step's entries so that OK enables: 100 mV, 1 kHz, P1-P2,
// lower 90 uH, upper 110 uH.
void fillNewStep(DialogHarness &h)
{
    // The level needs no unit click because a new step opens on the mV radio. The frequency edit
    // opens on Hz, so 1 kHz needs the kHz radio.
    h.Type(CTesselCommonDialog::kLevelEdit, "100");
    h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
    h.Click(Dlg::kFrequencyKilohertz); // kHz
    h.Choose(Dlg::kHighCombo, "P1");
    h.Choose(Dlg::kLowCombo, "P2");
    ApplyEntries(h, kLimits90To110MicroHenry);
}
} // namespace driveleveldialogtest

class DriveLevelDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepOpensEmptyWithOkDisabled_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("LS") << "LS";
        QTest::newRow("LP") << "LP";
    }
    void newStepOpensEmptyWithOkDisabled()
    {
        using namespace driveleveldialogtest;
        QFETCH(QString, keyword);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        // The defaults are checked for both keywords: zero texts on mV and Hz, speed M, and mode
        // V. Only V's lower and upper edits are shown.
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("0"));
        QVERIFY(h.IsChecked(Dlg::kVoltageUnits)); // mV
        QCOMPARE(h.Text(CTesselCommonDialog::kFrequencyEdit), QStringLiteral("0"));
        QVERIFY(h.IsChecked(Dlg::kFrequencyUnits)); // Hz
        QVERIFY(h.IsChecked(Dlg::kSpeedMedium));    // speed M
        QVERIFY(h.IsChecked(Dlg::kModeLowerUpper)); // mode V
        QVERIFY(h.IsShown(Dlg::kLowerEdit) && h.IsShown(Dlg::kUpperEdit)
                && !h.IsShown(Dlg::kNominalEdit));
        // OK stays disabled on an empty new step and is enabled once fillNewStep has given every
        // entry.
        QVERIFY(!h.OkEnabled());
        h.Snap(keyword, QStringLiteral("new"));

        fillNewStep(h);
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, QStringLiteral("mode-V"));
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 keyword.toStdString()
                     + ", VVN, 100.00m, 1.0000k, M, P1, P2, 0.0000, 90.000u, 110.00u, **********");
        // An accepted OK shows no message at all.
        QVERIFY(h.messages.Ids().empty());
    }

    void existingStepLoadsAndCancelLeavesItByteForByte()
    {
        using namespace driveleveldialogtest;
        DialogHarness h;
        const std::string line = existingLine("LS");
        QVERIFY(h.Open("LS", line));
        // Loading splits each written value back into a number and a radio: 100.00m shows as 100
        // on mV, 1.0000k as 1 on kHz and 90.000u as 90 on µH.
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("100"));
        QVERIFY(h.IsChecked(Dlg::kVoltageUnits));
        QCOMPARE(h.Text(CTesselCommonDialog::kFrequencyEdit), QStringLiteral("1"));
        QVERIFY(h.IsChecked(Dlg::kFrequencyKilohertz));
        QCOMPARE(h.Text(Dlg::kLowerEdit), QStringLiteral("90"));
        QVERIFY(h.IsChecked(kLowerHenry.micro));
        QVERIFY(h.OkEnabled());
        h.Type(CTesselCommonDialog::kLevelEdit, "2");
        h.Click(Dlg::kLevelCurrentCheck);
        h.Type(Dlg::kLowerEdit, "1");
        // Edits of the level, the current box and a limit reach the step only on OK, so after
        // Cancel the line matches what was loaded.
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), line);
    }

    // Typing in each unit and each limit mode; the line the step then
    // writes reads back unchanged through the step's reader.
    void typedValuesInEachUnitAndModeGiveTheLine_data()
    {
        using namespace driveleveldialogtest;
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("levelUnit");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("frequencyUnit");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Entries>("limits");
        QTest::addColumn<QString>("line");
        // Trace: 500 on mV is 500.00m and 120 on Hz is 120.00. Mode P writes the nominal 4.7000,
        // then the minus tolerance with its sign and two integer digits (−05.00), then the plus
        // tolerance 10.00.
        QTest::newRow("LS mV Hz short P")
            << "LS" << Dlg::kVoltageUnits << "500" << Dlg::kFrequencyUnits << "120"
            << Dlg::kSpeedShort << Dlg::kModePercent
            << Entries{{Dlg::kNominalEdit, "4.7", kNominalHenry.henry},
                       {Dlg::kMinusEdit, "5"},
                       {Dlg::kPlusEdit, "10"}}
            << "LS, VPN, 500.00m, 120.00, S, P1, P2, 0.0000, 4.7000, -05.00, 10.00, **********";
        QTest::newRow("LS V kHz long G")
            << "LS" << Dlg::kLevelVolts << "1.5" << Dlg::kFrequencyKilohertz << "10"
            << Dlg::kSpeedLong << Dlg::kModeLowerOnly
            << Entries{{Dlg::kLowerEdit, "250", kLowerHenry.milli}}
            << "LS, VGN, 1.5000, 10.000k, L, P1, P2, 0.0000, 250.00m, **********";
        // The current box switches the level to mA: 20 is written as 20.000m and the level kind
        // letter becomes C. 1 on MHz becomes 1.0000M.
        QTest::newRow("LP mA MHz medium L")
            << "LP" << Dlg::kLevelCurrentCheck << "20" << Dlg::kFrequencyMegahertz << "1"
            << Dlg::kSpeedMedium << Dlg::kModeUpperOnly
            << Entries{{Dlg::kUpperEdit, "3", kUpperHenry.kilo}}
            << "LP, CLN, 20.000m, 1.0000M, M, P1, P2, 0.0000, 3.0000k, **********";
        QTest::newRow("LP V kHz V in nH")
            << "LP" << Dlg::kVoltageUnits << "5" << Dlg::kFrequencyKilohertz << "100"
            << Dlg::kSpeedMedium << Dlg::kModeLowerUpper
            << Entries{{Dlg::kLowerEdit, "12", kLowerHenry.nano},
                       {Dlg::kUpperEdit, "15", kUpperHenry.nano}}
            << "LP, VVN, 5.0000m, 100.00k, M, P1, P2, 0.0000, 12.000n, 15.000n, **********";
    }
    void typedValuesInEachUnitAndModeGiveTheLine()
    {
        QFETCH(QString, keyword);
        QFETCH(int, levelUnit);
        QFETCH(QString, level);
        QFETCH(int, frequencyUnit);
        QFETCH(QString, frequency);
        QFETCH(int, speed);
        QFETCH(int, mode);
        QFETCH(Entries, limits);
        QFETCH(QString, line);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        // The mode is clicked first so the edits that the row's limits are typed into are the ones
        // shown.
        h.Click(mode);
        h.Type(CTesselCommonDialog::kLevelEdit, level);
        h.Click(levelUnit);
        // Clicking the unit that is already checked, such as the default mV, must leave it
        // checked. The failure message names the control.
        QVERIFY2(h.IsChecked(levelUnit), qPrintable(QString::number(levelUnit)));
        h.Type(CTesselCommonDialog::kFrequencyEdit, frequency);
        h.Click(frequencyUnit);
        h.Click(speed);
        h.Choose(driveleveldialogtest::Dlg::kHighCombo, "P1");
        h.Choose(driveleveldialogtest::Dlg::kLowCombo, "P2");
        ApplyEntries(h, limits);
        QVERIFY(h.OkEnabled());
        QVERIFY(h.PressOk());
        QCOMPARE(QString::fromStdString(h.StepLine()), line);
        QVERIFY(h.messages.Ids().empty());
        QCOMPARE(dialogchecks::rewritten(keyword.toStdString(), h.StepLine()), h.StepLine());
    }

    // Each check of OK in its order: the message and the focus on the
    // control; the step stays as it was.
    void eachRangeMessageFocusesItsControl_data()
    {
        using namespace driveleveldialogtest;
        QTest::addColumn<Entries>("edits"); // typed over a good new step
        QTest::addColumn<int>("click");     // a radio or box clicked first (0 none)
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("lower below range")
            << Entries{{Dlg::kLowerEdit, "0"}} << 0 << IDS_DLG_INDUCTANCE_RANGE << Dlg::kLowerEdit;
        QTest::newRow("upper above range") << Entries{{Dlg::kUpperEdit, "2e12"}} << 0
                                           << IDS_DLG_INDUCTANCE_RANGE << Dlg::kUpperEdit;
        QTest::newRow("lower above upper") << Entries{{Dlg::kLowerEdit, "200"}} << 0
                                           << IDS_DLG_INDUCTANCE_ORDER << Dlg::kLowerEdit;
        QTest::newRow("lower equals upper")
            << Entries{{Dlg::kLowerEdit, "110"}} << 0 << IDS_DLG_LIMITS_EQUAL << Dlg::kLowerEdit;
        QTest::newRow("nominal below range")
            << Entries{{Dlg::kNominalEdit, "0.0001"}} << Dlg::kModePercent
            << IDS_DLG_INDUCTANCE_RANGE << Dlg::kNominalEdit;
        QTest::newRow("effective upper beyond range")
            << Entries{{Dlg::kNominalEdit, "1e3", kNominalHenry.kilo}, {Dlg::kPlusEdit, "10"}}
            << Dlg::kModePercent << IDS_DLG_UPPER_BEYOND_RANGE << Dlg::kPlusEdit;
        QTest::newRow("effective lower beyond range")
            << Entries{{Dlg::kNominalEdit, "1.5", kNominalHenry.nano}, {Dlg::kMinusEdit, "50"}}
            << Dlg::kModePercent << IDS_DLG_LOWER_BEYOND_RANGE << Dlg::kMinusEdit;
        QTest::newRow("tolerance above 99.99")
            << Entries{{Dlg::kNominalEdit, "100"}, {Dlg::kPlusEdit, "100"}} << Dlg::kModePercent
            << IDS_DLG_ENTER_NUMBER_BETWEEN << Dlg::kPlusEdit;
        QTest::newRow("voltage level") << Entries{{Dlg::kLevelEdit, "6000"}} << 0
                                       << IDS_DLG_LEVEL_VOLTAGE_RANGE << Dlg::kLevelEdit;
        QTest::newRow("current level")
            << Entries{{Dlg::kLevelEdit, "200"}} << Dlg::kLevelCurrentCheck
            << IDS_DLG_LEVEL_CURRENT_RANGE << Dlg::kLevelEdit;
        QTest::newRow("frequency") << Entries{{Dlg::kFrequencyEdit, "5000"}} << 0
                                   << IDS_DLG_FREQUENCY_RANGE << Dlg::kFrequencyEdit;
        QTest::newRow("offset") << Entries{{Dlg::kOffsetEdit, "2e15"}} << Dlg::kOffsetCheck
                                << IDS_DLG_OFFSET_RANGE << Dlg::kOffsetEdit;
        QTest::newRow("level does not parse")
            << Entries{{Dlg::kLevelEdit, "1-2"}} << 0 << IDS_DLG_ENTER_NUMBER << Dlg::kLevelEdit;
    }
    // Rows trace the checks. 6000 mV is 6 V, above 5 V. 200 with the current box on is 200 mA.
    // 5000 on kHz is 5 MHz. 1.5 nH − 50 % is 0.75 nH. 1-2 passes the character filter, so it is
    // only refused as not a number.
    void eachRangeMessageFocusesItsControl()
    {
        QFETCH(Entries, edits);
        QFETCH(int, click);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        driveleveldialogtest::fillNewStep(h);
        // 0 means no click. The P rows click the mode so the nominal edit shows. The current row
        // turns the level to current. The offset row enables the offset edit, which stays disabled
        // until its box is checked.
        if (click)
            h.Click(click);
        ApplyEntries(h, edits);
        // This is the line before OK, which a refused OK must leave as it was.
        const std::string before = h.StepLine();
        QVERIFY(h.OkEnabled());
        dialogchecks::expectRefused(h, message, focus, before);
    }

    // The effective upper limit is the one the program file's nominal and
    // tolerance give, as the check before a send reckons it: 5 H and 0.005 %
    // (written 00.00) stay on a bound of 5 H; 0.006 % (00.01) does not.
    void effectiveLimitAtTheBoundIsReckonedAsTheFileHoldsIt_data()
    {
        QTest::addColumn<QString>("plus");
        QTest::addColumn<bool>("taken");
        QTest::newRow("0.005 %") << "0.005" << true;
        QTest::newRow("0.006 %") << "0.006" << false;
    }
    void effectiveLimitAtTheBoundIsReckonedAsTheFileHoldsIt()
    {
        using namespace driveleveldialogtest;
        QFETCH(QString, plus);
        QFETCH(bool, taken);
        DialogHarness h;
        // The test sets the maximum of that LS limit pair to 5 while keeping its minimum, so the
        // effective-upper check meets a bound of 5 H.
        const int pair = CKeywordTable::Row("LS").firstPair + 3;
        const float min = h.doc->m_TestContainer.m_Limits.GetPair(pair).min;
        h.doc->m_TestContainer.m_Limits.SetPair(pair, min, 5.0f);
        QVERIFY(h.Open("LS"));
        fillNewStep(h);
        h.Click(Dlg::kModePercent);
        ApplyEntries(h,
                     {{Dlg::kNominalEdit, "5", kNominalHenry.henry},
                      {Dlg::kMinusEdit, "1"},
                      {Dlg::kPlusEdit, plus}});
        // Both rows type a nominal of 5 H with a minus tolerance of 1 %. Only the plus tolerance
        // decides whether OK is taken.
        QCOMPARE(h.PressOk(), taken);
        if (taken) {
            QVERIFY(h.messages.Ids().empty());
            // The cast to a reference throws if the step is not a CDriveLevelTestObject, which
            // makes a wrong step type fail the slot.
            const auto &s = dynamic_cast<CDriveLevelTestObject &>(*h.step);
            QVERIFY(
                !range::AboveMaximum(range::NominalUpper(s.m_fNominal, s.m_fPlusTolerance), 5.0f));
        } else {
            QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_UPPER_BEYOND_RANGE});
        }
    }

    void rangeMessageShowsTheTesterLimits()
    {
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        driveleveldialogtest::fillNewStep(h);
        h.Type(CTesselCommonDialog::kLevelEdit, "6000");
        QVERIFY(!h.PressOk());
        // The message fills in the tester's limits in five-digit engineering form, here 1 mV and 5
        // V.
        QCOMPARE(MessageText(h.messages.Messages().at(0).id, h.messages.Messages().at(0).extra),
                 std::string("The test voltage must lie between 1.0000 mV and 5.0000 V."));
    }

    void terminalChecks()
    {
        using namespace driveleveldialogtest;
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        fillNewStep(h);
        // P1 on both terminals is refused with the focus on the low combo.
        h.Choose(Dlg::kLowCombo, "P1");
        dialogchecks::expectRefused(h, IDS_DLG_SAME_TERMINAL, Dlg::kLowCombo);
        // Not joined: Yes goes back, No accepts.
        h.messages.Clear();
        h.Choose(Dlg::kLowCombo, "S1");
        // Plan queues the answer to the next question: Yes goes back to the dialog, and No (queued
        // below) accepts the step.
        h.messages.Plan({IDYES});
        dialogchecks::expectRefused(h, IDS_DLG_TERMINALS_NOT_JOINED);
        h.messages.Plan({IDNO});
        QVERIFY(h.PressOk());
        // The accepted step keeps the V limit mode that fillNewStep left.
        QCOMPARE(static_cast<CDriveLevelTestObject &>(*h.step).m_cLimitMode, 'V');
    }

    void currentDriveIsStoredInAmperesAndShownInMilliamperes()
    {
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        driveleveldialogtest::fillNewStep(h);
        h.Type(CTesselCommonDialog::kLevelEdit, "20");
        h.Click(driveleveldialogtest::Dlg::kLevelCurrentCheck);
        QVERIFY(h.PressOk());
        QCOMPARE(h.step->GetRuntimeClass()->m_lpszKeyword, "LS");
        // The first 18 characters cover the keyword, the C kind letter and the level 20 mA written
        // as 20.000m.
        QCOMPARE(h.StepLine().substr(0, 18), std::string("LS, CVN, 20.000m, "));
        DialogHarness again;
        QVERIFY(again.Open("LS", h.StepLine()));
        // Reopening shows 20 with the current box on, so the mA display comes back from the stored
        // line.
        QCOMPARE(again.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("20"));
        QVERIFY(again.IsChecked(driveleveldialogtest::Dlg::kLevelCurrentCheck));
    }

    void userOffsetIsStoredInHenries()
    {
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        driveleveldialogtest::fillNewStep(h);
        // The offset edit is disabled until its check box is clicked.
        QVERIFY(!h.Control<QLineEdit>(driveleveldialogtest::Dlg::kOffsetEdit)->isEnabled());
        h.Click(CTesselCommonDialog::kOffsetCheck);
        QVERIFY(h.Control<QLineEdit>(driveleveldialogtest::Dlg::kOffsetEdit)->isEnabled());
        h.Type(CTesselCommonDialog::kOffsetEdit, "5");
        QVERIFY(h.PressOk());
        QCOMPARE(h.step->m_cUserOffsetMode, 'A');
        // 5 typed on the offset edit's default unit is stored as 5e-9, stored mode A, and it shows
        // 5 again on reopening.
        QVERIFY(qAbs(h.step->m_fUserOffset - 5e-9f) < 1e-14f);
        DialogHarness again;
        QVERIFY(again.Open("LS", h.StepLine()));
        QVERIFY(again.IsChecked(CTesselCommonDialog::kOffsetCheck));
        QCOMPARE(again.Text(CTesselCommonDialog::kOffsetEdit), QStringLiteral("5"));
    }

    void negativeLevelOrFrequencyDisablesOk()
    {
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        driveleveldialogtest::fillNewStep(h);
        // A minus sign in the level or frequency, or an empty frequency, disables OK at once,
        // before any range check could run.
        h.Type(CTesselCommonDialog::kLevelEdit, "-1");
        QVERIFY(!h.OkEnabled());
        h.Type(CTesselCommonDialog::kLevelEdit, "1");
        h.Type(CTesselCommonDialog::kFrequencyEdit, "-1");
        QVERIFY(!h.OkEnabled());
        h.Type(CTesselCommonDialog::kFrequencyEdit, "");
        QVERIFY(!h.OkEnabled());
    }

    // The limit modes on an existing step: what each shows, the values
    // carried over, and a picture of each.
    void limitModesShowTheirEntries_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("LS") << "LS";
        QTest::newRow("LP") << "LP";
    }
    void limitModesShowTheirEntries()
    {
        using namespace driveleveldialogtest;
        QFETCH(QString, keyword);
        DialogHarness h;
        // The QByteArray from toLatin1 lives until the end of the full expression, so the
        // constData pointer stays valid for existingLine.
        QVERIFY(h.Open(keyword.toStdString(), existingLine(keyword.toLatin1().constData())));
        h.Snap(keyword, QStringLiteral("mode-V"));
        h.Click(Dlg::kModePercent); // P: 90..110 uH becomes 100 uH -10 % +10 %
        QVERIFY(h.IsShown(Dlg::kNominalEdit) && h.IsShown(Dlg::kMinusEdit)
                && !h.IsShown(Dlg::kLowerEdit) && !h.IsShown(Dlg::kUpperEdit));
        QCOMPARE(h.Text(Dlg::kNominalEdit), QStringLiteral("100"));
        QVERIFY(h.IsChecked(kNominalHenry.micro));
        QCOMPARE(h.Text(Dlg::kMinusEdit), QStringLiteral("10"));
        QCOMPARE(h.Text(Dlg::kPlusEdit), QStringLiteral("10"));
        h.Snap(keyword, QStringLiteral("mode-P"));
        // G and L bring back the lower 90 and upper 110 remembered from the loaded V limits, not
        // values derived from P's nominal.
        h.Click(Dlg::kModeLowerOnly); // G: the remembered lower limit
        QVERIFY(h.IsShown(Dlg::kLowerEdit) && !h.IsShown(Dlg::kUpperEdit)
                && !h.IsShown(Dlg::kNominalEdit));
        QCOMPARE(h.Text(Dlg::kLowerEdit), QStringLiteral("90"));
        h.Snap(keyword, QStringLiteral("mode-G"));
        h.Click(Dlg::kModeUpperOnly); // L: the remembered upper limit
        QVERIFY(!h.IsShown(Dlg::kLowerEdit) && h.IsShown(Dlg::kUpperEdit));
        QCOMPARE(h.Text(Dlg::kUpperEdit), QStringLiteral("110"));
        h.Snap(keyword, QStringLiteral("mode-L"));
        QVERIFY(h.OkEnabled());
        QVERIFY(h.PressOk());
        // Accepting in L writes the mode letter L and only the upper limit, 110.00u.
        QCOMPARE(h.StepLine(),
                 keyword.toStdString()
                     + ", VLN, 100.00m, 1.0000k, M, P1, P2, 0.0000, 110.00u, **********");
    }
};

TESSEL_QTEST_MAIN(DriveLevelDialogTest)
#include "DriveLevelDialogTest.moc"
