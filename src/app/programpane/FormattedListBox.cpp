#include "FormattedListBox.h"

#include "DialogText.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace formattedlistbox {
// The box's tab stops in characters of its fixed-pitch font (25 and 165
// dialog units); further tabs go to the next multiple of eight.
constexpr size_t kFirstTabStop = 6;
constexpr size_t kSecondTabStop = 41;
constexpr size_t kLaterTabStops = 8;

QString lineText(std::string_view line)
{
    return dialogtext::fromAnsi(CFormattedListBox::ExpandTabs(line));
}
} // namespace formattedlistbox

CFormattedListBox::CFormattedListBox(QWidget *parent)
    : QListWidget(parent)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("Courier New"), font.family()});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    setFont(font);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every line has the size of the last one, a separator as wide as any
    // listing line; this keeps a listing of ten thousand lines quick to fill
    // and to scroll.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListWidget::currentRowChanged, this, [this] { OnSelChange(); });
}

std::string CFormattedListBox::ExpandTabs(std::string_view line)
{
    std::string out;
    out.reserve(line.size() + 32);
    for (char c : line) {
        if (c != '\t') {
            out += c;
            continue;
        }
        size_t stop;
        if (out.size() < formattedlistbox::kFirstTabStop)
            stop = formattedlistbox::kFirstTabStop;
        else if (out.size() < formattedlistbox::kSecondTabStop)
            stop = formattedlistbox::kSecondTabStop;
        else
            stop = (out.size() / formattedlistbox::kLaterTabStops + 1)
                   * formattedlistbox::kLaterTabStops;
        out.append(stop - out.size(), ' ');
    }
    return out;
}

void CFormattedListBox::AddTestText(const std::string &text)
{
    QStringList lines;
    size_t start = 0;
    for (size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
        std::string_view piece(text.data() + start, lf - start);
        if (!piece.empty() && piece.back() == '\r')
            piece.remove_suffix(1);
        lines.append(formattedlistbox::lineText(piece));
        start = lf + 1;
    }
    // The caret rests on the separator of the selected test: a screen
    // reader reads it as the test, not as a row of underscores.
    QStringList spoken;
    for (const QString &line : std::as_const(lines)) {
        const QString words = line.simplified();
        if (!words.isEmpty())
            spoken.append(words);
    }
    static const QString separator(kSeparatorLength, QLatin1Char('_'));
    m_ranges.AddTest(static_cast<int>(lines.size()));
    // The separator is read before it joins the box: a change of a line in
    // the box would make it measure its lines anew.
    auto *closing = new QListWidgetItem(separator);
    closing->setData(Qt::AccessibleTextRole, spoken.join(QLatin1String(", ")));
    // A caret the view may place on new lines is no choice of the user's.
    m_bSelecting = true;
    addItems(lines);
    addItem(closing);
    m_bSelecting = false;
    describeEmpty();
}

void CFormattedListBox::ClearTests()
{
    m_bSelecting = true;
    clear();
    m_bSelecting = false;
    m_ranges.Clear();
    describeEmpty();
}

void CFormattedListBox::SetEmptyText(const QString &text)
{
    m_strEmpty = text;
    describeEmpty();
    viewport()->update();
}

void CFormattedListBox::describeEmpty()
{
    const QString description = count() == 0 ? m_strEmpty : QString();
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void CFormattedListBox::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    if (count() != 0 || m_strEmpty.isEmpty())
        return;
    // No line to put a caret on: the box says where the keys lead, and
    // shows that they are here.
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    painter.setFont(QApplication::font());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(
        area.adjusted(8, 6, -8, -6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_strEmpty);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(area.adjusted(1, 1, -2, -2));
    }
}

int CFormattedListBox::TestIndexOfLine(int line)
{
    return m_ranges.TestIndexOfLine(line);
}

void CFormattedListBox::SelectTestLines()
{
    if (count() == 0)
        return;
    const CTestStartEnd range = m_ranges.LocatedRange();
    const int last = std::min(range.m_nEnd, count() - 1);
    m_bSelecting = true;
    QItemSelection lines(model()->index(range.m_nStart, 0), model()->index(last, 0));
    selectionModel()->select(lines, QItemSelectionModel::ClearAndSelect);
    if (m_nCaretLine >= 0 && m_nCaretLine < count()) {
        const QModelIndex caret = model()->index(m_nCaretLine, 0);
        selectionModel()->setCurrentIndex(caret, QItemSelectionModel::NoUpdate);
        scrollTo(caret, QAbstractItemView::EnsureVisible);
        // The caret sits on the separator: the test's number and title are
        // shown too, and win when the test is taller than the box.
        scrollTo(model()->index(range.m_nStart, 0), QAbstractItemView::EnsureVisible);
    }
    m_bSelecting = false;
}

void CFormattedListBox::Reselect()
{
    if (GetTestCount() == 0)
        return;
    if (m_nSelectedTest < 0 || m_nSelectedTest >= GetTestCount()) {
        m_nSelectedTest = 0;
        m_nCaretLine = 0;
    } else {
        m_nCaretLine = m_ranges.GetRange(m_nSelectedTest).m_nEnd;
    }
    TestIndexOfLine(m_nCaretLine);
    SelectTestLines();
}

void CFormattedListBox::OnSelChange()
{
    if (m_bSelecting)
        return;
    m_nCaretLine = CaretLine();
    m_nSelectedTest = TestIndexOfLine(m_nCaretLine);
    if (GetTestCount() > 0)
        SelectTestLines();
}

QModelIndex CFormattedListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int tests = GetTestCount();
    if (tests == 0)
        return QListWidget::moveCursor(action, modifiers);
    // The step under the caret; below every step (a box cut short) counts as the last.
    const int caret = std::max(CaretLine(), 0);
    const int current = std::min(m_ranges.TestIndexOfLine(caret), tests - 1);
    int target = -1;
    switch (action) {
    case MoveUp:
        target = std::max(current - 1, 0);
        break;
    case MoveDown:
        target = std::min(current + 1, tests - 1);
        break;
    case MoveHome:
        target = 0;
        break;
    case MoveEnd:
        target = tests - 1;
        break;
    default:
        return QListWidget::moveCursor(action, modifiers);
    }
    const int line = std::min(m_ranges.GetRange(target).m_nEnd, count() - 1);
    return model()->index(line, 0);
}

void CFormattedListBox::keyPressEvent(QKeyEvent *event)
{
    // The view selects the caret's line after it has told of the move: the
    // caret's step is selected whole again, as after a click.
    QListWidget::keyPressEvent(event);
    if (CaretLine() >= 0)
        selectCaretTest();
}

void CFormattedListBox::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    selectCaretTest();
}

void CFormattedListBox::selectCaretTest()
{
    m_nCaretLine = CaretLine();
    if (GetTestCount() > 0) {
        TestIndexOfLine(m_nCaretLine);
        SelectTestLines();
    }
}
