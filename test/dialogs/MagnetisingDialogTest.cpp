// Keywords: MAGI MAGX
// The MAGI and MAGX parameter dialogs on the fixture document, their trial
// measurements against the instrument simulator, MAGX with and without a
// usable external source.
#include "Document.h"
#include "ExternalSource.h"
#include "MAGITestObject.h"
#include "MAGXTestObject.h"
#include "MessageService.h"
#include "SignalDialogTesting.h"
#include "StringIds.h"

#include <QtTest>

namespace {
using namespace signaltest;

// MAGI: 100 V, 50 Hz, P1-P2, 10..20 mA.
void fillMAGI(DialogHarness &h)
{
    ApplyEntryTexts(h, {"1054=100", "1082=50", "1300=10@1150", "1210=20@1151"});
    h.Choose(1023, "P1");
    h.Choose(1024, "P2");
}

// MAGX: 50 V, 60 Hz, P1-P2, 10..20 mA.
void fillMAGX(DialogHarness &h)
{
    ApplyEntryTexts(h, {"1054=50@1076", "1082=60", "1300=10@1150", "1210=20@1151"});
    h.Choose(1023, "P1");
    h.Choose(1024, "P2");
}

// Makes `source` the program's selected external source.
void selectSource(Document &doc, const ExternalSource &source)
{
    doc.m_arExternalSources.push_back(std::make_unique<ExternalSource>(source));
    doc.m_nSelectedSource = int(doc.m_arExternalSources.size()) - 1;
}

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
} // namespace

class MagnetisingDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void magiNewStepAndUpperOnly()
    {
        DialogHarness h;
        QVERIFY(h.Open("MAGI"));
        QVERIFY(h.IsChecked(1260) && h.IsChecked(1170) && h.IsChecked(1032));
        QVERIFY(h.IsShown(1300));
        h.Snap("MAGI", "new");
        ApplyEntryTexts(h, {"1054=100", "1082=50", "1300=10@1150", "1210=20@1151"});
        h.Choose(1023, "P1");
        QVERIFY(!h.OkEnabled());
        h.Choose(1024, "P2");
        QVERIFY(h.OkEnabled());
        h.Click(1262);
        QVERIFY(!h.IsShown(1300) && h.IsShown(1210));
        h.Click(1171);
        h.Snap("MAGI", "upper-only");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CMAGITestObject &>(*h.step);
        QCOMPARE(s.m_cLimitMode, 'L');
        QCOMPARE(s.m_fLowerLimit, 0.0f);
        QCOMPARE(s.m_fUpperLimit, 0.02f);
        QCOMPARE(s.m_cMeasurementType, 'M');
        QCOMPARE(Rewritten("MAGI", h.StepLine()), h.StepLine());

        DialogHarness again;
        QVERIFY(again.Open("MAGI", h.StepLine()));
        QVERIFY(again.IsChecked(1262) && again.IsChecked(1171));
        QCOMPARE(again.Text(1210), QStringLiteral("20"));
        again.Click(1260);
        again.Type(CTesselCommonDialog::kLevelEdit, "5");
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    void checksOfOk_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("MAGI level")
            << "MAGI" << QStringList{"1054=300"} << IDS_DLG_LEVEL_VOLTAGE_RANGE << 1054;
        QTest::newRow("MAGI frequency")
            << "MAGI" << QStringList{"1082=1600"} << IDS_DLG_FREQUENCY_RANGE << 1082;
        QTest::newRow("MAGI offset")
            << "MAGI" << QStringList{"1416=", "1529=3000"} << IDS_DLG_OFFSET_RANGE << 1529;
        QTest::newRow("MAGI upper")
            << "MAGI" << QStringList{"1210=3@1154"} << IDS_DLG_LEVEL_CURRENT_RANGE << 1210;
        QTest::newRow("MAGI order")
            << "MAGI" << QStringList{"1300=30"} << IDS_MAG_LIMIT_ORDER << 1300;
        QTest::newRow("MAGX level")
            << "MAGX" << QStringList{"1054=700"} << IDS_DLG_LEVEL_VOLTAGE_RANGE << 1054;
        QTest::newRow("MAGX upper")
            << "MAGX" << QStringList{"1210=20@1155"} << IDS_DLG_LEVEL_CURRENT_RANGE << 1210;
    }
    void checksOfOk()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        selectSource(*h.doc, currentSource(1));
        QVERIFY(h.Open(keyword.toStdString()));
        keyword == "MAGI" ? fillMAGI(h) : fillMAGX(h);
        for (const QString &entry : edits) {
            if (entry.endsWith(QLatin1Char('=')))
                h.Click(entry.chopped(1).toInt());
            else
                ApplyEntryTexts(h, {entry});
        }
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QCOMPARE(h.FocusId(), focus);
    }

    void magiTrial()
    {
        Trial t;
        t.sim.Result("1,MAGI,P,0,0.0123456,A");
        QVERIFY(t.h.Open("MAGI"));
        fillMAGI(t.h);
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"MAGI,100.00,50.000,R,M,1,2"});
        QCOMPARE(t.h.Text(1300), QStringLiteral("12.346"));
        QVERIFY(t.h.IsChecked(1150));
        QCOMPARE(t.h.Text(1210), QStringLiteral("12.346"));
        QVERIFY(t.h.IsChecked(1151));
        t.h.Snap("MAGI", "measured");
        t.h.Type(CTesselCommonDialog::kFrequencyEdit, "0");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_WS_VALUES_NEEDED});
        QCOMPARE(t.sim.TrialLines().size(), size_t(1));
    }

    void magxOpensWithReminders()
    {
        DialogHarness h;
        QVERIFY(h.Open("MAGX"));
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_NO_SOURCE_SELECTED});
        QVERIFY(h.IsChecked(1075) && h.IsChecked(1083));
        h.Snap("MAGX", "new");
        fillMAGX(h);
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CMAGXTestObject &>(*h.step);
        QCOMPARE(s.m_fVoltage, 50.0f);
        QCOMPARE(s.m_cMeasurementType, 'R');
        QCOMPARE(Rewritten("MAGX", h.StepLine()), h.StepLine());
        DialogHarness again;
        QVERIFY(again.Open("MAGX", h.StepLine()));
        QCOMPARE(again.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("50"));
        QVERIFY(again.IsChecked(1076));
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    void magxTrialWithCurrentSource()
    {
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
        QCOMPARE(t.h.Text(1210), QStringLiteral("500"));
        t.h.Snap("MAGX", "measured");
    }

    // Each reason the trial stops before anything is sent.
    void magxTrialRefused_data()
    {
        QTest::addColumn<int>("source"); // -1: none; 9: index out of range
        QTest::addColumn<char>("drive");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<bool>("allPinsWired");
        QTest::addColumn<int>("message");
        QTest::newRow("no source")
            << -1 << 'C' << QStringList{} << false << IDS_DLG_MEASURE_NO_SOURCE;
        QTest::newRow("index out of range")
            << 9 << 'C' << QStringList{} << false << IDS_DLG_MEASURE_NO_SOURCE;
        QTest::newRow("all pins wired") << 1 << 'C' << QStringList{} << true << IDS_DLG_NO_FREE_PIN;
        QTest::newRow("type 1 below level")
            << 1 << 'C' << QStringList{"1054=60@1076"} << false << IDS_DLG_SOURCE_LEVEL;
        QTest::newRow("type 2 below level")
            << 2 << 'C' << QStringList{"1054=140"} << false << IDS_DLG_SOURCE_LEVEL;
        QTest::newRow("type 2 above 1500 Hz") << 2 << 'C' << QStringList{"1054=100", "1082=2@1084"}
                                              << false << IDS_DLG_SOURCE_FREQUENCY;
        QTest::newRow("unknown type") << 3 << 'C' << QStringList{} << false << IDS_DLG_SOURCE_LEVEL;
        QTest::newRow("drive not current")
            << 0 << 'V' << QStringList{} << false << IDS_MAG_SOURCE_NOT_CURRENT;
        QTest::newRow("zero level")
            << 0 << 'C' << QStringList{"1054=0"} << false << IDS_WS_VALUES_NEEDED;
    }
    void magxTrialRefused()
    {
        QFETCH(int, source);
        QFETCH(char, drive);
        QFETCH(QStringList, edits);
        QFETCH(bool, allPinsWired);
        QFETCH(int, message);
        Trial t;
        if (source >= 0) {
            ExternalSource record = currentSource(source == 9 ? 1 : source);
            record.m_cDrive = drive;
            selectSource(*t.h.doc, record);
            if (source == 9)
                t.h.doc->m_nSelectedSource = 9;
        }
        if (allPinsWired) {
            for (int pin = 9; pin <= 20; ++pin)
                t.h.doc->m_Fixture.AddConnection(10 + pin, "X" + std::to_string(pin), 'P', pin, 0);
        }
        QVERIFY(t.h.Open("MAGX"));
        fillMAGX(t.h);
        ApplyEntryTexts(t.h, edits);
        t.h.messages.Clear();
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{message});
        QVERIFY(t.sim.TrialLines().empty());
    }
};

QTEST_MAIN(MagnetisingDialogTest)
#include "MagnetisingDialogTest.moc"
