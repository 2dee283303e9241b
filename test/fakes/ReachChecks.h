#pragma once

// What a keyboard user and a screen reader meet in a window, as lists of
// problems (empty when the window is sound): names through QAccessible,
// access keys, texts that do not fit. Header only: the window tests link
// the widgets, the other tests do not.
#include "DialogText.h"
#include "KeyDealing.h"
#include "Reach.h"
#include "StringIds.h"
#include "TemplateDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace reachcheck {

inline QString describe(const QWidget *w)
{
    return QStringLiteral("%1 '%2'").arg(w->metaObject()->className(), w->objectName());
}

// What the dealing of its window's keys takes `w` for: as the window
// describes it where the window is built from rows
// (CTemplateDialog::KeyDescription); a control no description names is
// taken for what its widget is, nothing shared and nothing kept from it.
inline CKeyDealing::Control DescriptionOf(const QWidget *w)
{
    if (const auto *dialog = qobject_cast<const CTemplateDialog *>(w->window())) {
        for (const CTemplateDialog::KeyRow &row : dialog->KeyDescription()) {
            if (dialog->findControlWidget(row.id) == w)
                return row.control;
        }
    }
    return {};
}

inline bool focusable(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<const QLabel *>(w)
           && !w->focusProxy();
}

// A control a screen reader can land on: one Tab reaches, or one the
// accessibility layer calls focusable (a container whose focus goes to a
// proxy still is one to it).
inline bool readerFocusable(QWidget *w)
{
    if (focusable(w))
        return true;
    if (qobject_cast<const QLabel *>(w))
        return false;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface && iface->state().focusable;
}

// The words that say only what state a list holds ("Available", "Selected"),
// in the loaded pack.
inline QStringList listStateWords()
{
    QStringList words;
    for (const int id : {IDS_TLB_AVAILABLE, IDS_TLB_SELECTED, IDS_DLG_AVAILABLE})
        words << reach::PlainText(dialogtext::packText(id)).trimmed().toCaseFolded();
    return words;
}

// Every focusable control of the window that is not hidden has a name,
// read through QAccessible, that is unique in the window (letter case aside:
// speech does not tell "mOhm" from "MOhm"), says more than a list's state or
// a number, and is not its group's title alone.
inline QStringList NameProblems(QWidget *window)
{
    QStringList problems;
    std::map<QString, QStringList> byName;
    const QStringList stateWords = listStateWords();
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !readerFocusable(w) || !w->isVisibleTo(window))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        const QString name = iface ? iface->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty()) {
            problems << QStringLiteral("no name: ") + describe(w);
            continue;
        }
        byName[name.toCaseFolded()] << describe(w) + " '" + name + "'";
        QString bare = name;
        while (bare.endsWith(QLatin1Char(':')))
            bare.chop(1);
        if (stateWords.contains(bare.trimmed().toCaseFolded()))
            problems << QStringLiteral("only a list's state: ") + describe(w) + " '" + name + "'";
        if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.isDigit(); })
            && std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); }))
            problems << QStringLiteral("a bare number: ") + describe(w) + " '" + name + "'";
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
            if (auto *box = qobject_cast<QGroupBox *>(p)) {
                if (reach::PlainText(box->title()).trimmed() == name)
                    problems << QStringLiteral("only its group's title: ") + describe(w);
                break;
            }
        }
    }
    for (const auto &[name, owners] : byName) {
        if (owners.size() > 1)
            problems << QStringLiteral("'%1' shared by %2").arg(name, owners.join(", "));
    }
    return problems;
}

// Where Tab goes in the window, checked against what the eye reads: the
// window's own grid column by column, each column whole and top to bottom,
// every frame whole, and inside a frame no step up or to the left that does
// not start a new column or a new row of it. The walk starts where the
// window's first Tab stop is.
inline QStringList TabOrderProblems(QWidget *window)
{
    struct Stop
    {
        QWidget *widget;
        QRect rect;
        QWidget *outer;     // the frame or control that stands in the window's grid
        QWidget *container; // the nearest frame, or the window
    };
    const auto rectOf
        = [window](const QWidget *w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    std::vector<Stop> stops;
    int guard = 0;
    for (QWidget *w = window->nextInFocusChain(); w && w != window && guard < 100000;
         w = w->nextInFocusChain(), ++guard) {
        if (w->window() != window || !focusable(w) || !w->isVisible()
            || qobject_cast<QGroupBox *>(w))
            continue;
        Stop stop{w, rectOf(w), w, window};
        for (QWidget *p = w; p && p != window; p = p->parentWidget()) {
            if (p->parentWidget() == window)
                stop.outer = p;
            if (stop.container == window && p != w && qobject_cast<QGroupBox *>(p))
                stop.container = p;
        }
        stops.push_back(stop);
    }
    QStringList problems;
    const auto name = [](const QWidget *w) { return describe(w); };
    // The reading rule among the stops of one container (rectangles in order).
    const auto readingProblems = [&](const std::vector<std::pair<QWidget *, QRect>> &seq) {
        QRect seen;
        for (size_t i = 1; i < seq.size(); ++i) {
            const QRect &a = seq[i - 1].second;
            const QRect &b = seq[i].second;
            seen = seen.united(a);
            const bool up = b.bottom() < a.top();
            const bool left = b.right() < a.left();
            if ((up && b.left() <= seen.right()) || (left && b.top() <= seen.bottom()))
                problems << QStringLiteral("Tab goes back from %1 to %2")
                                .arg(name(seq[i - 1].first), name(seq[i].first));
        }
    };
    // Each frame whole; inside it, the reading rule.
    std::map<QWidget *, std::vector<std::pair<QWidget *, QRect>>> byContainer;
    std::vector<std::pair<QWidget *, QRect>> outers;
    for (const Stop &stop : stops) {
        if (stop.container != window)
            byContainer[stop.container].emplace_back(stop.widget, stop.rect);
        if (outers.empty() || outers.back().first != stop.outer) {
            for (const auto &[outer, rect] : outers) {
                if (outer == stop.outer)
                    problems << QStringLiteral("Tab leaves %1 and comes back to it at %2")
                                    .arg(name(outer), name(stop.widget));
            }
            outers.emplace_back(stop.outer, rectOf(stop.outer));
        }
    }
    for (const auto &[container, seq] : byContainer)
        readingProblems(seq);
    // The window's grid: the rule, and a column left for the next only when
    // nothing of it is still to come.
    readingProblems(outers);
    for (size_t i = 1; i < outers.size(); ++i) {
        const QRect &a = outers[i - 1].second;
        const QRect &b = outers[i].second;
        if (b.left() <= a.right())
            continue;
        for (size_t j = i + 1; j < outers.size(); ++j) {
            const QRect &c = outers[j].second;
            if (c.top() > a.bottom() && c.left() <= a.right() && c.right() >= a.left()
                && c.right() < b.left())
                problems << QStringLiteral("Tab leaves the column of %1 for %2 before %3")
                                .arg(name(outers[i - 1].first),
                                     name(outers[i].first),
                                     name(outers[j].first));
        }
    }
    return problems;
}

// The access keys of a window over its states (each limit mode, each block
// shown or hidden): add each state as the window shows it, then read the
// problems. In every state each shown button, check box, radio and label
// with a buddy has a key unique among those shown (with `taken`), and one
// goes without a key only where every letter it may take is held by a
// control shown with it in some state (a run of units: mV, V; a window with
// more controls than letters) or kept by the window for its kind
// (DescriptionOf): a control many windows share takes only its pack's
// key, and no control the first letter of an entry shown with it.
class KeyTally
{
public:
    explicit KeyTally(QWidget *window, QString taken = {})
        : m_window(window)
        , m_taken(std::move(taken))
    {}

    // The controls with a key text, shown or not: (control, its text).
    std::vector<std::pair<QWidget *, QString>> keyed() const
    {
        std::vector<std::pair<QWidget *, QString>> out;
        for (QWidget *w : m_window->findChildren<QWidget *>()) {
            if (w->window() != m_window)
                continue;
            QString text;
            if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                if (qobject_cast<QToolBar *>(button->parentWidget()))
                    continue;
                text = button->text();
            } else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy()) {
                text = label->text();
            } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
                text = box->title();
            } else {
                continue;
            }
            if (!reach::PlainText(text).trimmed().isEmpty())
                out.emplace_back(w, text);
        }
        return out;
    }

    // The window as it shows now.
    void Add()
    {
        std::map<QChar, QStringList> owners;
        for (const QChar c : m_taken)
            owners[c] << QStringLiteral("menu bar");
        const auto shown = keyed();
        QString keys = m_taken;
        for (const auto &[w, text] : shown) {
            if (!w->isVisibleTo(m_window))
                continue;
            const QChar key = reach::AccessKey(text);
            if (!key.isNull()) {
                owners[key] << describe(w) + " " + text;
                keys += key;
            }
        }
        for (const auto &[key, who] : owners) {
            if (who.size() > 1) {
                const QString p = QStringLiteral("Alt+%1 for %2").arg(key, who.join(", "));
                if (!m_problems.contains(p))
                    m_problems << p;
            }
        }
        // No control takes the first letter of an entry shown with it but
        // an entry that begins alike.
        QString initials;
        for (const auto &[w, text] : shown) {
            if (w->isVisibleTo(m_window) && IsEntryLabel(w))
                initials += InitialOf(text);
            // What the hidden controls hold: in a state not seen, they may
            // show beside the controls shown now.
            if (!w->isVisibleTo(m_window)) {
                m_hiddenHeld += reach::AccessKey(text);
                if (IsEntryLabel(w))
                    m_hiddenHeld += InitialOf(text);
            }
        }
        for (const auto &[w, text] : shown) {
            if (!w->isVisibleTo(m_window) || qobject_cast<QGroupBox *>(w)
                || !reach::AccessKey(text).isNull())
                continue;
            // A control many windows share answers its pack's key or none.
            const CKeyDealing::Control described = DescriptionOf(w);
            m_keyless[w].first = described.shared ? QString(reach::AccessKey(reach::PackTextOf(w)))
                                                  : reach::PlainText(text);
            // An entry's first letter is that entry's, or an earlier one's;
            // and what the windows of its kind keep from it (the letters the
            // entries answer, the keys of the controls that act).
            m_keyless[w].second += keys + initials + described.kept;
        }
    }

    // A label that names an entry (an edit, a list, a drop-down list).
    static bool IsEntryLabel(const QWidget *w)
    {
        auto *label = qobject_cast<const QLabel *>(w);
        return label && label->buddy() && !qobject_cast<QAbstractButton *>(label->buddy())
               && !reach::PlainText(label->text()).trimmed().isEmpty();
    }

    // The first letter of a text as it shows, in lower case.
    static QChar InitialOf(const QString &text)
    {
        const QString plain = reach::PlainText(text).trimmed();
        return plain.isEmpty() ? QChar() : plain.front().toLower();
    }

    // Whether the window's other states were added too: where they were
    // not, a radio may go without a key whose letter a control of another
    // state holds (a limit mode's entry), and any control without one that
    // a hidden control holds or a hidden entry begins with.
    enum class OtherStates { Added, Unseen };

    // `radiosWithout` counts the radios and labels that go without a key.
    QStringList Problems(int *radiosWithout = nullptr,
                         OtherStates others = OtherStates::Added) const
    {
        QStringList problems = m_problems;
        int without = 0;
        for (const auto &[w, what] : m_keyless) {
            const auto &[plain, held] = what;
            bool anyLetter = false, anyFree = false;
            for (const QChar c : plain) {
                const bool letter = c.unicode() < 128 && c.isLetterOrNumber();
                anyLetter = anyLetter || letter;
                anyFree = anyFree
                          || (letter && !held.contains(c.toLower())
                              && !(others == OtherStates::Unseen
                                   && m_hiddenHeld.contains(c.toLower())));
            }
            if (!anyLetter)
                continue;
            if (anyFree && !(others == OtherStates::Unseen && qobject_cast<QRadioButton *>(w)))
                problems << QStringLiteral("no key: ") + describe(w) + " " + plain;
            else
                ++without;
        }
        if (radiosWithout)
            *radiosWithout += without;
        return problems;
    }

private:
    QWidget *m_window;
    QString m_taken;
    QStringList m_problems;
    // The controls seen without a key: their text, and the keys shown with
    // them in the states they showed in.
    std::map<QWidget *, std::pair<QString, QString>> m_keyless;
    QString m_hiddenHeld;
};

// The keys of a window as it shows now, where its other states are not
// seen (see KeyTally): a control may go without a key whose letter another
// state's control holds.
inline QStringList KeyProblems(QWidget *window,
                               const QString &taken = {},
                               int *radiosWithout = nullptr)
{
    KeyTally tally(window, taken);
    tally.Add();
    return tally.Problems(radiosWithout, KeyTally::OtherStates::Unseen);
}

// What a window shows: which of its controls show, and what its labels,
// buttons and frames say (their keys aside), so that a tick that changes it
// is seen.
inline QStringList Showing(const QWidget *window)
{
    QStringList showing;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        QString text;
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            text = button->text();
        else if (auto *label = qobject_cast<const QLabel *>(w))
            text = label->text();
        else if (auto *box = qobject_cast<const QGroupBox *>(w))
            text = box->title();
        showing << w->objectName() + QLatin1Char('=') + reach::PlainText(text);
    }
    return showing;
}

// Each menu of the bar: its entries' keys unique and present; the titles too.
inline QStringList MenuKeyProblems(QMenuBar *bar)
{
    QStringList problems;
    const auto check = [&problems](const QList<QAction *> &actions, const QString &where) {
        std::map<QChar, QStringList> owners;
        for (QAction *action : actions) {
            if (action->isSeparator() || action->text().isEmpty() || !action->isVisible())
                continue;
            const QChar key = reach::AccessKey(action->text());
            if (key.isNull())
                problems << where + QStringLiteral(": no key: ") + action->text();
            else
                owners[key] << action->text();
        }
        for (const auto &[key, who] : owners) {
            if (who.size() > 1)
                problems << where + QStringLiteral(": Alt+%1 for %2").arg(key, who.join(", "));
        }
    };
    check(bar->actions(), QStringLiteral("menu bar"));
    for (QAction *title : bar->actions()) {
        if (QMenu *menu = title->menu())
            check(menu->actions(), reach::PlainText(title->text()));
    }
    return problems;
}

// No shown label, button, check box or radio is narrower than its text.
inline QStringList FitProblems(QWidget *window)
{
    QStringList problems;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisible())
            continue;
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else
            continue;
        if (text.isEmpty())
            continue;
        const QSize need = w->minimumSizeHint();
        bool fits = w->width() >= need.width();
        if (auto *label = qobject_cast<QLabel *>(w); label && label->wordWrap())
            fits = fits && w->height() >= label->heightForWidth(w->width());
        if (!fits)
            problems << QStringLiteral("cut: %1 %2 (%3 < %4)")
                            .arg(describe(w), text)
                            .arg(w->width())
                            .arg(need.width());
    }
    return problems;
}

} // namespace reachcheck
