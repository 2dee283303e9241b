/*
 * Asks for the server password with a hidden entry. OK converts the text and keeps it in the
 * dialog, TakePassword moves it out and leaves none behind, and the destructor wipes whatever is
 * still held along with the entry.
 */
#include "GetServerPasswordDialog.h"

#include "DialogText.h"
#include "HelpContext.h"
#include "StringIds.h"

#include <QLineEdit>

namespace getserverpassworddialog {
using K = ControlKind;
constexpr int kEntryLabel = 1521;

constexpr ControlSpec kTemplate[] = {
    {.id = kEntryLabel, .kind = K::Label, .textId = IDS_PASSWORD_SERVER, .row = 0, .column = 0},
    {.id = CGetServerPasswordDialog::kEntry,
     .kind = K::Edit,
     .row = 0,
     .column = 1,
     .columnSpan = 2},
    {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 1, .column = 1},
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 1, .column = 2},
};
} // namespace getserverpassworddialog

CGetServerPasswordDialog::CGetServerPasswordDialog(QWidget *parent)
    : CTemplateDialog(getserverpassworddialog::kTemplate, IDS_TITLE_SERVER_PASSWORD, parent)
{
    CHelpContext::Set(this, kTemplateId);
    auto *entry = control<QLineEdit>(kEntry);
    entry->setEchoMode(QLineEdit::Password);
    entry->setMinimumWidth(220);
}

CGetServerPasswordDialog::~CGetServerPasswordDialog()
{
    // Covers a dialog that was accepted but whose password was never taken.
    dialogtext::wipe(m_strPassword);
    control<QLineEdit>(kEntry)->clear();
}

std::string CGetServerPasswordDialog::TakePassword()
{
    // A moved-from string is only valid, not known to be empty; clear() makes the dialog's copy
    // surely empty.
    std::string password = std::move(m_strPassword);
    m_strPassword.clear();
    return password;
}

void CGetServerPasswordDialog::OnOK()
{
    auto *entry = control<QLineEdit>(kEntry);
    // The server compares bytes of the code page: a letter pasted as a base
    // letter and its accent is the one character the code page has for it.
    m_strPassword = dialogtext::upperAnsi(
        dialogtext::toAnsi(entry->text().normalized(QString::NormalizationForm_C)));
    // The entry is emptied as soon as its text is taken, so only m_strPassword holds it.
    entry->clear();
    accept();
}
