// Keywords: ILOS LBAL GBAL
// The ILOS, LBAL and GBAL parameter dialogs on the fixture document, their
// trial measurements against the instrument simulator.
#include "GBALTestObject.h"
#include "ILOSTestObject.h"
#include "LBALTestObject.h"
#include "MessageService.h"
#include "SignalDialogTesting.h"
#include "StringIds.h"

#include "DialogFactory.h"

#include <QComboBox>
#include <QtTest>

namespace {
using namespace signaltest;

// Chooses each name in its combo, taking the pairs in the order given; the first of each pair is
// the combo's control id.
void choose(DialogHarness &h, std::initializer_list<std::pair<int, const char *>> choices)
{
    for (const auto &[combo, name] : choices)
        h.Choose(combo, name);
}

// ILOS: 1 V, 1 kHz, resistances 600 and 600, P1-P2 and S1-S2, -10..-1 dB.
void fillILOS(DialogHarness &h)
{
    // Each entry is typed as "id=text". The trial lines below show this level and frequency sent
    // as 1.0000 and 1.0000k.
    ApplyEntryTexts(h, {"1054=1", "1082=1@1084", "1213=600", "1214=600", "1300=-10", "1210=-1"});
    // The trial lines send these four terminals as 1, 2, 3 and 4.
    choose(h, {{1439, "P1"}, {1440, "P2"}, {1441, "S1"}, {1442, "S2"}});
}

// LBAL: P1-P2, S1-S2 and T1 as the fifth terminal, 40..60 dB.
void fillLBAL(DialogHarness &h)
{
    ApplyEntryTexts(h, {"1054=1", "1082=1@1084", "1300=40", "1210=60"});
    // T1 goes in 1443; lbalTrialSendsTheFifthTerminalThird shows the trial line carrying it as 5
    // between the pairs.
    choose(h, {{1439, "P1"}, {1440, "P2"}, {1441, "S1"}, {1442, "S2"}, {1443, "T1"}});
}

// GBAL: group 1 list P1, singles P2, T1, T2; group 2 list S1, singles S2,
// CORE1, SCRN1; 40..60 dB.
void fillGBAL(DialogHarness &h)
{
    ApplyEntryTexts(h, {"1054=1", "1082=1@1084", "1300=40", "1210=60"});
    // The trial line in gbalGroupLists sends these as 1,2,5,6,3,4,7,8 in the order the lines below
    // list them.
    choose(h,
           {{1444, "P1"},
            {1025, "P2"},
            {1445, "T1"},
            {1026, "T2"},
            {1028, "S1"},
            {1033, "S2"},
            {1029, "CORE1"},
            {1034, "SCRN1"}});
}

using Fill = void (*)(DialogHarness &);
} // namespace

// QTest columns and QFETCH need the function-pointer type registered, so the data functions can
// carry a fill routine per row.
Q_DECLARE_METATYPE(Fill)

class BalanceLossDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // New step: OK waits for every entry; OK's line reads back; Cancel on
    // the reopened step leaves it byte for byte.
    void newStepOkAndCancel_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<Fill>("fill");
        // Each row pairs a keyword with the routine that fills every entry its dialog needs before
        // OK is enabled.
        QTest::newRow("ILOS") << "ILOS" << Fill(&fillILOS);
        QTest::newRow("LBAL") << "LBAL" << Fill(&fillLBAL);
        QTest::newRow("GBAL") << "GBAL" << Fill(&fillGBAL);
    }
    void newStepOkAndCancel()
    {
        QFETCH(QString, keyword);
        QFETCH(Fill, fill);
        const std::string key = keyword.toStdString();
        DialogHarness h;
        QVERIFY(h.Open(key));
        // A new step opens with 1076 and 1260 ticked, before anything is filled.
        QVERIFY(h.IsChecked(1076) && h.IsChecked(1260));
        QVERIFY(!h.OkEnabled());
        h.Snap(keyword, "new");
        fill(h);
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, "mode-V");
        QVERIFY(h.PressOk());
        QVERIFY(h.messages.Ids().empty());
        // The saved line must come back from Rewritten unchanged.
        QCOMPARE(Rewritten(key, h.StepLine()), h.StepLine());
        DialogHarness again;
        QVERIFY(again.Open(key, h.StepLine()));
        QVERIFY(again.OkEnabled());
        // A new level and a click on 1438 are made only so that Cancel has changes to discard.
        again.Type(CTesselCommonDialog::kLevelEdit, "2");
        again.Click(1438);
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    void ilosModes()
    {
        DialogHarness h;
        QVERIFY(h.Open("ILOS"));
        fillILOS(h);
        // Clicking 1261 stores mode 'G', and the -8 typed in 1300 becomes the lower limit.
        h.Click(1261);
        h.Type(1300, "-8");
        h.Snap("ILOS", "mode-G");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CILOSTestObject &>(*h.step);
        QCOMPARE(s.m_Limits.m_cMode, 'G');
        QCOMPARE(s.m_Limits.m_fLower, -8.0f);
        QCOMPARE(s.m_fFirstResistance, 600.0f);
        DialogHarness d;
        QVERIFY(d.Open("ILOS", h.StepLine()));
        QVERIFY(d.IsChecked(1261));
        // Clicking 1438 stores mode 'D', which needs 1303, 1211 and 1212 filled before OK.
        d.Click(1438);
        ApplyEntryTexts(d, {"1303=-5", "1211=1", "1212=2"});
        d.Snap("ILOS", "mode-D");
        QVERIFY(d.PressOk());
        QCOMPARE(static_cast<CILOSTestObject &>(*d.step).m_Limits.m_cMode, 'D');
        QCOMPARE(Rewritten("ILOS", d.StepLine()), d.StepLine());
    }

    void checksOfOk_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<Fill>("fill");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        const Fill ilos = &fillILOS;
        // Each row fills the dialog, applies its edits, and expects OK to be refused with exactly
        // that one message and focus on that control.
        QTest::newRow("ILOS lower")
            << "ILOS" << ilos << QStringList{"1300=-101"} << IDS_SIGNAL_DB_RANGE << 1300;
        QTest::newRow("ILOS order")
            << "ILOS" << ilos << QStringList{"1300=0"} << IDS_SIGNAL_DB_ORDER << 1300;
        // Both resistances are out of range, yet focus lands on 1214, so the second resistance is
        // checked first.
        QTest::newRow("ILOS second resistance first")
            << "ILOS" << ilos << QStringList{"1213=2e6", "1214=2e6"} << IDS_DLG_RESISTANCE_RANGE
            << 1214;
        QTest::newRow("ILOS first resistance")
            << "ILOS" << ilos << QStringList{"1213=0.0001"} << IDS_DLG_RESISTANCE_RANGE << 1213;
        // "1416=" has no text after '=', so checksOfOk clicks 1416 instead of typing.
        QTest::newRow("ILOS offset")
            << "ILOS" << ilos << QStringList{"1416=", "1529=101"} << IDS_DLG_OFFSET_RANGE << 1529;
        QTest::newRow("LBAL negative limit")
            << "LBAL" << Fill(&fillLBAL) << QStringList{"1300=-1"} << IDS_SIGNAL_DB_RANGE << 1300;
        QTest::newRow("GBAL dB setting") << "GBAL" << Fill(&fillGBAL) << QStringList{"1213=-101"}
                                         << IDS_SIGNAL_DB_SETTING_RANGE << 1213;
        QTest::newRow("GBAL level") << "GBAL" << Fill(&fillGBAL) << QStringList{"1054=6"}
                                    << IDS_DLG_LEVEL_VOLTAGE_RANGE << 1054;
    }
    void checksOfOk()
    {
        QFETCH(QString, keyword);
        QFETCH(Fill, fill);
        QFETCH(QStringList, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        fill(h);
        // An entry ending in '=' clicks the control with that id, as "1416=" clicks 1416; any
        // other entry is typed.
        for (const QString &entry : edits) {
            if (entry.endsWith(QLatin1Char('=')))
                h.Click(entry.chopped(1).toInt());
            else
                ApplyEntryTexts(h, {entry});
        }
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        // FocusId must name the control the message is about.
        QCOMPARE(h.FocusId(), focus);
    }

    // The resistances go as typed while their values are judged; a text the
    // instrument could not read stops with the message on its edit.
    void ilosTrial()
    {
        // The simulator answers the trial with the result set here; TrialLines records what was
        // sent to it.
        Trial t;
        t.sim.Result("1,ILOS,P,0,-3.5,B");
        QVERIFY(t.h.Open("ILOS"));
        fillILOS(t.h);
        t.h.Click(1262);
        t.h.Type(1213, "1k");
        t.h.Type(1214, "600");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
        // The resistances are sent as typed, "1k" and "600", after the terminals 1,2,3,4.
        QCOMPARE(t.sim.TrialLines(),
                 std::vector<std::string>{"ILOS,1.0000,1.0000k,M,1,2,3,4,1k,600"});
        // The measured -3.5 is written to 1210, and 1300 is set to "0".
        QCOMPARE(t.h.Text(1210), QStringLiteral("-3.5"));
        QCOMPARE(t.h.Text(1300), QStringLiteral("0"));
        t.h.Type(1213, "2M");
        t.h.Click(CTestDialog::kMeasure);
        // 2M is out of range, so the trial stops with the message and focus on 1213.
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_RESISTANCE_RANGE});
        QCOMPARE(t.h.FocusId(), 1213);
        t.h.messages.Clear();
        // Each text here stops with the value-form message before anything is sent.
        for (const char *bad : {"1k;X", "k", "1 k", "1e"}) {
            t.h.Type(1213, bad);
            t.h.Click(CTestDialog::kMeasure);
            QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_SIGNAL_VALUE_FORM});
            QCOMPARE(t.h.FocusId(), 1213);
            t.h.messages.Clear();
        }
        // Only the first measurement reached the simulator.
        QCOMPARE(t.sim.TrialLines().size(), size_t(1));
    }

    void lbalTrialSendsTheFifthTerminalThird()
    {
        Trial t;
        t.sim.Result("1,LBAL,P,0,52,B");
        QVERIFY(t.h.Open("LBAL"));
        fillLBAL(t.h);
        // With 1438 clicked, the measured 52 is written to 1303.
        t.h.Click(1438);
        t.h.Click(CTestDialog::kMeasure);
        // The fifth terminal is sent third, as 5, between the two pairs.
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"LBAL,1.0000,1.0000k,M,1,2,5,3,4"});
        QCOMPARE(t.h.Text(1303), QStringLiteral("52"));
        QVERIFY(t.h.OkEnabled());
        t.h.Snap("LBAL", "measured");
        QVERIFY(t.h.PressOk());
        QCOMPARE(static_cast<CLBALTestObject &>(*t.h.step).m_strTerminalE, std::string("T1"));
    }

    // The group lists hold one name, or two with the optional second combo.
    void gbalGroupLists()
    {
        Trial t;
        t.sim.Result("1,GBAL,P,0,45,B");
        QVERIFY(t.h.Open("GBAL"));
        fillGBAL(t.h);
        // The dB setting is added to the end of the trial line as -6.0000.
        t.h.Type(1213, "-6");
        QVERIFY(t.h.OkEnabled());
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines().back(),
                 std::string("GBAL,1.0000,1.0000k,M,1,2,5,6,3,4,7,8,-6.0000"));
        // T1 is also chosen as a single in 1445, yet the measurement raises no message.
        t.h.Choose(1027, "T1");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
        // A measurement rewrites the limit edits, as ilosTrial shows for 1300 and 1210, so 40..60
        // is typed again before OK.
        ApplyEntryTexts(t.h, {"1300=40", "1210=60"});
        // P2 in 1027 repeats the single P2 in 1025, so OK is refused with
        // IDS_DLG_FIFTH_PAIR_REPEATS.
        t.h.Choose(1027, "P2");
        t.h.Snap("GBAL", "two-names");
        QVERIFY(!t.h.PressOk());
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_FIFTH_PAIR_REPEATS});
        t.h.messages.Clear();
        t.h.Choose(1026, "T1");
        t.h.Choose(1027, "T2");
        t.h.Click(CTestDialog::kMeasure);
        // Group 1's two names are sent together as "1 6"; the singles are P2 and T1 twice, giving
        // 2,5,5.
        QCOMPARE(t.sim.TrialLines().back(),
                 std::string("GBAL,1.0000,1.0000k,M,1 6,2,5,5,3,4,7,8,-6.0000"));
        ApplyEntryTexts(t.h, {"1300=40", "1210=60"});
        // The next three questions are answered No.
        t.h.messages.Plan({IDNO, IDNO, IDNO});
        QVERIFY(t.h.PressOk());
        const auto &s = static_cast<CGBALTestObject &>(*t.h.step);
        QCOMPARE(s.m_Group1.m_arTerminals, (CStringArray{"P1", "T2"}));
        QCOMPARE(s.m_Group2.m_arTerminals, (CStringArray{"S1"}));
        QCOMPARE(s.m_fDbSetting, -6.0f);

        DialogHarness again;
        QVERIFY(again.Open("GBAL", t.h.StepLine()));
        // Reopening from the saved line restores the second group-1 name in 1027.
        QCOMPARE(again.Control<QComboBox>(1027)->currentText(), QStringLiteral("T2"));
        QVERIFY(again.OkEnabled());
    }

    // A step whose lists are empty opens with the list combos unchosen and
    // waits for a choice.
    void gbalEmptyGroupList()
    {
        DialogHarness h;
        QVERIFY(h.Open("GBAL"));
        fillGBAL(h);
        QVERIFY(h.PressOk());
        auto &s = static_cast<CGBALTestObject &>(*h.step);
        // Group 1's list is emptied and group 2 is given three names directly on the saved step.
        s.m_Group1.m_arTerminals.clear();
        s.m_Group2.m_arTerminals = {"S1", "CORE1", "SCRN1"};
        // No line carries such a step: it is set up in code.
        DialogHarness again;
        // The step is copied from the edited one, and the dialog is opened on it through the
        // factory.
        again.step = std::make_unique<CGBALTestObject>(s);
        again.dialog = CDialogFactory::Create("GBAL");
        QVERIFY(again.dialog->Open(again.doc.get(), again.step.get()));
        // With group 1's list empty, 1444 has no choice and OK stays disabled until one is made.
        QCOMPARE(again.Control<QComboBox>(1444)->currentIndex(), -1);
        QVERIFY(!again.OkEnabled());
        // 1030 shows CORE1, the second name of group 2's list.
        QCOMPARE(again.Control<QComboBox>(1030)->currentText(), QStringLiteral("CORE1"));
        again.Choose(1444, "P1");
        QVERIFY(again.OkEnabled());
    }
};

QTEST_MAIN(BalanceLossDialogTest)
#include "BalanceLossDialogTest.moc"
