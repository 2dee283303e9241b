// Keywords: SURG
// The SURG parameter dialog on the fixture document: the surge-voltage
// limit of the inductance, the load compensation, its trial measurement
// against the instrument simulator.
#include "SURGDialog.h"
#include "DialogChecks.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "SURGTestObject.h"
#include "SignalDialogTesting.h"
#include "StringIds.h"

#include <QLineEdit>
#include <QtTest>

namespace surgdialogtest {
using namespace signaltest;
using D = CSURGDialog;

// 1 kV, 5 impulses, no inductance, P1-P2, 10..20 mVs.
void fill(DialogHarness &h)
{
    // Each entry names a control, the text to type into it and optionally a unit button to select
    // with it. An entry with a control alone, as kOffsetCheck in checksOfOk, names a box to click.
    ApplyEntries(h,
                 {{D::kLevelEdit, "1", D::kSurgeKilovolts},
                  {D::kImpulsesEdit, "5"},
                  {D::kLowerEdit, "10", D::kLowerUnits},
                  {D::kUpperEdit, "20", D::kUpperUnits}});
    // The high and low connections are chosen by their visible combo text.
    h.Choose(D::kHighCombo, "P1");
    h.Choose(D::kLowCombo, "P2");
}

// 1 kV, 5 impulses on 10 mH, P1-P2, 10..20 mVs.
const std::string kWithInductance = "SURG, VN, 1.0000k, 05.00, 10.000m, P1, P2, 0.0000, 10.000m, "
                                    "20.000m, 0.0000, **********";
} // namespace surgdialogtest

class SURGDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test so that a language set by theHighestVoltageStatedIsTaken does not leak
    // into the next test.
    void cleanup() { DialogHarness::RestoreEnglish(); }

    // A new step opens with No inductance checked, base inductance units, lower-upper mode and OK
    // disabled; fill() is what enables OK.
    void newStepOkAndCancel()
    {
        using namespace surgdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        QVERIFY(h.IsChecked(D::kNoInductance) && !h.IsChecked(D::kInductanceUnits)
                && h.IsChecked(D::kModeLowerUpper));
        QVERIFY(!h.OkEnabled());
        h.Snap("SURG", "new");
        fill(h);
        QVERIFY(h.OkEnabled());
        // The 2 typed into the second value edit is stored as a load compensation of 0.002.
        h.Type(D::kSecondValueEdit, "2");
        h.Snap("SURG", "mode-V");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CSURGTestObject &>(*h.step);
        QCOMPARE(s.m_fVoltage, 1000.0f);
        QCOMPARE(s.m_fImpulseCount, 5.0f);
        QCOMPARE(s.m_fInductance, 0.0f);
        QCOMPARE(s.m_fLoadCompensation, 0.002f);
        QCOMPARE(s.m_fLowerLimit, 0.01f);
        // The written line must survive being read and rewritten unchanged.
        QCOMPARE(signaltest::Rewritten("SURG", h.StepLine()), h.StepLine());
        // Reopening the saved line must restore the entries and units; the changes made afterwards
        // are discarded by Cancel, so the line stays as saved.
        DialogHarness again;
        QVERIFY(again.Open("SURG", h.StepLine()));
        QVERIFY(again.IsChecked(D::kNoInductance));
        QCOMPARE(again.Text(CTesselCommonDialog::kLevelEdit), QStringLiteral("1"));
        QVERIFY(again.IsChecked(D::kSurgeKilovolts));
        QCOMPARE(again.Text(D::kSecondValueEdit), QStringLiteral("2"));
        again.Click(D::kModePercent);
        again.Type(D::kImpulsesEdit, "9");
        QVERIFY(again.PressCancel());
        QCOMPARE(again.StepLine(), h.StepLine());
    }

    // Percent mode stores 'P', the nominal of 15 in nominal units becomes 0.015 and 10 mH becomes
    // 0.01. Lower-only mode later stores 'G' with 12 read as 0.012.
    void modesAndInductance()
    {
        using namespace surgdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        fill(h);
        // fill() leaves No inductance checked, so this click clears it and opens the entry.
        h.Click(D::kNoInductance); // off
        ApplyEntries(h, {{D::kInductanceEdit, "10", D::kInductanceMillihenries}});
        h.Click(D::kModePercent);
        ApplyEntries(h,
                     {{D::kNominalEdit, "15", D::kNominalUnits},
                      {D::kMinusEdit, "10"},
                      {D::kPlusEdit, "10"}});
        h.Snap("SURG", "mode-P");
        QVERIFY(h.PressOk());
        const auto &s = static_cast<CSURGTestObject &>(*h.step);
        QCOMPARE(s.m_cLimitMode, 'P');
        QCOMPARE(s.m_fInductance, 0.01f);
        QCOMPARE(s.m_fNominal, 0.015f);
        QCOMPARE(signaltest::Rewritten("SURG", h.StepLine()), h.StepLine());
        DialogHarness again;
        QVERIFY(again.Open("SURG", h.StepLine()));
        QVERIFY(!again.IsChecked(D::kNoInductance) && again.IsChecked(D::kInductanceMillihenries));
        again.Click(D::kModeLowerOnly);
        ApplyEntries(again, {{D::kLowerEdit, "12", D::kLowerUnits}});
        again.Snap("SURG", "mode-G");
        QVERIFY(again.PressOk());
        QCOMPARE(static_cast<CSURGTestObject &>(*again.step).m_cLimitMode, 'G');
        QCOMPARE(static_cast<CSURGTestObject &>(*again.step).m_fLowerLimit, 0.012f);
    }

    // Once a fault: with "No inductance" checked the inductance entry stayed
    // open, and what was typed there (100 uH, or 3003 H out of range) was
    // stored as 0 without a word. The entry is greyed while the box is
    // checked, keeps what it holds, and offers it again when it is cleared;
    // OK neither waits for nor reads the greyed entry.
    void noInductanceGreysTheEntry()
    {
        using namespace surgdialogtest;
        // True when the inductance line edit accepts input, which is the greyed state under test.
        auto entryOpen = [](DialogHarness &h) {
            return h.Control<QLineEdit>(D::kInductanceEdit)->isEnabled();
        };
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        fill(h);
        QVERIFY(h.IsChecked(D::kNoInductance) && !entryOpen(h));
        // Typing into the greyed entry changes nothing, so it keeps showing 0.
        h.Type(D::kInductanceEdit, "3003");
        QCOMPARE(h.Text(D::kInductanceEdit), QStringLiteral("0")); // nothing goes in
        h.Snap("SURG", "no-inductance");

        // Clearing the box opens the entry with the base unit selected. Checking it again greys
        // the entry but keeps the 100 typed there.
        h.Click(D::kNoInductance);
        QVERIFY(entryOpen(h) && h.IsChecked(D::kInductanceUnits));
        ApplyEntries(h, {{D::kInductanceEdit, "100", D::kInductanceUnits}});
        h.Snap("SURG", "inductance");
        h.Click(D::kNoInductance);
        QVERIFY(!entryOpen(h));
        QCOMPARE(h.Text(D::kInductanceEdit), QStringLiteral("100"));
        h.Click(D::kNoInductance);
        QVERIFY(entryOpen(h) && h.IsChecked(D::kInductanceUnits));
        QCOMPARE(h.Text(D::kInductanceEdit), QStringLiteral("100"));

        // A greyed entry that would not read holds nothing up.
        h.Type(D::kInductanceEdit, "1-2");
        // With the box checked, the unreadable text stays in the greyed entry, yet OK is enabled,
        // raises no message and stores an inductance of 0.
        h.Click(D::kNoInductance);
        QVERIFY(h.OkEnabled());
        QVERIFY(h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{});
        QCOMPARE(static_cast<CSURGTestObject &>(*h.step).m_fInductance, 0.0f);

        // An existing step with an inductance opens with the entry open.
        DialogHarness again;
        // The fixture line carries 10 mH, so the dialog opens with the box clear, 10 shown and
        // millihenries selected. Checking the box then stores 0.
        QVERIFY(again.Open("SURG", kWithInductance));
        QVERIFY(!again.IsChecked(D::kNoInductance) && entryOpen(again));
        again.Click(D::kNoInductance);
        QVERIFY(!entryOpen(again));
        QCOMPARE(again.Text(D::kInductanceEdit), QStringLiteral("10"));
        QVERIFY(again.IsChecked(D::kInductanceMillihenries));
        QVERIFY(again.PressOk());
        QCOMPARE(static_cast<CSURGTestObject &>(*again.step).m_fInductance, 0.0f);
    }

    // 10 uH allow 7000 x 1e-5 / 6e-5 V, about 1.17 kV; without inductance the
    // tester's range alone applies.
    void inductanceLimitsTheVoltage()
    {
        using namespace surgdialogtest;
        // HighestVoltage takes the tester's top voltage and the inductance in henries. Here it
        // returns about 1166.67 V, which rounds to 1167.
        QCOMPARE(qRound(CSURGDialog::HighestVoltage(5000.0f, 1e-5f)), 1167);
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        fill(h);
        h.Type(CTesselCommonDialog::kLevelEdit, "1.2");
        QVERIFY(h.PressOk()); // no inductance: 1.2 kV is within 100..5000 V
        DialogHarness limited;
        QVERIFY(limited.Open("SURG"));
        fill(limited);
        limited.Click(D::kNoInductance);
        // With 10 uH the limit is about 1167 V, so 1.2 kV is refused with the voltage range
        // message and focus goes back to the level edit.
        ApplyEntries(limited,
                     {{D::kLevelEdit, "1.2", D::kSurgeKilovolts},
                      {D::kInductanceEdit, "10", D::kInductanceUnits}});
        QVERIFY(!limited.PressOk());
        QCOMPARE(limited.messages.Ids(), std::vector<int>{IDS_DLG_LEVEL_VOLTAGE_RANGE});
        QCOMPARE(limited.FocusId(), CTesselCommonDialog::kLevelEdit);
    }

    // The highest voltage an inductance allows is stated as the highest the
    // window takes (1166.67 V as 1.1666 kV, not 1.1667 kV), in every
    // language; typed as stated, in kV, it is taken.
    void theHighestVoltageStatedIsTaken_data()
    {
        // Each row gives the language, the inductance typed in base units and the kV figure the
        // message must state.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("microhenries");
        QTest::addColumn<QString>("stated");
        QTest::newRow("10 uH") << "English"
                               << "10"
                               << "1.1666";
        QTest::newRow("100 uH, German") << "German"
                                        << "100"
                                        << "4.6666";
        QTest::newRow("100 uH, Italian") << "Italian"
                                         << "100"
                                         << "4.6666";
    }
    void theHighestVoltageStatedIsTaken()
    {
        using namespace surgdialogtest;
        QFETCH(QString, language);
        QFETCH(QString, microhenries);
        QFETCH(QString, stated);
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        QVERIFY(h.UseLanguage(language));
        fill(h);
        h.Click(D::kNoInductance);
        // 5 kV exceeds the limit for both 10 uH and 100 uH, so OK is refused.
        ApplyEntries(h,
                     {{D::kLevelEdit, "5", D::kSurgeKilovolts},
                      {D::kInductanceEdit, microhenries, D::kInductanceUnits}});
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(), std::vector<int>{IDS_DLG_LEVEL_VOLTAGE_RANGE});
        // The figures carried with the first message are formatted by MessageText, and the
        // resulting text must contain the stated value followed by " k".
        const std::string &figures = h.messages.Messages().front().extra;
        QVERIFY(MessageText(IDS_DLG_LEVEL_VOLTAGE_RANGE, figures).find(stated.toStdString() + " k")
                != std::string::npos);
        h.messages.Clear();
        // Typing the stated figure back in kV is accepted and stored as that figure times 1000 V.
        h.Type(D::kLevelEdit, stated);
        QVERIFY(h.PressOk());
        QCOMPARE(static_cast<CSURGTestObject &>(*h.step).m_fVoltage, stated.toFloat() * 1000.0f);
    }

    // Every failing range shows its message before OK gives up.
    void threeFailuresShowThreeMessages()
    {
        using namespace surgdialogtest;
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        fill(h);
        h.Click(D::kNoInductance);
        // Each entry fails its own range: 50 in test-voltage units is below 100 V, 100 impulses is
        // too many and 5000 H is too large. Their messages appear in this order.
        ApplyEntries(h,
                     {{D::kLevelEdit, "50", D::kTestVoltageUnits},
                      {D::kImpulsesEdit, "100"},
                      {D::kInductanceEdit, "5000", D::kInductanceHenries}});
        QVERIFY(!h.PressOk());
        QCOMPARE(h.messages.Ids(),
                 (std::vector<int>{IDS_DLG_LEVEL_VOLTAGE_RANGE,
                                   IDS_SURG_IMPULSES_RANGE,
                                   IDS_DLG_INDUCTANCE_RANGE}));
    }

    void checksOfOk_data()
    {
        using namespace surgdialogtest;
        // Each row's edits are applied on top of fill(). The row gives the message OK must raise
        // and the control that must take focus.
        QTest::addColumn<Entries>("edits");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("impulses") << Entries{{D::kImpulsesEdit, "100"}} << IDS_SURG_IMPULSES_RANGE
                                  << D::kImpulsesEdit;
        QTest::newRow("impulses not whole")
            << Entries{{D::kImpulsesEdit, "5.5"}} << IDS_SURG_WHOLE_NUMBER << D::kImpulsesEdit;
        QTest::newRow("limit range") << Entries{{D::kUpperEdit, "20", D::kUpperKilovoltSeconds}}
                                     << IDS_SURG_LIMIT_RANGE << D::kUpperEdit;
        // A lower limit of 30 exceeds the upper limit of 20 set by fill(), which breaks the order
        // rule rather than the range rule.
        QTest::newRow("limit order")
            << Entries{{D::kLowerEdit, "30"}} << IDS_SURG_LIMIT_ORDER << D::kLowerEdit;
        QTest::newRow("offset") << Entries{{D::kOffsetCheck}, {D::kOffsetEdit, "2e7"}}
                                << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
    }
    void checksOfOk()
    {
        QFETCH(Entries, edits);
        QFETCH(int, message);
        QFETCH(int, focus);
        DialogHarness h;
        QVERIFY(h.Open("SURG"));
        surgdialogtest::fill(h);
        ApplyEntries(h, edits);
        dialogchecks::expectRefused(h, message, focus);
    }

    void trial()
    {
        using namespace surgdialogtest;
        // The scripted simulator result supplies the values the trial writes back: 0.0123456
        // appears as 12.346 in the lower limit's units, and 0.0047 appears as 4.7 mH once the
        // inductance entry is open.
        Trial t;
        t.sim.Result("1,SURG,P,0,0.0123456,S", "0.0047, 0, 0");
        QVERIFY(t.h.Open("SURG"));
        fill(t.h);
        // A load compensation beyond its range is taken by OK but stops a trial.
        t.h.Type(D::kSecondValueEdit, "2e7");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_DLG_LOAD_COMPENSATION_RANGE});
        t.h.messages.Clear();
        t.h.Type(D::kSecondValueEdit, "0");
        t.h.Click(CTestDialog::kMeasure);
        // The trial line carries 1 kV, 5 impulses, an inductance of 0 while the box is checked,
        // and connections P1 and P2 as 1 and 2.
        QCOMPARE(t.sim.TrialLines(), std::vector<std::string>{"SURG,1.0000k,5.0000,0,1,2"});
        QCOMPARE(t.h.Text(D::kLowerEdit), QStringLiteral("12.346"));
        QVERIFY(t.h.IsChecked(D::kLowerUnits));
        // An inductance of 0 without the box goes as "*" and comes back.
        t.h.Click(D::kNoInductance);
        t.h.Type(D::kInductanceEdit, "0");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.sim.TrialLines().back(), std::string("SURG,1.0000k,5.0000,*,1,2"));
        QCOMPARE(t.h.Text(D::kInductanceEdit), QStringLiteral("4.7"));
        QVERIFY(t.h.IsChecked(D::kInductanceMillihenries));
        t.h.Snap("SURG", "measured");
        // Zero impulses stops the trial with the signal-needed message, so the simulator still
        // holds only two trial lines.
        t.h.Type(D::kImpulsesEdit, "0");
        t.h.Click(CTestDialog::kMeasure);
        QCOMPARE(t.h.messages.Ids(), std::vector<int>{IDS_SURG_SIGNAL_NEEDED});
        QCOMPARE(t.sim.TrialLines().size(), size_t(2));
    }
};

TESSEL_QTEST_MAIN(SURGDialogTest)
#include "SURGDialogTest.moc"
