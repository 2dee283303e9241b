// The signal dialogs (D, QL, Z, RLP, RLS, R, the LSB family, ZB, ZBX) on the
// fixture document, with trial measurements against the simulator.
#include "SignalDialog.h"
#include "AppContext.h"
#include "DialogHarness.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TestContainer.h"

#include <QtTest>

namespace {
// The line reads back through the step's own reader and writes itself again.
bool readsBack(const std::string &keyword, const std::string &line)
{
    auto step = CTestContainer::CreateTestObject(keyword);
    std::string again;
    if (!step || !step->ReadLine(line))
        return false;
    step->WriteLine(again);
    return again == line;
}

// Terminals P1-P2 and the entries of mode V (lower, upper).
void fillTerminalsAndLimits(DialogHarness &h, const QString &lower, const QString &upper)
{
    h.Choose(1023, "P1");
    h.Choose(1024, "P2");
    h.Type(1300, lower);
    h.Type(1210, upper);
}

// 100 mV at 1 kHz.
void fillSignal(DialogHarness &h)
{
    h.Type(1054, "100");
    h.Type(1082, "1");
    h.Click(1084);
}

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

QStringList trialLines(const SimSession &session)
{
    QStringList lines;
    for (const std::string &line : session.TrialLines())
        lines << qs(line);
    return lines;
}

QList<int> ids(const DialogHarness &h)
{
    const std::vector<int> shown = h.messages.Ids();
    return QList<int>(shown.begin(), shown.end());
}

// A trial measurement without the compensation question. Made after the
// harness, which resets the application's port.
struct Trial
{
    Trial() { TheApp().m_bMeasureCompensation = false; }
    SimSession session;
};
} // namespace

class SignalDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // --- D and QL: plain numbers, five-digit readings ------------------------

    void factorNewStepWritesALineItsReaderTakes_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("D") << "D";
        QTest::newRow("QL") << "QL";
    }
    void factorNewStepWritesALineItsReaderTakes()
    {
        QFETCH(QString, keyword);
        const std::string key = keyword.toStdString();
        DialogHarness h;
        QVERIFY(h.Open(key));
        QCOMPARE(h.Text(1054), QStringLiteral("0"));
        QVERIFY(h.IsChecked(1075) && h.IsChecked(1083) && h.IsChecked(1032) && h.IsChecked(1260));
        QVERIFY(!h.Control<QWidget>(1027)); // limits are plain numbers
        QVERIFY(h.IsShown(1300) && !h.IsShown(1303));
        QVERIFY(!h.OkEnabled());
        h.Snap(keyword, "new");

        fillSignal(h);
        fillTerminalsAndLimits(h, "0.05", "0.2");
        h.Click(1416);
        h.Type(1529, "0.002");
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, "mode-V");
        QVERIFY(h.PressOk());
        const std::string line = h.StepLine();
        QCOMPARE(
            qs(line),
            qs(key + ", VVA, 100.00m, 1.0000k, M, P1, P2, 2.0000m, 50.000m, 200.00m, **********"));
        QVERIFY(readsBack(key, line));
        QCOMPARE(ids(h), QList<int>{});
    }

    void factorExistingStepLoadsAndCancelKeepsIt()
    {
        DialogHarness h;
        const std::string line
            = "QL, CPN, 2.0000m, 10.000k, L, S1, S2, 0.0000, 25.000, -05.00, 10.00, **********";
        QVERIFY(h.Open("QL", line));
        QVERIFY(h.IsChecked(1176) && h.IsChecked(1084) && h.IsChecked(1035) && h.IsChecked(1263));
        QCOMPARE(h.Text(1054), QStringLiteral("2"));
        QCOMPARE(h.Text(1303), QStringLiteral("25"));
        QVERIFY(h.IsShown(1303) && !h.IsShown(1300));
        QVERIFY(h.OkEnabled());
        h.Snap("QL", "mode-P");
        h.Type(1303, "30");
        h.Click(1260);
        QVERIFY(h.PressCancel());
        QCOMPARE(qs(h.StepLine()), qs(line));
    }

    // Each refusal of OK, its message and the control that gets the focus;
    // D checks level, frequency, offset and terminals before its limits.
    void factorOkRefusals_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("D voltage") << "D" << 1054 << "6000" << IDS_DLG_LEVEL_VOLTAGE_RANGE << 1054;
        QTest::newRow("D frequency") << "D" << 1082 << "0.01" << IDS_DLG_FREQUENCY_RANGE << 1082;
        QTest::newRow("D offset") << "D" << 1529 << "2000" << IDS_DLG_OFFSET_RANGE << 1529;
        QTest::newRow("D same terminals") << "D" << 1024 << "P1" << IDS_DLG_SAME_TERMINAL << -1;
        QTest::newRow("D limits") << "D" << 1210 << "5000" << IDS_DLG_DISSIPATION_RANGE << 1210;
        QTest::newRow("D order") << "D" << 1300 << "0.3" << IDS_DLG_DISSIPATION_ORDER << 1300;
        QTest::newRow("QL limits") << "QL" << 1300 << "0.0001" << IDS_DLG_QUALITY_RANGE << 1300;
        QTest::newRow("QL order") << "QL" << 1300 << "0.3" << IDS_DLG_QUALITY_ORDER << 1300;
        QTest::newRow("QL equal") << "QL" << 1300 << "0.2" << IDS_DLG_LIMITS_EQUAL << 1300;
    }
    void factorOkRefusals()
    {
        QFETCH(QString, keyword);
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        const std::string untouched = h.StepLine();
        fillSignal(h);
        fillTerminalsAndLimits(h, "0.05", "0.2");
        h.Click(1416);
        h.Type(1529, "0");
        if (edit == 1024)
            h.Choose(edit, text);
        else
            h.Type(edit, text);
        QVERIFY(!h.PressOk());
        QCOMPARE(ids(h), QList<int>{message});
        if (focus > 0)
            QCOMPARE(h.FocusId(), focus);
        QCOMPARE(qs(h.StepLine()), qs(untouched));
    }

    // The reading goes into the edits of the mode as a five-digit text, the
    // offset added unscaled; a zero level is left to the instrument and
    // shown as it reported it.
    void factorTrialPutsTheReadingBack()
    {
        DialogHarness h;
        Trial trial;
        trial.session.Result("1,D,0,0,0.010345,X", "0.25, 1000, 0.002");
        QVERIFY(h.Open("D"));
        h.Type(1082, "1");
        h.Click(1084);
        fillTerminalsAndLimits(h, "", "");
        h.Click(1416);
        h.Type(1529, "0.002");
        h.Click(1006);
        QCOMPARE(trialLines(trial.session), QStringList{"D,V,*,1.0000k,M,1,2"});
        QCOMPARE(h.Text(1300), QStringLiteral("1.2345E-02"));
        QCOMPARE(h.Text(1210), QStringLiteral("1.2345E-02"));
        QCOMPARE(h.Text(1054), QStringLiteral("250"));
        QVERIFY(h.IsChecked(1075));
        QCOMPARE(h.Text(1082), QStringLiteral("1")); // never rewritten
        QCOMPARE(ids(h), QList<int>{});
        QVERIFY(h.OkEnabled());
        h.Snap("D", "trial");
        h.Click(1263);
        trial.session.Result("1,D,0,0,1.998,X");
        h.Click(1006);
        QCOMPARE(h.Text(1303), QStringLiteral("2."));
        QVERIFY(h.PressOk());
        QVERIFY(readsBack("D", h.StepLine()));
    }

    // A zero frequency is never left to the instrument, even with a zero level.
    void factorTrialRefusesZeroFrequency()
    {
        DialogHarness h;
        Trial trial;
        QVERIFY(h.Open("QL"));
        fillTerminalsAndLimits(h, "1", "2");
        h.Click(1006);
        QCOMPARE(ids(h), QList<int>{IDS_DLG_FREQUENCY_REQUIRED});
        QVERIFY(trial.session.TrialLines().empty());
    }

    // --- Z, RLP, RLS: ohms from milliohms ------------------------------------

    void impedanceNewStepWritesALineItsReaderTakes_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("line");
        QTest::newRow("Z") << "Z"
                           << "Z, VPA, 100.00m, 1.0000k, M, P1, P2, 250.00m, 1.5000k, -05.00, "
                              "10.00, **********";
        QTest::newRow("RLP") << "RLP"
                             << "RLP, VPA, 100.00m, 1.0000k, M, P1, P2, 250.00m, 1.5000k, -05.00, "
                                "10.00, **********";
        QTest::newRow("RLS") << "RLS"
                             << "RLS, VPA, 100.00m, 1.0000k, M, P1, P2, 250.00m, 1.5000k, -05.00, "
                                "10.00, **********";
    }
    void impedanceNewStepWritesALineItsReaderTakes()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, line);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        QVERIFY(h.IsChecked(1264) && h.IsChecked(1268)); // milliohms
        QVERIFY(!h.OkEnabled());
        h.Snap(keyword, "new");
        fillSignal(h);
        h.Choose(1023, "P1");
        h.Choose(1024, "P2");
        h.Click(1263);
        h.Type(1303, "1.5");
        h.Click(1274); // kOhm
        h.Type(1211, "5");
        h.Type(1212, "10");
        h.Click(1416);
        h.Type(1529, "250"); // mOhm
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, "mode-P");
        QVERIFY(h.PressOk());
        QCOMPARE(qs(h.StepLine()), line);
        QVERIFY(readsBack(keyword.toStdString(), h.StepLine()));
    }

    void impedanceExistingStepLoadsAndCancelKeepsIt()
    {
        DialogHarness h;
        const std::string line
            = "RLS, CLN, 100.00m, 1.0000k, S, S1, S2, 0.0000, 10.000M, **********";
        QVERIFY(h.Open("RLS", line));
        QVERIFY(h.IsChecked(1176) && h.IsChecked(1262) && h.IsChecked(1031));
        QCOMPARE(h.Text(1054), QStringLiteral("100"));
        QCOMPARE(h.Text(1210), QStringLiteral("10"));
        QVERIFY(h.IsChecked(1271)); // MOhm
        QVERIFY(h.IsShown(1210) && !h.IsShown(1300));
        h.Snap("RLS", "mode-L");
        h.Type(1210, "1");
        QVERIFY(h.PressCancel());
        QCOMPARE(qs(h.StepLine()), qs(line));
    }

    // Z checks level, frequency and offset, then its limits, then the terminals.
    void impedanceOkRefusals_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("Z current") << "Z" << 1176 << "200" << IDS_DLG_LEVEL_CURRENT_RANGE << 1054;
        QTest::newRow("Z frequency") << "Z" << 1082 << "5000" << IDS_DLG_FREQUENCY_RANGE << 1082;
        QTest::newRow("Z offset") << "Z" << 1529 << "2e14" << IDS_DLG_OFFSET_RANGE << 1529;
        QTest::newRow("Z limits") << "Z" << 1210 << "1e15" << IDS_DLG_IMPEDANCE_RANGE << 1210;
        QTest::newRow("Z order") << "Z" << 1300 << "300" << IDS_DLG_IMPEDANCE_ORDER << 1300;
        QTest::newRow("Z same terminals") << "Z" << 1024 << "P1" << IDS_DLG_SAME_TERMINAL << -1;
        QTest::newRow("RLP limits") << "RLP" << 1300 << "0.001" << IDS_DLG_RESISTANCE_RANGE << 1300;
        QTest::newRow("RLS order") << "RLS" << 1300 << "300" << IDS_DLG_RESISTANCE_ORDER << 1300;
    }
    void impedanceOkRefusals()
    {
        QFETCH(QString, keyword);
        QFETCH(int, edit);
        QFETCH(QString, text);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        const std::string untouched = h.StepLine();
        fillSignal(h);
        fillTerminalsAndLimits(h, "100", "200");
        h.Click(1416);
        h.Type(1529, "0");
        if (edit == 1024) {
            h.Choose(edit, text);
        } else if (edit == 1176) {
            h.Click(1176);
            h.Type(1054, text);
        } else {
            h.Type(edit, text);
        }
        QVERIFY(!h.PressOk());
        QCOMPARE(ids(h), QList<int>{message});
        if (focus > 0)
            QCOMPARE(h.FocusId(), focus);
        if (message == IDS_DLG_OFFSET_RANGE)
            QVERIFY(QString::fromStdString(h.messages.Messages().back().extra).contains("Ohm"));
        QCOMPARE(qs(h.StepLine()), qs(untouched));
    }

    // The reading plus the offset in ohms, on the unit radio it needs.
    void impedanceTrialPutsTheReadingBack()
    {
        DialogHarness h;
        Trial trial;
        trial.session.Result("1,Z,0,0,1499.75,X");
        QVERIFY(h.Open("Z"));
        fillSignal(h);
        fillTerminalsAndLimits(h, "1", "2");
        h.Click(1263);
        h.Click(1416);
        h.Type(1529, "250");
        h.Click(1006);
        QCOMPARE(trialLines(trial.session), QStringList{"Z,V,100.00m,1.0000k,M,1,2"});
        QCOMPARE(h.Text(1303), QStringLiteral("1.5"));
        QVERIFY(h.IsChecked(1274));
        QCOMPARE(ids(h), QList<int>{});
        h.Snap("Z", "trial");
    }

    // Refused before anything is sent: a zero frequency even with a zero
    // level, levels outside their pairs.
    void impedanceTrialRefusals_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("current");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("message");
        QTest::newRow("zero frequency, zero level")
            << "0" << false << "0" << IDS_DLG_FREQUENCY_REQUIRED;
        QTest::newRow("voltage") << "6" << false << "1" << IDS_DLG_LEVEL_VOLTAGE_RANGE;
        QTest::newRow("current") << "200" << true << "1" << IDS_DLG_LEVEL_CURRENT_RANGE;
    }
    void impedanceTrialRefusals()
    {
        QFETCH(QString, level);
        QFETCH(bool, current);
        QFETCH(QString, frequency);
        QFETCH(int, message);
        DialogHarness h;
        Trial trial;
        QVERIFY(h.Open("Z"));
        fillTerminalsAndLimits(h, "1", "2");
        h.Type(1054, level);
        h.Click(current ? 1176 : 1076);
        h.Type(1082, frequency);
        h.Click(1084);
        h.Click(1006);
        QCOMPARE(ids(h), QList<int>{message});
        QVERIFY(trialLines(trial.session).isEmpty());
    }

    // --- R: no signal --------------------------------------------------------

    void resistanceNewStepAndTrial()
    {
        DialogHarness h;
        Trial trial;
        QVERIFY(h.Open("R"));
        QVERIFY(!h.Control<QWidget>(1054) && !h.Control<QWidget>(1082));
        QVERIFY(h.IsChecked(1046) && h.IsChecked(1039));
        h.Snap("R", "new");
        fillTerminalsAndLimits(h, "", "");
        h.Click(1035);
        QVERIFY(h.IsChecked(1035));
        trial.session.Result("1,R,0,0,0.0123,X");
        h.Click(1006);
        QCOMPARE(trialLines(trial.session), QStringList{"R,L,1,2"});
        QCOMPARE(h.Text(1300), QStringLiteral("12.3"));
        QVERIFY(h.IsChecked(1046));
        h.Snap("R", "trial");
        h.Click(1261); // lower only
        QVERIFY(h.PressOk());
        QCOMPARE(qs(h.StepLine()), QStringLiteral("R, GN, L, P1, P2, 0.0000, 12.300m, **********"));
        QVERIFY(readsBack("R", h.StepLine()));
    }

    // Without a level to choose, an over-range reading is refused at once
    // (message 75) and nothing is written back.
    void resistanceOverRangeIsRefused()
    {
        DialogHarness h;
        Trial trial;
        QVERIFY(h.Open("R"));
        fillTerminalsAndLimits(h, "1", "2");
        trial.session.Result("1,R,0,32,1.0E9,X");
        h.Click(1006);
        QCOMPARE(ids(h), QList<int>{IDS_DLG_MEASURE_REJECTED});
        QCOMPARE(h.Text(1300), QStringLiteral("1"));
    }

    // R checks the terminals first, then the offset, then the limits.
    void resistanceOkRefusals()
    {
        DialogHarness h;
        QVERIFY(h.Open("R"));
        fillTerminalsAndLimits(h, "1e15", "2");
        h.Click(1416);
        h.Type(1529, "1e15");
        h.Choose(1024, "P1");
        QVERIFY(!h.PressOk());
        h.Choose(1024, "P2");
        QVERIFY(!h.PressOk());
        QCOMPARE(h.FocusId(), 1529);
        h.Type(1529, "0");
        QVERIFY(!h.PressOk());
        QCOMPARE(h.FocusId(), 1300);
        QCOMPARE(
            ids(h),
            (QList<int>{IDS_DLG_SAME_TERMINAL, IDS_DLG_OFFSET_RANGE, IDS_DLG_DC_RESISTANCE_RANGE}));
    }
};

QTEST_MAIN(SignalDialogTest)
#include "SignalDialogTest.moc"
