#include "StepWindowReader.h"

#include "CmTrDialog.h"
#include "CodePage.h"
#include "DialogFactory.h"
#include "Document.h"
#include "FieldBinder.h"
#include "HelpFormat.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "RangeCheck.h"
#include "Reach.h"
#include "ScopedService.h"
#include "TR_LDialog.h"
#include "TesselCommonDialog.h"
#include "TestContainer.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace stepwindowreader {
using Facts = CFieldBinder::FieldFacts;

// The notes a window gives as it opens (no external source chosen yet) are
// for a user: read, they go unshown, answered as if closed.
class Unshown : public IMessageService
{
public:
    int Show(int, MsgIcon, MsgButtons, const std::string &) override { return IDCANCEL; }
};

std::string text(int textId)
{
    return textId ? helpformat::LabelText(codepage::ansiToUtf8(LoadString(textId))) : std::string();
}

// A unit an entry is typed in, and what one of it is in the step's unit.
struct Unit
{
    std::string text;
    double perUnit = 1.0;
};

// A bound as the window shows it: on the unit it would choose (the largest
// whose one is not above the value, as the window splits a value), in the
// entry's one unit, or as a plain number.
WindowQuantity shown(double value, const std::vector<Unit> &units)
{
    if (units.empty())
        return {value, ""};
    const Unit *chosen = &units.front();
    for (const Unit &unit : units) {
        if (unit.perUnit < chosen->perUnit)
            chosen = &unit;
    }
    for (const Unit &unit : units) {
        if (unit.perUnit <= std::fabs(value) * (1.0 + 1e-6) && unit.perUnit > chosen->perUnit)
            chosen = &unit;
    }
    return {value / chosen->perUnit, chosen->text};
}

// The radios of a run: its first row and the rows that follow it.
struct Run
{
    int first = 0;
    std::vector<const ControlSpec *> radios;
};

// One state of the window: every entry shown, in the order of the
// template, each with the rows of its choices.
using Entries = std::vector<std::pair<int, std::vector<WindowEntry>>>;

std::vector<WindowEntry> *find(Entries &entries, int edit)
{
    for (auto &[id, rows] : entries) {
        if (id == edit)
            return &rows;
    }
    return nullptr;
}

class Reading
{
public:
    explicit Reading(CTesselCommonDialog &dialog)
        : m_dialog(dialog)
        , m_table(dialog.Table())
    {
        for (size_t i = 0; i < m_table.size(); ++i) {
            const ControlSpec &row = m_table[i];
            if (row.kind != ControlKind::Radio || row.runLength <= 0)
                continue;
            Run run{row.id, {}};
            for (size_t k = i; k < m_table.size() && run.radios.size() < size_t(row.runLength);
                 ++k) {
                if (m_table[k].kind == ControlKind::Radio)
                    run.radios.push_back(&m_table[k]);
            }
            m_runs.push_back(run);
        }
    }

    std::vector<WindowEntry> Entries()
    {
        // The runs that choose a unit, a limit mode or the speed are read
        // as such; any other may change what an entry takes.
        std::vector<int> own = {CTestDialog::kSpeedShort};
        for (const ControlSpec &row : m_table) {
            if (row.kind != ControlKind::Edit)
                continue;
            if (const auto facts = m_dialog.EntryFacts(row.id); facts && facts->units >= 0)
                own.push_back(facts->units);
        }
        for (const auto &mode : m_dialog.LimitModeRadios())
            own.push_back(runOf(mode.radio));

        stepwindowreader::Entries all = acrossModes();
        for (const Run &run : m_runs) {
            if (std::find(own.begin(), own.end(), run.first) != own.end())
                continue;
            const std::string name = runName(run);
            const int original = m_dialog.radioValue(run.first);
            std::vector<std::pair<std::string, stepwindowreader::Entries>> choices;
            for (const ControlSpec *radio : run.radios) {
                if (!click(radio->id))
                    continue;
                choices.emplace_back((name.empty() ? "" : name + ": ") + text(radio->textId),
                                     acrossModes());
            }
            restore(run, original);
            // An entry that takes the same in every choice needs no choice named.
            std::vector<int> differing;
            for (auto &[edit, rows] : merged(choices, &differing)) {
                if (std::find(differing.begin(), differing.end(), edit) == differing.end())
                    continue;
                if (std::vector<WindowEntry> *known = find(all, edit))
                    *known = rows;
                else
                    all.emplace_back(edit, rows);
            }
        }
        // In the order the Tab key visits them.
        const std::vector<int> order = CTemplateDialog::TabOrder(m_table);
        const auto place
            = [&](int edit) { return std::find(order.begin(), order.end(), edit) - order.begin(); };
        std::stable_sort(all.begin(), all.end(), [&](const auto &a, const auto &b) {
            return place(a.first) < place(b.first);
        });
        std::vector<WindowEntry> out;
        for (auto &[edit, rows] : all)
            out.insert(out.end(), rows.begin(), rows.end());
        return out;
    }

    std::vector<WindowQuotient> Quotients() const
    {
        std::vector<WindowQuotient> quotients;
        for (const CTesselCommonDialog::QuotientRule &rule : m_dialog.QuotientRules()) {
            const auto numerator = m_dialog.EntryFacts(rule.numerator);
            const auto denominator = m_dialog.EntryFacts(rule.denominator);
            const ControlSpec *choice = rule.choice ? rowOf(rule.choice) : nullptr;
            const TesterRange &bounds = m_dialog.TesterPair(rule.pair);
            quotients.push_back({numerator ? text(numerator->label) : std::string(),
                                 denominator ? text(denominator->label) : std::string(),
                                 choice ? text(choice->textId) : std::string(),
                                 {range::ShownMinimum(bounds.min), ""},
                                 {range::ShownMaximum(bounds.max), ""}});
        }
        return quotients;
    }

    // Each limit mode with the labels it shows on the entries that widen
    // its nominal value, read with the mode chosen.
    std::vector<WindowMode> Modes()
    {
        const auto radios = m_dialog.LimitModeRadios();
        if (radios.empty())
            return {};
        const int run = runOf(radios.front().radio);
        const int original = m_dialog.radioValue(run);
        std::vector<WindowMode> modes;
        for (const auto &mode : radios) {
            const ControlSpec *row = rowOf(mode.radio);
            if (!row)
                continue;
            modes.push_back({mode.letter, text(row->textId), {}});
            if (click(mode.radio))
                modes.back().tolerances = tolerancesNow();
        }
        for (const Run &candidate : m_runs) {
            if (candidate.first == run)
                restore(candidate, original);
        }
        return modes;
    }

private:
    const ControlSpec *rowOf(int id) const
    {
        for (const ControlSpec &row : m_table) {
            if (row.id == id)
                return &row;
        }
        return nullptr;
    }

    int runOf(int radio) const
    {
        for (const Run &run : m_runs) {
            for (const ControlSpec *row : run.radios) {
                if (row->id == radio)
                    return run.first;
            }
        }
        return 0;
    }

    // What a run of radios chooses, as the window labels it: the label left
    // of its first radio.
    std::string runName(const Run &run) const
    {
        const ControlSpec &first = *run.radios.front();
        std::string name;
        for (const ControlSpec &row : m_table) {
            if (row.kind == ControlKind::Label && row.group == first.group && row.row == first.row
                && row.column < first.column)
                name = text(row.textId);
        }
        return name;
    }

    bool shownNow(int id) const
    {
        const QWidget *widget = m_dialog.findControlWidget(id);
        return widget && widget->isVisibleTo(&m_dialog);
    }

    // The labels of the entries shown now that widen the nominal value (or
    // the ratio of TR and TRL): its minus and plus tolerances, in percent
    // or as deviations.
    std::vector<std::string> tolerancesNow() const
    {
        using Common = CTesselCommonDialog;
        for (const auto &[minus, plus] : {std::pair{Common::kMinusEdit, Common::kPlusEdit},
                                          std::pair{CTR_LDialog::kMinus, CTR_LDialog::kPlus}}) {
            const auto minusFacts = shownNow(minus) ? m_dialog.EntryFacts(minus) : std::nullopt;
            const auto plusFacts = shownNow(plus) ? m_dialog.EntryFacts(plus) : std::nullopt;
            if (minusFacts && plusFacts)
                return {text(minusFacts->label), text(plusFacts->label)};
        }
        return {};
    }

    // Clicks radio `id` as the user would; false when it is hidden or
    // disabled.
    bool click(int id)
    {
        auto *button = m_dialog.findControl<QAbstractButton>(id);
        if (!button || !button->isVisibleTo(&m_dialog) || !button->isEnabled())
            return false;
        button->click();
        return true;
    }

    void restore(const Run &run, int value)
    {
        for (const ControlSpec *radio : run.radios) {
            if (radio->value == value && m_dialog.radioValue(run.first) != value)
                click(radio->id);
        }
    }

    // Each unit radio of the entry with the facts it gives; the entry's one
    // unit when it has no radios.
    std::vector<std::pair<Facts, Unit>> unitChoices(int edit, const Facts &facts)
    {
        if (facts.units < 0)
            return {{facts, {facts.unit, facts.perUnit}}};
        const Run *run = nullptr;
        for (const Run &candidate : m_runs) {
            if (candidate.first == facts.units)
                run = &candidate;
        }
        const int original = m_dialog.radioValue(facts.units);
        std::vector<std::pair<Facts, Unit>> choices;
        for (const ControlSpec *radio : run ? run->radios : std::vector<const ControlSpec *>()) {
            if (!click(radio->id))
                continue;
            if (const auto chosen = m_dialog.EntryFacts(edit))
                choices.emplace_back(*chosen, Unit{chosen->unit, chosen->perUnit});
        }
        if (run)
            restore(*run, original);
        return choices;
    }

    // The entries shown as the window stands, each on every unit it takes:
    // the units that give the same range make one row.
    stepwindowreader::Entries entriesNow()
    {
        stepwindowreader::Entries entries;
        for (const ControlSpec &row : m_table) {
            if (row.kind != ControlKind::Edit || !shownNow(row.id))
                continue;
            const auto facts = m_dialog.EntryFacts(row.id);
            if (!facts)
                continue;
            std::vector<std::pair<Facts, std::vector<Unit>>> groups;
            for (const auto &[chosen, unit] : unitChoices(row.id, *facts)) {
                auto same = std::find_if(groups.begin(), groups.end(), [&](const auto &group) {
                    const Facts &f = group.first;
                    return f.ranged == chosen.ranged && f.min == chosen.min && f.max == chosen.max
                           && f.message == chosen.message;
                });
                if (same == groups.end()) {
                    groups.push_back({chosen, {}});
                    same = std::prev(groups.end());
                }
                same->second.push_back(unit);
            }
            std::vector<WindowEntry> rows;
            for (const auto &[chosen, units] : groups)
                rows.push_back(entryOf(row.id, chosen, units));
            entries.emplace_back(row.id, rows);
        }
        return entries;
    }

    WindowEntry entryOf(int edit, const Facts &facts, const std::vector<Unit> &units)
    {
        WindowEntry entry;
        entry.edit = edit;
        entry.label = text(facts.label);
        entry.labelId = facts.label;
        for (const Unit &unit : units) {
            if (!unit.text.empty())
                entry.units.push_back(codepage::ansiToUtf8(unit.text));
        }
        std::vector<Unit> shownUnits;
        for (const Unit &unit : units) {
            if (!unit.text.empty())
                shownUnits.push_back({codepage::ansiToUtf8(unit.text), unit.perUnit});
        }
        if (shownUnits.empty() && !units.empty() && units.front().perUnit != 1.0)
            shownUnits.push_back({"", units.front().perUnit});
        entry.ranged = facts.ranged;
        // The bounds as the range message states them: values the window
        // takes.
        if (facts.ranged) {
            entry.low = shown(range::ShownMinimum(float(facts.min)), shownUnits);
            entry.high = shown(range::ShownMaximum(float(facts.max)), shownUnits);
        }
        entry.tolerance = facts.tolerance;
        entry.nominalRule = facts.nominalRule;
        entry.trialOnly = facts.trialOnly;
        if (const ControlSpec *button = facts.checkedBy ? rowOf(facts.checkedBy) : nullptr)
            entry.checkedBy = text(button->textId);
        if (facts.boundBy && facts.highestAt)
            boundOf(facts, shownUnits, entry);
        return entry;
    }

    // The highest value at the values of the entry that moves it: from its
    // lowest, a decade at a time, until the bound no longer moves.
    void boundOf(const Facts &facts, const std::vector<Unit> &units, WindowEntry &entry)
    {
        const auto by = m_dialog.EntryFacts(facts.boundBy);
        if (!by || !by->ranged || by->min <= 0.0)
            return;
        entry.boundBy = text(by->label);
        std::vector<Unit> byUnits;
        for (const auto &[chosen, unit] : unitChoices(facts.boundBy, *by)) {
            if (!unit.text.empty())
                byUnits.push_back({codepage::ansiToUtf8(unit.text), unit.perUnit});
        }
        double below = 0.0; // the highest value seen that still lowers the bound
        for (double at = by->min; at <= by->max * (1.0 + 1e-6); at *= 10.0) {
            const double highest = facts.highestAt(at);
            entry.bound.push_back(
                {shown(at, byUnits), shown(range::ShownMaximum(float(highest)), units)});
            if (highest >= facts.max) {
                if (below > 0.0)
                    entry.boundStops = shown(stopsAt(facts, below, at), byUnits);
                break;
            }
            below = at;
        }
    }

    // Where the bound, lowered at `below` and not at `reached`, reaches the
    // entry's own highest value: the span halved, on the decades' scale,
    // until its ends lie a billionth apart.
    static double stopsAt(const Facts &facts, double below, double reached)
    {
        for (int i = 0; i < 100 && reached - below > reached * 1e-9; ++i) {
            const double middle = std::sqrt(below * reached);
            (facts.highestAt(middle) >= facts.max ? reached : below) = middle;
        }
        return reached;
    }

    // The entries as every limit mode shows them: an entry that takes
    // different ranges in different modes names the mode.
    stepwindowreader::Entries acrossModes()
    {
        const auto modes = m_dialog.LimitModeRadios();
        if (modes.empty())
            return entriesNow();
        const int run = runOf(modes.front().radio);
        const int original = m_dialog.radioValue(run);
        std::vector<std::pair<std::string, stepwindowreader::Entries>> states;
        for (const auto &mode : modes) {
            if (click(mode.radio))
                states.emplace_back(text(rowOf(mode.radio)->textId), entriesNow());
        }
        for (const Run &candidate : m_runs) {
            if (candidate.first == run)
                restore(candidate, original);
        }
        return merged(states);
    }

    // The entries of several states of the window, in the order of the
    // template: an entry the same in every state it shows in once, one that
    // differs with the state named in each row.
    stepwindowreader::Entries merged(
        const std::vector<std::pair<std::string, stepwindowreader::Entries>> &states,
        std::vector<int> *differing = nullptr) const
    {
        stepwindowreader::Entries out;
        for (const ControlSpec &row : m_table) {
            std::vector<std::pair<std::string, std::vector<WindowEntry>>> seen;
            for (const auto &[state, entries] : states) {
                for (const auto &[edit, rows] : entries) {
                    if (edit == row.id)
                        seen.emplace_back(state, rows);
                }
            }
            if (seen.empty() || row.kind != ControlKind::Edit)
                continue;
            const bool same = std::all_of(seen.begin(), seen.end(), [&](const auto &state) {
                return state.second == seen.front().second;
            });
            std::vector<WindowEntry> rows;
            if (same) {
                rows = seen.front().second;
            } else {
                if (differing)
                    differing->push_back(row.id);
                for (const auto &[state, stateRows] : seen) {
                    for (WindowEntry entry : stateRows) {
                        entry.choice = entry.choice.empty() ? state : state + ", " + entry.choice;
                        rows.push_back(entry);
                    }
                }
            }
            out.emplace_back(row.id, rows);
        }
        return out;
    }

    CTesselCommonDialog &m_dialog;
    DialogTemplate m_table;
    std::vector<Run> m_runs;
};

// The terminal controls of the window (its combos and terminal lists) by
// their labels: a row of lists that have their headers above them is
// headed by the label left of it (High: Available, Selected); other
// controls are named by the label left of them, or above them, and headed
// by a label across the frame above them (Energised pair: High terminal,
// Low terminal), else by the frame's title. A control with no label near it
// is named by the name a screen reader reads for it.
std::vector<WindowTerminals> terminalsOf(const CCmTrDialog &dialog)
{
    const DialogTemplate table = dialog.Table();
    const auto labelNear = [&](const ControlSpec &control, bool left, bool wide) {
        const ControlSpec *found = nullptr;
        for (const ControlSpec &row : table) {
            if (row.kind != ControlKind::Label || row.group != control.group || !row.textId
                || (row.columnSpan > 1) != wide)
                continue;
            const bool beside = left ? row.row == control.row && row.column < control.column
                                     : row.row < control.row && row.column <= control.column
                                           && control.column < row.column + row.columnSpan;
            if (beside && (!found || (left ? row.column > found->column : row.row > found->row)))
                found = &row;
        }
        return found;
    };
    const auto titleOf = [&](int group) {
        for (const ControlSpec &row : table) {
            if (row.kind == ControlKind::Group && row.id == group)
                return text(row.textId);
        }
        return std::string();
    };
    const auto isTerminal = [&](const ControlSpec &control) {
        if (control.kind == ControlKind::Combo)
            return true;
        for (int i = 0; control.kind == ControlKind::List && i < dialog.ListCount(); ++i) {
            if (control.id == dialog.m_nAvailListId[i] || control.id == dialog.m_nSelListId[i])
                return true;
        }
        return false;
    };
    std::vector<std::pair<std::pair<int, std::string>, WindowTerminals>> items;
    for (const ControlSpec &control : table) {
        if (!isTerminal(control))
            continue;
        const ControlSpec *left = labelNear(control, true, false);
        const ControlSpec *header = labelNear(control, false, false);
        const ControlSpec *across = labelNear(control, false, true);
        const bool lists = left && header;
        const std::string heading = lists    ? text(left->textId)
                                    : across ? text(across->textId)
                                             : titleOf(control.group);
        const std::string name = lists    ? text(header->textId)
                                 : left   ? text(left->textId)
                                 : header ? text(header->textId)
                                          : text(control.nameId);
        const std::pair key{control.group, heading};
        auto item = std::find_if(
            items.begin(), items.end(), [&](const auto &known) { return known.first == key; });
        if (item == items.end()) {
            items.push_back({key, {heading, {}, {}}});
            item = std::prev(items.end());
        }
        std::vector<std::string> &controls = item->second.controls;
        if (!name.empty() && name != heading
            && std::find(controls.begin(), controls.end(), name) == controls.end()) {
            controls.push_back(name);
            if (!lists && !left && !header)
                item->second.uncaptioned.push_back(name);
        }
    }
    std::vector<WindowTerminals> out;
    for (auto &[key, terminals] : items)
        out.push_back(std::move(terminals));
    return out;
}
// The key of each control that shows a pack text, as the window deals the
// keys when it shows: after it has set its texts for the step.
std::vector<WindowKey> keysOf(CTemplateDialog &dialog)
{
    dialog.refreshReach();
    std::vector<WindowKey> keys;
    for (const ControlSpec &row : dialog.Table()) {
        const QWidget *widget = dialog.findControl<QWidget>(row.id);
        if (!row.textId || !widget)
            continue;
        QString shown;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            shown = button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            shown = label->text();
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            shown = frame->title();
        const QChar key = reach::AccessKey(shown);
        // A letter beyond ASCII is a key all the same.
        keys.push_back({row.textId, key.unicode() < 128 ? char(key.unicode()) : '?'});
    }
    return keys;
}
} // namespace stepwindowreader

bool CStepWindowReader::Read(const std::string &keyword, StepWindow &window, std::string &error)
{
    using namespace stepwindowreader;
    Unshown unshown;
    const CScopedService<IMessageService> quiet(unshown);
    // A program of its own for each window: some windows note what they
    // need in the program (an external source) when they open.
    Document document;
    document.InitTesterLimits();
    const std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create(keyword);
    const std::unique_ptr<CTestObject> step = CTestContainer::CreateTestObject(keyword);
    if (!dialog || !step) {
        error = "no window or no step class";
        return false;
    }
    if (!dialog->Open(&document, step.get())) {
        error = "the window does not open on a new step";
        return false;
    }
    window = {};
    window.keyword = keyword;
    window.title = dialog->windowTitle().toStdString();
    const DialogTemplate table = dialog->Table();
    for (const ControlSpec &row : table) {
        // A button's caption ("Add >>") is no word anybody looks up.
        const bool named = row.kind == ControlKind::Label || row.kind == ControlKind::Check
                           || row.kind == ControlKind::Radio || row.kind == ControlKind::Group;
        const std::string label = text(row.textId);
        if (named && !label.empty()
            && std::find(window.labels.begin(), window.labels.end(), label) == window.labels.end())
            window.labels.push_back(label);
        if (row.id == CTestDialog::kSpeedShort)
            window.speed = true;
        const bool speedRadio = row.id == CTestDialog::kSpeedShort
                                || row.id == CTestDialog::kSpeedMedium
                                || row.id == CTestDialog::kSpeedLong;
        if (const auto *radio = dialog->findControl<QAbstractButton>(row.id);
            speedRadio && radio && radio->isChecked())
            window.speedChosen = label;
    }
    if (const auto *terminals = dynamic_cast<const CCmTrDialog *>(dialog.get()))
        window.terminals = terminalsOf(*terminals);
    if (auto *common = dynamic_cast<CTesselCommonDialog *>(dialog.get())) {
        Reading reading(*common);
        window.modes = reading.Modes();
        window.quotients = reading.Quotients();
        window.entries = reading.Entries();
    }
    window.keys = keysOf(*dialog);
    return true;
}
