// Keywords: LVOC
// The LVOC parameter dialog on the fixture document, its trial measurement
// against the instrument simulator and the KMe's questions.
#include "LVOCTestObject.h"
#include "MessageService.h"
#include "SignalDialogTesting.h"
#include "StringIds.h"

#include <QtTest>

namespace {
using namespace signaltest;

// 1 V, 1 kHz, P1-P2 driven, S1-S2 measured, 1..2 V.
void fill(DialogHarness &h)
{
    ApplyEntryTexts(h, {"1054=1", "1082=1000", "1300=1@1161", "1210=2@1164"});
    h.Choose(1080, "P1");
    h.Choose(1094, "P2");
    h.Choose(1111, "S1");
    h.Choose(1112, "S2");
}

// Restores the tester model after a test that changes it.
struct Model
{
    explicit Model(const char *type)
        : saved(TheApp().m_strTesterType)
    {
        TheApp().m_strTesterType = type;
    }
    ~Model() { TheApp().m_strTesterType = saved; }
    std::string saved;
};
} // namespace

class LVOCDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void newStepOkAndCancel()
    {
        DialogHarness h;
        QVERIFY(h.Open("LVOC"));
        QVERIFY(h.IsChecked(1260) && h.IsChecked(1156) && h.IsChecked(1104) && h.IsChecked(1032));
        QVERIFY(!h.OkEnabled());
        h.Snap("LVOC", "new");
        fill(h);
        QVERIFY(h.OkEnabled());
        h.Click(CTesselCommonDialog::kOffsetCheck);
        h.Type(CTesselCommonDialog::kOffsetEdit, "50"); // mV
        h.Snap("LVOC", "mode-V");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CLVOCTestObject &>(*h.step);
        QCOMPARE(s.m_fLowerLimit, 1.0f);
        QCOMPARE(s.m_fUpperLimit, 2.0f);
        QCOMPARE(s.m_cPolarity, 'X');
        QCOMPARE(s.m_fUserOffset, 0.05f);
        QCOMPARE(Rewritten("LVOC", h.StepLine()), h.StepLine());
        DialogHarness again;
        QVERIFY(again.Open("LVOC", h.StepLine()));
        QCOMPARE(again.Text(CTesselCommonDialog::kOffsetEdit), QStringLiteral("50"));
        again.Click(1263);
        again.Click(1157);
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    // Each mode stores its own fields and zeroes the others.
    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<char>("letter");
        QTest::addColumn<QList<float>>("stored"); // lower, upper, nominal, minus, plus
        QTest::newRow("P") << 1263 << QStringList{"1303=500@1343", "1211=5", "1212=10"} << 'P'
                           << QList<float>{0, 0, 0.5f, 5, 10};
        QTest::newRow("G") << 1261 << QStringList{"1300=300@1159"} << 'G'
                           << QList<float>{0.3f, 0, 0, 0, 0};
        QTest::newRow("L") << 1262 << QStringList{"1210=3@1164"} << 'L'
                           << QList<float>{0, 3, 0, 0, 0};
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, edits);
        QFETCH(char, letter);
        QFETCH(QList<float>, stored);
        DialogHarness h;
        QVERIFY(h.Open("LVOC"));
        fill(h);
        h.Click(mode);
        ApplyEntryTexts(h, edits);
        h.Snap("LVOC", QStringLiteral("mode-") + QLatin1Char(letter));
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CLVOCTestObject &>(*h.step);
        QCOMPARE(s.m_cLimitMode, letter);
        QCOMPARE((QList<float>{s.m_fLowerLimit,
                               s.m_fUpperLimit,
                               s.m_fNominal,
                               s.m_fMinusTolerance,
                               s.m_fPlusTolerance}),
                 stored);
        QCOMPARE(Rewritten("LVOC", h.StepLine()), h.StepLine());
    }

    void checksOfOk_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("click");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("level") << QStringList{"1054=6"} << 0 << IDS_DLG_LEVEL_VOLTAGE_RANGE << 1054;
        QTest::newRow("frequency")
            << QStringList{"1082=10"} << 0 << IDS_DLG_FREQUENCY_RANGE << 1082;
        QTest::newRow("offset") << QStringList{"1529=1e6@1416"} << 0 << IDS_DLG_OFFSET_RANGE
                                << 1529;
        QTest::newRow("type A range")
            << QStringList{"1210=700@1164"} << 0 << IDS_ACVB_LIMIT_RANGE << 1210;
        QTest::newRow("type D range")
            << QStringList{"1210=1@1165"} << 1157 << IDS_DCVB_LIMIT_RANGE << 1210;
        QTest::newRow("order") << QStringList{"1300=3@1161"} << 0 << IDS_VB_LIMIT_ORDER << 1300;
    }
    void checksOfOk()
    {
        QFETCH(QStringList, edits);
        QFETCH(int, click);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("LVOC"));
        fill(h);
        if (click)
            h.Click(click);
        if (edits.first().endsWith(QStringLiteral("@1416"))) {
            h.Click(CTesselCommonDialog::kOffsetCheck);
            h.Type(CTesselCommonDialog::kOffsetEdit,
                   edits.first().section('=', 1).section('@', 0, 0));
        } else {
            ApplyEntryTexts(h, edits);
        }
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QCOMPARE(h.FocusId(), focus);
    }

    // The KMe asks before it takes limits beyond what it measures; Yes goes
    // back to the entry, No goes on.
    void kmeQuestions_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<int>("message"); // 0: no question
        QTest::addColumn<int>("focus");
        QTest::newRow("A upper 6 V")
            << "KMe" << 1156 << 1260 << QStringList{"1210=6@1164"} << IDS_LVOC_KME_ABOVE_5V << 1210;
        QTest::newRow("A upper 6 V, other model")
            << "KM7100" << 1156 << 1260 << QStringList{"1210=6@1164"} << 0 << 0;
        QTest::newRow("D nominal 7 V plus 20 %")
            << "KMe" << 1157 << 1263 << QStringList{"1303=7@1344", "1211=5", "1212=20"}
            << IDS_LVOC_KME_ABOVE_8V << 1212;
        QTest::newRow("D nominal 9 V")
            << "KMe" << 1157 << 1263 << QStringList{"1303=9@1344", "1211=5", "1212=20"}
            << IDS_LVOC_KME_ABOVE_8V << 1303;
    }
    void kmeQuestions()
    {
        QFETCH(QString, model);
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(QStringList, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        Model kme(model.toLatin1().constData());
        QVERIFY(h.Open("LVOC"));
        fill(h);
        h.Click(type);
        h.Click(mode);
        ApplyEntryTexts(h, edits);
        if (!message) {
            QVERIFY(h.PressOk());
            QVERIFY(h.messages.Ids().empty());
            return;
        }
        h.messages.Plan({IDYES});
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{message});
        QCOMPARE(h.FocusId(), focus);
        h.messages.Clear();
        h.messages.Plan({IDNO});
        QVERIFY(h.PressOk());
    }

    void trial()
    {
        Trial t;
        t.sim.Result("1,LVOC,P,0,1.23456,-");
        QVERIFY(t.h.Open("LVOC"));
        fill(t.h);
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"LVOC,1.0000,1.0000k,A,M,1,2,3,4"});
        QCOMPARE(t.h.Text(1300), QStringLiteral("1.2346"));
        QVERIFY(t.h.IsChecked(1161));
        QCOMPARE(t.h.Text(1210), QStringLiteral("1.2346"));
        QVERIFY(t.h.IsChecked(1103)); // the reported polarity
        t.h.Snap("LVOC", "measured");
        t.h.Type(CTesselCommonDialog::kLevelEdit, "0");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_WS_VALUES_NEEDED});
        QCOMPARE(t.sim.TrialLines().size(), size_t(1));
    }
};

QTEST_MAIN(LVOCDialogTest)
#include "LVOCDialogTest.moc"
