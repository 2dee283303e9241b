// Pictures of the BIN, CTY, withstand, ILK, IR, ACVB, DCVB, C, C2 and L2
// dialogs in German and Italian, and a check that every text of their
// block is in all three packs with the same placeholders.
#include "DialogHarness.h"
#include "LanguagePack.h"
#include "TestEnvironment.h"

#include <QtTest>

#include <fstream>
#include <map>
#include <regex>

namespace {
const char *const kKeywords[]
    = {"BIN", "CTY", "ACRT", "DCRT", "HPAC", "HPDC", "ILK", "IR", "ACVB", "DCVB", "C", "C2", "L2"};

// The texts of this block of a pack, by number.
std::map<int, std::string> block(const std::string &language)
{
    std::ifstream in(std::string(TESSEL_LANGUAGES_DIR) + "/" + language + ".txt");
    std::map<int, std::string> texts;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind("####", 0) == 0) {
            inside = line.find("Dialogs BIN, CTY") != std::string::npos;
            continue;
        }
        const size_t tab = line.find('\t');
        if (inside && tab != std::string::npos)
            texts[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
    }
    return texts;
}

std::vector<std::string> placeholders(const std::string &text)
{
    static const std::regex format("%[-+ #0]*[0-9]*(\\.[0-9]+)?[a-zA-Z%]");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), format);
         it != std::sregex_iterator();
         ++it)
        out.push_back(it->str());
    return out;
}
} // namespace

class TerminalListDialogLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void blockIsTheSameInEveryLanguage()
    {
        const auto english = block("English");
        QVERIFY(english.size() > 50);
        for (const char *language : {"German", "Italian"}) {
            const auto other = block(language);
            QCOMPARE(other.size(), english.size());
            for (const auto &[number, text] : english) {
                const auto it = other.find(number);
                QVERIFY2(it != other.end(), qPrintable(QString("%1 %2").arg(language).arg(number)));
                QCOMPARE(placeholders(it->second), placeholders(text));
            }
        }
    }

    void picturesInGermanAndItalian()
    {
        // The harness loads English once; after that the pack stays as set here.
        QVERIFY(testenv::LoadEnglish());
        for (const char *language : {"German", "Italian"}) {
            QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language));
            for (const char *keyword : kKeywords) {
                DialogHarness h;
                QVERIFY2(h.Open(keyword), keyword);
                h.Snap(keyword, language == std::string("German") ? "de" : "it");
            }
        }
        QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English"));
    }
};

QTEST_MAIN(TerminalListDialogLanguagesTest)
#include "TerminalListDialogLanguagesTest.moc"
