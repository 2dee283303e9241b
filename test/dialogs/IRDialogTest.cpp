// Keywords: IR
// The IR parameter dialog on the fixture document.
#include "IRDialog.h"
#include "AppContext.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "EntryScript.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TerminalListBlock.h"
#include "TesterModels.h"

#include <QtTest>

namespace irdialogtest {
using D = CIRDialog;
using L = CTerminalListBlock;
// Drives the IR dialog through DialogHarness. It checks the step line after OK or Cancel, the
// questions some tester models ask, and trials against SimSession. kExisting is the saved step
// that later tests open and expect back unchanged after Cancel. The tester model is set on TheApp
// before a dialog opens, and on the simulator for trials, so the same entries can lead to
// different questions or readings.
constexpr int kMeasure = D::kMeasure;
constexpr int kHighAvailable = L::kHighAvailable, kHighSelected = L::kHighSelected,
              kHighAdd = L::kHighAdd, kHighRemove = L::kHighRemove;
constexpr int kLowAvailable = L::kLowAvailable, kLowAdd = L::kLowAdd;
const std::string kExisting = "IR, XN, 500.00, M, P1 P2 , S1 S2 , 0.0000, 100.00M, **********";
} // namespace irdialogtest

class IRDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepIsFilledAndConfirmed()
    {
        using namespace irdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("IR"));
        QVERIFY(!h.OkEnabled());
        h.Snap("IR", "new");
        h.Type(CTesselCommonDialog::kLevelEdit, "1");
        h.Click(D::kKilovolts);
        h.Type(D::kResistanceEdit, "2");
        h.Click(D::kResistanceGigohms);
        h.Click(D::kSpeedLong);
        // The terminals are added out of order, and the stored line sorts them as P1 P2 S1 S2 and
        // CORE1 SCRN1. The 1 typed with the kV button becomes 1.0000k, and the 2 typed with the
        // gigohm button becomes 2.0000G.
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
        using namespace irdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("IR", kExisting));
        // The saved 100.00M opens as 100 with kResistanceUnits, and 500.00 opens as 500 with
        // kTestVoltageUnits.
        QCOMPARE(h.Text(D::kResistanceEdit), QStringLiteral("100"));
        QVERIFY(h.IsChecked(D::kResistanceUnits));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("500"));
        QVERIFY(h.IsChecked(D::kTestVoltageUnits));
        h.Snap("IR", "existing");
        h.Type(D::kResistanceEdit, "5");
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);
    }

    // The terminal check runs before anything is written: a refused list
    // leaves the step, keyword, lists and offset included.
    void refusedChecksLeaveTheStep_data()
    {
        using namespace irdialogtest;
        // An empty change list selects the terminal-list case. A focus of -2 marks a row whose
        // focus is not checked.
        QTest::addColumn<Entries>("change"); // none: the lists
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("resistance")
            << Entries{{D::kResistanceEdit, "0.5"}} << 53 << D::kResistanceEdit;
        QTest::newRow("voltage") << Entries{{D::kLevelEdit, "50"}} << 6 << D::kLevelEdit;
        QTest::newRow("offset") << Entries{{D::kOffsetEdit, "200000"}} << IDS_DLG_OFFSET_RANGE
                                << D::kOffsetEdit;
        QTest::newRow("winding end alone") << Entries{} << IDS_DLG_WINDING_END_ALONE << -2;
    }
    void refusedChecksLeaveTheStep()
    {
        using namespace irdialogtest;
        QFETCH(Entries, change);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("IR", kExisting));
        // The offset check is clicked for every row, and the terminal row also types offset 1, so
        // the refusal must leave the offset of kExisting unchanged too.
        h.Click(CTesselCommonDialog::kOffsetCheck);
        if (change.empty()) {
            h.Type(CTesselCommonDialog::kOffsetEdit, "1");
            // Removing P2 leaves P1 alone on the high side, which is refused as a lone winding
            // end.
            h.Select(kHighSelected, {"P2"});
            h.Click(kHighRemove);
        } else {
            ApplyEntries(h, change);
        }
        dialogchecks::expectRefused(h, message);
        if (focus != -2)
            QCOMPARE(h.FocusId(), focus);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);
    }

    void smallTestersAskAboutVoltageAndResistance_data()
    {
        QTest::addColumn<std::string_view>("model");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("resistance");
        QTest::addColumn<std::vector<int>>("questions");
        QTest::newRow("KM2100 1000 V") << CTesterModels::kKM2100 << "1000"
                                       << "100" << std::vector<int>{IDS_IR_ASK_HIGH_VOLTAGE};
        QTest::newRow("KMe 20 GOhm") << CTesterModels::kKMe << "500"
                                     << "20000" << std::vector<int>{IDS_IR_ASK_HIGH_RESISTANCE};
        QTest::newRow("KMe both") << CTesterModels::kKMe << "600"
                                  << "20000"
                                  << std::vector<int>{IDS_IR_ASK_HIGH_VOLTAGE,
                                                      IDS_IR_ASK_HIGH_RESISTANCE};
        // KM7100 takes 1000 V and 20000 without any question.
        QTest::newRow("KM7100") << CTesterModels::kKM7100 << "1000"
                                << "20000" << std::vector<int>{};
    }
    void smallTestersAskAboutVoltageAndResistance()
    {
        using namespace irdialogtest;
        QFETCH(std::string_view, model);
        QFETCH(QString, voltage);
        QFETCH(QString, resistance);
        QFETCH(std::vector<int>, questions);
        // Yes goes back to correct the entry.
        DialogHarness back;
        TheApp().m_strTesterType = model;
        QVERIFY(back.Open("IR", kExisting));
        back.Type(CTesselCommonDialog::kLevelEdit, voltage);
        // Harness back plans one Yes, so OK succeeds only when no question is asked. Otherwise
        // only the first question is shown, and Cancel restores kExisting.
        back.Type(D::kResistanceEdit, resistance);
        back.messages.Plan({IDYES});
        QCOMPARE(back.PressOk(), questions.empty());
        if (!questions.empty()) {
            QCOMPARE(back.messages.Ids(), std::vector<int>{questions.front()});
            QVERIFY(back.PressCancel());
            QCOMPARE(back.StepLine(), kExisting);
        }
        // No goes on and stores the values.
        DialogHarness on;
        TheApp().m_strTesterType = model;
        QVERIFY(on.Open("IR", kExisting));
        on.Type(CTesselCommonDialog::kLevelEdit, voltage);
        on.Type(D::kResistanceEdit, resistance);
        // Harness on plans two No answers, enough for the KMe row that asks about both voltage and
        // resistance. Its ids must match every expected question in order.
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
                                << "10" << irdialogtest::D::kResistanceGigohms;
        QTest::newRow("KM4100") << "KM4100"
                                << "50" << irdialogtest::D::kResistanceGigohms;
    }
    void trialCapsTheReadingByTheModel()
    {
        QFETCH(QString, model);
        QFETCH(QString, shown);
        QFETCH(int, unit);
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        // The simulator gets the model too, so the same 5.0E10 reading shows as 10 on KM2100 and
        // as 50 on KM4100, both with the gigohm button.
        sim.sim.SetModel(model.toStdString());
        sim.Result("1,IR,P,0,5.0E10,R");
        QVERIFY(h.Open("IR", irdialogtest::kExisting));
        h.Click(irdialogtest::kMeasure);
        // The trial line sends the level, the speed letter and the terminals as numbers, without
        // the saved resistance.
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"IR,500.00,M,1 2,3 4"});
        QCOMPARE(h.Text(irdialogtest::D::kResistanceEdit), shown);
        QVERIFY(h.IsChecked(unit));
    }

    void trialRefusesWhatTheTesterCannotApply()
    {
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        sim.sim.SetModel("KM2100");
        QVERIFY(h.Open("IR", irdialogtest::kExisting));
        h.Type(CTesselCommonDialog::kLevelEdit, "1000");
        h.Click(irdialogtest::kMeasure);
        // On KM2100, 1000 V is refused with IDS_IR_HIGH_VOLTAGE. The messages are not cleared, so
        // the zero-voltage refusal is read from the end of the list.
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_IR_HIGH_VOLTAGE});
        h.Type(CTesselCommonDialog::kLevelEdit, "0");
        h.Click(irdialogtest::kMeasure);
        QCOMPARE(h.messages.Ids().back(), IDS_IR_VOLTAGE_NEEDED);
        // Neither refusal sends a trial line.
        QVERIFY(sim.TrialLines().empty());
    }
};

TESSEL_QTEST_MAIN(IRDialogTest)
#include "IRDialogTest.moc"
