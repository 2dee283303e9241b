// Keywords: VOC VOCX
// The VOC and VOCX dialogs on the fixture document, trials against the simulator.
#include "VoltageDialog.h"
#include "AppContext.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "EntryScript.h"
#include "ExternalSourceFixture.h"
#include "QtTestMain.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TestContainer.h"
#include "VoltageTestObject.h"

#include <QLineEdit>
#include <QtTest>

namespace {
using D = CVoltageDialog;

// A stored VOC step. The new-step test must write exactly this after fill and a kPolarityPlus
// click. The check tests open it and expect it back unchanged after a refused OK.
const std::string kVOC = "VOC, AVVN, 10.000, 0.0000, 1.0000k, M, P1, P2, S1, S2, 0.0000, "
                         "100.00, 120.00, +, **********";
// A stored VOCX step. The trial test treats its 500.00m field as the offset added to the reading.
const std::string kVOCX = "VOCX, DPA, 10.000, 1.0000k, M, P1, P2, S1, S2, 500.00m, 110.00, "
                          "-05.00, 05.00, X, **********";

void fill(DialogHarness &h, bool lastTerminal = true)
{
    // Types the level, a frequency of 1000, and lower and upper limits of 100 and 120, each
    // followed by a volts click, then chooses the terminals. With lastTerminal false, kMeasuredLow
    // stays unchosen.
    h.Type(D::kPlainLevelEdit, "10");
    h.Type(CTesselCommonDialog::kFrequencyEdit, "1000");
    h.Type(D::kLowerEdit, "100");
    h.Click(D::kLowerVolts); // V
    h.Type(D::kUpperEdit, "120");
    h.Click(D::kUpperVolts);
    h.Choose(D::kDrivenHigh, "P1");
    h.Choose(D::kDrivenLow, "P2");
    h.Choose(D::kMeasuredHigh, "S1");
    if (lastTerminal)
        h.Choose(D::kMeasuredLow, "S2");
}
} // namespace

class VoltageDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newVOCOpensWithVoltageDriveAndModeV()
    {
        DialogHarness h;
        QVERIFY(h.Open("VOC"));
        QVERIFY(h.IsChecked(D::kDriveVoltage));
        // With voltage drive checked, the second value edit starts disabled.
        QVERIFY(!h.Control<QLineEdit>(D::kSecondValueEdit)->isEnabled());
        QVERIFY(h.IsChecked(D::kModeLowerUpper));
        QVERIFY(h.IsChecked(D::kMeasureTypes) && h.IsChecked(D::kPolarityAny)
                && h.IsChecked(D::kSpeedMedium));
        QVERIFY(!h.OkEnabled());
        h.Snap("VOC", "new");
        fill(h, false);
        // OK stays disabled until the last terminal is chosen.
        QVERIFY(!h.OkEnabled());
        h.Choose(D::kMeasuredLow, "S2");
        QVERIFY(h.OkEnabled());
        // The plus polarity gives the + that ends kVOC. The mode rows below, left at any polarity,
        // save X there.
        h.Click(D::kPolarityPlus);
        h.Snap("VOC", "mode-V");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), kVOC);
        QVERIFY(h.messages.Ids().empty());
    }

    void existingStepsLoadAndCancelLeavesThem_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("line");
        QTest::newRow("VOC") << "VOC" << QString::fromStdString(kVOC);
        QTest::newRow("VOCX") << "VOCX" << QString::fromStdString(kVOCX);
    }
    void existingStepsLoadAndCancelLeavesThem()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, line);
        DialogHarness h;
        // A source is selected on the document before opening, so VOCX opens without the no-source
        // note that the opening test expects.
        sourcefixture::Select(*h.doc, 1, 'C');
        QVERIFY(h.Open(keyword.toStdString(), line.toStdString()));
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, "existing");
        // Mode, type and a terminal all change here, and none of them may reach the step before
        // OK.
        h.Click(D::kModePercent);
        h.Click(D::kMeasureTypeR);
        h.Choose(D::kDrivenHigh, "T1");
        QVERIFY(h.PressCancel());
        QCOMPARE(QString::fromStdString(h.StepLine()), line);
    }

    // Each mode and type as typed; the line reads back through the reader.
    void modesAndTypesGiveTheLine_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("type");
        QTest::addColumn<Entries>("edits"); // "id=text"
        QTest::addColumn<QString>("line");
        // Each row clicks a mode and a type after fill, then applies its entries; an entry without
        // text is a click. Current drive at 0.5 saves as 500.00m, and a nominal of 50 after its
        // units click saves as 50.000m.
        QTest::newRow("VOC P current drive")
            << "VOC" << D::kModePercent << D::kMeasureTypeD
            << Entries{{D::kDriveCurrent},
                       {D::kPlainLevelEdit, "0.5"},
                       {D::kSecondValueEdit, "100"},
                       {D::kNominalEdit, "50"},
                       {D::kNominalUnits},
                       {D::kMinusEdit, "1"},
                       {D::kPlusEdit, "2"}}
            << "VOC, DPCN, 500.00m, 100.00, 1.0000k, M, P1, P2, S1, S2, 0.0000, 50.000m, "
               "-01.00, 02.00, X, **********";
        // Lower-only mode keeps the typed lower limit of 200 and drops the upper limit from the
        // line.
        QTest::newRow("VOC G R") << "VOC" << D::kModeLowerOnly << D::kMeasureTypeR
                                 << Entries{{D::kLowerEdit, "200"}}
                                 << "VOC, RGVN, 10.000, 0.0000, 1.0000k, M, P1, P2, S1, S2, "
                                    "0.0000, 200.00, X, **********";
        // Upper-only mode keeps fill's 120. A level of 5 with volts saves as 5.0000, and the
        // offset 250 saves as 250.00m.
        QTest::newRow("VOCX L offset")
            << "VOCX" << D::kModeUpperOnly << D::kMeasureTypes
            << Entries{{D::kLevelEdit, "5"},
                       {D::kLevelVolts},
                       {D::kOffsetCheck},
                       {D::kOffsetEdit, "250"}}
            << "VOCX, ALA, 5.0000, 1.0000k, M, P1, P2, S1, S2, 250.00m, 120.00, X, **********";
    }
    void modesAndTypesGiveTheLine()
    {
        QFETCH(QString, keyword);
        QFETCH(int, mode);
        QFETCH(int, type);
        QFETCH(Entries, edits);
        QFETCH(QString, line);
        DialogHarness h;
        sourcefixture::Select(*h.doc, 1, 'C');
        QVERIFY(h.Open(keyword.toStdString()));
        // Clearing drops any notes from opening, so the final empty check judges only the OK.
        h.messages.Clear();
        // VOCX also gets a level in the common level edit, since fill types only the plain level
        // edit.
        if (keyword == "VOCX")
            h.Type(CTesselCommonDialog::kLevelEdit, "10");
        fill(h);
        h.Click(mode);
        h.Click(type);
        ApplyEntries(h, edits);
        QVERIFY(h.OkEnabled());
        QVERIFY(h.PressOk());
        QCOMPARE(QString::fromStdString(h.StepLine()), line);
        QVERIFY(h.messages.Ids().empty());
        // Reading the saved line and writing it back must give the same line.
        QCOMPARE(dialogchecks::rewritten(keyword.toStdString(), h.StepLine()), h.StepLine());
    }

    void eachCheckShowsItsMessage_data()
    {
        QTest::addColumn<Entries>("edits"); // "id=text" typed, "id=" clicked
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        // The rows walk the range checks for voltage and current level, second value, frequency,
        // offset, each limit type and limit order. Each row names the message and the edit that
        // gets focus.
        QTest::newRow("voltage level") << Entries{{D::kPlainLevelEdit, "300"}}
                                       << IDS_DLG_LEVEL_VOLTAGE_RANGE << D::kPlainLevelEdit;
        QTest::newRow("current level 3 A")
            << Entries{{D::kDriveCurrent}, {D::kPlainLevelEdit, "3"}, {D::kSecondValueEdit, "10"}}
            << IDS_DLG_LEVEL_CURRENT_RANGE << D::kPlainLevelEdit;
        QTest::newRow("second value 300 V")
            << Entries{{D::kDriveCurrent}, {D::kPlainLevelEdit, "1"}, {D::kSecondValueEdit, "300"}}
            << IDS_DLG_SECOND_VALUE_RANGE << D::kSecondValueEdit;
        QTest::newRow("frequency")
            << Entries{{D::kFrequencyEdit, "5000"}} << IDS_DLG_FREQUENCY_RANGE << D::kFrequencyEdit;
        QTest::newRow("offset") << Entries{{D::kOffsetCheck}, {D::kOffsetEdit, "300000"}}
                                << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
        QTest::newRow("limit type A")
            << Entries{{D::kUpperEdit, "700"}} << IDS_ACVB_LIMIT_RANGE << D::kUpperEdit;
        // Only 1000 V is tried here; the row name records that 700 V, refused for type A above,
        // passes for type D.
        QTest::newRow("limit type D 700 V passes, 1000 V not")
            << Entries{{D::kMeasureTypeD}, {D::kUpperEdit, "1000"}} << IDS_DCVB_LIMIT_RANGE
            << D::kUpperEdit;
        QTest::newRow("limit type R") << Entries{{D::kMeasureTypeR}, {D::kUpperEdit, "700"}}
                                      << IDS_DLG_VOLTAGE_LIMIT_RANGE_R << D::kUpperEdit;
        // A lower limit of 130 lies above the upper limit of 120.
        QTest::newRow("order") << Entries{{D::kLowerEdit, "130"}} << IDS_VB_LIMIT_ORDER
                               << D::kLowerEdit;
    }
    void eachCheckShowsItsMessage()
    {
        QFETCH(Entries, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("VOC", kVOC));
        ApplyEntries(h, edits);
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QCOMPARE(h.FocusId(), focus);
        // A refused OK leaves kVOC as it was.
        QCOMPARE(h.StepLine(), kVOC);
    }

    void vocTrialSendsZeroSecondValueAndFillsBothLimits()
    {
        DialogHarness h;
        SimSession sim;
        TheApp().m_bMeasureCompensation = false;
        // The simulator reads 1.23456 with '-'.
        sim.Result("1,VOC,P,0,1.23456,-");
        QVERIFY(h.Open("VOC", kVOC));
        h.Click(CTestDialog::kMeasure);
        // The step's second value 0.0000 is sent as a bare 0.
        QCOMPARE(sim.TrialLines(), std::vector<std::string>{"VOC,10.000,0,1.0000k,A,M,1,2,3,4"});
        // The reading is rounded to 1.2346 and put into both limits, in volts.
        QCOMPARE(h.Text(D::kLowerEdit), QStringLiteral("1.2346"));
        QVERIFY(h.IsChecked(D::kLowerVolts));
        QCOMPARE(h.Text(D::kUpperEdit), QStringLiteral("1.2346"));
        QVERIFY(h.IsChecked(D::kPolarityMinus)); // the reported polarity
        QVERIFY(h.messages.Ids().empty());
        h.Snap("VOC", "measured");
    }

    void zeroFrequencyIsNotSent_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("VOC") << "VOC";
        QTest::newRow("VOCX") << "VOCX";
    }
    void zeroFrequencyIsNotSent()
    {
        QFETCH(QString, keyword);
        DialogHarness h;
        SimSession sim;
        sourcefixture::Select(*h.doc, 1, 'C');
        QVERIFY(h.Open(keyword.toStdString(), keyword == "VOC" ? kVOC : kVOCX));
        h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        h.Click(CTestDialog::kMeasure);
        // A zero frequency gives the values-needed message for both keywords, and nothing is sent.
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_WS_VALUES_NEEDED});
        QVERIFY(sim.TrialLines().empty());
    }

    // The trial of VOCX against each kind of source.
    void vocxTrialWithTheSource_data()
    {
        // Each row sets the source type, the level and frequency to type, a polarity, whether
        // every pin is wired, the message expected, and the line expected when the trial runs.
        QTest::addColumn<int>("type"); // -1: no source
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("frequency"); // kHz
        QTest::addColumn<int>("polarity");
        QTest::addColumn<bool>("allWired");
        QTest::addColumn<int>("message"); // 0: measured
        QTest::addColumn<QString>("line");
        // Type 1 accepts 50 but refuses 60 with the source level message.
        QTest::newRow("type 1 up to 5 x value 1")
            << 1 << "50"
            << "1" << D::kPolarityAny << false << 0
            << "VOCX,1,10.000000,0.000000,50.000,1.0000k,D,M,1,2,3,4,9";
        QTest::newRow("type 1 beyond")
            << 1 << "60"
            << "1" << D::kPolarityAny << false << IDS_DLG_SOURCE_LEVEL << "";
        // Type 2 refuses 2 kHz with the source frequency message.
        QTest::newRow("type 2 at 2 kHz")
            << 2 << "10"
            << "2" << D::kPolarityAny << false << IDS_DLG_SOURCE_FREQUENCY << "";
        // Type 0 sends different leading values from type 1 for the same step, and refuses
        // kPolarityPlus.
        QTest::newRow("type 0 sends value 4")
            << 0 << "10"
            << "1" << D::kPolarityAny << false << 0
            << "VOCX,0,0.000000,7.000000,10.000,1.0000k,D,M,1,2,3,4,9";
        QTest::newRow("type 0 with a polarity")
            << 0 << "10"
            << "1" << D::kPolarityPlus << false << IDS_DLG_SOURCE_POLARITY << "";
        QTest::newRow("no source")
            << -1 << "10"
            << "1" << D::kPolarityAny << false << IDS_DLG_MEASURE_NO_SOURCE << "";
        QTest::newRow("all pins wired")
            << 1 << "10"
            << "1" << D::kPolarityAny << true << IDS_DLG_NO_FREE_PIN << "";
    }
    void vocxTrialWithTheSource()
    {
        QFETCH(int, type);
        QFETCH(QString, level);
        QFETCH(QString, frequency);
        QFETCH(int, polarity);
        QFETCH(bool, allWired);
        QFETCH(int, message);
        QFETCH(QString, line);
        DialogHarness h;
        SimSession sim;
        TheApp().m_bMeasureCompensation = false;
        sim.Result("1,VOCX,P,0,0.5,+");
        // Only a non-negative type selects a source, so -1 leaves the document without one.
        if (type >= 0)
            sourcefixture::Select(*h.doc, type, 'C');
        QVERIFY(h.Open("VOCX", kVOCX));
        // Pins are wired after opening, so the no-free-pin message comes from the trial's check.
        if (allWired)
            sourcefixture::WireAllPins(*h.doc);
        // Notes from opening are dropped so the comparison sees only the trial's message.
        h.messages.Clear();
        h.Type(CTesselCommonDialog::kLevelEdit, level);
        h.Click(D::kLevelVolts);
        h.Type(CTesselCommonDialog::kFrequencyEdit, frequency);
        h.Click(D::kFrequencyKilohertz);
        h.Click(polarity);
        h.Click(CTestDialog::kMeasure);
        if (message == 0) {
            QVERIFY(h.messages.Ids().empty());
            QCOMPARE(sim.TrialLines(), std::vector<std::string>{line.toStdString()});
            // Mode P: the nominal, 0.5 V read plus the step's 500 mV offset.
            QCOMPARE(h.Text(D::kNominalEdit), QStringLiteral("1"));
            QVERIFY(h.IsChecked(D::kNominalVolts));
            QVERIFY(h.IsChecked(D::kPolarityPlus));
        } else {
            QCOMPARE(h.messages.Ids(), std::vector<int>{message});
            QVERIFY(sim.TrialLines().empty());
        }
    }

    // With no source selected and every pin wired, opening a new VOCX shows both notes, the
    // no-source note first.
    void vocxNotesOnOpening()
    {
        DialogHarness h;
        sourcefixture::WireAllPins(*h.doc);
        QVERIFY(h.Open("VOCX"));
        QCOMPARE(h.messages.Ids(),
                 (std::vector<int>{IDS_DLG_NO_SOURCE_SELECTED, IDS_DLG_NO_FREE_PIN}));
        h.Snap("VOCX", "new");
    }
};

// Entry point for this test class. The generated moc file included after it is needed because the
// Q_OBJECT class is declared in this .cpp.
TESSEL_QTEST_MAIN(VoltageDialogTest)
#include "VoltageDialogTest.moc"
