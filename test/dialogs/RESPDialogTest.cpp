// Keywords: RESP
// The RESP parameter dialog on the fixture document: its frequency list
// kept ascending and without repeats, and the dialog's own limit checks.
#include "MessageService.h"
#include "RESPTestObject.h"
#include "SignalDialogTesting.h"
#include "StringIds.h"

#include <QListWidget>
#include <QtTest>

namespace {
using namespace signaltest;

// 1 V, 1 kHz, input P1-P2, output S1-S2, -3..3 dB; the list still empty.
void fill(DialogHarness &h)
{
    ApplyEntryTexts(h, {"1054=1", "1082=1@1084", "1482=-3", "1210=3"});
    h.Choose(1439, "P1");
    h.Choose(1440, "P2");
    h.Choose(1441, "S1");
    h.Choose(1442, "S2");
}

// Adds a frequency typed with its unit radio (1086 Hz, 1087 kHz, 1088 MHz).
void add(DialogHarness &h, const QString &text, int unit = 1086)
{
    h.Type(1484, text);
    h.Click(unit);
    h.Click(4);
}

QStringList entries(DialogHarness &h)
{
    QStringList texts;
    auto *list = h.Control<QListWidget>(1483);
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}
} // namespace

class RESPDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void listStaysAscendingWithoutRepeats()
    {
        DialogHarness h;
        QVERIFY(h.Open("RESP"));
        QVERIFY(h.IsChecked(1076) && h.IsChecked(1083) && h.IsChecked(1086));
        h.Snap("RESP", "new");
        fill(h);
        QVERIFY(!h.OkEnabled()); // the list is empty
        add(h, "100");
        QVERIFY(h.OkEnabled());
        add(h, "1", 1087);
        add(h, "500");
        add(h, "50");
        add(h, "2", 1087);
        QCOMPARE(entries(h),
                 (QStringList{"50.000Hz", "100.00Hz", "500.00Hz", "1.0000kHz", "2.0000kHz"}));
        for (const char *repeat : {"50", "500", "2000"}) {
            add(h, repeat);
            QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_RESP_DUPLICATE});
            h.messages.Clear();
        }
        add(h, "10");
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_FREQUENCY_RANGE});
        QCOMPARE(h.FocusId(), 1484);
        h.messages.Clear();
        // Beyond the fifth digit the entry text is the same; both count as
        // the frequency the text reads back.
        add(h, "100.001");
        QVERIFY(h.messages.Ids().empty());
        QCOMPARE(entries(h).count(QStringLiteral("100.00Hz")), 2);
        h.Snap("RESP", "list");
        h.Control<QListWidget>(1483)->setCurrentRow(2);
        h.Click(1213);
        QCOMPARE(entries(h).size(), 5);
        // A text that is not a number adds nothing and is set to 0 by OK.
        h.Type(1484, "abc");
        h.Click(4);
        QCOMPARE(entries(h).size(), 5);
        QVERIFY(h.PressOk());
        QCOMPARE(h.Text(1484), QStringLiteral("0"));
        const auto &s = static_cast<CRESPTestObject &>(*h.step);
        QCOMPARE(s.FrequencyCount(), 5);
        QCOMPARE(s.m_afFrequencyList[1], 100.0f);
        QCOMPARE(s.m_afFrequencyList[2], 500.0f);
        QCOMPARE(s.m_afFrequencyList[5], 0.0f);
        QCOMPARE(s.m_fLowerLimit, -3.0f);
        QCOMPARE(s.m_cSetting, 'X');
        QCOMPARE(Rewritten("RESP", h.StepLine()), h.StepLine());

        DialogHarness again;
        QVERIFY(again.Open("RESP", h.StepLine()));
        QCOMPARE(entries(again),
                 (QStringList{"50.000Hz", "100.00Hz", "500.00Hz", "1.0000kHz", "2.0000kHz"}));
        QVERIFY(again.OkEnabled());
        add(again, "3", 1087);
        again.Type(1482, "-9");
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    // A stored list out of order: "after the last" is judged before "before
    // the first".
    void additionToAListOutOfOrder()
    {
        DialogHarness h;
        QVERIFY(h.Open("RESP",
                       "RESP, XN, 1.0000, 1.0000k, 3.0000k 1.0000k 2.0000k , M, 1, 2, 3, 4, "
                       "0.0000, -3.0000, 3.0000, **********"));
        fill(h); // terminals of the fixture
        add(h, "2.5", 1087);
        add(h, "1.5", 1087);
        QVERIFY(h.messages.Ids().empty());
        QCOMPARE(entries(h),
                 (QStringList{"1.5000kHz", "3.0000kHz", "1.0000kHz", "2.0000kHz", "2.5000kHz"}));
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CRESPTestObject &>(*h.step);
        QCOMPARE(s.m_afFrequencyList[0], 1500.0f);
        QCOMPARE(s.m_afFrequencyList[4], 2500.0f);
    }

    void twentyEntriesAreTheMost()
    {
        DialogHarness h;
        QVERIFY(h.Open("RESP"));
        fill(h);
        for (int i = 1; i <= 20; ++i)
            add(h, QString::number(i * 100));
        QVERIFY(h.messages.Ids().empty());
        add(h, "1"); // out of range too: the count is judged first
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_RESP_LIST_FULL});
        QCOMPARE(entries(h).size(), 20);
    }

    void deletingTheLastEntryDisablesOk()
    {
        DialogHarness h;
        QVERIFY(h.Open("RESP"));
        fill(h);
        add(h, "100");
        auto *list = h.Control<QListWidget>(1483);
        h.Click(1213); // nothing selected: nothing happens
        QCOMPARE(list->count(), 1);
        emit list->itemDoubleClicked(list->item(0));
        QCOMPARE(list->count(), 0);
        QVERIFY(!h.OkEnabled());
    }

    void checksOfOk_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("lower") << QStringList{"1482=-101"} << IDS_SIGNAL_DB_RANGE << 1482;
        QTest::newRow("upper") << QStringList{"1210=101"} << IDS_SIGNAL_DB_RANGE << 1210;
        QTest::newRow("lower above upper")
            << QStringList{"1482=-3", "1210=-10"} << IDS_SIGNAL_DB_ORDER << 1482;
        QTest::newRow("level") << QStringList{"1054=6"} << IDS_DLG_LEVEL_VOLTAGE_RANGE << 1054;
        QTest::newRow("frequency") << QStringList{"1082=4@1085"} << IDS_DLG_FREQUENCY_RANGE << 1082;
        QTest::newRow("offset") << QStringList{"1416=", "1529=-150"} << IDS_DLG_OFFSET_RANGE
                                << 1529;
    }
    void checksOfOk()
    {
        QFETCH(QStringList, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("RESP"));
        fill(h);
        add(h, "100");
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

    void equalLimitsPass()
    {
        DialogHarness h;
        QVERIFY(h.Open("RESP"));
        fill(h);
        add(h, "100");
        ApplyEntryTexts(h, {"1482=-3", "1210=-3"});
        QVERIFY(h.PressOk());
    }
};

QTEST_MAIN(RESPDialogTest)
#include "RESPDialogTest.moc"
