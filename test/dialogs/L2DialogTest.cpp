// Keywords: L2
// The L2 parameter dialog on the fixture document.
#include "L2Dialog.h"
#include "AppContext.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "EntryScript.h"
#include "QtTestMain.h"
#include "SimSession.h"
#include "StringIds.h"

#include <QtTest>

namespace l2dialogtest {
using Dlg = CL2Dialog;

// Drives the L2 dialog through DialogHarness. The first and second terminal pairs are chosen in
// four combos, the level, frequency and nominal are typed, and the stored step line is compared
// after OK or Cancel. kExisting is a saved step with no second level; tests that add one expect a
// different keyword and an extra field. The trial tests run against SimSession with measurement
// compensation off. They check which values the dialog leaves to the instrument and which it fills
// from the reply.
constexpr int kMeasure = Dlg::kMeasure;
const std::string kExisting = "L2, VAN, 1.0000, 1.0000k, S, P1, P2, S1, S2, 0.0000, 1.0000, "
                              "-05.00, 05.00, **********";

// Chooses names in combo order: first-pair high and low, then second-pair high and low. The names
// list must hold at most four entries, and a shorter list leaves the remaining combos unchosen.
void choosePairs(DialogHarness &h, const QStringList &names)
{
    const int combos[]
        = {Dlg::kFirstPairHigh, Dlg::kFirstPairLow, Dlg::kSecondPairHigh, Dlg::kSecondPairLow};
    for (int i = 0; i < names.size(); ++i)
        h.Choose(combos[i], names[i]);
}
} // namespace l2dialogtest

class L2DialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepNeedsAllFourTerminals()
    {
        using namespace l2dialogtest;
        DialogHarness h;
        QVERIFY(h.Open("L2"));
        QVERIFY(h.IsChecked(Dlg::kNoSecondLevel)); // no second level
        QVERIFY(h.IsChecked(Dlg::kSpeedMedium));
        h.Snap("L2", "new");
        h.Type(CTesselCommonDialog::kLevelEdit, "1");
        h.Click(Dlg::kLevelVolts);
        h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
        h.Click(Dlg::kFrequencyKilohertz);
        h.Type(Dlg::kNominalEdit, "1");
        choosePairs(h, {"P1", "P2", "S1"});
        // With three of the four terminals chosen, OK stays off. The fourth turns it on, and the
        // line then stores medium speed and zero tolerances.
        QVERIFY(!h.OkEnabled());
        h.Choose(Dlg::kSecondPairLow, "S2");
        QVERIFY(h.OkEnabled());
        h.Snap("L2", "filled");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 std::string("L2, VAN, 1.0000, 1.0000k, M, P1, P2, S1, S2, 0.0000, 1.0000, "
                             "-00.00, 00.00, **********"));
    }

    void typingASecondLevelChoosesMillivolts()
    {
        using namespace l2dialogtest;
        DialogHarness h;
        QVERIFY(h.Open("L2", kExisting));
        // Typing a second level checks kSecondUnits without a click.
        h.Type(Dlg::kSecondEdit, "2");
        QVERIFY(h.IsChecked(Dlg::kSecondUnits));
        QVERIFY(h.OkEnabled());
        // Choosing a unit button with an unreadable entry holds OK back.
        h.Type(Dlg::kSecondEdit, "x");
        // Choosing volts while the edit holds x turns OK off until a number is typed again.
        h.Click(Dlg::kSecondVolts);
        QVERIFY(!h.OkEnabled());
        h.Type(Dlg::kSecondEdit, "2");
        QVERIFY(h.PressOk());
        // Stored with the volts button, the second level 2.0000 follows the first level, and the
        // keyword changes from VAN to VVN.
        QCOMPARE(h.StepLine(),
                 std::string("L2, VVN, 1.0000, 2.0000, 1.0000k, S, P1, P2, S1, S2, 0.0000, "
                             "1.0000, -05.00, 05.00, **********"));
        DialogHarness again;
        QVERIFY(again.Open("L2", h.StepLine()));
        QCOMPARE(again.Text(Dlg::kSecondEdit), QStringLiteral("2"));
        QVERIFY(again.IsChecked(Dlg::kSecondVolts));
        again.Snap("L2", "second-level");
    }

    void existingStepCancelLeavesIt()
    {
        using namespace l2dialogtest;
        DialogHarness h;
        QVERIFY(h.Open("L2", kExisting));
        QVERIFY(h.IsChecked(Dlg::kSpeedShort));
        QVERIFY(h.IsChecked(Dlg::kNoSecondLevel));
        h.Type(Dlg::kNominalEdit, "2");
        // T2 is chosen in the second-pair low combo, so Cancel must undo a combo change as well as
        // a typed entry.
        h.Choose(Dlg::kSecondPairLow, "T2");
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);
    }

    void refusedChecksLeaveTheStep_data()
    {
        using namespace l2dialogtest;
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("firstLow"); // chosen first when not empty
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // When firstLow is set, it is chosen before the entries. P1 there matches the first-pair
        // high of kExisting and is refused as the same terminal.
        QTest::newRow("nominal") << Entries{{Dlg::kNominalEdit, "20000"}} << QString()
                                 << IDS_NOMINAL_RANGE << Dlg::kNominalEdit;
        QTest::newRow("frequency")
            << Entries{{Dlg::kFrequencyEdit, "5000"}} << QString() << 5 << Dlg::kFrequencyEdit;
        QTest::newRow("tolerance") << Entries{{Dlg::kMinusEdit, "100"}} << QString()
                                   << IDS_DLG_ENTER_NUMBER_BETWEEN << Dlg::kMinusEdit;
        // The mA row turns the current check on before typing the level.
        QTest::newRow("mA level") << Entries{{Dlg::kLevelCurrentCheck}, {Dlg::kLevelEdit, "200"}}
                                  << QString() << 4 << Dlg::kLevelEdit;
        QTest::newRow("second level") << Entries{{Dlg::kSecondVolts}, {Dlg::kSecondEdit, "6"}}
                                      << QString() << 6 << Dlg::kSecondEdit;
        QTest::newRow("same terminal")
            << Entries{} << QStringLiteral("P1") << IDS_DLG_FIRST_PAIR_SAME << Dlg::kFirstPairLow;
    }
    void refusedChecksLeaveTheStep()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, firstLow);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("L2", l2dialogtest::kExisting));
        if (!firstLow.isEmpty())
            h.Choose(l2dialogtest::Dlg::kFirstPairLow, firstLow);
        ApplyEntries(h, entries);
        dialogchecks::expectRefused(h, message, focus);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), l2dialogtest::kExisting);
    }

    void trialLeavesLevelsAndFrequencyToTheInstrument()
    {
        using namespace l2dialogtest;
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        // The second reply string gives 1.5 and 2500, which come back as 1.5 V and 2.5 kHz. The
        // 1.25 reading fills the nominal edit.
        sim.Result("1,L2,P,0,1.25,X", "1.5, 2500, 0.002");
        QVERIFY(h.Open("L2", kExisting));
        h.Type(CTesselCommonDialog::kLevelEdit, "0");
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(kMeasure);
        // A zero level and a zero frequency go out as * in the trial line.
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"L2,VA,*,*,*,S,1,2,3,4"});
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("1.5"));
        QVERIFY(h.IsChecked(Dlg::kLevelVolts));
        QCOMPARE(h.Text(CTesselCommonDialog::kFrequencyEdit), QStringLiteral("2.5"));
        QVERIFY(h.IsChecked(Dlg::kFrequencyKilohertz));
        QCOMPARE(h.Text(Dlg::kNominalEdit), QStringLiteral("1.25"));
        QVERIFY(h.OkEnabled());
    }

    void trialAsksForTheSecondSourceConditions()
    {
        using namespace l2dialogtest;
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        sim.Result("1,L2,P,0,3,X", "0.25, 2500, 0.002");
        QVERIFY(h.Open("L2", kExisting));
        h.Type(CTesselCommonDialog::kLevelEdit, "0");
        h.Type(Dlg::kSecondEdit, "0");
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(kMeasure);
        // With the second level also zero, the trial line starts VV, and the 0.25 from the reply
        // shows as 250 with kSecondUnits.
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"L2,VV,*,*,*,S,1,2,3,4"});
        QCOMPARE(h.Text(Dlg::kSecondEdit), QStringLiteral("250"));
        QVERIFY(h.IsChecked(Dlg::kSecondUnits));
        QCOMPARE(h.Text(Dlg::kNominalEdit), QStringLiteral("3"));
    }

    void trialRefusesAnAutomaticFirstLevelAlone()
    {
        using namespace l2dialogtest;
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        QVERIFY(h.Open("L2", kExisting));
        h.Type(CTesselCommonDialog::kLevelEdit, "0");
        h.Type(Dlg::kSecondEdit, "1");
        h.Click(Dlg::kSecondVolts);
        h.Click(kMeasure);
        // An automatic first level with a second level of 1 V is refused with
        // IDS_DLG_FREQUENCY_NEEDED, and nothing is sent.
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_FREQUENCY_NEEDED});
        QVERIFY(sim.TrialLines().empty());
    }
};

TESSEL_QTEST_MAIN(L2DialogTest)
#include "L2DialogTest.moc"
