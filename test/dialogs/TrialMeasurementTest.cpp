// Keywords: LS LP
// The trial measurement of the LS and LP dialogs against the instrument
// simulator on a pseudo-terminal, through the real link.
#include "AppContext.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "DriveLevelDialog.h"
#include "InductanceLimits.h"
#include "LanguagePack.h"
#include "ProgressWindow.h"
#include "QtTestMain.h"
#include "SerialPort.h"
#include "SimSession.h"
#include "StringIds.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace trialmeasurementtest {
using Dlg = CDriveLevelDialog;

// Drives the Measure button of the LS and LP dialogs through DialogHarness while SimSession runs
// the instrument simulator behind the application's port, then checks three things: the trial
// lines the simulator received, the message boxes shown, and the text the dialog left in its
// entries. Trial builds the common start, and each test then changes the simulator's reply, faults
// or planned answers before clicking Measure. Answers given with messages.Plan are used in order
// by the boxes as they appear, so they must follow the order of the questions. TheApp() is shared
// by all tests, and Trial resets only its compensation preference.
constexpr int kMeasure = Dlg::kMeasure;
// A good reading: status 0, 123.45 uH.
const std::string kGood = "1,LS,P,0,1.2345E-4,H";

// A harness with the simulator behind the port and a new LS step filled in:
// 100 mV, 1 kHz, P1-P2 (pins 1 and 2), limits 90..110 uH. The compensation
// preference is off unless a test turns it on.
struct Trial
{
    // The preference and the reply are set before Open, so the dialog and simulator start from
    // them. With these entries each trial line reads keyword,V,100.00m,1.0000k,M,1,2: the typed
    // 100 goes out as 100.00m, frequency 1 with kilohertz as 1.0000k, and the terminals P1 and P2
    // as pins 1 and 2.
    explicit Trial(const char *keyword = "LS")
    {
        TheApp().m_bMeasureCompensation = false;
        sim.Result(kGood);
        h.Open(keyword);
        h.Type(CTesselCommonDialog::kLevelEdit, "100");
        h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
        h.Click(Dlg::kFrequencyKilohertz);
        h.Choose(Dlg::kHighCombo, "P1");
        h.Choose(Dlg::kLowCombo, "P2");
        ApplyEntries(h, kLimits90To110MicroHenry);
    }
    // Declared before sim, so it is built before the simulator session and destroyed after it.
    DialogHarness h;
    SimSession sim;
};

// Records whether OK, Cancel and Measure were enabled while the link
// showed its progress window.
struct ButtonWatch : IProgressWindow
{
    // The link builds a progress window only while it talks, so each ButtonWatch records the
    // enabled state of controls 1, 2 and kMeasure at that moment, appending three values per
    // window.
    explicit ButtonWatch(DialogHarness &h, std::vector<bool> &seen)
    {
        for (int id : {1, 2, kMeasure})
            seen.push_back(h.Control<QWidget>(id)->isEnabled());
    }
    // The display calls do nothing, so the watch shows no window and only records.
    void SetCaption(const std::string &) override {}
    void SetStatusText(const std::string &) override {}
    void SetRange(int, int) override {}
    void StepBy(int, bool) override {}
    void ShowProgress() override {}
    void HideProgress() override {}
};
} // namespace trialmeasurementtest

// Each private slot is one QtTest case; a slot ending in _data supplies the rows for the slot of
// the same name, and QFETCH reads its columns.
class TrialMeasurementTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a limit mode with the entries a good reading must fill; the other entries
    // keep their values.
    void goodReadingGoesIntoTheEntriesOfTheMode_data()
    {
        using namespace trialmeasurementtest;
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("filled");
        QTest::newRow("LS V: lower and upper")
            << "LS" << Dlg::kModeLowerUpper << QList<int>{Dlg::kLowerEdit, Dlg::kUpperEdit};
        QTest::newRow("LP P: nominal")
            << "LP" << Dlg::kModePercent << QList<int>{Dlg::kNominalEdit};
        QTest::newRow("LS G: lower") << "LS" << Dlg::kModeLowerOnly << QList<int>{Dlg::kLowerEdit};
        QTest::newRow("LS L: upper") << "LS" << Dlg::kModeUpperOnly << QList<int>{Dlg::kUpperEdit};
    }
    // In LowerUpper mode the reading fills both limits, so OK is then refused as equal limits;
    // every other mode fills one entry and OK is accepted.
    void goodReadingGoesIntoTheEntriesOfTheMode()
    {
        QFETCH(QString, keyword);
        QFETCH(int, mode);
        QFETCH(QList<int>, filled);
        trialmeasurementtest::Trial t(keyword.toLatin1().constData());
        t.h.Click(mode);
        t.h.Click(trialmeasurementtest::kMeasure);
        // The trial line starts with the row's keyword, so LP sends LP,V,... with the same
        // conditions Trial typed.
        QCOMPARE(t.sim.TrialLines(),
                 std::vector<std::string>{keyword.toStdString() + ",V,100.00m,1.0000k,M,1,2"});
        // A good reading shows no box at all.
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
        for (int id : filled)
            QCOMPARE(t.h.Text(id), QStringLiteral("123.45"));
        QVERIFY(t.h.OkEnabled());
        // The single-entry modes end here, once OK closes the dialog.
        if (mode != trialmeasurementtest::Dlg::kModeLowerUpper) {
            QVERIFY(t.h.PressOk());
            return;
        }
        // The same value in both limits: the engineer widens them before OK.
        t.h.Snap(keyword, QStringLiteral("measured"));
        dialogchecks::expectRefused(t.h, IDS_DLG_LIMITS_EQUAL);
    }

    // The reply 1.0E-6 H is 1 uH; with the offset box checked and 5 typed, the lower entry shows
    // 1.005 with its micro unit checked, so the offset is added before the value is written.
    void resultIncludesTheUserOffset()
    {
        trialmeasurementtest::Trial t;
        t.sim.Result("1,LS,P,0,1.0E-6,H");
        t.h.Click(CTesselCommonDialog::kOffsetCheck);
        t.h.Type(CTesselCommonDialog::kOffsetEdit, "5");
        t.h.Click(trialmeasurementtest::kMeasure);
        QCOMPARE(t.h.Text(trialmeasurementtest::Dlg::kLowerEdit), QStringLiteral("1.005"));
        QVERIFY(t.h.IsChecked(kLowerHenry.micro));
    }

    // A zero level or frequency goes as "*" and comes back as the
    // instrument reported it, clamped to the tester's range.
    void instrumentChoosesZeroLevelAndFrequency_data()
    {
        using namespace trialmeasurementtest;
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("levelUnit");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("levelShown");
        QTest::addColumn<int>("levelUnitShown");
        QTest::addColumn<QString>("frequencyShown");
        // In the both row the level 0 and frequency 0 go as "*", and the reported 1.5 and 2500
        // come back as 1.5 V and 2.5 kHz. In the level only row the frequency stays the typed 1
        // kHz. In the current row the entry shows 2, taken from the reported 0.002, with the
        // current check still set.
        QTest::newRow("both") << "0" << Dlg::kVoltageUnits << "0"
                              << "LS,V,*,*,M,1,2"
                              << "1.5" << Dlg::kLevelVolts << "2.5";
        QTest::newRow("level only") << "0" << Dlg::kVoltageUnits << "1"
                                    << "LS,V,*,1.0000k,M,1,2"
                                    << "1.5" << Dlg::kLevelVolts << "1";
        QTest::newRow("current") << "0" << Dlg::kLevelCurrentCheck << "1"
                                 << "LS,C,*,1.0000k,M,1,2"
                                 << "2" << Dlg::kLevelCurrentCheck << "1";
    }
    void instrumentChoosesZeroLevelAndFrequency()
    {
        using namespace trialmeasurementtest;
        QFETCH(QString, level);
        QFETCH(int, levelUnit);
        QFETCH(QString, frequency);
        QFETCH(QString, line);
        QFETCH(QString, levelShown);
        QFETCH(int, levelUnitShown);
        QFETCH(QString, frequencyShown);
        Trial t;
        // The second argument is the conditions reply the simulator gives when asked what level
        // and frequency it used.
        t.sim.Result(kGood, "1.5, 2500, 0.002");
        t.h.Type(CTesselCommonDialog::kLevelEdit, level);
        t.h.Click(levelUnit);
        t.h.Type(CTesselCommonDialog::kFrequencyEdit, frequency);
        t.h.Click(kMeasure);
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{line.toStdString()});
        QCOMPARE(t.h.Text(CTesselCommonDialog::kLevelEdit), levelShown);
        QVERIFY(t.h.IsChecked(levelUnitShown));
        QCOMPARE(t.h.Text(CTesselCommonDialog::kFrequencyEdit), frequencyShown);
        // Kilohertz stays checked in every row, because 2500 is shown as 2.5 kHz and the typed 1
        // is already in kilohertz.
        QVERIFY(t.h.IsChecked(Dlg::kFrequencyKilohertz));
    }

    // The reported 9.5 V and 9e6 Hz are over the tester's range and are shown as 5 V and 3 MHz,
    // which changes the frequency unit to megahertz.
    void reportedConditionsAreClampedToTheTesterRange()
    {
        using namespace trialmeasurementtest;
        Trial t;
        t.sim.Result(kGood, "9.5, 9e6, 0.5");
        t.h.Type(CTesselCommonDialog::kLevelEdit, "0");
        t.h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        t.h.Click(kMeasure);
        QCOMPARE(t.h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("5"));
        QVERIFY(t.h.IsChecked(Dlg::kLevelVolts));
        QCOMPARE(t.h.Text(CTesselCommonDialog::kFrequencyEdit), QStringLiteral("3"));
        QVERIFY(t.h.IsChecked(Dlg::kFrequencyMegahertz));
    }

    // A non-zero level (Trial's 100) with frequency 0 is refused at the dialog, so no trial line
    // reaches the simulator.
    void zeroFrequencyWithALevelIsRefused()
    {
        trialmeasurementtest::Trial t;
        t.h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        t.h.Click(trialmeasurementtest::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_FREQUENCY_NEEDED});
        QVERIFY(t.sim.TrialLines().empty());
    }

    void terminalsWithoutPinsAreRefusedBeforeAnythingIsSent()
    {
        using namespace trialmeasurementtest;
        Trial t;
        // Removing P2's pin from the fixture leaves the low terminal chosen but unwired.
        t.h.doc->m_Fixture.ClearPinByName("P2");
        t.h.Click(kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_TERMINAL_UNWIRED});
        // Cleared so the next comparison sees only the second click's box.
        t.h.messages.Clear();
        // The low terminal is still unwired here, yet only the missing-choice message appears, so
        // an empty terminal is checked before wiring.
        t.h.Choose(Dlg::kHighCombo, "");
        t.h.Click(kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_CHOOSE_TERMINAL_IN});
        QVERIFY(t.sim.TrialLines().empty());
    }

    // Every status and reply that fails the measurement has its message,
    // and the entries keep their values.
    void failedMeasurementsShowTheirMessage_data()
    {
        // Rows with an empty result keep Trial's kGood and fail through the simulator's measure
        // error instead; a message of 0 means no box is expected.
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("message");
        QTest::newRow("rejected 0x1") << "1,LS,F,1,0,H" << 0 << IDS_DLG_MEASURE_REJECTED;
        QTest::newRow("rejected 0x400") << "1,LS,F,1024,0,H" << 0 << IDS_DLG_MEASURE_REJECTED;
        QTest::newRow("aborted 0x1800") << "1,LS,F,6144,0,H" << 0 << IDS_DLG_MEASURE_ABORTED;
        QTest::newRow("aborted 0x2802") << "1,LS,F,10242,0,H" << 0 << IDS_DLG_MEASURE_ABORTED_2;
        QTest::newRow("status only") << "1,LS,P,0" << 0 << IDS_DLG_RESULT_UNREADABLE;
        QTest::newRow("instrument error 1") << "" << 1 << IDS_DLG_INSTRUMENT_ERROR_1;
        QTest::newRow("instrument error 2") << "" << 2 << IDS_DLG_INSTRUMENT_ERROR_2;
        QTest::newRow("instrument error 3") << "" << 3 << IDS_DLG_INSTRUMENT_ERROR_3;
        QTest::newRow("instrument error 4") << "" << 4 << IDS_DLG_INSTRUMENT_ERROR_4;
        QTest::newRow("instrument error 5") << "" << 5 << IDS_DLG_INSTRUMENT_ERROR_5;
        QTest::newRow("instrument error 9 is silent") << "" << 9 << 0;
    }
    void failedMeasurementsShowTheirMessage()
    {
        using namespace trialmeasurementtest;
        QFETCH(QString, result);
        QFETCH(int, error);
        QFETCH(int, message);
        Trial t;
        // Without a result of its own the row measures kGood, so only SetMeasureError can make it
        // fail.
        if (!result.isEmpty())
            t.sim.Result(result.toStdString());
        t.sim.sim.SetMeasureError(error);
        t.h.Click(kMeasure);
        // Error 9 expects an empty list: the trial fails without any box.
        QCOMPARE(t.h.messages.Ids(), message ? std::vector<int>{message} : std::vector<int>{});
        // 90 and 110 are the limits Trial entered, so a failed trial writes nothing.
        QCOMPARE(t.h.Text(Dlg::kLowerEdit), QStringLiteral("90"));
        QCOMPARE(t.h.Text(Dlg::kUpperEdit), QStringLiteral("110"));
    }

    // The instrument switched off while it answers, at each step of the
    // trial: the lost port told once, as any command tells it (no question
    // after it, no second box that nothing was measured or compensated), the
    // port closed, the entries as they were; Measure works again once it is
    // back.
    void lostPortEndsTheTrialAndTheNextOneWorks_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("asked");
        // Asked lists the questions answered before the hang-up. The test is loaded before
        // compensation is asked, so that row lists none, and the last two rows fail after both
        // compensations are done.
        QTest::newRow("loading the test") << "E_MEAS_TEST_A" << QList<int>{};
        QTest::newRow("short compensation")
            << "E_MEAS_SCOMP_A" << QList<int>{IDS_DLG_ASK_SHORT_COMPENSATION};
        const QList<int> compensated = {IDS_DLG_ASK_SHORT_COMPENSATION,
                                        IDS_DLG_ASK_OPEN_COMPENSATION,
                                        IDS_DLG_COMPENSATION_DONE};
        QTest::newRow("measuring") << "E_CMEAS_A" << compensated;
        QTest::newRow("conditions") << "E_RQ_COND_A" << compensated;
    }
    void lostPortEndsTheTrialAndTheNextOneWorks()
    {
        using namespace trialmeasurementtest;
        QFETCH(QString, command);
        QFETCH(QList<int>, asked);
        Trial t;
        // Both the preference and the harness's compensate flag are on, and the two IDYES answer
        // the short and open questions.
        TheApp().m_bMeasureCompensation = true;
        t.h.compensate = true;
        t.h.messages.Plan({IDYES, IDYES});
        // The simulator hangs up when it receives the row's command.
        t.sim.sim.SetFault(command.toStdString(),
                           CKMSeriesSim::Fault{CKMSeriesSim::Fault::Hangup, 0});
        t.h.Click(kMeasure);
        std::vector<int> expected(asked.begin(), asked.end());
        expected.push_back(IDS_PORT_LOST);
        QCOMPARE(t.h.messages.Ids(), expected);
        // No serial port is left open once the trial ends.
        QVERIFY(SerialOpenPorts() == nullptr);
        QCOMPARE(t.h.Text(Dlg::kLowerEdit), QStringLiteral("90"));
        QCOMPARE(t.h.Text(Dlg::kUpperEdit), QStringLiteral("110"));
        // Measure must be shown and enabled so that the second half can press it.
        QVERIFY(t.h.IsShown(kMeasure) && t.h.Control<QWidget>(kMeasure)->isEnabled());

        // The second half clears the fault, restarts the simulator, points the application's port
        // at its slave path again and turns compensation off, so the next trial asks nothing and
        // fills the lower entry.
        t.sim.sim.ClearFaults();
        QVERIFY(t.sim.sim.Start());
        TheApp().m_strComPort = t.sim.sim.SlavePath();
        TheApp().m_bMeasureCompensation = false;
        t.h.messages.Clear();
        t.h.Click(kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
        QCOMPARE(t.h.Text(Dlg::kLowerEdit), QStringLiteral("123.45"));
    }

    void overRangeRepeatsWithAnAutomaticLevel()
    {
        using namespace trialmeasurementtest;
        Trial t;
        // The first reply is over range; later ones come from Result, which is kGood here with
        // reported conditions 0.25 V.
        t.sim.sim.QueueMeasurements({"1,LS,P,32,0,H"});
        t.sim.Result(kGood, "0.25, 1000, 0.001");
        // IDYES accepts the automatic level, so a second trial goes out with "*" as its level.
        t.h.messages.Plan({IDYES});
        t.h.Click(kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_ASK_AUTO_LEVEL});
        QCOMPARE(t.sim.TrialLines(),
                 (std::vector<std::string>{"LS,V,100.00m,1.0000k,M,1,2", "LS,V,*,1.0000k,M,1,2"}));
        // The reported 0.25 is shown as 250, with the voltage units still checked.
        QCOMPARE(t.h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("250"));
        QVERIFY(t.h.IsChecked(Dlg::kVoltageUnits));
        QCOMPARE(t.h.Text(Dlg::kLowerEdit), QStringLiteral("123.45"));
    }

    void overRangeOnTheRepeatIsAnError()
    {
        trialmeasurementtest::Trial t;
        // Here every reply is over range, so the repeat fails too and is told as rejected; two
        // trial lines are sent and the limits keep 90.
        t.sim.Result("1,LS,P,32,0,H");
        t.h.messages.Plan({IDYES});
        t.h.Click(trialmeasurementtest::kMeasure);
        QCOMPARE(t.h.messages.Ids(),
                 (std::vector<int>{IDS_DLG_ASK_AUTO_LEVEL, IDS_DLG_MEASURE_REJECTED}));
        QCOMPARE(t.sim.TrialLines().size(), size_t(2));
        QCOMPARE(t.h.Text(trialmeasurementtest::Dlg::kLowerEdit), QStringLiteral("90"));
    }

    void overRangeDeclinedEndsTheMeasurement()
    {
        trialmeasurementtest::Trial t;
        t.sim.Result("1,LS,P,32,0,H");
        // IDNO declines the automatic level, so only the first trial line goes out and nothing
        // more is said.
        t.h.messages.Plan({IDNO});
        t.h.Click(trialmeasurementtest::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_ASK_AUTO_LEVEL});
        QCOMPARE(t.sim.TrialLines().size(), size_t(1));
    }

    void compensationIsAskedAndRun()
    {
        trialmeasurementtest::Trial t;
        TheApp().m_bMeasureCompensation = true;
        t.h.compensate = true;
        t.h.messages.Plan({IDYES, IDYES});
        t.h.Click(trialmeasurementtest::kMeasure);
        // compensationAsked counts how often the harness saw the compensation dialog; the harness
        // accepts it because compensate is set.
        QCOMPARE(t.h.compensationAsked, 1);
        QCOMPARE(t.h.messages.Ids(),
                 (std::vector<int>{IDS_DLG_ASK_SHORT_COMPENSATION,
                                   IDS_DLG_ASK_OPEN_COMPENSATION,
                                   IDS_DLG_COMPENSATION_DONE}));
        // The short and open compensation commands each reach the simulator exactly once before
        // the measurement fills 123.45.
        const auto received = t.sim.sim.ReceivedLines();
        QVERIFY(std::count(received.begin(), received.end(), "E_MEAS_SCOMP_A") == 1);
        QVERIFY(std::count(received.begin(), received.end(), "E_MEAS_OCOMP_A") == 1);
        QCOMPARE(t.h.Text(trialmeasurementtest::Dlg::kLowerEdit), QStringLiteral("123.45"));
    }

    void declinedShortAndFailedOpenCompensationSayNothingMore()
    {
        trialmeasurementtest::Trial t;
        TheApp().m_bMeasureCompensation = true;
        // The short compensation passes and the open one fails.
        t.sim.sim.SetCompensation("PASS", "FAIL");
        t.h.compensate = true;
        // IDNO declines the short compensation, IDYES runs the open one, and IDCANCEL closes its
        // failure box. No closing box says that nothing was compensated, and the measurement still
        // fills the lower entry.
        t.h.messages.Plan({IDNO, IDYES, IDCANCEL});
        t.h.Click(trialmeasurementtest::kMeasure);
        QCOMPARE(t.h.messages.Ids(),
                 (std::vector<int>{IDS_DLG_ASK_SHORT_COMPENSATION,
                                   IDS_DLG_ASK_OPEN_COMPENSATION,
                                   IDS_DLG_OPEN_COMPENSATION_FAILED}));
        QCOMPARE(t.h.Text(trialmeasurementtest::Dlg::kLowerEdit), QStringLiteral("123.45"));
    }

    void nothingCompensatedNorDeclinedIsReported()
    {
        trialmeasurementtest::Trial t;
        TheApp().m_bMeasureCompensation = true;
        t.sim.sim.SetCompensation("FAIL", "FAIL");
        t.h.compensate = true;
        // Each compensation is accepted and then fails, with Cancel on each failure box; with
        // neither one declined nor done, IDS_DLG_NO_COMPENSATION follows.
        t.h.messages.Plan({IDYES, IDCANCEL, IDYES, IDCANCEL});
        t.h.Click(trialmeasurementtest::kMeasure);
        QCOMPARE(t.h.messages.Ids(),
                 (std::vector<int>{IDS_DLG_ASK_SHORT_COMPENSATION,
                                   IDS_DLG_SHORT_COMPENSATION_FAILED,
                                   IDS_DLG_ASK_OPEN_COMPENSATION,
                                   IDS_DLG_OPEN_COMPENSATION_FAILED,
                                   IDS_DLG_NO_COMPENSATION}));
    }

    // An instrument that lost the test it acknowledged has nothing to
    // compensate nor to measure: the link says so once, and no retry, no
    // second compensation and no measurement follow; the values stay.
    void aLostTestIsToldOnceAndNotCompensatedAgain()
    {
        trialmeasurementtest::Trial t;
        TheApp().m_bMeasureCompensation = true;
        // The simulator acknowledges the test but does not keep it.
        t.sim.sim.SetKeepsTest(false);
        t.h.compensate = true;
        // One IDYES is enough: after the short compensation finds nothing, no open question is
        // asked.
        t.h.messages.Plan({IDYES});
        t.h.Click(trialmeasurementtest::kMeasure);
        QCOMPARE(t.h.messages.Ids(),
                 (std::vector<int>{IDS_DLG_ASK_SHORT_COMPENSATION, IDS_COMPENSATE_NOTHING}));
        const auto received = t.sim.sim.ReceivedLines();
        QCOMPARE(std::count(received.begin(), received.end(), "E_MEAS_SCOMP_A"), 1);
        for (const char *line : {"E_MEAS_OCOMP_A", "E_CMEAS_A"})
            QCOMPARE(std::count(received.begin(), received.end(), line), 0);
        // The link closes its port after telling the lost test.
        QVERIFY(SerialOpenPorts() == nullptr);
        QCOMPARE(t.h.Text(trialmeasurementtest::Dlg::kLowerEdit), QStringLiteral("90"));
    }

    void compensationDeclinedOrSwitchedOffAsksNothing()
    {
        trialmeasurementtest::Trial t;
        // Because h.compensate stays false in this test, the second click goes through the dialog
        // without compensating.
        t.h.Click(trialmeasurementtest::kMeasure); // preference off: the dialog is not even shown
        QCOMPARE(t.h.compensationAsked, 0);
        TheApp().m_bMeasureCompensation = true;
        t.h.Click(trialmeasurementtest::kMeasure); // asked, and measured without compensation
        QCOMPARE(t.h.compensationAsked, 1);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
        const auto received = t.sim.sim.ReceivedLines();
        // No short compensation command was sent, because the dialog was answered without
        // compensating.
        QCOMPARE(std::count(received.begin(), received.end(), "E_MEAS_SCOMP_A"), 0);
    }

    // Cancel (Escape) on the compensation question measures nothing: the
    // limits the user typed stay, nothing is compensated, nothing is said;
    // the next trial measures as before.
    void compensationCancelledRunsNoTrial()
    {
        using Dlg = trialmeasurementtest::Dlg;
        trialmeasurementtest::Trial t;
        TheApp().m_bMeasureCompensation = true;
        t.h.Click(Dlg::kModeLowerUpper);
        const QString lower = t.h.Text(Dlg::kLowerEdit);
        const QString upper = t.h.Text(Dlg::kUpperEdit);
        // The entries must differ from the reading, or the later comparison would not show that
        // nothing was written.
        QVERIFY(lower != QStringLiteral("123.45") && upper != QStringLiteral("123.45"));
        // The harness answers the compensation dialog with Cancel.
        t.h.cancelCompensation = true;
        t.h.Click(trialmeasurementtest::kMeasure);
        QCOMPARE(t.h.compensationAsked, 1);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
        QCOMPARE(t.h.Text(Dlg::kLowerEdit), lower);
        QCOMPARE(t.h.Text(Dlg::kUpperEdit), upper);
        const auto received = t.sim.sim.ReceivedLines();
        for (const char *line : {"E_MEAS_SCOMP_A", "E_MEAS_OCOMP_A", "E_CMEAS_A"})
            QCOMPARE(std::count(received.begin(), received.end(), line), 0);
        // Measure is enabled again after the cancelled trial.
        QVERIFY(t.h.Control<QWidget>(trialmeasurementtest::kMeasure)->isEnabled());

        t.h.cancelCompensation = false;
        t.h.Click(trialmeasurementtest::kMeasure);
        QCOMPARE(t.h.Text(Dlg::kLowerEdit), QStringLiteral("123.45"));
    }

    // An answer spoilt on its way (its line end's top bit flipped) is told
    // as damage with Retry, never as an instrument that did not answer or a
    // compensation that failed; Retry asks again and the answer read whole
    // goes on, Cancel measures nothing.
    void spoiltAnswersAreToldAsDamage_data()
    {
        // The firmware row cancels the damage box on the identity answer, so the lower entry stays
        // 90. The compensation row answers Retry, gets the answer whole, goes on to the open
        // question and fills 123.45.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QList<int>>("told");
        QTest::addColumn<QString>("lower");
        QTest::newRow("firmware version")
            << "$IDN" << QList<int>{IDCANCEL} << QList<int>{IDS_VERSION_ANSWER_DAMAGED} << "90";
        QTest::newRow("short compensation") << "E_MEAS_SCOMP_A" << QList<int>{IDYES, IDRETRY, IDYES}
                                            << QList<int>{IDS_DLG_ASK_SHORT_COMPENSATION,
                                                          IDS_COMPENSATION_ANSWER_DAMAGED,
                                                          IDS_DLG_ASK_OPEN_COMPENSATION,
                                                          IDS_DLG_COMPENSATION_DONE}
                                            << "123.45";
    }
    void spoiltAnswersAreToldAsDamage()
    {
        using namespace trialmeasurementtest;
        QFETCH(QString, command);
        QFETCH(QList<int>, answers);
        QFETCH(QList<int>, told);
        QFETCH(QString, lower);
        Trial t;
        TheApp().m_bMeasureCompensation = true;
        t.h.compensate = true;
        // Each Plan call appends one answer in the order the boxes will ask.
        for (int answer : answers)
            t.h.messages.Plan({answer});
        // The Flipped fault damages the named command's answer in the way the comment above this
        // case describes.
        t.sim.sim.SetFault(command.toStdString(),
                           CKMSeriesSim::Fault{CKMSeriesSim::Fault::Flipped, -1, 0, 1});
        t.h.Click(kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>(told.begin(), told.end()));
        // Each damage box offers Retry and Cancel.
        for (const auto &shown : t.h.messages.Messages()) {
            if (shown.id == IDS_VERSION_ANSWER_DAMAGED
                || shown.id == IDS_COMPENSATION_ANSWER_DAMAGED)
                QCOMPARE(shown.buttons, MsgButtons::RetryCancel);
        }
        QCOMPARE(t.h.Text(Dlg::kLowerEdit), lower);
    }

    void silentInstrumentEndsWithAMessage()
    {
        trialmeasurementtest::Trial t;
        // The simulator answers nothing, so the identity query gets no reply.
        t.sim.sim.SetSilent(true);
        t.h.Click(trialmeasurementtest::kMeasure);
        // The link asks to retry its identity query; Cancel ends it there.
        QCOMPARE(t.h.messages.Messages().size(), size_t(1));
        QCOMPARE(t.h.messages.Messages().front().buttons, MsgButtons::RetryCancel);
        QVERIFY(t.sim.TrialLines().empty());
        QCOMPARE(t.h.Text(trialmeasurementtest::Dlg::kLowerEdit), QStringLiteral("90"));
        // A silent instrument leaves OK enabled.
        QVERIFY(t.h.OkEnabled());
    }

    // An instrument that answers its identity but never acknowledges the
    // test used to end the measurement without a word.
    void unacknowledgedTestIsReported()
    {
        trialmeasurementtest::Trial t;
        // The identity query is answered, but the test command gets no reply.
        t.sim.sim.SetFault("E_MEAS_TEST_A", {CKMSeriesSim::Fault::Silent});
        t.h.Click(trialmeasurementtest::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_NO_ACKNOWLEDGEMENT});
    }

    // A port that does not open - gone, or locked by another program - is
    // told in one box, the port's, with its reason, as Fetch, Send and Run
    // tell it: no second box says that the link did not open.
    void portThatDoesNotOpenIsReportedOnce_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("reason");
        // Gone points the port at a path that does not exist; locked keeps the simulator's real
        // port but holds a lock on it.
        QTest::newRow("gone") << false << int(IDS_PORT_MISSING);
        QTest::newRow("locked by another program") << true << int(IDS_PORT_IN_USE);
    }
    void portThatDoesNotOpenIsReportedOnce()
    {
        QFETCH(bool, locked);
        QFETCH(int, reason);
        trialmeasurementtest::Trial t;
        int other = -1;
        if (locked) {
            // A second descriptor takes an exclusive non-blocking flock on the port, so the link's
            // own open of the same path is refused as in use.
            other = ::open(TheApp().m_strComPort.c_str(), O_RDWR | O_NOCTTY);
            QVERIFY(other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) == 0);
        } else {
            TheApp().m_strComPort = "/dev/tessel-no-such-port";
        }
        t.h.Click(trialmeasurementtest::kMeasure);
        // The lock is released at once, so later tests can open the port.
        if (other >= 0)
            ::close(other);
        // Only IDS_PORT_NOT_OPENED is shown; the reason text travels in the box's extra field.
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_PORT_NOT_OPENED});
        // The box says why: the reason's words around the port's name.
        const std::string why = LoadString(reason);
        const std::string &said = t.h.messages.Messages().front().extra;
        // The reason string holds %s for the port's name. The text before %s must start what was
        // said, and the text after it up to the first newline must appear in it. If the string has
        // no newline, the count wraps to a huge value and substr takes the rest of the string.
        const size_t name = why.find("%s");
        QVERIFY(name != std::string::npos);
        QCOMPARE(said.substr(0, name), why.substr(0, name));
        QVERIFY(said.find(why.substr(name + 2, why.find('\n') - name - 2)) != std::string::npos);
        // The port never opened, so no trial line was sent and the limits stay.
        QVERIFY(t.sim.TrialLines().empty());
        QCOMPARE(t.h.Text(trialmeasurementtest::Dlg::kLowerEdit), QStringLiteral("90"));
    }

    // Measure's key measures as a click does, and only while Measure can
    // be pressed: greyed, it does nothing.
    void theMeasureKeyMeasures()
    {
        using namespace trialmeasurementtest;
        Trial t;
        QWidget *measure = t.h.Control<QWidget>(kMeasure);
        // The tooltip of Measure names its key in the platform's own text.
        QVERIFY(measure->toolTip().contains(
            CTestDialog::MeasureKey().toString(QKeySequence::NativeText)));
        // Focus is in an edit, so the key is tested from a field where the user types.
        t.h.Control<QWidget>(Dlg::kLowerEdit)->setFocus();
        measure->setEnabled(false);
        // While Measure is disabled, the key sends nothing.
        QTest::keySequence(t.h.dialog.get(), CTestDialog::MeasureKey());
        QVERIFY(t.sim.TrialLines().empty());
        measure->setEnabled(true);
        // Enabled again, one key press sends exactly one trial line and fills the reading.
        QTest::keySequence(t.h.dialog.get(), CTestDialog::MeasureKey());
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"LS,V,100.00m,1.0000k,M,1,2"});
        QCOMPARE(t.h.Text(Dlg::kLowerEdit), QStringLiteral("123.45"));
    }

    void buttonsAreDisabledWhileTheLinkTalks()
    {
        using namespace trialmeasurementtest;
        Trial t;
        std::vector<bool> seen;
        // The factory is swapped so that each progress window the link opens is a ButtonWatch; the
        // previous factory is restored afterwards so other tests get normal windows.
        auto previous = SetProgressWindowFactory(
            [&] { return std::unique_ptr<IProgressWindow>(new ButtonWatch(t.h, seen)); });
        t.h.Click(kMeasure);
        SetProgressWindowFactory(std::move(previous));
        QVERIFY(!seen.empty());
        // At least one window was built, and at every sample OK, Cancel and Measure were disabled;
        // after the trial, OK and Measure are enabled again.
        QVERIFY(std::none_of(seen.begin(), seen.end(), [](bool enabled) { return enabled; }));
        QVERIFY(t.h.OkEnabled());
        QVERIFY(t.h.Control<QWidget>(kMeasure)->isEnabled());

        // Measure's key pressed while the link talks starts no second trial.
        const size_t before = t.sim.TrialLines().size();
        // This factory presses Measure's key from inside the trial each time a window is built,
        // while the link is talking.
        previous = SetProgressWindowFactory([&] {
            QTest::keySequence(t.h.dialog.get(), CTestDialog::MeasureKey());
            return std::unique_ptr<IProgressWindow>(new ButtonWatch(t.h, seen));
        });
        QTest::keySequence(t.h.dialog.get(), CTestDialog::MeasureKey());
        SetProgressWindowFactory(std::move(previous));
        // Only the outer key press produced a trial line; the presses during the trial added none.
        QCOMPARE(t.sim.TrialLines().size(), before + 1);
    }
};

TESSEL_QTEST_MAIN(TrialMeasurementTest)
#include "TrialMeasurementTest.moc"
