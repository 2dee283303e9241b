// What every parameter window refuses by itself, it refuses truly: a bound
// a range message states is one the window takes when it is typed back as
// the message writes it, and Measure refuses an empty terminal entry or list,
// naming it, before a byte goes to the instrument. One walk through every
// window of the keyword table, each on its sample step.
#include "AppContext.h"
#include "CmTrLmDialog.h"
#include "DialogChecks.h"
#include "DialogHarness.h"
#include "ExternalSourceFixture.h"
#include "KeywordTable.h"
#include "MessageService.h"
#include "QtTestMain.h"
#include "RangeCheck.h"
#include "SimSession.h"
#include "StringIds.h"
#include "TesselCommonDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace windowrefusalstest {
using namespace dialogchecks;
using Facts = CFieldBinder::FieldFacts;

CCmTrDialog *terminalsOf(const DialogHarness &h)
{
    return dynamic_cast<CCmTrDialog *>(h.dialog.get());
}

CTesselCommonDialog *entriesOf(const DialogHarness &h)
{
    return dynamic_cast<CTesselCommonDialog *>(h.dialog.get());
}

// The messages shown, for a failure's text.
std::string said(const DialogHarness &h)
{
    std::string ids;
    for (const ScriptedMessageService::Shown &message : h.messages.Messages())
        ids += " " + std::to_string(message.id) + " (" + message.extra + ")";
    return ids.empty() ? " none" : ids;
}

// The pairs and lists a trial cannot go without.
std::vector<CCmTrDialog::PairIds> requiredPairs(const DialogHarness &h)
{
    std::vector<CCmTrDialog::PairIds> pairs;
    if (const CCmTrDialog *d = terminalsOf(h)) {
        for (const CCmTrDialog::PairIds &pair : d->Pairs()) {
            if (!pair.optional && !pair.withNone)
                pairs.push_back(pair);
        }
    }
    return pairs;
}

std::vector<CCmTrDialog::ListIds> requiredLists(const DialogHarness &h)
{
    std::vector<CCmTrDialog::ListIds> lists;
    if (const CCmTrDialog *d = terminalsOf(h)) {
        for (const CCmTrDialog::ListIds &list : d->Lists()) {
            if (!list.optional && list.addButton && list.removeButton)
                lists.push_back(list);
        }
    }
    return lists;
}

// The sample steps name terminals the fixture has not: every combo and
// list a trial needs gets one of the fixture's, the two ends of a winding
// for a pair where they are free.
void chooseTerminals(DialogHarness &h)
{
    static const QStringList kNames = {"P1", "P2", "S1", "S2", "T1", "T2", "CORE1", "SCRN1"};
    QStringList used;
    const auto next = [&used] {
        for (const QString &name : kNames) {
            if (!used.contains(name)) {
                used << name;
                return name;
            }
        }
        return QString();
    };
    const CCmTrDialog *dialog = terminalsOf(h);
    if (!dialog)
        return;
    // Every combo a user can choose in, an optional pair's too where it is
    // on ("(none)" is a choice).
    for (const CCmTrDialog::PairIds &pair : dialog->Pairs()) {
        for (int id : {pair.first, pair.second}) {
            const auto *combo = h.Control<QComboBox>(id);
            if (!pair.withNone && combo->isVisible() && combo->isEnabled()
                && combo->currentIndex() < 0)
                h.Choose(id, next());
        }
    }
    // A list of a winding's two ends: high and low lists of two windings.
    for (const CCmTrDialog::ListIds &list : requiredLists(h)) {
        h.Select(list.selected, h.Items(list.selected));
        h.Click(list.removeButton);
        h.AddToList(list.available, list.addButton, {next(), next()});
    }
}

// One bound of one entry: its side, and the facts of the entry that state it.
struct Bound
{
    int edit;
    bool upper;
    Facts facts;
};

// A value past the bound, as the entry shows it; empty where no text the
// entry takes lies past it (nothing below 0 in an entry of positive values
// is typed: the entry refuses the minus sign).
QString pastBound(const Bound &b)
{
    const double one = b.facts.perUnit;
    double past = 0.0;
    if (b.upper) {
        past = b.facts.max + std::max(std::fabs(b.facts.max), one);
    } else if (b.facts.min > 0.0) {
        // A count stays whole.
        past = b.facts.min >= 1.0 && b.facts.units < 0 ? b.facts.min - 1.0 : b.facts.min / 2.0;
    } else if (b.facts.min < 0.0) {
        past = b.facts.min - std::max(std::fabs(b.facts.min), one);
    } else {
        return {};
    }
    if (std::fabs(past) >= 1e17)
        return {};
    return QString::number(past / one, 'g', 6);
}

// Puts `text` into the entry of `b` - typed as a user types it, or set
// at once where the keys are not what is tried - and presses what holds the
// entry to its range: OK, or the window's own button (RESP's Add).
void tryValue(DialogHarness &h, const Bound &b, const QString &text, bool typed)
{
    h.messages.Clear();
    if (typed)
        h.Type(b.edit, text);
    else
        h.Control<QLineEdit>(b.edit)->setText(text);
    if (b.facts.checkedBy)
        h.Click(b.facts.checkedBy);
    else
        h.PressOk();
}

const ScriptedMessageService::Shown *shown(const DialogHarness &h, int id)
{
    for (const ScriptedMessageService::Shown &message : h.messages.Messages()) {
        if (message.id == id)
            return &message;
    }
    return nullptr;
}

// Measure with each terminal combo and list a trial needs left empty in
// turn: the message names it, the focus goes where a terminal is chosen,
// and the instrument gets not a byte.
void measureRefusesEmptyTerminals(DialogHarness &h, const SimSession &sim, const QString &keyword)
{
    const CCmTrDialog *dialog = terminalsOf(h);
    if (!dialog || !h.IsShown(CTestDialog::kMeasure))
        return;
    const auto measure = [&](int message, int named, int focus) {
        h.messages.Clear();
        h.Click(CTestDialog::kMeasure);
        const std::string where
            = keyword.toStdString() + " Measure, control " + std::to_string(named) + " empty:";
        QVERIFY2(h.messages.Ids() == std::vector<int>{message}, (where + said(h)).c_str());
        const std::string name = h.messages.Messages().front().extra;
        QVERIFY2(!name.empty() && name == dialog->ControlName(named),
                 (where + " named " + name + ", not " + dialog->ControlName(named)).c_str());
        QVERIFY2(h.FocusId() == focus, where.c_str());
        QVERIFY2(sim.sim.Received().empty(), (where + " sent " + sim.sim.Received()).c_str());
    };
    for (const CCmTrDialog::PairIds &pair : requiredPairs(h)) {
        for (int id : {pair.first, pair.second}) {
            auto *combo = h.Control<QComboBox>(id);
            const int chosen = combo->currentIndex();
            combo->setCurrentIndex(-1);
            measure(IDS_DLG_CHOOSE_TERMINAL_IN, id, id);
            combo->setCurrentIndex(chosen);
        }
    }
    for (const CCmTrDialog::ListIds &list : requiredLists(h)) {
        const QStringList names = h.Items(list.selected);
        h.Select(list.selected, names);
        h.Click(list.removeButton);
        measure(IDS_DLG_FILL_TERMINAL_LIST, list.selected, list.available);
        h.AddToList(list.available, list.addButton, names);
    }
}

// Each entry OK (or the window's own button) holds to a range, in each
// limit mode: a value past each bound brings its range message, and the
// bound the message states, typed back as it writes it, is taken.
void everyBoundStatedIsTaken(DialogHarness &h, const QString &keyword)
{
    CTesselCommonDialog *entries = entriesOf(h);
    // A window without entries (TRIM) has no range to state.
    if (!entries)
        return;
    // A window that takes its step stays open for the next try: shown
    // again, as it stands.
    const auto accepted = [&h] {
        if (h.dialog->isVisible())
            return false;
        h.dialog->show();
        QApplication::setActiveWindow(h.dialog.get());
        return true;
    };
    // The entries shown that OK holds to a range, each bound a case; an
    // entry whose range a mode does not change is tried once.
    std::set<std::tuple<int, int, double, double>> tried;
    const auto casesNow = [&] {
        std::vector<Bound> cases;
        for (const ControlSpec &row : h.dialog->Table()) {
            const QWidget *widget = h.dialog->findControlWidget(row.id);
            const auto facts
                = row.kind == ControlKind::Edit && widget->isVisible() && widget->isEnabled()
                      ? entries->EntryFacts(row.id)
                      : std::nullopt;
            // An entry on a radio that is no unit (L2's no second level)
            // holds nothing OK checks.
            if (!facts || !facts->ranged || facts->trialOnly
                || (facts->units >= 0 && facts->unit.empty())
                || !tried.emplace(row.id, facts->message, facts->min, facts->max).second)
                continue;
            cases.push_back({row.id, true, *facts});
            cases.push_back({row.id, false, *facts});
        }
        return cases;
    };
    std::vector<int> modes{0};
    for (const CTesselCommonDialog::ModeRadio &radio : entries->LimitModeRadios())
        modes.push_back(radio.radio);
    std::vector<Bound> cases = casesNow();
    // A window without ranged entries (OUT, BIN) has nothing to state.
    if (cases.empty() && modes.size() == 1) {
        QVERIFY(keyword == "OUT" || keyword == "BIN");
        return;
    }
    // The window as it stands is taken, so that only the entry tried is
    // refused. A mode's conversion may leave an entry out of its range
    // (PHAS's deviations of 360 degrees from lower and upper limits): it
    // takes the bound its message states; or the lower limit on the upper
    // (from one limit alone): they take the two bounds.
    const auto settle = [&] {
        for (int tries = 0; tries < 4; ++tries) {
            h.messages.Clear();
            h.PressOk();
            if (accepted())
                return true;
            const int edit = h.FocusId();
            const auto facts = entries->EntryFacts(edit);
            const ScriptedMessageService::Shown *refused
                = facts ? shown(h, facts->message) : nullptr;
            if (refused) {
                const std::vector<std::string> stated = figures(refused->extra);
                const bool above = h.Text(edit).toDouble() * facts->perUnit > facts->max;
                h.Type(edit, typedFigure(stated.at(above ? 1 : 0), facts->perUnit));
                continue;
            }
            if (!h.IsShown(CCmTrLmDialog::kLowerEdit) || !h.IsShown(CCmTrLmDialog::kUpperEdit))
                return false;
            for (int limit : {CCmTrLmDialog::kLowerEdit, CCmTrLmDialog::kUpperEdit}) {
                const auto f = entries->EntryFacts(limit);
                const float bound = limit == CCmTrLmDialog::kLowerEdit
                                        ? range::ShownMinimum(float(f->min))
                                        : range::ShownMaximum(float(f->max));
                h.Type(limit, QString::number(bound / f->perUnit, 'g', 5));
            }
        }
        return false;
    };
    QVERIFY2(settle(), (keyword.toStdString() + " refused as it stands:" + said(h)).c_str());
    for (const int mode : modes) {
        if (mode) {
            h.Click(mode);
            QVERIFY2(
                settle(),
                (keyword.toStdString() + " refused in mode " + std::to_string(mode) + ":" + said(h))
                    .c_str());
            cases = casesNow();
        }
        for (const Bound &b : cases) {
            const QString before = h.Text(b.edit);
            const QString past = pastBound(b);
            const std::string where = keyword.toStdString() + " entry " + std::to_string(b.edit)
                                      + (b.upper ? " upper" : " lower");
            if (past.isEmpty())
                continue;
            tryValue(h, b, past, false);
            QVERIFY2(!accepted(), (where + ": " + past.toStdString() + " taken").c_str());
            const ScriptedMessageService::Shown *refused = shown(h, b.facts.message);
            QVERIFY2(refused && h.FocusId() == b.edit,
                     (where + ": " + past.toStdString() + " not refused, said" + said(h)).c_str());
            const std::vector<std::string> stated = figures(refused->extra);
            QVERIFY2(stated.size() >= 2, where.c_str());
            const QString typed = typedFigure(stated[b.upper ? 1 : 0], b.facts.perUnit);
            tryValue(h, b, typed, true);
            QVERIFY2(accepted() || !shown(h, b.facts.message) || h.FocusId() != b.edit,
                     (where + ": the bound stated, " + stated[b.upper ? 1 : 0] + ", typed "
                      + typed.toStdString() + ", is refused:" + said(h))
                         .c_str());
            h.Control<QLineEdit>(b.edit)->setText(before);
        }
    }
}
} // namespace windowrefusalstest

class WindowRefusalsTest : public QObject
{
    Q_OBJECT

private slots:
    // Every window of the keyword table on its sample step, its terminals
    // the fixture's; where the tester's ranges refuse a sample as it stands
    // (R2's ratio of 7021, ZBX's bias of 50 mA) a step of the same shape they
    // take, C2's second set on the fixture's terminals, SURG on 10 uH (its
    // highest voltage worked out, 1166.67 V), the external-source steps with
    // a source chosen.
    void everyWindowRefusesTruly_data()
    {
        static const std::map<std::string, std::string> kLines = {
            {"R2", "R2, XN, M, A, B, C, D, 0.0000, 3.3000k, 4.7000k, -01.00, 01.00, **********"},
            {"ZBX",
             "ZBX, VVN, 1.0000, 1.0000k, 50.000, M, 1, 2, 0.0000, 10.000, 20.000, **********"},
            {"C2",
             "C2, XN, 1.0000, 1.0000k, M, 1 , 2 , T1 T2 , SCRN1 , 0.0000, 1.0000, -05.00, "
             "05.00, **********"},
            {"SURG",
             "SURG, VN, 1.0000k, 05.00, 10.000u, 1, 2, 0.0000, 10.000m, 20.000m, 0.0000, "
             "**********"},
        };
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("line");
        for (const auto &[keyword, sample] : DialogHarness::SampleLines()) {
            const auto own = kLines.find(keyword);
            const std::string &line = own == kLines.end() ? sample : own->second;
            QTest::newRow(keyword.c_str())
                << QString::fromStdString(keyword) << QString::fromStdString(line);
        }
    }
    void everyWindowRefusesTruly()
    {
        using namespace windowrefusalstest;
        QFETCH(QString, keyword);
        QFETCH(QString, line);
        DialogHarness h;
        TheApp().m_bMeasureCompensation = false;
        SimSession sim;
        if (CKeywordTable::Row(keyword.toStdString().c_str()).externalSource)
            sourcefixture::Select(*h.doc, 1, 'C', 1000.0f);
        QVERIFY(h.Open(keyword.toStdString(), line.toStdString()));
        chooseTerminals(h);
        measureRefusesEmptyTerminals(h, sim, keyword);
        if (QTest::currentTestFailed())
            return;
        everyBoundStatedIsTaken(h, keyword);
    }
};

TESSEL_QTEST_MAIN(WindowRefusalsTest)
#include "WindowRefusalsTest.moc"
