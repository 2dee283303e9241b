// Dialogs built from template tables.
#include "TemplateDialog.h"
#include "DialogTemplate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {
using K = ControlKind;
// Group 100 holds a label and an edit on row 0 and a run of three radios. The run's first entry,
// 110, carries runLength 3, and each radio stores the value the run reports when it is checked.
// The check box sits outside the group, and ids 1 and 2 are the buttons routed to OnOK and
// OnCancel.
constexpr ControlSpec kSample[] = {
    {.id = 100, .kind = K::Group, .row = 0, .column = 0},
    {.id = 101, .kind = K::Label, .group = 100, .row = 0, .column = 0},
    {.id = 102, .kind = K::Edit, .group = 100, .row = 0, .column = 1},
    {.id = 110,
     .kind = K::Radio,
     .group = 100,
     .row = 1,
     .column = 0,
     .runLength = 3,
     .value = 'P'},
    {.id = 111, .kind = K::Radio, .group = 100, .row = 1, .column = 1, .value = 'V'},
    {.id = 112, .kind = K::Radio, .group = 100, .row = 1, .column = 2, .value = 'G'},
    {.id = 120, .kind = K::Check, .row = 1, .column = 0},
    {.id = 1, .kind = K::Button, .row = 2, .column = 0},
    {.id = 2, .kind = K::Button, .row = 2, .column = 1},
};

// Counts handler calls. OnOK does not chain to the base, so the dialog stays shown; OnCancel does
// chain, and the dialog hides.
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
    // The integer indexes the tables array in the test slot, so row order and array order must
    // agree.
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
        // Each table breaks one rule: a repeated id, a radio with no run start, a run of two cut
        // by an edit, a run of two with one entry, and a group id not in the table.
        static constexpr ControlSpec dup[] = {{.id = 5}, {.id = 5}};
        static constexpr ControlSpec loose[] = {{.id = 6, .kind = K::Radio}};
        static constexpr ControlSpec cut[] = {{.id = 5, .kind = K::Radio, .runLength = 2},
                                              {.id = 7, .kind = K::Edit},
                                              {.id = 6, .kind = K::Radio}};
        static constexpr ControlSpec past[] = {{.id = 5, .kind = K::Radio, .runLength = 2}};
        static constexpr ControlSpec group[] = {{.id = 5, .group = 9}};
        // Only row 5 passes this list. With it, kSample fails because it has no id 3.
        static constexpr int required[] = {3};
        const DialogTemplate tables[] = {dup, loose, cut, past, group, kSample};
        const auto problems = CheckDialogTemplate(
            tables[broken], broken == 5 ? std::span<const int>(required) : std::span<const int>());
        QVERIFY(!problems.empty());
        // Only the first problem reported is compared.
        QCOMPARE(QString::fromStdString(problems.front()), problem);
        // With no required ids, kSample yields no problems.
        QVERIFY(CheckDialogTemplate(kSample).empty());
    }

    void buildsControlsWithIdsRadiosAndBuddies()
    {
        CountingDialog dialog(kSample, 0);
        QVERIFY(dialog.control<QLineEdit>(102));
        QVERIFY(dialog.control<QCheckBox>(120));
        // Built widgets are named "c" followed by their id.
        QCOMPARE(dialog.control<QLineEdit>(102)->objectName(), QStringLiteral("c102"));
        // The label in front of the edit on the same row becomes its buddy.
        QCOMPARE(dialog.control<QLabel>(101)->buddy(), dialog.controlWidget(102));
        QVERIFY(!dialog.control<QLineEdit>(999));
        QVERIFY(!dialog.control<QLineEdit>(120)); // wrong kind gives null, not a bad cast

        // The run's value is read through its first id, 110, and gives -1 while no radio is
        // checked.
        QCOMPARE(dialog.radioValue(110), -1);
        dialog.setRadioValue(110, 'V');
        QVERIFY(dialog.control<QRadioButton>(111)->isChecked());
        QCOMPARE(dialog.radioValue(110), int('V'));
        // A click on 112 is reported the same way as a value set through setRadioValue.
        dialog.control<QRadioButton>(112)->click();
        QCOMPARE(dialog.radioValue(110), int('G'));
        dialog.setRadioValue(110, 'D'); // no radio stands for it
        QCOMPARE(dialog.radioValue(110), -1);
    }

    void buttonsOneAndTwoAndEscapeReachTheHandlers()
    {
        CountingDialog dialog(kSample, 0);
        dialog.show();
        dialog.control<QPushButton>(1)->click();
        QCOMPARE(dialog.oks, 1);
        QVERIFY(dialog.isVisible()); // OnOK decides whether to close
        dialog.control<QPushButton>(2)->click();
        QCOMPARE(dialog.cancels, 1);
        // The base OnCancel hides the dialog.
        QVERIFY(!dialog.isVisible());
        dialog.show();
        // Escape also reaches OnCancel, raising the count to 2.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.cancels, 2);
    }
};

QTEST_MAIN(TemplateDialogTest)
#include "TemplateDialogTest.moc"
