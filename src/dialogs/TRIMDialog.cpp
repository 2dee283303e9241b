/*
 * Shows a confirmation dialog for the TRIM step: a logo, one note label spanning two columns, and
 * OK/Cancel; opening it sets the step's keyword.
 */
#include "TRIMDialog.h"

#include "StringIds.h"
#include "TRIMTestObject.h"
#include "TemplateRows.h"

namespace trimdialog {
enum : int { kNote = 30001 };

// Template 281.
std::vector<ControlSpec> buildTemplate()
{
    return TemplateRows(std::vector<ControlSpec>{})
        .logo(2)
        .wideLabel(0, 1, 0, 2, IDS_DLG_TRIM_NOTE, kNote)
        .okCancelRow(2)
        .take();
}
} // namespace trimdialog

DialogTemplate CTRIMDialog::Template()
{
    // The table is built on the first call only and reused afterwards.
    static const std::vector<ControlSpec> table = trimdialog::buildTemplate();
    return table;
}

CTRIMDialog::CTRIMDialog(QWidget *parent)
    : CStepDialog(Template(), IDS_DLG_TITLE_TRIM, parent)
{}

void CTRIMDialog::toControls()
{
    test()->m_strKeyword = "TRIM";
}
