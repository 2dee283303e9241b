/*
 * Builds the language dialog from a fixed template: a label, a list of the three language names,
 * and OK/Cancel. The constructor fills the list and selects a line. OnOK runs from the OK button
 * or a double-click and reads the selection back into m_nSelected before accepting. IndexOf and
 * LanguageAt convert between a stored language text and a list line.
 */
#include "LanguageDialog.h"

#include "HelpContext.h"
#include "StringIds.h"

#include <QListWidget>

namespace languagedialog {
using K = ControlKind;
constexpr ControlSpec kTemplate[] = {
    {.id = 1527, .kind = K::Label, .textId = IDS_LANGUAGE_LABEL, .row = 0, .column = 0},
    {.id = CLanguageDialog::kListId, .kind = K::List, .row = 0, .column = 1, .columnSpan = 2},
    {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 1, .column = 1},
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 1, .column = 2},
};
constexpr int kLanguageNames[] = {IDS_LANGUAGE_ENGLISH, IDS_LANGUAGE_GERMAN, IDS_LANGUAGE_ITALIAN};
} // namespace languagedialog

DialogTemplate CLanguageDialog::Template()
{
    return languagedialog::kTemplate;
}

CLanguageDialog::CLanguageDialog(int selected, QWidget *parent)
    : CTemplateDialog(languagedialog::kTemplate, IDS_LANGUAGE_TITLE, parent)
    , m_nSelected(selected)
{
    CHelpContext::Set(this, kTemplateId);
    setObjectName(QString::number(kTemplateId));
    auto *list = control<QListWidget>(kListId);
    list->clear();
    for (int name : languagedialog::kLanguageNames)
        list->addItem(text(name));
    // An index outside 0 to 2 sets the current row to -1 and clears any selection, so OnOK reports
    // -1 unless the user picks a line.
    list->setCurrentRow(selected >= 0 && selected < list->count() ? selected : -1);
    if (selected < 0 || selected >= list->count())
        list->clearSelection();
    // Limits the height to one row more than the three lines, plus both frame edges.
    list->setMaximumHeight(list->sizeHintForRow(0) * (list->count() + 1) + 2 * list->frameWidth());
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    FitToContents();
}

void CLanguageDialog::OnOK()
{
    const auto *list = control<QListWidget>(kListId);
    m_nSelected = list->selectedItems().isEmpty() ? -1 : list->currentRow();
    accept();
}

int CLanguageDialog::IndexOf(const std::string &language)
{
    const auto holds
        = [&language](const char *name) { return language.find(name) != std::string::npos; };
    // Later matches win: a text holding both "English" and "German" gives 1, and a text holding
    // none of the three gives 3.
    int index = holds("English") ? 0 : 3;
    if (holds("German"))
        index = 1;
    if (holds("Italian"))
        index = 2;
    return index;
}

std::string CLanguageDialog::LanguageAt(int index)
{
    return index == 1 ? "German" : index == 2 ? "Italian" : "English";
}
