// Keywords: IR
// The IR parameter dialog on the fixture document.
#include "AppContext.h"
#include "DialogHarness.h"
#include "MessageService.h"
#include "SimSession.h"
#include "StringIds.h"

#include <QtTest>

namespace {
constexpr int kMeasure = 1006;
constexpr int kHighAvailable = 1137, kHighSelected = 1138, kHighAdd = 1142, kHighRemove = 1134;
constexpr int kLowAvailable = 1139, kLowAdd = 1135;
const std::string kExisting = "IR, XN, 500.00, M, P1 P2 , S1 S2 , 0.0000, 100.00M, **********";
} // namespace

class IRDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepIsFilledAndConfirmed()
    {
        DialogHarness h;
        QVERIFY(h.Open("IR"));
        QVERIFY(!h.OkEnabled());
        h.Snap("IR", "new");
        h.Type(CTesselCommonDialog::kLevelEdit, "1");
        h.Click(10771); // kV
        h.Type(1300, "2");
        h.Click(10781); // GOhm
        h.Click(1035);
        h.AddToList(kHighAvailable, kHighAdd, {"S2", "S1", "P2", "P1"});
        h.AddToList(kLowAvailable, kLowAdd, {"SCRN1", "CORE1"});
        QVERIFY(h.OkEnabled());
        h.Snap("IR", "filled");
        QVERIFY(h.PressOk());
        QCOMPARE(
            h.StepLine(),
            std::string(
                "IR, XN, 1.0000k, L, P1 P2 S1 S2 , CORE1 SCRN1 , 0.0000, 2.0000G, **********"));
    }

    void existingStepOpensAsSavedAndCancelLeavesIt()
    {
        DialogHarness h;
        QVERIFY(h.Open("IR", kExisting));
        QCOMPARE(h.Text(1300), QStringLiteral("100"));
        QVERIFY(h.IsChecked(1078));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("500"));
        QVERIFY(h.IsChecked(1077));
        h.Snap("IR", "existing");
        h.Type(1300, "5");
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);
    }

    // The terminal check runs before anything is written: a refused list
    // leaves the step, keyword, lists and offset included.
    void refusedChecksLeaveTheStep_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("resistance") << "1300=0.5" << 53 << 1300;
        QTest::newRow("voltage") << "1054=50" << 6 << 1054;
        QTest::newRow("offset") << "1529=200000" << IDS_DLG_OFFSET_RANGE << 1529;
        QTest::newRow("winding end alone") << "lists" << IDS_DLG_WINDING_END_ALONE << -2;
    }
    void refusedChecksLeaveTheStep()
    {
        QFETCH(QString, change);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("IR", kExisting));
        h.Click(CTesselCommonDialog::kOffsetCheck);
        if (change == QLatin1String("lists")) {
            h.Type(CTesselCommonDialog::kOffsetEdit, "1");
            h.Select(kHighSelected, {"P2"});
            h.Click(kHighRemove);
        } else {
            const QStringList parts = change.split('=');
            h.Type(parts[0].toInt(), parts[1]);
        }
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        if (focus != -2)
            QCOMPARE(h.FocusId(), focus);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);
    }

    void smallTestersAskAboutVoltageAndResistance_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("resistance");
        QTest::addColumn<std::vector<int>>("questions");
        QTest::newRow("KM2100 1000 V") << "KM2100"
                                       << "1000"
                                       << "100" << std::vector<int>{IDS_IR_ASK_HIGH_VOLTAGE};
        QTest::newRow("KMe 20 GOhm") << "KMe"
                                     << "500"
                                     << "20000" << std::vector<int>{IDS_IR_ASK_HIGH_RESISTANCE};
        QTest::newRow("KMe both") << "KMe"
                                  << "600"
                                  << "20000"
                                  << std::vector<int>{IDS_IR_ASK_HIGH_VOLTAGE,
                                                      IDS_IR_ASK_HIGH_RESISTANCE};
        QTest::newRow("KM7100") << "KM7100"
                                << "1000"
                                << "20000" << std::vector<int>{};
    }
    void smallTestersAskAboutVoltageAndResistance()
    {
        QFETCH(QString, model);
        QFETCH(QString, voltage);
        QFETCH(QString, resistance);
        QFETCH(std::vector<int>, questions);
        // Yes goes back to correct the entry.
        DialogHarness back;
        TheApp().m_strTesterType = model.toStdString();
        QVERIFY(back.Open("IR", kExisting));
        back.Type(CTesselCommonDialog::kLevelEdit, voltage);
        back.Type(1300, resistance);
        back.messages.Plan({IDYES});
        QCOMPARE(back.PressOk(), questions.empty());
        if (!questions.empty()) {
            QCOMPARE(back.messages.Ids(), std::vector<int>{questions.front()});
            QVERIFY(back.PressCancel());
            QCOMPARE(back.StepLine(), kExisting);
        }
        // No goes on and stores the values.
        DialogHarness on;
        TheApp().m_strTesterType = model.toStdString();
        QVERIFY(on.Open("IR", kExisting));
        on.Type(CTesselCommonDialog::kLevelEdit, voltage);
        on.Type(1300, resistance);
        on.messages.Plan({IDNO, IDNO});
        QVERIFY(on.PressOk());
        QCOMPARE(on.messages.Ids(), questions);
    }

    void trialCapsTheReadingByTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("unit");
        QTest::newRow("KM2100") << "KM2100"
                                << "10" << 10781;
        QTest::newRow("KM4100") << "KM4100"
                                << "50" << 10781;
    }
    void trialCapsTheReadingByTheModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, shown);
        QFETCH(int, unit);
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        sim.sim.SetModel(model.toStdString());
        sim.Result("1,IR,P,0,5.0E10,R");
        QVERIFY(h.Open("IR", kExisting));
        h.Click(kMeasure);
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"IR,500.00,M,1 2,3 4"});
        QCOMPARE(h.Text(1300), shown);
        QVERIFY(h.IsChecked(unit));
    }

    void trialRefusesWhatTheTesterCannotApply()
    {
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        sim.sim.SetModel("KM2100");
        QVERIFY(h.Open("IR", kExisting));
        h.Type(CTesselCommonDialog::kLevelEdit, "1000");
        h.Click(kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_IR_HIGH_VOLTAGE});
        h.Type(CTesselCommonDialog::kLevelEdit, "0");
        h.Click(kMeasure);
        QCOMPARE(h.messages.Ids().back(), IDS_IR_VOLTAGE_NEEDED);
        QVERIFY(sim.TrialLines().empty());
    }
};

QTEST_MAIN(IRDialogTest)
#include "IRDialogTest.moc"
