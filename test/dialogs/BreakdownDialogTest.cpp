// Keywords: ACVB DCVB
// The ACVB and DCVB parameter dialogs on the fixture document.
#include "BreakdownDialog.h"
#include "ACVBTestObject.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "EntryScript.h"
#include "QtTestMain.h"
#include "StringIds.h"
#include "TerminalListBlock.h"

#include <QtTest>

namespace breakdowndialogtest {
using D = CBreakdownDialog;
using L = CTerminalListBlock;

// A stored ACVB step in mode V, between 1 kV and 3 kV, with P1 P2 on the high list and S1 S2 on
// the low. Every refused check opens it, edits it, cancels, and expects this exact line back.
const std::string kACVB
    = "ACVB, VN, 1.0000m, 50.000, 5.0000, P1 P2 , S1 S2 , 0.0000, 1.0000k, 3.0000k, **********";
// The DCVB counterpart, with 2 mA of current, which dcvbCurrentInMilliamps reads back as "2" with
// mA checked. It has one field fewer, because DCVB has no frequency.
const std::string kDCVB
    = "DCVB, VN, 2.0000m, 1.0000, P1 P2 , S1 S2 , 0.0000, 1.0000k, 3.0000k, **********";
} // namespace breakdowndialogtest

class BreakdownDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a keyword with the line a new step must store once filled as the test fills
    // it. 50.000 is the frequency, and only ACVB gets one typed.
    void newStepOpensInLowerAndUpperMode_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<std::string>("line");
        QTest::newRow("ACVB") << "ACVB"
                              << std::string("ACVB, VN, 2.0000m, 50.000, 5.0000, P1 P2 , S1 S2 , "
                                             "0.0000, 1.0000k, 3.5000k, **********");
        QTest::newRow("DCVB") << "DCVB"
                              << std::string("DCVB, VN, 2.0000m, 1.0000, P1 P2 , S1 S2 , 0.0000, "
                                             "1.0000k, 3.5000k, **********");
    }
    // A new step opens in lower and upper mode. The typed values are converted by their unit
    // radios: "2" in mA is stored as 2.0000m, "1" in kV as 1.0000k and "3.5" in kV as 3.5000k.
    void newStepOpensInLowerAndUpperMode()
    {
        using namespace breakdowndialogtest;
        QFETCH(QString, keyword);
        QFETCH(std::string, line);
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString()));
        QVERIFY(h.IsChecked(D::kModeLowerUpper));
        QVERIFY(h.IsShown(D::kLowerEdit) && h.IsShown(D::kUpperEdit) && !h.IsShown(D::kNominalEdit)
                && !h.IsShown(D::kMinusEdit));
        QCOMPARE(h.IsShown(CTesselCommonDialog::kFrequencyEdit), keyword == QLatin1String("ACVB"));
        h.Snap(keyword, QStringLiteral("new"));
        // The mA radio is clicked after typing. The stored 2.0000m shows the number is read in
        // whichever unit is checked when OK is pressed.
        h.Type(D::kCurrentEdit, "2");
        h.Click(D::kCurrentMilliamps); // mA
        if (keyword == QLatin1String("ACVB"))
            h.Type(CTesselCommonDialog::kFrequencyEdit, "50");
        h.Type(D::kTimeEdit, keyword == QLatin1String("ACVB") ? "5" : "1");
        h.Type(D::kLowerEdit, "1");
        h.Click(D::kLowerKilovolts); // kV
        h.Type(D::kUpperEdit, "3.5");
        h.Click(D::kUpperKilovolts);
        h.AddToList(L::kHighAvailable, L::kHighAdd, {"P1", "P2"});
        QVERIFY(!h.OkEnabled()); // the low list is still empty
        h.AddToList(L::kLowAvailable, L::kLowAdd, {"S1", "S2"});
        QVERIFY(h.OkEnabled());
        h.Snap(keyword, QStringLiteral("mode-V"));
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), line);
    }

    // An L line reopens in upper-only mode with 4.0000k shown as "4" on kV. OK without edits must
    // rewrite the line exactly.
    void upperOnlyStepKeepsItsMode()
    {
        using namespace breakdowndialogtest;
        const std::string line
            = "ACVB, LN, 1.0000m, 50.000, 5.0000, P1 P2 , S1 S2 , 0.0000, 4.0000k, **********";
        DialogHarness h;
        QVERIFY(h.Open("ACVB", line));
        QVERIFY(h.IsChecked(D::kModeUpperOnly));
        QVERIFY(h.IsShown(D::kUpperEdit) && !h.IsShown(D::kLowerEdit)
                && !h.IsShown(D::kNominalEdit));
        QCOMPARE(h.Text(D::kUpperEdit), QStringLiteral("4"));
        QVERIFY(h.IsChecked(D::kUpperKilovolts));
        h.Snap("ACVB", "mode-L");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), line);
    }

    // Switching a P step to lower and upper stores V with its limits; the
    // nominal and tolerances stay in the step as they were.
    void switchedModeStoresOnlyItsFields()
    {
        using namespace breakdowndialogtest;
        DialogHarness h;
        QVERIFY(h.Open("ACVB",
                       "ACVB, PN, 1.0000m, 50.000, 5.0000, P1 P2 , S1 S2 , 0.0000, 2.0000k, "
                       "-10.00, 20.00, **********"));
        QVERIFY(h.IsChecked(D::kModePercent));
        QCOMPARE(h.Text(D::kNominalEdit), QStringLiteral("2"));
        QVERIFY(h.IsChecked(D::kNominalKilovolts));
        h.Snap("ACVB", "mode-P");
        h.Click(D::kModeLowerUpper);
        // The limits come from the nominal and its tolerances: 2 kV x (1 - 10%) = 1.8, and 2 kV x
        // (1 + 20%) = 2.4.
        QCOMPARE(h.Text(D::kLowerEdit), QStringLiteral("1.8"));
        QCOMPARE(h.Text(D::kUpperEdit), QStringLiteral("2.4"));
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 std::string("ACVB, VN, 1.0000m, 50.000, 5.0000, P1 P2 , S1 S2 , 0.0000, "
                             "1.8000k, 2.4000k, **********"));
        // The static_cast holds because the harness opened an ACVB step. The P fields keep their
        // values in the object even though the V line does not write them.
        const auto &s = static_cast<const CACVBTestObject &>(*h.step);
        QCOMPARE(s.m_fNominal, 2000.0f);
        QCOMPARE(s.m_fMinusTolerance, 10.0f);
        QCOMPARE(s.m_fPlusTolerance, 20.0f);
    }

    // Each row gives the keyword, the entries applied to its stored step, the message id OK must
    // raise and the control that must then have focus. A focus of -2 means the focus is not
    // compared.
    void refusedChecksLeaveTheStep_data()
    {
        using namespace breakdowndialogtest;
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("focus");
        QTest::newRow("DCVB 3.5 mA")
            << "DCVB" << Entries{{D::kCurrentEdit, "3.5"}} << 4 << D::kCurrentEdit;
        QTest::newRow("ACVB time")
            << "ACVB" << Entries{{D::kTimeEdit, "31"}} << IDS_WS_TIME_RANGE << D::kTimeEdit;
        QTest::newRow("DCVB time")
            << "DCVB" << Entries{{D::kTimeEdit, "3"}} << IDS_WS_TIME_RANGE << D::kTimeEdit;
        QTest::newRow("ACVB frequency")
            << "ACVB" << Entries{{D::kFrequencyEdit, "20"}} << 5 << D::kFrequencyEdit;
        // Both limit rows type in kV, the unit the stored limits open on: an upper of 6 for ACVB
        // and a lower of 0.05 for DCVB.
        QTest::newRow("ACVB limit range")
            << "ACVB" << Entries{{D::kUpperEdit, "6"}} << IDS_ACVB_LIMIT_RANGE << D::kUpperEdit;
        QTest::newRow("DCVB limit range")
            << "DCVB" << Entries{{D::kLowerEdit, "0.05"}} << IDS_DCVB_LIMIT_RANGE << D::kLowerEdit;
        // A lower of 4 kV above the stored upper of 3 kV gives the order message. A DCVB lower of
        // 3 equal to its upper gives the equal-limits message.
        QTest::newRow("order") << "ACVB" << Entries{{D::kLowerEdit, "4"}} << IDS_VB_LIMIT_ORDER
                               << D::kLowerEdit;
        QTest::newRow("equal") << "DCVB" << Entries{{D::kLowerEdit, "3"}} << IDS_DLG_LIMITS_EQUAL
                               << D::kLowerEdit;
        // The offset check box is clicked before the offset entry is typed.
        QTest::newRow("offset") << "DCVB" << Entries{{D::kOffsetCheck}, {D::kOffsetEdit, "7001"}}
                                << IDS_DLG_OFFSET_RANGE << D::kOffsetEdit;
        QTest::newRow("winding end alone")
            << "ACVB" << Entries{{L::kHighRemove}} << IDS_DLG_WINDING_END_ALONE << -2;
    }
    void refusedChecksLeaveTheStep()
    {
        using namespace breakdowndialogtest;
        QFETCH(QString, keyword);
        QFETCH(Entries, entries);
        QFETCH(int, message);
        QFETCH(int, focus);
        // The stored line is chosen by keyword, so the final comparison proves that a refused OK
        // followed by Cancel changes nothing.
        const std::string line = keyword == QLatin1String("ACVB") ? kACVB : kDCVB;
        DialogHarness h;
        QVERIFY(h.Open(keyword.toStdString(), line));
        // Removing P2 from the high list leaves P1 alone of its winding.
        if (entries.front().id == L::kHighRemove)
            h.Select(L::kHighSelected, {"P2"});
        ApplyEntries(h, entries);
        dialogchecks::expectRefused(h, message);
        // The winding row passes -2, so no focus is expected for it.
        if (focus != -2)
            QCOMPARE(h.FocusId(), focus);
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), line);
    }

    // The current opens in mA. "2.5" typed without touching the radio stays in mA and becomes
    // 2.5000m, and every other field is kept.
    void dcvbCurrentInMilliamps()
    {
        using namespace breakdowndialogtest;
        DialogHarness h;
        QVERIFY(h.Open("DCVB", kDCVB));
        QCOMPARE(h.Text(D::kCurrentEdit), QStringLiteral("2"));
        QVERIFY(h.IsChecked(D::kCurrentMilliamps));
        h.Type(D::kCurrentEdit, "2.5");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 std::string("DCVB, VN, 2.5000m, 1.0000, P1 P2 , S1 S2 , 0.0000, 1.0000k, "
                             "3.0000k, **********"));
    }
};

TESSEL_QTEST_MAIN(BreakdownDialogTest)
#include "BreakdownDialogTest.moc"
