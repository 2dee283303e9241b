// The LS and LP parameter dialogs on the fixture document.
#include "DriveLevelDialog.h"
#include "DialogHarness.h"
#include "StringIds.h"
#include "TestContainer.h"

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
    h.Type(1054, "100");
    h.Type(1082, "1");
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
        QCOMPARE(h.Text(1054), QStringLiteral("0"));
        QVERIFY(h.IsChecked(1075)); // mV
        QCOMPARE(h.Text(1082), QStringLiteral("0"));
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
        QCOMPARE(h.Text(1054), QStringLiteral("100"));
        QVERIFY(h.IsChecked(1075));
        QCOMPARE(h.Text(1082), QStringLiteral("1"));
        QVERIFY(h.IsChecked(1084));
        QCOMPARE(h.Text(1300), QStringLiteral("90"));
        QVERIFY(h.IsChecked(1028));
        QVERIFY(h.OkEnabled());
        h.Type(1054, "2");
        h.Click(1176);
        h.Type(1300, "1");
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), line);
    }
};

QTEST_MAIN(DriveLevelDialogTest)
#include "DriveLevelDialogTest.moc"
