// Keywords: LBAL
// The LBAL parameter dialog on the fixture document, its trial measurement
// against the instrument simulator.
#include "BalanceLossTesting.h"
#include "LBALTestObject.h"
#include "QtTestMain.h"

#include <QComboBox>
#include <QtTest>

namespace lbaldialogtest {
using namespace balancetest;

// LBAL: P1-P2, S1-S2 and T1 as the fifth terminal, 40..60 dB.
void fillLBAL(DialogHarness &h)
{
    // Runs the LBAL dialog through the shared balance-loss helpers. fillLBAL enters the signal,
    // the limits and five terminals, and NewStepOkAndCancel and CheckOfOk take it as a callback.
    TypeSignalAndLimits(h);
    choose(h,
           {{S::kTerminalA, "P1"},
            {S::kTerminalB, "P2"},
            {S::kTerminalC, "S1"},
            {S::kTerminalD, "S2"},
            {S::kTerminalE, "T1"}});
}
} // namespace lbaldialogtest

class LBALDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepOkAndCancel()
    {
        balancetest::NewStepOkAndCancel("LBAL", &lbaldialogtest::fillLBAL);
    }

    void checksOfOk_data()
    {
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // A negative lower limit is refused with IDS_SIGNAL_DB_RANGE, with focus on the lower
        // edit.
        QTest::newRow("LBAL negative limit")
            << Entries{{balancetest::S::kLowerEdit, "-1"}} << IDS_SIGNAL_DB_RANGE
            << lbaldialogtest::S::kLowerEdit;
    }
    void checksOfOk()
    {
        QFETCH(Entries, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        balancetest::CheckOfOk("LBAL", &lbaldialogtest::fillLBAL, edits, message, focus);
    }

    void lbalTrialSendsTheFifthTerminalThird()
    {
        signaltest::Trial t;
        t.sim.Result("1,LBAL,P,0,52,B");
        QVERIFY(t.h.Open("LBAL"));
        lbaldialogtest::fillLBAL(t.h);
        t.h.Click(lbaldialogtest::S::kModeDeviation);
        t.h.Click(CTestDialog::kMeasure);
        // The fifth terminal T1 goes third in the trial line, as 5 between the first pair 1,2 and
        // the second pair 3,4.
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"LBAL,1.0000,1.0000k,M,1,2,5,3,4"});
        // In deviation mode the 52 reading fills the nominal edit and leaves OK on.
        QCOMPARE(t.h.Text(lbaldialogtest::S::kNominalEdit), QStringLiteral("52"));
        QVERIFY(t.h.OkEnabled());
        t.h.Snap("LBAL", "measured");
        QVERIFY(t.h.PressOk());
        // After OK the test object keeps T1 as its fifth terminal.
        QCOMPARE(static_cast<CLBALTestObject &>(*t.h.step).m_strTerminalE, std::string("T1"));
    }
};

TESSEL_QTEST_MAIN(LBALDialogTest)
#include "LBALDialogTest.moc"
