// Keywords: ILK
// The ILK parameter dialog on the fixture document.
#include "AppContext.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "ILKTestObject.h"
#include "MessageService.h"
#include "SimSession.h"
#include "StringIds.h"

#include <QtTest>

namespace {
constexpr int kMeasure = 1006;
constexpr int kHighAvailable = 1137, kHighSelected = 1138, kHighAdd = 1142, kHighRemove = 1134;
constexpr int kLowAvailable = 1139, kLowAdd = 1135;
const std::string kExisting
    = "ILK, XN, 250.00, 50.000, L, P1 P2 , S1 S2 , 0.0000, 100.00u, **********";
} // namespace

class ILKDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepIsFilledAndConfirmed()
    {
        DialogHarness h;
        QVERIFY(h.Open("ILK"));
        QVERIFY(h.IsChecked(1032)); // speed M
        QVERIFY(h.IsChecked(1149)); // uA
        QVERIFY(!h.OkEnabled());
        h.Snap("ILK", "new");
        h.Type(CTesselCommonDialog::kLevelEdit, "250");
        h.Type(CTesselCommonDialog::kFrequencyEdit, "50");
        h.Click(1031);
        h.Type(1210, "0.5");
        h.Click(11491); // mA
        h.AddToList(kHighAvailable, kHighAdd, {"T1", "P1"});
        QVERIFY(!h.OkEnabled());
        h.AddToList(kLowAvailable, kLowAdd, {"CORE1"});
        QVERIFY(h.OkEnabled());
        h.Snap("ILK", "filled");
        QVERIFY(h.PressOk());
        QCOMPARE(
            h.StepLine(),
            std::string("ILK, XN, 250.00, 50.000, S, P1 T1 , CORE1 , 0.0000, 500.00u, **********"));
    }

    void existingStepOpensAsSavedAndCancelLeavesIt()
    {
        DialogHarness h;
        QVERIFY(h.Open("ILK", kExisting));
        QCOMPARE(h.Text(1210), QStringLiteral("100"));
        QVERIFY(h.IsChecked(1149));
        QVERIFY(h.IsChecked(1035));
        QCOMPARE(h.Items(kHighSelected), QStringList({"P1", "P2"}));
        h.Snap("ILK", "existing");
        h.Type(CTesselCommonDialog::kLevelEdit, "100");
        h.Click(1031);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);
    }

    void unknownSpeedLetterShowsAndStoresMedium()
    {
        DialogHarness h;
        h.step = std::make_unique<CILKTestObject>();
        QVERIFY(h.step->ReadLine(kExisting));
        static_cast<CILKTestObject &>(*h.step).m_cIntegration = 'X';
        h.dialog = CDialogFactory::Create("ILK");
        QVERIFY(h.dialog->Open(h.doc.get(), h.step.get()));
        h.dialog->show();
        QVERIFY(h.IsChecked(1032));
        QVERIFY(h.PressOk());
        QCOMPARE(static_cast<CILKTestObject &>(*h.step).m_cIntegration, 'M');
    }

    void refusedChecksLeaveTheStep_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        QTest::newRow("current") << 1210 << "20000" << 4;
        QTest::newRow("voltage") << 1054 << "271" << 6;
        QTest::newRow("frequency") << 1082 << "10" << 5;
        QTest::newRow("offset") << 1529 << "10001" << IDS_DLG_OFFSET_RANGE;
    }
    void refusedChecksLeaveTheStep()
    {
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(int, message);
        DialogHarness h;
        QVERIFY(h.Open("ILK", kExisting));
        if (edit == 1529)
            h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(edit, text);
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QCOMPARE(h.FocusId(), edit);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);
    }

    // The joined-terminals question comes before anything is written: going
    // back and cancelling leaves the step, keyword and lists included.
    void joinedListsAskBeforeWriting()
    {
        DialogHarness h;
        QVERIFY(h.Open("ILK", kExisting));
        h.Select(kHighSelected, {"P2"});
        h.Click(kHighRemove);
        h.AddToList(kLowAvailable, kLowAdd, {"P2"});
        h.messages.Plan({IDYES});
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_HIGH_LOW_JOINED_MEASURE});
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);

        DialogHarness accept;
        QVERIFY(accept.Open("ILK", kExisting));
        accept.Select(kHighSelected, {"P2"});
        accept.Click(kHighRemove);
        accept.AddToList(kLowAvailable, kLowAdd, {"P2"});
        accept.messages.Plan({IDNO});
        QVERIFY(accept.PressOk());
        QCOMPARE(
            accept.StepLine(),
            std::string("ILK, XN, 250.00, 50.000, L, P1 , P2 S1 S2 , 0.0000, 100.00u, **********"));
    }

    void trialPutsTheCurrentIntoTheCurrentEdit()
    {
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        sim.Result("1,ILK,P,0,2.5E-3,A");
        QVERIFY(h.Open("ILK", kExisting));
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "-500");
        h.Click(kMeasure);
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"ILK,250.00,50.000,L,1 2,3 4"});
        QCOMPARE(h.Text(1210), QStringLiteral("2"));
        QVERIFY(h.IsChecked(11491)); // mA
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 std::string(
                     "ILK, XA, 250.00, 50.000, L, P1 P2 , S1 S2 , -500.00u, 2.0000m, **********"));
    }

    void trialWithoutFrequencySendsNothing()
    {
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        QVERIFY(h.Open("ILK", kExisting));
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_WS_VALUES_NEEDED});
        QVERIFY(sim.TrialLines().empty());
    }
};

QTEST_MAIN(ILKDialogTest)
#include "ILKDialogTest.moc"
