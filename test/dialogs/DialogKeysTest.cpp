// Every parameter window by keys, in English, German and Italian, on a new
// and on an existing step, through every state it shows (each limit mode,
// each limit type, drive and measuring type: every radio of every run
// ticked in turn): its access keys are unique in each state and each
// control keeps its key in all of them; Alt + the first letter of each
// entry shown lands in that entry and ticks nothing (unless OK, Cancel or
// an earlier entry of that letter holds it, or it is the letter of a label
// beside it that most windows give it); a radio whose tick changes what the
// window shows is marked as one that changes a mode; Measure's tooltip
// names its key. Across the windows of a language: the letters the entries answer (their keys and
// their first letters) are those CWindowKeys works out from the templates, and no radio, check box
// or button but the limit modes, OK and Cancel answers one of them, whatever its tick shows or
// greys; a letter that ticks or presses means one label in every window where it does, the key
// CWindowKeys works out for it, and a label that goes without has none of its letters free; each
// command many windows share answers one key, another than every other command's and no other
// control's; a label answers one key wherever it stands, or none, and the
// letter an entry's label answers in most of its windows is no other
// entry's beside it; the controls that stand in several windows are
// described as shared and answer their pack's key, or none where it is not
// free. What a window took each control for is read from the description
// it deals its keys from (reachcheck::DescriptionOf).
// The key of a greyed or hidden control, and an Alt+letter no control
// holds, type nothing into the entry that has the focus. The window opens
// in its first entry, and Tab enters each radio run at its ticked radio,
// whose neighbours the arrow keys tick. An assistive tool's tick of a radio
// changes the window as a click does. Small windows with planted faults
// hold the rules across windows to account.
#include "CmTrLmDialog.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "QtTestMain.h"
#include "ReachChecks.h"
#include "StringIds.h"
#include "TemplateDialog.h"
#include "TestEnvironment.h"
#include "WindowKeys.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <map>
#include <optional>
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

// What the window's dealing of keys took `w` for.
CKeyDealing::Control described(const QWidget *w)
{
    return reachcheck::DescriptionOf(w);
}

bool isTypeable(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// Whether a control's text is a limit mode's, which re-lays the window.
bool isLimitMode(const QString &text)
{
    for (const int id : CWindowKeys::LimitModes()) {
        if (plain(id).trimmed() == reach::PlainText(text).trimmed())
            return true;
    }
    return false;
}

Qt::Key keyOf(QChar c)
{
    return c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
                       : Qt::Key(Qt::Key_A + (c.unicode() - 'a'));
}

// What the windows of one language showed of their controls, and the
// rules a user's habit meets across them: a letter an entry answers
// anywhere (its key, or the first letter of its label) ticks no radio or
// check box, whatever its tick shows or greys, and presses no button (but
// the limit modes', OK's and Cancel's), and it is one of the letters
// CWindowKeys works out; a letter that ticks or presses means one label in
// every window where it does; each command answers one key in every window,
// or none, a letter no other command and no other control answers; a label
// answers one key wherever it stands, or none, and one that goes without
// has none of its letters free in every window; the letter an entry's label
// answers in most of the windows it stands in is no other entry's beside
// it; and a control that stands in several windows is described as shared
// and answers its pack's key in each, or none where that key is not free
// beside it.
class LanguageKeys
{
public:
    // One control as one window showed it.
    struct Seen
    {
        QString window;
        // Its text as it shows; where its window shows the text twice (the
        // high and the low row's "Add >"), one control for each id.
        QString control;
        QString text;        // as it shows
        QString pack;        // as the pack gave it
        QChar key;           // null: none
        bool entry = false;  // an entry's label
        bool button = false; // a push button but OK and Cancel
        bool ticks = false;  // a radio or check box
        bool relays = false; // a limit mode
        bool shared = false; // described as shared
        // The letters shown with it: keys, and the entries' first letters.
        QString held;
        // The entries' labels shown with it (an entry's), as they show.
        QStringList entriesBeside;
    };

    // `commands`: the commands' texts as the pack gives them; `worked`:
    // the letters that the entries answer as CWindowKeys works them out
    // (none: not compared); `acting`: the key of each label that ticks or
    // presses, as CWindowKeys works it out.
    LanguageKeys(QStringList commands,
                 std::optional<QString> worked,
                 std::map<QString, QChar> acting = {})
        : m_commands(std::move(commands))
        , m_worked(std::move(worked))
        , m_acting(std::move(acting))
    {}

    void Add(Seen seen) { m_seen.push_back(std::move(seen)); }

    // The letters the entries answer in the windows as they were walked:
    // the first letter of every entry's label and its key.
    QString EntryLetters() const
    {
        QString letters;
        for (const Seen &s : m_seen) {
            if (!s.entry)
                continue;
            for (const QChar c : {reachcheck::KeyTally::InitialOf(s.text), s.key}) {
                if (isTypeable(c) && !letters.contains(c))
                    letters += c;
            }
        }
        std::sort(letters.begin(), letters.end());
        return letters;
    }

    // The letter each entry's label answers in most of the windows it
    // stands in, where it has one.
    std::map<QString, QChar> UsualLetters() const
    {
        std::map<QString, std::set<QString>> windows;
        std::map<QString, std::map<QChar, std::set<QString>>> keys;
        for (const Seen &s : m_seen) {
            if (!s.entry)
                continue;
            windows[s.text].insert(s.window);
            if (!s.key.isNull())
                keys[s.text][s.key].insert(s.window);
        }
        std::map<QString, QChar> usual;
        for (const auto &[label, byKey] : keys) {
            for (const auto &[key, in] : byKey) {
                if (2 * in.size() > windows[label].size())
                    usual[label] = key;
            }
        }
        return usual;
    }

    QStringList Problems() const
    {
        QStringList problems;
        const QString letters = EntryLetters();
        QString worked = m_worked.value_or(letters);
        std::sort(worked.begin(), worked.end());
        if (worked != letters)
            problems << QStringLiteral("the entries answer %1, and CWindowKeys works out %2")
                            .arg(letters, worked);
        // Who answers or begins with each entry's letter, for the messages.
        std::map<QChar, QString> entryOf;
        for (const Seen &s : m_seen) {
            if (s.entry) {
                for (const QChar c : {reachcheck::KeyTally::InitialOf(s.text), s.key})
                    entryOf.emplace(c, s.window + ": " + s.text);
            }
        }
        // The commands' keys, and what answers each.
        std::map<QString, std::set<QChar>> keysOfCommand;
        std::map<QChar, std::set<QString>> commandsOn;
        for (const Seen &s : m_seen) {
            if (isCommand(s) && !s.key.isNull()) {
                keysOfCommand[s.pack].insert(s.key);
                commandsOn[s.key].insert(s.text);
            }
        }
        for (const auto &[command, keys] : keysOfCommand) {
            if (keys.size() > 1)
                problems << QStringLiteral("the command %1 answers %2 keys across the windows")
                                .arg(reach::PlainText(command))
                                .arg(keys.size());
        }
        for (const auto &[key, commands] : commandsOn) {
            if (commands.size() > 1)
                problems << QStringLiteral("Alt+%1 is the key of the commands %2")
                                .arg(key, QStringList(commands.begin(), commands.end()).join(", "));
        }
        // What each letter that ticks or presses does across the windows.
        std::map<QChar, std::map<QString, QStringList>> actsOn;
        for (const Seen &s : m_seen) {
            if (s.key.isNull())
                continue;
            const QString where = s.window + ": " + s.text;
            if (acts(s)) {
                actsOn[s.key][s.text] << s.window;
                const auto worked = m_acting.find(s.text);
                if (worked != m_acting.end() && worked->second != s.key && !s.key.isNull())
                    problems << QStringLiteral("%1 answers Alt+%2, and CWindowKeys works out %3")
                                    .arg(where, s.key)
                                    .arg(worked->second.isNull() ? QChar('-') : worked->second);
                if (!s.relays && letters.contains(s.key))
                    problems << QStringLiteral("%1 %2 on Alt+%3, an entry's letter (%4)")
                                    .arg(where, s.button ? "presses" : "ticks", s.key)
                                    .arg(entryOf[s.key]);
            }
            const auto command = commandsOn.find(s.key);
            if (!isCommand(s) && command != commandsOn.end())
                problems << QStringLiteral("%1 answers Alt+%2, the key of the command %3")
                                .arg(where, s.key, *command->second.begin());
        }
        for (const auto &[key, labels] : actsOn) {
            if (labels.size() < 2)
                continue;
            QStringList what;
            for (const auto &[label, in] : labels)
                what << QStringLiteral("%1 in %2").arg(label, in.mid(0, 3).join(", "));
            problems << QStringLiteral("Alt+%1 ticks or presses %2").arg(key, what.join("; "));
        }
        // A label's keys, wherever it stands.
        std::map<QString, std::map<QChar, QStringList>> labels;
        for (const Seen &s : m_seen) {
            if (s.entry || acts(s))
                labels[(s.entry ? "entry " : "") + s.text][s.key.isNull() ? QChar('-') : s.key]
                    << s.window;
        }
        for (const auto &[label, keys] : labels) {
            QStringList answers;
            for (const auto &[key, in] : keys) {
                if (key != '-')
                    answers << QStringLiteral("Alt+%1 in %2").arg(key, in.mid(0, 3).join(", "));
            }
            if (answers.size() > 1)
                problems << label + QStringLiteral(" answers ") + answers.join("; ");
        }
        // The letter an entry's label answers in most of its windows is no
        // other entry's beside it.
        const std::map<QString, QChar> usual = UsualLetters();
        for (const Seen &s : m_seen) {
            if (!s.entry || s.key.isNull())
                continue;
            for (const QString &beside : s.entriesBeside) {
                const auto letter = usual.find(beside);
                if (beside != s.text && letter != usual.end() && letter->second == s.key)
                    problems << QStringLiteral("%1: %2 answers Alt+%3, the letter of %4")
                                    .arg(s.window, s.text, s.key, beside);
            }
        }
        return problems + withoutKeyProblems(letters) + sharedProblems(letters);
    }

private:
    bool isCommand(const Seen &s) const { return s.button && m_commands.contains(s.pack); }
    // A control whose key ticks or presses.
    static bool acts(const Seen &s) { return s.ticks || s.button; }

    // The letters no label that acts may take but its own: those that
    // tick or press another label somewhere, and OK's and Cancel's.
    QString actingKeysBut(const QString &label) const
    {
        if (m_actsOn.empty()) {
            for (const Seen &s : m_seen) {
                if (acts(s) && !s.key.isNull())
                    m_actsOn[s.key].insert(s.text);
            }
        }
        QString keys = reach::AccessKey(dialogtext::packText(IDS_BUTTON_OK));
        keys += reach::AccessKey(dialogtext::packText(IDS_BUTTON_CANCEL));
        for (const auto &[key, labels] : m_actsOn) {
            if (labels.size() > 1 || !labels.count(label))
                keys += key;
        }
        return keys;
    }

    // A label that ticks or presses goes without a key only where each of
    // its letters is an entry's, or ticks or presses another label.
    QStringList withoutKeyProblems(const QString &letters) const
    {
        std::map<QString, const Seen *> without;
        std::set<QString> keyed;
        for (const Seen &s : m_seen) {
            if (!acts(s) || s.relays)
                continue;
            if (s.key.isNull())
                without.emplace(s.text, &s);
            else
                keyed.insert(s.text);
        }
        QStringList problems;
        for (const auto &[label, s] : without) {
            if (keyed.count(label))
                continue;
            const QString taken = letters + actingKeysBut(label);
            for (const QChar c : label.toLower()) {
                if (isTypeable(c) && !taken.contains(c)) {
                    problems << QStringLiteral("%1 goes without a key in every window, and its "
                                               "Alt+%2 is free")
                                    .arg(label, c);
                    break;
                }
            }
        }
        return problems;
    }

    // Whether `c` is kept from the control across the windows: an entry's
    // letter from a control that acts, a command's key from every control
    // but that command, another label's key from one that acts.
    bool kept(const Seen &s, QChar c, const QString &letters) const
    {
        if (acts(s) && !s.relays && letters.contains(c))
            return true;
        if (acts(s) && !s.relays && actingKeysBut(s.text).contains(c))
            return true;
        for (const Seen &other : m_seen) {
            if (isCommand(other) && reach::AccessKey(other.pack) == c && other.pack != s.pack)
                return true;
        }
        return false;
    }

    // The controls that stand in several windows.
    QStringList sharedProblems(const QString &letters) const
    {
        // The keys the shared controls answer, OK's and Cancel's: a shared
        // control whose pack text names no key has none of its letters free
        // of them in any of its windows.
        QString reserved = reach::AccessKey(dialogtext::packText(IDS_BUTTON_OK));
        reserved += reach::AccessKey(dialogtext::packText(IDS_BUTTON_CANCEL));
        std::map<QString, std::vector<const Seen *>> byControl;
        for (const Seen &s : m_seen) {
            if (s.shared && !reach::AccessKey(s.pack).isNull())
                reserved += reach::AccessKey(s.pack);
            byControl[s.control].push_back(&s);
        }
        QStringList problems;
        // A pack's key that no window may give its control misleads.
        std::set<QString> stale;
        for (const Seen &s : m_seen) {
            const QChar pack = reach::AccessKey(s.pack);
            if (s.shared && !pack.isNull() && kept(s, pack, letters) && stale.insert(s.pack).second)
                problems << QStringLiteral("the pack gives %1 Alt+%2, which every window keeps "
                                           "from it")
                                .arg(s.text, pack);
        }
        for (const auto &[control, seen] : byControl) {
            if (control.isEmpty())
                continue;
            std::set<QString> windows;
            std::set<QChar> keys;
            for (const Seen *s : seen) {
                windows.insert(s->window.section(' ', 0, 0));
                if (!s->key.isNull())
                    keys.insert(s->key);
            }
            if (windows.size() < 2)
                continue;
            const QString letters_ = control.section('#', 0, 0).toLower();
            for (const Seen *s : seen) {
                const QChar pack = reach::AccessKey(s->pack);
                const auto free = [&](QChar c) {
                    return isTypeable(c) && !reserved.contains(c) && !s->held.contains(c)
                           && !kept(*s, c, letters);
                };
                if (!s->shared && !s->entry)
                    problems << s->window
                                    + QStringLiteral(": %1 stands in %2 windows, not marked shared")
                                          .arg(control)
                                          .arg(windows.size());
                else if (s->shared && pack.isNull() && !acts(*s)
                         && std::any_of(letters_.begin(), letters_.end(), free))
                    problems << s->window
                                    + QStringLiteral(": %1 is shared, its pack names no key, and "
                                                     "a letter of it is free")
                                          .arg(control);
                else if (s->shared && s->key.isNull() && !pack.isNull() && !s->held.contains(pack)
                         && !kept(*s, pack, letters))
                    problems << s->window
                                    + QStringLiteral(": %1 answers no key, its free Alt+%2 not")
                                          .arg(control, pack);
                else if (s->shared && !s->key.isNull() && s->key != pack)
                    problems << s->window
                                    + QStringLiteral(": %1 answers Alt+%2, not its Alt+%3")
                                          .arg(control, s->key, pack.isNull() ? QChar(u'-') : pack);
            }
            if (keys.size() > 1)
                problems
                    << control
                           + QStringLiteral(" answers %1 keys across the windows").arg(keys.size());
        }
        return problems;
    }

    QStringList m_commands;
    std::optional<QString> m_worked;
    std::map<QString, QChar> m_acting;
    std::vector<Seen> m_seen;
    // The labels each letter ticks or presses, once they are all seen.
    mutable std::map<QChar, std::set<QString>> m_actsOn;
};

// The commands' texts as the pack gives them.
QStringList commandTexts()
{
    QStringList texts;
    for (const int id : CWindowKeys::Commands())
        texts << dialogtext::packText(id);
    return texts;
}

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
        QStringList entries;
        for (const auto &[w, text] : keyed) {
            if (w->isVisibleTo(m_window) && !reach::AccessKey(text).isNull())
                shown += reach::AccessKey(text);
            if (isEntryLabel(w)) {
                allInitials += initialOf(w);
                if (w->isVisibleTo(m_window)) {
                    initials += initialOf(w);
                    entries << reach::PlainText(text).trimmed();
                }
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
            if (isEntryLabel(w))
                m_entriesBeside[w].insert(entries.begin(), entries.end());
            if (!ticks(w) || key.isNull())
                continue;
            const bool mode = described(w).mode;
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
    // holds that letter; what the window showed of each control is noted
    // for the rules across the windows.
    void finish(LanguageKeys &keys)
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
            const CKeyDealing::Control description = described(w);
            const bool marked = description.shared;
            if (isEntryLabel(w) && !marked && !key.isNull() && key != initial && isTypeable(initial)
                && !m_beside[w].contains(initial) && !description.kept.contains(initial))
                problems << m_where
                                + QStringLiteral(": %1 answers Alt+%2, its free first letter not")
                                      .arg(reach::PlainText(text), key);
            const bool fixed = w->objectName() == "c1" || w->objectName() == "c2";
            if (!m_beside.count(w) || qobject_cast<QGroupBox *>(w) || fixed)
                continue;
            QString control = reach::PlainText(text);
            if (count[control] > 1)
                control += '#' + w->objectName();
            keys.Add({.window = m_where,
                      // Units and the labels of entries of one window each
                      // stand alone.
                      .control = (qobject_cast<QLabel *>(w) && !marked)
                                         || description.tier == CKeyDealing::Tier::Unit
                                     ? QString()
                                     : control,
                      .text = reach::PlainText(text).trimmed(),
                      .pack = reach::PackTextOf(w),
                      .key = key,
                      .entry = isEntryLabel(w),
                      .button = qobject_cast<QPushButton *>(w) != nullptr,
                      .ticks = ticks(w),
                      .relays = ticks(w) && isLimitMode(text),
                      .shared = marked,
                      .held = m_beside[w] + m_initialsBeside[w],
                      .entriesBeside
                      = QStringList(m_entriesBeside[w].begin(), m_entriesBeside[w].end())});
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
            const bool mode = described(radio).mode;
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
            if (described(w).shared && !nominal)
                continue;
            QWidget *held = holder.count(initial) ? holder[initial] : nullptr;
            const QString what = m_where
                                 + QStringLiteral(": Alt+%1, the first letter of %2, ")
                                       .arg(initial, reach::PlainText(text));
            if (held == w) {
                pressLandsIn(static_cast<QLabel *>(w), initial, what, state);
                continue;
            }
            // The letter of a label many windows show, which stands beside
            // it, may reach nothing: neither entry takes it.
            const bool allowed = (held && !nominal
                                  && ((isEntryLabel(held) && initialOf(held) == initial)
                                      || held->objectName() == "c1" || held->objectName() == "c2"))
                                 || (!held && described(w).kept.contains(initial));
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
    std::map<QWidget *, std::set<QString>> m_entriesBeside;
};

// A window of its own for the walk's rule on mode radios: a run of two
// radios, the second of which shows an entry the first hides; marked as
// radios that change a mode or not. And a run of three, unmarked, whose
// third alone shows the entry.
enum : int { kFirst = 10, kSecond, kEntryLabel, kEntry, kOther, kThird };
// OK and Cancel under the rows of the small windows.
constexpr ControlSpec kOkCancel[] = {
    {.id = 1, .kind = ControlKind::Button, .textId = IDS_BUTTON_OK, .row = 3},
    {.id = 2, .kind = ControlKind::Button, .textId = IDS_BUTTON_CANCEL, .row = 3, .column = 1},
};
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
    kOkCancel[0],
    kOkCancel[1],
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

// Small windows of their own, each with the fault a rule across windows
// must find: an entry on F; a run whose first radio answers F (the entry's
// letter, where no entry of its window holds it); the label "Frequency"
// behind an entry that takes its F, so that it answers another key; a
// button that a test names a command (its text the label Level's) beside
// an entry on L.
enum : int { kPlantLabel = 20, kPlantEdit, kPlantRadio, kPlantRadio2, kPlantLabel2, kPlantEdit2 };
constexpr ControlSpec kFrequencyEntry[] = {
    {.id = kPlantLabel, .kind = ControlKind::Label, .textId = IDS_DLG_FREQUENCY},
    {.id = kPlantEdit, .kind = ControlKind::Edit, .column = 1},
    kOkCancel[0],
    kOkCancel[1],
};
constexpr ControlSpec kLevelEntry[] = {
    {.id = kPlantLabel, .kind = ControlKind::Label, .textId = IDS_DLG_LEVEL},
    {.id = kPlantEdit, .kind = ControlKind::Edit, .column = 1},
    kOkCancel[0],
    kOkCancel[1],
};
constexpr ControlSpec kFrequencyRun[] = {
    {.id = kPlantRadio, .kind = ControlKind::Radio, .textId = IDS_DLG_FREQUENCY, .runLength = 2},
    {.id = kPlantRadio2,
     .kind = ControlKind::Radio,
     .textId = IDS_DLG_UNIT_HZ,
     .column = 1,
     .value = 1},
    kOkCancel[0],
    kOkCancel[1],
};
constexpr ControlSpec kFrequencyBehind[] = {
    {.id = kPlantLabel2, .kind = ControlKind::Label, .textId = IDS_RESP_ADD_FREQUENCY},
    {.id = kPlantEdit2, .kind = ControlKind::Edit, .column = 1},
    {.id = kPlantLabel, .kind = ControlKind::Label, .textId = IDS_DLG_FREQUENCY, .row = 1},
    {.id = kPlantEdit, .kind = ControlKind::Edit, .row = 1, .column = 1},
    kOkCancel[0],
    kOkCancel[1],
};
// A kHz radio; "X not checked" on K in a run of polarities; a check box
// whose tick greys the entry beside it, on T; Test voltage on T.
constexpr ControlSpec kKilohertz[] = {
    {.id = kPlantRadio, .kind = ControlKind::Radio, .textId = IDS_DLG_UNIT_KHZ, .runLength = 2},
    {.id = kPlantRadio2,
     .kind = ControlKind::Radio,
     .textId = IDS_DLG_UNIT_HZ,
     .column = 1,
     .value = 1},
    kOkCancel[0],
    kOkCancel[1],
};
constexpr ControlSpec kNotChecked[] = {
    {.id = kPlantRadio,
     .kind = ControlKind::Radio,
     .textId = IDS_DLG_POLARITY_NOT_CHECKED,
     .runLength = 2},
    {.id = kPlantRadio2,
     .kind = ControlKind::Radio,
     .textId = IDS_DLG_POLARITY_IN_PHASE,
     .column = 1,
     .value = 1},
    kOkCancel[0],
    kOkCancel[1],
};
constexpr ControlSpec kGreyingCheck[] = {
    {.id = kPlantRadio, .kind = ControlKind::Check, .textId = IDS_DLG_USER_OFFSET},
    {.id = kPlantEdit, .kind = ControlKind::Edit, .column = 1},
    kOkCancel[0],
    kOkCancel[1],
};
constexpr ControlSpec kTestVoltageEntry[] = {
    {.id = kPlantLabel, .kind = ControlKind::Label, .textId = IDS_WS_TEST_VOLTAGE},
    {.id = kPlantEdit, .kind = ControlKind::Edit, .column = 1},
    kOkCancel[0],
    kOkCancel[1],
};
constexpr ControlSpec kCommandButton[] = {
    {.id = kPlantRadio, .kind = ControlKind::Button, .textId = IDS_DLG_LEVEL},
    kOkCancel[0],
    kOkCancel[1],
};

} // namespace dialogkeystest

class DialogKeysTest : public QObject
{
    Q_OBJECT

private slots:
    // The small windows of the tests take their texts from the pack too.
    void initTestCase() { QVERIFY(testenv::LoadEnglish()); }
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
        std::optional<dialogkeystest::LanguageKeys> keys;
        int windows = 0;
        for (const std::string &keyword : CDialogFactory::Keywords()) {
            DialogHarness h;
            QVERIFY(h.UseLanguage(language));
            if (!keys)
                keys.emplace(dialogkeystest::commandTexts(),
                             CWindowKeys::EntryLetters(),
                             CWindowKeys::ActingKeys());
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
            // Measure, which has no letter left, names its own key.
            if (auto *measure = h.dialog->findControl<QAbstractButton>(CTestDialog::kMeasure);
                measure
                && !measure->toolTip().contains(
                    CTestDialog::MeasureKey().toString(QKeySequence::NativeText)))
                problems << where + QStringLiteral(": Measure's tooltip names no key: ")
                                + measure->toolTip();
            dialogkeystest::Walk walk(h.dialog.get(), where, language == "English");
            walk.greyedKeysTypeNothing();
            walk.everyState();
            walk.radioRuns();
            walk.finish(*keys);
            problems += walk.problems;
            h.messages.Clear();
        }
        // What a habit meets across the windows of the language.
        problems += keys->Problems();
        qInfo("%s: %d windows; the entries answer %s",
              qPrintable(language),
              windows,
              qPrintable(keys->EntryLetters()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 60).join('\n')));
    }

    // Once a fault: in Italian, Alt+Z put the cursor in ILOS's load
    // resistance and ticked Hz in ANGL, where 100 typed in kHz was then
    // stored as 100 Hz without a word. The key of ILOS's entry leaves ANGL's
    // frequency as it was typed.
    void theLoadResistancesKeyLeavesTheFrequencysUnit()
    {
        using T = CTesselCommonDialog;
        QChar key;
        {
            DialogHarness ilos;
            QVERIFY(ilos.UseLanguage("Italian"));
            QVERIFY(ilos.Open("ILOS"));
            for (const QLabel *label : ilos.dialog->findChildren<QLabel *>()) {
                if (reach::PlainText(label->text()).trimmed()
                    == dialogkeystest::plain(IDS_SIGNAL_SECOND_RESISTANCE).trimmed())
                    key = reach::AccessKey(label->text());
            }
        }
        QVERIFY(dialogkeystest::isTypeable(key));
        DialogHarness h;
        QVERIFY(h.UseLanguage("Italian"));
        QVERIFY(h.Open("ANGL"));
        h.Type(T::kFrequencyEdit, "100");
        h.Click(T::kFrequencyKilohertz);
        h.Control<QLineEdit>(T::kFrequencyEdit)->setFocus();
        QTest::keyClick(h.dialog.get(), dialogkeystest::keyOf(key), Qt::AltModifier);
        QVERIFY(h.IsChecked(T::kFrequencyKilohertz));
        QCOMPARE(h.Text(T::kFrequencyEdit), QStringLiteral("100"));
    }

    // The rules across the windows of a language hold each planted fault to
    // account, and windows without one pass: a radio on the letter an entry
    // of another window answers, and a check box whose tick greys an entry
    // on such a letter; two ticks on one letter in two windows; an entry on
    // the letter a label that stands beside it answers in most windows; a
    // label on two keys, a command on an entry's letter, and letters worked
    // out that are not the windows'.
    void plantedFaultsFailTheRulesAcrossWindows()
    {
        using namespace dialogkeystest;
        const struct
        {
            const char *fault;
            std::vector<DialogTemplate> windows;
            QStringList commands;
            std::optional<QString> worked;
            QString named; // in a problem; empty: none
        } cases[] = {
            {"none", {kFrequencyEntry, kLevelEntry}, {}, QStringLiteral("fl"), {}},
            {"a radio on an entry's letter",
             {kFrequencyEntry, kFrequencyRun},
             {},
             {},
             QStringLiteral("window 2: Frequency ticks on Alt+f, an entry's letter")},
            {"a greying tick on an entry's letter",
             {kTestVoltageEntry, kGreyingCheck},
             {},
             {},
             QStringLiteral("window 2: User offset ticks on Alt+t, an entry's letter")},
            {"two ticks on one letter in two windows",
             {kKilohertz, kNotChecked},
             {},
             {},
             QStringLiteral("Alt+k ticks or presses X not checked in window 2; kHz in window 1")},
            {"an entry on the letter of a label most windows give it",
             {kFrequencyEntry, kFrequencyEntry, kFrequencyBehind},
             {},
             {},
             QStringLiteral("window 3: Frequency to add answers Alt+f, the letter of Frequency")},
            {"a label on two keys",
             {kFrequencyEntry, kFrequencyBehind},
             {},
             {},
             QStringLiteral("Frequency answers Alt+f in")},
            {"a command on an entry's letter",
             {kLevelEntry, kCommandButton},
             {dialogtext::packText(IDS_DLG_LEVEL)},
             {},
             QStringLiteral("presses on Alt+l, an entry's letter")},
            {"letters worked out that the windows' entries do not answer",
             {kFrequencyEntry},
             {},
             QStringLiteral("fz"),
             QStringLiteral("and CWindowKeys works out fz")},
        };
        for (const auto &plant : cases) {
            LanguageKeys keys(plant.commands, plant.worked);
            QStringList problems;
            int n = 0;
            for (const DialogTemplate table : plant.windows) {
                CTemplateDialog window(table, 0);
                // The offset's tick greys and frees its entry.
                if (auto *check = window.findControl<QCheckBox>(kPlantRadio)) {
                    QWidget *entry = window.controlWidget(kPlantEdit);
                    entry->setEnabled(check->isChecked());
                    QObject::connect(check, &QCheckBox::toggled, entry, &QWidget::setEnabled);
                }
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
                Walk walk(&window, QStringLiteral("window %1").arg(++n), true);
                walk.everyState();
                walk.finish(keys);
                problems += walk.problems;
            }
            problems += keys.Problems();
            const QString all = problems.join('\n');
            QVERIFY2(plant.named.isEmpty() ? problems.isEmpty() : all.contains(plant.named),
                     qPrintable(QString(plant.fault) + ":\n" + all));
        }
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
                if (!dialogkeystest::described(radio).mode || !radio->isVisible()
                    || !radio->isEnabled() || radio->isChecked() || !was)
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
