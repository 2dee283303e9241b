// Keywords: SURG
// The SURG parameter dialog on the fixture document: the surge-voltage
// limit of the inductance, the load compensation, its trial measurement
// against the instrument simulator.
#include "SURGDialog.h"
#include "MessageService.h"
#include "SURGTestObject.h"
#include "SignalDialogTesting.h"
#include "StringIds.h"

#include <QtTest>

namespace {
using namespace signaltest;

// 1 kV, 5 impulses, no inductance, P1-P2, 10..20 mVs.
void fill(DialogHarness &h)
{
    ApplyEntryTexts(h, {"1054=1@1078", "1205=5", "1300=10@1193", "1210=20@1197"});
    h.Choose(1023, "P1");
    h.Choose(1024, "P2");
}
} // namespace

class SURGDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepOkAndCancel()
    {
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        QVERIFY(h.IsChecked(1402) && !h.IsChecked(1186) && h.IsChecked(1260));
        QVERIFY(!h.OkEnabled());
        h.Snap("SURG", "new");
        fill(h);
        QVERIFY(h.OkEnabled());
        h.Type(1055, "2");
        h.Snap("SURG", "mode-V");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CSURGTestObject &>(*h.step);
        QCOMPARE(s.m_fVoltage, 1000.0f);
        QCOMPARE(s.m_fImpulseCount, 5.0f);
        QCOMPARE(s.m_fInductance, 0.0f);
        QCOMPARE(s.m_fLoadCompensation, 0.002f);
        QCOMPARE(s.m_fLowerLimit, 0.01f);
        QCOMPARE(Rewritten("SURG", h.StepLine()), h.StepLine());
        DialogHarness again;
        QVERIFY(again.Open("SURG", h.StepLine()));
        QVERIFY(again.IsChecked(1402));
        QCOMPARE(again.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("1"));
        QVERIFY(again.IsChecked(1078));
        QCOMPARE(again.Text(1055), QStringLiteral("2"));
        again.Click(1263);
        again.Type(1205, "9");
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    void modesAndInductance()
    {
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        fill(h);
        h.Click(1402); // off
        ApplyEntryTexts(h, {"1185=10@1187"});
        h.Click(1263);
        ApplyEntryTexts(h, {"1303=15@1341", "1211=10", "1212=10"});
        h.Snap("SURG", "mode-P");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CSURGTestObject &>(*h.step);
        QCOMPARE(s.m_cLimitMode, 'P');
        QCOMPARE(s.m_fInductance, 0.01f);
        QCOMPARE(s.m_fNominal, 0.015f);
        QCOMPARE(Rewritten("SURG", h.StepLine()), h.StepLine());
        DialogHarness again;
        QVERIFY(again.Open("SURG", h.StepLine()));
        QVERIFY(!again.IsChecked(1402) && again.IsChecked(1187));
        again.Click(1261);
        ApplyEntryTexts(again, {"1300=12@1193"});
        again.Snap("SURG", "mode-G");
        QVERIFY(again.PressOk());
        QCOMPARE(static_cast<CSURGTestObject &>(*again.step).m_cLimitMode, 'G');
        QCOMPARE(static_cast<CSURGTestObject &>(*again.step).m_fLowerLimit, 0.012f);
    }

    // 10 uH allow 7000 x 1e-5 / 6e-5 V, about 1.17 kV; without inductance the
    // tester's range alone applies.
    void inductanceLimitsTheVoltage()
    {
        QCOMPARE(qRound(CSURGDialog::HighestVoltage(5000.0f, 1e-5f)), 1167);
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        fill(h);
        h.Type(CTesselCommonDialog::kLevelEdit, "1.2");
        QVERIFY(h.PressOk()); // no inductance: 1.2 kV is within 100..5000 V
        DialogHarness limited;
        QVERIFY(limited.Open("SURG"));
        fill(limited);
        limited.Click(1402);
        ApplyEntryTexts(limited, {"1054=1.2@1078", "1185=10@1186"});
        QVERIFY(!limited.PressOk());
        QCOMPARE(limited.messages.Ids(), std::vector<int>{IDS_DLG_LEVEL_VOLTAGE_RANGE});
        QCOMPARE(limited.FocusId(), CTesselCommonDialog::kLevelEdit);
    }

    // Every failing range shows its message before OK gives up.
    void threeFailuresShowThreeMessages()
    {
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        fill(h);
        h.Click(1402);
        ApplyEntryTexts(h, {"1054=50@1077", "1205=100", "1185=5000@1188"});
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(),
                 (std::vector<int>{IDS_DLG_LEVEL_VOLTAGE_RANGE,
                                   IDS_SURG_IMPULSES_RANGE,
                                   IDS_DLG_INDUCTANCE_RANGE}));
    }

    void checksOfOk_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("impulses") << QStringList{"1205=100"} << IDS_SURG_IMPULSES_RANGE << 1205;
        QTest::newRow("impulses not whole")
            << QStringList{"1205=5.5"} << IDS_SURG_WHOLE_NUMBER << 1205;
        QTest::newRow("limit range") << QStringList{"1210=20@1199"} << IDS_SURG_LIMIT_RANGE << 1210;
        QTest::newRow("limit order") << QStringList{"1300=30"} << IDS_SURG_LIMIT_ORDER << 1300;
        QTest::newRow("offset") << QStringList{"1416=", "1529=2e7"} << IDS_DLG_OFFSET_RANGE << 1529;
    }
    void checksOfOk()
    {
        QFETCH(QStringList, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        fill(h);
        for (const QString &entry : edits) {
            if (entry.endsWith(QLatin1Char('=')))
                h.Click(entry.chopped(1).toInt());
            else
                ApplyEntryTexts(h, {entry});
        }
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QCOMPARE(h.FocusId(), focus);
    }

    void trial()
    {
        Trial t;
        t.sim.Result("1,SURG,P,0,0.0123456,S", "0.0047, 0, 0");
        QVERIFY(t.h.Open("SURG"));
        fill(t.h);
        // A load compensation beyond its range is taken by OK but stops a trial.
        t.h.Type(1055, "2e7");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_LOAD_COMPENSATION_RANGE});
        t.h.messages.Clear();
        t.h.Type(1055, "0");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"SURG,1.0000k,5.0000,0,1,2"});
        QCOMPARE(t.h.Text(1300), QStringLiteral("12.346"));
        QVERIFY(t.h.IsChecked(1193));
        // An inductance of 0 without the box goes as "*" and comes back.
        t.h.Click(1402);
        t.h.Type(1185, "0");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines().back(), std::string("SURG,1.0000k,5.0000,*,1,2"));
        QCOMPARE(t.h.Text(1185), QStringLiteral("4.7"));
        QVERIFY(t.h.IsChecked(1187));
        t.h.Snap("SURG", "measured");
        t.h.Type(1205, "0");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_SURG_SIGNAL_NEEDED});
        QCOMPARE(t.sim.TrialLines().size(), size_t(2));
    }
};

QTEST_MAIN(SURGDialogTest)
#include "SURGDialogTest.moc"
