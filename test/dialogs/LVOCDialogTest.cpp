// Keywords: LVOC
// The LVOC parameter dialog on the fixture document, its trial measurement
// against the instrument simulator and the KMe's questions.
#include "LVOCDialog.h"
#include "DialogChecks.h"
#include "LVOCTestObject.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "SignalDialogTesting.h"
#include "StringIds.h"
#include "TesterModels.h"

#include <QtTest>

namespace lvocdialogtest {
using namespace signaltest;
using D = CLVOCDialog;

// 1 V, 1 kHz, P1-P2 driven, S1-S2 measured, 1..2 V.
void fill(DialogHarness &h)
{
    // Drives the LVOC dialog through DialogHarness. fill enters a complete step; the tests then
    // switch limit mode, voltage type or tester model, press OK, and read the stored test object
    // or compare the step line. Model sets the tester type on TheApp for one test and puts the old
    // type back when it goes out of scope, so later tests see the model they started with. The
    // trial test uses Trial, which pairs a harness with the instrument simulator.
    ApplyEntries(h,
                 {{D::kLevelEdit, "1"},
                  {D::kFrequencyEdit, "1000"},
                  {D::kLowerEdit, "1", D::kLowerVolts},
                  {D::kUpperEdit, "2", D::kUpperVolts}});
    // The driven pair P1-P2 and the measured pair S1-S2 go out as 1,2 and 3,4 in the trial line.
    h.Choose(D::kDrivenHigh, "P1");
    h.Choose(D::kDrivenLow, "P2");
    h.Choose(D::kMeasuredHigh, "S1");
    h.Choose(D::kMeasuredLow, "S2");
}

// Restores the tester model after a test that changes it.
struct Model
{
    // saved is taken in the initializer before the body overwrites the type, so the destructor
    // restores the value that was there on entry.
    explicit Model(std::string_view type)
        : saved(TheApp().m_strTesterType)
    {
        TheApp().m_strTesterType = type;
    }
    ~Model() { TheApp().m_strTesterType = saved; }
    std::string saved;
};
} // namespace lvocdialogtest

class LVOCDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepOkAndCancel()
    {
        using namespace lvocdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("LVOC"));
        // A new step opens in lower-upper mode with type A, any polarity and medium speed, and OK
        // stays off until fill runs.
        QVERIFY(h.IsChecked(D::kModeLowerUpper) && h.IsChecked(D::kTypeA)
                && h.IsChecked(D::kPolarityAny) && h.IsChecked(D::kSpeedMedium));
        QVERIFY(!h.OkEnabled());
        h.Snap("LVOC", "new");
        fill(h);
        QVERIFY(h.OkEnabled());
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "50"); // mV
        h.Snap("LVOC", "mode-V");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CLVOCTestObject &>(*h.step);
        QCOMPARE(s.m_fLowerLimit, 1.0f);
        QCOMPARE(s.m_fUpperLimit, 2.0f);
        // Any polarity is stored as X, and the 50 typed in the offset edit is stored as 0.05.
        QCOMPARE(s.m_cPolarity, 'X');
        QCOMPARE(s.m_fUserOffset, 0.05f);
        QCOMPARE(signaltest::Rewritten("LVOC", h.StepLine()), h.StepLine());
        DialogHarness again;
        QVERIFY(again.Open("LVOC", h.StepLine()));
        QCOMPARE(again.Text(CTesselCommonDialog::kOffsetEdit), QStringLiteral("50"));
        again.Click(D::kModePercent);
        again.Click(D::kTypeD);
        QVERIFY(again.PressCancel());
        // The reopened step shows the offset as 50 again, and Cancel after changing mode and type
        // leaves the line as OK wrote it.
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    // Each mode stores its own fields and zeroes the others.
    void modes_data()
    {
        using namespace lvocdialogtest;
        QTest::addColumn<int>("mode");
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<char>("letter");
        // Each row lists the five stored values in this order, so a zero marks a field that the
        // mode does not use.
        QTest::addColumn<QList<float>>("stored"); // lower, upper, nominal, minus, plus
        // 500 with kNominalUnits is stored as 0.5, and 300 with kLowerUnits as 0.3.
        QTest::newRow("P") << D::kModePercent
                           << Entries{{D::kNominalEdit, "500", D::kNominalUnits},
                                      {D::kMinusEdit, "5"},
                                      {D::kPlusEdit, "10"}}
                           << 'P' << QList<float>{0, 0, 0.5f, 5, 10};
        QTest::newRow("G") << D::kModeLowerOnly << Entries{{D::kLowerEdit, "300", D::kLowerUnits}}
                           << 'G' << QList<float>{0.3f, 0, 0, 0, 0};
        QTest::newRow("L") << D::kModeUpperOnly << Entries{{D::kUpperEdit, "3", D::kUpperVolts}}
                           << 'L' << QList<float>{0, 3, 0, 0, 0};
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(Entries, edits);
        QFETCH(char, letter);
        QFETCH(QList<float>, stored);
        DialogHarness h;
        QVERIFY(h.Open("LVOC"));
        lvocdialogtest::fill(h);
        h.Click(mode);
        ApplyEntries(h, edits);
        h.Snap("LVOC", QStringLiteral("mode-") + QLatin1Char(letter));
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CLVOCTestObject &>(*h.step);
        QCOMPARE(s.m_cLimitMode, letter);
        QCOMPARE((QList<float>{s.m_fLowerLimit,
                               s.m_fUpperLimit,
                               s.m_fNominal,
                               s.m_fMinusTolerance,
                               s.m_fPlusTolerance}),
                 stored);
        // The test expects Rewritten to return the line unchanged for each mode.
        QCOMPARE(signaltest::Rewritten("LVOC", h.StepLine()), h.StepLine());
    }

    void checksOfOk_data()
    {
        using namespace lvocdialogtest;
        QTest::addColumn<Entries>("edits");
        // A click of 0 means no extra button. The type D row clicks kTypeD, so its 1 kV upper
        // limit is refused with IDS_DCVB_LIMIT_RANGE instead of IDS_ACVB_LIMIT_RANGE.
        QTest::addColumn<int>("click");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("level") << Entries{{D::kLevelEdit, "6"}} << 0 << IDS_DLG_LEVEL_VOLTAGE_RANGE
                               << D::kLevelEdit;
        QTest::newRow("frequency") << Entries{{D::kFrequencyEdit, "10"}} << 0
                                   << IDS_DLG_FREQUENCY_RANGE << D::kFrequencyEdit;
        QTest::newRow("offset") << Entries{{D::kOffsetCheck}, {D::kOffsetEdit, "1e6"}} << 0
                                << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
        QTest::newRow("type A range") << Entries{{D::kUpperEdit, "700", D::kUpperVolts}} << 0
                                      << IDS_ACVB_LIMIT_RANGE << D::kUpperEdit;
        QTest::newRow("type D range") << Entries{{D::kUpperEdit, "1", D::kUpperKilovolts}}
                                      << D::kTypeD << IDS_DCVB_LIMIT_RANGE << D::kUpperEdit;
        // A lower limit of 3 V against fill's upper limit of 2 V is refused as out of order.
        QTest::newRow("order") << Entries{{D::kLowerEdit, "3", D::kLowerVolts}} << 0
                               << IDS_VB_LIMIT_ORDER << D::kLowerEdit;
    }
    void checksOfOk()
    {
        QFETCH(Entries, edits);
        QFETCH(int, click);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("LVOC"));
        lvocdialogtest::fill(h);
        if (click)
            h.Click(click);
        ApplyEntries(h, edits);
        dialogchecks::expectRefused(h, message, focus);
    }

    // The KMe asks before it takes limits beyond what it measures; Yes goes
    // back to the entry, No goes on.
    void kmeQuestions_data()
    {
        using namespace lvocdialogtest;
        QTest::addColumn<std::string_view>("model");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("message"); // 0: no question
        QTest::addColumn<int>("focus");
        QTest::newRow("A upper 6 V") << CTesterModels::kKMe << D::kTypeA << D::kModeLowerUpper
                                     << Entries{{D::kUpperEdit, "6", D::kUpperVolts}}
                                     << IDS_LVOC_KME_ABOVE_5V << D::kUpperEdit;
        // The same 6 V upper limit on KM7100 raises no question, and OK goes through.
        QTest::newRow("A upper 6 V, other model")
            << CTesterModels::kKM7100 << D::kTypeA << D::kModeLowerUpper
            << Entries{{D::kUpperEdit, "6", D::kUpperVolts}} << 0 << 0;
        // A nominal of 7 V with plus 20 % gives 8.4 V, so the question points at the plus edit. A
        // nominal of 9 V is beyond the limit by itself and points at the nominal edit.
        QTest::newRow("D nominal 7 V plus 20 %")
            << CTesterModels::kKMe << D::kTypeD << D::kModePercent
            << Entries{{D::kNominalEdit, "7", D::kNominalVolts},
                       {D::kMinusEdit, "5"},
                       {D::kPlusEdit, "20"}}
            << IDS_LVOC_KME_ABOVE_8V << D::kPlusEdit;
        QTest::newRow("D nominal 9 V") << CTesterModels::kKMe << D::kTypeD << D::kModePercent
                                       << Entries{{D::kNominalEdit, "9", D::kNominalVolts},
                                                  {D::kMinusEdit, "5"},
                                                  {D::kPlusEdit, "20"}}
                                       << IDS_LVOC_KME_ABOVE_8V << D::kNominalEdit;
    }
    void kmeQuestions()
    {
        QFETCH(std::string_view, model);
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(Entries, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        lvocdialogtest::Model kme(model);
        // kme sets the model before the dialog opens and restores it when the test returns,
        // including on the early return.
        QVERIFY(h.Open("LVOC"));
        lvocdialogtest::fill(h);
        h.Click(type);
        h.Click(mode);
        ApplyEntries(h, edits);
        // A message of 0 marks a model that must take the entries without showing anything.
        if (!message) {
            QVERIFY(h.PressOk());
            QVERIFY(h.messages.Ids().empty());
            return;
        }
        h.messages.Plan({IDYES});
        dialogchecks::expectRefused(h, message, focus);
        // The messages are cleared after the refusal; then a No answer lets OK through with the
        // same entries.
        h.messages.Clear();
        h.messages.Plan({IDNO});
        QVERIFY(h.PressOk());
    }

    void trial()
    {
        using namespace lvocdialogtest;
        Trial t;
        t.sim.Result("1,LVOC,P,0,1.23456,-");
        QVERIFY(t.h.Open("LVOC"));
        fill(t.h);
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"LVOC,1.0000,1.0000k,A,M,1,2,3,4"});
        // The 1.23456 reading is shown to four decimals, 1.2346, in both limit edits with the
        // volts button.
        QCOMPARE(t.h.Text(D::kLowerEdit), QStringLiteral("1.2346"));
        QVERIFY(t.h.IsChecked(D::kLowerVolts));
        QCOMPARE(t.h.Text(D::kUpperEdit), QStringLiteral("1.2346"));
        QVERIFY(t.h.IsChecked(D::kPolarityMinus)); // the reported polarity
        t.h.Snap("LVOC", "measured");
        // A zero level then stops a second trial with IDS_WS_VALUES_NEEDED, leaving a single trial
        // line.
        t.h.Type(CTesselCommonDialog::kLevelEdit, "0");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_WS_VALUES_NEEDED});
        QCOMPARE(t.sim.TrialLines().size(), size_t(1));
    }
};

TESSEL_QTEST_MAIN(LVOCDialogTest)
#include "LVOCDialogTest.moc"
