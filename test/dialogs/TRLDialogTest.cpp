// Keywords: TRL
// The TRL dialog on the fixture document, trials against the simulator.
#include "QtTestMain.h"
#include "TRLTestObject.h"
#include "TurnsRatioTesting.h"

class TRLDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepOpensInTypeP() { turnsratiotest::NewStepOpensInTypeP("TRL"); }

    void existingStepLoadsAndCancelLeavesIt()
    {
        turnsratiotest::ExistingStepLoadsAndCancelLeavesIt(
            "TRL", QString::fromStdString(turnsratiotest::kTRL));
    }

    void eachCheckShowsItsMessage_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // N1 of 200 against the fixture's N2 trips IDS_DLG_QUOTIENT_RANGE, with focus on N1.
        QTest::newRow("TRL 200:1") << "TRL" << Entries{{turnsratiotest::R::kN1, "200"}}
                                   << IDS_DLG_QUOTIENT_RANGE << turnsratiotest::R::kN1;
        // The turns type holds its two counts to the same quotient.
        QTest::newRow("TRL turns 200:1") << "TRL"
                                         << Entries{{turnsratiotest::R::kTypeTurns},
                                                    {turnsratiotest::R::kTurns1, "2000"},
                                                    {turnsratiotest::R::kTurns2, "10"}}
                                         << IDS_DLG_QUOTIENT_RANGE << turnsratiotest::R::kTurns1;
        // A second level of 6 is out of the voltage range, and the message is reported on the
        // second level entry.
        QTest::newRow("TRL second level") << "TRL" << Entries{{CTRLDialog::kSecondEdit, "6"}}
                                          << IDS_DLG_LEVEL_VOLTAGE_RANGE << CTRLDialog::kSecondEdit;
    }

    void eachCheckShowsItsMessage()
    {
        QFETCH(QString, keyword);
        QFETCH(Entries, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        turnsratiotest::EachCheckShowsItsMessage(keyword, edits, message, focus);
    }

    // A ratio of 50 passes. The automatic button switches the second level radio to automatic and
    // sets its entry to 0.
    void trlFiftyToOnePassesAndAutomaticKeepsTheSecondLevel()
    {
        DialogHarness h;
        QVERIFY(h.Open("TRL", turnsratiotest::kTRL));
        h.Type(turnsratiotest::R::kN1, "50");
        h.Click(CTRLDialog::kAutomaticButton);
        QVERIFY(h.IsChecked(CTRLDialog::kSecondAutomatic));
        QCOMPARE(h.Text(CTRLDialog::kSecondEdit), QStringLiteral("0"));
        QVERIFY(h.PressOk());
        // The step is read as CTRLTestObject to reach the second level fields. Automatic leaves
        // m_bOneVoltage set with m_fVoltage2 at 1.5, and the line starts with the APN code.
        const auto &s = static_cast<const CTRLTestObject &>(*h.step);
        QVERIFY(s.m_bOneVoltage);
        QCOMPARE(s.m_fVoltage2, 1.5f);
        QCOMPARE(h.StepLine().substr(0, 9), std::string("TRL, APN,"));
    }

    void typingASecondLevelGivesIt()
    {
        DialogHarness h;
        QVERIFY(h.Open("TRL"));
        QVERIFY(h.IsChecked(CTRLDialog::kSecondAutomatic));
        // Typing even "-" into the second level entry moves its radio from automatic to the units
        // choice.
        h.Type(CTRLDialog::kSecondEdit, "-");
        QVERIFY(h.IsChecked(CTRLDialog::kSecondUnits));
        turnsratiotest::fill(h, false);
        ApplyEntries(h, {{turnsratiotest::R::kN1, "10"}, {turnsratiotest::R::kN2, "1"}});
        // The ratio is filled, but OK stays off while the second level entry holds no number.
        QVERIFY(!h.OkEnabled());
        h.Type(CTRLDialog::kSecondEdit, "500");
        QVERIFY(h.OkEnabled());
        QVERIFY(h.PressOk());
        // 500 typed under the units choice is stored as 0.5. The measured test below shows the
        // same scale the other way round, with 0.75 shown as 750.
        QCOMPARE(static_cast<const CTRLTestObject &>(*h.step).m_fVoltage2, 0.5f);
    }

    void trlSecondLevelZeroIsAskedForAfterwards()
    {
        DialogHarness h;
        SimSession sim;
        TheApp().m_bMeasureCompensation = false;
        sim.Result("1,TRL,P,0,10,+", "1.5, 2500, 0.002");
        // A separate conditions answer of 0.75 is queued for the second level request, apart from
        // the measurement's own conditions.
        sim.sim.SetRequestedConditions("0.75, 1000, 0.001");
        QVERIFY(h.Open("TRL", turnsratiotest::kTRL));
        h.Type(CTRLDialog::kSecondEdit, "0");
        h.Click(CTestDialog::kMeasure);
        QVERIFY(h.messages.Ids().empty());
        // A second level of 0 sends "*" in its field of the S line.
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"TRL,S,2.0000,*,1.0000k,M,1,2,3,4"});
        // The next conditions request, after the measurement's own.
        const std::vector<std::string> received = sim.sim.ReceivedLines();
        QVERIFY(!received.empty());
        const std::string &last = received.back();
        // rfind from position 0 is a starts-with test: the last received line must be a conditions
        // request other than E_RQ_COND_A.
        QVERIFY2(last.rfind("E_RQ_COND", 0) == 0 && last != "E_RQ_COND_A", last.c_str());
        // The 0.75 answer fills the entry as 750 under the units radio, while the level entry
        // keeps the step's 2.
        QCOMPARE(h.Text(CTRLDialog::kSecondEdit), QStringLiteral("750"));
        QVERIFY(h.IsChecked(CTRLDialog::kSecondUnits));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("2"));
        h.Snap("TRL", "measured");
    }

    // The second level asked for afterwards that does not come whole (the
    // port lost in its wait, the answer spoilt, no answer) is told once, and
    // the entry keeps what it held: no zero stands for the level.
    void trlSecondLevelThatDoesNotComeIsNotWritten_data()
    {
        // Each row pairs a simulator fault kind, held as int for the column, with the single
        // message id it must produce.
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("message");
        using Fault = CKMSeriesSim::Fault;
        QTest::newRow("port lost") << int(Fault::Hangup) << IDS_PORT_LOST;
        QTest::newRow("spoilt") << int(Fault::Flipped) << IDS_MEASUREMENT_DAMAGED;
        QTest::newRow("silent") << int(Fault::Silent) << IDS_NO_CONDITIONS;
    }

    void trlSecondLevelThatDoesNotComeIsNotWritten()
    {
        QFETCH(int, fault);
        QFETCH(int, message);
        DialogHarness h;
        SimSession sim;
        TheApp().m_bMeasureCompensation = false;
        sim.Result("1,TRL,P,0,10,+", "1.5, 2500, 0.002");
        sim.sim.SetRequestedConditions("0.75, 1000, 0.001");
        // "A_CONDS_E, 0.75, ...": byte 11 is the level's first.
        sim.sim.SetFault("E_RQ_COND2", {CKMSeriesSim::Fault::Kind(fault), 11});
        QVERIFY(h.Open("TRL", turnsratiotest::kTRL));
        h.Type(CTRLDialog::kSecondEdit, "0");
        h.Click(CTestDialog::kMeasure);
        // Exactly one message must appear, and the entry must still hold the 0 that was typed.
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QCOMPARE(h.Text(CTRLDialog::kSecondEdit), QStringLiteral("0"));
    }

    void trlTrialRefusals_data()
    {
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("message");
        // These rows are refused before sending: a second level of 1 volt with the level at 0, and
        // frequency 0 with the step's level.
        QTest::newRow("second level without a level")
            << Entries{{turnsratiotest::R::kLevelEdit, "0"},
                       {CTRLDialog::kSecondEdit, "1"},
                       {CTRLDialog::kSecondVolts}}
            << IDS_DLG_SECOND_LEVEL_NEEDS_LEVEL;
        QTest::newRow("frequency 0 with a level")
            << Entries{{turnsratiotest::R::kFrequencyEdit, "0"}} << IDS_DLG_FREQUENCY_NEEDED;
    }

    void trlTrialRefusals()
    {
        QFETCH(Entries, edits);
        QFETCH(int, message);
        DialogHarness h;
        SimSession sim;
        QVERIFY(h.Open("TRL", turnsratiotest::kTRL));
        ApplyEntries(h, edits);
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        // Neither refusal may let a trial line reach the simulator.
        QVERIFY(sim.TrialLines().empty());
    }

    // Over range with a given level: on Yes the level (and a given second
    // level) goes to the instrument's choice, and what it chose comes back.
    void overRangeRepeatsWithTheInstrumentsLevel()
    {
        // The first trial carries both given levels, 2.0000 and 1.5000. The repeat stars both.
        turnsratiotest::OverRangeRepeatsWithTheInstrumentsLevel(
            "TRL",
            QStringList{"TRL,S,2.0000,1.5000,1.0000k,M,1,2,3,4", "TRL,S,*,*,1.0000k,M,1,2,3,4"});
    }

    void trlAutomaticTrialLine()
    {
        DialogHarness h;
        SimSession sim;
        TheApp().m_bMeasureCompensation = false;
        sim.Result("1,TRL,P,0,10,+");
        QVERIFY(h.Open("TRL", turnsratiotest::kTRL));
        h.Click(CTRLDialog::kAutomaticButton);
        h.Click(CTestDialog::kMeasure);
        // The automatic trial uses code A and sends no second level field, so its line has one
        // field fewer than the S line.
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"TRL,A,2.0000,1.0000k,M,1,2,3,4"});
    }
};

TESSEL_QTEST_MAIN(TRLDialogTest)
#include "TRLDialogTest.moc"
