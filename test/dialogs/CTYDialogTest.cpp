// Keywords: CTY
// The CTY parameter dialog on the fixture document.
#include "CTYDialog.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "Document.h"
#include "QtTestMain.h"
#include "StringIds.h"

#include <QtTest>

namespace ctydialogtest {
using D = CCTYDialog;
}

class CTYDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Two windings are enough: the core and the screen take no part.
    void windingsComeFromTheSchematic()
    {
        // With element 3 gone, the step's line takes P1 P2 and S1 S2 as its two windings.
        DialogHarness h;
        h.doc->m_Fixture.RemoveElement(3); // T1-T2
        QVERIFY(h.Open("CTY"));
        QVERIFY(!h.OkEnabled());
        QVERIFY(h.IsChecked(ctydialogtest::D::kThresholdUnits));
        h.Snap("CTY", "new");
        // A threshold of 20 under the default units radio is written as 20.000k.
        h.Type(ctydialogtest::D::kThresholdEdit, "20");
        QVERIFY(h.OkEnabled());
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), std::string("CTY, X, 02.00, P1 P2, S1 S2, 20.000k, **********"));
    }

    void existingStepShowsItsThresholdAndCancelLeavesIt()
    {
        const std::string line = "CTY, X, 02.00, A B, C D, 100.00k, **********";
        DialogHarness h;
        QVERIFY(h.Open("CTY", line));
        // The saved 100.00k reads back as 100 under the threshold units radio.
        QCOMPARE(h.Text(ctydialogtest::D::kThresholdEdit), QStringLiteral("100"));
        QVERIFY(h.IsChecked(ctydialogtest::D::kThresholdUnits));
        h.Snap("CTY", "existing");
        h.Type(ctydialogtest::D::kThresholdEdit, "5");
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), line);
    }

    void thresholdOutOfRangeIsRefused()
    {
        using namespace ctydialogtest;
        DialogHarness h;
        QVERIFY(h.Open("CTY"));
        // 2000 megohms is outside the DC resistance range. The refusal returns focus to the
        // threshold entry.
        h.Type(D::kThresholdEdit, "2000");
        h.Click(D::kThresholdMegohms);
        dialogchecks::expectRefused(h, IDS_DLG_DC_RESISTANCE_RANGE, D::kThresholdEdit);
        // A negative threshold raises no message. It only keeps OK greyed.
        h.Type(D::kThresholdEdit, "-1");
        QVERIFY(!h.OkEnabled());
    }
};

TESSEL_QTEST_MAIN(CTYDialogTest)
#include "CTYDialogTest.moc"
