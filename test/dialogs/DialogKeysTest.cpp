// Every parameter window by keys, in English, German and Italian, on a new
// and on an existing step, through every state it shows (each limit mode,
// each limit type, drive and measuring type: every radio of every run
// ticked in turn): its access keys are unique in each state and each
// control keeps its key in all of them; Alt + the first letter of each
// entry shown lands in that entry and ticks nothing (unless OK, Cancel or
// an earlier entry of that letter holds it); a radio whose tick changes
// what the window shows is marked as one that changes a mode; the controls
// that stand in several windows answer one key in all of them, or none
// where a window holds it, and are marked as shared; across the windows of
// a language no unit answers a letter an entry answers or begins with, no
// control but the shared ones answers the key of Measure or of an adding or
// removing button, and an entry's label answers one key wherever it
// stands; the key of a greyed or hidden control, and an Alt+letter no
// control holds, type nothing into the entry that has the focus. The
// window opens in its first entry, and Tab enters each radio run at its
// ticked radio, whose neighbours the arrow keys tick. An assistive tool's
// tick of a radio changes the window as a click does.
#include "CmTrLmDialog.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "QtTestMain.h"
#include "ReachChecks.h"
#include "StringIds.h"
#include "TemplateDialog.h"
#include "TestEnvironment.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QtTest>

#include <map>
#include <set>

namespace dialogkeystest {

QString plain(int textId)
{
    return reach::PlainText(dialogtext::packText(textId));
}

QString textOf(const QWidget *w)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    return {};
}

bool isEntryLabel(const QWidget *w)
{
    return reachcheck::KeyTally::IsEntryLabel(w);
}

QChar initialOf(const QWidget *w)
{
    return reachcheck::KeyTally::InitialOf(textOf(w));
}

bool ticks(const QWidget *w)
{
    return qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w);
}

bool isTypeable(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

Qt::Key keyOf(QChar c)
{
    return c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
                       : Qt::Key(Qt::Key_A + (c.unicode() - 'a'));
}

// A radio in the row of an entry stands for a unit of it.
bool isUnit(QWidget *radio)
{
    auto *grid = qobject_cast<QGridLayout *>(radio->parentWidget()->layout());
    const int index = grid ? grid->indexOf(radio) : -1;
    if (index < 0)
        return false;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    for (int i = 0; i < grid->count(); ++i) {
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(i, &r, &c, &rs, &cs);
        if (r == row && qobject_cast<QLineEdit *>(grid->itemAt(i)->widget()))
            return true;
    }
    return false;
}

// What a user's habit meets across the windows of one language, each
// control as it showed in some state: a unit never answers a letter an
// entry of any window begins with, nor the key of an entry's label that
// stands in several windows; no control but the commands many windows
// share (Measure, adding, removing) and the other shared controls, each on
// its own key everywhere, answers their keys; and an entry's label answers
// one key wherever it stands, or none.
struct Habits
{
    QString initials;
    std::vector<std::pair<QChar, QString>> units; // key, window: unit
    std::map<QChar, QStringList> pressers;        // key: window: control
    // label: key ('-' for none): windows
    std::map<QString, std::map<QChar, QStringList>> labels;
    std::set<QChar> commandKeys;

    static QStringList Commands()
    {
        QStringList texts;
        for (const int id : {IDS_DLG_MEASURE,
                             IDS_TLB_ADD,
                             IDS_TLB_REMOVE,
                             IDS_TLB_LOW_ADD,
                             IDS_TLB_LOW_REMOVE,
                             IDS_DLG_ADD,
                             IDS_DLG_REMOVE})
            texts << plain(id);
        return texts;
    }

    // `repeated`: the window shows the text twice (a second pair's "High
    // terminal"), each a label of its own, told apart by its pack text.
    void Add(const QString &window,
             const QWidget *w,
             const QString &text,
             QChar key,
             bool unit,
             bool repeated)
    {
        const QString shown = reach::PlainText(text).trimmed();
        if (isEntryLabel(w)) {
            initials += initialOf(w);
            labels[repeated ? reach::PackTextOf(w) : shown][key.isNull() ? QChar('-') : key]
                << window;
            return;
        }
        if (key.isNull())
            return;
        if (unit)
            units.emplace_back(key, window + ": " + shown);
        if (Commands().contains(shown))
            commandKeys.insert(key);
        else if (!reach::SharesKey(w))
            pressers[key] << window + ": " + shown;
    }

    QStringList Problems() const
    {
        QStringList problems;
        QString entryLetters = initials;
        for (const auto &[label, keys] : labels) {
            QStringList seen;
            std::set<QString> windows;
            for (const auto &[key, in] : keys) {
                windows.insert(in.begin(), in.end());
                if (key != '-')
                    seen << QStringLiteral("Alt+%1 in %2").arg(key, in.mid(0, 3).join(", "));
            }
            if (seen.size() > 1)
                problems << label + QStringLiteral(" answers ") + seen.join("; ");
            for (const auto &[key, in] : keys) {
                if (windows.size() > 1 && key != '-')
                    entryLetters += key;
            }
        }
        for (const auto &[key, what] : units) {
            if (entryLetters.contains(key))
                problems << QStringLiteral("the unit %1 answers Alt+%2, an entry's letter")
                                .arg(what, key);
        }
        for (const QChar key : commandKeys) {
            const auto it = pressers.find(key);
            if (it != pressers.end())
                problems << QStringLiteral("Alt+%1 is a shared command's, and %2 answers it")
                                .arg(key, it->second.join(", "));
        }
        return problems;
    }
};

// What the windows of one language showed of the controls that stand in
// several of them: for each control (by its text, and by its id where one
// window shows that text twice) the key each window gives it.
struct SharedKeys
{
    Habits habits;

    struct Seen
    {
        QString window;
        QChar key;
        QChar pack;               // its pack text's key
        bool packKeyFree = false; // no control shown with it held the pack's key
        bool marked = false;      // marked as shared (reach::ShareKey)
        bool entry = false;
        QString held; // the keys and entries' first letters shown with it
    };
    std::map<QString, std::vector<Seen>> byControl;

    QStringList Problems() const
    {
        QStringList problems;
        // The keys the shared controls answer, OK's and Cancel's: a shared
        // control whose pack text names no key has none of its letters free
        // of them in any of its windows.
        QString reserved = reach::AccessKey(dialogtext::packText(IDS_BUTTON_OK));
        reserved += reach::AccessKey(dialogtext::packText(IDS_BUTTON_CANCEL));
        for (const auto &[control, seen] : byControl) {
            for (const Seen &s : seen) {
                if (s.marked && !s.pack.isNull())
                    reserved += s.pack;
            }
        }
        for (const auto &[control, seen] : byControl) {
            const QString letters = control.section('#', 0, 0).toLower();
            for (const Seen &s : seen) {
                const auto free = [&](QChar c) {
                    return isTypeable(c) && !reserved.contains(c) && !s.held.contains(c);
                };
                if (s.marked && s.pack.isNull()
                    && std::any_of(letters.begin(), letters.end(), free)) {
                    problems << s.window
                                    + QStringLiteral(": %1 is shared, its pack names no key, and "
                                                     "a letter of it is free")
                                          .arg(control);
                    break;
                }
            }
        }
        for (const auto &[control, seen] : byControl) {
            std::set<QString> windows;
            std::set<QChar> keys;
            for (const Seen &s : seen) {
                windows.insert(s.window.section(' ', 0, 0));
                if (!s.key.isNull())
                    keys.insert(s.key);
            }
            if (windows.size() < 2)
                continue;
            for (const Seen &s : seen) {
                if (!s.marked && !s.entry)
                    problems << s.window
                                    + QStringLiteral(": %1 stands in %2 windows, not marked shared")
                                          .arg(control)
                                          .arg(windows.size());
                else if (s.key.isNull() && s.packKeyFree && !s.pack.isNull())
                    problems << s.window
                                    + QStringLiteral(": %1 answers no key, its free Alt+%2 not")
                                          .arg(control, s.pack);
                else if (!s.key.isNull() && s.key != s.pack)
                    problems << s.window
                                    + QStringLiteral(": %1 answers Alt+%2, not its Alt+%3")
                                          .arg(control,
                                               s.key,
                                               s.pack.isNull() ? QChar(u'-') : s.pack);
            }
            if (keys.size() > 1)
                problems
                    << control
                           + QStringLiteral(" answers %1 keys across the windows").arg(keys.size());
        }
        return problems;
    }

    // The keys Measure answers and those of every adding or removing
    // button: never one key for both, in any window.
    QStringList MeasureProblems() const
    {
        std::set<QChar> measure, moves;
        const QString measureText = plain(IDS_DLG_MEASURE);
        QStringList moveTexts;
        for (const int id : {IDS_TLB_ADD,
                             IDS_TLB_REMOVE,
                             IDS_TLB_LOW_ADD,
                             IDS_TLB_LOW_REMOVE,
                             IDS_DLG_ADD,
                             IDS_DLG_REMOVE})
            moveTexts << plain(id);
        for (const auto &[control, seen] : byControl) {
            for (const Seen &s : seen) {
                if (s.key.isNull())
                    continue;
                if (control.section('#', 0, 0) == measureText)
                    measure.insert(s.key);
                else if (moveTexts.contains(control.section('#', 0, 0)))
                    moves.insert(s.key);
            }
        }
        QStringList problems;
        for (const QChar key : measure) {
            if (moves.count(key))
                problems << QStringLiteral("Alt+%1 measures in one window and adds or removes in "
                                           "another")
                                .arg(key);
        }
        return problems;
    }
};

// One window walked through its states.
class Walk
{
public:
    Walk(CTemplateDialog *window, QString where, bool strictNominal)
        : m_window(window)
        , m_where(std::move(where))
        , m_strictNominal(strictNominal)
        , m_tally(m_window)
    {}

    QStringList problems;

    void visit(const QString &state)
    {
        m_tally.Add();
        const auto keyed = m_tally.keyed();
        QString shown, initials, allInitials;
        for (const auto &[w, text] : keyed) {
            if (w->isVisibleTo(m_window) && !reach::AccessKey(text).isNull())
                shown += reach::AccessKey(text);
            if (isEntryLabel(w)) {
                allInitials += initialOf(w);
                if (w->isVisibleTo(m_window))
                    initials += initialOf(w);
            }
        }
        for (const auto &[w, text] : keyed) {
            const QChar key = reach::AccessKey(text);
            const auto known = m_keys.find(w);
            if (known != m_keys.end() && known->second != key)
                problems << m_where
                                + QStringLiteral(": %1 moves from Alt+%2 to Alt+%3 in %4")
                                      .arg(reachcheck::describe(w), known->second, key, state);
            m_keys[w] = key;
            if (!w->isVisibleTo(m_window))
                continue;
            // The keys shown beside each control, and the first letters of
            // the entries, in any state.
            QString beside = shown;
            if (!key.isNull())
                beside.remove(key);
            m_beside[w] += beside;
            QString others = initials;
            if (isEntryLabel(w))
                others.remove(others.indexOf(initialOf(w)), 1);
            m_initialsBeside[w] += others;
            if (!ticks(w) || key.isNull())
                continue;
            const bool mode = reach::ChangesModeOf(w);
            if ((mode ? allInitials : initials).contains(key))
                problems << m_where
                                + QStringLiteral(": the %1 %2 holds Alt+%3, an entry's first "
                                                 "letter, in %4")
                                      .arg(mode ? "mode radio" : w->metaObject()->className(),
                                           reach::PlainText(text),
                                           key,
                                           state);
        }
        entriesAnswerTheirFirstLetters(state);
    }

    // Ticks every radio of every run, each in a state that shows it, and
    // visits each state a tick changes or that a radio changing a mode
    // brings: after each such tick, the radios it shows are ticked in turn
    // there. A radio whose tick changes what the window shows must be
    // marked as one that changes a mode.
    void everyState()
    {
        visit(QStringLiteral("the state it opens in"));
        std::set<QRadioButton *> ticked;
        tickEach(ticked, 0);
    }

    // Tab into each run lands on its ticked radio; Down ticks the next,
    // Up the one before again.
    void radioRuns()
    {
        for (QButtonGroup *run : m_window->findChildren<QButtonGroup *>()) {
            QAbstractButton *ticked = run->checkedButton();
            QList<QAbstractButton *> shown;
            for (QAbstractButton *radio : run->buttons()) {
                if (radio->isVisible() && radio->isEnabled())
                    shown << radio;
            }
            if (!ticked || shown.size() < 2 || !shown.contains(ticked))
                continue;
            QWidget *before = ticked->previousInFocusChain();
            while (before && before != m_window
                   && (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible()
                       || !before->isEnabled() || run->buttons().contains(before)
                       || before->window() != m_window))
                before = before->previousInFocusChain();
            const QString where = m_where + ": " + reach::PlainText(ticked->text());
            if (before && before != m_window) {
                before->setFocus();
                QTest::keyClick(before, Qt::Key_Tab);
                if (QApplication::focusWidget() != ticked)
                    problems << where
                                    + QStringLiteral(": Tab lands on %1")
                                          .arg(reachcheck::describe(QApplication::focusWidget()));
            }
            ticked->setFocus();
            QAbstractButton *next = shown[(shown.indexOf(ticked) + 1) % shown.size()];
            QTest::keyClick(ticked, Qt::Key_Down);
            if (!next->isChecked() || QApplication::focusWidget() != next)
                problems << where + QStringLiteral(": Down does not tick ")
                                + reach::PlainText(next->text());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            if (!ticked->isChecked())
                problems << where + QStringLiteral(": Up does not tick it again");
            QCoreApplication::processEvents();
        }
    }

    // With the focus in an entry, the key of a greyed OK (a new step's),
    // of a hidden control and an Alt+letter that no control holds type
    // nothing and press nothing.
    void greyedKeysTypeNothing()
    {
        auto *edit = qobject_cast<QLineEdit *>(m_window->focusWidget());
        if (!edit)
            return;
        QString shownKeys;
        for (const auto &[w, text] : m_tally.keyed()) {
            if (w->isVisibleTo(m_window) && w->isEnabled())
                shownKeys += reach::AccessKey(text);
        }
        std::vector<std::pair<QWidget *, QChar>> outOfReach;
        for (const auto &[w, text] : m_tally.keyed()) {
            const QChar key = reach::AccessKey(text);
            if (!key.isNull() && !shownKeys.contains(key)
                && (!w->isVisibleTo(m_window) || !w->isEnabled()))
                outOfReach.emplace_back(w, key);
        }
        const QString before = edit->text();
        for (const auto &[w, key] : outOfReach) {
            QTest::keyClick(edit, keyOf(key), Qt::AltModifier);
            if (edit->text() != before || m_window->focusWidget() != edit || !m_window->isVisible())
                problems << m_where
                                + QStringLiteral(": Alt+%1 of the %2 %3 acts in the entry")
                                      .arg(key,
                                           w->isEnabled() ? "hidden" : "greyed",
                                           reach::PlainText(textOf(w)));
        }
        QString held;
        for (const auto &[w, text] : m_tally.keyed())
            held += reach::AccessKey(text);
        for (const QChar c : QStringLiteral("qjxzy0123456789abcdefghiklmnoprstuvw")) {
            if (held.contains(c))
                continue;
            QTest::keyClick(edit, keyOf(c), Qt::AltModifier);
            if (edit->text() != before || m_window->focusWidget() != edit || !m_window->isVisible())
                problems << m_where
                                + QStringLiteral(": Alt+%1, which no control holds, acts in the "
                                                 "entry")
                                      .arg(c);
            break;
        }
    }

    // Each entry answers its first letter unless a control shown with it
    // holds that letter; the window's controls that may stand in other
    // windows too are noted.
    void finish(SharedKeys &shared)
    {
        for (const QString &p : m_tally.Problems())
            problems << m_where + ": " + p;
        // A text a window shows twice (the high and the low row's "Add >")
        // is one control for each id.
        std::map<QString, int> count;
        for (const auto &[w, text] : m_tally.keyed())
            ++count[reach::PlainText(text)];
        for (const auto &[w, text] : m_tally.keyed()) {
            const QChar key = m_keys[w];
            const QChar initial = initialOf(w);
            const bool marked = reach::SharesKey(w);
            if (isEntryLabel(w) && !marked && !key.isNull() && key != initial && isTypeable(initial)
                && !m_beside[w].contains(initial))
                problems << m_where
                                + QStringLiteral(": %1 answers Alt+%2, its free first letter not")
                                      .arg(reach::PlainText(text), key);
            const bool unit = qobject_cast<QRadioButton *>(w) && isUnit(w);
            if (m_beside.count(w))
                shared.habits.Add(m_where, w, text, key, unit, count[reach::PlainText(text)] > 1);
            if (qobject_cast<QGroupBox *>(w) || unit || (qobject_cast<QLabel *>(w) && !marked)
                || w->objectName() == "c1" || w->objectName() == "c2")
                continue;
            QString control = reach::PlainText(text);
            if (count[control] > 1)
                control += '#' + w->objectName();
            const QChar pack = reach::AccessKey(reach::PackTextOf(w));
            const bool packFree
                = !m_beside[w].contains(pack) && !m_initialsBeside[w].contains(pack);
            shared.byControl[control].push_back({m_where,
                                                 key,
                                                 pack,
                                                 packFree,
                                                 marked,
                                                 qobject_cast<QLabel *>(w) != nullptr,
                                                 m_beside[w] + m_initialsBeside[w]});
        }
    }

private:
    // Ticks each radio shown and not yet ticked, as it stands in order;
    // where a tick changes the window, the radios of that state in turn.
    void tickEach(std::set<QRadioButton *> &ticked, int depth)
    {
        for (QRadioButton *radio : m_window->findChildren<QRadioButton *>()) {
            if (!radio->isVisible() || !radio->isEnabled() || radio->isChecked()
                || !ticked.insert(radio).second)
                continue;
            const QStringList shown = reachcheck::Showing(m_window);
            radio->click();
            QCoreApplication::processEvents();
            const bool changed = shown != reachcheck::Showing(m_window);
            const bool mode = reach::ChangesModeOf(radio);
            if (changed && !mode)
                problems << m_where
                                + QStringLiteral(": ticking %1 changes what the window shows, and "
                                                 "it is not marked as a radio that changes a mode")
                                      .arg(reach::PlainText(radio->text()));
            if (!changed && !mode)
                continue;
            visit(reach::PlainText(radio->text()));
            if (depth < 2)
                tickEach(ticked, depth + 1);
        }
    }

    // Alt + the first letter of an entry shown lands in it, where no
    // earlier entry of that letter, OK or Cancel holds the letter; a radio
    // or check box never holds it. In English the nominal and its
    // tolerances answer N, M and P wherever they show.
    void entriesAnswerTheirFirstLetters(const QString &state)
    {
        // Keys are one control's in every state: a letter an entry of
        // another state holds is that entry's here too.
        std::map<QChar, QWidget *> holder;
        for (const auto &[w, text] : m_tally.keyed()) {
            const QChar key = reach::AccessKey(text);
            if (!key.isNull() && (w->isVisibleTo(m_window) || !holder.count(key)))
                holder[key] = w;
        }
        const QStringList nominalTexts
            = {plain(IDS_DLG_NOMINAL), plain(IDS_DLG_MINUS), plain(IDS_DLG_PLUS)};
        for (const auto &[w, text] : m_tally.keyed()) {
            const QChar initial = initialOf(w);
            if (!w->isVisibleTo(m_window) || !isEntryLabel(w) || !isTypeable(initial))
                continue;
            const bool nominal
                = m_strictNominal && nominalTexts.contains(reach::PlainText(text).trimmed());
            if (reach::SharesKey(w) && !nominal)
                continue;
            QWidget *held = holder.count(initial) ? holder[initial] : nullptr;
            const QString what = m_where
                                 + QStringLiteral(": Alt+%1, the first letter of %2, ")
                                       .arg(initial, reach::PlainText(text));
            if (held == w) {
                pressLandsIn(static_cast<QLabel *>(w), initial, what, state);
                continue;
            }
            const bool allowed = held && !nominal
                                 && ((isEntryLabel(held) && initialOf(held) == initial)
                                     || held->objectName() == "c1" || held->objectName() == "c2");
            if (!allowed)
                problems << what
                                + (held ? QStringLiteral("reaches %1 in %2")
                                              .arg(reach::PlainText(textOf(held)), state)
                                        : QStringLiteral("reaches nothing in %1").arg(state));
        }
    }

    // Alt + `key` puts the cursor in the label's entry and ticks nothing.
    void pressLandsIn(QLabel *label, QChar key, const QString &what, const QString &state)
    {
        QWidget *entry = label->buddy();
        if (!entry->isEnabled())
            return;
        std::vector<std::pair<QAbstractButton *, bool>> ticked;
        for (QAbstractButton *b : m_window->findChildren<QAbstractButton *>()) {
            if (b->isCheckable())
                ticked.emplace_back(b, b->isChecked());
        }
        QWidget *away = m_window->findControlWidget(CCmTrLmDialog::kCancel);
        if (away == entry || !away)
            return;
        away->setFocus();
        QTest::keyClick(m_window, keyOf(key), Qt::AltModifier);
        bool changed = false;
        for (const auto &[b, was] : ticked)
            changed = changed || b->isChecked() != was;
        if (QApplication::focusWidget() != entry || changed)
            problems << what
                            + QStringLiteral("does not land in its entry in %1%2")
                                  .arg(state, changed ? " (it ticks a control)" : "");
    }

    CTemplateDialog *m_window;
    QString m_where;
    bool m_strictNominal;
    reachcheck::KeyTally m_tally;
    std::map<QWidget *, QChar> m_keys;
    std::map<QWidget *, QString> m_beside;
    std::map<QWidget *, QString> m_initialsBeside;
};

// A window of its own for the walk's rule on mode radios: a run of two
// radios, the second of which shows an entry the first hides; marked as
// radios that change a mode or not. And a run of three, unmarked, whose
// third alone shows the entry.
enum : int { kFirst = 10, kSecond, kEntryLabel, kEntry, kOther, kThird };
constexpr ControlSpec kUnmarked[] = {
    {.id = kFirst, .kind = ControlKind::Radio, .textId = IDS_DLG_MODE_LOWER, .runLength = 2},
    {.id = kSecond,
     .kind = ControlKind::Radio,
     .textId = IDS_DLG_MODE_UPPER,
     .column = 1,
     .value = 1},
    {.id = kEntryLabel, .kind = ControlKind::Label, .textId = IDS_DLG_UPPER_LIMIT, .row = 1},
    {.id = kEntry, .kind = ControlKind::Edit, .row = 1, .column = 1},
    {.id = kOther, .kind = ControlKind::Edit, .row = 2, .column = 1},
    {.id = 1, .kind = ControlKind::Button, .textId = IDS_BUTTON_OK, .row = 3},
    {.id = 2, .kind = ControlKind::Button, .textId = IDS_BUTTON_CANCEL, .row = 3, .column = 1},
};
constexpr ControlSpec kMarked[] = {
    {.id = kFirst,
     .kind = ControlKind::Radio,
     .textId = IDS_DLG_MODE_LOWER,
     .runLength = 2,
     .changesMode = true},
    {.id = kSecond,
     .kind = ControlKind::Radio,
     .textId = IDS_DLG_MODE_UPPER,
     .column = 1,
     .value = 1,
     .changesMode = true},
    kUnmarked[2],
    kUnmarked[3],
    kUnmarked[4],
    kUnmarked[5],
    kUnmarked[6],
};

constexpr ControlSpec kThree[] = {
    {.id = kFirst, .kind = ControlKind::Radio, .textId = IDS_DLG_MODE_LOWER, .runLength = 3},
    kUnmarked[1],
    {.id = kThird,
     .kind = ControlKind::Radio,
     .textId = IDS_DLG_MODE_LOWER_UPPER,
     .column = 2,
     .value = 2},
    kUnmarked[2],
    kUnmarked[3],
    kUnmarked[4],
    kUnmarked[5],
    kUnmarked[6],
};

// Opens on the radio of value `start`; the entry shows with the radio of
// value `showing` alone.
class ModeWindow : public CTemplateDialog
{
public:
    explicit ModeWindow(DialogTemplate table, int start = 0, int showing = 1)
        : CTemplateDialog(table, 0)
    {
        setRadioValue(kFirst, start);
        const auto follow = [this, showing] {
            const bool shown = radioValue(kFirst) == showing;
            controlWidget(kEntry)->setVisible(shown);
            controlWidget(kEntryLabel)->setVisible(shown);
        };
        for (QAbstractButton *radio : radioGroup(kFirst)->buttons())
            connect(radio, &QAbstractButton::clicked, this, follow);
        follow();
    }
};

// What a window shows and holds: the controls shown, the labels' texts
// and the entries' texts, so that two ways of ticking can be compared.
QStringList state(const QWidget *window)
{
    QStringList out = reachcheck::Showing(window);
    for (const QLineEdit *edit : window->findChildren<QLineEdit *>())
        out << edit->objectName() + "'" + edit->text();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        out << button->objectName() + (button->isChecked() ? "+" : "-");
    return out;
}

// Toggles `radio` as an assistive tool does, through its action interface;
// whether it is ticked then (not, where it offers no toggle).
bool toggleByAssistiveTool(QAbstractButton *radio)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(radio);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::toggleAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    return radio->isChecked();
}

} // namespace dialogkeystest

class DialogKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DialogHarness::RestoreEnglish(); }

    void everyWindowInEveryState_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("existing");
        for (const char *language : {"English", "German", "Italian"}) {
            QTest::addRow("%s new", language) << language << false;
            QTest::addRow("%s existing", language) << language << true;
        }
    }
    void everyWindowInEveryState()
    {
        QFETCH(QString, language);
        QFETCH(bool, existing);
        const auto lines = DialogHarness::SampleLines();
        QStringList problems;
        dialogkeystest::SharedKeys shared;
        int windows = 0;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            DialogHarness h;
            QVERIFY(h.UseLanguage(language));
            const auto line = lines.find(keyword);
            QVERIFY2(!existing || line != lines.end(), keyword.c_str());
            QVERIFY2(h.Open(keyword, existing ? line->second : std::string()), keyword.c_str());
            ++windows;
            const QString where = QString::fromStdString(keyword)
                                  + (existing ? QStringLiteral(" (existing)") : QString());
            // The keys of every window are read from the keyword table's
            // templates: each is the one its window is built from.
            for (const CDialogFactory::Entry &entry : CDialogFactory::Table()) {
                if (entry.keyword == keyword && entry.table().data() != h.dialog->Table().data())
                    problems << where
                                    + QStringLiteral(": built from another template than the "
                                                     "keyword table's");
            }
            // It opens in its first entry, never on a radio.
            QWidget *first = reach::FirstEntry(h.dialog.get());
            QWidget *focus = h.dialog->focusWidget();
            if (!first || focus != first)
                problems << where
                                + QStringLiteral(": opens in %1, not in %2")
                                      .arg(focus ? reachcheck::describe(focus) : "nothing",
                                           first ? reachcheck::describe(first) : "nothing");
            dialogkeystest::Walk walk(h.dialog.get(), where, language == "English");
            walk.greyedKeysTypeNothing();
            walk.everyState();
            walk.radioRuns();
            walk.finish(shared);
            problems += walk.problems;
            h.messages.Clear();
        }
        // Each control that stands in several windows answers one key in
        // all of them, or none where a window holds it.
        problems += shared.Problems() + shared.MeasureProblems() + shared.habits.Problems();
        QStringList without;
        for (const auto &[control, seen] : shared.byControl) {
            for (const dialogkeystest::SharedKeys::Seen &s : seen) {
                if (s.key.isNull() && s.marked && !s.pack.isNull())
                    without << s.window + " " + control;
            }
        }
        qInfo("%s: %d windows; shared controls without their key where it is held: %s",
              qPrintable(language),
              windows,
              qPrintable(without.join(", ")));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 60).join('\n')));
    }

    // The walk's rule on mode radios holds it to account: a run whose tick
    // shows an entry, left unmarked, is named; marked, it passes.
    void anUnmarkedModeRadioFailsTheWalk()
    {
        using namespace dialogkeystest;
        for (const DialogTemplate table : {DialogTemplate(kUnmarked), DialogTemplate(kMarked)}) {
            ModeWindow window(table);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
            Walk walk(&window, "test window", true);
            walk.everyState();
            const bool marked = table.data() == kMarked;
            const QString named = "ticking " + plain(IDS_DLG_MODE_UPPER);
            QCOMPARE(walk.problems.filter(named).isEmpty(), marked);
        }
    }

    // The walk ticks every radio of a run, not only until one tick changes
    // nothing: of three unmarked radios whose third alone shows an entry,
    // it names the third whether the window opens on the first or the
    // second, and the first where it opens on the third.
    void theWalkTicksEveryRadioOfARun()
    {
        using namespace dialogkeystest;
        for (const int start : {0, 1, 2}) {
            ModeWindow window(DialogTemplate(kThree), start, 2);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            Walk walk(&window, "test window", true);
            walk.everyState();
            const QString named
                = "ticking " + plain(start == 2 ? IDS_DLG_MODE_LOWER : IDS_DLG_MODE_LOWER_UPPER)
                  + " changes";
            QVERIFY2(!walk.problems.filter(named).isEmpty(),
                     qPrintable(QString::number(start) + ": " + walk.problems.join('\n')));
        }
    }

    // An arrow that ticks a limit mode changes the mode, as a click does:
    // the window shows the new mode's entries.
    void anArrowChangesTheLimitMode()
    {
        using D = CCmTrLmDialog;
        DialogHarness h;
        QVERIFY(h.Open("LS"));
        auto *lowerUpper = h.Control<QRadioButton>(D::kModeLowerUpper);
        QVERIFY(lowerUpper->isChecked());
        lowerUpper->setFocus();
        QTest::keyClick(lowerUpper, Qt::Key_Up);
        QVERIFY(h.IsChecked(D::kModePercent));
        QVERIFY(h.IsShown(D::kNominalEdit) && !h.IsShown(D::kLowerEdit));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(h.IsChecked(D::kModeLowerOnly));
        QVERIFY(h.IsShown(D::kLowerEdit) && !h.IsShown(D::kUpperEdit)
                && !h.IsShown(D::kNominalEdit));
        QCOMPARE(h.FocusId(), int(D::kModeLowerOnly));
    }

    // Every kind of radio that changes a mode, ticked through the
    // accessibility interface as a screen reader or a voice control ticks
    // it: the window shows and holds what a click gives. The windows hold
    // every such run: the limit modes P, V, G and L (LS), D (PHAS), beside
    // the terminal lists (C), the drives and measuring types (VOC, WATT),
    // LVOC's types and the limit types (TR).
    void anAssistiveToolTicksAsAClickDoes()
    {
        using namespace dialogkeystest;
        QStringList problems;
        int ticked = 0;
        for (const std::string keyword : {"LS", "PHAS", "C", "VOC", "WATT", "LVOC", "TR"}) {
            DialogHarness h;
            QVERIFY2(h.Open(keyword), keyword.c_str());
            for (QRadioButton *radio : h.dialog->findChildren<QRadioButton *>()) {
                QAbstractButton *was = radio->group() ? radio->group()->checkedButton() : nullptr;
                if (!reach::ChangesModeOf(radio) || !radio->isVisible() || !radio->isEnabled()
                    || radio->isChecked() || !was)
                    continue;
                radio->click();
                QCoreApplication::processEvents();
                const QStringList clicked = state(h.dialog.get());
                was->click();
                QCoreApplication::processEvents();
                const QString where
                    = QString::fromStdString(keyword) + ": " + reach::PlainText(radio->text());
                if (!toggleByAssistiveTool(radio))
                    problems << where + ": not ticked";
                else if (state(h.dialog.get()) != clicked)
                    problems << where + ": the window is not what a click shows";
                ++ticked;
                was->click();
                QCoreApplication::processEvents();
            }
        }
        QVERIFY(ticked >= 20);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // OK stores the mode an assistive tool ticked, with the limits the
    // switch converted; its tick of a check box acts as a click too.
    void anAssistiveToolsModeIsStored()
    {
        using D = CCmTrLmDialog;
        DialogHarness h;
        QVERIFY(h.Open(
            "LS", "LS, VVN, 100.00m, 1.0000k, M, P1, P2, 0.0000, 90.000u, 110.00u, **********"));
        QVERIFY(dialogkeystest::toggleByAssistiveTool(h.Control<QRadioButton>(D::kModePercent)));
        QVERIFY(h.IsShown(D::kNominalEdit) && !h.IsShown(D::kLowerEdit));
        QCOMPARE(h.Text(D::kNominalEdit), QStringLiteral("100"));
        auto *offset = h.Control<QCheckBox>(CTesselCommonDialog::kOffsetCheck);
        QVERIFY(dialogkeystest::toggleByAssistiveTool(offset));
        QVERIFY(h.Control<QLineEdit>(CTesselCommonDialog::kOffsetEdit)->isEnabled());
        QVERIFY(!dialogkeystest::toggleByAssistiveTool(offset));
        QVERIFY(!h.Control<QLineEdit>(CTesselCommonDialog::kOffsetEdit)->isEnabled());
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(),
                 "LS, VPN, 100.00m, 1.0000k, M, P1, P2, 0.0000, 100.00u, -10.00, 10.00, "
                 "**********");
    }
};

TESSEL_QTEST_MAIN(DialogKeysTest)
#include "DialogKeysTest.moc"
