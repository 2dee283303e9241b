#pragma once

#include "SchematicEditor.h"
#include "SchematicKeys.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class CFixture;
class CFixtureDisplay;
class Document;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

// The schematic pane: the 20 fixture pins, the schematic and the pin leads,
// edited with the mouse and the keyboard.
//
// A click selects an element, a double click asks the view to give a winding
// new terminal names; a winding is dragged to another slot or to the other
// side, with a marker where it will land; a right-button drag from a terminal to a pin
// (or back) lays a wire, and one from a wired terminal or pin picks the wire
// up. After an add command the next click places the new winding, core or
// screen. Every change goes into the document's schematic, is laid out again,
// marks the document modified and asks the document's views to update.
//
// By keys (CSchematicKeys): the arrow keys select, Up and Down along a side
// and Left and Right across (Home and End the first and last element, Esc
// none), and with Ctrl they move the selected winding as a drag does; after
// an add command Left and Right choose the side of the new element, Enter
// places it and Esc gives it up. The pane's menu (the Menu key, Shift+F10)
// is the schematic menu of the main window, whose commands also answer their
// keys here (SetContextMenu): the commands a key reaches are the menu's,
// under the same rules. The hint above the drawing names the keys, and an
// empty schematic's hint how to begin it.
//
// While the link is busy the mouse and the keys change nothing: no selection,
// no drag, no wire, no placement (the busy rule).
//
// Everything the pane shows while the mouse works (selection frame, drag
// outline, drop marker, rubber band, the element being placed) and the frame
// that shows the keyboard's focus are state that paintEvent draws.
class CSchematicEditDialog : public QWidget, public ISchematicEditor
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 104;
    static constexpr int kShowProgramButtonId = 1410;
    static constexpr int kHintId = 1409;
    static constexpr int kBackground = 0xC0C0C0;

    // The pane over `doc`'s schematic, drawn by `display` (both not owned;
    // the display is the one the view shares with its program pane).
    CSchematicEditDialog(Document &doc, CFixtureDisplay &display, QWidget *parent = nullptr);
    ~CSchematicEditDialog() override;

    // The next left click places a new winding (the argument is not used),
    // core or screen on the side of the click; or Enter, on the side the
    // arrow keys chose. The pane takes the keyboard's focus.
    void ArmAddWinding(int);
    void ArmAddCore();
    void ArmAddScreen();
    bool IsPlacing() const override { return m_bPlaceWinding || m_bPlaceCore || m_bPlaceScreen; }

    // The winding entry over this pane: asks for the two names of a new
    // winding on `side` (or new names for winding `element`) and writes them
    // into the model through the display. True when the model changed, false
    // when the dialog was cancelled.
    bool AddWinding(char side);
    bool EditWinding(int element);
    // The fixture pins of element `element`'s terminals, asked for in the
    // pin window; true when a pin changed.
    bool WireTerminals(int element);

    // The menu the Menu key and Shift+F10 open over the pane (not owned);
    // the shortcuts of its commands answer while the keys are in the pane.
    void SetContextMenu(QMenu *menu);

    // Gives every CTY test one terminal pair per winding, in element order.
    void UpdateCTYTests();
    // Repaints the whole pane at once.
    void Refresh();
    // Places the pins and the schematic's origin for the pane's size and
    // scroll position (paintEvent and every mouse event do it first).
    void PlaceDrawing() override;

    // The side the element being placed takes ('L' or 'R').
    char PlacingSide() const override { return m_chSide; }
    // Where the element being placed is drawn, in pane coordinates.
    QRect GhostRect() const;
    // Element `element` in pane coordinates; empty when it has no picture.
    QRect ElementRect(int element) const override;
    // Selects `element` (0: none), shows it and tells a screen reader.
    void Select(int element) override;
    int Selected() const override { return m_nSelected; }
    // The elements a screen reader lists, 1 to ElementCount(), each as
    // Describe says it.
    int ElementCount() const override;
    QString ElementText(int element) const;

    // The rest of what the keys ask (ISchematicEditor).
    const CFixture &Schematic() const override { return fixture(); }
    void MovePlacement(char side) override;
    void FinishPlacement() override { placeElement(m_chSide); }
    void CancelPlacement() override { endPlacement(); }
    void MoveWinding(int element, char side, int target) override;
    void ScrollBy(int steps) override;
    // The menu beside the selected element (the pane's middle with none).
    void OpenContextMenu() override;
    // Text `textId` in the status bar, until the selection changes.
    void Say(int textId) override;

    int ScrollPos() const { return m_nScrollPos; }
    int ScrollMax() const { return m_nScrollMax; }
    // The drawing area: the pane without its scroll bar.
    QRect DrawingRect() const;

    int m_nSelected = 0;    // selected element, 0 for none
    int m_nDragElement = 0; // element taken by the last left press on an element

signals:
    // Button 1410: the view shows the program pane.
    void showProgramPane();
    // A double click on an element, now selected: the view's edit-winding
    // command renames it.
    void editWinding();
    // The selected element changed: what the commands may do follows.
    void selectionChanged();
    // A word for the status bar (empty: the pane has none to say any more).
    void statusMessage(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

public:
    // The schematic as a screen reader reads it: each winding, core and
    // screen with its terminals and the pins they are wired to, one line
    // each (DescribeElement).
    static std::string Describe(const CFixture &fixture);
    static std::string DescribeElement(const CFixture &fixture, int element);

private:
    // Emits selectionChanged when the selection differs from `before`.
    void selectionFollows(int before);
    CFixture &fixture() const;
    // The hint, shortened to the room beside the button (all of it in the tip).
    void fitHint();
    void changed();
    void armPlacement(bool &flag, int ghostLeft, int ghostRight);
    void endPlacement();
    void placeElement(char side);
    // Scrolls so that `placed` (pane coordinates) stands in the drawing area.
    void scrollToShow(const QRect &placed);
    void setHint(int textId);
    // The hint while nothing is being placed: the keys, or for an empty
    // schematic how to begin it.
    void showRestingHint();
    void startDrag(const QPoint &point);
    void dragTo(const QPoint &point);
    void updateDropMarker(const QPoint &point);
    void drop();
    // Moves winding `element` to `side`, before its winding `target` (past
    // the last where none is), under the rules of a drop; it stays selected.
    void relocate(int element, char side, int target);
    // The model's move, and its refusal told.
    bool moveWinding(int element, char side, int target, int &landed);
    void startLink(const QPoint &point);
    void finishLink(const QPoint &point);
    void autoScroll(const QPoint &point);
    void updateScrollRange();
    int originTop() const;
    std::vector<int> pins() const;

    Document &m_doc;
    CFixtureDisplay &m_display;
    QLabel *m_pHint;
    QString m_strHint;
    bool m_bSaid = false; // the status bar shows the pane's word
    QMenu *m_pContextMenu = nullptr;
    QPushButton *m_pShowProgram;
    QScrollBar *m_pScrollBar;

    int m_nScrollPos = 0;
    int m_nScrollMin = 0;
    int m_nScrollMax = 0;
    int m_nPreviousScrollMax = 0;
    int m_nScrollStep = 0;  // pixels per scroll position
    int m_nRangeHeight = 0; // schematic height the scroll range was computed for
    int m_nButtonHeight = 0;

    bool m_bPlaceWinding = false;
    bool m_bPlaceCore = false;
    bool m_bPlaceScreen = false;
    int m_nGhostBmpL = 0;
    int m_nGhostBmpR = 0;
    QRect m_rcGhost;
    char m_chSide = 'L';
    // The element being placed stands where the keys put it, at the foot of
    // its side, not under the pointer.
    bool m_bGhostByKeys = false;

    bool m_bDragArmed = false;
    bool m_bDragMoved = false;
    std::vector<int> m_leftSlots; // middle y (unscrolled) of every winding by side
    std::vector<int> m_rightSlots;
    int m_nMarkerY = 0; // unscrolled
    int m_nMarkerSlot = 0;
    char m_chMarkerSide = 0;

    bool m_bLinking = false;
    bool m_bFromPin = false;
    bool m_bFromTerminal = false;
    std::string m_strLinkName;
    int m_nLinkPin = 0;
    QPoint m_ptStart;
    QPoint m_ptLast;
    std::vector<int> m_pinsBeforeLink;

    QPoint m_ptMouse;

    CSchematicKeys m_keys{*this};
};
