/*
 * Edits the print header through a one-line template dialog. The constructor converts the stored
 * code-page text for the edit and widens the edit to fit kMaxLength characters. OnOK converts the
 * text back and stores it in m_strHeader, which keeps its constructor value when the dialog is
 * cancelled.
 */
#include "HeaderDlg.h"

#include "DialogText.h"
#include "HelpContext.h"
#include "StringIds.h"

#include <QLineEdit>

namespace headerdlg {
using K = ControlKind;
constexpr ControlSpec kTemplate[] = {
    {.id = 1208, .kind = K::Label, .textId = IDS_HEADER_LABEL, .row = 0, .column = 0},
    {.id = CHeaderDlg::kHeaderEditId, .kind = K::Edit, .row = 0, .column = 1, .columnSpan = 2},
    {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 1, .column = 1},
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 1, .column = 2},
};
} // namespace headerdlg

DialogTemplate CHeaderDlg::Template()
{
    return headerdlg::kTemplate;
}

CHeaderDlg::CHeaderDlg(const std::string &header, QWidget *parent)
    : CTemplateDialog(headerdlg::kTemplate, IDS_HEADER_TITLE, parent)
    , m_strHeader(header)
{
    CHelpContext::Set(this, kTemplateId);
    setObjectName(QString::number(kTemplateId));
    auto *edit = control<QLineEdit>(kHeaderEditId);
    edit->setMaxLength(kMaxLength);
    // The edit is sized for kMaxLength + 2 characters of 'X', so a full-length header shows
    // without scrolling.
    edit->setMinimumWidth(
        edit->fontMetrics().horizontalAdvance(QString(kMaxLength + 2, QLatin1Char('X'))));
    edit->setText(dialogtext::fromAnsi(header));
    FitToContents();
}

void CHeaderDlg::OnOK()
{
    // The length is checked after conversion to the code page, because that byte string is what
    // gets stored and printed.
    std::string header = dialogtext::toAnsi(control<QLineEdit>(kHeaderEditId)->text());
    // The line holds 40 characters of the code page, whatever was pasted.
    if (header.size() > size_t(kMaxLength))
        header.resize(kMaxLength);
    m_strHeader = header;
    accept();
}
