// Dialogs built from template tables.
#include "TemplateDialog.h"
#include "DialogTemplate.h"
#include "QtTestMain.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
using K = ControlKind;
// The sample's controls; OK and Cancel are 1 and 2 in every template.
enum : int {
    kOk = 1,
    kCancel = 2,
    kFrame = 100,
    kLabel = 101,
    kEdit = 102,
    kRadioP = 110, // the run P, V, G
    kRadioV = 111,
    kRadioG = 112,
    kCheck = 120,
    kMissing = 999, // no control has it
};
constexpr ControlSpec kSample[] = {
    {.id = kFrame, .kind = K::Group, .row = 0, .column = 0},
    {.id = kLabel, .kind = K::Label, .group = kFrame, .row = 0, .column = 0},
    {.id = kEdit, .kind = K::Edit, .group = kFrame, .row = 0, .column = 1},
    {.id = kRadioP,
     .kind = K::Radio,
     .group = kFrame,
     .row = 1,
     .column = 0,
     .runLength = 3,
     .value = 'P'},
    {.id = kRadioV, .kind = K::Radio, .group = kFrame, .row = 1, .column = 1, .value = 'V'},
    {.id = kRadioG, .kind = K::Radio, .group = kFrame, .row = 1, .column = 2, .value = 'G'},
    {.id = kCheck, .kind = K::Check, .row = 1, .column = 0},
    {.id = kOk, .kind = K::Button, .row = 2, .column = 0},
    {.id = kCancel, .kind = K::Button, .row = 2, .column = 1},
};

class CountingDialog : public CTemplateDialog
{
public:
    using CTemplateDialog::CTemplateDialog;
    int oks = 0;
    int cancels = 0;

protected:
    void OnOK() override { ++oks; }
    void OnCancel() override
    {
        ++cancels;
        CTemplateDialog::OnCancel();
    }
};
} // namespace

class TemplateDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void tableChecksFindBrokenTables_data()
    {
        QTest::addColumn<int>("broken"); // which table below
        QTest::addColumn<QString>("problem");
        QTest::newRow("duplicate id") << 0 << "duplicate id 5";
        QTest::newRow("radio outside a run") << 1 << "radio 6 belongs to no run";
        QTest::newRow("run cut by another control") << 2 << "radio run 5 is not contiguous";
        QTest::newRow("run past the end") << 3 << "radio run 5 runs past the table";
        QTest::newRow("missing group") << 4 << "id 5 names missing group 9";
        QTest::newRow("required id missing") << 5 << "required id 3 is missing";
    }

    void tableChecksFindBrokenTables()
    {
        QFETCH(int, broken);
        QFETCH(QString, problem);
        static constexpr ControlSpec dup[] = {{.id = 5}, {.id = 5}};
        static constexpr ControlSpec loose[] = {{.id = 6, .kind = K::Radio}};
        static constexpr ControlSpec cut[] = {{.id = 5, .kind = K::Radio, .runLength = 2},
                                              {.id = 7, .kind = K::Edit},
                                              {.id = 6, .kind = K::Radio}};
        static constexpr ControlSpec past[] = {{.id = 5, .kind = K::Radio, .runLength = 2}};
        static constexpr ControlSpec group[] = {{.id = 5, .group = 9}};
        static constexpr int required[] = {3};
        const DialogTemplate tables[] = {dup, loose, cut, past, group, kSample};
        const auto problems = CheckDialogTemplate(
            tables[broken], broken == 5 ? std::span<const int>(required) : std::span<const int>());
        QVERIFY(!problems.empty());
        QCOMPARE(QString::fromStdString(problems.front()), problem);
        QVERIFY(CheckDialogTemplate(kSample).empty());
    }

    void buildsControlsWithIdsRadiosAndBuddies()
    {
        CountingDialog dialog(kSample, 0);
        QVERIFY(dialog.control<QLineEdit>(kEdit));
        QVERIFY(dialog.control<QCheckBox>(kCheck));
        QCOMPARE(dialog.control<QLineEdit>(kEdit)->objectName(), QStringLiteral("c102"));
        QCOMPARE(dialog.control<QLabel>(kLabel)->buddy(), dialog.controlWidget(kEdit));
        QVERIFY(!dialog.findControl<QLineEdit>(kMissing));
        QVERIFY(!dialog.findControl<QLineEdit>(kCheck)); // wrong kind gives null, not a bad cast

        QCOMPARE(dialog.radioValue(kRadioP), -1);
        dialog.setRadioValue(kRadioP, 'V');
        QVERIFY(dialog.control<QRadioButton>(kRadioV)->isChecked());
        QCOMPARE(dialog.radioValue(kRadioP), int('V'));
        dialog.control<QRadioButton>(kRadioG)->click();
        QCOMPARE(dialog.radioValue(kRadioP), int('G'));
        dialog.setRadioValue(kRadioP, 'D'); // no radio stands for it
        QCOMPARE(dialog.radioValue(kRadioP), -1);
    }

    // An id the dialog does not have, or a control of another kind, is a
    // slip of the code that asks: every lookup throws, as the binder does,
    // rather than leave a control that never loads or stores. The queries
    // answer "none", for what a dialog may or may not have.
    void lookupsOfAnUnknownIdFail()
    {
        CountingDialog dialog(kSample, 0);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dialog.control<QLineEdit>(kMissing));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dialog.control<QLineEdit>(kCheck));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dialog.controlWidget(kMissing));
        // A run is reached by its first radio only.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dialog.radioGroup(kRadioV));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dialog.radioValue(kMissing));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, dialog.setRadioValue(kEdit, 'P'));
        QVERIFY(dialog.radioValue(kRadioP) == -1); // the run itself untouched

        QVERIFY(dialog.hasControl(kEdit) && !dialog.hasControl(kMissing));
        QCOMPARE(dialog.findControlWidget(kEdit), dialog.controlWidget(kEdit));
        QVERIFY(!dialog.findControlWidget(kMissing));
        QCOMPARE(dialog.findRadioGroup(kRadioP), dialog.radioGroup(kRadioP));
        QVERIFY(!dialog.findRadioGroup(kRadioV));
    }

    // A run of radios as desktop users know it: Tab enters it at its
    // ticked radio, Shift+Tab too; Down and Right tick the next radio, Up
    // and Left the one before, round the run and past hidden and disabled
    // ones, as a click does. Once Tab landed on the run's first radio and
    // the arrows only moved the focus.
    void radioRunsAnswerTabAndTheArrows()
    {
        CountingDialog dialog(kSample, 0);
        dialog.setRadioValue(kRadioP, 'G');
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog, 30000));
        auto *p = dialog.control<QRadioButton>(kRadioP);
        auto *v = dialog.control<QRadioButton>(kRadioV);
        auto *g = dialog.control<QRadioButton>(kRadioG);
        auto *edit = dialog.control<QLineEdit>(kEdit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g);
        QTest::keyClick(g, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.controlWidget(kCheck));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), g);

        QSignalSpy clicks(dialog.radioGroup(kRadioP), &QButtonGroup::idClicked);
        const struct
        {
            Qt::Key key;
            QRadioButton *ticked;
        } steps[] = {{Qt::Key_Down, p}, // round the run
                     {Qt::Key_Right, v},
                     {Qt::Key_Up, p},
                     {Qt::Key_Left, g}};
        for (const auto &step : steps) {
            QTest::keyClick(QApplication::focusWidget(), step.key);
            QVERIFY(step.ticked->isChecked());
            QCOMPARE(QApplication::focusWidget(), step.ticked);
        }
        QCOMPARE(clicks.count(), 4);
        // Tab comes back to the radio the arrows ticked.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g);

        p->hide();
        QTest::keyClick(g, Qt::Key_Down);
        QVERIFY(v->isChecked());
        v->setEnabled(true);
        g->setEnabled(false);
        QTest::keyClick(v, Qt::Key_Down);
        QVERIFY(v->isChecked()); // nothing else to tick
    }

    // A window opens with the focus in its first entry, not on a radio
    // that stands before it: Space there would change the step.
    void opensInItsFirstEntryNotARadio()
    {
        static constexpr ControlSpec table[] = {
            {.id = kRadioP, .kind = K::Radio, .row = 0, .column = 0, .runLength = 2, .value = 0},
            {.id = kRadioV, .kind = K::Radio, .row = 0, .column = 1, .value = 1},
            {.id = kLabel, .kind = K::Label, .row = 1, .column = 0},
            {.id = kEdit, .kind = K::Edit, .row = 1, .column = 1},
            {.id = kOk, .kind = K::Button, .row = 2, .column = 0},
        };
        CountingDialog dialog(table, 0);
        dialog.setRadioValue(kRadioP, 1);
        dialog.show();
        QCOMPARE(dialog.focusWidget(), dialog.controlWidget(kEdit));
    }

    void buttonsOneAndTwoAndEscapeReachTheHandlers()
    {
        CountingDialog dialog(kSample, 0);
        dialog.show();
        dialog.control<QPushButton>(kOk)->click();
        QCOMPARE(dialog.oks, 1);
        QVERIFY(dialog.isVisible()); // OnOK decides whether to close
        dialog.control<QPushButton>(kCancel)->click();
        QCOMPARE(dialog.cancels, 1);
        QVERIFY(!dialog.isVisible());
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.cancels, 2);
    }
};

TESSEL_QTEST_MAIN(TemplateDialogTest)
#include "TemplateDialogTest.moc"
