// Keywords: ILOS
// The ILOS parameter dialog on the fixture document, its trial measurement
// against the instrument simulator.
#include "ILOSDialog.h"
#include "BalanceLossTesting.h"
#include "ILOSTestObject.h"
#include "QtTestMain.h"

#include <QComboBox>
#include <QtTest>

namespace ilosdialogtest {
using namespace balancetest;
using I = CILOSDialog;

// ILOS: 1 V, 1 kHz, resistances 600 and 600, P1-P2 and S1-S2, -10..-1 dB.
void fillILOS(DialogHarness &h)
{
    // Runs the ILOS dialog through the shared balance-loss helpers. fillILOS enters a complete
    // step, NewStepOkAndCancel and CheckOfOk take it as a callback, and the remaining tests read
    // the stored object or the trial lines. Each DialogHarness opens its own step, so a line saved
    // by one harness can be reopened in a second to check that it reads back.
    ApplyEntries(h,
                 {{S::kLevelEdit, "1"},
                  {S::kFrequencyEdit, "1", S::kFrequencyKilohertz},
                  {I::kValueEdit1, "600"},
                  {I::kValueEdit2, "600"},
                  {S::kLowerEdit, "-10"},
                  {S::kUpperEdit, "-1"}});
    choose(h,
           {{S::kTerminalA, "P1"},
            {S::kTerminalB, "P2"},
            {S::kTerminalC, "S1"},
            {S::kTerminalD, "S2"}});
}
} // namespace ilosdialogtest

class ILOSDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepOkAndCancel()
    {
        balancetest::NewStepOkAndCancel("ILOS", &ilosdialogtest::fillILOS);
    }

    void ilosModes()
    {
        using namespace ilosdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("ILOS"));
        fillILOS(h);
        h.Click(S::kModeLowerOnly);
        h.Type(S::kLowerEdit, "-8");
        h.Snap("ILOS", "mode-G");
        QVERIFY(h.PressOk());
        // After OK the step is cast to its test type, so the stored mode letter, lower limit and
        // first resistance can be read directly.
        const auto &s = static_cast<CILOSTestObject &>(*h.step);
        QCOMPARE(s.m_Limits.m_cMode, 'G');
        QCOMPARE(s.m_Limits.m_fLower, -8.0f);
        QCOMPARE(s.m_fFirstResistance, 600.0f);
        DialogHarness d;
        // The G line reopens with the lower-only button checked. Switching to deviation stores D,
        // and the test expects Rewritten to return the line unchanged.
        QVERIFY(d.Open("ILOS", h.StepLine()));
        QVERIFY(d.IsChecked(S::kModeLowerOnly));
        d.Click(S::kModeDeviation);
        ApplyEntries(d, {{S::kNominalEdit, "-5"}, {S::kMinusEdit, "1"}, {S::kPlusEdit, "2"}});
        d.Snap("ILOS", "mode-D");
        QVERIFY(d.PressOk());
        QCOMPARE(static_cast<CILOSTestObject &>(*d.step).m_Limits.m_cMode, 'D');
        QCOMPARE(signaltest::Rewritten("ILOS", d.StepLine()), d.StepLine());
    }

    void checksOfOk_data()
    {
        using namespace ilosdialogtest;
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("ILOS lower") << Entries{{balancetest::S::kLowerEdit, "-101"}}
                                    << IDS_SIGNAL_DB_RANGE << S::kLowerEdit;
        QTest::newRow("ILOS order")
            << Entries{{balancetest::S::kLowerEdit, "0"}} << IDS_SIGNAL_DB_ORDER << S::kLowerEdit;
        // With both resistances out of range, focus lands on the second edit, so the second is
        // judged before the first.
        QTest::newRow("ILOS second resistance first")
            << Entries{{I::kValueEdit1, "2e6"}, {I::kValueEdit2, "2e6"}} << IDS_DLG_RESISTANCE_RANGE
            << I::kValueEdit2;
        QTest::newRow("ILOS first resistance")
            << Entries{{I::kValueEdit1, "0.0001"}} << IDS_DLG_RESISTANCE_RANGE << I::kValueEdit1;
        QTest::newRow("ILOS offset")
            << Entries{{balancetest::S::kOffsetCheck}, {balancetest::S::kOffsetEdit, "101"}}
            << IDS_DLG_OFFSET_RANGE << S::kOffsetEdit;
    }
    void checksOfOk()
    {
        QFETCH(Entries, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        balancetest::CheckOfOk("ILOS", &ilosdialogtest::fillILOS, edits, message, focus);
    }

    // The resistances go as typed while their values are judged; a text the
    // instrument could not read stops with the message on its edit.
    void ilosTrial()
    {
        using namespace ilosdialogtest;
        signaltest::Trial t;
        t.sim.Result("1,ILOS,P,0,-3.5,B");
        QVERIFY(t.h.Open("ILOS"));
        fillILOS(t.h);
        t.h.Click(S::kModeUpperOnly);
        // The trial line carries 1k and 600 exactly as typed, after the terminals sent as 1 to 4.
        t.h.Type(I::kValueEdit1, "1k");
        t.h.Type(I::kValueEdit2, "600");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
        QCOMPARE(t.sim.TrialLines(),
                 std::vector<std::string>{"ILOS,1.0000,1.0000k,M,1,2,3,4,1k,600"});
        // In upper-only mode the -3.5 reading fills the upper edit, and the lower edit shows 0.
        QCOMPARE(t.h.Text(S::kUpperEdit), QStringLiteral("-3.5"));
        QCOMPARE(t.h.Text(S::kLowerEdit), QStringLiteral("0"));
        // 2M is refused with IDS_DLG_RESISTANCE_RANGE and each malformed text with
        // IDS_SIGNAL_VALUE_FORM, with focus on the first edit every time. The messages are cleared
        // between tries, so each check sees a single id.
        t.h.Type(I::kValueEdit1, "2M");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_RESISTANCE_RANGE});
        QCOMPARE(t.h.FocusId(), I::kValueEdit1);
        t.h.messages.Clear();
        for (const char *bad : {"1k;X", "k", "1 k", "1e"}) {
            t.h.Type(I::kValueEdit1, bad);
            t.h.Click(CTestDialog::kMeasure);
            QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_SIGNAL_VALUE_FORM});
            QCOMPARE(t.h.FocusId(), I::kValueEdit1);
            t.h.messages.Clear();
        }
        // Only the first trial reaches the simulator; none of the refused clicks sends a line.
        QCOMPARE(t.sim.TrialLines().size(), size_t(1));
    }
};

TESSEL_QTEST_MAIN(ILOSDialogTest)
#include "ILOSDialogTest.moc"
