// Keywords: ILK
// The ILK parameter dialog on the fixture document.
#include "ILKDialog.h"
#include "AppContext.h"
#include "DialogChecks.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "ILKTestObject.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TerminalListBlock.h"

#include <QtTest>

namespace ilkdialogtest {
using D = CILKDialog;
using L = CTerminalListBlock;
// Drives the ILK dialog through DialogHarness and compares the step line it leaves behind. Each
// test opens a new or saved step, enters values, presses OK or Cancel and checks the text.
// kExisting serves as the saved input and as the expected line after any Cancel or refusal. The
// trial tests add a SimSession, which holds a canned instrument reply and records each trial line
// the dialog sends.
constexpr int kMeasure = D::kMeasure;
constexpr int kHighAvailable = L::kHighAvailable, kHighSelected = L::kHighSelected,
              kHighAdd = L::kHighAdd, kHighRemove = L::kHighRemove;
constexpr int kLowAvailable = L::kLowAvailable, kLowAdd = L::kLowAdd;
const std::string kExisting
    = "ILK, XN, 250.00, 50.000, L, P1 P2 , S1 S2 , 0.0000, 100.00u, **********";
} // namespace ilkdialogtest

class ILKDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepIsFilledAndConfirmed()
    {
        using namespace ilkdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("ILK"));
        QVERIFY(h.IsChecked(D::kSpeedMedium));
        QVERIFY(h.IsChecked(D::kMaxCurrentUnits));
        QVERIFY(!h.OkEnabled());
        h.Snap("ILK", "new");
        h.Type(CTesselCommonDialog::kLevelEdit, "250");
        h.Type(CTesselCommonDialog::kFrequencyEdit, "50");
        h.Click(D::kSpeedShort);
        h.Type(D::kMaxCurrentEdit, "0.5");
        h.Click(D::kMaxCurrentMilliamps);
        // T1 is added before P1, yet the stored line lists P1 T1. The 0.5 typed with the mA button
        // is stored as 500.00u, and the short speed as S.
        h.AddToList(kHighAvailable, kHighAdd, {"T1", "P1"});
        // OK stays off while only the high list is filled, and turns on once the low list holds
        // CORE1.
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
        using namespace ilkdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("ILK", kExisting));
        // The saved 100.00u opens as 100 with the kMaxCurrentUnits button.
        QCOMPARE(h.Text(D::kMaxCurrentEdit), QStringLiteral("100"));
        QVERIFY(h.IsChecked(D::kMaxCurrentUnits));
        QVERIFY(h.IsChecked(D::kSpeedLong));
        QCOMPARE(h.Items(kHighSelected), QStringList({"P1", "P2"}));
        h.Snap("ILK", "existing");
        h.Type(CTesselCommonDialog::kLevelEdit, "100");
        h.Click(D::kSpeedShort);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);
    }

    void unknownSpeedLetterShowsAndStoresMedium()
    {
        DialogHarness h;
        h.step = std::make_unique<CILKTestObject>();
        QVERIFY(h.step->ReadLine(ilkdialogtest::kExisting));
        // The step is read from kExisting and then given a speed letter that has no button, so the
        // dialog is opened by hand rather than from a line. The medium button shows, and OK writes
        // M in place of the stray letter.
        static_cast<CILKTestObject &>(*h.step).m_cIntegration = 'X';
        h.dialog = CDialogFactory::Create("ILK");
        QVERIFY(h.dialog->Open(h.doc.get(), h.step.get()));
        h.dialog->show();
        QVERIFY(h.IsChecked(ilkdialogtest::D::kSpeedMedium));
        QVERIFY(h.PressOk());
        QCOMPARE(static_cast<CILKTestObject &>(*h.step).m_cIntegration, 'M');
    }

    void refusedChecksLeaveTheStep_data()
    {
        using namespace ilkdialogtest;
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        // Each row types one out-of-range value and expects the given message with focus on that
        // edit; Cancel must then leave kExisting untouched.
        QTest::newRow("current") << D::kMaxCurrentEdit << "20000" << 4;
        QTest::newRow("voltage") << D::kLevelEdit << "271" << 6;
        QTest::newRow("frequency") << D::kFrequencyEdit << "10" << 5;
        QTest::newRow("offset") << D::kOffsetEdit << "10001" << IDS_DLG_OFFSET_RANGE;
    }
    void refusedChecksLeaveTheStep()
    {
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(int, message);
        DialogHarness h;
        QVERIFY(h.Open("ILK", ilkdialogtest::kExisting));
        // Only the offset row turns the offset check on before typing.
        if (edit == ilkdialogtest::D::kOffsetEdit)
            h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(edit, text);
        dialogchecks::expectRefused(h, message, edit);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), ilkdialogtest::kExisting);
    }

    // The joined-terminals question comes before anything is written: going
    // back and cancelling leaves the step, keyword and lists included.
    void joinedListsAskBeforeWriting()
    {
        using namespace ilkdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("ILK", kExisting));
        h.Select(kHighSelected, {"P2"});
        h.Click(kHighRemove);
        h.AddToList(kLowAvailable, kLowAdd, {"P2"});
        // Moving P2 from the high list to the low list joins the two lists. The planned Yes
        // answers the question by going back, so OK is refused.
        h.messages.Plan({IDYES});
        dialogchecks::expectRefused(h, IDS_DLG_HIGH_LOW_JOINED_MEASURE);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);

        DialogHarness accept;
        QVERIFY(accept.Open("ILK", kExisting));
        accept.Select(kHighSelected, {"P2"});
        accept.Click(kHighRemove);
        accept.AddToList(kLowAvailable, kLowAdd, {"P2"});
        // With No the line is written, holding P1 alone on the high side and P2 before S1 S2 on
        // the low side.
        accept.messages.Plan({IDNO});
        QVERIFY(accept.PressOk());
        QCOMPARE(
            accept.StepLine(),
            std::string("ILK, XN, 250.00, 50.000, L, P1 , P2 S1 S2 , 0.0000, 100.00u, **********"));
    }

    void trialPutsTheCurrentIntoTheCurrentEdit()
    {
        using namespace ilkdialogtest;
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        // The trial line sends terminals by number, P1 P2 as 1 2 and S1 S2 as 3 4, and carries no
        // offset.
        sim.Result("1,ILK,P,0,2.5E-3,A");
        QVERIFY(h.Open("ILK", kExisting));
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "-500");
        h.Click(kMeasure);
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"ILK,250.00,50.000,L,1 2,3 4"});
        // The 2.5E-3 reading shows as 2 with the mA button. After OK the line holds 2.0000m, the
        // offset -500.00u, and XA where kExisting has XN.
        QCOMPARE(h.Text(D::kMaxCurrentEdit), QStringLiteral("2"));
        QVERIFY(h.IsChecked(D::kMaxCurrentMilliamps));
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
        QVERIFY(h.Open("ILK", ilkdialogtest::kExisting));
        // A zero frequency stops the trial with IDS_WS_VALUES_NEEDED before any line reaches the
        // simulator.
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(ilkdialogtest::kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_WS_VALUES_NEEDED});
        QVERIFY(sim.TrialLines().empty());
    }
};

TESSEL_QTEST_MAIN(ILKDialogTest)
#include "ILKDialogTest.moc"
