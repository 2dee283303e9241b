// Keywords: GBAL
// The GBAL parameter dialog on the fixture document, its trial measurement
// against the instrument simulator.
#include "GBALDialog.h"
#include "BalanceLossTesting.h"
#include "DialogChecks.h"
#include "DialogFactory.h"
#include "GBALTestObject.h"
#include "QtTestMain.h"

#include <QComboBox>
#include <QtTest>

namespace gbaldialogtest {
using namespace balancetest;
using G = CGBALDialog;

// GBAL: group 1 list P1, singles P2, T1, T2; group 2 list S1, singles S2,
// CORE1, SCRN1; 40..60 dB.
void fillGBAL(DialogHarness &h)
{
    TypeSignalAndLimits(h);
    choose(h,
           {{G::kGroup1List, "P1"},
            {G::kGroup1A, "P2"},
            {G::kGroup1B, "T1"},
            {G::kGroup1C, "T2"},
            {G::kGroup2List, "S1"},
            {G::kGroup2A, "S2"},
            {G::kGroup2B, "CORE1"},
            {G::kGroup2C, "SCRN1"}});
}
} // namespace gbaldialogtest

class GBALDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepOkAndCancel()
    {
        balancetest::NewStepOkAndCancel("GBAL", &gbaldialogtest::fillGBAL);
    }

    void checksOfOk_data()
    {
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("GBAL dB setting")
            << Entries{{gbaldialogtest::G::kValueEdit1, "-101"}} << IDS_SIGNAL_DB_SETTING_RANGE
            << gbaldialogtest::G::kValueEdit1;
        QTest::newRow("GBAL level") << Entries{{balancetest::S::kLevelEdit, "6"}}
                                    << IDS_DLG_LEVEL_VOLTAGE_RANGE << gbaldialogtest::S::kLevelEdit;
    }
    void checksOfOk()
    {
        QFETCH(Entries, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        balancetest::CheckOfOk("GBAL", &gbaldialogtest::fillGBAL, edits, message, focus);
    }

    // The group lists hold one name, or two with the optional second combo.
    void gbalGroupLists()
    {
        using namespace gbaldialogtest;
        Trial t;
        t.sim.Result("1,GBAL,P,0,45,B");
        QVERIFY(t.h.Open("GBAL"));
        fillGBAL(t.h);
        t.h.Type(G::kValueEdit1, "-6");
        QVERIFY(t.h.OkEnabled());
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines().back(),
                 std::string("GBAL,1.0000,1.0000k,M,1,2,5,6,3,4,7,8,-6.0000"));
        t.h.Choose(G::kGroup1Second, "T1");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
        ApplyEntries(t.h, {{S::kLowerEdit, "40"}, {S::kUpperEdit, "60"}});
        t.h.Choose(G::kGroup1Second, "P2");
        t.h.Snap("GBAL", "two-names");
        dialogchecks::expectRefused(t.h, IDS_DLG_FIFTH_PAIR_REPEATS);
        t.h.messages.Clear();
        t.h.Choose(G::kGroup1C, "T1");
        t.h.Choose(G::kGroup1Second, "T2");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines().back(),
                 std::string("GBAL,1.0000,1.0000k,M,1 6,2,5,5,3,4,7,8,-6.0000"));
        ApplyEntries(t.h, {{S::kLowerEdit, "40"}, {S::kUpperEdit, "60"}});
        t.h.messages.Plan({IDNO, IDNO, IDNO});
        QVERIFY(t.h.PressOk());
        const auto &s = static_cast<CGBALTestObject &>(*t.h.step);
        QCOMPARE(s.m_Group1.m_arTerminals, (CStringArray{"P1", "T2"}));
        QCOMPARE(s.m_Group2.m_arTerminals, (CStringArray{"S1"}));
        QCOMPARE(s.m_fDbSetting, -6.0f);

        DialogHarness again;
        QVERIFY(again.Open("GBAL", t.h.StepLine()));
        QCOMPARE(again.Control<QComboBox>(G::kGroup1Second)->currentText(), QStringLiteral("T2"));
        QVERIFY(again.OkEnabled());
    }

    // A step whose lists are empty opens with the list combos unchosen and
    // waits for a choice.
    void gbalEmptyGroupList()
    {
        using namespace gbaldialogtest;
        DialogHarness h;
        QVERIFY(h.Open("GBAL"));
        fillGBAL(h);
        QVERIFY(h.PressOk());
        auto &s = static_cast<CGBALTestObject &>(*h.step);
        s.m_Group1.m_arTerminals.clear();
        s.m_Group2.m_arTerminals = {"S1", "CORE1", "SCRN1"};
        // No line carries such a step: it is set up in code.
        DialogHarness again;
        again.step = std::make_unique<CGBALTestObject>(s);
        again.dialog = CDialogFactory::Create("GBAL");
        QVERIFY(again.dialog->Open(again.doc.get(), again.step.get()));
        QCOMPARE(again.Control<QComboBox>(G::kGroup1List)->currentIndex(), -1);
        QVERIFY(!again.OkEnabled());
        QCOMPARE(again.Control<QComboBox>(G::kGroup2Second)->currentText(),
                 QStringLiteral("CORE1"));
        again.Choose(G::kGroup1List, "P1");
        QVERIFY(again.OkEnabled());
    }
};

TESSEL_QTEST_MAIN(GBALDialogTest)
#include "GBALDialogTest.moc"
