// Keywords: TR TRL
// The TR and TRL dialogs on the fixture document, trials against the simulator.
#include "AppContext.h"
#include "DialogHarness.h"
#include "EntryScript.h"
#include "MessageService.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TRLTestObject.h"
#include "TestContainer.h"

#include <QtTest>

namespace {
const std::string kTR = "TR, PN, 2.0000, 1.0000k, M, P1, P2, S1, S2, T1, T2, 0.0000, "
                        "10.000:1.0000, -01.00, 01.00, +, **********";
const std::string kTRL = "TRL, SPN, 2.0000, 1.5000, 1.0000k, M, P1, P2, S1, S2, 0.0000, "
                         "10.000:1.0000, -01.00, 01.00, +, **********";

// Level 2 V, 1 kHz, the pairs P, S (and T for TR).
void fill(DialogHarness &h, bool tr, bool lastTerminal = true)
{
    // Values are always typed before the click that follows them. A new step built through fill
    // therefore ends with level 2, frequency 1 and the terminal combos set.
    h.Type(CTesselCommonDialog::kLevelEdit, "2");
    h.Click(1076);
    h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
    h.Click(1084);
    // The six combos pair with the six names by index. TR uses all six from index 0. TRL starts at
    // index 2 but takes its names from index 0, so 1206, 1207, 1070 and 1074 get P1, P2, S1 and
    // S2. With lastTerminal false the loop stops before index 5 and leaves 1074 empty, so a test
    // can choose it and watch OK become enabled.
    const int combos[] = {1080, 1094, 1206, 1207, 1070, 1074};
    const char *names[] = {"P1", "P2", "S1", "S2", "T1", "T2"};
    for (int i = tr ? 0 : 2; i < (lastTerminal ? 6 : 5); ++i)
        h.Choose(combos[i], names[tr ? i : i - 2]);
}

// Reads the text of each control, in the order given, into one list so that several entries are
// compared in a single QCOMPARE.
QStringList texts(DialogHarness &h, std::initializer_list<int> ids)
{
    QStringList out;
    for (int id : ids)
        out << h.Text(id);
    return out;
}
} // namespace

class TurnsRatioDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // One row per keyword. The keyword decides whether fill sets the T pair and whether the
    // automatic second level is expected to be checked.
    void newStepOpensInTypeP_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("TR") << "TR";
        QTest::newRow("TRL") << "TRL";
    }
    void newStepOpensInTypeP()
    {
        QFETCH(QString, keyword);
        const bool tr = keyword == "TR";
        DialogHarness h;
        // Opening without a line makes a new step, whose defaults the following checks pin down.
        QVERIFY(h.Open(keyword.toStdString()));
        QVERIFY(h.IsChecked(1263));
        QVERIFY(h.IsShown(1095) && !h.IsShown(1281));
        // All four ratio entries start at 0, and 1095 shows while 1281 is hidden.
        QCOMPARE(texts(h, {1095, 1091, 1096, 1092}), (QStringList{"0", "0", "0", "0"}));
        QVERIFY(h.IsChecked(1104) && h.IsChecked(1032));
        if (!tr)
            QVERIFY(h.IsChecked(1370)); // automatic second level
        // OK stays disabled while the ratio, the level and the terminals are still unset.
        QVERIFY(!h.OkEnabled());
        h.Snap(keyword, "new");
        // The two ratio entries are set to 10 and 1 before fill, so after fill the only thing left
        // unset is the last terminal.
        ApplyEntryTexts(h, {"1095=10", "1091=1"});
        fill(h, tr, false);
        QVERIFY(!h.OkEnabled()); // the last terminal unchosen
        h.Choose(1074, tr ? "T2" : "S2");
        QVERIFY(h.OkEnabled());
        // The level still 0 fails first.
        h.Type(CTesselCommonDialog::kLevelEdit, "0");
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_LEVEL_VOLTAGE_RANGE});
        QCOMPARE(h.FocusId(), CTesselCommonDialog::kLevelEdit);
        // Clearing the recorded messages makes the later empty check judge only the second OK.
        h.messages.Clear();
        h.Type(CTesselCommonDialog::kLevelEdit, "2");
        // The tolerances 1 and 1 are written as -01.00 and 01.00. 1102, given with no text, is the
        // control that loading kTR also leaves checked, and it gives the + in the saved line.
        ApplyEntryTexts(h, {"1096=1", "1092=1", "1102="});
        QVERIFY(h.PressOk());
        QVERIFY(h.messages.Ids().empty());
        // A new TRL step keeps the automatic second level checked, so it saves APN with no second
        // level field, unlike kTRL with its SPN and 1.5000.
        const std::string expected = tr ? kTR
                                        : "TRL, APN, 2.0000, 1.0000k, M, P1, P2, S1, S2, 0.0000, "
                                          "10.000:1.0000, -01.00, 01.00, +, **********";
        QCOMPARE(h.StepLine(), expected);
        // Round trip: a fresh object of the same keyword must parse the saved line and pass the
        // limit check against the document's container.
        const auto again = CTestContainer::CreateTestObject(keyword.toStdString());
        QVERIFY(again->ReadLine(h.StepLine()));
        QVERIFY(again->CheckLimits(&h.doc->m_TestContainer));
    }

    void existingStepLoadsAndCancelLeavesIt_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("line");
        QTest::newRow("TR") << "TR" << QString::fromStdString(kTR);
        QTest::newRow("TRL") << "TRL" << QString::fromStdString(kTRL);
    }
    void existingStepLoadsAndCancelLeavesIt()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, line);
        DialogHarness h;
        // Opening with a line loads that step, and OK is enabled at once because every entry is
        // filled from it.
        QVERIFY(h.Open(keyword.toStdString(), line.toStdString()));
        QVERIFY(h.OkEnabled());
        // The level 2.0000 shows as 2, and the ratio 10.000:1.0000 shows as 10 and 1, with
        // trailing zeros dropped.
        QCOMPARE(texts(h, {1054, 1095, 1091}), (QStringList{"2", "10", "1"}));
        QVERIFY(h.IsChecked(1102));
        if (keyword == "TRL") {
            QCOMPARE(h.Text(1367), QStringLiteral("1.5"));
            QVERIFY(h.IsChecked(1369));
        }
        h.Snap(keyword, "existing");
        // The type switch and the new level must not reach the step before OK, so Cancel leaves
        // the stored line exactly as given.
        h.Click(1273);
        h.Type(CTesselCommonDialog::kLevelEdit, "3");
        QVERIFY(h.PressCancel());
        QCOMPARE(QString::fromStdString(h.StepLine()), line);
    }

    void typeSwitchConvertsTheEntries()
    {
        DialogHarness h;
        QVERIFY(h.Open("TR", kTR));
        // Switching from the loaded 10:1 with -1 and +1 tolerances hides 1095 and shows the turns
        // entries. Those entries are filled with 10, 0.05, 1 and 0.005, converted from the ratio
        // entries.
        h.Click(1273);
        QVERIFY(!h.IsShown(1095) && h.IsShown(1281) && h.IsShown(1280));
        QCOMPARE(texts(h, {1281, 1279, 1210, 1280}), (QStringList{"10", "0.05", "1", "0.005"}));
        QVERIFY(h.OkEnabled());
        h.Snap("TR", "type-T");
        h.Click(1273); // the type already chosen: nothing changes
        QCOMPARE(texts(h, {1281, 1279, 1210, 1280}), (QStringList{"10", "0.05", "1", "0.005"}));
        QVERIFY(h.PressOk());
        // Type T saves as TN with the four turns values in engineering form: 0.05 becomes 50.000m
        // and 0.005 becomes 5.0000m.
        QCOMPARE(h.StepLine(),
                 std::string("TR, TN, 2.0000, 1.0000k, M, P1, P2, S1, S2, T1, T2, 0.0000, "
                             "10.000, 50.000m, 1.0000, 5.0000m, +, **********"));
        // A second dialog reopens the T line and switches back with 1263. The conversion gives the
        // original 10, 1, 1 and 1 with no message, so for these values the two conversions undo
        // each other.
        DialogHarness back;
        QVERIFY(back.Open("TR", h.StepLine()));
        back.Click(1263);
        QCOMPARE(texts(back, {1095, 1091, 1096, 1092}), (QStringList{"10", "1", "1", "1"}));
        QVERIFY(back.messages.Ids().empty());
    }

    void unusableValuesAreZeroedOnASwitch_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("message");
        // N2 alone at 0 makes the conversion fail with an error message, while all four at 0 is
        // taken silently. Both rows end in the same zeroed state.
        QTest::newRow("N2 of 0") << QStringList{"1091=0"} << true;
        QTest::newRow("all four 0") << QStringList{"1095=0", "1091=0", "1096=0", "1092=0"} << false;
    }
    void unusableValuesAreZeroedOnASwitch()
    {
        QFETCH(QStringList, edits);
        QFETCH(bool, message);
        DialogHarness h;
        QVERIFY(h.Open("TR", kTR));
        ApplyEntryTexts(h, edits);
        // The switch happens in both rows: 1273 becomes checked and every turns entry is set to 0
        // instead of a converted value.
        h.Click(1273);
        QCOMPARE(h.messages.Ids().size(), size_t(message ? 1 : 0));
        if (message) {
            QCOMPARE(h.messages.Ids().front(), IDS_DLG_LIMIT_CONVERSION_FAILED);
            QCOMPARE(h.messages.Messages().front().icon, MsgIcon::Error);
        }
        QVERIFY(h.IsChecked(1273));
        QCOMPARE(texts(h, {1281, 1279, 1210, 1280}), (QStringList{"0", "0", "0", "0"}));
        QVERIFY(!h.OkEnabled()); // the counts wait for an entry
        // Switching back also yields 0 for the first two entries, so the zeros carry across in
        // both directions.
        h.Click(1263);
        QCOMPARE(texts(h, {1095, 1091}), (QStringList{"0", "0"}));
    }

    void eachCheckShowsItsMessage_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // Each row is one refused OK: the edits, the message expected and the control that then
        // holds focus. A focus of 0 marks the row whose message and focus are not compared; there
        // only the count of one message is checked.
        QTest::newRow("frequency")
            << "TR" << QStringList{"1082=5", "1085="} << IDS_DLG_FREQUENCY_RANGE << 1082;
        QTest::newRow("offset") << "TR" << QStringList{"1416=", "1529=2e5"} << IDS_DLG_OFFSET_RANGE
                                << 1529;
        QTest::newRow("ratio number 0")
            << "TR" << QStringList{"1095=0"} << IDS_DLG_RATIO_NUMBER_RANGE << 1095;
        QTest::newRow("tolerance above 99.99")
            << "TR" << QStringList{"1092=100"} << IDS_DLG_ENTER_NUMBER_BETWEEN << 1092;
        QTest::newRow("turns count")
            << "TR" << QStringList{"1273=", "1210=2e5"} << IDS_DLG_TURNS_RANGE << 1210;
        QTest::newRow("turns tolerance")
            << "TR" << QStringList{"1273=", "1279=2000"} << IDS_DLG_TURNS_TOLERANCE_RANGE << 1279;
        // A TRL ratio of 200:1 is refused with the quotient message; a later test shows 50:1
        // passing for TRL.
        QTest::newRow("TRL 200:1")
            << "TRL" << QStringList{"1095=200"} << IDS_DLG_QUOTIENT_RANGE << 1095;
        QTest::newRow("TRL second level")
            << "TRL" << QStringList{"1367=6"} << IDS_DLG_LEVEL_VOLTAGE_RANGE << 1367;
        // No edits here: the test itself chooses P1 for 1094.
        QTest::newRow("TR terminals") << "TR" << QStringList{} << IDS_DLG_FIRST_PAIR_SAME << 0;
    }
    void eachCheckShowsItsMessage()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        const std::string line = keyword == "TR" ? kTR : kTRL;
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString(), line));
        ApplyEntryTexts(h, edits);
        // An empty edits list stands only for the terminals row.
        if (edits.isEmpty())
            h.Choose(1094, "P1");
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids().size(), size_t(1));
        if (focus != 0) {
            QCOMPARE(h.messages.Ids(), std::vector<int>{message});
            QCOMPARE(h.FocusId(), focus);
        }
        // A refused OK never writes the step, so its line stays the one opened.
        QCOMPARE(h.StepLine(), line);
    }

    // A ratio the program file can carry only a thousand times larger is
    // refused on OK when that would leave the ratio numbers' range.
    void ratioTheLineCannotCarryIsRefused()
    {
        DialogHarness h;
        // The pair set on the document's limits before Open is what the OK check uses. With it,
        // the 0.012345:0.012345 entries are refused and the step keeps kTR.
        h.doc->m_TestContainer.m_Limits.SetPair(51, 1e-4f, 1.0f);
        QVERIFY(h.Open("TR", kTR));
        ApplyEntryTexts(h, {"1095=0.012345", "1091=0.012345"});
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_RATIO_NOT_STORABLE});
        QCOMPARE(h.StepLine(), kTR);
    }

    void trlFiftyToOnePassesAndAutomaticKeepsTheSecondLevel()
    {
        DialogHarness h;
        QVERIFY(h.Open("TRL", kTRL));
        h.Type(1095, "50");
        // Clicking 1371 leaves 1370 checked and the 1367 edit showing 0. OK still passes, and the
        // saved object keeps m_bOneVoltage together with the 1.5 it loaded, writing APN.
        h.Click(1371);
        QVERIFY(h.IsChecked(1370));
        QCOMPARE(h.Text(1367), QStringLiteral("0"));
        QVERIFY(h.PressOk());
        const auto &s = static_cast<const CTRLTestObject &>(*h.step);
        QVERIFY(s.m_bOneVoltage);
        QCOMPARE(s.m_fVoltage2, 1.5f);
        QCOMPARE(h.StepLine().substr(0, 9), std::string("TRL, APN,"));
    }

    void typingASecondLevelGivesIt()
    {
        DialogHarness h;
        QVERIFY(h.Open("TRL"));
        QVERIFY(h.IsChecked(1370));
        // Typing into 1367, even only a minus sign, checks 1368 and moves the choice off 1370.
        h.Type(1367, "-");
        QVERIFY(h.IsChecked(1368));
        fill(h, false);
        ApplyEntryTexts(h, {"1095=10", "1091=1"});
        // With 1367 holding only '-', OK stays disabled although every other entry is set.
        QVERIFY(!h.OkEnabled());
        h.Type(1367, "500");
        QVERIFY(h.OkEnabled());
        QVERIFY(h.PressOk());
        // 500 typed into 1367 is stored as 0.5 in m_fVoltage2.
        QCOMPARE(static_cast<const CTRLTestObject &>(*h.step).m_fVoltage2, 0.5f);
    }

    void trTrial_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("shown"); // 1054, 1082, then the limit entries
        // Each row gives the edits, the simulator's reading, the one trial line the dialog must
        // send, and the four texts shown afterwards. Here level and frequency are 0, so both go
        // out as *. The dialog then shows the simulator's conditions 1.5 and 2500 as 1.5 and 2.5,
        // and the reading 12.5 as the ratio 12.5:1.
        QTest::newRow("level and frequency 0, type P")
            << QStringList{"1054=0", "1082=0"} << "1,TR,P,0,12.5,-"
            << "TR,*,*,M,1,2,3,4,5,6" << QStringList{"1.5", "2.5", "12.5", "1"};
        // 1273, given with no text, switches to type T. The given level and frequency are sent as
        // stored, and the reading 12.5 then shows as 25 over 2 in the turns entries.
        QTest::newRow("given, type T")
            << QStringList{"1273="} << "1,TR,P,0,12.5,+"
            << "TR,2.0000,1.0000k,M,1,2,3,4,5,6" << QStringList{"2", "1", "25", "2"};
        // With the offset turned on and set to -1, a reading of -3 shows as the ratio 4:1.
        QTest::newRow("negative reading with an offset")
            << QStringList{"1416=", "1529=-1"} << "1,TR,P,0,-3,+"
            << "TR,2.0000,1.0000k,M,1,2,3,4,5,6" << QStringList{"2", "1", "4", "1"};
    }
    void trTrial()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, result);
        QFETCH(QString, line);
        QFETCH(QStringList, shown);
        DialogHarness h;
        SimSession sim;
        TheApp().m_bMeasureCompensation = false;
        // The simulator answers the trial with this reading and these conditions.
        sim.Result(result.toStdString(), "1.5, 2500, 0.002");
        QVERIFY(h.Open("TR", kTR));
        ApplyEntryTexts(h, edits);
        h.Click(CTestDialog::kMeasure);
        QVERIFY(h.messages.Ids().empty());
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{line.toStdString()});
        // The shown entries are read from the turns edits when the trial ended in type T, and from
        // the ratio edits otherwise.
        const bool turns = h.IsChecked(1273);
        QCOMPARE(texts(h, {1054, 1082, turns ? 1281 : 1095, turns ? 1210 : 1091}), shown);
        // 1103 is expected checked exactly when the reading ends in '-', which only the first
        // row's reading does.
        QCOMPARE(h.IsChecked(1103), result.endsWith('-'));
        QVERIFY(h.OkEnabled());
    }

    void trFrequencyZeroWithALevelIsNotSent()
    {
        DialogHarness h;
        SimSession sim;
        QVERIFY(h.Open("TR", kTR));
        // A frequency of 0 with a given level is refused before anything is sent. In the first
        // trial row, 0 for both level and frequency is sent as * instead.
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_FREQUENCY_NEEDED});
        QVERIFY(sim.TrialLines().empty());
    }

    void trlSecondLevelZeroIsAskedForAfterwards()
    {
        DialogHarness h;
        SimSession sim;
        TheApp().m_bMeasureCompensation = false;
        sim.Result("1,TRL,P,0,10,+", "1.5, 2500, 0.002");
        sim.sim.SetRequestedConditions("0.75, 1000, 0.001");
        QVERIFY(h.Open("TRL", kTRL));
        // A second level of 0 goes out as * in the S line, between the level and the frequency.
        h.Type(1367, "0");
        h.Click(CTestDialog::kMeasure);
        QVERIFY(h.messages.Ids().empty());
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"TRL,S,2.0000,*,1.0000k,M,1,2,3,4"});
        // The next conditions request, after the measurement's own.
        const std::vector<std::string> received = sim.sim.ReceivedLines();
        QVERIFY(!received.empty());
        const std::string &last = received.back();
        QVERIFY2(last.rfind("E_RQ_COND", 0) == 0 && last != "E_RQ_COND_A", last.c_str());
        // The requested conditions' 0.75 is shown as 750 with 1368 checked, while the first level
        // stays at the 2 the step had.
        QCOMPARE(h.Text(1367), QStringLiteral("750"));
        QVERIFY(h.IsChecked(1368));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("2"));
        h.Snap("TRL", "measured");
    }

    void trlTrialRefusals_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("message");
        // Each row is refused with its message before any line reaches the simulator.
        QTest::newRow("second level without a level")
            << QStringList{"1054=0", "1367=1", "1369="} << IDS_DLG_SECOND_LEVEL_NEEDS_LEVEL;
        QTest::newRow("frequency 0 with a level")
            << QStringList{"1082=0"} << IDS_DLG_FREQUENCY_NEEDED;
    }
    void trlTrialRefusals()
    {
        QFETCH(QStringList, edits);
        QFETCH(int, message);
        DialogHarness h;
        SimSession sim;
        QVERIFY(h.Open("TRL", kTRL));
        ApplyEntryTexts(h, edits);
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QVERIFY(sim.TrialLines().empty());
    }

    // Over range with a given level: on Yes the level (and a given second
    // level) goes to the instrument's choice, and what it chose comes back.
    void overRangeRepeatsWithTheInstrumentsLevel_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("TR") << "TR"
                            << QStringList{"TR,2.0000,1.0000k,M,1,2,3,4,5,6",
                                           "TR,*,1.0000k,M,1,2,3,4,5,6"};
        QTest::newRow("TRL") << "TRL"
                             << QStringList{"TRL,S,2.0000,1.5000,1.0000k,M,1,2,3,4",
                                            "TRL,S,*,*,1.0000k,M,1,2,3,4"};
    }
    void overRangeRepeatsWithTheInstrumentsLevel()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, lines);
        DialogHarness h;
        SimSession sim;
        TheApp().m_bMeasureCompensation = false;
        // The queued reading answers the first trial, which is sent with the given levels. The
        // Result reading answers the repeat, and its 0.25 condition becomes the 250 shown
        // afterwards.
        sim.sim.QueueMeasurements({"1,TR,P,32,0,+"});
        sim.Result("1,TR,P,0,4,+", "0.25, 1000, 0.001");
        QVERIFY(h.Open(keyword.toStdString(), keyword == "TR" ? kTR : kTRL));
        // The planned Yes answers the auto-level question, so the repeat is sent with * in place
        // of each given level.
        h.messages.Plan({IDYES});
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_ASK_AUTO_LEVEL});
        std::vector<std::string> expected;
        for (const QString &line : lines)
            expected.push_back(line.toStdString());
        QCOMPARE(sim.TrialLines(), expected);
        // The level shows 250 with 1075 checked, and the ratio 4:1 comes from the repeat's
        // reading.
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("250"));
        QVERIFY(h.IsChecked(1075));
        QCOMPARE(texts(h, {1095, 1091}), (QStringList{"4", "1"}));
        if (keyword == "TRL")
            QCOMPARE(h.Text(1367), QStringLiteral("250"));
    }

    void trlAutomaticTrialLine()
    {
        DialogHarness h;
        SimSession sim;
        TheApp().m_bMeasureCompensation = false;
        sim.Result("1,TRL,P,0,10,+");
        QVERIFY(h.Open("TRL", kTRL));
        // With 1371 clicked, the trial line carries A and a single level instead of S with two.
        h.Click(1371);
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"TRL,A,2.0000,1.0000k,M,1,2,3,4"});
    }
};

// QTEST_MAIN builds the application and runs each private slot, running a slot once per row of its
// _data partner.
QTEST_MAIN(TurnsRatioDialogTest)
#include "TurnsRatioDialogTest.moc"
