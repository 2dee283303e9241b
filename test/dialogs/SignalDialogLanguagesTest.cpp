// Keywords: ANGL GBAL ILOS LBAL LVOC MAGI MAGX PHAS RESP RLOS SURG THDN
// Pictures of the dialogs ANGL to SURG in German and Italian, and a check
// that every label fits its text in each language.
#include "DialogHarness.h"
#include "QtTestMain.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

class SignalDialogLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DialogHarness::RestoreEnglish(); }

    void everyDialogInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("German") << "German"
                                << "de";
        QTest::newRow("Italian") << "Italian"
                                 << "it";
    }
    void everyDialogInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, suffix);
        for (const char *keyword : {"ANGL",
                                    "GBAL",
                                    "ILOS",
                                    "LBAL",
                                    "LVOC",
                                    "MAGI",
                                    "MAGX",
                                    "PHAS",
                                    "RESP",
                                    "RLOS",
                                    "SURG",
                                    "THDN"}) {
            DialogHarness h;
            QVERIFY(h.UseLanguage(language));
            QVERIFY2(h.Open(keyword), keyword);
            // A text cut short shows as a widget narrower than its text.
            for (auto *button : h.dialog->findChildren<QAbstractButton *>()) {
                if (button->isVisible() && !button->text().isEmpty())
                    QVERIFY2(button->width() >= button->minimumSizeHint().width(),
                             qPrintable(QString("%1 %2").arg(keyword, button->text())));
            }
            for (auto *label : h.dialog->findChildren<QLabel *>()) {
                if (label->isVisible() && !label->text().isEmpty())
                    QVERIFY2(label->width() >= label->minimumSizeHint().width(),
                             qPrintable(QString("%1 %2").arg(keyword, label->text())));
            }
            h.Snap(keyword, suffix);
        }
    }
};

TESSEL_QTEST_MAIN(SignalDialogLanguagesTest)
#include "SignalDialogLanguagesTest.moc"
