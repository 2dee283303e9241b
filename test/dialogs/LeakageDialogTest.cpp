// Keywords: LL LLO LLU
// The leakage-inductance dialogs LL, LLO and LLU on the fixture document,
// with trial measurements against the simulator.
#include "LeakageDialog.h"
#include "DialogChecks.h"
#include "InductanceLimits.h"
#include "LLUTestObject.h"
#include "LeakagePairsTestObject.h"
#include "QtTestMain.h"
#include "StringIds.h"
#include "TemplateRows.h"

#include <QListWidget>
#include <QtTest>

namespace leakagedialogtest {
using Dlg = CLeakageDialog;

// 10 mA at 1 kHz, pairs P1-P2 and (when `second`) S1-S2, limits 90 and
// 110 uH.
void fill(DialogHarness &h, bool second = true)
{
    // The level stays in the milliamp unit that a new dialog starts with, so "10" here becomes
    // 10.000m in the step line and the frequency "1" with the kilohertz radio becomes 1.0000k.
    h.Type(CTesselCommonDialog::kLevelEdit, "10");
    h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
    h.Click(Dlg::kFrequencyKilohertz);
    // Step lines carry the terminal names (P1, P2), while trial lines carry them as numbers (1,
    // 2).
    h.Choose(Dlg::kFirstPairHigh, "P1");
    h.Choose(Dlg::kFirstPairLow, "P2");
    // Callers pass false for LLU, whose second-pair combos start disabled until its check box is
    // ticked.
    if (second) {
        h.Choose(Dlg::kSecondPairHigh, "S1");
        h.Choose(Dlg::kSecondPairLow, "S2");
    }
    // These limits come back as 90.000u and 110.00u in the written lines.
    ApplyEntries(h, kLimits90To110MicroHenry);
}

// Moves `name` into the additional low terminals.
void addLow(DialogHarness &h, const QString &name)
{
    // Only an exact name match is moved; a name that is not in the available list leaves the
    // dialog as it was and fails no check.
    auto *available = h.Control<QListWidget>(Dlg::kAvailableList);
    const auto items = available->findItems(name, Qt::MatchExactly);
    if (items.isEmpty())
        return;
    available->setCurrentItem(items.front());
    h.Click(Dlg::kAddButton);
}
} // namespace leakagedialogtest

// Every slot opens its own harness; the trial slots also create a Trial whose session holds the
// scripted results that the Measure clicks consume.
class LeakageDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // The dialogs read the tester-range pairs the step types check.
    void stretchesAreTheStepTypes()
    {
        // The dialog tables keep their ranges relative to firstPair, so firstPair plus each offset
        // must equal the absolute pair that the step type's rules check.
        for (auto [dialog, model] : {std::pair{&kLLDialog, &leakage::kLL.rules},
                                     std::pair{&kLLODialog, &leakage::kLLO.rules}}) {
            QCOMPARE(dialog->firstPair + dialog->currentPair, model->currentPair);
            QCOMPARE(dialog->firstPair + dialog->voltagePair, model->voltagePair);
            QCOMPARE(dialog->firstPair + dialog->frequencyPair, model->frequencyPair);
            QCOMPARE(dialog->firstPair + dialog->limitPair, model->inductancePair);
            QCOMPARE(dialog->firstPair + dialog->offsetPair, model->userOffsetPair);
            // A dialog without load compensation must meet a model whose loadCompensationPair is
            // -1.
            QCOMPARE(dialog->loadCompensation ? dialog->firstPair + dialog->loadCompensationPair
                                              : -1,
                     model->loadCompensationPair);
        }
    }

    // OK enables without additional low terminals (LL, LLO) or the second
    // pair (LLU); the mV radio writes a voltage drive.
    void newStepWritesALineItsReaderTakes_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("millivolts");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("messages");
        // The added low terminals T1 and T2 fill the field after S1, S2 and keep a trailing space;
        // LLO's row has nothing in that field because only LL adds terminals.
        QTest::newRow("LL") << "LL" << false
                            << "LL, CVN, 10.000m, 1.0000k, M, P1, P2, S1, S2, T1 T2 , 0.0000, "
                               "90.000u, 110.00u, 0.0000, **********"
                            << QList<int>{};
        QTest::newRow("LLO") << "LLO" << true
                             << "LLO, VNV, 10.000m, 1.0000k, M, P1, P2, S1, S2, , 90.000u, "
                                "110.00u, **********"
                             << QList<int>{};
        // No relay: question 248, answered No to go on.
        QTest::newRow("LLU") << "LLU" << false
                             << "LLU, CNNV, 10.000m, 1.0000k, M, P1, P2, 00, 90.000u, "
                                "110.00u, **********"
                             << QList<int>{IDS_DLG_NO_RELAY};
    }
    // The slot opens a new step and checks the defaults, then fills the dialog and presses OK. It
    // compares the exact line, then parses that line again with the keyword's reader and checks
    // the message ids that were shown.
    void newStepWritesALineItsReaderTakes()
    {
        using namespace leakagedialogtest;
        QFETCH(QString, keyword);
        QFETCH(bool, millivolts);
        QFETCH(QString, line);
        QFETCH(QList<int>, messages);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("0"));
        QVERIFY(h.IsChecked(Dlg::kCurrentMilliamps) && h.IsChecked(Dlg::kFrequencyUnits)
                && h.IsChecked(Dlg::kSpeedMedium) && h.IsChecked(Dlg::kModeLowerUpper));
        // A fresh dialog has level 0 and no pairs chosen, so OK starts disabled.
        QVERIFY(!h.OkEnabled());
        // LLU is filled without the second pair: OK must enable with that pair off, and its letter
        // in the line is then N, as in CNNV.
        const bool userPort = keyword == "LLU";
        if (userPort) {
            QVERIFY(!h.IsChecked(Dlg::kSecondPairCheck));
            QVERIFY(!h.Control<QWidget>(Dlg::kSecondPairHigh)->isEnabled());
        }
        h.Snap(keyword, "new");
        fill(h, !userPort);
        if (keyword == "LL")
            addLow(h, "T1"), addLow(h, "T2");
        // The voltage check turns the drive letter from C to V, which gives LLO's VNV.
        if (millivolts)
            h.Click(Dlg::kLevelVoltageCheck);
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, "mode-V");
        QVERIFY(h.PressOk());
        QCOMPARE(dialogchecks::qs(h.StepLine()), line);
        QVERIFY(dialogchecks::readsBack(keyword.toStdString(), h.StepLine()));
        QCOMPARE(dialogchecks::ids(h), messages);
    }

    void existingStepLoadsAndCancelKeepsIt()
    {
        using namespace leakagedialogtest;
        DialogHarness h;
        const std::string line = "LL, VPA, 1.0000, 10.000k, L, P1, P2, S1, S2, T1 T2 , 5.0000n, "
                                 "20.000u, -05.00, 10.00, 3.0000n, **********";
        QVERIFY(h.Open("LL", line));
        // The step stores 1.0000 V, and the level edit shows it as 1000 because the voltage check
        // is set. In the same way 20.000u shows as 20 and 5.0000n and 3.0000n show as 5 and 3.
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("1000"));
        QVERIFY(h.IsChecked(Dlg::kLevelVoltageCheck) && h.IsChecked(Dlg::kFrequencyKilohertz)
                && h.IsChecked(Dlg::kSpeedLong) && h.IsChecked(Dlg::kModePercent));
        QCOMPARE(h.Text(Dlg::kNominalEdit), QStringLiteral("20"));
        QCOMPARE(h.Text(CTesselCommonDialog::kOffsetEdit), QStringLiteral("5"));
        QCOMPARE(h.Text(Dlg::kSecondValueEdit), QStringLiteral("3"));
        // The two selected entries are the T1 and T2 of the step's terminal field.
        QCOMPARE(h.Control<QListWidget>(Dlg::kSelectedList)->count(), 2);
        QVERIFY(h.OkEnabled());
        h.Snap("LL", "mode-P");
        // Both edits happen before Cancel, so the comparison shows that neither reached the step.
        h.Type(Dlg::kSecondValueEdit, "4");
        addLow(h, "CORE1");
        QVERIFY(h.PressCancel());
        QCOMPARE(dialogchecks::qs(h.StepLine()), dialogchecks::qs(line));
    }

    // LL checks its offset and load compensation before its limits, LLO
    // its limits and terminals before the offset.
    void okRefusals_data()
    {
        using namespace leakagedialogtest;
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // Each row names the control to spoil, its text, the message expected and the control that
        // must get the focus. The value 2e12 is out of range for every edit it goes into.
        QTest::newRow("LL offset first")
            << "LL" << Dlg::kOffsetEdit << "2e12" << IDS_DLG_OFFSET_RANGE << Dlg::kOffsetEdit;
        // Here the offset is bad and so is the upper limit (set to 1e16 in the slot), so the
        // message, IDS_DLG_INDUCTANCE_RANGE, shows that LLO tests its limits first.
        QTest::newRow("LLO limits first")
            << "LLO" << Dlg::kOffsetEdit << "2e12" << IDS_DLG_INDUCTANCE_RANGE << Dlg::kUpperEdit;
        QTest::newRow("LL load compensation")
            << "LL" << Dlg::kSecondValueEdit << "2e12" << IDS_DLG_LOAD_COMPENSATION_RANGE
            << Dlg::kSecondValueEdit;
        // For this row the slot ticks the voltage check, then types 6000 into the level edit.
        QTest::newRow("LLO voltage") << "LLO" << Dlg::kLevelVoltageCheck << "6000"
                                     << IDS_DLG_LEVEL_VOLTAGE_RANGE << Dlg::kLevelEdit;
        QTest::newRow("LLU current")
            << "LLU" << Dlg::kLevelEdit << "200" << IDS_DLG_LEVEL_CURRENT_RANGE << Dlg::kLevelEdit;
        // Choosing P1 as the low end duplicates the high end, and the focus then goes back to the
        // high combo.
        QTest::newRow("LL primary repeated") << "LL" << Dlg::kFirstPairLow << "P1"
                                             << IDS_DLG_PRIMARY_REPEATED << Dlg::kFirstPairHigh;
        QTest::newRow("LLU frequency") << "LLU" << Dlg::kFrequencyEdit << "5000"
                                       << IDS_DLG_FREQUENCY_RANGE << Dlg::kFrequencyEdit;
    }
    void okRefusals()
    {
        using namespace leakagedialogtest;
        QFETCH(QString, keyword);
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        // The line is captured before any edit, so expectRefused can check that the refused OK
        // wrote nothing to the step.
        const std::string untouched = h.StepLine();
        fill(h, keyword != "LLU");
        // With the offset on and set to 0, the offset passes unless a row spoils it.
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "0");
        // Without a relay, OK on LLU would first ask IDS_DLG_NO_RELAY, as the new-step LLU row
        // shows.
        if (keyword == "LLU")
            h.Click(Dlg::kFirstRelay);
        if (edit == Dlg::kOffsetEdit)
            h.Type(Dlg::kUpperEdit, "1e16"); // limits out of range too
        if (edit == Dlg::kFirstPairLow) {
            h.Choose(edit, text);
        } else if (edit == Dlg::kLevelVoltageCheck) {
            h.Click(Dlg::kLevelVoltageCheck);
            h.Type(CTesselCommonDialog::kLevelEdit, text);
        } else {
            h.Type(edit, text);
        }
        dialogchecks::expectRefused(h, message, focus, untouched);
    }

    // Zero level and frequency go as "*" and come back as reported; the
    // reading goes into both limits of mode V; the list of additional low
    // terminals is the last field, "*" when empty.
    void trialLinesAndPutBack_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("low");
        QTest::addColumn<QString>("line");
        // Trial lines drop the spaces and put numbers for the terminals, so T1 and T2 become "5
        // 6".
        QTest::newRow("LL") << "LL" << false << true << "LL,C,10.000m,1.0000k,M,1,2,3,4,5 6";
        // With level and frequency both typed as 0, both go out as "*", and with no added low
        // terminals the last field is "*".
        QTest::newRow("LLO automatic") << "LLO" << true << false << "LLO,C,*,*,M,1,2,3,4,*";
    }
    void trialLinesAndPutBack()
    {
        using namespace leakagedialogtest;
        QFETCH(QString, keyword);
        QFETCH(bool, automatic);
        QFETCH(bool, low);
        QFETCH(QString, line);
        DialogHarness h;
        dialogchecks::Trial trial;
        // The reading 1.2345E-5 H is 12.345 uH. In the second string, 0.002 comes back as a level
        // of 2 in milliamps and 2500 comes back as a frequency of 2.5 under the kilohertz radio
        // that fill chose.
        trial.session.Result("1,LL,0,0,1.2345E-5,H", "1.5, 2500, 0.002");
        QVERIFY(h.Open(keyword.toStdString()));
        fill(h);
        if (low)
            addLow(h, "T1"), addLow(h, "T2");
        if (automatic) {
            h.Type(CTesselCommonDialog::kLevelEdit, "0");
            h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        }
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(dialogchecks::trialLines(trial.session), QStringList{line});
        QCOMPARE(dialogchecks::ids(h), QList<int>{});
        QCOMPARE(h.Text(Dlg::kLowerEdit), QStringLiteral("12.345"));
        QCOMPARE(h.Text(Dlg::kUpperEdit), QStringLiteral("12.345"));
        // The reading sets the micro unit on both limits as well as their numbers.
        QVERIFY(h.IsChecked(kLowerHenry.micro) && h.IsChecked(kUpperHenry.micro));
        if (automatic) {
            QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("2"));
            QVERIFY(h.IsChecked(Dlg::kCurrentMilliamps));
            QCOMPARE(h.Text(CTesselCommonDialog::kFrequencyEdit), QStringLiteral("2.5"));
        }
        h.Snap(keyword, "trial");
    }

    void trialRefusesZeroFrequencyWithALevel()
    {
        DialogHarness h;
        dialogchecks::Trial trial;
        QVERIFY(h.Open("LL"));
        leakagedialogtest::fill(h);
        // Only the frequency is zeroed while the level stays 10 mA; that mix is refused before any
        // line is sent, unlike the automatic case where both are zero.
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(dialogchecks::ids(h), QList<int>{IDS_DLG_FREQUENCY_NEEDED});
        QVERIFY(dialogchecks::trialLines(trial.session).isEmpty());
    }

    // --- LLU: the second pair and the relays ----------------------------------

    void userPortSecondPairAndRelays()
    {
        using namespace dialogchecks;
        using namespace leakagedialogtest;
        DialogHarness h;
        Trial trial;
        trial.session.Result("1,LLU,0,0,1.0E-6,H");
        QVERIFY(h.Open("LLU"));
        fill(h, false);
        // Relays +1, +3 and +5 set bits 1, 3 and 5: 2 + 8 + 32 = 42, written as the mask 2A.
        for (int relay : {Dlg::kFirstRelay + 1, Dlg::kFirstRelay + 3, Dlg::kFirstRelay + 5})
            h.Click(relay);
        // This first trial runs with the second pair off, so its line ends at the mask and has N
        // as the pair letter.
        h.Click(CTestDialog::kMeasure);
        h.Click(Dlg::kSecondPairCheck);
        QVERIFY(!h.OkEnabled()); // the second pair is wanted now
        h.Choose(Dlg::kSecondPairHigh, "S1");
        h.Choose(Dlg::kSecondPairLow, "S2");
        QVERIFY(h.OkEnabled());
        h.Click(Dlg::kSpeedLong);
        h.Click(CTestDialog::kMeasure);
        // The second trial carries S for the second pair, L for the long speed, and S1 and S2 as 3
        // and 4.
        QCOMPARE(trialLines(trial.session),
                 (QStringList{"LLU,CN,10.000m,1.0000k,M,1,2,2A",
                              "LLU,CS,10.000m,1.0000k,L,1,2,2A,3,4"}));
        h.Snap("LLU", "second-pair");
        // The reading of 1.0E-6 H put 1 uH into both limits.
        h.Type(Dlg::kUpperEdit, "2"); // the reading went into both limits
        QVERIFY(h.PressOk());
        // Only the part up to the mask is compared; the limit fields after it depend on the edit
        // above.
        QCOMPARE(qs(h.StepLine()).left(42),
                 QStringLiteral("LLU, CSNV, 10.000m, 1.0000k, L, P1, P2, 2A"));
        QVERIFY(readsBack("LLU", h.StepLine()));

        // Cleared again, the secondary is stored as none.
        DialogHarness again;
        QVERIFY(again.Open("LLU", h.StepLine()));
        // Mask 2A has bit 1 set and bit 0 clear, so relay +1 is ticked and the first relay is not.
        QVERIFY(again.IsChecked(Dlg::kSecondPairCheck) && again.IsChecked(Dlg::kFirstRelay + 1)
                && !again.IsChecked(Dlg::kFirstRelay));
        again.Click(Dlg::kSecondPairCheck);
        QVERIFY(again.PressOk());
        QVERIFY(qs(again.StepLine()).startsWith("LLU, CNNV, 10.000m, 1.0000k, L, P1, P2, 2A, "));
        // Its switched-off combos keep no names in the step either.
        const auto &stored = dynamic_cast<const CLLUTestObject &>(*again.step);
        // With the second pair cleared, the stored step keeps empty secondary names, while its
        // primary low is still P2.
        QVERIFY(stored.m_strSecondaryHigh.empty() && stored.m_strSecondaryLow.empty());
        QCOMPARE(stored.m_strPrimaryLow, std::string("P2"));
    }

    // An over-range reading is not measured again: 90 % of the reported
    // level goes into the level edit and the reading into the limits.
    void userPortOverRangeKeepsTheReading()
    {
        using namespace leakagedialogtest;
        DialogHarness h;
        dialogchecks::Trial trial;
        // The reported level is 0.02 A, and 90 % of it is 0.018 A, which the milliamp edit shows
        // as 18. The reading of 2.0E-5 H is 20 uH.
        trial.session.Result("1,LLU,0,32,2.0E-5,H", "1.5, 2500, 0.02");
        QVERIFY(h.Open("LLU"));
        fill(h, false);
        h.Click(Dlg::kFirstRelay);
        // Yes is planned as the answer to the auto-level question; with it only one trial line
        // goes out.
        h.messages.Plan({IDYES});
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(dialogchecks::trialLines(trial.session).size(), 1);
        QCOMPARE(dialogchecks::ids(h), QList<int>{IDS_DLG_ASK_AUTO_LEVEL});
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("18"));
        QVERIFY(h.IsChecked(Dlg::kCurrentMilliamps));
        QCOMPARE(h.Text(Dlg::kLowerEdit), QStringLiteral("20"));
        QCOMPARE(h.Text(Dlg::kUpperEdit), QStringLiteral("20"));
    }

    // The mask field holds two digits, but only the six relays have boxes:
    // a step's bits beyond them show nowhere and OK keeps the boxes' bits.
    void relaysBeyondTheSixAreNotKept()
    {
        using namespace leakagedialogtest;
        DialogHarness h;
        QVERIFY(h.Open("LLU"));
        fill(h, false);
        h.Click(Dlg::kFirstRelay);
        QVERIFY(h.PressOk());
        const QString line = dialogchecks::qs(h.StepLine());
        // The first relay alone is bit 0, so the mask is 01.
        QVERIFY(line.contains(", P1, P2, 01, "));
        DialogHarness high;
        // The mask C5 has bits 0, 2, 6 and 7 set. Boxes exist only for bits 0 to 5, so the first
        // and third relays show as ticked and bits 6 and 7 show nowhere.
        QVERIFY(high.Open("LLU", QString(line).replace(", 01, ", ", C5, ").toStdString()));
        QVERIFY(high.IsChecked(Dlg::kFirstRelay) && !high.IsChecked(Dlg::kFirstRelay + 1)
                && high.IsChecked(Dlg::kFirstRelay + 2) && !high.IsChecked(Dlg::kFirstRelay + 5));
        QVERIFY(high.PressOk());
        // OK writes back only the bits of the boxes, 0 and 2, which gives 05.
        QCOMPARE(dialogchecks::qs(high.StepLine()), QString(line).replace(", 01, ", ", 05, "));
    }

    // No relay chosen: the question before a trial; Yes goes back.
    void userPortAsksForARelayBeforeATrial()
    {
        DialogHarness h;
        dialogchecks::Trial trial;
        QVERIFY(h.Open("LLU"));
        leakagedialogtest::fill(h, false);
        // Yes to the no-relay question returns to the dialog rather than going on with the trial.
        h.messages.Plan({IDYES});
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(dialogchecks::ids(h), QList<int>{IDS_DLG_NO_RELAY});
        // The focus lands on the first relay box, so the user can choose one, and no trial line
        // was sent.
        QCOMPARE(h.FocusId(), leakagedialogtest::Dlg::kFirstRelay);
        QVERIFY(dialogchecks::trialLines(trial.session).isEmpty());
    }
};

TESSEL_QTEST_MAIN(LeakageDialogTest)
#include "LeakageDialogTest.moc"
