/*
 * Takes a new instrument password, typed twice into hidden entries. Each edit of either entry sets
 * m_bEntriesEqual and enables OK only while the two texts match. OnOK converts the text to the
 * code page in capitals. It refuses a text over kMaxLength or with a character outside the
 * part-name set, and asks before accepting an empty one. The accepted text stays in m_strPassword
 * until TakePassword moves it out, and the destructor wipes it and clears both entries.
 */
#include "SetPasswordDlg.h"

#include "DialogText.h"
#include "HelpContext.h"
#include "MessageService.h"
#include "PartName.h"
#include "StringIds.h"

#include <QLineEdit>
#include <QPushButton>

namespace setpassworddlg {
using K = ControlKind;
using D = CSetPasswordDlg;
constexpr int kEntryLabel = 1517;
constexpr int kConfirmationLabel = 1518;

constexpr ControlSpec kTemplate[] = {
    {.id = kEntryLabel, .kind = K::Label, .textId = IDS_PASSWORD_NEW, .row = 0, .column = 0},
    {.id = D::kEntry, .kind = K::Edit, .row = 0, .column = 1, .columnSpan = 2},
    {.id = kConfirmationLabel,
     .kind = K::Label,
     .textId = IDS_PASSWORD_CONFIRM,
     .row = 1,
     .column = 0},
    {.id = D::kConfirmation, .kind = K::Edit, .row = 1, .column = 1, .columnSpan = 2},
    {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 2, .column = 1},
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 2, .column = 2},
};
} // namespace setpassworddlg

DialogTemplate CSetPasswordDlg::Template()
{
    return setpassworddlg::kTemplate;
}

CSetPasswordDlg::CSetPasswordDlg(QWidget *parent)
    : CTemplateDialog(setpassworddlg::kTemplate, IDS_TITLE_SET_PASSWORD, parent)
{
    CHelpContext::Set(this, kTemplateId);
    for (int id : {kEntry, kConfirmation}) {
        auto *edit = control<QLineEdit>(id);
        edit->setEchoMode(QLineEdit::Password);
        edit->setMinimumWidth(220);
        connect(edit, &QLineEdit::textChanged, this, [this] { onEdited(); });
    }
    // Both entries start empty and m_bEntriesEqual starts true, so OK starts enabled.
    control<QPushButton>(1)->setEnabled(m_bEntriesEqual);
}

CSetPasswordDlg::~CSetPasswordDlg()
{
    dialogtext::wipe(m_strPassword);
    clearEntries();
}

std::string CSetPasswordDlg::TakePassword()
{
    std::string password = std::move(m_strPassword);
    // A moved-from string is valid but unspecified, so it is cleared to leave the dialog holding
    // nothing.
    m_strPassword.clear();
    return password;
}

bool CSetPasswordDlg::IsPasswordChar(char c)
{
    return CPartName::IsCharacter(c);
}

void CSetPasswordDlg::clearEntries()
{
    control<QLineEdit>(kEntry)->clear();
    control<QLineEdit>(kConfirmation)->clear();
}

void CSetPasswordDlg::onEdited()
{
    m_bEntriesEqual
        = control<QLineEdit>(kEntry)->text() == control<QLineEdit>(kConfirmation)->text();
    control<QPushButton>(1)->setEnabled(m_bEntriesEqual);
}

void CSetPasswordDlg::OnOK()
{
    if (!m_bEntriesEqual)
        return;
    std::string entry
        = dialogtext::upperAnsi(dialogtext::toAnsi(control<QLineEdit>(kEntry)->text()));
    // The length is counted after conversion and capitals, in bytes of the converted text.
    if (entry.size() > kMaxLength) {
        dialogtext::wipe(entry);
        ShowMessage(IDS_PASSWORD_TOO_LONG, MsgIcon::Warning);
        return;
    }
    if (entry.empty()) {
        // Any answer but Yes leaves the dialog open with the entries as they were typed.
        if (ShowMessage(IDS_PASSWORD_ASK_EMPTY, MsgIcon::Warning, MsgButtons::YesNo) != IDYES)
            return;
        m_strPassword.clear();
        clearEntries();
        accept();
        return;
    }
    for (const char c : entry) {
        if (!IsPasswordChar(c)) {
            dialogtext::wipe(entry);
            ShowMessage(IDS_PASSWORD_CHAR_NOT_ALLOWED, MsgIcon::Warning);
            clearEntries();
            // Both entries are now empty and so equal, which keeps the flag and the OK button in
            // step with onEdited.
            m_bEntriesEqual = true;
            control<QPushButton>(1)->setEnabled(true);
            control<QLineEdit>(kEntry)->setFocus();
            return;
        }
    }
    m_strPassword = std::move(entry);
    clearEntries();
    accept();
}
