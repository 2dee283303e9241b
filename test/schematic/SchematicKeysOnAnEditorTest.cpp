// The schematic's keys on an editor of their own: they ask what they change
// of the pane's editing interface, which a recording editor stands in for
// here, so that what each key asks is seen without a window: the winding a
// Ctrl+arrow moves and where to, the side a placement takes, the menu, and
// the word F2 says where it renames nothing; and nothing while the link is
// busy.
#include "SchematicKeys.h"

#include "AppContext.h"
#include "Fixture.h"
#include "QtTestMain.h"
#include "SchematicBuilder.h"
#include "SchematicEditor.h"
#include "StringIds.h"
#include "TestEnvironment.h"

#include <QKeyEvent>
#include <QStringList>
#include <QtTest>

namespace schematickeysonaneditortest {

// Records what the keys ask; each element stands in a row of its own, its
// side's elements one below the other in element order.
class RecordingEditor : public ISchematicEditor
{
public:
    explicit RecordingEditor(const std::string &schematic) { BuildSchematic(m_fixture, schematic); }

    const CFixture &Schematic() const override { return m_fixture; }
    int Selected() const override { return m_nSelected; }
    void Select(int element) override
    {
        m_nSelected = element;
        asked << QStringLiteral("select %1").arg(element);
    }
    int ElementCount() const override { return m_fixture.m_nHighestElement; }
    QRect ElementRect(int element) const override
    {
        if (element < 1 || element > ElementCount())
            return {};
        const bool right = m_fixture.GetElementSide(element) == 'R';
        return QRect(right ? 200 : 0, 50 * element, 100, 40);
    }
    bool IsPlacing() const override { return placing; }
    char PlacingSide() const override { return m_chSide; }
    void MovePlacement(char side) override
    {
        m_chSide = side;
        asked << QStringLiteral("placement %1").arg(QChar::fromLatin1(side));
    }
    void FinishPlacement() override { asked << QStringLiteral("place"); }
    void CancelPlacement() override { asked << QStringLiteral("cancel"); }
    void MoveWinding(int element, char side, int target) override
    {
        asked << QStringLiteral("move %1 %2 %3")
                     .arg(element)
                     .arg(QChar::fromLatin1(side))
                     .arg(target);
    }
    void PlaceDrawing() override {}
    void ScrollBy(int steps) override { asked << QStringLiteral("scroll %1").arg(steps); }
    void OpenContextMenu() override { asked << QStringLiteral("menu"); }
    void Say(int textId) override { asked << QStringLiteral("say %1").arg(textId); }

    bool placing = false;
    QStringList asked;

private:
    CFixture m_fixture;
    int m_nSelected = 0;
    char m_chSide = 'L';
};

// A key pressed in the pane with the editor's selection; what it asked.
QStringList press(RecordingEditor &editor,
                  int selected,
                  int key,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    CSchematicKeys keys(editor);
    if (selected >= 0)
        editor.Select(selected);
    editor.asked.clear();
    const QKeyEvent event(QEvent::KeyPress, key, modifiers);
    keys.KeyPress(event);
    return editor.asked;
}

// Three windings on the left, one on the right, a core on the right.
constexpr const char *kSchematic = "L:A,B;L:C,D;L:E,F;R:G,H;R:CORE1";

} // namespace schematickeysonaneditortest

using namespace schematickeysonaneditortest;

class SchematicKeysOnAnEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { testenv::ResetApp(); }
    void cleanup() { testenv::ResetApp(); }

    void eachKeyAsksTheEditorWhatItChanges_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("asked");
        const int ctrl = Qt::ControlModifier;
        // Ctrl and an arrow move the selected winding as a drop does: up
        // before the winding above it, down past the next one (to the end
        // where there is no further one), across to the foot of the other
        // side; toward its own side nothing, and a core not at all.
        QTest::newRow("Ctrl+Up") << 2 << int(Qt::Key_Up) << ctrl << QStringList{"move 2 L 1"};
        QTest::newRow("Ctrl+Down, past the last")
            << 2 << int(Qt::Key_Down) << ctrl << QStringList{"move 2 L 6"};
        QTest::newRow("Ctrl+Down, past the next")
            << 1 << int(Qt::Key_Down) << ctrl << QStringList{"move 1 L 3"};
        QTest::newRow("Ctrl+Right") << 2 << int(Qt::Key_Right) << ctrl << QStringList{"move 2 R 6"};
        QTest::newRow("Ctrl+Left on the left") << 2 << int(Qt::Key_Left) << ctrl << QStringList{};
        QTest::newRow("Ctrl+Up, the first") << 1 << int(Qt::Key_Up) << ctrl << QStringList{};
        QTest::newRow("Ctrl+Left, a core") << 5 << int(Qt::Key_Left) << ctrl << QStringList{};
        // The arrows select along a side and across; Esc selects none.
        QTest::newRow("Down") << 1 << int(Qt::Key_Down) << 0 << QStringList{"select 2"};
        QTest::newRow("Right") << 2 << int(Qt::Key_Right) << 0 << QStringList{"select 4"};
        QTest::newRow("End") << 1 << int(Qt::Key_End) << 0 << QStringList{"select 5"};
        QTest::newRow("Esc") << 3 << int(Qt::Key_Escape) << 0 << QStringList{"select 0"};
        QTest::newRow("Page Down") << 0 << int(Qt::Key_PageDown) << 0 << QStringList{"scroll 3"};
        QTest::newRow("Shift+F10")
            << 0 << int(Qt::Key_F10) << int(Qt::ShiftModifier) << QStringList{"menu"};
        // F2 where no rename answers it: the status bar says why.
        QTest::newRow("F2, nothing selected")
            << 0 << int(Qt::Key_F2) << 0
            << QStringList{QStringLiteral("say %1").arg(IDS_SCHEMATIC_NOTHING_TO_RENAME)};
        QTest::newRow("F2, a core")
            << 5 << int(Qt::Key_F2) << 0
            << QStringList{QStringLiteral("say %1").arg(IDS_SCHEMATIC_NAME_FIXED)};
    }
    void eachKeyAsksTheEditorWhatItChanges()
    {
        QFETCH(int, selected);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, asked);
        RecordingEditor editor(kSchematic);
        QCOMPARE(press(editor, selected, key, Qt::KeyboardModifiers(modifiers)), asked);
    }

    // While an element is placed: Left and Right choose its side, Up and
    // Down show it on the side it has, Enter places it and Esc gives it up;
    // the keys come before the menu's that answer them. The link busy,
    // nothing moves and nothing is placed.
    void aPlacementTakesItsSideByTheKeys()
    {
        RecordingEditor editor(kSchematic);
        CSchematicKeys keys(editor);
        QVERIFY(!keys.TakesBeforeShortcuts(Qt::Key_Return));
        editor.placing = true;
        QVERIFY(keys.TakesBeforeShortcuts(Qt::Key_Return));
        QCOMPARE(press(editor, -1, Qt::Key_Right), QStringList{"placement R"});
        QCOMPARE(press(editor, -1, Qt::Key_Down), QStringList{"placement R"});
        QCOMPARE(press(editor, -1, Qt::Key_Left), QStringList{"placement L"});
        QCOMPARE(press(editor, -1, Qt::Key_Return), QStringList{"place"});
        QCOMPARE(press(editor, -1, Qt::Key_Escape), QStringList{"cancel"});
        TheApp().m_bLinkBusy = true;
        QCOMPARE(press(editor, -1, Qt::Key_Right), QStringList{});
        QCOMPARE(press(editor, -1, Qt::Key_Return), QStringList{});
        editor.placing = false;
        QCOMPARE(press(editor, -1, Qt::Key_Down), QStringList{});
        QCOMPARE(press(editor, -1, Qt::Key_Up, Qt::ControlModifier), QStringList{});
    }
};

TESSEL_QTEST_MAIN(SchematicKeysOnAnEditorTest)
#include "SchematicKeysOnAnEditorTest.moc"
