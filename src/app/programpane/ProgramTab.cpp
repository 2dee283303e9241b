#include "ProgramTab.h"

#include "DialogText.h"
#include "FormattedListBox.h"
#include "StringIds.h"

#include <QTabBar>

namespace programtab {
// The tab labels are the lists' printed titles.
constexpr int kTabLabels[CProgramTab::kListCount]
    = {IDS_PRINT_LISTING_TITLE, IDS_PRINT_AUDIT_TITLE, IDS_PRINT_DIAGNOSTIC_TITLE};
} // namespace programtab

CProgramTab::CProgramTab(QWidget *parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("c1"));
    setTabPosition(QTabWidget::North);
    setDocumentMode(false);
    setMovable(false);
    setTabsClosable(false);
}

void CProgramTab::CreateTabs()
{
    if (m_boxes[0])
        return;
    for (int i = 0; i < kListCount; ++i) {
        auto *box = new CFormattedListBox(this);
        box->setObjectName(QStringLiteral("c%1").arg(i + 1));
        m_boxes[i] = box;
        const QString label = dialogtext::packText(programtab::kTabLabels[i]);
        box->setAccessibleName(label);
        box->SetEmptyText(dialogtext::packText(IDS_LISTING_EMPTY_HINT));
        addTab(box, label);
        connect(box, &QListWidget::itemDoubleClicked, this, [this] { OnListDblClk(); });
    }
    // The lists are switched with Ctrl+Tab from inside them; a stop on the
    // strip, or on the container around it, would only read the list's name
    // a second time. A screen reader still meets the container by its name.
    tabBar()->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(dialogtext::packText(IDS_REACH_TEST_LISTS));
    updateTabStrip();
}

CFormattedListBox *CProgramTab::Box(int list) const
{
    return list >= 0 && list < kListCount ? m_boxes[list] : nullptr;
}

int CProgramTab::GetActiveList() const
{
    const int index = currentIndex();
    return index == 1 || index == 2 ? index : 0;
}

int CProgramTab::GetTestCount() const
{
    const CFormattedListBox *box = ActiveBox();
    return box ? box->GetTestCount() : 0;
}

int CProgramTab::GetSelectedTest() const
{
    CFormattedListBox *box = ActiveBox();
    if (!box)
        return -1;
    return box->TestIndexOfLine(box->CaretLine());
}

std::string CProgramTab::GetKeyword(int test) const
{
    const CFormattedListBox *box = ActiveBox();
    return box ? box->Ranges().GetKeyword(test) : std::string();
}

void CProgramTab::SetKeyword(int test, const std::string &keyword, int list)
{
    if (CFormattedListBox *box = Box(list))
        box->Ranges().SetKeyword(test, keyword);
}

void CProgramTab::AddTestText(const std::string &text, int list)
{
    if (CFormattedListBox *box = Box(list))
        box->AddTestText(text);
}

void CProgramTab::ClearList(int list)
{
    if (CFormattedListBox *box = Box(list))
        box->ClearTests();
}

void CProgramTab::ClearActive()
{
    ClearList(GetActiveList());
}

void CProgramTab::SetSelectedTest(int test)
{
    if (CFormattedListBox *box = ActiveBox())
        box->m_nSelectedTest = test;
}

void CProgramTab::ShowExtraLists(bool show)
{
    setTabVisible(1, show);
    setTabVisible(2, show);
    updateTabStrip();
    // A hidden tab cannot stay the active one.
    if (GetTestCount() == 0 || !show)
        setCurrentIndex(0);
    if (CFormattedListBox *box = ActiveBox())
        box->Reselect();
}

void CProgramTab::updateTabStrip()
{
    // The strip is hidden while only one tab is visible.
    int visible = 0;
    for (int i = 0; i < count(); ++i)
        visible += isTabVisible(i) ? 1 : 0;
    tabBar()->setVisible(visible > 1);
}

void CProgramTab::OnListDblClk()
{
    emit editRequested();
}

void CProgramTab::OnListSelChange()
{
    if (CFormattedListBox *box = ActiveBox())
        box->OnSelChange();
}
