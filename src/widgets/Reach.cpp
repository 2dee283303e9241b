#include "Reach.h"

#include "KeyDealing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QVariantMap>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace {

// Names the windows set themselves carry this property, so that a later
// pass can tell them from names a window's own code gave.
constexpr char kAutoName[] = "reachAutoName";
// The name a window gives a control for speech alone (SetSpokenName).
constexpr char kSpokenName[] = "reachSpokenName";
// A button that keeps its pack's key in every window (KeepPackKey).
constexpr char kKeepsKey[] = "reachKeepsPackKey";
// Keys are dealt from the texts the pack gave the controls, not from the
// keys an earlier dealing put in, so that a window deals the same keys in
// every state, whichever states it went through: the pack's text, and the
// text the last dealing set (a text the window sets since is the pack's).
constexpr char kPackText[] = "reachPackText";
constexpr char kDealtText[] = "reachDealtText";
// What the window's last dealing was made of (see assign); a window that
// has it deals its keys.
constexpr char kDealing[] = "reachDealing";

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

using Tier = CKeyDealing::Tier;

// One text that takes a key: how to read and write it, and what it is.
struct KeyItem
{
    QObject *owner = nullptr; // keeps the pack's text
    std::function<QString()> get;
    std::function<void(const QString &)> set;
    CKeyDealing::Control control;
};

// The text the pack gave the item's control (see kPackText); the text its
// description gives it, where its window described it with one and shows
// that text still (a window may write a label of its own, a name in it).
QString packTextOf(const KeyItem &item)
{
    const QString shown = item.get();
    if (!item.control.text.isEmpty()
        && reach::PlainText(shown) == reach::PlainText(item.control.text)) {
        if (item.owner && item.owner->property(kPackText).toString() != item.control.text)
            item.owner->setProperty(kPackText, item.control.text);
        return item.control.text;
    }
    if (!item.owner)
        return shown;
    const QVariant pack = item.owner->property(kPackText);
    if (!pack.isValid() || item.owner->property(kDealtText).toString() != shown) {
        item.owner->setProperty(kPackText, shown);
        return shown;
    }
    return pack.toString();
}

// The keys CKeyDealing deals the controls of a signature (see assign), each
// dealt once for the program: a window opened again, or one of another step
// of a kind, deals as the one before it did.
const std::vector<qsizetype> &dealtOnce(const QString &signature,
                                        const std::vector<CKeyDealing::Control> &controls,
                                        const QString &taken,
                                        bool entriesFirst)
{
    static std::map<QString, std::vector<qsizetype>> dealt;
    if (const auto it = dealt.find(signature); it != dealt.end())
        return it->second;
    // A run meets some hundred windows built alike at most.
    if (dealt.size() >= 1024)
        dealt.clear();
    return dealt.emplace(signature, CKeyDealing::Deal(controls, taken, entriesFirst)).first->second;
}

// Deals the items their keys (KeyDealing.h) from their pack texts alone:
// the same items get the same keys whatever the window showed before.
void assign(std::vector<KeyItem> &items,
            const QString &taken,
            QObject *memo,
            bool entriesFirst = false)
{
    std::vector<CKeyDealing::Control> controls;
    // What the dealing is made of: dealt again with all of it as it was and
    // every text as it was dealt, it would give the same keys.
    QString signature = taken + QChar(0x1c) + QString::number(int(entriesFirst));
    bool asDealt = true;
    for (KeyItem &item : items) {
        item.control.text = packTextOf(item);
        controls.push_back(item.control);
        const CKeyDealing::Control &c = item.control;
        signature += QChar(0x1f) + c.text + QChar(0x1e) + QString::number(int(c.tier))
                     + QString::number(int(c.shared)) + QString::number(int(c.entry))
                     + QString::number(int(c.ticks)) + QString::number(int(c.mode))
                     + QString::number(int(c.relays)) + QChar(0x1d) + c.kept;
        for (const auto &[choice, states] : c.shownIn)
            signature += QChar(0x1d) + choice + QChar('=') + QString::number(states);
        asDealt
            = asDealt && item.owner && item.owner->property(kDealtText).toString() == item.get();
    }
    if (asDealt && memo && memo->property(kDealing).toString() == signature)
        return;
    const std::vector<qsizetype> at = dealtOnce(signature, controls, taken, entriesFirst);
    for (size_t i = 0; i < items.size(); ++i) {
        const QString plain = reach::PlainText(controls[i].text);
        const QString wanted = plain.isEmpty() ? controls[i].text
                               : at[i] >= 0    ? markedAt(plain, at[i])
                                               : escaped(plain);
        if (wanted != items[i].get())
            items[i].set(wanted);
        if (items[i].owner)
            items[i].owner->setProperty(kDealtText, wanted);
    }
    if (memo)
        memo->setProperty(kDealing, signature);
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

// A control the keyboard reaches: by Tab, or a radio of a run, whose Tab
// stop is its run's ticked radio, by the arrow keys.
bool focusable(const QWidget *widget)
{
    const Qt::FocusPolicy policy = widget->focusPolicy();
    const bool reached = (policy & Qt::TabFocus)
                         || (policy != Qt::NoFocus && qobject_cast<const QRadioButton *>(widget));
    return reached && !qobject_cast<const QLabel *>(widget) && !widget->focusProxy();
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

// A radio or a check box as a screen reader meets it, ticked by an
// assistive tool (a screen reader's or a voice control's action) as a click
// ticks it. The toolkit's own toggles the button without a click, and a
// window follows the clicks of its radios: a limit mode so ticked showed the
// old mode's entries, and OK stored the old mode.
class TickAccessible : public QAccessibleWidget
{
public:
    explicit TickAccessible(QAbstractButton *button)
        : QAccessibleWidget(button,
                            qobject_cast<QRadioButton *>(button) ? QAccessible::RadioButton
                                                                 : QAccessible::CheckBox)
    {}

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Name) {
            text = widget()->accessibleName();
            if (text.isEmpty())
                text = reach::PlainText(button()->text());
        } else if (t == QAccessible::Accelerator) {
            const QChar key = reach::AccessKey(button()->text());
            if (!key.isNull())
                text = QKeySequence(
                           QKeyCombination(Qt::AltModifier, Qt::Key(key.toUpper().unicode())))
                           .toString(QKeySequence::NativeText);
        }
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        if (button()->isChecked())
            state.checked = true;
        else if (auto *box = qobject_cast<const QCheckBox *>(button());
                 box && box->checkState() == Qt::PartiallyChecked)
            state.checkStateMixed = true;
        if (button()->isDown())
            state.pressed = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != toggleAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (widget()->isEnabled())
            button()->click();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == toggleAction() || action == pressAction()) {
            const QKeySequence key = button()->shortcut();
            if (!key.isEmpty())
                return {key.toString(QKeySequence::NativeText)};
        }
        return {};
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

QAccessibleInterface *reachFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("QComboBox"))
        return new ComboAccessible(static_cast<QComboBox *>(object));
    if (className == QLatin1String("QRadioButton") || className == QLatin1String("QCheckBox"))
        return new TickAccessible(static_cast<QAbstractButton *>(object));
    return nullptr;
}

// The letter a key pressed with Alt stands for, as access keys are written;
// null for a key that is no letter or digit.
QChar keyLetter(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar('a' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QChar('0' + (key - Qt::Key_0));
    return {};
}

// Whether a control of `window` that does not answer now (greyed or hidden)
// has `letter` for its access key: a button, check box, radio, label, frame
// title or menu bar title.
bool keyOutOfReach(QWidget *window, QChar letter)
{
    const auto outOfReach = [letter](const QString &text, bool answers) {
        return !answers && reach::AccessKey(text) == letter;
    };
    const auto answers
        = [window](const QWidget *w) { return w->isVisibleTo(window) && w->isEnabled(); };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window)
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (outOfReach(button->text(), answers(button)))
                return true;
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->buddy() && outOfReach(label->text(), answers(label)))
                return true;
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            if (outOfReach(box->title(), answers(box)))
                return true;
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            for (const QAction *action : bar->actions()) {
                if (outOfReach(action->text(), action->isVisible() && action->isEnabled()))
                    return true;
            }
        }
    }
    return false;
}

// A control that takes a letter typed to it: an entry types it, a list or
// a drop-down list chooses the item it begins.
bool takesLetters(const QObject *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QTextEdit *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget)
           || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractItemView *>(widget);
}

// The access key of a greyed or hidden control answers nothing: the toolkit
// passes such a key on to the focus, where an entry typed its letter (Alt+O
// typed "o" into the first entry while OK was greyed). Nor does, in a window
// that deals its keys, an Alt+letter that no control holds ("jq" typed into
// a level, a terminal chosen by its letter). The toolkit hands to the focus
// only keys that no control answering holds, so every such key stops here
// with a short signal.
class GreyedKeyGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
            return false;
        const QChar letter = keyLetter(key->key());
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (letter.isNull() || !window)
            return false;
        const bool unbound = window->property(kDealing).isValid() && takesLetters(watched);
        if (!unbound && !keyOutOfReach(window, letter))
            return false;
        QApplication::beep();
        return true;
    }
};

// What the windows' controls are to assistive tools (above), once for the
// program.
void meetAssistiveTools()
{
    static const bool installed = [] {
        QAccessible::installFactory(reachFactory);
        return true;
    }();
    (void)installed;
}

// The radios and check boxes of `window` as an assistive tool meets them
// (TickAccessible): the toolkit may have made and kept its own interface of
// one while the window was built, before the program's was installed or
// asked for.
void meetAssistiveTools(QWidget *window)
{
    meetAssistiveTools();
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!qobject_cast<QRadioButton *>(button) && !qobject_cast<QCheckBox *>(button))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
        if (iface && !dynamic_cast<TickAccessible *>(iface))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

void guardGreyedKeys()
{
    static QPointer<GreyedKeyGuard> guard;
    if (guard || !qApp)
        return;
    guard = new GreyedKeyGuard(qApp);
    qApp->installEventFilter(guard);
}

// The entries of one menu level, each submenu on its own.
void assignActions(const QList<QAction *> &actions)
{
    std::vector<KeyItem> items;
    for (QAction *action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        items.push_back({.owner = action,
                         .get = [action] { return action->text(); },
                         .set = [action](const QString &t) { action->setText(t); },
                         .control = {}});
        if (QMenu *sub = action->menu())
            assignActions(sub->actions());
    }
    assign(items, {}, nullptr);
}

// The control `w` takes a key as, told from the widget alone: OK and
// Cancel (KeepPackKey) keep theirs, a push button, check box, radio, label
// of an entry or frame title takes one; none for any other widget (a label
// without a buddy loses its marker).
std::optional<KeyItem> describedFromWidget(QWidget *w)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        // A toolbar's buttons show their action's picture; the action's
        // menu entry has the key.
        if (button->text().isEmpty() || qobject_cast<QToolBar *>(button->parentWidget()))
            return std::nullopt;
        const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
        const bool ticks = radio || qobject_cast<QCheckBox *>(button) != nullptr;
        return KeyItem{.owner = button,
                       .get = [button] { return button->text(); },
                       .set = [button](const QString &t) { button->setText(t); },
                       .control = {.text = {},
                                   .tier = button->property(kKeepsKey).toBool() ? Tier::Fixed
                                           : radio                              ? Tier::Choice
                                                                                : Tier::Control,
                                   .ticks = ticks}};
    }
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->textFormat() == Qt::RichText || label->text().isEmpty())
            return std::nullopt;
        if (label->buddy())
            return KeyItem{.owner = label,
                           .get = [label] { return label->text(); },
                           .set = [label](const QString &t) { label->setText(t); },
                           .control = {.text = {},
                                       .tier = Tier::Entry,
                                       .entry = !qobject_cast<QAbstractButton *>(label->buddy())}};
        if (label->text().contains(QLatin1Char('&')))
            label->setText(escaped(reach::PlainText(label->text())));
        return std::nullopt;
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        if (!box->title().isEmpty())
            return KeyItem{.owner = box,
                           .get = [box] { return box->title(); },
                           .set = [box](const QString &t) { box->setTitle(t); },
                           .control = {.text = {}, .tier = Tier::Title}};
    }
    return std::nullopt;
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
        if (std::optional<KeyItem> item = describedFromWidget(w))
            items.push_back(std::move(*item));
    }
    assign(items, taken, window);
    guardGreyedKeys();
    meetAssistiveTools(window);
}

void AssignAccessKeys(QWidget *window, const std::vector<Keyed> &controls, bool entriesFirst)
{
    std::vector<KeyItem> items;
    std::vector<const QWidget *> described;
    for (const Keyed &keyed : controls) {
        QWidget *w = keyed.widget;
        if (!w || !inWindow(w, window)
            || std::find(described.begin(), described.end(), w) != described.end())
            continue;
        described.push_back(w);
        std::optional<KeyItem> item = describedFromWidget(w);
        if (!item)
            continue;
        item->control = keyed.control;
        items.push_back(std::move(*item));
    }
    for (QWidget *w : windowWidgets(window)) {
        if (std::find(described.begin(), described.end(), w) != described.end())
            continue;
        if (std::optional<KeyItem> item = describedFromWidget(w))
            items.push_back(std::move(*item));
    }
    assign(items, {}, window, entriesFirst);
    guardGreyedKeys();
    meetAssistiveTools(window);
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

QWidget *FirstEntry(QWidget *window)
{
    QWidget *other = nullptr;
    QWidget *button = nullptr;
    for (QWidget *w : windowWidgets(window)) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !focusable(w) || qobject_cast<QGroupBox *>(w)
            || !w->isVisibleTo(window) || !w->isEnabled())
            continue;
        if (!qobject_cast<QAbstractButton *>(w))
            return w;
        if (!qobject_cast<QPushButton *>(w) && !other)
            other = w;
        if (!button)
            button = w;
    }
    return other ? other : button;
}

void KeepPackKey(QAbstractButton *button)
{
    button->setProperty(kKeepsKey, true);
}

QString PackTextOf(const QObject *control)
{
    QString shown;
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        shown = button->text();
    else if (auto *label = qobject_cast<const QLabel *>(control))
        shown = label->text();
    else if (auto *box = qobject_cast<const QGroupBox *>(control))
        shown = box->title();
    const QVariant pack = control->property(kPackText);
    if (!pack.isValid() || control->property(kDealtText).toString() != shown)
        return shown;
    return pack.toString();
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
    meetAssistiveTools(window);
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
