// The help pages hold to the windows they describe, in every language: each
// of the 53 parameter windows is opened and walked through its choices, and
// every entry it shows must stand on its step page with the unit beside it
// and the bounds its check applies, read back through the unit; the rule of
// the nominal's tolerances, a bound another entry moves, a rule on two
// entries together (R1 / R2) and a range only a trial measurement checks are
// stated where the window applies them; and the index of terms leads from
// every label of every window to its step page.
#include "CodePage.h"
#include "DialogFactory.h"
#include "Document.h"
#include "FieldBinder.h"
#include "HelpFormat.h"
#include "HelpGenerator.h"
#include "HelpPages.h"
#include "HelpTerms.h"
#include "L2Dialog.h"
#include "LanguagePack.h"
#include "LanguageRows.h"
#include "QtTestMain.h"
#include "RangeCheck.h"
#include "SURGDialog.h"
#include "ScriptedMessageService.h"
#include "StepWindowReader.h"
#include "StringIds.h"
#include "TRLDialog.h"
#include "TR_LDialog.h"
#include "TesselCommonDialog.h"
#include "TestContainer.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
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

// A bound a page states, typed as it stands, is one the window takes.
bool taken(double bound, double min, double max)
{
    return range::InBounds(bound, float(min), float(max));
}

// Whether `page` says that only a trial measurement holds the entry
// `label` to its range, and gives that range.
// The list that follows section `id` of the page gives the entry, with
// `item` before its bounds ("<li><b>Level</b>: "), the bounds its check takes.
bool statesRange(const std::string &page,
                 const std::string &id,
                 const std::string &item,
                 const CFieldBinder::FieldFacts &facts)
{
    const size_t section = page.find("id=\"" + id + "\"");
    const size_t end = page.find("</ul>", section);
    const size_t at = page.find(item, section);
    if (section == std::string::npos || at > end)
        return false;
    const size_t close = page.find("</li>", at);
    const std::vector<std::string> bounds
        = split(page.substr(at + item.size(), close - at - item.size()), " \u2026 ");
    double low = 0.0;
    double high = 0.0;
    return bounds.size() == 2 && readBound(bounds[0], facts.perUnit, low)
           && readBound(bounds[1], facts.perUnit, high) && same(low, facts.min)
           && same(high, facts.max);
}

// Each rule the window's OK applies to two entries together stands on its
// page with the entries' labels and the bounds the check takes.
void holdQuotientsToPage(const CTesselCommonDialog &dialog,
                         const std::string &page,
                         const std::string &where,
                         QStringList &problems)
{
    const auto rows = rowsAfter(page, "<p id=\"quotient\">");
    const auto rules = dialog.QuotientRules();
    if (rules.size() != rows.size())
        problems << QString::fromStdString(where + ": " + std::to_string(rules.size())
                                           + " quotient rules, " + std::to_string(rows.size())
                                           + " rows");
    for (const CTesselCommonDialog::QuotientRule &rule : rules) {
        const auto numerator = dialog.EntryFacts(rule.numerator);
        const auto denominator = dialog.EntryFacts(rule.denominator);
        const TesterRange &range = dialog.TesterPair(rule.pair);
        const std::string named = numerator && denominator
                                      ? "<b>" + helpformat::Escape(text(numerator->label))
                                            + "</b> / <b>"
                                            + helpformat::Escape(text(denominator->label)) + "</b>"
                                      : std::string("?");
        const bool found = std::any_of(rows.begin(), rows.end(), [&](const auto &row) {
            const std::vector<std::string> bounds
                = row.size() == 2 ? split(row[1], " \u2026 ") : std::vector<std::string>();
            double low = 0.0;
            double high = 0.0;
            return row[0].rfind(named, 0) == 0 && bounds.size() == 2
                   && readBound(bounds[0], 1.0, low) && readBound(bounds[1], 1.0, high)
                   && same(low, range.min) && same(high, range.max);
        });
        if (!found)
            problems << QString::fromStdString(where + ": no quotient row " + named);
    }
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
            // An entry OK takes whatever it holds gives no range here.
            if (!facts->ranged || facts->trialOnly || facts->checkedBy)
                return row[2] == "\u2014";
            const std::vector<std::string> bounds = split(row[2], " \u2026 ");
            double low = 0.0;
            double high = 0.0;
            return bounds.size() == 2 && readBound(bounds[0], facts->perUnit, low)
                   && readBound(bounds[1], facts->perUnit, high) && same(low, facts->min)
                   && same(high, facts->max) && taken(low, facts->min, facts->max)
                   && taken(high, facts->min, facts->max);
        });
        if (!found)
            problems << QString::fromStdString(where + ": no row " + label + " | " + unit + " | "
                                               + std::to_string(facts->min) + " .. "
                                               + std::to_string(facts->max));
        const std::string item = "<li><b>" + helpformat::Escape(label) + "</b>";
        if (facts->trialOnly && !statesRange(page, "trial-only", item + ": ", *facts))
            problems << QString::fromStdString(where + ": " + label
                                               + " is not said to be checked by a trial");
        // Checked by a button of the window, named by its caption.
        std::string button;
        for (const ControlSpec &row : dialog.Table()) {
            if (facts->checkedBy && row.id == facts->checkedBy)
                button = helpformat::Escape(text(row.textId));
        }
        if (facts->checkedBy
            && (button.empty()
                || !statesRange(page, "checked-by", item + " (" + button + "): ", *facts)))
            problems << QString::fromStdString(where + ": " + label
                                               + " is not said to be checked by its button");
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
                    || !same(highest, facts->highestAt(at))
                    || !taken(highest, facts->min, facts->highestAt(at)))
                    problems << QString::fromStdString(where + ": bound row " + point[0]);
                reached = reached || same(highest, facts->max);
            }
            if (points.size() < 3 || !reached)
                problems << QString::fromStdString(where + ": the moving bound is not given");
        }
    }
}

// Calls `look` on `dialog` as it opened and again after each radio of it is
// clicked (a unit, a limit mode, a measure type), with the radio's label.
template<typename Look>
void throughEveryChoice(CTesselCommonDialog &dialog, Look look)
{
    look(std::string());
    for (const ControlSpec &control : dialog.Table()) {
        auto *radio = control.kind == ControlKind::Radio
                          ? dialog.control<QAbstractButton>(control.id)
                          : nullptr;
        if (!radio || !radio->isVisibleTo(&dialog) || !radio->isEnabled())
            continue;
        radio->click();
        look(text(control.textId));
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
const fs::path kSources = fs::path(TESSEL_RESOURCES_DIR) / "Help";

// The figures a page takes from the windows, marked by the generator with
// what they state: (what, figure).
std::vector<std::pair<std::string, std::string>> factsOn(const std::string &page)
{
    std::vector<std::pair<std::string, std::string>> facts;
    const std::string open = "<span data-fact=\"";
    for (size_t at = page.find(open); at != std::string::npos; at = page.find(open, at + 1)) {
        const size_t quote = page.find('"', at + open.size());
        const size_t end = page.find("</span>", quote);
        facts.emplace_back(unescaped(page.substr(at + open.size(), quote - at - open.size())),
                           page.substr(quote + 2, end - quote - 2));
    }
    return facts;
}

// Whether `figure`, a page's figure of the fact `fact` ("units", "low",
// "high", "range", "bound-stops"), is what the entry `facts` of `dialog`
// declares.
bool statesFact(const CTesselCommonDialog &dialog,
                const CFieldBinder::FieldFacts &facts,
                const std::string &fact,
                const std::string &figure)
{
    const std::string unit = codepage::ansiToUtf8(facts.unit);
    if (fact == "units") {
        const std::vector<std::string> units = split(unescaped(figure), ", ");
        // An entry with a unit written beside it has that one alone; one
        // with unit radios shows the unit chosen now among them.
        return facts.units < 0 ? units == std::vector<std::string>{unit}
                               : std::find(units.begin(), units.end(), unit) != units.end();
    }
    double low = 0.0;
    double high = 0.0;
    if (fact == "low")
        return facts.ranged && readBound(figure, facts.perUnit, low) && same(low, facts.min);
    if (fact == "high")
        return facts.ranged && readBound(figure, facts.perUnit, high) && same(high, facts.max);
    if (fact == "range") {
        const std::vector<std::string> bounds = split(figure, " \u2026 ");
        return facts.ranged && bounds.size() == 2 && readBound(bounds[0], facts.perUnit, low)
               && readBound(bounds[1], facts.perUnit, high) && same(low, facts.min)
               && same(high, facts.max);
    }
    if (fact == "bound-stops") {
        // The bound reaches the entry's highest there, and not just below.
        const auto by = facts.boundBy ? dialog.EntryFacts(facts.boundBy) : std::nullopt;
        double at = 0.0;
        return by && facts.highestAt && readBound(figure, by->perUnit, at)
               && facts.highestAt(at) >= facts.max * (1.0 - 1e-4)
               && facts.highestAt(at * 0.999) < facts.max;
    }
    return false;
}
// The caption the window shows for control `id` now (its label's text);
// empty when it shows none or the control is hidden.
std::string captionOf(const CTestDialog &dialog, int id)
{
    const QWidget *control = dialog.findControlWidget(id);
    if (!control || !control->isVisibleTo(&dialog))
        return {};
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->buddy() == control && label->isVisibleTo(&dialog))
            return helpformat::LabelText(label->text().toStdString());
    }
    return {};
}

// The row of limit mode `letter` on a step page: what it says the step
// passes by.
std::string modeRow(const std::string &page, char letter)
{
    const std::string cell = std::string("<code>") + letter + "</code></td><td>";
    const size_t at = page.find(cell);
    if (at == std::string::npos)
        return {};
    const size_t from = at + cell.size();
    return unescaped(page.substr(from, page.find("</td>", from) - from));
}
} // namespace steppagestest

class StepPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English"); }

    void languages_data() { testenv::AddLanguageRows(); }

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
            throughEveryChoice(*common, [&](const std::string &radio) {
                holdPageToWindow(
                    *common, page, radio.empty() ? where : where + " with " + radio, problems);
            });
            holdQuotientsToPage(*common, page, where, problems);
        }
        QCOMPARE(windows, 53);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Every figure a page takes from a window ("the offset in nH", "each
    // tolerance up to 99.99 %", where SURG's inductance stops lowering its
    // voltage, the speed of a new step) is what that window declares: the
    // entry named by its label (or every percentage tolerance), in the
    // window named (or every window).
    void everyFigureIsTheWindows_data() { languages_data(); }
    void everyFigureIsTheWindows()
    {
        using namespace steppagestest;
        QFETCH(QString, language);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        std::map<std::string, int> ids;
        std::string error;
        QVERIFY2(CHelpGenerator::ReadStringIds(TESSEL_STRING_IDS_HEADER, ids, error),
                 error.c_str());
        ScriptedMessageService messages;
        // Each window as it opens, opened once: a figure reads it and
        // clicks nothing, and most figures are every window's.
        std::map<std::string, std::unique_ptr<Window>> opened;
        const auto windowOf = [&](const std::string &keyword) -> CTesselCommonDialog * {
            auto &window = opened[keyword];
            if (!window)
                window = std::make_unique<Window>(keyword);
            return dynamic_cast<CTesselCommonDialog *>(window->dialog.get());
        };
        QStringList problems;
        int figures = 0;
        for (const auto &file : fs::directory_iterator(kHelp / language.toStdString())) {
            const std::string page = read(file.path());
            const std::string name = file.path().filename().string();
            for (const auto &[fact, figure] : factsOn(page)) {
                ++figures;
                const std::string where
                    = language.toStdString() + " " + name + ": " + fact + " says " + figure;
                if (fact == "speed-chosen") {
                    const std::string keyword = name.substr(5, name.size() - 10); // step-X.html
                    auto *common = windowOf(keyword);
                    std::string chosen;
                    for (const ControlSpec &row : common ? common->Table() : DialogTemplate()) {
                        const auto *radio = common->findControl<QAbstractButton>(row.id);
                        if ((row.id == CTestDialog::kSpeedShort
                             || row.id == CTestDialog::kSpeedMedium
                             || row.id == CTestDialog::kSpeedLong)
                            && radio && radio->isChecked())
                            chosen = text(row.textId);
                    }
                    if (chosen.empty() || helpformat::Escape(chosen) != figure)
                        problems << QString::fromStdString(where + ", the window " + chosen);
                    continue;
                }
                const std::vector<std::string> parts = split(fact, ",");
                const auto label = parts.size() == 3 ? ids.find(parts[1]) : ids.end();
                if (parts.size() != 3 || (parts[1] != "tolerance" && label == ids.end())) {
                    problems << QString::fromStdString(where + ": names no entry");
                    continue;
                }
                int entries = 0;
                for (const std::string &keyword : CDialogFactory::Keywords()) {
                    if (parts[0] != "*" && parts[0] != keyword)
                        continue;
                    auto *common = windowOf(keyword);
                    for (const ControlSpec &row : common ? common->Table() : DialogTemplate()) {
                        const auto facts = row.kind == ControlKind::Edit
                                               ? common->EntryFacts(row.id)
                                               : std::nullopt;
                        if (!facts
                            || (label == ids.end() ? !facts->tolerance
                                                   : facts->label != label->second))
                            continue;
                        ++entries;
                        if (!statesFact(*common, *facts, parts[2], figure))
                            problems << QString::fromStdString(where + ", the " + keyword
                                                               + " window does not");
                    }
                }
                if (entries == 0)
                    problems << QString::fromStdString(where + ": no window has the entry");
            }
        }
        // The offsets' units, the tolerances, the LSB example, SURG's bound
        // and a speed on every step page that has one.
        QVERIFY2(figures > 40, qPrintable(QString::number(figures)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // What the pages take from the windows is not written into their
    // sources a second time: no number with a unit a window's entry is
    // typed in, and no such unit with a prefix standing alone ("nH in the LS
    // window"), but the figures of other checks, each named here with why.
    void noSourceRepeatsAWindowsFigure()
    {
        using namespace steppagestest;
        ScriptedMessageService messages;
        // Every unit an entry of a window shows, in any of its choices and
        // in any language.
        std::set<std::string> units;
        for (const char *language : {"English", "German", "Italian"}) {
            QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language));
            for (const std::string &keyword : CDialogFactory::Keywords()) {
                Window window(keyword);
                auto *common = dynamic_cast<CTesselCommonDialog *>(window.dialog.get());
                if (!common)
                    continue;
                throughEveryChoice(*common, [&](const std::string &) {
                    for (const ControlSpec &row : common->Table()) {
                        const auto facts = row.kind == ControlKind::Edit
                                               ? common->EntryFacts(row.id)
                                               : std::nullopt;
                        if (facts && !facts->unit.empty())
                            units.insert(codepage::ansiToUtf8(facts->unit));
                    }
                });
            }
        }
        QVERIFY(units.count("nH") && units.count("%") && units.count("mOhm"));
        // A unit with a prefix: p, n, µ, m, k, M or G before a unit above,
        // or before what several of them share ("F" of pF, nF, µF).
        std::map<std::string, std::vector<std::string>> byRest;
        for (const std::string &unit : units) {
            for (const char *prefix : {"p", "n", "\u00B5", "m", "k", "M", "G"}) {
                const std::string p(prefix);
                if (unit.size() > p.size() && unit.rfind(p, 0) == 0)
                    byRest[unit.substr(p.size())].push_back(unit);
            }
        }
        std::set<std::string> prefixed;
        for (const auto &[rest, withPrefix] : byRest) {
            if (units.count(rest) || withPrefix.size() > 1)
                prefixed.insert(withPrefix.begin(), withPrefix.end());
        }
        // Longest first, so that "mOhm" is not read as "m".
        std::vector<std::string> alternatives(units.begin(), units.end());
        std::sort(alternatives.begin(), alternatives.end(), [](const auto &a, const auto &b) {
            return a.size() > b.size();
        });
        std::string unitPattern;
        for (const std::string &unit : alternatives) {
            std::string escaped;
            for (const char c : unit)
                escaped += std::string(std::strchr(".^$|()[]{}*+?\\", c) && c ? "\\" : "") + c;
            unitPattern += (unitPattern.empty() ? "" : "|") + escaped;
        }
        const std::regex quantity("(\\d+(?:[.,]\\d+)?)(?: |\u00A0|&nbsp;)?(" + unitPattern
                                  + ")(?![A-Za-z0-9])");
        const std::regex word("(?:^|[^A-Za-z0-9])(" + unitPattern + ")(?![A-Za-z0-9])");
        // A unit in the results' file. (The figures of other checks, an
        // instrument's limits or an external source's, come through their
        // own placeholders: see JobFiguresTest.)
        const std::set<std::pair<std::string, std::string>> others = {
            {"results.html", "mH"},
        };
        static const std::regex placeholder(R"(\{\{[^}]*\}\})");
        QStringList problems;
        for (const char *language : {"English", "German", "Italian"}) {
            for (const auto &file : fs::directory_iterator(kSources / language)) {
                const std::string name = file.path().filename().string();
                const std::string text
                    = std::regex_replace(read(file.path()), placeholder, std::string(" "));
                const auto report = [&](const std::string &found) {
                    if (!others.count({name, found}))
                        problems << QString::fromStdString(std::string(language) + "/" + name + ": "
                                                           + found);
                };
                for (auto it = std::sregex_iterator(text.begin(), text.end(), quantity);
                     it != std::sregex_iterator();
                     ++it)
                    report((*it)[1].str() + " " + (*it)[2].str());
                // A unit alone, beside no number.
                const std::string words = std::regex_replace(text, quantity, std::string(" "));
                for (auto it = std::sregex_iterator(words.begin(), words.end(), word);
                     it != std::sregex_iterator();
                     ++it) {
                    if (prefixed.count((*it)[1]))
                        report((*it)[1]);
                }
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // A step page's listing names a second level or an inductance that is
    // not there, and a second test voltage the instrument chooses, in the
    // word of the control its window checks for it (the examples of L2,
    // SURG and TRL have none and an automatic one).
    void theListingOnAPageSaysWhatItsWindowSays_data() { languages_data(); }
    void theListingOnAPageSaysWhatItsWindowSays()
    {
        using namespace steppagestest;
        QFETCH(QString, language);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        const struct
        {
            const char *keyword;
            int choice; // the control a new step's window checks
            int label;  // the listing's label of the value
        } steps[] = {{"L2", CL2Dialog::kNoSecondLevel, IDS_LABEL_SECOND_LEVEL},
                     {"SURG", CSURGDialog::kNoInductance, IDS_LABEL_INDUCTANCE},
                     {"TRL", CTRLDialog::kSecondAutomatic, IDS_LABEL_TEST_VOLTAGE_2}};
        for (const auto &step : steps) {
            ScriptedMessageService messages;
            Window window(step.keyword);
            QVERIFY2(window.opened, step.keyword);
            const auto *choice = window.dialog->control<QAbstractButton>(step.choice);
            QVERIFY2(choice->isChecked(), step.keyword);
            const std::string word = choice->text().remove(QLatin1Char('&')).toStdString();
            const std::string page = unescaped(
                read(kHelp / language.toStdString() / CHelpPages::StepPage(step.keyword)));
            const std::regex line("\t" + codepage::ansiToUtf8(LoadString(step.label))
                                  + ": ?([^\n]*)\n");
            std::smatch listed;
            QVERIFY2(std::regex_search(page, listed, line), step.keyword);
            QCOMPARE(listed[1].str(), word);
        }
    }

    // The pages call the entries around a nominal value what the windows
    // call them: each limit mode's row on a step page names the two entries
    // its window shows in that mode, by their captions there, and the
    // parameter windows' page names them as the LS window does in mode P
    // and the ANGL window in mode D.
    void theModesNameTheEntriesAsTheWindowsDo_data() { languages_data(); }
    void theModesNameTheEntriesAsTheWindowsDo()
    {
        using namespace steppagestest;
        QFETCH(QString, language);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        ScriptedMessageService messages;
        using Common = CTesselCommonDialog;
        const std::pair<int, int> pairs[]
            = {{Common::kMinusEdit, Common::kPlusEdit}, {CTR_LDialog::kMinus, CTR_LDialog::kPlus}};
        // The captions a window shows around its nominal in the mode of `radio`.
        const auto captions = [&](Common &dialog, int radio) {
            dialog.control<QAbstractButton>(radio)->click();
            for (const auto &[minus, plus] : pairs) {
                const std::string shownMinus = captionOf(dialog, minus);
                const std::string shownPlus = captionOf(dialog, plus);
                if (!shownMinus.empty() && !shownPlus.empty())
                    return std::vector<std::string>{shownMinus, shownPlus};
            }
            return std::vector<std::string>();
        };
        QStringList problems;
        int rows = 0;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            Window window(keyword);
            QVERIFY2(window.opened, keyword.c_str());
            auto *common = dynamic_cast<Common *>(window.dialog.get());
            if (!common)
                continue;
            const std::string page
                = read(kHelp / language.toStdString() / CHelpPages::StepPage(keyword));
            for (const Common::ModeRadio &mode : common->LimitModeRadios()) {
                const std::string row = modeRow(page, mode.letter);
                for (const std::string &caption : captions(*common, mode.radio)) {
                    ++rows;
                    if (row.find(caption) == std::string::npos)
                        problems << QString::fromStdString(keyword + " " + mode.letter + ": "
                                                           + caption + " | " + row);
                }
            }
        }
        QVERIFY(rows > 60);
        // The parameter windows' page, on the modes that show them.
        const std::string page
            = unescaped(read(kHelp / language.toStdString() / CHelpPages::kParameterWindows));
        for (const auto &[keyword, id] :
             {std::pair{"LS", "tolerance"}, std::pair{"ANGL", "deviation"}}) {
            Window window(keyword);
            auto *common = dynamic_cast<Common *>(window.dialog.get());
            QVERIFY(common);
            const auto modes = common->LimitModeRadios();
            const char letter = std::string(id) == "tolerance" ? 'P' : 'D';
            const auto mode = std::find_if(
                modes.begin(), modes.end(), [&](const auto &m) { return m.letter == letter; });
            QVERIFY2(mode != modes.end(), keyword);
            const size_t at = page.find(std::string("<li id=\"") + id + "\">");
            QVERIFY2(at != std::string::npos, id);
            const std::string item = page.substr(at, page.find("</li>", at) - at);
            const std::vector<std::string> shown = captions(*common, mode->radio);
            QCOMPARE(shown.size(), size_t(2));
            for (const std::string &caption : shown) {
                if (item.find(caption) == std::string::npos)
                    problems << QString::fromStdString(std::string(id) + ": " + caption);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The terminal controls a step page names are the window's: each by a
    // caption the window shows, or, in italics, by the name a screen reader
    // reads for a control that shows none (the list of additional low
    // terminals chosen in LL and LLO).
    void theTerminalControlsAreNamedAsTheWindowShowsThem_data() { languages_data(); }
    void theTerminalControlsAreNamedAsTheWindowShowsThem()
    {
        using namespace steppagestest;
        QFETCH(QString, language);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        ScriptedMessageService messages;
        QStringList problems;
        int items = 0;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            Window window(keyword);
            QVERIFY2(window.opened, keyword.c_str());
            const std::string page
                = read(kHelp / language.toStdString() / CHelpPages::StepPage(keyword));
            const size_t from = page.find("<h2 id=\"terminals\">");
            if (from == std::string::npos)
                continue;
            const std::string section = page.substr(from, page.find("</ul>", from) - from);
            // What the window shows, longest first, and what a screen
            // reader reads.
            const QWidget *dialog = window.dialog.get();
            std::vector<std::string> shown;
            std::set<std::string> spoken;
            for (const QWidget *widget : dialog->findChildren<QWidget *>()) {
                if (!widget->isVisibleTo(dialog))
                    continue;
                if (const auto *label = qobject_cast<const QLabel *>(widget))
                    shown.push_back(helpformat::LabelText(label->text().toStdString()));
                if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
                    shown.push_back(helpformat::LabelText(frame->title().toStdString()));
                spoken.insert(widget->accessibleName().toStdString());
            }
            std::sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) {
                return a.size() > b.size();
            });
            static const std::regex item("<li>(.*?)</li>");
            static const std::regex italic("<i>(.*?)</i>");
            for (auto it = std::sregex_iterator(section.begin(), section.end(), item);
                 it != std::sregex_iterator();
                 ++it) {
                ++items;
                const std::string html = (*it)[1];
                const std::string where = language.toStdString() + " " + keyword + ": " + html;
                for (auto name = std::sregex_iterator(html.begin(), html.end(), italic);
                     name != std::sregex_iterator();
                     ++name) {
                    const std::string text = unescaped((*name)[1]);
                    if (!spoken.count(text)
                        || std::find(shown.begin(), shown.end(), text) != shown.end())
                        problems << QString::fromStdString(where + " (in italics)");
                }
                // Left when every caption is taken out: the separators.
                std::string rest = unescaped(std::regex_replace(html, italic, std::string()));
                for (const std::string &caption : shown) {
                    for (size_t at = caption.empty() ? std::string::npos : rest.find(caption);
                         at != std::string::npos;
                         at = rest.find(caption))
                        rest.erase(at, caption.size());
                }
                if (rest.find_first_not_of(" ,:") != std::string::npos)
                    problems << QString::fromStdString(where + " (not shown: " + rest + ")");
            }
        }
        QVERIFY(items > 50);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The index of terms has every label of every window that is a word
    // (no unit, no button's caption), whatever its case, leading to the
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
        // The entries by their terms whatever the case.
        std::map<std::string, std::string> entries;
        static const std::regex entry(R"re(<li>(.*?): (<a .*?)</li>)re");
        for (auto it = std::sregex_iterator(terms.begin(), terms.end(), entry);
             it != std::sregex_iterator();
             ++it)
            entries[CHelpTerms::CaseKey(unescaped((*it)[1]))] = (*it)[2];
        // The units an entry of a window is typed in, in any of its choices.
        std::set<std::string> units;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            StepWindow window;
            std::string error;
            QVERIFY2(CStepWindowReader::Read(keyword, window, error), error.c_str());
            for (const WindowEntry &entry : window.entries)
                units.insert(entry.units.begin(), entry.units.end());
        }
        QStringList problems;
        int labels = 0;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            const auto dialog = CDialogFactory::Create(keyword);
            for (const ControlSpec &control : dialog->Table()) {
                const bool shown
                    = control.kind == ControlKind::Label || control.kind == ControlKind::Check
                      || control.kind == ControlKind::Radio || control.kind == ControlKind::Group;
                const std::string label = text(control.textId);
                if (!shown || !CHelpTerms::IsTerm(label) || units.count(label))
                    continue;
                ++labels;
                // To the page, or to a section of it.
                const auto found = entries.find(CHelpTerms::CaseKey(label));
                const std::string link = "href=\"" + CHelpPages::StepPage(keyword);
                if (found == entries.end()
                    || (found->second.find(link + "\"") == std::string::npos
                        && found->second.find(link + "#") == std::string::npos))
                    problems << QString::fromStdString(keyword + ": " + label);
            }
        }
        QVERIFY(labels > 400);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

TESSEL_QTEST_MAIN(StepPagesTest)
#include "StepPagesTest.moc"
