// Keywords: RESP
// The RESP parameter dialog on the fixture document: its frequency list
// kept ascending and without repeats, and the dialog's own limit checks.
#include "RESPDialog.h"
#include "DialogChecks.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "RESPTestObject.h"
#include "SignalDialogTesting.h"
#include "StringIds.h"

#include <QListWidget>
#include <QtTest>

namespace respdialogtest {
using namespace signaltest;
using D = CRESPDialog;

// 1 V, 1 kHz, input P1-P2, output S1-S2, -3..3 dB; the list still empty.
void fill(DialogHarness &h)
{
    ApplyEntries(h,
                 {{D::kLevelEdit, "1"},
                  {D::kFrequencyEdit, "1", D::kFrequencyKilohertz},
                  {D::kLowerEdit, "-3"},
                  {D::kUpperEdit, "3"}});
    h.Choose(D::kInputHigh, "P1");
    h.Choose(D::kInputLow, "P2");
    h.Choose(D::kOutputHigh, "S1");
    h.Choose(D::kOutputLow, "S2");
}

// Adds a frequency typed with its unit radio (Hz, kHz, MHz).
void add(DialogHarness &h, const QString &text, int unit = D::kAddUnits)
{
    h.Type(D::kAddEdit, text);
    h.Click(unit);
    h.Click(D::kAddButton);
}

QStringList entries(DialogHarness &h)
{
    QStringList texts;
    auto *list = h.Control<QListWidget>(D::kList);
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}
} // namespace respdialogtest

class RESPDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DialogHarness::RestoreEnglish(); }

    void listStaysAscendingWithoutRepeats()
    {
        using namespace respdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("RESP"));
        QVERIFY(h.IsChecked(D::kLevelVolts) && h.IsChecked(D::kFrequencyUnits)
                && h.IsChecked(D::kAddUnits));
        h.Snap("RESP", "new");
        fill(h);
        QVERIFY(!h.OkEnabled()); // the list is empty
        add(h, "100");
        QVERIFY(h.OkEnabled());
        add(h, "1", D::kAddKilohertz);
        add(h, "500");
        add(h, "50");
        add(h, "2", D::kAddKilohertz);
        QCOMPARE(entries(h),
                 (QStringList{"50.000Hz", "100.00Hz", "500.00Hz", "1.0000kHz", "2.0000kHz"}));
        for (const char *repeat : {"50", "500", "2000"}) {
            add(h, repeat);
            QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_RESP_DUPLICATE});
            h.messages.Clear();
        }
        add(h, "10");
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_FREQUENCY_RANGE});
        QCOMPARE(h.FocusId(), D::kAddEdit);
        h.messages.Clear();
        // The list holds a frequency as its entry reads back: one that
        // differs from a listed one beyond the fifth digit is that one.
        add(h, "100.001");
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_RESP_DUPLICATE});
        h.messages.Clear();
        QCOMPARE(entries(h).count(QStringLiteral("100.00Hz")), 1);
        h.Snap("RESP", "list");
        h.Control<QListWidget>(D::kList)->setCurrentRow(2);
        h.Click(D::kDeleteButton);
        QCOMPARE(entries(h), (QStringList{"50.000Hz", "100.00Hz", "1.0000kHz", "2.0000kHz"}));
        add(h, "500");
        // A text that is not a number adds nothing and is set to 0 by OK.
        h.Type(D::kAddEdit, "abc");
        h.Click(D::kAddButton);
        QCOMPARE(entries(h).size(), 5);
        QVERIFY(h.PressOk());
        QCOMPARE(h.Text(D::kAddEdit), QStringLiteral("0"));
        const auto &s = static_cast<CRESPTestObject &>(*h.step);
        QCOMPARE(s.FrequencyCount(), 5);
        QCOMPARE(s.m_afFrequencyList[1], 100.0f);
        QCOMPARE(s.m_afFrequencyList[2], 500.0f);
        QCOMPARE(s.m_afFrequencyList[5], 0.0f);
        QCOMPARE(s.m_fLowerLimit, -3.0f);
        QCOMPARE(s.m_cSetting, 'X');
        QCOMPARE(signaltest::Rewritten("RESP", h.StepLine()), h.StepLine());

        DialogHarness again;
        QVERIFY(again.Open("RESP", h.StepLine()));
        QCOMPARE(entries(again),
                 (QStringList{"50.000Hz", "100.00Hz", "500.00Hz", "1.0000kHz", "2.0000kHz"}));
        QVERIFY(again.OkEnabled());
        add(again, "3", D::kAddKilohertz);
        again.Type(D::kLowerEdit, "-9");
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    // A stored list out of order: "after the last" is judged before "before
    // the first".
    void additionToAListOutOfOrder()
    {
        using namespace respdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("RESP",
                       "RESP, XN, 1.0000, 1.0000k, 3.0000k 1.0000k 2.0000k , M, 1, 2, 3, 4, "
                       "0.0000, -3.0000, 3.0000, **********"));
        fill(h); // terminals of the fixture
        add(h, "2.5", D::kAddKilohertz);
        add(h, "1.5", D::kAddKilohertz);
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
        using namespace respdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("RESP"));
        fill(h);
        for (int i = 1; i <= 20; ++i)
            add(h, QString::number(i * 100));
        QVERIFY(h.messages.Ids().empty());
        add(h, "1"); // out of range too: the count is judged first
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_RESP_LIST_FULL});
        QCOMPARE(entries(h).size(), 20);
        // Add has said the list is full: OK asks nothing more about it.
        h.messages.Clear();
        h.Type(D::kAddEdit, "2150");
        QVERIFY(h.PressOk());
        QVERIFY(h.messages.Ids().empty());
        QCOMPARE(static_cast<CRESPTestObject &>(*h.step).FrequencyCount(), 20);
    }

    // A frequency added from its typed digits is listed at five: OK then
    // takes the typed text for the listed one, asks nothing and stores the
    // frequency once. A frequency not added is offered as the listing
    // writes frequencies, in each language, and Yes stores it once.
    void typedDigitsBeyondTheFifthAreTheListedFrequency()
    {
        using namespace respdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("RESP"));
        fill(h);
        add(h, "1", D::kAddKilohertz);
        add(h, "1234.56");
        QCOMPARE(entries(h), (QStringList{"1.0000kHz", "1.2346kHz"}));
        QVERIFY(h.PressOk());
        QVERIFY(h.messages.Ids().empty());
        const auto &s = static_cast<CRESPTestObject &>(*h.step);
        QCOMPARE(s.FrequencyCount(), 2);
        QCOMPARE(s.m_afFrequencyList[1], 1234.6f);
        QVERIFY(h.StepLine().find(" 1.0000k 1.2346k , ") != std::string::npos);

        for (const char *language : {"English", "German", "Italian"}) {
            DialogHarness offered;
            QVERIFY(offered.Open("RESP"));
            QVERIFY(offered.UseLanguage(language));
            fill(offered);
            add(offered, "1", D::kAddKilohertz);
            offered.Type(D::kAddEdit, "1234.56");
            offered.Click(D::kAddUnits);
            offered.messages.Plan({IDYES});
            QVERIFY(offered.PressOk());
            QCOMPARE(offered.messages.Ids(), std::vector<int>{IDS_RESP_ADD_TYPED_FREQUENCY});
            const std::string &frequency = offered.messages.Messages().front().extra;
            QCOMPARE(frequency, std::string("1.2346 kHz"));
            QVERIFY(MessageText(IDS_RESP_ADD_TYPED_FREQUENCY, frequency).find("1.2346 kHz")
                    != std::string::npos);
            QVERIFY(offered.StepLine().find(" 1.0000k 1.2346k , ") != std::string::npos);
        }
    }

    // OK with a frequency typed in "Frequency to add" but not added asks
    // whether to add it: Yes adds it and stores the step, No stores the
    // step without it, Cancel (Escape) keeps the window open on the entry.
    // A frequency the window refuses gets the range message and keeps the
    // window open, asking nothing; nothing typed, 0, or a frequency the list
    // holds (as its entry reads back) asks nothing.
    void okAsksAboutAFrequencyTypedButNotAdded_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // 0: not asked
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("list");
        const QStringList listed{"100.00Hz", "1.0000kHz"};
        const QStringList added{"100.00Hz", "500.00Hz", "1.0000kHz"};
        QTest::newRow("Yes") << "500" << int(IDYES) << true << added;
        QTest::newRow("No") << "500" << int(IDNO) << true << listed;
        QTest::newRow("Cancel") << "500" << int(IDCANCEL) << false << listed;
        QTest::newRow("out of range") << "7" << 0 << false << listed;
        QTest::newRow("listed") << "1000" << 0 << true << listed;
        QTest::newRow("listed at five digits") << "1000.04" << 0 << true << listed;
        QTest::newRow("zero") << "0" << 0 << true << listed;
        QTest::newRow("not a number") << "5x" << 0 << true << listed;
    }
    void okAsksAboutAFrequencyTypedButNotAdded()
    {
        using namespace respdialogtest;
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(bool, stored);
        QFETCH(QStringList, list);
        DialogHarness h;
        QVERIFY(h.Open("RESP"));
        fill(h);
        add(h, "100");
        add(h, "1", D::kAddKilohertz);
        h.Click(D::kAddUnits);
        h.Type(D::kAddEdit, typed);
        if (answer != 0)
            h.messages.Plan({answer});
        QCOMPARE(h.PressOk(), stored);
        std::vector<int> said;
        if (answer != 0)
            said.push_back(IDS_RESP_ADD_TYPED_FREQUENCY);
        if (typed == "7")
            said.push_back(IDS_DLG_FREQUENCY_RANGE);
        QCOMPARE(h.messages.Ids(), said);
        if (answer != 0)
            QCOMPARE(h.messages.Messages().front().buttons, MsgButtons::YesNoCancel);
        QCOMPARE(entries(h), list);
        if (!stored) {
            QCOMPARE(h.FocusId(), D::kAddEdit);
            return;
        }
        const auto &s = static_cast<CRESPTestObject &>(*h.step);
        QCOMPARE(s.FrequencyCount(), int(list.size()));
    }

    void deletingTheLastEntryDisablesOk()
    {
        using namespace respdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("RESP"));
        fill(h);
        add(h, "100");
        auto *list = h.Control<QListWidget>(D::kList);
        h.Click(D::kDeleteButton); // nothing selected: nothing happens
        QCOMPARE(list->count(), 1);
        emit list->itemDoubleClicked(list->item(0));
        QCOMPARE(list->count(), 0);
        QVERIFY(!h.OkEnabled());
    }

    void checksOfOk_data()
    {
        using namespace respdialogtest;
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("lower") << Entries{{D::kLowerEdit, "-101"}} << IDS_SIGNAL_DB_RANGE
                               << D::kLowerEdit;
        QTest::newRow("upper") << Entries{{D::kUpperEdit, "101"}} << IDS_SIGNAL_DB_RANGE
                               << D::kUpperEdit;
        QTest::newRow("lower above upper") << Entries{{D::kLowerEdit, "-3"}, {D::kUpperEdit, "-10"}}
                                           << IDS_SIGNAL_DB_ORDER << D::kLowerEdit;
        QTest::newRow("level") << Entries{{D::kLevelEdit, "6"}} << IDS_DLG_LEVEL_VOLTAGE_RANGE
                               << D::kLevelEdit;
        QTest::newRow("frequency") << Entries{{D::kFrequencyEdit, "4", D::kFrequencyMegahertz}}
                                   << IDS_DLG_FREQUENCY_RANGE << D::kFrequencyEdit;
        QTest::newRow("offset") << Entries{{D::kOffsetCheck}, {D::kOffsetEdit, "-150"}}
                                << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
    }
    void checksOfOk()
    {
        QFETCH(Entries, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("RESP"));
        respdialogtest::fill(h);
        respdialogtest::add(h, "100");
        ApplyEntries(h, edits);
        dialogchecks::expectRefused(h, message, focus);
    }

    void equalLimitsPass()
    {
        using namespace respdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("RESP"));
        fill(h);
        add(h, "100");
        ApplyEntries(h, {{D::kLowerEdit, "-3"}, {D::kUpperEdit, "-3"}});
        QVERIFY(h.PressOk());
    }
};

TESSEL_QTEST_MAIN(RESPDialogTest)
#include "RESPDialogTest.moc"
