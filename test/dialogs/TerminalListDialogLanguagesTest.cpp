// Keywords: ACRT ACVB BIN C C2 CTY DCRT DCVB HPAC HPDC ILK IR L2
// Pictures of the BIN, CTY, withstand, ILK, IR, ACVB, DCVB, C, C2 and L2
// dialogs in German and Italian.
#include "DialogHarness.h"
#include "LanguagePack.h"
#include "QtTestMain.h"
#include "TestEnvironment.h"

#include <QtTest>

namespace terminallistdialoglanguagestest {
const char *const kKeywords[]
    = {"BIN", "CTY", "ACRT", "DCRT", "HPAC", "HPDC", "ILK", "IR", "ACVB", "DCVB", "C", "C2", "L2"};
} // namespace terminallistdialoglanguagestest

class TerminalListDialogLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesInGermanAndItalian()
    {
        // The harness loads English once; after that the pack stays as set here.
        QVERIFY(testenv::LoadEnglish());
        for (const char *language : {"German", "Italian"}) {
            QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language));
            for (const char *keyword : terminallistdialoglanguagestest::kKeywords) {
                DialogHarness h;
                QVERIFY2(h.Open(keyword), keyword);
                h.Snap(keyword, language == std::string("German") ? "de" : "it");
            }
        }
        QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English"));
    }
};

TESSEL_QTEST_MAIN(TerminalListDialogLanguagesTest)
#include "TerminalListDialogLanguagesTest.moc"
