// The link's progress window.
#include "MessageBoxDialog.h"
#include "AppTestSupport.h"
#include "DialogText.h"
#include "LanguagePack.h"
#include "QtTestMain.h"
#include "StringIds.h"
#include "TestEnvironment.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

class MessageBoxDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // After 98, a step of 5 would pass the maximum of 100: with wrap the position goes back to 0,
    // and without it stops at 100.
    void stepsWrapOrStopAtTheEnd_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("after");
        QTest::newRow("wrap") << true << 0;
        QTest::newRow("stop") << false << 100;
    }

    // 49 steps of 2 with wrap reach 98 without crossing 100, so only the last step tests the end.
    // The bar is found by its object name, 1404.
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

    // The requested maximum of 100000 is cut to 32767, the largest signed 16-bit value.
    void theRangeKeepsToSixteenBits()
    {
        CMessageBoxDialog dialog;
        dialog.SetRange(0, 100000);
        QCOMPARE(dialog.findChild<QProgressBar *>("1404")->maximum(), 32767);
    }

    // The window shows itself when it is built and is not modal. The byte 0xB1 must come out as
    // U+00B1, so the status text is read one byte per character. Hiding the progress also hides
    // label 1485, and showing it brings both back.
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

    // Every status the link shows is read whole, in each language: the
    // window grows to a text that wraps (the send's wait for the
    // confirmation did not fit the line of "Sending the program...") and
    // keeps its centre.
    void theWholeStatusTextIsShown()
    {
        // Every status is checked in each language, with the bar shown and hidden. The label must
        // be tall enough for its wrapped text and lie inside the window, and the window's centre
        // may move at most 2 pixels. Text of several lines must make the label at least four lines
        // tall, and a short status afterwards must bring it back under two.
        const int statuses[] = {IDS_PROGRAM_SENDING,
                                IDS_WAIT_INSTRUMENT_ACK,
                                IDS_WAIT_SERVER_ACK,
                                IDS_MEASURING,
                                IDS_COMPENSATING,
                                IDS_PLEASE_WAIT};
        for (const char *language : {"English", "German", "Italian"}) {
            QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language));
            for (const bool bar : {true, false}) {
                CMessageBoxDialog dialog;
                auto *status = dialog.findChild<QLabel *>("1147");
                dialog.SetStatusText(LoadString(IDS_PROGRAM_SENDING));
                if (!bar)
                    dialog.HideProgress();
                const QPoint centre = dialog.geometry().center();
                for (const int id : statuses) {
                    dialog.SetStatusText(LoadString(id));
                    const QString where = QStringLiteral("%1 %2").arg(language).arg(id);
                    QVERIFY2(status->height() >= status->heightForWidth(status->width()),
                             qPrintable(where));
                    QVERIFY2(dialog.rect().contains(status->geometry()), qPrintable(where));
                    QVERIFY2((dialog.geometry().center() - centre).manhattanLength() <= 2,
                             qPrintable(where));
                    if (id == IDS_WAIT_INSTRUMENT_ACK && bar)
                        apptest::SaveScreenshot(
                            dialog, QStringLiteral("progress-confirm-%1").arg(language).toLower());
                }
                // A status that wraps to several lines, and back to one.
                dialog.SetStatusText(std::string(40, 'x') + "\n\n" + std::string(40, 'y') + "\n"
                                     + LoadString(IDS_WAIT_INSTRUMENT_ACK));
                QVERIFY(status->height() >= status->heightForWidth(status->width()));
                QVERIFY(status->height() >= 4 * status->fontMetrics().height());
                dialog.SetStatusText(LoadString(IDS_PLEASE_WAIT));
                QVERIFY(status->height() < 2 * status->fontMetrics().height());
            }
        }
        // The loop leaves the last language loaded, so English is restored for the tests that
        // follow.
        testenv::LoadEnglish();
    }

    // Neither Escape nor close() hides the window.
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
