// Every parameter window by keys, in English, German and Italian, on a new
// and on an existing step, through every state it shows (each limit mode,
// each limit type, drive and measuring type, every radio that is not a
// unit ticked in turn): its access keys are unique in each state and each
// control keeps its key in all of them; no radio that changes a mode holds
// the letter an entry's label of the window begins with; an entry answers
// its first letter unless a control shown with it holds that letter, and
// in the nominal mode the keys a user reads reach Nominal, Minus and Plus
// and change no mode; the controls the windows share answer one key in all
// of them, where the window lets them. The window opens in its first entry,
// and Tab enters each radio run at its ticked radio, whose neighbours the
// arrow keys tick.
#include "CmTrLmDialog.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "QtTestMain.h"
#include "ReachChecks.h"
#include "StringIds.h"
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

// A label that names an entry (an edit, a list, a drop-down list).
bool isEntryLabel(const QWidget *w)
{
    auto *label = qobject_cast<const QLabel *>(w);
    return label && label->buddy() && !qobject_cast<QAbstractButton *>(label->buddy())
           && !reach::PlainText(label->text()).trimmed().isEmpty();
}

QChar initialOf(const QWidget *w)
{
    const QString text = reach::PlainText(textOf(w)).trimmed();
    return text.isEmpty() ? QChar() : text.front().toLower();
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

// What one language's windows showed of the controls they share: the key
// each window gives the first such control, and whether the pack's key was
// held beside it there.
struct SharedKeys
{
    struct Seen
    {
        QString window;
        QChar key;
        bool packKeyFree = true;
    };
    std::map<int, std::vector<Seen>> byText;
};

// One window walked through its states.
class Walk
{
public:
    Walk(DialogHarness &h, QString where)
        : m_window(h.dialog.get())
        , m_where(std::move(where))
        , m_tally(m_window)
    {}

    QStringList problems;

    void visit(const QString &state)
    {
        m_tally.Add();
        const auto keyed = m_tally.keyed();
        QString shown;
        for (const auto &[w, text] : keyed) {
            if (w->isVisibleTo(m_window) && !reach::AccessKey(text).isNull())
                shown += reach::AccessKey(text);
        }
        QString initials;
        for (const auto &[w, text] : keyed) {
            if (isEntryLabel(w))
                initials += initialOf(w);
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
            // The keys shown beside each control, in any state.
            QString beside = shown;
            if (!key.isNull())
                beside.remove(key);
            m_beside[w] += beside;
            if (qobject_cast<QRadioButton *>(w) && isModeChoice(text) && !key.isNull()
                && initials.contains(key))
                problems << m_where
                                + QStringLiteral(": the mode radio %1 holds Alt+%2, an entry's "
                                                 "first letter")
                                      .arg(reach::PlainText(text), key);
            if (isEntryLabel(w) && key.isNull() && isTypeable(initialOf(w)))
                problems << m_where + QStringLiteral(": no key for ") + reach::PlainText(text);
        }
    }

    // Ticks each radio that is no unit in turn and visits each state; of a
    // run whose first tick shows and hides nothing, and that changes no
    // mode, only that first.
    void everyState()
    {
        visit(QStringLiteral("the state it opens in"));
        std::set<QButtonGroup *> still;
        for (QRadioButton *radio : m_window->findChildren<QRadioButton *>()) {
            if (!radio->isVisible() || !radio->isEnabled() || radio->isChecked() || isUnit(radio)
                || still.count(radio->group()))
                continue;
            const std::vector<bool> shown = visibility();
            radio->click();
            QCoreApplication::processEvents();
            visit(reach::PlainText(radio->text()));
            if (reach::PlainText(radio->text()) == plain(IDS_DLG_MODE_PERCENT))
                nominalKeysReachTheirEntries(radio);
            if (shown == visibility() && !isModeChoice(radio->text()))
                still.insert(radio->group());
        }
    }

    // The nominal mode: the key of each entry's label puts the
    // cursor in its entry and leaves the mode as it is.
    void nominalKeysReachTheirEntries(QRadioButton *percent)
    {
        for (const int edit :
             {CCmTrLmDialog::kNominalEdit, CCmTrLmDialog::kMinusEdit, CCmTrLmDialog::kPlusEdit}) {
            QWidget *entry = m_window->findControlWidget(edit);
            QLabel *label = nullptr;
            for (QLabel *l : m_window->findChildren<QLabel *>()) {
                if (l->buddy() == entry)
                    label = l;
            }
            if (!entry || !label || !entry->isVisible())
                continue;
            const QChar key = reach::AccessKey(label->text());
            if (key.isNull())
                continue;
            m_window->controlWidget(CCmTrLmDialog::kOk)->setFocus();
            QTest::keyClick(m_window,
                            key.isDigit() ? Qt::Key(Qt::Key_0 + key.digitValue())
                                          : Qt::Key(Qt::Key_A + (key.unicode() - 'a')),
                            Qt::AltModifier);
            if (QApplication::focusWidget() != entry || !percent->isChecked())
                problems << m_where
                                + QStringLiteral(": Alt+%1 in the nominal mode does not reach %2")
                                      .arg(key, reach::PlainText(label->text()));
        }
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

    // Each entry answers its first letter unless a control shown with it
    // holds that letter; the window's shared controls are noted.
    void finish(SharedKeys &shared)
    {
        for (const QString &p : m_tally.Problems())
            problems << m_where + ": " + p;
        std::set<int> noted;
        for (const auto &[w, text] : m_tally.keyed()) {
            const QChar key = m_keys[w];
            const QChar initial = initialOf(w);
            if (isEntryLabel(w) && !key.isNull() && key != initial && isTypeable(initial)
                && !m_beside[w].contains(initial) && !isShared(text))
                problems << m_where
                                + QStringLiteral(": %1 answers Alt+%2, its free first letter not")
                                      .arg(reach::PlainText(text), key);
            for (const int id : CTestDialog::SharedKeyTexts()) {
                if (reach::PlainText(text) != plain(id) || noted.count(id)
                    || (qobject_cast<QLabel *>(w) && !isEntryLabel(w)))
                    continue;
                noted.insert(id);
                const QChar pack = reach::AccessKey(dialogtext::packText(id));
                QString initials;
                if (qobject_cast<QRadioButton *>(w)) {
                    for (const auto &[other, otherText] : m_tally.keyed()) {
                        if (isEntryLabel(other))
                            initials += initialOf(other);
                    }
                }
                shared.byText[id].push_back(
                    {m_where, key, !m_beside[w].contains(pack) && !initials.contains(pack)});
            }
        }
    }

private:
    static bool isTypeable(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

    // A control the windows share answers its pack's key, not its first
    // letter.
    static bool isShared(const QString &text)
    {
        for (const int id : CTestDialog::SharedKeyTexts()) {
            if (reach::PlainText(text) == plain(id))
                return true;
        }
        return false;
    }

    std::vector<bool> visibility() const
    {
        std::vector<bool> shown;
        for (QWidget *w : m_window->findChildren<QWidget *>())
            shown.push_back(w->isVisibleTo(m_window));
        return shown;
    }

    static bool isModeChoice(const QString &text)
    {
        for (const int id : CTestDialog::ModeChoiceTexts()) {
            if (reach::PlainText(text) == plain(id))
                return true;
        }
        return false;
    }

    CTestDialog *m_window;
    QString m_where;
    reachcheck::KeyTally m_tally;
    std::map<QWidget *, QChar> m_keys;
    std::map<QWidget *, QString> m_beside;
};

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
            {
                DialogHarness h;
                QVERIFY(h.UseLanguage(language));
                const auto line = lines.find(keyword);
                QVERIFY2(!existing || line != lines.end(), keyword.c_str());
                QVERIFY2(h.Open(keyword, existing ? line->second : std::string()), keyword.c_str());
                ++windows;
                const QString where = QString::fromStdString(keyword)
                                      + (existing ? QStringLiteral(" (existing)") : QString());
                // It opens in its first entry, never on a radio.
                QWidget *first = reach::FirstEntry(h.dialog.get());
                QWidget *focus = h.dialog->focusWidget();
                if (!first || focus != first)
                    problems << where
                                    + QStringLiteral(": opens in %1, not in %2")
                                          .arg(focus ? reachcheck::describe(focus) : "nothing",
                                               first ? reachcheck::describe(first) : "nothing");
                dialogkeystest::Walk walk(h, where);
                walk.everyState();
                walk.radioRuns();
                walk.finish(shared);
                problems += walk.problems;
                h.messages.Clear();
            }
        }
        // The shared controls answer their pack's key in every window but
        // where a control shown with them holds it (or, a mode radio, an
        // entry's label begins with it).
        QStringList unlike;
        for (const auto &[id, seen] : shared.byText) {
            const QChar pack = reach::AccessKey(dialogtext::packText(id));
            for (const dialogkeystest::SharedKeys::Seen &s : seen) {
                if (s.key != pack && s.packKeyFree)
                    problems << s.window
                                    + QStringLiteral(": %1 answers Alt+%2, its free Alt+%3 not")
                                          .arg(dialogkeystest::plain(id), s.key, pack);
                else if (s.key != pack)
                    unlike << s.window + " " + dialogkeystest::plain(id) + " "
                                  + (s.key.isNull() ? QStringLiteral("none")
                                                    : QStringLiteral("Alt+") + s.key);
            }
        }
        qInfo("%s: %d windows; shared controls off their key where it is held: %s",
              qPrintable(language),
              windows,
              qPrintable(unlike.join(", ")));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.mid(0, 60).join('\n')));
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
};

TESSEL_QTEST_MAIN(DialogKeysTest)
#include "DialogKeysTest.moc"
