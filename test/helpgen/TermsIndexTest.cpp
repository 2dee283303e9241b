// The index of terms, as the build makes it in every language, holds words
// a user looks up, each once: one entry per term whatever its case, each
// place it leads to once, no unit, number or button caption alone, and no
// second word for a thing the windows and pages name otherwise.
#include "CodePage.h"
#include "DialogFactory.h"
#include "HelpFormat.h"
#include "HelpPages.h"
#include "HelpTerms.h"
#include "LanguagePack.h"
#include "LanguageRows.h"
#include "QtTestMain.h"
#include "StepWindowReader.h"
#include "TestDialog.h"

#include <QtTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace termsindextest {
namespace fs = std::filesystem;

std::string read(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string unescaped(std::string html)
{
    for (const auto &[entity, character] : {std::pair{"&lt;", "<"},
                                            std::pair{"&gt;", ">"},
                                            std::pair{"&quot;", "\""},
                                            std::pair{"&amp;", "&"}}) {
        for (size_t at = html.find(entity); at != std::string::npos; at = html.find(entity, at + 1))
            html.replace(at, std::string(entity).size(), character);
    }
    return html;
}

struct Entry
{
    std::string term;
    std::vector<std::string> linkTexts;
};

std::vector<Entry> entriesOf(const std::string &page)
{
    static const std::regex entry(R"re(<li>(.*?): (<a .*?)</li>)re");
    static const std::regex link("<a href=\"[^\"]*\">(.*?)</a>");
    std::vector<Entry> entries;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), entry);
         it != std::sregex_iterator();
         ++it) {
        Entry e{unescaped((*it)[1]), {}};
        const std::string links = (*it)[2];
        for (auto l = std::sregex_iterator(links.begin(), links.end(), link);
             l != std::sregex_iterator();
             ++l)
            e.linkTexts.push_back(unescaped((*l)[1]));
        entries.push_back(std::move(e));
    }
    return entries;
}

// The words the windows and pages do not use for a thing they name otherwise
// ("Prüfart", "compensazione a circuito aperto"; a limit mode as the power
// windows once named it).
const std::map<std::string, std::vector<std::string>> kSecondWords = {
    {"English", {"Lower and upper limit", "Upper limit only"}},
    {"German",
     {"Unterer und oberer Grenzwert",
      "Nur oberer Grenzwert",
      "Testtyp",
      "Teilename",
      "Schaltplan",
      "Klemme",
      "Adapterstift",
      "Kennwort",
      "Integration",
      "Trimmen",
      "Druckkopf"}},
    {"Italian",
     {"Limite inferiore e superiore",
      "Solo limite superiore",
      "tipo di test",
      "compensazione a vuoto",
      "nome del pezzo",
      "integrazione",
      "morsetto",
      "schema elettrico",
      "attrezzatura",
      "bootloader"}},
};
} // namespace termsindextest

class TermsIndexTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English"); }

    void theIndexHoldsEachWordOnce_data() { testenv::AddLanguageRows(); }
    void theIndexHoldsEachWordOnce()
    {
        using namespace termsindextest;
        QFETCH(QString, language);
        const std::string lang = language.toStdString();
        QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, lang));
        // What the step windows show that is no word: their units' symbols
        // (a unit written out, "turns", is a word) and the captions of their
        // buttons.
        std::set<std::string> units;
        std::set<std::string> captions;
        std::set<std::string> labels;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            StepWindow window;
            std::string error;
            QVERIFY2(CStepWindowReader::Read(keyword, window, error), error.c_str());
            for (const WindowEntry &entry : window.entries) {
                for (const std::string &unit : entry.units) {
                    if (unit.find_first_not_of(
                            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
                            != std::string::npos
                        || unit.size() < 5)
                        units.insert(unit);
                }
            }
            for (const ControlSpec &row : CDialogFactory::Create(keyword)->Table()) {
                if (row.kind == ControlKind::Button)
                    captions.insert(
                        helpformat::LabelText(codepage::ansiToUtf8(LoadString(row.textId))));
            }
            labels.insert(window.labels.begin(), window.labels.end());
        }
        // A caption that another window shows as a label names something there.
        for (const std::string &label : labels)
            captions.erase(label);
        QVERIFY(units.count("\u00B5H") && captions.size() > 3);

        const std::string page
            = read(fs::path(TESSEL_HELP_BUILD_DIR) / lang / std::string(CHelpPages::kTerms));
        const std::vector<Entry> entries = entriesOf(page);
        QVERIFY(entries.size() > 300);
        QStringList problems;
        std::map<std::string, std::string> byCase;
        for (const Entry &entry : entries) {
            const QString where = QString::fromStdString(entry.term);
            const auto [known, added] = byCase.emplace(CHelpTerms::CaseKey(entry.term), entry.term);
            if (!added)
                problems << where + QStringLiteral(": also as ")
                                + QString::fromStdString(known->second);
            if (!CHelpTerms::IsTerm(entry.term) || units.count(entry.term)
                || captions.count(entry.term))
                problems << where + QStringLiteral(": a number, a unit or a button alone");
            const std::set<std::string> texts(entry.linkTexts.begin(), entry.linkTexts.end());
            if (texts.size() != entry.linkTexts.size())
                problems << where + QStringLiteral(": leads to a place twice");
        }
        const auto second = kSecondWords.find(lang);
        const std::string text = CHelpTerms::CaseKey(page);
        for (const std::string &word :
             second == kSecondWords.end() ? std::vector<std::string>() : second->second) {
            const std::regex whole("(^|[^a-z])" + CHelpTerms::CaseKey(word) + "($|[^a-z])");
            if (std::regex_search(text, whole))
                problems << QString::fromStdString(word) + QStringLiteral(": a second word");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Sections no other page leads to from a word a user looks up: the
    // index does, in every language.
    void theIndexLeadsToTheseSections()
    {
        static const char *const kSections[] = {
            "keyboard.html#test-windows",
            "parameter-windows.html#measure-failed",
            "fetch-program.html#none",
            // What only a trial measurement tells, and a compensation that
            // finds nothing to compensate.
            "parameter-windows.html#auto-level",
            "parameter-windows.html#unreadable",
            "parameter-windows.html#no-answer",
            "parameter-windows.html#lost",
            "parameter-windows.html#not-measured",
            "compensation.html#nothing",
        };
        QStringList missing;
        for (const char *language : {"English", "German", "Italian"}) {
            const std::string page
                = termsindextest::read(std::filesystem::path(TESSEL_HELP_BUILD_DIR) / language
                                       / std::string(CHelpPages::kTerms));
            QVERIFY2(!page.empty(), language);
            for (const char *section : kSections) {
                if (page.find("href=\"" + std::string(section) + "\"") == std::string::npos)
                    missing << QStringLiteral("%1: %2").arg(language, section);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }

    // The key that presses Measure, as the parameter windows declare it, is
    // a term of its own, leading to the trial measurement's section and to
    // the keyboard page's line on the key, and that section names the key,
    // in every language.
    void theMeasureKeyIsInTheIndexAndTheTrialSection()
    {
        namespace fs = std::filesystem;
        const std::string key = helpformat::Escape(
            CTestDialog::MeasureKey().toString(QKeySequence::NativeText).toStdString());
        QVERIFY(!key.empty());
        for (const char *language : {"English", "German", "Italian"}) {
            const fs::path folder = fs::path(TESSEL_HELP_BUILD_DIR) / language;
            const std::string terms
                = termsindextest::read(folder / std::string(CHelpPages::kTerms));
            const size_t entry = terms.find("<li>" + key + ": ");
            QVERIFY2(entry != std::string::npos, language);
            const std::string links = terms.substr(entry, terms.find("</li>", entry) - entry);
            for (const char *link : {"parameter-windows.html#trial", "keyboard.html#measure-key"})
                QVERIFY2(links.find("href=\"" + std::string(link) + "\"") != std::string::npos,
                         qPrintable(QStringLiteral("%1: %2").arg(language, link)));
            const std::string windows
                = termsindextest::read(folder / std::string(CHelpPages::kParameterWindows));
            const size_t trial = windows.find("<h2 id=\"trial\">");
            QVERIFY2(trial != std::string::npos, language);
            const std::string section
                = windows.substr(trial, windows.find("<h2", trial + 1) - trial);
            QVERIFY2(section.find("<kbd>" + key + "</kbd>") != std::string::npos, language);
        }
    }
};

TESSEL_QTEST_MAIN(TermsIndexTest)
#include "TermsIndexTest.moc"
