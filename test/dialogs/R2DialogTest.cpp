// Keywords: R2
// The R2 dialog on the fixture document: two resistances and the tolerance
// of their ratio, with a trial measurement against the simulator.
#include "R2Dialog.h"
#include "DialogChecks.h"
#include "QtTestMain.h"
#include "StringIds.h"

#include <QtTest>

namespace r2dialogtest {
using Dlg = CR2Dialog;

// P1-P2 and S1-S2, R1 10 ohm and R2 5 ohm, tolerances 1 % and 2 %.
void fill(DialogHarness &h)
{
    h.Choose(Dlg::kFirstPairHigh, "P1");
    h.Choose(Dlg::kFirstPairLow, "P2");
    h.Choose(Dlg::kSecondPairHigh, "S1");
    h.Choose(Dlg::kSecondPairLow, "S2");
    // The lower edit holds R1 and the upper edit holds R2, each with its own unit radios.
    h.Type(Dlg::kLowerEdit, "10");
    h.Click(Dlg::kR1Ohm);
    h.Type(Dlg::kUpperEdit, "5");
    h.Click(Dlg::kR2Ohm);
    h.Type(Dlg::kMinusEdit, "1");
    h.Type(Dlg::kPlusEdit, "2");
}
} // namespace r2dialogtest

class R2DialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Default units and medium speed, no limit modes, and OK only after fill with non-negative
    // tolerances.
    void newStepWritesALineItsReaderTakes()
    {
        using namespace r2dialogtest;
        DialogHarness h;
        QVERIFY(h.Open("R2"));
        QVERIFY(h.IsChecked(Dlg::kR1Units) && h.IsChecked(Dlg::kR2Units)
                && h.IsChecked(Dlg::kSpeedMedium));
        QVERIFY(!h.Has(Dlg::kModePercent)); // no limit modes
        QVERIFY(!h.OkEnabled());
        h.Snap("R2", "new");
        fill(h);
        QVERIFY(h.OkEnabled());
        h.Type(Dlg::kPlusEdit, "-2"); // the tolerances refuse negatives
        QVERIFY(!h.OkEnabled());
        h.Type(Dlg::kPlusEdit, "2");
        h.Snap("R2", "filled");
        QVERIFY(h.PressOk());
        const std::string line = h.StepLine();
        // The minus tolerance typed as 1 is written -01.00 and the plus 2 as 02.00; R1 10 and R2 5
        // follow the 0.0000 field.
        QCOMPARE(
            dialogchecks::qs(line),
            QStringLiteral(
                "R2, XN, M, P1, P2, S1, S2, 0.0000, 10.000, 5.0000, -01.00, 02.00, **********"));
        QVERIFY(dialogchecks::readsBack("R2", line));
        QCOMPARE(dialogchecks::ids(h), QList<int>{});
    }

    void existingStepLoadsAndCancelKeepsIt()
    {
        using namespace r2dialogtest;
        DialogHarness h;
        // 3.3000k loads as 3.3 with the kilohm radio, L as long speed, and 500.00m as a checked
        // offset of 0.5.
        const std::string line
            = "R2, XA, L, P1, P2, S1, S2, 500.00m, 3.3000k, 470.00m, -01.00, 01.00, **********";
        QVERIFY(h.Open("R2", line));
        QCOMPARE(h.Text(Dlg::kLowerEdit), QStringLiteral("3.3"));
        QVERIFY(h.IsChecked(Dlg::kR1Kilohm) && h.IsChecked(Dlg::kR2Units)
                && h.IsChecked(Dlg::kSpeedLong) && h.IsChecked(CTesselCommonDialog::kOffsetCheck));
        QCOMPARE(h.Text(Dlg::kUpperEdit), QStringLiteral("470"));
        QCOMPARE(h.Text(CTesselCommonDialog::kOffsetEdit), QStringLiteral("0.5"));
        QVERIFY(h.OkEnabled());
        h.Type(Dlg::kLowerEdit, "1");
        QVERIFY(h.PressCancel());
        QCOMPARE(dialogchecks::qs(h.StepLine()), dialogchecks::qs(line));
    }

    // R2 of zero first and alone, then the resistances, the offset, the
    // ratio against its pair and the two pairs.
    void okRefusals_data()
    {
        using namespace r2dialogtest;
        // Each row types into one edit, or chooses in the pair combo, and uses focus -1 for the
        // pair row.
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // An R2 of 0 has its own message.
        QTest::newRow("R2 zero") << Dlg::kUpperEdit << "0" << IDS_DLG_R2_ZERO << Dlg::kUpperEdit;
        QTest::newRow("R1 range") << Dlg::kLowerEdit << "1e12" << IDS_DLG_DC_RESISTANCE_RANGE
                                  << Dlg::kLowerEdit;
        QTest::newRow("offset") << Dlg::kOffsetEdit << "2e7" << IDS_DLG_OFFSET_RANGE
                                << Dlg::kOffsetEdit;
        // R1 of 5e6 over R2 of 5 ohm gives a ratio of 1e6, above 1000.
        QTest::newRow("ratio above 1000")
            << Dlg::kLowerEdit << "5e6" << IDS_DLG_RATIO_RANGE << Dlg::kLowerEdit;
        // P1 in the first pair's low combo repeats its high terminal.
        QTest::newRow("same pair terminals")
            << Dlg::kFirstPairLow << "P1" << IDS_DLG_FIRST_PAIR_SAME << -1;
    }
    void okRefusals()
    {
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("R2"));
        // The line is captured before fill and handed to expectRefused.
        const std::string untouched = h.StepLine();
        r2dialogtest::fill(h);
        // The offset is enabled at 0 so that the offset row has a live edit.
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "0");
        // The pair row is a combo and needs Choose rather than Type.
        if (edit == r2dialogtest::Dlg::kFirstPairLow)
            h.Choose(edit, text);
        else
            h.Type(edit, text);
        dialogchecks::expectRefused(h, message, focus, untouched);
    }

    // The instrument's X/Y reply fills both resistances, each clamped to
    // the resistance pair; the tolerances stay.
    void trialFillsBothResistances()
    {
        using namespace r2dialogtest;
        DialogHarness h;
        dialogchecks::Trial trial;
        trial.session.Result("1,R2,0,0,2.0,X");
        // SetXY gives 1500 and 1E9 ohm: R1 becomes 1.5 kilohm and R2 is clamped to 10 megohm.
        trial.session.sim.SetXY("1500, 1E9");
        QVERIFY(h.Open("R2"));
        fill(h);
        h.Click(Dlg::kSpeedShort);
        h.Click(CTestDialog::kMeasure);
        // Short speed sends S, and the four terminals go as 1 to 4.
        QCOMPARE(dialogchecks::trialLines(trial.session), QStringList{"R2,S,1,2,3,4"});
        QCOMPARE(h.Text(Dlg::kLowerEdit), QStringLiteral("1.5"));
        QVERIFY(h.IsChecked(Dlg::kR1Kilohm));
        QCOMPARE(h.Text(Dlg::kUpperEdit), QStringLiteral("10"));
        QVERIFY(h.IsChecked(Dlg::kR2Megohm)); // 1e7 ohm, the pair's maximum
        // The tolerances stay as fill set them.
        QCOMPARE(h.Text(Dlg::kMinusEdit), QStringLiteral("1"));
        QCOMPARE(dialogchecks::ids(h), QList<int>{});
        h.Snap("R2", "trial");
    }
};

TESSEL_QTEST_MAIN(R2DialogTest)
#include "R2DialogTest.moc"
