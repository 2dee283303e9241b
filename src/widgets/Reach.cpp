#include "Reach.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

// Names the windows set themselves carry this property, so that a later
// pass can tell them from names a window's own code gave.
constexpr char kAutoName[] = "reachAutoName";
// The name a window gives a control for speech alone (SetSpokenName).
constexpr char kSpokenName[] = "reachSpokenName";
// A button that keeps its pack's key in every window (KeepPackKey).
constexpr char kKeepsKey[] = "reachKeepsPackKey";

// A text's markers escaped again, for putting a new marker in.
QString escaped(const QString &plain)
{
    QString out = plain;
    out.replace(QLatin1Char('&'), QLatin1String("&&"));
    return out;
}

// `plain` with the marker before character `at`.
QString markedAt(const QString &plain, qsizetype at)
{
    return escaped(plain.left(at)) + QLatin1Char('&') + escaped(plain.mid(at));
}

bool typeable(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// How much a text needs its key.
enum class Need {
    Fixed,    // OK and Cancel: the pack's key, whatever else wants it
    Must,     // buttons, check boxes, labels of a control
    May,      // radios: a run of units may run out of letters
    Optional, // group titles keep the pack's key only where it is free
};

// One text that takes a key: how to read and write it.
struct KeyItem
{
    std::function<QString()> get;
    std::function<void(const QString &)> set;
    Need need = Need::Must;
};

// Where in the shown text the pack puts the key; -1 for none.
qsizetype packKeyAt(const QString &text)
{
    qsizetype shown = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            if (text[i + 1] != QLatin1Char('&'))
                return shown;
            ++i;
        }
        ++shown;
    }
    return -1;
}

// The letters a text may take, best first: the pack's, the starts of its
// words, then any other; each with its place in the text.
std::vector<std::pair<QChar, qsizetype>> keyChoices(const QString &text, const QString &plain)
{
    std::vector<std::pair<QChar, qsizetype>> choices;
    const auto add = [&choices, &plain](qsizetype at) {
        if (at < 0 || at >= plain.size())
            return;
        const QChar c = plain[at].toLower();
        if (!typeable(c))
            return;
        for (const auto &choice : choices) {
            if (choice.first == c)
                return;
        }
        choices.emplace_back(c, at);
    };
    add(packKeyAt(text));
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (i == 0 || !plain[i - 1].isLetterOrNumber())
            add(i);
    }
    for (qsizetype i = 0; i < plain.size(); ++i)
        add(i);
    return choices;
}

// Gives as many items as can be a key of their own (a maximum matching of
// items to letters), the pack's keys where they are free, those that must
// have one before radios.
void assign(std::vector<KeyItem> &items, const QString &taken)
{
    const size_t n = items.size();
    std::vector<QString> texts(n), plains(n);
    std::vector<std::vector<std::pair<QChar, qsizetype>>> choices(n);
    for (size_t i = 0; i < n; ++i) {
        texts[i] = items[i].get();
        plains[i] = reach::PlainText(texts[i]);
        choices[i] = keyChoices(texts[i], plains[i]);
    }
    std::map<QChar, size_t> owner;
    std::vector<qsizetype> at(n, -1);
    // OK and Cancel first: their keys are theirs in every window, so no
    // other control may take them, nor move them to another letter. One
    // without a key in its pack text takes a letter as a button does.
    QString blocked = taken;
    for (size_t i = 0; i < n; ++i) {
        if (items[i].need != Need::Fixed)
            continue;
        const qsizetype packAt = packKeyAt(texts[i]);
        const QChar c
            = packAt >= 0 && packAt < plains[i].size() ? plains[i][packAt].toLower() : QChar();
        if (typeable(c) && !blocked.contains(c)) {
            blocked += c;
            at[i] = packAt;
        } else {
            items[i].need = Need::Must;
        }
    }
    const auto free = [&](QChar c) { return !blocked.contains(c) && !owner.count(c); };
    const auto takePackKey = [&](size_t i) {
        if (!choices[i].empty() && choices[i].front().second == packKeyAt(texts[i])
            && free(choices[i].front().first)) {
            owner[choices[i].front().first] = i;
            at[i] = choices[i].front().second;
        }
    };
    std::function<bool(size_t, std::vector<QChar> &)> place
        = [&](size_t i, std::vector<QChar> &seen) {
              for (const auto &[c, where] : choices[i]) {
                  if (blocked.contains(c) || std::find(seen.begin(), seen.end(), c) != seen.end())
                      continue;
                  seen.push_back(c);
                  const auto it = owner.find(c);
                  if (it == owner.end() || place(it->second, seen)) {
                      owner[c] = i;
                      at[i] = where;
                      return true;
                  }
              }
              return false;
          };
    // Those that must have a key first, then radios and labels, then group
    // titles; in each, the pack's own keys where nobody has them, then a
    // letter for every other one that can get one. Later ones never take a
    // key from earlier ones, only move them to another letter.
    for (const Need need : {Need::Must, Need::May, Need::Optional}) {
        for (size_t i = 0; i < n; ++i) {
            if (items[i].need == need)
                takePackKey(i);
        }
        if (need == Need::Optional)
            break;
        for (size_t i = 0; i < n; ++i) {
            if (items[i].need != need || at[i] >= 0)
                continue;
            std::vector<QChar> seen;
            place(i, seen);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (plains[i].isEmpty())
            continue;
        const QString wanted = at[i] >= 0 ? markedAt(plains[i], at[i]) : escaped(plains[i]);
        if (wanted != texts[i])
            items[i].set(wanted);
    }
}

bool inWindow(const QWidget *widget, const QWidget *window)
{
    return widget->window() == window;
}

// The widgets of `window` (not of windows it owns) in focus-chain order.
std::vector<QWidget *> windowWidgets(QWidget *window)
{
    std::vector<QWidget *> out;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (inWindow(w, window))
            out.push_back(w);
        if (out.size() > 100000)
            break;
    }
    return out;
}

QGroupBox *groupOf(const QWidget *widget, const QWidget *window)
{
    for (QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (auto *box = qobject_cast<QGroupBox *>(p))
            return box;
    }
    return nullptr;
}

// The text of the widget's row: the nearest label or check box to its left
// in its grid, else a label without buddy right above it.
QString rowLabelOf(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    auto *grid = parent ? qobject_cast<QGridLayout *>(parent->layout()) : nullptr;
    if (!grid)
        return {};
    const int index = grid->indexOf(widget);
    if (index < 0)
        return {};
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QString best;
    int bestColumn = -1;
    QString above;
    for (int i = 0; i < grid->count(); ++i) {
        QWidget *other = grid->itemAt(i)->widget();
        auto *label = qobject_cast<QLabel *>(other);
        auto *check = qobject_cast<QCheckBox *>(other);
        const QString text = reach::PlainText(label   ? label->text()
                                              : check ? check->text()
                                                      : QString())
                                 .trimmed();
        if (text.isEmpty())
            continue;
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(i, &r, &c, &rs, &cs);
        if (r <= row && row < r + rs && c + cs <= column && c > bestColumn) {
            best = text;
            bestColumn = c;
        }
        if (label && r + rs == row && c == column && !label->buddy())
            above = text;
    }
    return best.isEmpty() ? above : best;
}

QString plainOf(const QLabel *label)
{
    return label ? reach::PlainText(label->text()).trimmed() : QString();
}

bool focusable(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !qobject_cast<const QLabel *>(widget)
           && !widget->focusProxy();
}

QString join(const QString &context, const QString &name)
{
    if (context.isEmpty() || context == name)
        return name;
    if (name.isEmpty())
        return context;
    QString head = context;
    if (head.endsWith(QLatin1Char(':')))
        head.chop(1);
    return head + QLatin1String(": ") + name;
}

// A drop-down list as a screen reader meets it: named by its label, its
// choice as its value. The toolkit's own names it by its choice on this
// platform, so that every terminal list read "P1" or nothing.
class ComboAccessible : public QAccessibleWidget
{
public:
    explicit ComboAccessible(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {}

    QString text(QAccessible::Text t) const override
    {
        const auto *combo = static_cast<const QComboBox *>(widget());
        if (t == QAccessible::Value)
            return combo->currentText();
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = combo->currentText();
        return text;
    }
};

QAccessibleInterface *comboFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType())
        return new ComboAccessible(static_cast<QComboBox *>(object));
    return nullptr;
}

// The entries of one menu level, each submenu on its own.
void assignActions(const QList<QAction *> &actions)
{
    std::vector<KeyItem> items;
    for (QAction *action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        items.push_back({[action] { return action->text(); },
                         [action](const QString &t) { action->setText(t); },
                         Need::Must});
        if (QMenu *sub = action->menu())
            assignActions(sub->actions());
    }
    assign(items, {});
}

} // namespace

namespace reach {

QChar AccessKey(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

QString PlainText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        out += text[i];
    }
    return out;
}

void AssignAccessKeys(QWidget *window,
                      const QString &taken,
                      const std::vector<QPointer<QWidget>> &order)
{
    std::vector<QWidget *> widgets;
    for (const QPointer<QWidget> &w : order) {
        if (w && inWindow(w, window)
            && std::find(widgets.begin(), widgets.end(), w) == widgets.end())
            widgets.push_back(w);
    }
    const size_t given = widgets.size();
    for (QWidget *w : windowWidgets(window)) {
        if (std::find(widgets.begin(), widgets.begin() + ptrdiff_t(given), w)
            == widgets.begin() + ptrdiff_t(given))
            widgets.push_back(w);
    }
    std::vector<KeyItem> items;
    for (QWidget *w : widgets) {
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // A toolbar's buttons show their action's picture; the action's
            // menu entry has the key.
            if (!button->text().isEmpty() && !qobject_cast<QToolBar *>(button->parentWidget()))
                items.push_back({[button] { return button->text(); },
                                 [button](const QString &t) { button->setText(t); },
                                 button->property(kKeepsKey).toBool()   ? Need::Fixed
                                 : qobject_cast<QRadioButton *>(button) ? Need::May
                                                                        : Need::Must});
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->textFormat() == Qt::RichText || label->text().isEmpty())
                continue;
            if (label->buddy())
                items.push_back({[label] { return label->text(); },
                                 [label](const QString &t) { label->setText(t); },
                                 Need::May});
            else if (label->text().contains(QLatin1Char('&')))
                label->setText(escaped(PlainText(label->text())));
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            if (box->title().contains(QLatin1Char('&')))
                items.push_back({[box] { return box->title(); },
                                 [box](const QString &t) { box->setTitle(t); },
                                 Need::Optional});
        }
    }
    assign(items, taken);
}

void AssignAccessKeys(QMenu *menu)
{
    assignActions(menu->actions());
}

QString AssignAccessKeys(QMenuBar *bar)
{
    assignActions(bar->actions());
    QString keys;
    for (const QAction *action : bar->actions()) {
        const QChar key = AccessKey(action->text());
        if (!key.isNull())
            keys += key;
    }
    return keys;
}

void KeepPackKey(QAbstractButton *button)
{
    button->setProperty(kKeepsKey, true);
}

void SetSpokenName(QWidget *widget, const QString &name)
{
    widget->setProperty(kSpokenName, name);
}

QString SpokenName(const QWidget *widget)
{
    return widget->property(kSpokenName).toString();
}

void NameControls(QWidget *window)
{
    static const bool comboNames = [] {
        QAccessible::installFactory(comboFactory);
        return true;
    }();
    (void)comboNames;
    struct Entry
    {
        QWidget *widget;
        QString base, row, group;
        QString name;
        bool own = false; // named by the window's own code
    };
    std::vector<Entry> entries;
    std::map<const QWidget *, QString> buddyText;
    const std::vector<QWidget *> widgets = windowWidgets(window);
    for (QWidget *w : widgets) {
        if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            buddyText.emplace(label->buddy(), plainOf(label));
    }
    for (QWidget *w : widgets) {
        if (!focusable(w))
            continue;
        Entry e{w, {}, {}, {}, {}};
        const QString set = w->accessibleName();
        if (!set.isEmpty() && set != w->property(kAutoName).toString()) {
            e.base = set;
            e.own = true;
        } else if (const QString spoken = SpokenName(w); !spoken.isEmpty()) {
            e.base = spoken;
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            e.base = PlainText(button->text()).trimmed();
            if (e.base.isEmpty())
                e.base = PlainText(button->toolTip()).trimmed();
        } else if (const auto it = buddyText.find(w); it != buddyText.end()) {
            e.base = it->second;
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            QStringList pages;
            for (int i = 0; i < tabs->count(); ++i)
                pages << PlainText(tabs->tabText(i));
            e.base = pages.join(QLatin1String(", "));
        }
        e.row = rowLabelOf(w);
        if (e.row == e.base)
            e.row.clear();
        if (QGroupBox *box = groupOf(w, window))
            e.group = PlainText(box->title()).trimmed();
        e.name = e.base;
        entries.push_back(e);
    }
    // Qualify what is missing, repeated or only a group's title, in steps:
    // by the row's label, then by the group too, then by position.
    // A control named by its own text or label keeps that name against one
    // that borrowed it from its row (an edit beside a check box).
    const auto natural = [](const Entry &e) { return !e.base.isEmpty() && e.name == e.base; };
    const auto badNames = [&entries, &natural] {
        // Speech does not tell "mOhm" from "MOhm": names that differ only in
        // case clash.
        std::map<QString, int> count, naturalCount;
        for (const Entry &e : entries) {
            ++count[e.name.toCaseFolded()];
            if (natural(e))
                ++naturalCount[e.name.toCaseFolded()];
        }
        std::vector<bool> bad(entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry &e = entries[i];
            const QString key = e.name.toCaseFolded();
            const int clashes = natural(e) ? naturalCount[key] : count[key];
            bad[i] = e.name.isEmpty() || clashes > 1 || (!e.group.isEmpty() && e.name == e.group);
        }
        return bad;
    };
    for (int step = 0; step < 3; ++step) {
        const std::vector<bool> bad = badNames();
        bool any = false;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!bad[i] || entries[i].own)
                continue;
            any = true;
            Entry &e = entries[i];
            if (step == 0)
                e.name = join(e.row.isEmpty() ? e.group : e.row, e.base);
            else if (step == 1)
                e.name = join(e.group, join(e.row, e.base));
        }
        if (!any)
            break;
        if (step == 2) {
            std::map<QString, int> seen;
            for (size_t i = 0; i < entries.size(); ++i) {
                if (bad[i] && !entries[i].own) {
                    const int n = ++seen[entries[i].name.toCaseFolded()];
                    entries[i].name += QStringLiteral(" %1").arg(n);
                }
            }
        }
    }
    for (const Entry &e : entries) {
        if (e.own)
            continue;
        // Buttons and buddies name their control themselves and follow its
        // text when a dialog changes it; only other names are set here.
        const bool selfNamed
            = e.name == e.base && !e.base.isEmpty() && SpokenName(e.widget).isEmpty()
              && (qobject_cast<QAbstractButton *>(e.widget)
                  || (buddyText.count(e.widget) && e.widget->inherits("QLineEdit")));
        const QString name = selfNamed ? QString() : e.name;
        if (e.widget->accessibleName() != name)
            e.widget->setAccessibleName(name);
        e.widget->setProperty(kAutoName, name);
    }
}

} // namespace reach
