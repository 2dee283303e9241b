// Access keys dealt in a window: OK and Cancel keep theirs before every
// other control, whatever else wants the letter.
#include "Reach.h"
#include "QtTestMain.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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
};

TESSEL_QTEST_MAIN(ReachTest)
#include "ReachTest.moc"
