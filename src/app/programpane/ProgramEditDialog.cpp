#include "ProgramEditDialog.h"

#include "AppContext.h"
#include "DialogText.h"
#include "Document.h"
#include "FixtureDisplay.h"
#include "FormattedListBox.h"
#include "HelpContext.h"
#include "KeywordTable.h"
#include "LanguagePack.h"
#include "MessageService.h"
#include "ProgramTab.h"
#include "StringIds.h"
#include "TesterModels.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <string_view>

namespace programeditdialog {
// The pane's background, behind the preview.
const QColor kBackground(192, 192, 192);

QString controlName(int id)
{
    return QStringLiteral("c%1").arg(id);
}

int question(int id)
{
    return ShowMessage(id, MsgIcon::Warning, MsgButtons::YesNo);
}

void refuse(int id)
{
    ShowMessage(id, MsgIcon::Warning, MsgButtons::Ok);
}
} // namespace programeditdialog

CProgramEditDialog::CProgramEditDialog(Document &doc, QWidget *parent, Services services)
    : QWidget(parent)
    , m_doc(doc)
    , m_services(std::move(services))
{
    CHelpContext::Set(this, kTemplateId);
    setObjectName(QStringLiteral("programPane"));
    if (CFixtureDisplay *display = m_services.fixtureDisplay) {
        if (!m_services.previewHeight)
            m_services.previewHeight = [display] { return display->m_nTotalHeight; };
        if (!m_services.drawPreview) {
            m_services.drawPreview = [display](QPainter &painter, QPoint origin) {
                display->Draw(painter, origin.x(), origin.y());
            };
        }
    }
    setAutoFillBackground(false);

    m_previewHeading = new QLabel(dialogtext::packText(IDS_PANE_PREVIEW_HEADING), this);
    m_showSchematic = new QPushButton(dialogtext::packText(IDS_PANE_SHOW_SCHEMATIC), this);
    m_testsHeading = new QLabel(dialogtext::packText(IDS_PANE_TESTS_HEADING), this);
    m_previewToggle = new QPushButton(dialogtext::packText(IDS_TOGGLE_COLLAPSE), this);
    m_chooserHeading = new QLabel(dialogtext::packText(IDS_PANE_TEST_TYPES_HEADING), this);
    m_chooserToggle = new QPushButton(dialogtext::packText(IDS_TOGGLE_EXPAND), this);
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_tabs = new CProgramTab(this);
    m_chooser = new QListWidget(this);

    m_previewHeading->setObjectName(programeditdialog::controlName(kPreviewHeadingId));
    m_showSchematic->setObjectName(programeditdialog::controlName(kShowSchematicId));
    m_testsHeading->setObjectName(programeditdialog::controlName(kTestsHeadingId));
    m_previewToggle->setObjectName(programeditdialog::controlName(kPreviewToggleId));
    m_chooserHeading->setObjectName(programeditdialog::controlName(kChooserHeadingId));
    m_chooserToggle->setObjectName(programeditdialog::controlName(kChooserToggleId));
    m_scroll->setObjectName(programeditdialog::controlName(kPreviewScrollId));
    m_chooser->setObjectName(programeditdialog::controlName(kChooserId));

    m_showSchematic->setToolTip(dialogtext::packText(IDS_PANE_SHOW_SCHEMATIC_TIP));
    m_previewToggle->setToolTip(dialogtext::packText(IDS_PANE_PREVIEW_TOGGLE_TIP));
    m_chooserToggle->setToolTip(dialogtext::packText(IDS_PANE_CHOOSER_TOGGLE_TIP));
    for (QLabel *heading : {m_previewHeading, m_testsHeading, m_chooserHeading}) {
        heading->setFrameShape(QFrame::Panel);
        heading->setFrameShadow(QFrame::Raised);
        heading->setAutoFillBackground(true);
        heading->setIndent(4);
    }
    for (QPushButton *button : {m_showSchematic, m_previewToggle, m_chooserToggle})
        button->setFocusPolicy(Qt::NoFocus);

    m_tabs->CreateTabs();
    for (int list = 0; list < CProgramTab::kListCount; ++list)
        connect(
            m_tabs->Box(list), &QListWidget::currentRowChanged, this, [this] { notifyStates(); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        setFocusProxy(m_tabs->ActiveBox());
        notifyStates();
    });
    // The pane given the focus (shown by the view) hands it to the listing.
    setFocusProxy(m_tabs->ActiveBox());
    m_chooserHeading->setBuddy(m_chooser);
    m_chooser->installEventFilter(this);
    m_chooser->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Long lines scroll sideways rather than lose their ends.
    m_chooser->setTextElideMode(Qt::ElideNone);

    // The strips share the height of the preview's toggle button; the
    // buttons its width, wide enough for either of their texts.
    m_nButtonHeight = m_previewToggle->sizeHint().height();
    const QFontMetrics metrics(m_previewToggle->font());
    m_nButtonWidth = std::max(m_previewToggle->sizeHint().width(),
                              metrics.horizontalAdvance(m_showSchematic->text()) + 16);
    m_nScrollWidth = m_scroll->sizeHint().width();

    m_scroll->setRange(-1, -1);
    m_scroll->setValue(-1);
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(3);
    m_scroll->hide();

    connect(m_showSchematic, &QPushButton::clicked, this, [this] {
        if (m_services.showSchematicPane)
            m_services.showSchematicPane();
    });
    connect(m_previewToggle, &QPushButton::clicked, this, &CProgramEditDialog::OnTogglePreview);
    connect(m_chooserToggle, &QPushButton::clicked, this, &CProgramEditDialog::OnToggleChooser);
    connect(m_scroll, &QScrollBar::valueChanged, this, &CProgramEditDialog::OnVScroll);
    connect(m_chooser, &QListWidget::itemDoubleClicked, this, [this] { OnChooserDblClk(); });
    // The request arrives after the double click or key press that caused it.
    connect(m_tabs,
            &CProgramTab::editRequested,
            this,
            &CProgramEditDialog::OnEditRequest,
            Qt::QueuedConnection);

    fillChooser();
    layoutChooser();
    layoutLower();
}

CProgramEditDialog::CProgramEditDialog(Document &doc, QWidget *parent)
    : CProgramEditDialog(doc, parent, Services())
{}

CProgramEditDialog::~CProgramEditDialog()
{
    m_tabs->ClearActive();
}

// ---------------------------------------------------------------------------
// Questions the view asks

int CProgramEditDialog::GetActiveList() const
{
    return m_tabs->GetActiveList();
}

int CProgramEditDialog::GetSelectedTest() const
{
    return m_tabs->GetSelectedTest();
}

int CProgramEditDialog::GetTestCount() const
{
    return m_tabs->GetTestCount();
}

std::string CProgramEditDialog::GetKeyword(int test) const
{
    return m_tabs->GetKeyword(test);
}

// ---------------------------------------------------------------------------
// Editing

bool CProgramEditDialog::CanTakeTrim(const std::string &keyword)
{
    const KeywordRow *row = CKeywordTable::Find(keyword);
    return !row || !row->noTrimAfter;
}

std::string CProgramEditDialog::ExtractKeyword(const std::string &line)
{
    const size_t end = line.find_first_of(",\t ");
    const std::string word = line.substr(0, end);
    if (word.empty() || word.size() > kMaxKeywordLength)
        return {};
    return word;
}

bool CProgramEditDialog::listEndsWithBin(int list) const
{
    return m_doc.ListEndsWithBin(list);
}

void CProgramEditDialog::notifyStates()
{
    if (m_services.statesChanged)
        m_services.statesChanged();
}

void CProgramEditDialog::NewTest(int position)
{
    if (!LinkIsFree())
        return;
    // A step added puts the keys in the listing on it; anything else (a
    // refusal, a question answered No, a cancelled window) hands them back
    // to where the user was.
    QPointer<QWidget> before = QApplication::focusWidget();
    if (!addTest(position))
        giveFocusBack(before);
}

bool CProgramEditDialog::addTest(int position)
{
    CTestContainer &tests = m_doc.m_TestContainer;
    const int list = GetActiveList();
    const int count = tests.GetCount(list);

    const int row = m_chooser->currentRow();
    QListWidgetItem *chosen = m_chooser->currentItem();
    if (!chosen || !chosen->isSelected() || row >= static_cast<int>(m_chooserLines.size())) {
        programeditdialog::refuse(IDS_NO_TEST_TYPE_CHOSEN);
        return false;
    }
    const std::string keyword = ExtractKeyword(m_chooserLines[static_cast<size_t>(row)]);
    if (keyword.empty())
        return false;
    // A position the list does not have (a stale index of the view) adds nothing.
    if (position < 0 || position > count)
        return false;

    const bool endsWithBin = listEndsWithBin(list);
    int insertAt = position;
    if (endsWithBin) {
        if (keyword == "BIN") {
            programeditdialog::refuse(IDS_SECOND_BIN);
            return false;
        }
        if (programeditdialog::question(IDS_INSERT_BEFORE_BIN_QUESTION) != IDYES)
            return false;
        if (insertAt == count)
            --insertAt;
    } else if (keyword == "BIN" && position != count) {
        programeditdialog::refuse(IDS_BIN_ONLY_AT_END);
        return false;
    }

    if (keyword == "TRIM"
        && (insertAt == 0 || !CanTakeTrim(tests.GetTestKeyword(insertAt - 1, list)))) {
        programeditdialog::refuse(IDS_TRIM_NOT_ALLOWED_HERE);
        return false;
    }
    if (insertAt < count && !CanTakeTrim(keyword)
        && tests.GetTestKeyword(insertAt, list) == "TRIM") {
        programeditdialog::refuse(IDS_NOTHING_BETWEEN_TEST_AND_TRIM);
        return false;
    }

    // Said before the dialog opens, so that no one fills in a test that has no room.
    if (count >= CTestContainer::kMaxTestsPerList) {
        ShowMessage(IDS_LIST_FULL,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    std::to_string(CTestContainer::kMaxTestsPerList));
        return false;
    }
    std::unique_ptr<CTestObject> step = CTestContainer::CreateTestObject(keyword);
    if (!step) {
        programeditdialog::refuse(IDS_UNKNOWN_TEST_TYPE);
        return false;
    }
    // A cancelled dialog leaves the program as it was; the new step goes.
    const bool confirmed = runDialog(keyword, *step);
    if (!confirmed || !m_doc.InsertEditedTest(list, insertAt, std::move(step)))
        return false;
    m_tabs->SetSelectedTest(insertAt);
    FillListing();
    notifyStates();
    focusListing();
    return true;
}

void CProgramEditDialog::focusListing()
{
    // Back from a parameter window the keys go to the listing, on the step
    // it edited (the box's selected test), not to the test chooser, where
    // Down would pick another test type.
    if (QWidget *box = m_tabs->ActiveBox())
        giveFocusBack(box);
}

void CProgramEditDialog::giveFocusBack(QWidget *target)
{
    if (!target || target->window() != window() || !target->isVisible())
        target = m_tabs->ActiveBox();
    if (!target)
        return;
    // The main window is made the active one again: a question the window
    // asked before it closed stood above it, and when both are gone the
    // window manager may leave no window active, so that no key arrives.
    QWidget *frame = window();
    if (frame->isVisible() && !frame->isMinimized())
        frame->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
}

bool CProgramEditDialog::runDialog(const std::string &keyword, CTestObject &step)
{
    // No parameter dialog opens while the link is busy: its trial
    // measurement would open the port a second time.
    if (!LinkIsFree())
        return false;
    const auto keywords = CTestContainer::FactoryKeywords();
    if (std::find(keywords.begin(), keywords.end(), keyword) == keywords.end()) {
        programeditdialog::refuse(IDS_UNKNOWN_TEST_TYPE);
        return false;
    }
    return m_services.editStep && m_services.editStep(m_doc, keyword, step);
}

bool CProgramEditDialog::EditTest(const std::string &keyword, CTestObject &step)
{
    // The step's line is all the program file keeps of it: an OK that leaves
    // the line as it was changed nothing to save, and the program stays
    // unmodified (no "Save changes?" for it).
    std::string before;
    step.WriteLine(before);
    if (!runDialog(keyword, step))
        return false;
    std::string after;
    step.WriteLine(after);
    if (after == before)
        return false;
    m_doc.StepEdited();
    notifyStates();
    return true;
}

bool CProgramEditDialog::EditTestAt(int index, int list, const std::string &keyword)
{
    CTestObject *step = m_doc.m_TestContainer.GetTest(index, list);
    if (!step || keyword.empty())
        return false;
    const bool confirmed = EditTest(keyword, *step);
    focusListing();
    return confirmed;
}

bool CProgramEditDialog::DeleteSelectedTest()
{
    if (!LinkIsFree() || GetTestCount() == 0)
        return false;
    const int selected = GetSelectedTest();
    const int list = GetActiveList();
    // Nothing selected, or the caret below every test: nothing to delete,
    // so the document stays as it is.
    if (selected < 0 || selected >= GetTestCount())
        return false;
    if (programeditdialog::question(IDS_DELETE_TEST_QUESTION) != IDYES)
        return false;
    if (listEndsWithBin(list) && selected != m_doc.m_TestContainer.GetCount(list) - 1
        && programeditdialog::question(IDS_DELETE_BEFORE_BIN_QUESTION) != IDYES)
        return false;
    // The BIN's bins follow at the next refill, from the container's log.
    return m_doc.m_TestContainer.RemoveTest(selected, list);
}

void CProgramEditDialog::RebuildBinTestNames()
{
    m_doc.RebuildBinTestNames();
}

void CProgramEditDialog::FillListing()
{
    ++m_nRefills;
    CTestContainer &tests = m_doc.m_TestContainer;
    std::string listing;
    for (int list = 0; list < CTestContainer::kListCount; ++list) {
        m_tabs->ClearList(list);
        const bool endsWithBin = listEndsWithBin(list);
        // Every refill consumes the log, an empty list's too, so that no
        // removal is ever applied to the BIN of a later program.
        tests.ApplyRemovedLog(list);
        if (tests.GetCount(list) == 0)
            continue;
        if (endsWithBin)
            RebuildBinTestNames();
        for (int t = 0; t < tests.GetCount(list); ++t) {
            tests.GetTestListing(t, listing, list);
            if (!listing.empty())
                m_tabs->AddTestText(listing, list);
            m_tabs->SetKeyword(t, tests.GetTestKeyword(t, list), list);
        }
    }
    m_tabs->ShowExtraLists(TheApp().m_strTesterType == CTesterModels::kKM7100);
    notifyStates();
}

void CProgramEditDialog::OnDocumentChanged()
{
    fillChooser();
    updatePreviewScroll();
    FillListing();
    update();
}

// ---------------------------------------------------------------------------
// Events

void CProgramEditDialog::OnEnterKey()
{
    // A list without tests has none to edit: Enter adds one, as in the chooser.
    if (m_chooser->hasFocus() || GetTestCount() == 0)
        OnChooserDblClk();
    else
        RequestEditByKey();
}

void CProgramEditDialog::OnChooserDblClk()
{
    NewTest(GetTestCount());
}

void CProgramEditDialog::RequestEditByKey()
{
    m_tabs->OnListDblClk();
    if (QWidget *box = m_tabs->ActiveBox())
        box->setFocus();
}

void CProgramEditDialog::OnEditRequest()
{
    const int index = GetSelectedTest();
    const int list = GetActiveList();
    const std::string keyword = GetKeyword(index);
    if (keyword.empty())
        return;
    // A request for a line below every test, or for a test that went since
    // the box was filled, is ignored.
    if (EditTestAt(index, list, keyword))
        FillListing();
}

void CProgramEditDialog::OnToggleChooser()
{
    m_bChooserWide = !m_bChooserWide;
    m_chooserToggle->setText(
        dialogtext::packText(m_bChooserWide ? IDS_TOGGLE_EXPAND : IDS_TOGGLE_COLLAPSE));
    update(previewRect());
    layoutChooser();
    layoutLower();
    updatePreviewScroll();
}

void CProgramEditDialog::OnTogglePreview()
{
    m_bPreviewHidden = !m_bPreviewHidden;
    m_previewToggle->setText(
        dialogtext::packText(m_bPreviewHidden ? IDS_TOGGLE_EXPAND : IDS_TOGGLE_COLLAPSE));
    layoutLower();
    updatePreviewScroll();
    update();
}

void CProgramEditDialog::OnVScroll(int position)
{
    position = std::min(position, m_nScrollMax);
    position = std::max(position, m_nScrollMin);
    if (position == m_nScrollPos)
        return;
    m_nScrollPos = position;
    if (m_scroll->value() != position) {
        const QSignalBlocker blocker(m_scroll);
        m_scroll->setValue(position);
    }
    // Only the preview moves: the listing stays as it is.
    update(previewRect());
}

bool CProgramEditDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The chooser given the keys (Alt+its heading's key, Tab) selects the
    // line it frames, the first one where it frames none, so that Enter
    // adds that type; a framed line that is not selected adds nothing.
    if (watched == m_chooser && event->type() == QEvent::FocusIn && m_chooser->count() > 0) {
        const int row = std::max(0, m_chooser->currentRow());
        if (m_chooser->currentRow() != row || !m_chooser->item(row)->isSelected())
            m_chooser->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    return QWidget::eventFilter(watched, event);
}

void CProgramEditDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnEnterKey();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CProgramEditDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), programeditdialog::kBackground);
    if (m_bPreviewHidden || !m_services.drawPreview)
        return;
    const int h = height();
    const QRect strip = previewRect();
    if (strip.isEmpty())
        return;
    painter.setClipRect(strip);
    const QPoint origin((width() - m_nChooserWidth) / 2, h / 40 - (h / 30) * m_nScrollPos);
    m_services.drawPreview(painter, origin);
}

void CProgramEditDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChooser();
    layoutLower();
    updatePreviewScroll();
    FillListing();
}

void CProgramEditDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        OnDocumentChanged();
}

// ---------------------------------------------------------------------------
// Layout

int CProgramEditDialog::averageCharWidth() const
{
    return std::max(1, fontMetrics().averageCharWidth());
}

QRect CProgramEditDialog::previewRect() const
{
    const int right = width() - m_nChooserWidth - m_nScrollWidth;
    return QRect(QPoint(0, m_nButtonHeight), QPoint(right - 1, m_nListTop - m_nButtonHeight - 1));
}

void CProgramEditDialog::fillChooser()
{
    if (m_chooserLines == m_doc.m_arTestTypes && m_chooser->count() == int(m_chooserLines.size()))
        return;
    m_chooserLines = m_doc.m_arTestTypes;
    m_chooser->clear();
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(m_chooserLines.size()));
    for (const std::string &line : m_chooserLines)
        lines.append(dialogtext::fromAnsi(line));
    m_chooser->addItems(lines);
}

void CProgramEditDialog::layoutChooser()
{
    const int w = width();
    const int h = height();
    const int narrow = 10 * averageCharWidth();
    const int x = m_bChooserWide ? 2 * w / 3 : w - narrow;
    m_nChooserWidth = w - x;
    m_chooser->setGeometry(x, m_nButtonHeight, m_nChooserWidth, std::max(0, h - m_nButtonHeight));
    const int x1 = m_bChooserWide ? w - m_nButtonWidth : w - narrow;
    m_chooserToggle->setGeometry(x1, 0, w - x1, m_nButtonHeight);
    if (m_bChooserWide) {
        m_chooserHeading->setGeometry(
            x, 0, std::max(0, m_nChooserWidth - (w - x1)), m_nButtonHeight);
        m_chooserHeading->show();
    } else {
        m_chooserHeading->hide();
    }
}

void CProgramEditDialog::layoutLower()
{
    const int w = width();
    const int h = height();
    const int a = w - m_nChooserWidth;
    m_nListTop = m_bPreviewHidden ? m_nButtonHeight : 2 * h / 3;
    m_tabs->setGeometry(0, m_nListTop, std::max(0, a), std::max(0, h - m_nListTop));
    const int b = a - m_nButtonWidth;
    m_testsHeading->setGeometry(0, m_nListTop - m_nButtonHeight, std::max(0, b), m_nButtonHeight);
    m_previewToggle->setGeometry(b, m_nListTop - m_nButtonHeight, m_nButtonWidth, m_nButtonHeight);
    if (m_bPreviewHidden) {
        m_scroll->hide();
        m_previewHeading->hide();
        m_showSchematic->hide();
        return;
    }
    m_previewHeading->setGeometry(0, 0, std::max(0, b), m_nButtonHeight);
    m_previewHeading->show();
    m_showSchematic->setGeometry(b, 0, m_nButtonWidth, m_nButtonHeight);
    m_showSchematic->show();
    m_scroll->setGeometry(a - m_nScrollWidth,
                          m_nButtonHeight,
                          m_nScrollWidth,
                          std::max(0, m_nListTop - 2 * m_nButtonHeight));
}

void CProgramEditDialog::updatePreviewScroll()
{
    if (m_bPreviewHidden)
        return;
    const int h = height();
    // One scroll step moves the preview by a thirtieth of the height; a pane
    // lower than thirty pixels has no step, and nothing to scroll.
    const int step = h / 30;
    const int drawn = m_services.previewHeight ? m_services.previewHeight() : 0;
    const int need = drawn + 4 * step;
    if (step > 0 && need > 2 * h / 3 - m_nButtonHeight) {
        m_nScrollMax = (-2 * h / 3 + need + h / 40) / step;
        const QSignalBlocker blocker(m_scroll);
        m_scroll->setRange(m_nScrollMin, m_nScrollMax);
        m_scroll->show();
    } else {
        m_nScrollMax = -1;
        m_scroll->hide();
    }
    // A preview that grew scrolls to its end; one that shrank back to the top.
    int position = m_nScrollPos;
    if (m_nPreviousScrollMax < m_nScrollMax)
        position = m_nScrollMax;
    else if (m_nPreviousScrollMax > m_nScrollMax)
        position = 0;
    m_nPreviousScrollMax = m_nScrollMax;
    OnVScroll(position);
}
