// Pictures of the LCR-family dialogs in German and Italian, to look at
// whether the longer texts fit.
#include "DialogHarness.h"
#include "LanguagePack.h"

#include <QtTest>

class LcrDialogPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void translatedDialogs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("German") << "German"
                                << "de";
        QTest::newRow("Italian") << "Italian"
                                 << "it";
    }
    void translatedDialogs()
    {
        QFETCH(QString, language);
        QFETCH(QString, suffix);
        DialogHarness english; // the English pack first, as every harness loads it
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        for (const char *keyword : {"D", "Z", "R", "R2", "LSB", "ZBX", "LL", "LLU"}) {
            DialogHarness h;
            QVERIFY2(h.Open(keyword), keyword);
            QVERIFY(!h.dialog->windowTitle().isEmpty());
            h.Snap(keyword, "new-" + suffix);
        }
        QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English"));
    }
};

QTEST_MAIN(LcrDialogPicturesTest)
#include "LcrDialogPicturesTest.moc"
