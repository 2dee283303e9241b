// Keywords: C2
// The C2 parameter dialog and its second-set sub-dialog on the fixture document.
#include "C2Dialog.h"
#include "AppContext.h"
#include "AppTestSupport.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TerminalListBlock.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace c2dialogtest {
using Dlg = CC2Dialog;

constexpr int kMeasure = Dlg::kMeasure;
constexpr int kSecondSet = Dlg::kSecondSetButton;
constexpr int kHighAvailable = CTerminalListBlock::kHighAvailable,
              kHighAdd = CTerminalListBlock::kHighAdd;
constexpr int kLowAvailable = CTerminalListBlock::kLowAvailable,
              kLowAdd = CTerminalListBlock::kLowAdd,
              kLowSelected = CTerminalListBlock::kLowSelected,
              kLowRemove = CTerminalListBlock::kLowRemove;
const std::string kExisting = "C2, XN, 1.0000, 1.0000k, M, P1 P2 , S1 S2 , T1 T2 , CORE1 , "
                              "0.0000, 1.0000, -05.00, 05.00, **********";

// What to do in the second-set dialog once it is open.
struct SubDialogScript
{
    QStringList addHigh = {};
    QStringList addLow = {};
    QStringList removeLow = {};
    bool ok = true;
    QString picture = {}; // the state of a picture to save, empty for none
};

// Clicks button 4 of the C2 dialog and works the sub-dialog by `script`.
// Returns the names the sub-dialog showed in its selected lists on opening.
QStringList runSecondSet(DialogHarness &h, const SubDialogScript &script)
{
    QStringList shown;
    apptest::WhenModal([&](QDialog &dialog) {
        auto *sub = qobject_cast<CTestDialog *>(&dialog);
        QVERIFY(sub);
        auto select = [sub](int listId, const QStringList &names) {
            auto *box = sub->control<QListWidget>(listId);
            box->clearSelection();
            for (int i = 0; i < box->count(); ++i)
                box->item(i)->setSelected(names.contains(box->item(i)->text()));
        };
        for (int id : {CTerminalListBlock::kHighSelected, kLowSelected}) {
            auto *box = sub->control<QListWidget>(id);
            for (int i = 0; i < box->count(); ++i)
                shown << box->item(i)->text();
        }
        select(kLowSelected, script.removeLow);
        sub->control<QPushButton>(kLowRemove)->click();
        select(kHighAvailable, script.addHigh);
        sub->control<QPushButton>(kHighAdd)->click();
        select(kLowAvailable, script.addLow);
        sub->control<QPushButton>(kLowAdd)->click();
        if (!script.picture.isEmpty()) {
            const QFileInfo any(h.Snap("C2", script.picture));
            sub->grab().save(any.dir().filePath("dialog-C2SUB-" + script.picture + ".png"));
        }
        sub->control<QPushButton>(script.ok ? CTestDialog::kOk : CTestDialog::kCancel)->click();
        // A refused OK leaves it open: close it so that the test goes on.
        if (sub->isVisible())
            sub->control<QPushButton>(CTestDialog::kCancel)->click();
    });
    h.Click(kSecondSet);
    return shown;
}

// A new step's first set and signal: 1 V, 1 kHz, P1 P2 against S1 S2, nominal 2.
void fillFirstSet(DialogHarness &h)
{
    h.Type(CTesselCommonDialog::kLevelEdit, "1");
    h.Click(Dlg::kLevelVolts);
    h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
    h.Click(Dlg::kFrequencyKilohertz);
    h.Type(Dlg::kNominalEdit, "2");
    h.AddToList(kHighAvailable, kHighAdd, {"P1", "P2"});
    h.AddToList(kLowAvailable, kLowAdd, {"S1", "S2"});
}
} // namespace c2dialogtest

class C2DialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepNeedsItsSecondSet()
    {
        using namespace c2dialogtest;
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        QVERIFY(h.Open("C2"));
        h.Snap("C2", "new");
        fillFirstSet(h);
        QVERIFY(!h.OkEnabled());
        h.Click(kMeasure);
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_C2_SECOND_SET_NEEDED});
        QVERIFY(sim.TrialLines().empty());

        // Cancelled, the sub-dialog leaves the second set unconfirmed.
        runSecondSet(h, {.addHigh = {"T1"}, .addLow = {"T2"}, .ok = false});
        QVERIFY(!h.OkEnabled());
        const QStringList shown = runSecondSet(
            h, {.addHigh = {"T1", "T2"}, .addLow = {"CORE1"}, .picture = "second-set"});
        QCOMPARE(shown, QStringList());
        QVERIFY(h.OkEnabled());
        // Opened again, it shows what was confirmed.
        QCOMPARE(runSecondSet(h, {}), QStringList({"T1", "T2", "CORE1"}));
        h.Snap("C2", "filled");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 std::string("C2, XN, 1.0000, 1.0000k, M, P1 P2 , S1 S2 , T1 T2 , CORE1 , "
                             "0.0000, 2.0000, -00.00, 00.00, **********"));
    }

    // The second set is a working copy: cancelling C2 after confirming the
    // sub-dialog leaves the step as it was.
    void cancelAfterTheSecondSetLeavesTheStep()
    {
        using namespace c2dialogtest;
        DialogHarness h;
        QVERIFY(h.Open("C2", kExisting));
        QCOMPARE(runSecondSet(h, {.addLow = {"SCRN1"}, .removeLow = {"CORE1"}}),
                 QStringList({"T1", "T2", "CORE1"}));
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), kExisting);

        DialogHarness ok;
        QVERIFY(ok.Open("C2", kExisting));
        runSecondSet(ok, {.addLow = {"SCRN1"}, .removeLow = {"CORE1"}});
        QVERIFY(ok.PressOk());
        QCOMPARE(ok.StepLine(),
                 std::string("C2, XN, 1.0000, 1.0000k, M, P1 P2 , S1 S2 , T1 T2 , SCRN1 , "
                             "0.0000, 1.0000, -05.00, 05.00, **********"));
    }

    // The second-set window refuses lists the step's line cannot carry with
    // the first set: the line would be longer than a program file's reader
    // takes. The owner keeps the second set it had.
    void subDialogRefusesListsTheLineCannotCarry()
    {
        using namespace c2dialogtest;
        DialogHarness h;
        dialogchecks::addWindings(*h.doc, 16);
        QVERIFY(h.Open("C2", kExisting));
        const QStringList high = dialogchecks::windingNames(1, 10);
        const QStringList low = dialogchecks::windingNames(11, 16);
        runSecondSet(h, {.addHigh = high, .addLow = low});
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_TLB_LISTS_TOO_LONG});
        QCOMPARE(runSecondSet(h, {}), QStringList({"T1", "T2", "CORE1"}));
        // Two windings fewer in the high list fit.
        h.messages.Clear();
        runSecondSet(h, {.addHigh = high.mid(0, 16), .addLow = low});
        QVERIFY(h.messages.Ids().empty());
        QVERIFY(h.PressOk());
        QVERIFY(h.StepLine().size() <= CKM4100TestProgramDocument::kMaxReadPiece);
        QCOMPARE(dialogchecks::rewritten("C2", h.StepLine()), h.StepLine());
        QVERIFY(h.StepLine().find("W08B , CORE1 W11A") != std::string::npos);
    }

    void subDialogRefusesJoinedLists()
    {
        DialogHarness h;
        QVERIFY(h.Open("C2", c2dialogtest::kExisting));
        h.messages.Plan({IDYES});
        c2dialogtest::runSecondSet(h, {.addHigh = {"P2"}, .addLow = {"P1"}});
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_HIGH_LOW_JOINED_MEASURE});
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), c2dialogtest::kExisting);
    }

    void refusedChecksLeaveTheStep_data()
    {
        using namespace c2dialogtest;
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        QTest::newRow("tolerance 100") << Dlg::kPlusEdit << "100" << IDS_DLG_ENTER_NUMBER_BETWEEN;
        QTest::newRow("nominal") << Dlg::kNominalEdit << "2000" << IDS_NOMINAL_RANGE;
        QTest::newRow("frequency") << Dlg::kFrequencyEdit << "5000" << 5;
        QTest::newRow("level") << Dlg::kLevelEdit << "6" << 6;
    }
    void refusedChecksLeaveTheStep()
    {
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(int, message);
        DialogHarness h;
        QVERIFY(h.Open("C2", c2dialogtest::kExisting));
        h.Type(edit, text);
        dialogchecks::expectRefused(h, message, edit);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), c2dialogtest::kExisting);
    }

    // Both sets joined the same way round: question 246, Yes goes back.
    void setsJoinedAlikeAsk()
    {
        DialogHarness h;
        QVERIFY(h.Open("C2", c2dialogtest::kExisting));
        c2dialogtest::runSecondSet(h, {.addHigh = {"P2"}, .addLow = {"S1"}});
        h.messages.Plan({IDYES});
        dialogchecks::expectRefused(h, IDS_DLG_LISTS_JOINED);
    }

    // The reading goes into the nominal as a plain number of any size.
    void trialShowsThePlainReading_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2.5") << "2.5"
                             << "2.5";
        QTest::newRow("3") << "3"
                           << "3";
        QTest::newRow("1e7") << "1.5E7"
                             << "15000000";
    }
    void trialShowsThePlainReading()
    {
        using namespace c2dialogtest;
        QFETCH(QString, reading);
        QFETCH(QString, shown);
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        sim.Result("1,C2,P," + std::string("0,") + reading.toStdString() + ",X");
        QVERIFY(h.Open("C2", kExisting));
        h.Click(kMeasure);
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"C2,1.0000,1.0000k,M,1 2,3 4,5 6,7"});
        QCOMPARE(h.Text(Dlg::kNominalEdit), shown);
        // A reading beyond the nominal's range is shown whole and refused on OK.
        if (reading == QLatin1String("1.5E7")) {
            dialogchecks::expectRefused(h, IDS_NOMINAL_RANGE, Dlg::kNominalEdit);
        }
    }
};

TESSEL_QTEST_MAIN(C2DialogTest)
#include "C2DialogTest.moc"
