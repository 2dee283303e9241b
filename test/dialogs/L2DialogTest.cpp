// Keywords: L2
// The L2 parameter dialog on the fixture document.
#include "AppContext.h"
#include "DialogHarness.h"
#include "SimSession.h"
#include "StringIds.h"

#include <QtTest>

namespace {
constexpr int kMeasure = 1006;
const std::string kExisting = "L2, VAN, 1.0000, 1.0000k, S, P1, P2, S1, S2, 0.0000, 1.0000, "
                              "-05.00, 05.00, **********";

void choosePairs(DialogHarness &h, const QStringList &names)
{
    const int combos[] = {1206, 1207, 1070, 1074};
    for (int i = 0; i < names.size(); ++i)
        h.Choose(combos[i], names[i]);
}
} // namespace

class L2DialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepNeedsAllFourTerminals()
    {
        DialogHarness h;
        QVERIFY(h.Open("L2"));
        QVERIFY(h.IsChecked(1371)); // no second level
        QVERIFY(h.IsChecked(1032));
        h.Snap("L2", "new");
        h.Type(CTesselCommonDialog::kLevelEdit, "1");
        h.Click(1076);
        h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
        h.Click(1084);
        h.Type(1303, "1");
        choosePairs(h, {"P1", "P2", "S1"});
        QVERIFY(!h.OkEnabled());
        h.Choose(1074, "S2");
        QVERIFY(h.OkEnabled());
        h.Snap("L2", "filled");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 std::string("L2, VAN, 1.0000, 1.0000k, M, P1, P2, S1, S2, 0.0000, 1.0000, "
                             "-00.00, 00.00, **********"));
    }

    void typingASecondLevelChoosesMillivolts()
    {
        DialogHarness h;
        QVERIFY(h.Open("L2", kExisting));
        h.Type(1367, "2");
        QVERIFY(h.IsChecked(1368));
        QVERIFY(h.OkEnabled());
        // Choosing a unit button with an unreadable entry holds OK back.
        h.Type(1367, "x");
        h.Click(1369);
        QVERIFY(!h.OkEnabled());
        h.Type(1367, "2");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 std::string("L2, VVN, 1.0000, 2.0000, 1.0000k, S, P1, P2, S1, S2, 0.0000, "
                             "1.0000, -05.00, 05.00, **********"));
        DialogHarness again;
        QVERIFY(again.Open("L2", h.StepLine()));
        QCOMPARE(again.Text(1367), QStringLiteral("2"));
        QVERIFY(again.IsChecked(1369));
        again.Snap("L2", "second-level");
    }

    void existingStepCancelLeavesIt()
    {
        DialogHarness h;
        QVERIFY(h.Open("L2", kExisting));
        QVERIFY(h.IsChecked(1031));
        QVERIFY(h.IsChecked(1371));
        h.Type(1303, "2");
        h.Choose(1074, "T2");
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);
    }

    void refusedChecksLeaveTheStep_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("nominal") << QStringList{"1303=20000"} << IDS_NOMINAL_RANGE << 1303;
        QTest::newRow("frequency") << QStringList{"1082=5000"} << 5 << 1082;
        QTest::newRow("tolerance")
            << QStringList{"1211=100"} << IDS_DLG_ENTER_NUMBER_BETWEEN << 1211;
        QTest::newRow("mA level") << QStringList{"1176", "1054=200"} << 4 << 1054;
        QTest::newRow("second level") << QStringList{"1369", "1367=6"} << 6 << 1367;
        QTest::newRow("same terminal") << QStringList{"1207:P1"} << IDS_DLG_FIRST_PAIR_SAME << 1207;
    }
    void refusedChecksLeaveTheStep()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("L2", kExisting));
        for (const QString &entry : entries) {
            if (entry.contains(':'))
                h.Choose(entry.section(':', 0, 0).toInt(), entry.section(':', 1));
            else if (entry.contains('='))
                h.Type(entry.section('=', 0, 0).toInt(), entry.section('=', 1));
            else
                h.Click(entry.toInt());
        }
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QCOMPARE(h.FocusId(), focus);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);
    }

    void trialLeavesLevelsAndFrequencyToTheInstrument()
    {
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        sim.Result("1,L2,P,0,1.25,X", "1.5, 2500, 0.002");
        QVERIFY(h.Open("L2", kExisting));
        h.Type(CTesselCommonDialog::kLevelEdit, "0");
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(kMeasure);
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"L2,VA,*,*,*,S,1,2,3,4"});
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("1.5"));
        QVERIFY(h.IsChecked(1076));
        QCOMPARE(h.Text(CTesselCommonDialog::kFrequencyEdit), QStringLiteral("2.5"));
        QVERIFY(h.IsChecked(1084));
        QCOMPARE(h.Text(1303), QStringLiteral("1.25"));
        QVERIFY(h.OkEnabled());
    }

    void trialAsksForTheSecondSourceConditions()
    {
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        sim.Result("1,L2,P,0,3,X", "0.25, 2500, 0.002");
        QVERIFY(h.Open("L2", kExisting));
        h.Type(CTesselCommonDialog::kLevelEdit, "0");
        h.Type(1367, "0");
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(kMeasure);
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"L2,VV,*,*,*,S,1,2,3,4"});
        QCOMPARE(h.Text(1367), QStringLiteral("250"));
        QVERIFY(h.IsChecked(1368));
        QCOMPARE(h.Text(1303), QStringLiteral("3"));
    }

    void trialRefusesAnAutomaticFirstLevelAlone()
    {
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        QVERIFY(h.Open("L2", kExisting));
        h.Type(CTesselCommonDialog::kLevelEdit, "0");
        h.Type(1367, "1");
        h.Click(1369);
        h.Click(kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_FREQUENCY_NEEDED});
        QVERIFY(sim.TrialLines().empty());
    }
};

QTEST_MAIN(L2DialogTest)
#include "L2DialogTest.moc"
