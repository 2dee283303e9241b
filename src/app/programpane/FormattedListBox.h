#pragma once

#include "TestStartEndList.h"

#include <QListWidget>

#include <string>
#include <string_view>

// A listing box: the multi-line listing texts of one test list, each closed
// by a separator line. A click anywhere in a test selects all its lines, so
// the box works as a list of tests although it holds text lines.
class CFormattedListBox : public QListWidget
{
    Q_OBJECT

public:
    // Characters in the separator line that closes each test.
    static constexpr int kSeparatorLength = 166;

    explicit CFormattedListBox(QWidget *parent = nullptr);

    // Appends one test: every piece of `text` (8-bit) ended by a line feed
    // becomes a line; a piece after the last line feed is not shown.
    void AddTestText(const std::string &text);
    // Removes every line, range and keyword.
    void ClearTests();

    int TestIndexOfLine(int line);
    int GetTestCount() const { return m_ranges.GetTestCount(); }
    // Selects the lines of the located test alone and puts the caret on
    // m_nCaretLine, scrolled into view with the test's first line.
    void SelectTestLines();
    // After a refill: selects the remembered test again, with the caret on
    // its separator; the first test when it no longer exists.
    void Reselect();
    // The caret moved (click or key): its test becomes the selected one.
    void OnSelChange();

    // The line under the caret; -1 when there is none.
    int CaretLine() const { return currentRow(); }

    // What the box shows, and a screen reader reads, while it holds no
    // test: where the keys lead on from an empty list.
    void SetEmptyText(const QString &text);
    const QString &EmptyText() const { return m_strEmpty; }

    const CTestStartEndList &Ranges() const { return m_ranges; }
    CTestStartEndList &Ranges() { return m_ranges; }

    int m_nSelectedTest = 0;
    int m_nCaretLine = 0;

    // A listing line as the box shows it: tabs expanded to the box's two tab
    // stops (then every eight characters), in the fixed-pitch font.
    static std::string ExpandTabs(std::string_view line);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Up and Down move from step to step, Home and End to the first and the
    // last step, the caret on the step's separator; the other moves go line
    // by line and select the step they land in.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    // The caret's line remembered and its test's lines selected whole.
    void selectCaretTest();

    // Tells a screen reader the empty text while the box holds no test.
    void describeEmpty();

    CTestStartEndList m_ranges;
    bool m_bSelecting = false;
    QString m_strEmpty;
};
