// The link's progress window.
#include "MessageBoxDialog.h"
#include "QtTestMain.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

class MessageBoxDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void stepsWrapOrStopAtTheEnd_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("after");
        QTest::newRow("wrap") << true << 0;
        QTest::newRow("stop") << false << 100;
    }

    void stepsWrapOrStopAtTheEnd()
    {
        QFETCH(bool, wrap);
        QFETCH(int, after);
        CMessageBoxDialog dialog;
        auto *bar = dialog.findChild<QProgressBar *>("1404");
        QVERIFY(bar);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        for (int i = 0; i < 49; ++i)
            dialog.StepBy(2, true);
        QCOMPARE(dialog.Position(), 98);
        dialog.StepBy(5, wrap);
        QCOMPARE(dialog.Position(), after);
        QCOMPARE(bar->value(), after);
    }

    void theRangeKeepsToSixteenBits()
    {
        CMessageBoxDialog dialog;
        dialog.SetRange(0, 100000);
        QCOMPARE(dialog.findChild<QProgressBar *>("1404")->maximum(), 32767);
    }

    void showsItsTextAndHidesTheBarWithItsCompanion()
    {
        CMessageBoxDialog dialog;
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.isModal());
        dialog.SetStatusText("Sending the program... \xb1");
        QCOMPARE(dialog.findChild<QLabel *>("1147")->text(),
                 QStringLiteral("Sending the program... \u00b1"));
        dialog.HideProgress();
        QVERIFY(dialog.findChild<QProgressBar *>("1404")->isHidden());
        QVERIFY(dialog.findChild<QLabel *>("1485")->isHidden());
        dialog.ShowProgress();
        QVERIFY(!dialog.findChild<QProgressBar *>("1404")->isHidden());
        QVERIFY(!dialog.findChild<QLabel *>("1485")->isHidden());
    }

    void theUserCannotCloseItWhileItsOperationRuns()
    {
        CMessageBoxDialog dialog;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        dialog.close();
        QVERIFY(dialog.isVisible());
    }
};

TESSEL_QTEST_MAIN(MessageBoxDialogTest)
#include "MessageBoxDialogTest.moc"
