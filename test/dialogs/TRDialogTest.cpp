// Keywords: TR
// The TR dialog on the fixture document, trials against the simulator.
#include "DialogChecks.h"
#include "QtTestMain.h"
#include "TurnsRatioTesting.h"

// Qt Test runs each private slot as one test; a slot ending in _data fills the rows that QFETCH
// reads in the slot of the same name, and that slot then runs once per row.
class TRDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // The turnsratiotest helpers are shared with the other ratio dialogs, so only the keyword
    // differs here.
    void newStepOpensInTypeP() { turnsratiotest::NewStepOpensInTypeP("TR"); }

    void existingStepLoadsAndCancelLeavesIt()
    {
        // kTR is the fixture's stored TR step line, the same line the other tests below open.
        turnsratiotest::ExistingStepLoadsAndCancelLeavesIt(
            "TR", QString::fromStdString(turnsratiotest::kTR));
    }

    void typeSwitchConvertsTheEntries()
    {
        using namespace turnsratiotest;
        DialogHarness h;
        QVERIFY(h.Open("TR", kTR));
        // Switching from the ratio type to the turns type hides the ratio numbers and shows both
        // turns counts with their tolerances, filled from the step's ratio entries.
        h.Click(R::kTypeTurns);
        QVERIFY(!h.IsShown(R::kN1) && h.IsShown(R::kTurns1) && h.IsShown(R::kTolerance2));
        QCOMPARE(texts(h, {R::kTurns1, R::kTolerance1, R::kTurns2, R::kTolerance2}),
                 (QStringList{"10", "0.05", "1", "0.005"}));
        QVERIFY(h.OkEnabled());
        h.Snap("TR", "type-T");
        h.Click(R::kTypeTurns); // the type already chosen: nothing changes
        QCOMPARE(texts(h, {R::kTurns1, R::kTolerance1, R::kTurns2, R::kTolerance2}),
                 (QStringList{"10", "0.05", "1", "0.005"}));
        QVERIFY(h.PressOk());
        // The saved line carries the turns entries in engineering notation: TN in the type field,
        // then 10.000 and 50.000m (0.05) for the first count and 1.0000 and 5.0000m (0.005) for
        // the second.
        QCOMPARE(h.StepLine(),
                 std::string("TR, TN, 2.0000, 1.0000k, M, P1, P2, S1, S2, T1, T2, 0.0000, "
                             "10.000, 50.000m, 1.0000, 5.0000m, +, **********"));
        // A second harness opens the line just saved and switches back, so the conversion is
        // checked in the other direction: N1 10, N2 1, and tolerances 1 and 1.
        DialogHarness back;
        QVERIFY(back.Open("TR", h.StepLine()));
        back.Click(R::kTypeRatio);
        QCOMPARE(texts(back, {R::kN1, R::kN2, R::kMinus, R::kPlus}),
                 (QStringList{"10", "1", "1", "1"}));
        // Neither switch may raise a message.
        QVERIFY(back.messages.Ids().empty());
    }

    // The message column says whether the switch must report a failed conversion. N2 alone at zero
    // reports one, all four entries at zero switch silently, and in both cases the turns entries
    // come out as zeros.
    void unusableValuesAreZeroedOnASwitch_data()
    {
        using namespace turnsratiotest;
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<bool>("message");
        QTest::newRow("N2 of 0") << Entries{{R::kN2, "0"}} << true;
        QTest::newRow("all four 0")
            << Entries{{R::kN1, "0"}, {R::kN2, "0"}, {R::kMinus, "0"}, {R::kPlus, "0"}} << false;
    }

    void unusableValuesAreZeroedOnASwitch()
    {
        using namespace turnsratiotest;
        QFETCH(Entries, edits);
        QFETCH(bool, message);
        DialogHarness h;
        QVERIFY(h.Open("TR", kTR));
        ApplyEntries(h, edits);
        h.Click(R::kTypeTurns);
        // The cast to size_t matches the type of messages.Ids().size(), so the comparison expects
        // exactly one message or none.
        QCOMPARE(h.messages.Ids().size(), size_t(message ? 1 : 0));
        if (message) {
            QCOMPARE(h.messages.Ids().front(), IDS_DLG_LIMIT_CONVERSION_FAILED);
            QCOMPARE(h.messages.Messages().front().icon, MsgIcon::Error);
        }
        QVERIFY(h.IsChecked(R::kTypeTurns));
        QCOMPARE(texts(h, {R::kTurns1, R::kTolerance1, R::kTurns2, R::kTolerance2}),
                 (QStringList{"0", "0", "0", "0"}));
        QVERIFY(!h.OkEnabled()); // the counts wait for an entry
        // Switching back does not bring the edited values back: the zeros carry over to N1 and N2.
        h.Click(R::kTypeRatio);
        QCOMPARE(texts(h, {R::kN1, R::kN2}), (QStringList{"0", "0"}));
    }

    // Each row gives the keyword, the entries to apply, the expected message id and the id of the
    // control that must take focus.
    void eachCheckShowsItsMessage_data()
    {
        using namespace turnsratiotest;
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // Frequency 5 with the megahertz unit chosen trips the frequency range. The offset row
        // ticks the offset box before entering 2e5.
        QTest::newRow("frequency")
            << "TR" << Entries{{R::kFrequencyEdit, "5"}, {R::kFrequencyMegahertz}}
            << IDS_DLG_FREQUENCY_RANGE << R::kFrequencyEdit;
        QTest::newRow("offset") << "TR" << Entries{{R::kOffsetCheck}, {R::kOffsetEdit, "2e5"}}
                                << IDS_DLG_OFFSET_RANGE << R::kOffsetEdit;
        QTest::newRow("ratio number 0")
            << "TR" << Entries{{R::kN1, "0"}} << IDS_DLG_RATIO_NUMBER_RANGE << R::kN1;
        QTest::newRow("tolerance above 99.99")
            << "TR" << Entries{{R::kPlus, "100"}} << IDS_DLG_ENTER_NUMBER_BETWEEN << R::kPlus;
        QTest::newRow("turns count") << "TR" << Entries{{R::kTypeTurns}, {R::kTurns2, "2e5"}}
                                     << IDS_DLG_TURNS_RANGE << R::kTurns2;
        QTest::newRow("turns tolerance")
            << "TR" << Entries{{R::kTypeTurns}, {R::kTolerance1, "2000"}}
            << IDS_DLG_TURNS_TOLERANCE_RANGE << R::kTolerance1;
        // No entries are applied here, so the first-pair message comes from the step as loaded,
        // with focus 0.
        QTest::newRow("TR terminals") << "TR" << Entries{} << IDS_DLG_FIRST_PAIR_SAME << 0;
    }

    void eachCheckShowsItsMessage()
    {
        QFETCH(QString, keyword);
        QFETCH(Entries, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        turnsratiotest::EachCheckShowsItsMessage(keyword, edits, message, focus);
    }

    // A ratio the program file can carry only a thousand times larger is
    // refused on OK when that would leave the ratio numbers' range.
    void ratioTheLineCannotCarryIsRefused()
    {
        using namespace turnsratiotest;
        DialogHarness h;
        // The container's limit pair 51 is set to 1e-4 and 1.0 before Open, so the dialog sees
        // those limits from the start.
        h.doc->m_TestContainer.m_Limits.SetPair(51, 1e-4f, 1.0f);
        QVERIFY(h.Open("TR", kTR));
        ApplyEntries(h, {{R::kN1, "0.012345"}, {R::kN2, "0.012345"}});
        // OK must be refused with IDS_DLG_RATIO_NOT_STORABLE and focus -1, and the step line must
        // stay kTR.
        dialogchecks::expectRefused(h, IDS_DLG_RATIO_NOT_STORABLE, -1, kTR);
    }

    // The rows give the entries, the result line the simulator returns, the one trial line the
    // dialog must send, and the texts the entries show afterwards.
    void trTrial_data()
    {
        using namespace turnsratiotest;
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>(
            "shown"); // R::kLevelEdit, R::kFrequencyEdit, then the limit entries
        // With level and frequency at 0, the trial sends "*" in their places. Afterwards the
        // entries show the instrument's conditions: level 1.5, and frequency 2500 shown as 2.5.
        QTest::newRow("level and frequency 0, type P")
            << Entries{{R::kLevelEdit, "0"}, {R::kFrequencyEdit, "0"}} << "1,TR,P,0,12.5,-"
            << "TR,*,*,M,1,2,3,4,5,6" << QStringList{"1.5", "2.5", "12.5", "1"};
        // The same 12.5 reading shows as N1 12.5 and N2 1 in type P, but as turns 25 and 2 once
        // the turns type is chosen.
        QTest::newRow("given, type T")
            << Entries{{R::kTypeTurns}} << "1,TR,P,0,12.5,+"
            << "TR,2.0000,1.0000k,M,1,2,3,4,5,6" << QStringList{"2", "1", "25", "2"};
        // With the offset box ticked and -1 entered, a reading of -3 shows as 4 in the first
        // count.
        QTest::newRow("negative reading with an offset")
            << Entries{{R::kOffsetCheck}, {R::kOffsetEdit, "-1"}} << "1,TR,P,0,-3,+"
            << "TR,2.0000,1.0000k,M,1,2,3,4,5,6" << QStringList{"2", "1", "4", "1"};
    }

    void trTrial()
    {
        using namespace turnsratiotest;
        QFETCH(Entries, edits);
        QFETCH(QString, result);
        QFETCH(QString, line);
        QFETCH(QStringList, shown);
        DialogHarness h;
        SimSession sim;
        // Compensation measurement is turned off on the shared application object before the trial
        // runs.
        TheApp().m_bMeasureCompensation = false;
        // The simulator is loaded with the result line and the conditions line it will report
        // back.
        sim.Result(result.toStdString(), "1.5, 2500, 0.002");
        QVERIFY(h.Open("TR", kTR));
        ApplyEntries(h, edits);
        // Measure must send the trial without raising any message, and exactly one trial line may
        // go out.
        h.Click(CTestDialog::kMeasure);
        QVERIFY(h.messages.Ids().empty());
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{line.toStdString()});
        // The turns type is read from the turns entries and type P from N1 and N2, so one shown
        // list serves every row.
        const bool turns = h.IsChecked(R::kTypeTurns);
        QCOMPARE(texts(h,
                       {R::kLevelEdit,
                        R::kFrequencyEdit,
                        turns ? R::kTurns1 : R::kN1,
                        turns ? R::kTurns2 : R::kN2}),
                 shown);
        // The minus polarity radio follows the result's last field: it is checked exactly when the
        // line ends in '-'.
        QCOMPARE(h.IsChecked(R::kPolarityMinus), result.endsWith('-'));
        QVERIFY(h.OkEnabled());
    }

    // Frequency 0 while the step's level is still set is refused with IDS_DLG_FREQUENCY_NEEDED
    // before any trial line reaches the simulator.
    void trFrequencyZeroWithALevelIsNotSent()
    {
        DialogHarness h;
        SimSession sim;
        QVERIFY(h.Open("TR", turnsratiotest::kTR));
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(CTestDialog::kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_FREQUENCY_NEEDED});
        QVERIFY(sim.TrialLines().empty());
    }

    // Over range with a given level: on Yes the level (and a given second
    // level) goes to the instrument's choice, and what it chose comes back.
    void overRangeRepeatsWithTheInstrumentsLevel()
    {
        // The first trial carries the step's level, 2.0000. The repeat carries "*" where the level
        // stood.
        turnsratiotest::OverRangeRepeatsWithTheInstrumentsLevel(
            "TR", QStringList{"TR,2.0000,1.0000k,M,1,2,3,4,5,6", "TR,*,1.0000k,M,1,2,3,4,5,6"});
    }
};

TESSEL_QTEST_MAIN(TRDialogTest)
#include "TRDialogTest.moc"
