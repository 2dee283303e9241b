// The three language packs: the same numbers, the same placeholders, and a
// test-type list for each language.
#include "AppTestSupport.h"

#include "LanguagePack.h"

#include <QtTest>

#include <map>
#include <regex>
#include <set>

namespace {

// Holds one pack's texts twice: by block, for the block-by-block comparison, and flat in all,
// where a number that appears in two blocks keeps the text read last.
struct Pack
{
    // Block name -> number -> text. Texts before the first block heading
    // belong to the core block.
    std::map<std::string, std::map<int, std::string>> blocks;
    // Every text by number, whatever its block; used to find numbers that the English pack lacks
    // anywhere.
    std::map<int, std::string> all;
};

// Reads <languages dir>/<language>.txt line by line. A line "#### Name (note)" starts block "Name"
// and creates it even if no text follows, so a block with no texts shows up as empty. Other lines
// starting with '#', empty lines and lines without a tab are skipped. The rest are
// "number<TAB>text". A number field that std::stoi cannot read throws and fails the test. The core
// block exists only if a text comes before the first heading.
Pack readPack(const std::string &language)
{
    Pack pack;
    std::istringstream in(
        apptest::readFile(std::string(TESSEL_LANGUAGES_DIR) + "/" + language + ".txt"));
    std::string block = "Core";
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#### ", 0) == 0) {
            // For "#### Application: menus (draft)" the name is the text between the
            // five-character prefix and " (", here "Application: menus"; with no " (" the rest of
            // the line is taken.
            block = line.substr(
                5, line.find(" (") == std::string::npos ? std::string::npos : line.find(" (") - 5);
            pack.blocks[block];
            continue;
        }
        const size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        const int id = std::stoi(line.substr(0, tab));
        pack.blocks[block][id] = line.substr(tab + 1);
        pack.all[id] = line.substr(tab + 1);
    }
    return pack;
}

// The placeholders of a text, in order ("%%" is none).
std::vector<std::string> placeholders(const std::string &text)
{
    // The pattern takes printf-style flags, width, precision and one conversion letter or '%': in
    // "%-5.2f of %d%%" it finds "%-5.2f", "%d" and "%%", and the last is dropped below. Order is
    // kept, so a translation that swaps two placeholders compares as different.
    static const std::regex placeholder("%[-+ #0]*[0-9]*(\\.[0-9]+)?[a-zA-Z%]");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator();
         ++it) {
        if (it->str() != "%%")
            found.push_back(it->str());
    }
    return found;
}

} // namespace

class LanguagePacksTest : public QObject
{
    Q_OBJECT

private slots:
    // German and Italian are checked against English; English is the reference and gets no row of
    // its own.
    void everyPackHoldsTheNumbersAndPlaceholdersOfTheEnglishOne_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "German";
        QTest::newRow("Italian") << "Italian";
    }

    void everyPackHoldsTheNumbersAndPlaceholdersOfTheEnglishOne()
    {
        QFETCH(QString, language);
        const Pack english = readPack("English");
        const Pack other = readPack(language.toStdString());
        QStringList problems;
        // Walks the English blocks. A block that is absent or empty in the other pack only warns;
        // any other block must match number by number.
        for (const auto &[block, texts] : english.blocks) {
            const auto it = other.blocks.find(block);
            if (it == other.blocks.end() || it->second.empty()) {
                // A block another developer is still translating.
                if (!texts.empty())
                    qWarning("%s: block \"%s\" is not translated yet",
                             qPrintable(language),
                             block.c_str());
                continue;
            }
            for (const auto &[id, text] : texts) {
                const auto found = it->second.find(id);
                if (found == it->second.end())
                    problems << QStringLiteral("%1 missing").arg(id);
                else if (placeholders(found->second) != placeholders(text))
                    problems << QStringLiteral("%1 has other placeholders").arg(id);
            }
        }
        // The reverse direction, across blocks: a number that the other pack has and English has
        // nowhere is a problem.
        for (const auto &[id, text] : other.all) {
            if (!english.all.count(id))
                problems << QStringLiteral("%1 is not in the English pack").arg(id);
        }
        // All problems are gathered before failing, so one run lists every missing number and
        // placeholder mismatch. The check after this uses at(), which throws if either pack lacks
        // the application block, so that block cannot pass as untranslated the way other blocks
        // do.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(", "))));
        // Every text of the application's own block is there, whatever the rest.
        QCOMPARE(
            other.blocks.at("Application: menus, toolbar tips, status prompts, small dialogs")
                .size(),
            english.blocks.at("Application: menus, toolbar tips, status prompts, small dialogs")
                .size());
    }

    void everyPackLoadsWithoutProblems_data()
    {
        // Reuses the German and Italian rows and adds English, so the reference pack must also
        // load without problems.
        everyPackHoldsTheNumbersAndPlaceholdersOfTheEnglishOne_data();
        QTest::newRow("English") << "English";
    }

    void everyPackLoadsWithoutProblems()
    {
        QFETCH(QString, language);
        CLanguagePack pack;
        QVERIFY(pack.LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        // Only the first reported problem goes into the failure message.
        QVERIFY2(pack.Problems().empty(),
                 pack.Problems().empty() ? "" : pack.Problems().front().c_str());
    }

    void everyLanguageHasATestTypeListOfAllKeywords()
    {
        auto keywords = [](const std::string &language) {
            std::istringstream in(apptest::readFile(std::string(TESSEL_LANGUAGES_DIR)
                                                    + "/TestTypes_" + language + ".txt"));
            std::vector<std::string> list;
            // Each line's keyword is the text before its first tab, or the whole line if it has
            // none; an empty line gives an empty keyword.
            for (std::string line; std::getline(in, line);)
                list.push_back(line.substr(0, line.find('\t')));
            return list;
        };
        const auto english = keywords("English");
        // The English list is pinned at its count, and the other languages must list exactly the
        // same keywords in the same order; only the text after the tab may differ.
        QCOMPARE(english.size(), size_t(53));
        QCOMPARE(keywords("German"), english);
        QCOMPARE(keywords("Italian"), english);
    }
};

QTEST_MAIN(LanguagePacksTest)
#include "LanguagePacksTest.moc"
