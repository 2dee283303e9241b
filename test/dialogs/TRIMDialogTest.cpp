// Keywords: TRIM
// The TRIM dialog on the fixture document.
#include "DialogHarness.h"
#include "QtTestMain.h"

#include <QtTest>

class TRIMDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // A step opened without a line still takes its keyword from the name passed to Open, and OK
    // writes the line with X and the starred field.
    void trimCarriesItsKeywordFromOpening()
    {
        DialogHarness h;
        QVERIFY(h.Open("TRIM"));
        QCOMPARE(h.step->m_strKeyword, std::string("TRIM"));
        QVERIFY(h.OkEnabled());
        h.Snap("TRIM", "new");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), std::string("TRIM, X, **********"));

        // A fresh harness opens that saved line and cancels, and the line must come back
        // unchanged.
        DialogHarness cancelled;
        QVERIFY(cancelled.Open("TRIM", "TRIM, X, **********"));
        QVERIFY(cancelled.PressCancel());
        QCOMPARE(cancelled.StepLine(), std::string("TRIM, X, **********"));
    }
};

TESSEL_QTEST_MAIN(TRIMDialogTest)
#include "TRIMDialogTest.moc"
