// The help pages hold to the windows they describe, in every language: each
// of the 53 parameter windows is opened and walked through its choices, and
// every entry it shows must stand on its step page with the unit beside it
// and the bounds its check applies, read back through the unit; the rule of
// the nominal's tolerances and a bound another entry moves are stated where
// the window applies them; and the index of terms leads from every label of
// every window to its step page.
#include "CodePage.h"
#include "DialogFactory.h"
#include "Document.h"
#include "FieldBinder.h"
#include "HelpFormat.h"
#include "HelpPages.h"
#include "HelpTerms.h"
#include "LanguagePack.h"
#include "QtTestMain.h"
#include "ScriptedMessageService.h"
#include "TesselCommonDialog.h"
#include "TestContainer.h"

#include <QAbstractButton>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace steppagestest {
namespace fs = std::filesystem;

std::string read(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string text(int textId)
{
    return helpformat::LabelText(codepage::ansiToUtf8(LoadString(textId)));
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

std::vector<std::string> split(const std::string &text, const std::string &separator)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

// The cells of the rows of the table that follows `heading` on a page.
std::vector<std::vector<std::string>> rowsAfter(const std::string &page, const std::string &heading)
{
    std::vector<std::vector<std::string>> rows;
    const size_t start = page.find(heading);
    if (start == std::string::npos)
        return rows;
    const size_t end = page.find("</table>", start);
    for (size_t at = page.find("<tr><td>", start); at < end; at = page.find("<tr><td>", at + 1)) {
        const size_t close = page.find("</td></tr>", at);
        rows.push_back(split(page.substr(at + 8, close - at - 8), "</td><td>"));
    }
    return rows;
}

// A bound as a page writes it ("10<sup>15</sup> nH", "0.02 mA", "360°"),
// read back in the unit's own terms: its prefix undone, or for a plain
// number times `perUnit`, what one of the entry is in the step's unit.
bool readBound(std::string bound, double perUnit, double &value)
{
    bound = unescaped(bound);
    std::string number = bound.substr(0, bound.find(' '));
    std::string unit = number.size() < bound.size() ? bound.substr(number.size() + 1) : "";
    if (const size_t degree = number.find("\u00B0"); degree != std::string::npos) {
        unit = "\u00B0";
        number.erase(degree);
    }
    // "2.5·10<sup>-9</sup>", "10<sup>15</sup>"
    if (const size_t sup = number.find("10<sup>"); sup != std::string::npos) {
        std::string mantissa = number.substr(0, sup);
        if (const size_t dot = mantissa.find("\u00B7"); dot != std::string::npos)
            mantissa.erase(dot);
        if (mantissa.empty() || mantissa == "-")
            mantissa += "1";
        number = mantissa + "e" + number.substr(sup + 7, number.find("</sup>") - sup - 7);
    }
    size_t used = 0;
    try {
        value = std::stod(number, &used);
    } catch (const std::exception &) {
        return false;
    }
    if (used != number.size())
        return false;
    if (unit.empty()) {
        value *= perUnit;
        return true;
    }
    static const std::pair<const char *, double> kPrefixes[] = {{"p", 1e-12},
                                                                {"n", 1e-9},
                                                                {"\u00B5", 1e-6},
                                                                {"m", 1e-3},
                                                                {"k", 1e3},
                                                                {"M", 1e6},
                                                                {"G", 1e9}};
    for (const auto &[prefix, factor] : kPrefixes) {
        const std::string p(prefix);
        if (unit != "dB" && unit.size() > p.size() && unit.rfind(p, 0) == 0)
            value *= factor;
    }
    return true;
}

bool same(double a, double b)
{
    return std::fabs(a - b) <= 1e-4 * std::max(std::fabs(a), std::fabs(b)) + 1e-30;
}

// Holds the step page `page` to the window `dialog` as it stands now: each
// entry it shows, with the facts its check applies, has a row of its own.
void holdPageToWindow(CTesselCommonDialog &dialog,
                      const std::string &page,
                      const std::string &where,
                      QStringList &problems)
{
    const auto rows = rowsAfter(page, "<h2 id=\"entries\">");
    for (const ControlSpec &control : dialog.Table()) {
        const QWidget *widget = dialog.controlWidget(control.id);
        const auto facts = control.kind == ControlKind::Edit && widget->isVisibleTo(&dialog)
                               ? dialog.EntryFacts(control.id)
                               : std::nullopt;
        if (!facts)
            continue;
        const std::string label = text(facts->label);
        const std::string unit = codepage::ansiToUtf8(facts->unit);
        const bool found = std::any_of(rows.begin(), rows.end(), [&](const auto &row) {
            if (row.size() != 3 || unescaped(row[0]).rfind(label, 0) != 0)
                return false;
            // An entry on a radio that chooses no unit (no second level)
            // stands under the units of its other radios.
            const std::vector<std::string> units = split(unescaped(row[1]), ", ");
            if (unit.empty() ? facts->units < 0 && row[1] != "\u2014"
                             : std::find(units.begin(), units.end(), unit) == units.end())
                return false;
            if (!facts->ranged)
                return row[2] == "\u2014";
            const std::vector<std::string> bounds = split(row[2], " \u2026 ");
            double low = 0.0;
            double high = 0.0;
            return bounds.size() == 2 && readBound(bounds[0], facts->perUnit, low)
                   && readBound(bounds[1], facts->perUnit, high) && same(low, facts->min)
                   && same(high, facts->max);
        });
        if (!found)
            problems << QString::fromStdString(where + ": no row " + label + " | " + unit + " | "
                                               + std::to_string(facts->min) + " .. "
                                               + std::to_string(facts->max));
        if (facts->nominalRule && page.find("id=\"nominal-rule\"") == std::string::npos)
            problems << QString::fromStdString(where + ": the nominal's rule is not stated");
        if (facts->boundBy && facts->highestAt) {
            const auto by = dialog.EntryFacts(facts->boundBy);
            const auto points = rowsAfter(page, "id=\"bound\"");
            bool reached = false;
            for (const auto &point : points) {
                double at = 0.0;
                double highest = 0.0;
                if (point.size() != 2 || !by || !readBound(point[0], by->perUnit, at)
                    || !readBound(point[1], facts->perUnit, highest)
                    || !same(highest, facts->highestAt(at)))
                    problems << QString::fromStdString(where + ": bound row " + point[0]);
                reached = reached || same(highest, facts->max);
            }
            if (points.size() < 3 || !reached)
                problems << QString::fromStdString(where + ": the moving bound is not given");
        }
    }
}

struct Window
{
    explicit Window(const std::string &keyword)
        : dialog(CDialogFactory::Create(keyword))
        , step(CTestContainer::CreateTestObject(keyword))
    {
        document.InitTesterLimits();
        opened = dialog && step && dialog->Open(&document, step.get());
    }
    Document document;
    std::unique_ptr<CTestDialog> dialog;
    std::unique_ptr<CTestObject> step;
    bool opened = false;
};

const fs::path kHelp = TESSEL_HELP_BUILD_DIR;
} // namespace steppagestest

class StepPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English"); }

    void languages_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "German", "Italian"})
            QTest::newRow(language) << language;
    }

    // Every entry of every window, as opened and after each radio of the
    // window is clicked (a unit, a limit mode, a measure type), stands on
    // its page with its unit and the bounds its check applies.
    void everyEntryStandsOnItsPage_data() { languages_data(); }
    void everyEntryStandsOnItsPage()
    {
        using namespace steppagestest;
        QFETCH(QString, language);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        // The windows' notes (no external source chosen) are answered.
        ScriptedMessageService messages;
        QStringList problems;
        int windows = 0;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            Window window(keyword);
            QVERIFY2(window.opened, keyword.c_str());
            ++windows;
            auto *common = dynamic_cast<CTesselCommonDialog *>(window.dialog.get());
            if (!common)
                continue;
            const std::string page
                = read(kHelp / language.toStdString() / CHelpPages::StepPage(keyword));
            const std::string where = language.toStdString() + " " + keyword;
            holdPageToWindow(*common, page, where, problems);
            for (const ControlSpec &control : common->Table()) {
                auto *radio = control.kind == ControlKind::Radio
                                  ? common->control<QAbstractButton>(control.id)
                                  : nullptr;
                if (!radio || !radio->isVisibleTo(common) || !radio->isEnabled())
                    continue;
                radio->click();
                holdPageToWindow(*common, page, where + " with " + text(control.textId), problems);
            }
        }
        QCOMPARE(windows, 53);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The index of terms has every label of every window, leading to the
    // window's step page, and the contents lead to it.
    void theIndexHasEveryLabel_data() { languages_data(); }
    void theIndexHasEveryLabel()
    {
        using namespace steppagestest;
        QFETCH(QString, language);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        const fs::path folder = kHelp / language.toStdString();
        const std::string terms = read(folder / CHelpPages::kTerms);
        QVERIFY(read(folder / CHelpPages::kIndex).find("href=\"terms.html\"") != std::string::npos);
        QStringList problems;
        int labels = 0;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            const auto dialog = CDialogFactory::Create(keyword);
            for (const ControlSpec &control : dialog->Table()) {
                const bool shown
                    = control.kind == ControlKind::Label || control.kind == ControlKind::Check
                      || control.kind == ControlKind::Radio || control.kind == ControlKind::Group
                      || (control.kind == ControlKind::Button && control.id != CTestDialog::kOk
                          && control.id != CTestDialog::kCancel);
                const std::string label = text(control.textId);
                if (!shown || !CHelpTerms::IsTerm(label))
                    continue;
                ++labels;
                const size_t entry = terms.find("<li>" + helpformat::Escape(label) + ": ");
                const size_t end = terms.find("</li>", entry);
                const std::string link = "href=\"" + CHelpPages::StepPage(keyword) + "\"";
                if (entry == std::string::npos
                    || terms.substr(entry, end - entry).find(link) == std::string::npos)
                    problems << QString::fromStdString(keyword + ": " + label);
            }
        }
        QVERIFY(labels > 500);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

TESSEL_QTEST_MAIN(StepPagesTest)
#include "StepPagesTest.moc"
