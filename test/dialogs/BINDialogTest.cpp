// Keywords: BIN
// The BIN parameter dialog on programs of the fixture document.
#include "BINDialog.h"
#include "BINTestObject.h"
#include "DialogFactory.h"
#include "DialogHarness.h"
#include "Document.h"
#include "QtTestMain.h"

#include <QAccessible>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

namespace bindialogtest {
constexpr int kList = CBINDialog::kList;
constexpr int kBin1 = CBINDialog::kFirstBin;

// Adds steps of these keywords to the program's listing list.
void addSteps(Document &doc, const QStringList &keywords)
{
    for (const QString &keyword : keywords) {
        auto step = CTestContainer::CreateTestObject(keyword.toStdString());
        step->m_strKeyword = keyword.toStdString();
        doc.m_TestContainer.AddTest(std::move(step), 0);
    }
}

// The rows as the list shows them: "step|keyword|bin".
QStringList rows(DialogHarness &h)
{
    QStringList out;
    auto *box = h.Control<QListWidget>(kList);
    for (int i = 0; i < box->count(); ++i)
        out << box->item(i)->data(Qt::AccessibleTextRole).toString();
    return out;
}

int currentRow(DialogHarness &h)
{
    return h.Control<QListWidget>(kList)->currentRow();
}

// Opens the dialog on a BIN step that the program holds at its end, with
// the bins and test names the loader gives it.
bool openExisting(DialogHarness &h, const std::string &line)
{
    auto bin = std::make_unique<CBINTestObject>();
    if (!bin->ReadLine(line))
        return false;
    const CTestContainer &tests = h.doc->m_TestContainer;
    for (int i = 0; i < tests.GetCount(0); ++i)
        bin->m_arTestNames.push_back(tests.GetTest(i, 0)->m_strKeyword);
    auto copy = std::make_unique<CBINTestObject>(*bin);
    h.doc->m_TestContainer.AddTest(std::move(copy), 0);
    h.step = std::move(bin);
    h.dialog = CDialogFactory::Create("BIN");
    if (!h.dialog->Open(h.doc.get(), h.step.get()))
        return false;
    h.dialog->show();
    return true;
}
} // namespace bindialogtest

class BINDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { DialogHarness::RestoreEnglish(); }

    void newStepListsEveryStepAndMovesOn()
    {
        using namespace bindialogtest;
        DialogHarness h;
        addSteps(*h.doc, {"LS", "OUT", "C", "TRIM", "R"});
        QVERIFY(h.Open("BIN"));
        QCOMPARE(
            rows(h),
            QStringList({"Test 1|LS|", "Test 2|OUT|", "Test 3|C|", "Test 4|TRIM|", "Test 5|R|"}));
        QCOMPARE(currentRow(h), 0);
        QVERIFY(!h.OkEnabled());
        h.Snap("BIN", "new");
        // A bin moves past OUT to the next row that takes one.
        h.Click(kBin1 + 1);
        QCOMPARE(rows(h)[0], QStringLiteral("Test 1|LS|BIN 2"));
        QCOMPARE(currentRow(h), 2);
        h.Click(kBin1);
        QCOMPARE(currentRow(h), 4);
        QVERIFY(!h.OkEnabled());
        // On the last row the selection stays there; OUT and TRIM need no bin.
        h.Click(kBin1 + 8);
        QCOMPARE(currentRow(h), 4);
        QVERIFY(h.OkEnabled());
        // OUT and TRIM rows take no bin.
        h.Control<QListWidget>(kList)->setCurrentRow(1);
        QVERIFY(!h.Control<QWidget>(kBin1)->isEnabled());
        h.Control<QListWidget>(kList)->setCurrentRow(2);
        QVERIFY(h.Control<QWidget>(kBin1)->isEnabled());
        QVERIFY(h.IsChecked(kBin1));
        h.Snap("BIN", "filled");
        QVERIFY(h.PressOk());
        QCOMPARE(h.StepLine(), std::string("BIN, X, 2, , 1, , 9, E, **********"));
    }

    // "none, none, 2": only the third step takes a bin.
    void programOfOutAndTrimFirst()
    {
        using namespace bindialogtest;
        DialogHarness h;
        addSteps(*h.doc, {"TRIM", "OUT", "LS"});
        QVERIFY(openExisting(h, "BIN, X, , , 2, E, **********"));
        QCOMPARE(rows(h), QStringList({"Test 1|TRIM|", "Test 2|OUT|", "Test 3|LS|BIN 2"}));
        QVERIFY(h.OkEnabled());
        QVERIFY(!h.Control<QWidget>(kBin1)->isEnabled());
        h.Snap("BIN", "existing");
        const std::string before = h.StepLine();
        h.Control<QListWidget>(kList)->setCurrentRow(2);
        h.Click(kBin1 + 4);
        QCOMPARE(rows(h)[2], QStringLiteral("Test 3|LS|BIN 5"));
        QVERIFY(h.PressCancel());
        QCOMPARE(h.StepLine(), before);
    }

    // Saved rows whose count no longer matches the program open unchanged.
    void savedRowsOfAnotherLengthOpenAsSaved()
    {
        DialogHarness h;
        bindialogtest::addSteps(*h.doc, {"LS", "C", "R"});
        auto step = std::make_unique<CBINTestObject>();
        QVERIFY(step->ReadLine("BIN, X, 3, 4, E, **********"));
        step->m_arTestNames = {"LS", "D"};
        h.step = std::move(step);
        h.dialog = CDialogFactory::Create("BIN");
        QVERIFY(h.dialog->Open(h.doc.get(), h.step.get()));
        QCOMPARE(bindialogtest::rows(h), QStringList({"Test 1|LS|BIN 3", "Test 2|D|BIN 4"}));
    }

    // By keys, in every language: a digit typed in the list or on a bin
    // gives that bin and moves on, as a click does; the arrows only move
    // among the bins, and Space gives the one they stand on. A row that
    // takes no bin takes no digit either.
    void binsByKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("English") << "English"
                                 << "keys";
        QTest::newRow("German") << "German"
                                << "keys-de";
        QTest::newRow("Italian") << "Italian"
                                 << "keys-it";
    }
    void binsByKeys()
    {
        using namespace bindialogtest;
        QFETCH(QString, language);
        QFETCH(QString, suffix);
        DialogHarness h;
        QVERIFY(h.UseLanguage(language));
        addSteps(*h.doc, {"LS", "OUT", "C", "R", "D"});
        QVERIFY(h.Open("BIN"));
        auto &bins = static_cast<CBINDialog &>(*h.dialog);
        auto *box = h.Control<QListWidget>(kList);
        const auto radio = [&h](int bin) { return h.Control<QRadioButton>(kBin1 + bin - 1); };

        // Typed in the list: bin 2 for LS, past OUT; the keypad's 7 for C.
        QTest::keyClick(box, Qt::Key_2);
        QCOMPARE(bins.Bins()[0], std::string("1"));
        QCOMPARE(currentRow(h), 2);
        QTest::keyClick(box, Qt::Key_7, Qt::KeypadModifier);
        QCOMPARE(bins.Bins()[2], std::string("6"));
        QCOMPARE(currentRow(h), 3);

        // The arrows from bin 1: Right, Right and Down reach bin 4 and give
        // none; Left from bin 1 goes round to bin 9.
        radio(1)->setFocus();
        QTest::keyClick(radio(1), Qt::Key_Right);
        QCOMPARE(h.dialog->focusWidget(), radio(2));
        QTest::keyClick(radio(2), Qt::Key_Right);
        QTest::keyClick(radio(3), Qt::Key_Down);
        QCOMPARE(h.dialog->focusWidget(), radio(4));
        QCOMPARE(bins.Bins()[3], std::string("-1"));
        QCOMPARE(currentRow(h), 3);
        QVERIFY(!radio(4)->isChecked());
        // Space gives the bin the cursor stands on, and moves on.
        QTest::keyClick(radio(4), Qt::Key_Space);
        QCOMPARE(bins.Bins()[3], std::string("3"));
        QCOMPARE(currentRow(h), 4);
        // From a ticked bin (the row shown again) the arrows still give none.
        box->setCurrentRow(3);
        QVERIFY(radio(4)->isChecked());
        radio(4)->setFocus();
        QTest::keyClick(radio(4), Qt::Key_Up);
        QTest::keyClick(radio(3), Qt::Key_Left);
        QTest::keyClick(radio(2), Qt::Key_Left);
        QTest::keyClick(radio(1), Qt::Key_Left);
        QCOMPARE(h.dialog->focusWidget(), radio(9));
        QCOMPARE(bins.Bins()[3], std::string("3"));
        QCOMPARE(currentRow(h), 3);
        // A digit typed on a bin gives its own bin, not the focused one.
        QTest::keyClick(radio(9), Qt::Key_5);
        QCOMPARE(bins.Bins()[3], std::string("4"));
        QCOMPARE(currentRow(h), 4);
        QVERIFY(!h.OkEnabled());
        // OUT takes no bin, by digit or otherwise; 0 is no bin.
        box->setCurrentRow(1);
        QTest::keyClick(box, Qt::Key_3);
        QTest::keyClick(h.Control<QWidget>(2), Qt::Key_0);
        QCOMPARE(bins.Bins()[1], std::string("-1"));
        QCOMPARE(currentRow(h), 1);
        // The last one typed on the Cancel button, which the digit passes by.
        box->setCurrentRow(4);
        QTest::keyClick(h.Control<QWidget>(2), Qt::Key_9);
        QCOMPARE(bins.Bins()[4], std::string("8"));
        QVERIFY(h.OkEnabled());
        h.Snap("BIN", suffix);
        QVERIFY(h.PressOk());
        QCOMPARE(QString::fromStdString(h.StepLine()),
                 QStringLiteral("BIN, X, 2, , 7, 5, 9, E, **********"));
    }

    // A screen reader's or a voice control's tick or press of a bin gives
    // the bin and moves on, as a click does; a bin of a row that takes none
    // offers neither.
    void anAssistiveToolGivesTheBin()
    {
        using namespace bindialogtest;
        DialogHarness h;
        addSteps(*h.doc, {"LS", "C", "OUT", "R"});
        QVERIFY(h.Open("BIN"));
        auto &bins = static_cast<CBINDialog &>(*h.dialog);
        const auto act = [&h](int bin, const QString &action) {
            QAccessibleInterface *iface
                = QAccessible::queryAccessibleInterface(h.Control<QRadioButton>(kBin1 + bin - 1));
            QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
            // Press is done as a tool does it, though a tick offers toggle.
            if (!actions
                || !actions->actionNames().contains(QAccessibleActionInterface::toggleAction()))
                return false;
            actions->doAction(action);
            QCoreApplication::processEvents();
            return true;
        };
        QVERIFY(act(4, QAccessibleActionInterface::toggleAction()));
        QCOMPARE(bins.Bins()[0], std::string("3"));
        QCOMPARE(currentRow(h), 1);
        QVERIFY(act(6, QAccessibleActionInterface::pressAction()));
        QCOMPARE(bins.Bins()[1], std::string("5"));
        QCOMPARE(currentRow(h), 3);
        h.Control<QListWidget>(kList)->setCurrentRow(2);
        QVERIFY(!act(2, QAccessibleActionInterface::toggleAction()));
        QCOMPARE(bins.Bins()[2], std::string("-1"));
        QCOMPARE(currentRow(h), 2);
    }

    void programWithoutStepsOrOnlyItsBin_data()
    {
        QTest::addColumn<QStringList>("program");
        QTest::newRow("empty") << QStringList{};
        QTest::newRow("lone BIN") << QStringList{"BIN"};
    }
    void programWithoutStepsOrOnlyItsBin()
    {
        using namespace bindialogtest;
        QFETCH(QStringList, program);
        DialogHarness h;
        addSteps(*h.doc, program);
        QVERIFY(h.Open("BIN"));
        QVERIFY(rows(h).isEmpty());
        QVERIFY(!h.OkEnabled());
        QVERIFY(!h.Control<QWidget>(kBin1)->isEnabled());
        h.Click(kBin1);
        QVERIFY(!h.PressOk());
        h.Snap("BIN", program.isEmpty() ? "empty" : "lone");
        QVERIFY(h.PressCancel());
    }
};

TESSEL_QTEST_MAIN(BINDialogTest)
#include "BINDialogTest.moc"
