/*
 * Puts the program editing dialog behind the view's program-pane interface, and most calls simply
 * forward to the dialog. The constructor gives the dialog its services: lambdas that call back
 * into the view, the view's fixture display, and a step editor that opens a keyword's parameter
 * dialog. Only a raw pointer to the dialog is kept, and the dialog's parent widget deletes it, so
 * the destructor does nothing.
 */
#include "ProgramPaneAdapter.h"

#include "DialogFactory.h"
#include "FormattedListBox.h"
#include "MessageService.h"
#include "ProgramEditDialog.h"
#include "ProgramTab.h"
#include "TestDialog.h"
#include "View.h"

#include <QListWidget>

CProgramPaneAdapter::CProgramPaneAdapter(View &view, QWidget *parent)
{
    CProgramEditDialog::Services services;
    services.showSchematicPane = [&view] { view.OnShowSchematicPane(); };
    // The lambda reads m_pPane when a step is edited, not now, so each parameter dialog opens over
    // the pane dialog assigned below.
    services.editStep = [this](Document &doc, const std::string &keyword, CTestObject &step) {
        return RunParameterDialog(doc, keyword, step, m_pPane);
    };
    services.fixtureDisplay = &view.m_fixtureDisplay;
    services.statesChanged = [&view] { view.NotifyStatesChanged(); };
    m_pPane = new CProgramEditDialog(view.GetDocument(), parent, std::move(services));
}

CProgramPaneAdapter::~CProgramPaneAdapter() = default;

bool CProgramPaneAdapter::RunParameterDialog(Document &doc,
                                             const std::string &keyword,
                                             CTestObject &step,
                                             QWidget *parent)
{
    // A step type without a dialog is not edited: a new step is not
    // inserted and an existing one stays as it is.
    const std::unique_ptr<CTestDialog> dialog = CDialogFactory::Create(keyword, parent);
    // The null check comes first, so EditModal runs only when the factory made a dialog; Cancel or
    // any result other than IDOK gives false.
    return dialog && dialog->EditModal(&doc, &step) == IDOK;
}

QWidget *CProgramPaneAdapter::widget()
{
    return m_pPane;
}

int CProgramPaneAdapter::ActiveList() const
{
    return m_pPane->GetActiveList();
}

int CProgramPaneAdapter::SelectedTestIndex() const
{
    return m_pPane->GetSelectedTest();
}

int CProgramPaneAdapter::TestCount() const
{
    return m_pPane->GetTestCount();
}

std::string CProgramPaneAdapter::KeywordAt(int index) const
{
    return m_pPane->GetKeyword(index);
}

void CProgramPaneAdapter::NewTest(int index)
{
    m_pPane->NewTest(index);
}

bool CProgramPaneAdapter::EditTest(int index, int list, const std::string &keyword)
{
    return m_pPane->EditTestAt(index, list, keyword);
}

void CProgramPaneAdapter::FillListing()
{
    m_pPane->FillListing();
}

bool CProgramPaneAdapter::DeleteSelectedTest()
{
    return m_pPane->DeleteSelectedTest();
}

void CProgramPaneAdapter::AppendChosenTest()
{
    m_pPane->OnChooserDblClk();
}

void CProgramPaneAdapter::EditSelectedTest()
{
    m_pPane->RequestEditByKey();
}

bool CProgramPaneAdapter::IsListingBox(const QWidget *w) const
{
    // A widget counts when it is a box or lies inside one, so keys from a box's children also
    // reach the view; absent boxes are skipped.
    for (int list = 0; list < CProgramTab::kListCount; ++list) {
        const CFormattedListBox *box = m_pPane->Tabs()->Box(list);
        if (box && (w == box || box->isAncestorOf(w)))
            return true;
    }
    return false;
}

bool CProgramPaneAdapter::IsTestChooser(const QWidget *w) const
{
    // The null check stops a null widget from matching when the pane has no chooser.
    return w && w == m_pPane->Chooser();
}

void CProgramPaneAdapter::Invalidate()
{
    m_pPane->OnDocumentChanged();
}
