// Keywords: MAGI MAGX
// The MAGI and MAGX parameter dialogs on the fixture document, their trial
// measurements against the instrument simulator, MAGX with and without a
// usable external source.
#include "MagnetisingDialog.h"
#include "DialogChecks.h"
#include "Document.h"
#include "ExternalSource.h"
#include "MAGITestObject.h"
#include "MAGXTestObject.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "SignalDialogTesting.h"
#include "StringIds.h"

#include <QtTest>

namespace magnetisingdialogtest {
using D = CMagnetisingDialog;

using namespace signaltest;

// MAGI: 100 V, 50 Hz, P1-P2, 10..20 mA.
void fillMAGI(DialogHarness &h)
{
    // Each third element picks a unit radio for its entry, so the limits are 10 and 20 in
    // milliamps.
    ApplyEntries(h,
                 {{D::kLevelEdit, "100"},
                  {D::kFrequencyEdit, "50"},
                  {D::kLowerEdit, "10", D::kLowerMilliamps},
                  {D::kUpperEdit, "20", D::kUpperMilliamps}});
    // The terminals come last; magiNewStepAndUpperOnly shows that OK stays disabled until the low
    // terminal is chosen too.
    h.Choose(D::kHighCombo, "P1");
    h.Choose(D::kLowCombo, "P2");
}

// MAGX: 50 V, 60 Hz, P1-P2, 10..20 mA.
void fillMAGX(DialogHarness &h)
{
    // Unlike fillMAGI, the level also picks the volts radio.
    ApplyEntries(h,
                 {{D::kLevelEdit, "50", D::kLevelVolts},
                  {D::kFrequencyEdit, "60"},
                  {D::kLowerEdit, "10", D::kLowerMilliamps},
                  {D::kUpperEdit, "20", D::kUpperMilliamps}});
    h.Choose(D::kHighCombo, "P1");
    h.Choose(D::kLowCombo, "P2");
}

// Makes `source` the program's selected external source.
void selectSource(Document &doc, const ExternalSource &source)
{
    // The source is appended as a copy, and the selected index points at it, e.g. 0 when it is the
    // first one.
    doc.m_arExternalSources.push_back(std::make_unique<ExternalSource>(source));
    doc.m_nSelectedSource = int(doc.m_arExternalSources.size()) - 1;
}

// A source record with drive 'C' and the given type; magxTrialRefused changes the type and the
// drive per row.
ExternalSource currentSource(int type)
{
    ExternalSource source;
    source.m_strName = "Amp";
    source.m_nType = type;
    source.m_fValue1 = 10.0f;
    source.m_fValue2 = 2.0f;
    source.m_fValue3 = 1.0f;
    source.m_fValue4 = 7.0f;
    source.m_cDrive = 'C';
    source.m_fDivisor = 4.0f;
    source.m_fValueC = 2.0f;
    return source;
}
} // namespace magnetisingdialogtest

class MagnetisingDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // A new MAGI step has lower-upper, type R and medium speed checked. Upper only hides the lower
    // edit and stores mode 'L' with lower 0.
    void magiNewStepAndUpperOnly()
    {
        using namespace magnetisingdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("MAGI"));
        QVERIFY(h.IsChecked(D::kModeLowerUpper) && h.IsChecked(D::kTypeR)
                && h.IsChecked(D::kSpeedMedium));
        QVERIFY(h.IsShown(D::kLowerEdit));
        h.Snap("MAGI", "new");
        ApplyEntries(h,
                     {{D::kLevelEdit, "100"},
                      {D::kFrequencyEdit, "50"},
                      {D::kLowerEdit, "10", D::kLowerMilliamps},
                      {D::kUpperEdit, "20", D::kUpperMilliamps}});
        h.Choose(D::kHighCombo, "P1");
        QVERIFY(!h.OkEnabled());
        h.Choose(D::kLowCombo, "P2");
        QVERIFY(h.OkEnabled());
        h.Click(D::kModeUpperOnly);
        QVERIFY(!h.IsShown(D::kLowerEdit) && h.IsShown(D::kUpperEdit));
        h.Click(D::kTypeM);
        h.Snap("MAGI", "upper-only");
        QVERIFY(h.PressOk());
        // 20 mA is stored as 0.02, and the lower limit is zeroed because upper only does not keep
        // it.
        const auto &s = static_cast<CMAGITestObject &>(*h.step);
        QCOMPARE(s.m_cLimitMode, 'L');
        QCOMPARE(s.m_fLowerLimit, 0.0f);
        QCOMPARE(s.m_fUpperLimit, 0.02f);
        QCOMPARE(s.m_cMeasurementType, 'M');
        // The written line reads back and rewrites to itself.
        QCOMPARE(signaltest::Rewritten("MAGI", h.StepLine()), h.StepLine());

        DialogHarness again;
        QVERIFY(again.Open("MAGI", h.StepLine()));
        QVERIFY(again.IsChecked(D::kModeUpperOnly) && again.IsChecked(D::kTypeM));
        QCOMPARE(again.Text(D::kUpperEdit), QStringLiteral("20"));
        // Edits followed by Cancel must leave the step's line as it was.
        again.Click(D::kModeLowerUpper);
        again.Type(CTesselCommonDialog::kLevelEdit, "5");
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    // Each row names the edits applied after the fill, the message OK must show and the control
    // that must get focus.
    void checksOfOk_data()
    {
        using namespace magnetisingdialogtest;
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("MAGI level") << "MAGI" << Entries{{D::kLevelEdit, "300"}}
                                    << IDS_DLG_LEVEL_VOLTAGE_RANGE << D::kLevelEdit;
        QTest::newRow("MAGI frequency") << "MAGI" << Entries{{D::kFrequencyEdit, "1600"}}
                                        << IDS_DLG_FREQUENCY_RANGE << D::kFrequencyEdit;
        QTest::newRow("MAGI offset")
            << "MAGI" << Entries{{D::kOffsetCheck}, {D::kOffsetEdit, "3000"}}
            << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
        // Three amps is past the current range, while 20 mA passes.
        QTest::newRow("MAGI upper") << "MAGI" << Entries{{D::kUpperEdit, "3", D::kUpperAmps}}
                                    << IDS_DLG_LEVEL_CURRENT_RANGE << D::kUpperEdit;
        // A lower limit of 30 mA above the upper of 20 mA fails the order check.
        QTest::newRow("MAGI order")
            << "MAGI" << Entries{{D::kLowerEdit, "30"}} << IDS_MAG_LIMIT_ORDER << D::kLowerEdit;
        QTest::newRow("MAGX level") << "MAGX" << Entries{{D::kLevelEdit, "700"}}
                                    << IDS_DLG_LEVEL_VOLTAGE_RANGE << D::kLevelEdit;
        QTest::newRow("MAGX upper") << "MAGX" << Entries{{D::kUpperEdit, "20", D::kUpperKiloamps}}
                                    << IDS_DLG_LEVEL_CURRENT_RANGE << D::kUpperEdit;
    }
    void checksOfOk()
    {
        using namespace magnetisingdialogtest;
        QFETCH(QString, keyword);
        QFETCH(Entries, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        // A source is selected for every row, so MAGX opens without the no-source reminder seen in
        // magxOpensWithReminders.
        selectSource(*h.doc, currentSource(1));
        QVERIFY(h.Open(keyword.toStdString()));
        // The fill makes the entries valid first; the row's edits then override one or two of
        // them.
        keyword == "MAGI" ? fillMAGI(h) : fillMAGX(h);
        ApplyEntries(h, edits);
        dialogchecks::expectRefused(h, message, focus);
    }

    // The simulator answers 0.0123456 A, which both limit edits show as 12.346 with the milliamps
    // radio. A zero frequency then stops a second trial with IDS_WS_VALUES_NEEDED.
    void magiTrial()
    {
        using namespace magnetisingdialogtest;
        Trial t;
        t.sim.Result("1,MAGI,P,0,0.0123456,A");
        QVERIFY(t.h.Open("MAGI"));
        fillMAGI(t.h);
        t.h.Click(CTestDialog::kMeasure);
        // The single trial line carries the filled level and frequency, formatted with two and
        // three decimals.
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"MAGI,100.00,50.000,R,M,1,2"});
        QCOMPARE(t.h.Text(D::kLowerEdit), QStringLiteral("12.346"));
        QVERIFY(t.h.IsChecked(D::kLowerMilliamps));
        QCOMPARE(t.h.Text(D::kUpperEdit), QStringLiteral("12.346"));
        QVERIFY(t.h.IsChecked(D::kUpperMilliamps));
        t.h.Snap("MAGI", "measured");
        t.h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_WS_VALUES_NEEDED});
        QCOMPARE(t.sim.TrialLines().size(), size_t(1));
    }

    // Without a selected source MAGX still opens, after one reminder. OK stores 50 V and the
    // default type R, and the line reads back unchanged.
    void magxOpensWithReminders()
    {
        using namespace magnetisingdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("MAGX"));
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_NO_SOURCE_SELECTED});
        QVERIFY(h.IsChecked(D::kVoltageUnits) && h.IsChecked(D::kFrequencyUnits));
        h.Snap("MAGX", "new");
        fillMAGX(h);
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CMAGXTestObject &>(*h.step);
        QCOMPARE(s.m_fVoltage, 50.0f);
        QCOMPARE(s.m_cMeasurementType, 'R');
        QCOMPARE(signaltest::Rewritten("MAGX", h.StepLine()), h.StepLine());
        DialogHarness again;
        QVERIFY(again.Open("MAGX", h.StepLine()));
        QCOMPARE(again.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("50"));
        QVERIFY(again.IsChecked(D::kLevelVolts));
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    // With a type-1 current source no message appears. The result of 0.5 A shows as 500 because
    // the upper edit is in milliamps.
    void magxTrialWithCurrentSource()
    {
        using namespace magnetisingdialogtest;
        Trial t;
        t.sim.Result("1,MAGX,P,0,0.5,A");
        selectSource(*t.h.doc, currentSource(1));
        QVERIFY(t.h.Open("MAGX"));
        QVERIFY(t.h.messages.Ids().empty());
        fillMAGX(t.h);
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{});
        QCOMPARE(t.sim.TrialLines(),
                 std::vector<std::string>{
                     "MAGX,1,10.000000,0.000000,50.000,60.000,R,M,1,2,C,0.500000,9"});
        QCOMPARE(t.h.Text(D::kUpperEdit), QStringLiteral("500"));
        t.h.Snap("MAGX", "measured");
    }

    // Each reason the trial stops before anything is sent.
    void magxTrialRefused_data()
    {
        using namespace magnetisingdialogtest;
        QTest::addColumn<int>("source"); // -1: none; 9: index out of range
        QTest::addColumn<char>("drive");
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<bool>("allPinsWired");
        QTest::addColumn<int>("message");
        QTest::newRow("no source") << -1 << 'C' << Entries{} << false << IDS_DLG_MEASURE_NO_SOURCE;
        QTest::newRow("index out of range")
            << 9 << 'C' << Entries{} << false << IDS_DLG_MEASURE_NO_SOURCE;
        QTest::newRow("all pins wired") << 1 << 'C' << Entries{} << true << IDS_DLG_NO_FREE_PIN;
        // A 60 V level is refused with a type-1 source, while the 50 V of fillMAGX passes in
        // magxTrialWithCurrentSource.
        QTest::newRow("type 1 below level")
            << 1 << 'C' << Entries{{D::kLevelEdit, "60", D::kLevelVolts}} << false
            << IDS_DLG_SOURCE_LEVEL;
        QTest::newRow("type 2 below level")
            << 2 << 'C' << Entries{{D::kLevelEdit, "140"}} << false << IDS_DLG_SOURCE_LEVEL;
        QTest::newRow("type 2 above 1500 Hz")
            << 2 << 'C'
            << Entries{{D::kLevelEdit, "100"}, {D::kFrequencyEdit, "2", D::kFrequencyKilohertz}}
            << false << IDS_DLG_SOURCE_FREQUENCY;
        QTest::newRow("unknown type") << 3 << 'C' << Entries{} << false << IDS_DLG_SOURCE_LEVEL;
        QTest::newRow("drive not current")
            << 0 << 'V' << Entries{} << false << IDS_MAG_SOURCE_NOT_CURRENT;
        QTest::newRow("zero level")
            << 0 << 'C' << Entries{{D::kLevelEdit, "0"}} << false << IDS_WS_VALUES_NEEDED;
    }
    void magxTrialRefused()
    {
        using namespace magnetisingdialogtest;
        QFETCH(int, source);
        QFETCH(char, drive);
        QFETCH(Entries, edits);
        QFETCH(bool, allPinsWired);
        QFETCH(int, message);
        Trial t;
        // A negative row selects no source. Row 9 adds one type-1 record and then points the
        // selection at index 9, past the end of the one-element list.
        if (source >= 0) {
            ExternalSource record = currentSource(source == 9 ? 1 : source);
            record.m_cDrive = drive;
            selectSource(*t.h.doc, record);
            if (source == 9)
                t.h.doc->m_nSelectedSource = 9;
        }
        // Pins 9 through 20 are wired, twelve connections, so that the test finds no free pin.
        if (allPinsWired) {
            for (int pin = 9; pin <= 20; ++pin)
                t.h.doc->m_Fixture.AddConnection(10 + pin, "X" + std::to_string(pin), 'P', pin, 0);
        }
        QVERIFY(t.h.Open("MAGX"));
        fillMAGX(t.h);
        ApplyEntries(t.h, edits);
        // Messages from opening, such as the no-source reminder, are cleared so that only the
        // measure message is compared.
        t.h.messages.Clear();
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{message});
        // Every refusal stops the trial before any line reaches the simulator.
        QVERIFY(t.sim.TrialLines().empty());
    }
};

TESSEL_QTEST_MAIN(MagnetisingDialogTest)
#include "MagnetisingDialogTest.moc"
