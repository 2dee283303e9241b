// Keywords: ACVB DCVB
// The ACVB and DCVB parameter dialogs on the fixture document.
#include "ACVBTestObject.h"
#include "DialogHarness.h"
#include "StringIds.h"

#include <QtTest>

namespace {
constexpr int kHighAvailable = 1137, kHighSelected = 1138, kHighAdd = 1142, kHighRemove = 1134;
constexpr int kLowAvailable = 1139, kLowAdd = 1135;

const std::string kACVB
    = "ACVB, VN, 1.0000m, 50.000, 5.0000, P1 P2 , S1 S2 , 0.0000, 1.0000k, 3.0000k, **********";
const std::string kDCVB
    = "DCVB, VN, 2.0000m, 1.0000, P1 P2 , S1 S2 , 0.0000, 1.0000k, 3.0000k, **********";
} // namespace

class BreakdownDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepOpensInLowerAndUpperMode_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<std::string>("line");
        QTest::newRow("ACVB") << "ACVB"
                              << std::string("ACVB, VN, 2.0000m, 50.000, 5.0000, P1 P2 , S1 S2 , "
                                             "0.0000, 1.0000k, 3.5000k, **********");
        QTest::newRow("DCVB") << "DCVB"
                              << std::string("DCVB, VN, 2.0000m, 1.0000, P1 P2 , S1 S2 , 0.0000, "
                                             "1.0000k, 3.5000k, **********");
    }
    void newStepOpensInLowerAndUpperMode()
    {
        QFETCH(QString, keyword);
        QFETCH(std::string, line);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        QVERIFY(h.IsChecked(1260));
        QVERIFY(h.IsShown(1300) && h.IsShown(1210) && !h.IsShown(1303) && !h.IsShown(1211));
        QCOMPARE(h.IsShown(CTesselCommonDialog::kFrequencyEdit), keyword == QLatin1String("ACVB"));
        h.Snap(keyword, QStringLiteral("new"));
        h.Type(1532, "2");
        h.Click(11751); // mA
        h.Type(CTesselCommonDialog::kFrequencyEdit, "50");
        h.Type(1118, keyword == QLatin1String("ACVB") ? "5" : "1");
        h.Type(1300, "1");
        h.Click(1535); // kV
        h.Type(1210, "3.5");
        h.Click(1536);
        h.AddToList(kHighAvailable, kHighAdd, {"P1", "P2"});
        QVERIFY(!h.OkEnabled()); // the low list is still empty
        h.AddToList(kLowAvailable, kLowAdd, {"S1", "S2"});
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, QStringLiteral("mode-V"));
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), line);
    }

    void upperOnlyStepKeepsItsMode()
    {
        const std::string line
            = "ACVB, LN, 1.0000m, 50.000, 5.0000, P1 P2 , S1 S2 , 0.0000, 4.0000k, **********";
        DialogHarness h;
        QVERIFY(h.Open("ACVB", line));
        QVERIFY(h.IsChecked(1262));
        QVERIFY(h.IsShown(1210) && !h.IsShown(1300) && !h.IsShown(1303));
        QCOMPARE(h.Text(1210), QStringLiteral("4"));
        QVERIFY(h.IsChecked(1536));
        h.Snap("ACVB", "mode-L");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), line);
    }

    // Switching a P step to lower and upper stores V with its limits; the
    // nominal and tolerances stay in the step as they were.
    void switchedModeStoresOnlyItsFields()
    {
        DialogHarness h;
        QVERIFY(h.Open("ACVB",
                       "ACVB, PN, 1.0000m, 50.000, 5.0000, P1 P2 , S1 S2 , 0.0000, 2.0000k, "
                       "-10.00, 20.00, **********"));
        QVERIFY(h.IsChecked(1263));
        QCOMPARE(h.Text(1303), QStringLiteral("2"));
        QVERIFY(h.IsChecked(1537));
        h.Snap("ACVB", "mode-P");
        h.Click(1260);
        QCOMPARE(h.Text(1300), QStringLiteral("1.8"));
        QCOMPARE(h.Text(1210), QStringLiteral("2.4"));
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 std::string("ACVB, VN, 1.0000m, 50.000, 5.0000, P1 P2 , S1 S2 , 0.0000, "
                             "1.8000k, 2.4000k, **********"));
        const auto &s = static_cast<const CACVBTestObject &>(*h.step);
        QCOMPARE(s.m_fNominal, 2000.0f);
        QCOMPARE(s.m_fMinusTolerance, 10.0f);
        QCOMPARE(s.m_fPlusTolerance, 20.0f);
    }

    void refusedChecksLeaveTheStep_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("DCVB 3.5 mA") << "DCVB" << QStringList{"1532=3.5"} << 4 << 1532;
        QTest::newRow("ACVB time") << "ACVB" << QStringList{"1118=31"} << IDS_WS_TIME_RANGE << 1118;
        QTest::newRow("DCVB time") << "DCVB" << QStringList{"1118=3"} << IDS_WS_TIME_RANGE << 1118;
        QTest::newRow("ACVB frequency") << "ACVB" << QStringList{"1082=20"} << 5 << 1082;
        QTest::newRow("ACVB limit range")
            << "ACVB" << QStringList{"1210=6"} << IDS_ACVB_LIMIT_RANGE << 1210;
        QTest::newRow("DCVB limit range")
            << "DCVB" << QStringList{"1300=0.05"} << IDS_DCVB_LIMIT_RANGE << 1300;
        QTest::newRow("order") << "ACVB" << QStringList{"1300=4"} << IDS_VB_LIMIT_ORDER << 1300;
        QTest::newRow("equal") << "DCVB" << QStringList{"1300=3"} << IDS_DLG_LIMITS_EQUAL << 1300;
        QTest::newRow("offset") << "DCVB" << QStringList{"1416", "1529=7001"}
                                << IDS_DLG_OFFSET_RANGE << 1529;
        QTest::newRow("winding end alone")
            << "ACVB" << QStringList{"high-P2"} << IDS_DLG_WINDING_END_ALONE << -2;
    }
    void refusedChecksLeaveTheStep()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, entries);
        QFETCH(int, message);
        QFETCH(int, focus);
        const std::string line = keyword == QLatin1String("ACVB") ? kACVB : kDCVB;
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString(), line));
        for (const QString &entry : entries) {
            if (entry == QLatin1String("high-P2")) {
                h.Select(kHighSelected, {"P2"});
                h.Click(kHighRemove);
            } else if (!entry.contains('=')) {
                h.Click(entry.toInt());
            } else {
                h.Type(entry.section('=', 0, 0).toInt(), entry.section('=', 1));
            }
        }
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        if (focus != -2)
            QCOMPARE(h.FocusId(), focus);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), line);
    }

    void dcvbCurrentInMilliamps()
    {
        DialogHarness h;
        QVERIFY(h.Open("DCVB", kDCVB));
        QCOMPARE(h.Text(1532), QStringLiteral("2"));
        QVERIFY(h.IsChecked(11751));
        h.Type(1532, "2.5");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 std::string("DCVB, VN, 2.5000m, 1.0000, P1 P2 , S1 S2 , 0.0000, 1.0000k, "
                             "3.0000k, **********"));
    }
};

QTEST_MAIN(BreakdownDialogTest)
#include "BreakdownDialogTest.moc"
