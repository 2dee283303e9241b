// Keywords: GBAL
// The GBAL parameter dialog on the fixture document, its trial measurement
// against the instrument simulator.
#include "GBALDialog.h"
#include "BalanceLossTesting.h"
#include "DialogChecks.h"
#include "DialogFactory.h"
#include "Document.h"
#include "GBALTestObject.h"
#include "QtTestMain.h"
#include "StringIds.h"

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

// Group 1 holds four names, group 2 three: more than the window shows.
const std::string kLongGroups = "GBAL, V, 1.0000, 1.0000k, M, P1 P2 S1 S2 , T1, T2, CORE1, "
                                "SCRN1 S1 T1 , S2, P2, P1, -6.0000, 40.000, 60.000, **********";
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

    // The window shows two names of a group list; the names past the second
    // stay: OK unchanged stores the line as it was loaded, a choice changes
    // only the name in its place, "(none)" takes the second name out.
    void gbalKeepsTheNamesPastTheSecond_data()
    {
        using namespace gbaldialogtest;
        QTest::addColumn<int>("combo");
        QTest::addColumn<QString>("name"); // empty: nothing chosen
        QTest::addColumn<QString>("group1");
        QTest::addColumn<QString>("group2");
        QTest::newRow("unchanged") << 0 << ""
                                   << "P1 P2 S1 S2 "
                                   << "SCRN1 S1 T1 ";
        QTest::newRow("second of group 1") << int(G::kGroup1Second) << "T2"
                                           << "P1 T2 S1 S2 "
                                           << "SCRN1 S1 T1 ";
        QTest::newRow("second of group 1 none") << int(G::kGroup1Second) << "(none)"
                                                << "P1 S1 S2 "
                                                << "SCRN1 S1 T1 ";
        QTest::newRow("head of group 2") << int(G::kGroup2List) << "T2"
                                         << "P1 P2 S1 S2 "
                                         << "T2 S1 T1 ";
        QTest::newRow("second of group 2 none") << int(G::kGroup2Second) << "(none)"
                                                << "P1 P2 S1 S2 "
                                                << "SCRN1 T1 ";
    }
    void gbalKeepsTheNamesPastTheSecond()
    {
        using namespace gbaldialogtest;
        QFETCH(int, combo);
        QFETCH(QString, name);
        QFETCH(QString, group1);
        QFETCH(QString, group2);
        DialogHarness h;
        QVERIFY(h.Open("GBAL", kLongGroups));
        QCOMPARE(h.Control<QComboBox>(G::kGroup1Second)->currentText(), QStringLiteral("P2"));
        if (combo)
            h.Choose(combo, name);
        QVERIFY(h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{});
        const std::string expected = "GBAL, V, 1.0000, 1.0000k, M, " + group1.toStdString()
                                     + ", T1, T2, CORE1, " + group2.toStdString()
                                     + ", S2, P2, P1, -6.0000, 40.000, 60.000, **********";
        QCOMPARE(h.StepLine(), expected);
    }

    // Once a fault: a name chosen in the window that is one of the names the
    // step keeps past the second was stored twice without the question the
    // window asks when its two combos of a list repeat each other. Yes goes
    // back to the combo and leaves the step; No stores the list as chosen.
    void gbalAsksAboutANameTheListKeeps_data()
    {
        using namespace gbaldialogtest;
        QTest::addColumn<int>("combo");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("group1");
        QTest::addColumn<QString>("group2");
        QTest::newRow("head of group 1")
            << int(G::kGroup1List) << "S1" << int(G::kGroup1List) << "S1 P2 S1 S2 "
            << "SCRN1 S1 T1 ";
        QTest::newRow("second of group 1")
            << int(G::kGroup1Second) << "S2" << int(G::kGroup1Second) << "P1 S2 S1 S2 "
            << "SCRN1 S1 T1 ";
        QTest::newRow("second of group 2")
            << int(G::kGroup2Second) << "T1" << int(G::kGroup2Second) << "P1 P2 S1 S2 "
            << "SCRN1 T1 T1 ";
    }
    void gbalAsksAboutANameTheListKeeps()
    {
        using namespace gbaldialogtest;
        QFETCH(int, combo);
        QFETCH(QString, name);
        QFETCH(int, focus);
        QFETCH(QString, group1);
        QFETCH(QString, group2);
        DialogHarness h;
        QVERIFY(h.Open("GBAL", kLongGroups));
        h.Choose(combo, name);
        h.messages.Plan({IDYES});
        dialogchecks::expectRefused(h, IDS_DLG_FIFTH_PAIR_SAME_AS_FIRST, focus, kLongGroups);
        h.messages.Clear();
        h.messages.Plan({IDNO});
        QVERIFY(h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_FIFTH_PAIR_SAME_AS_FIRST});
        const std::string expected = "GBAL, V, 1.0000, 1.0000k, M, " + group1.toStdString()
                                     + ", T1, T2, CORE1, " + group2.toStdString()
                                     + ", S2, P2, P1, -6.0000, 40.000, 60.000, **********";
        QCOMPARE(h.StepLine(), expected);
    }

    // The trial measures what the step holds: every name of each list.
    void gbalTrialCarriesTheWholeGroupLists()
    {
        using namespace gbaldialogtest;
        Trial t;
        t.sim.Result("1,GBAL,P,0,45,B");
        QVERIFY(t.h.Open("GBAL", kLongGroups));
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines().back(),
                 std::string("GBAL,1.0000,1.0000k,M,1 2 3 4,5,6,7,8 3 5,4,2,1,-6.0000"));
        t.h.Choose(G::kGroup1Second, "(none)");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines().back(),
                 std::string("GBAL,1.0000,1.0000k,M,1 3 4,5,6,7,8 3 5,4,2,1,-6.0000"));
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
    }

    // Names the window puts in place of shorter ones may make the line longer
    // than a program file's reader takes: OK refuses it at the longer group.
    void gbalRefusesALineTooLongForTheFile()
    {
        using namespace gbaldialogtest;
        DialogHarness h;
        // Group 1's list: P1 and twelve names of six letters, group 2's: ten.
        CStringArray names;
        CFixture &f = h.doc->m_Fixture;
        for (int n = 0; n < 22; ++n) {
            names.push_back(QStringLiteral("WIND%1").arg(n, 2, 10, QChar('0')).toStdString());
            if (n % 2 == 0)
                ++f.m_nHighestElement;
            f.AddWindingTerminal(f.m_nHighestElement, names.back(), 'L');
        }
        f.AddWindingTerminal(++f.m_nHighestElement, "LONGER", 'L');
        auto list = [&](int from, int count) {
            std::string text;
            for (int n = from; n < from + count; ++n)
                text += names[size_t(n)] + " ";
            return text;
        };
        const std::string line = "GBAL, V, 1.0000, 1.0000k, M, P1 " + list(0, 12) + ", T1, T2, "
                                 + "CORE1, " + list(12, 10) + ", S2, P2, P1, -6.0000, 40.000, "
                                 + "60.000, **********";
        // LONGER in place of P1 makes it four characters too long.
        QCOMPARE(line.size(), CKM4100TestProgramDocument::kMaxReadPiece - 3);
        QVERIFY(h.Open("GBAL", line));
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), line);
        QVERIFY(h.Open("GBAL", line));
        h.Choose(G::kGroup1List, "LONGER");
        dialogchecks::expectRefused(h, IDS_TLB_LISTS_TOO_LONG, G::kGroup1List, line);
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
