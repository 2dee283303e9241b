// The window of an element's fixture pins: its lists as it opens, what OK
// hands back, and its keys and names in each language.
#include "PinWiringDialog.h"

#include "CommandIds.h"
#include "DialogText.h"
#include "Fixture.h"
#include "HelpContext.h"
#include "HelpPageTable.h"
#include "LanguagePack.h"
#include "QtTestMain.h"
#include "ReachChecks.h"
#include "SchematicBuilder.h"
#include "ScreenshotSupport.h"
#include "StringIds.h"
#include "TestEnvironment.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace pinwiringdialogtest {

QComboBox *pins(CPinWiringDialog &dialog, size_t row)
{
    return dialog.control<QComboBox>(dialog.PinListId(row));
}

QString labelText(CPinWiringDialog &dialog, int id)
{
    return reach::PlainText(dialog.control<QLabel>(id)->text());
}

} // namespace pinwiringdialogtest

using namespace pinwiringdialogtest;

class PinWiringDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(testenv::LoadEnglish()); }
    void cleanup() { CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, "English"); }

    void templateHoldsItsControls()
    {
        static constexpr int required[]
            = {CPinWiringDialog::kStartPinId, CPinWiringDialog::kFinishPinId, 1, 2};
        const auto problems = CheckDialogTemplate(CPinWiringDialog::Template(), required);
        QVERIFY2(problems.empty(), problems.empty() ? "" : problems.front().c_str());
    }

    // F1 opens the schematic pane's page where it says how to wire.
    void helpIsTheSchematicPagesWiring()
    {
        CFixture fixture;
        BuildSchematic(fixture, "L:A,B");
        CPinWiringDialog dialog(fixture, 1);
        const auto chain = CHelpContext::Chain(&dialog);
        QVERIFY(!chain.empty());
        QCOMPARE(CHelpPageTable::PageFor(chain.front().context),
                 std::string("schematic-pane.html#wiring"));
        QCOMPARE(CHelpPageTable::PageFor(ID_WIRE_TERMINALS),
                 std::string("schematic-pane.html#wiring"));
    }

    // A winding shows its start and finish, a core or a screen its one
    // terminal; each list stands on the terminal's pin and names the
    // terminals a pin holds already.
    void listsAsTheWindowOpens_data()
    {
        QTest::addColumn<QString>("schematic");
        QTest::addColumn<int>("element");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("shown");

        const QString transformer = "L:P1=1,P2=7;R:S1=7,S2;L:CORE1=9;R:SCRN1=21";
        QTest::newRow("a winding")
            << transformer << 1 << QStringList{"Start terminal P1:", "Finish terminal P2:"}
            << QList<int>{1, 7};
        QTest::newRow("a winding not wired")
            << transformer << 2 << QStringList{"Start terminal S1:", "Finish terminal S2:"}
            << QList<int>{7, 0};
        QTest::newRow("a core") << transformer << 3 << QStringList{"Terminal CORE1:"}
                                << QList<int>{9};
        // A pin the fixture does not have reads as none, as on the drawing.
        QTest::newRow("a screen on a pin out of range")
            << transformer << 4 << QStringList{"Terminal SCRN1:"} << QList<int>{0};
    }
    void listsAsTheWindowOpens()
    {
        QFETCH(QString, schematic);
        QFETCH(int, element);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, shown);
        CFixture fixture;
        BuildSchematic(fixture, schematic.toStdString());
        CPinWiringDialog dialog(fixture, element);
        dialog.show();
        const int labelIds[] = {CPinWiringDialog::kStartLabelId, CPinWiringDialog::kFinishLabelId};
        for (size_t row = 0; row < 2; ++row) {
            const bool there = row < size_t(labels.size());
            QCOMPARE(pins(dialog, row)->isVisible(), there);
            QCOMPARE(dialog.control<QLabel>(labelIds[row])->isVisible(), there);
            if (!there)
                continue;
            QCOMPARE(labelText(dialog, labelIds[row]), labels[int(row)]);
            QCOMPARE(pins(dialog, row)->count(), CFixture::kPinCount + 1);
            QCOMPARE(pins(dialog, row)->currentIndex(), shown[int(row)]);
        }
        QCOMPARE(pins(dialog, 0)->itemText(0), QStringLiteral("Not wired"));
        QCOMPARE(pins(dialog, 0)->itemText(2), QStringLiteral("Pin 2"));
        // Pin 7 holds P2 and S1: each list names the other terminals on it,
        // the other list's where it stands on the pin.
        const QString seven = pins(dialog, 0)->itemText(7);
        if (element == 1)
            QCOMPARE(seven, QStringLiteral("Pin 7 (S1, P2)"));
        else if (element == 2)
            QCOMPARE(seven, QStringLiteral("Pin 7 (P2)"));
        else
            QCOMPARE(seven, QStringLiteral("Pin 7 (P2, S1)"));
        // The focus starts in the first list.
        QCOMPARE(dialog.focusWidget(), pins(dialog, 0));
    }

    // OK hands back the terminals whose pins the user changed, and only
    // those: an out-of-range pin left alone stays as the file has it.
    void okHandsBackWhatChanged()
    {
        CFixture fixture;
        BuildSchematic(fixture, "L:A=21,B=2;R:C=5,D");
        CPinWiringDialog dialog(fixture, 1);
        dialog.show();
        pins(dialog, 1)->setCurrentIndex(5);
        // The first list now names B on pin 5, beside C.
        QCOMPARE(pins(dialog, 0)->itemText(5), QStringLiteral("Pin 5 (C, B)"));
        QTest::mouseClick(dialog.control<QPushButton>(1), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_arChosen, (std::vector<std::pair<std::string, int>>{{"B", 5}}));
        // Not wired is pin 0.
        CPinWiringDialog again(fixture, 1);
        again.show();
        pins(again, 1)->setCurrentIndex(0);
        pins(again, 0)->setCurrentIndex(3);
        QTest::mouseClick(again.control<QPushButton>(1), Qt::LeftButton);
        QCOMPARE(again.m_arChosen, (std::vector<std::pair<std::string, int>>{{"A", 3}, {"B", 0}}));
        // Cancel hands back nothing.
        CPinWiringDialog cancelled(fixture, 2);
        cancelled.show();
        pins(cancelled, 0)->setCurrentIndex(0);
        QTest::mouseClick(cancelled.control<QPushButton>(2), Qt::LeftButton);
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        QVERIFY(cancelled.m_arChosen.empty());
    }

    // By keys alone: Down in a list chooses the next pin, Enter is OK
    // wherever the keys are, Escape is Cancel.
    void enterTakesAndEscapeCancels()
    {
        CFixture fixture;
        BuildSchematic(fixture, "L:A=1,B=2");
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            CPinWiringDialog dialog(fixture, 1);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&dialog, 30000));
            QCOMPARE(QApplication::focusWidget(), pins(dialog, 0));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), pins(dialog, 1));
            QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY(!dialog.isVisible());
            const bool ok = key == Qt::Key_Return;
            QCOMPARE(dialog.result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
            using Chosen = std::vector<std::pair<std::string, int>>;
            const Chosen chosen = ok ? Chosen{{"A", 2}} : Chosen{};
            QCOMPARE(dialog.m_arChosen, chosen);
        }
    }

    // A pin number typed in a list chooses that pin in every language, as a
    // desktop list searches: "1" then "7" in quick succession pin 17, "1"
    // alone pin 1 (never pin 10), the same digit twice the pin it makes
    // twice; a letter still finds an entry by its words. In the list as it
    // stands and in the list dropped open, which Enter takes.
    void aTypedPinNumberChoosesThatPin_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("schematic");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<int>("chosen");
        for (const char *language : {"English", "German", "Italian"}) {
            QTest::addRow("%s, 5", language) << language << "L:A,B"
                                             << "5" << false << 5;
            QTest::addRow("%s, 1 and 7", language) << language << "L:A,B"
                                                   << "17" << false << 17;
            QTest::addRow("%s, 2 and 0", language) << language << "L:A,B"
                                                   << "20" << false << 20;
            QTest::addRow("%s, 1 from pin 5", language) << language << "L:A=5,B"
                                                        << "1" << false << 1;
            QTest::addRow("%s, 1 twice", language) << language << "L:A,B"
                                                   << "11" << false << 11;
            QTest::addRow("%s, a letter", language) << language << "L:A=5,B"
                                                    << "n" << false << 0;
            QTest::addRow("%s, 1 and 2 dropped open", language) << language << "L:A,B"
                                                                << "12" << true << 12;
        }
    }
    void aTypedPinNumberChoosesThatPin()
    {
        QFETCH(QString, language);
        QFETCH(QString, schematic);
        QFETCH(QString, typed);
        QFETCH(bool, dropped);
        QFETCH(int, chosen);
        QVERIFY(
            CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language.toStdString()));
        // The keys of a row are one search however slowly a loaded machine
        // delivers them.
        const int interval = QApplication::keyboardInputInterval();
        QApplication::setKeyboardInputInterval(60000);
        CFixture fixture;
        BuildSchematic(fixture, schematic.toStdString());
        CPinWiringDialog dialog(fixture, 1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog, 30000));
        QComboBox *list = pins(dialog, 0);
        QCOMPARE(QApplication::focusWidget(), list);
        QSignalSpy changed(list, &QComboBox::currentIndexChanged);
        if (dropped) {
            QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(QTest::qWaitForWindowExposed(list->view()->window(), 30000));
            QTest::keyClicks(list->view(), typed);
            QCOMPARE(list->view()->currentIndex().row(), chosen);
            QTest::keyClick(list->view(), Qt::Key_Return);
        } else {
            QTest::keyClicks(list, typed);
        }
        while (list->currentIndex() != chosen && changed.wait(30000)) {
        }
        QApplication::setKeyboardInputInterval(interval);
        QCOMPARE(list->currentIndex(), chosen);
        QVERIFY(dialog.isVisible());
        if (dropped)
            QVERIFY(!list->view()->isVisible());
    }

    // In each language: every control named, the keys unique with OK and
    // Cancel on their pack keys, and every text whole.
    void keysAndNamesInEachLanguage()
    {
        CFixture fixture;
        BuildSchematic(fixture, "L:PRI1=1,PRI2=2;L:SCRN1");
        for (const char *language : {"English", "German", "Italian"}) {
            QVERIFY(CLanguagePack::Current().LoadFromFolder(TESSEL_LANGUAGES_DIR, language));
            for (int element : {1, 2}) {
                CPinWiringDialog dialog(fixture, element);
                dialog.show();
                QVERIFY(QTest::qWaitForWindowExposed(&dialog, 30000));
                QStringList problems = reachcheck::KeyProblems(&dialog)
                                       + reachcheck::NameProblems(&dialog)
                                       + reachcheck::FitProblems(&dialog);
                QCOMPARE(reach::AccessKey(dialog.control<QPushButton>(1)->text()),
                         reach::AccessKey(dialogtext::packText(IDS_SCHEMATIC_OK)));
                QCOMPARE(reach::AccessKey(dialog.control<QPushButton>(2)->text()),
                         reach::AccessKey(dialogtext::packText(IDS_SCHEMATIC_CANCEL)));
                QVERIFY2(problems.isEmpty(),
                         qPrintable(QString(language) + "\n" + problems.join('\n')));
                const QString suffix = QString(language) == "English"  ? "en"
                                       : QString(language) == "German" ? "de"
                                                                       : "it";
                if (element == 1)
                    SaveScreenshot(dialog, "schematic-fixture-pins-" + suffix + ".png");
            }
        }
    }
};

TESSEL_QTEST_MAIN(PinWiringDialogTest)
#include "PinWiringDialogTest.moc"
