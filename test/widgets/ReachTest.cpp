// Access keys dealt in a window: OK and Cancel keep theirs before every
// other control, whatever else wants the letter; the key of a greyed or
// hidden control, and an Alt+letter no control holds, answer nothing; an
// assistive tool ticks a radio or a check box as a click does.
#include "Reach.h"
#include "QtTestMain.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <set>

class ReachTest : public QObject
{
    Q_OBJECT

private slots:
    // Once a fault: a radio or a label earlier in the window took OK's "O",
    // so that OK answered Alt+O in one window and Alt+K in the next.
    void okAndCancelKeepTheirKeysBeforeEveryOtherControl()
    {
        QDialog window;
        auto *layout = new QVBoxLayout(&window);
        auto *ohm = new QRadioButton("&Ohm");
        auto *offset = new QCheckBox("&Offset");
        auto *label = new QLabel("&Output level:");
        auto *edit = new QLineEdit;
        label->setBuddy(edit);
        auto *compensate = new QPushButton("&Compensate");
        auto *ok = new QPushButton("&OK");
        auto *cancel = new QPushButton("&Cancel");
        for (QWidget *w :
             std::initializer_list<QWidget *>{ohm, offset, label, edit, compensate, ok, cancel})
            layout->addWidget(w);
        reach::KeepPackKey(ok);
        reach::KeepPackKey(cancel);
        // The others come first where two want one letter: they still do
        // not get OK's and Cancel's.
        reach::AssignAccessKeys(&window, {}, {ohm, offset, label, compensate});
        QCOMPARE(reach::AccessKey(ok->text()), QChar('o'));
        QCOMPARE(reach::AccessKey(cancel->text()), QChar('c'));
        std::set<QChar> keys{'o', 'c'};
        for (const QString &text :
             {ohm->text(), offset->text(), label->text(), compensate->text()}) {
            const QChar key = reach::AccessKey(text);
            QVERIFY2(!key.isNull() && keys.insert(key).second, qPrintable(text));
        }
        // Dealt again (a window changes a text), nothing moves.
        const QString before = offset->text();
        reach::AssignAccessKeys(&window, {}, {ohm, offset, label, compensate});
        QCOMPARE(offset->text(), before);
        QCOMPARE(ok->text(), QStringLiteral("&OK"));
    }

    // Once a fault: with OK greyed until the entries were complete, Alt+O
    // typed "o" into the entry that had the focus; so did the key of a
    // control hidden by the window's mode, and of a greyed menu.
    void greyedAndHiddenKeysTypeNothing()
    {
        QDialog window;
        auto *layout = new QVBoxLayout(&window);
        auto *bar = new QMenuBar;
        bar->addMenu("&Tools")->setEnabled(false);
        layout->setMenuBar(bar);
        auto *label = new QLabel("&Value:");
        auto *edit = new QLineEdit;
        label->setBuddy(edit);
        auto *zero = new QCheckBox("&Zero");
        auto *ok = new QPushButton("&OK");
        auto *cancel = new QPushButton("&Cancel");
        for (QWidget *w : std::initializer_list<QWidget *>{label, edit, zero, ok, cancel})
            layout->addWidget(w);
        reach::KeepPackKey(ok);
        reach::KeepPackKey(cancel);
        reach::AssignAccessKeys(&window, reach::AssignAccessKeys(bar));
        ok->setEnabled(false);
        zero->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
        edit->setFocus();
        QSignalSpy pressed(ok, &QPushButton::clicked);
        for (const Qt::Key key : {Qt::Key_O, Qt::Key_Z, Qt::Key_T})
            QTest::keyClick(edit, key, Qt::AltModifier);
        QCOMPARE(edit->text(), QString());
        QVERIFY(!zero->isChecked());
        QVERIFY(window.isVisible());
        // Enabled, OK answers its key again.
        ok->setEnabled(true);
        QTest::keyClick(edit, Qt::Key_O, Qt::AltModifier);
        QVERIFY(pressed.count() == 1 || pressed.wait());
        QCOMPARE(edit->text(), QString());
    }

    // Once a fault: Alt with a letter no control held typed it into the
    // entry that had the focus ("jq" in a level), and a drop-down list
    // chose the item it begins. The window's own keys still answer.
    void anUnboundKeyTypesNothing()
    {
        QDialog window;
        auto *layout = new QVBoxLayout(&window);
        auto *label = new QLabel("&Value:");
        auto *edit = new QLineEdit;
        label->setBuddy(edit);
        auto *combo = new QComboBox;
        combo->addItems({"P1", "Q1", "J1"});
        auto *ok = new QPushButton("&OK");
        for (QWidget *w : std::initializer_list<QWidget *>{label, edit, combo, ok})
            layout->addWidget(w);
        reach::AssignAccessKeys(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_J, Qt::AltModifier);
        QTest::keyClick(edit, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(edit->text(), QString());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(combo->currentIndex(), 0);
        QTest::keyClick(combo, Qt::Key_V, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), edit);
        // Without Alt, the letters type as ever.
        QTest::keyClick(edit, Qt::Key_Q);
        QCOMPARE(edit->text(), QStringLiteral("q"));
    }

    // A screen reader or a voice control ticks a radio or a check box
    // through its action: the window hears a click, as from the mouse, and
    // reads the control's name, key and state.
    void anAssistiveToolTicksAsAClickDoes()
    {
        QDialog window;
        auto *layout = new QVBoxLayout(&window);
        auto *lower = new QRadioButton("Lower &only");
        auto *upper = new QRadioButton("&Upper only");
        auto *offset = new QCheckBox("User o&ffset");
        QButtonGroup run;
        run.addButton(lower);
        run.addButton(upper);
        lower->setChecked(true);
        for (QWidget *w : std::initializer_list<QWidget *>{lower, upper, offset})
            layout->addWidget(w);
        reach::NameControls(&window);
        window.show();
        QSignalSpy upperClicked(upper, &QAbstractButton::clicked);
        QSignalSpy offsetClicked(offset, &QAbstractButton::clicked);
        for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{upper, offset}) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
            QVERIFY(iface && iface->actionInterface());
            QCOMPARE(iface->text(QAccessible::Name), reach::PlainText(button->text()));
            QVERIFY(iface->state().checkable && !iface->state().checked);
            QVERIFY(iface->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
            iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            QVERIFY(button->isChecked() && iface->state().checked);
        }
        QCOMPARE(upperClicked.count(), 1);
        QCOMPARE(offsetClicked.count(), 1);
        QVERIFY(!lower->isChecked());
        QCOMPARE(QAccessible::queryAccessibleInterface(upper)->text(QAccessible::Accelerator),
                 QKeySequence(Qt::ALT | Qt::Key_U).toString(QKeySequence::NativeText));
        // A greyed one does nothing.
        lower->setEnabled(false);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(lower);
        QVERIFY(!iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!lower->isChecked());
    }
};

TESSEL_QTEST_MAIN(ReachTest)
#include "ReachTest.moc"
