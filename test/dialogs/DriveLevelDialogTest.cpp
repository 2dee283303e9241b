// Keywords: LS LP
// The LS and LP parameter dialogs on the fixture document.
#include "DriveLevelDialog.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "DriveLevelTestObject.h"
#include "EntryScript.h"
#include "MessageService.h"
#include "StringIds.h"
#include "TestContainer.h"

#include <QLineEdit>
#include <QtTest>

namespace {
// A complete V-mode step between P1 and P2, as the dialog writes it.
std::string existingLine(const char *keyword)
{
    return std::string(keyword)
           + ", VVN, 100.00m, 1.0000k, M, P1, P2, 0.0000, 90.000u, 110.00u, **********";
}

// Fills a new step's entries so that OK enables: 100 mV, 1 kHz, P1-P2,
// lower 90 uH, upper 110 uH.
void fillNewStep(DialogHarness &h)
{
    h.Type(CTesselCommonDialog::kLevelEdit, "100");
    h.Type(CTesselCommonDialog::kFrequencyEdit, "1");
    h.Click(1084); // kHz
    h.Choose(1023, "P1");
    h.Choose(1024, "P2");
    h.Type(1300, "90");
    h.Click(1028); // uH
    h.Type(1210, "110");
    h.Click(1033); // uH
}
} // namespace

class DriveLevelDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepOpensEmptyWithOkDisabled_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("LS") << "LS";
        QTest::newRow("LP") << "LP";
    }
    void newStepOpensEmptyWithOkDisabled()
    {
        QFETCH(QString, keyword);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("0"));
        QVERIFY(h.IsChecked(1075)); // mV
        QCOMPARE(h.Text(CTesselCommonDialog::kFrequencyEdit), QStringLiteral("0"));
        QVERIFY(h.IsChecked(1083)); // Hz
        QVERIFY(h.IsChecked(1032)); // speed M
        QVERIFY(h.IsChecked(1260)); // mode V
        QVERIFY(h.IsShown(1300) && h.IsShown(1210) && !h.IsShown(1303));
        QVERIFY(!h.OkEnabled());
        h.Snap(keyword, QStringLiteral("new"));

        fillNewStep(h);
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, QStringLiteral("mode-V"));
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 keyword.toStdString()
                     + ", VVN, 100.00m, 1.0000k, M, P1, P2, 0.0000, 90.000u, 110.00u, **********");
        QVERIFY(h.messages.Ids().empty());
    }

    void existingStepLoadsAndCancelLeavesItByteForByte()
    {
        DialogHarness h;
        const std::string line = existingLine("LS");
        QVERIFY(h.Open("LS", line));
        QCOMPARE(h.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("100"));
        QVERIFY(h.IsChecked(1075));
        QCOMPARE(h.Text(CTesselCommonDialog::kFrequencyEdit), QStringLiteral("1"));
        QVERIFY(h.IsChecked(1084));
        QCOMPARE(h.Text(1300), QStringLiteral("90"));
        QVERIFY(h.IsChecked(1028));
        QVERIFY(h.OkEnabled());
        h.Type(CTesselCommonDialog::kLevelEdit, "2");
        h.Click(1176);
        h.Type(1300, "1");
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), line);
    }

    // Typing in each unit and each limit mode; the line the step then
    // writes reads back unchanged through the step's reader.
    void typedValuesInEachUnitAndModeGiveTheLine_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("levelUnit");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("frequencyUnit");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("limits"); // "edit=text" or "edit=text@unit radio"
        QTest::addColumn<QString>("line");
        QTest::newRow("LS mV Hz short P")
            << "LS" << 1075 << "500" << 1083 << "120" << 1031 << 1263
            << QStringList{"1303=4.7@1086", "1211=5", "1212=10"}
            << "LS, VPN, 500.00m, 120.00, S, P1, P2, 0.0000, 4.7000, -05.00, 10.00, **********";
        QTest::newRow("LS V kHz long G")
            << "LS" << 1076 << "1.5" << 1084 << "10" << 1035 << 1261 << QStringList{"1300=250@1029"}
            << "LS, VGN, 1.5000, 10.000k, L, P1, P2, 0.0000, 250.00m, **********";
        QTest::newRow("LP mA MHz medium L")
            << "LP" << 1176 << "20" << 1085 << "1" << 1032 << 1262 << QStringList{"1210=3@1079"}
            << "LP, CLN, 20.000m, 1.0000M, M, P1, P2, 0.0000, 3.0000k, **********";
        QTest::newRow("LP V kHz V in nH")
            << "LP" << 1075 << "5" << 1084 << "100" << 1032 << 1260
            << QStringList{"1300=12@1027", "1210=15@1030"}
            << "LP, VVN, 5.0000m, 100.00k, M, P1, P2, 0.0000, 12.000n, 15.000n, **********";
    }
    void typedValuesInEachUnitAndModeGiveTheLine()
    {
        QFETCH(QString, keyword);
        QFETCH(int, levelUnit);
        QFETCH(QString, level);
        QFETCH(int, frequencyUnit);
        QFETCH(QString, frequency);
        QFETCH(int, speed);
        QFETCH(int, mode);
        QFETCH(QStringList, limits);
        QFETCH(QString, line);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        h.Click(mode);
        h.Type(CTesselCommonDialog::kLevelEdit, level);
        h.Click(levelUnit);
        QVERIFY2(h.IsChecked(levelUnit), qPrintable(QString::number(levelUnit)));
        h.Type(CTesselCommonDialog::kFrequencyEdit, frequency);
        h.Click(frequencyUnit);
        h.Click(speed);
        h.Choose(1023, "P1");
        h.Choose(1024, "P2");
        ApplyEntryTexts(h, limits);
        QVERIFY(h.OkEnabled());
        QVERIFY(h.PressOk());
        QCOMPARE(QString::fromStdString(h.StepLine()), line);
        QVERIFY(h.messages.Ids().empty());
        QCOMPARE(dialogchecks::rewritten(keyword.toStdString(), h.StepLine()), h.StepLine());
    }

    // Each check of OK in its order: the message and the focus on the
    // control; the step stays as it was.
    void eachRangeMessageFocusesItsControl_data()
    {
        QTest::addColumn<QStringList>(
            "edits");                   // "edit=text[@unit radio]" typed over a good new step
        QTest::addColumn<int>("click"); // a radio or box clicked first (0 none)
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("lower below range")
            << QStringList{"1300=0"} << 0 << IDS_DLG_INDUCTANCE_RANGE << 1300;
        QTest::newRow("upper above range")
            << QStringList{"1210=2e12"} << 0 << IDS_DLG_INDUCTANCE_RANGE << 1210;
        QTest::newRow("lower above upper")
            << QStringList{"1300=200"} << 0 << IDS_DLG_INDUCTANCE_ORDER << 1300;
        QTest::newRow("lower equals upper")
            << QStringList{"1300=110"} << 0 << IDS_DLG_LIMITS_EQUAL << 1300;
        QTest::newRow("nominal below range")
            << QStringList{"1303=0.0001"} << 1263 << IDS_DLG_INDUCTANCE_RANGE << 1303;
        QTest::newRow("effective upper beyond range") << QStringList{"1303=1e3@1088", "1212=10"}
                                                      << 1263 << IDS_DLG_UPPER_BEYOND_RANGE << 1212;
        QTest::newRow("effective lower beyond range") << QStringList{"1303=1.5@1042", "1211=50"}
                                                      << 1263 << IDS_DLG_LOWER_BEYOND_RANGE << 1211;
        QTest::newRow("tolerance above 99.99")
            << QStringList{"1303=100", "1212=100"} << 1263 << IDS_DLG_ENTER_NUMBER_BETWEEN << 1212;
        QTest::newRow("voltage level")
            << QStringList{"1054=6000"} << 0 << IDS_DLG_LEVEL_VOLTAGE_RANGE << 1054;
        QTest::newRow("current level")
            << QStringList{"1054=200"} << 1176 << IDS_DLG_LEVEL_CURRENT_RANGE << 1054;
        QTest::newRow("frequency")
            << QStringList{"1082=5000"} << 0 << IDS_DLG_FREQUENCY_RANGE << 1082;
        QTest::newRow("offset") << QStringList{"1529=2e15"} << 1416 << IDS_DLG_OFFSET_RANGE << 1529;
        QTest::newRow("level does not parse")
            << QStringList{"1054=1-2"} << 0 << IDS_DLG_ENTER_NUMBER << 1054;
    }
    void eachRangeMessageFocusesItsControl()
    {
        QFETCH(QStringList, edits);
        QFETCH(int, click);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        fillNewStep(h);
        if (click)
            h.Click(click);
        ApplyEntryTexts(h, edits);
        const std::string before = h.StepLine();
        QVERIFY(h.OkEnabled());
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QCOMPARE(h.FocusId(), focus);
        QCOMPARE(h.StepLine(), before);
    }

    void rangeMessageShowsTheTesterLimits()
    {
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        fillNewStep(h);
        h.Type(CTesselCommonDialog::kLevelEdit, "6000");
        QVERIFY(!h.PressOk());
        QCOMPARE(MessageText(h.messages.Messages().at(0).id, h.messages.Messages().at(0).extra),
                 std::string("The test voltage must lie between 1.0000 mV and 5.0000 V."));
    }

    void terminalChecks()
    {
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        fillNewStep(h);
        h.Choose(1024, "P1");
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_SAME_TERMINAL});
        QCOMPARE(h.FocusId(), 1024);
        // Not joined: Yes goes back, No accepts.
        h.messages.Clear();
        h.Choose(1024, "S1");
        h.messages.Plan({IDYES});
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_TERMINALS_NOT_JOINED});
        h.messages.Plan({IDNO});
        QVERIFY(h.PressOk());
        QCOMPARE(static_cast<CDriveLevelTestObject &>(*h.step).m_cLimitMode, 'V');
    }

    void currentDriveIsStoredInAmperesAndShownInMilliamperes()
    {
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        fillNewStep(h);
        h.Type(CTesselCommonDialog::kLevelEdit, "20");
        h.Click(1176);
        QVERIFY(h.PressOk());
        QCOMPARE(h.step->GetRuntimeClass()->m_lpszKeyword, "LS");
        QCOMPARE(h.StepLine().substr(0, 18), std::string("LS, CVN, 20.000m, "));
        DialogHarness again;
        QVERIFY(again.Open("LS", h.StepLine()));
        QCOMPARE(again.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("20"));
        QVERIFY(again.IsChecked(1176));
    }

    void userOffsetIsStoredInHenries()
    {
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        fillNewStep(h);
        QVERIFY(!h.Control<QLineEdit>(1529)->isEnabled());
        h.Click(CTesselCommonDialog::kOffsetCheck);
        QVERIFY(h.Control<QLineEdit>(1529)->isEnabled());
        h.Type(CTesselCommonDialog::kOffsetEdit, "5");
        QVERIFY(h.PressOk());
        QCOMPARE(h.step->m_cUserOffsetMode, 'A');
        QVERIFY(qAbs(h.step->m_fUserOffset - 5e-9f) < 1e-14f);
        DialogHarness again;
        QVERIFY(again.Open("LS", h.StepLine()));
        QVERIFY(again.IsChecked(CTesselCommonDialog::kOffsetCheck));
        QCOMPARE(again.Text(CTesselCommonDialog::kOffsetEdit), QStringLiteral("5"));
    }

    void negativeLevelOrFrequencyDisablesOk()
    {
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        fillNewStep(h);
        h.Type(CTesselCommonDialog::kLevelEdit, "-1");
        QVERIFY(!h.OkEnabled());
        h.Type(CTesselCommonDialog::kLevelEdit, "1");
        h.Type(CTesselCommonDialog::kFrequencyEdit, "-1");
        QVERIFY(!h.OkEnabled());
        h.Type(CTesselCommonDialog::kFrequencyEdit, "");
        QVERIFY(!h.OkEnabled());
    }

    // The limit modes on an existing step: what each shows, the values
    // carried over, and a picture of each.
    void limitModesShowTheirEntries_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("LS") << "LS";
        QTest::newRow("LP") << "LP";
    }
    void limitModesShowTheirEntries()
    {
        QFETCH(QString, keyword);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString(), existingLine(keyword.toLatin1().constData())));
        h.Snap(keyword, QStringLiteral("mode-V"));
        h.Click(1263); // P: 90..110 uH becomes 100 uH -10 % +10 %
        QVERIFY(h.IsShown(1303) && h.IsShown(1211) && !h.IsShown(1300) && !h.IsShown(1210));
        QCOMPARE(h.Text(1303), QStringLiteral("100"));
        QVERIFY(h.IsChecked(1045));
        QCOMPARE(h.Text(1211), QStringLiteral("10"));
        QCOMPARE(h.Text(1212), QStringLiteral("10"));
        h.Snap(keyword, QStringLiteral("mode-P"));
        h.Click(1261); // G: the remembered lower limit
        QVERIFY(h.IsShown(1300) && !h.IsShown(1210) && !h.IsShown(1303));
        QCOMPARE(h.Text(1300), QStringLiteral("90"));
        h.Snap(keyword, QStringLiteral("mode-G"));
        h.Click(1262); // L: the remembered upper limit
        QVERIFY(!h.IsShown(1300) && h.IsShown(1210));
        QCOMPARE(h.Text(1210), QStringLiteral("110"));
        h.Snap(keyword, QStringLiteral("mode-L"));
        QVERIFY(h.OkEnabled());
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 keyword.toStdString()
                     + ", VLN, 100.00m, 1.0000k, M, P1, P2, 0.0000, 110.00u, **********");
    }
};

QTEST_MAIN(DriveLevelDialogTest)
#include "DriveLevelDialogTest.moc"
