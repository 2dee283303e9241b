/*
 * Runs the set-password dialog built from kTemplate. It has two hidden-text entries whose texts
 * must match before OK, control 1, is enabled. OnOK converts the first entry to code-page text in
 * capitals. It then checks length, emptiness and characters in that order before storing the
 * result in m_strPassword and accepting. The destructor zeroes that string.
 */
#include "SetPasswordDlg.h"

#include "CodePage.h"
#include "MessageService.h"
#include "StringIds.h"

#include <QLineEdit>
#include <QPushButton>

#include <string_view>

namespace {
using K = ControlKind;
constexpr ControlSpec kTemplate[] = {
    {.id = 1518, .kind = K::Label, .textId = IDS_PASSWORD_ENTRY, .row = 0, .column = 0},
    {.id = CSetPasswordDlg::kEntryId, .kind = K::Edit, .row = 0, .column = 1, .columnSpan = 2},
    {.id = 1211, .kind = K::Label, .textId = IDS_PASSWORD_CONFIRM, .row = 1, .column = 0},
    {.id = CSetPasswordDlg::kConfirmationId,
     .kind = K::Edit,
     .row = 1,
     .column = 1,
     .columnSpan = 2},
    {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 2, .column = 1},
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 2, .column = 2},
};
constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890/().- ";
} // namespace

DialogTemplate CSetPasswordDlg::Template()
{
    return kTemplate;
}

CSetPasswordDlg::CSetPasswordDlg(QWidget *parent)
    : CTemplateDialog(kTemplate, IDS_PASSWORD_TITLE, parent)
{
    setObjectName(QString::number(kTemplateId));
    for (int id : {kEntryId, kConfirmationId}) {
        auto *edit = control<QLineEdit>(id);
        // A password is not shown on the screen.
        edit->setEchoMode(QLineEdit::Password);
        connect(edit, &QLineEdit::textChanged, this, &CSetPasswordDlg::entriesChanged);
    }
    // Runs once so that OK starts in the state of the initial entries: both are empty and equal,
    // so OK is enabled.
    entriesChanged();
}

CSetPasswordDlg::~CSetPasswordDlg()
{
    // No copy of the password outlives the dialog in its memory.
    std::fill(m_strPassword.begin(), m_strPassword.end(), '\0');
}

void CSetPasswordDlg::entriesChanged()
{
    // Compares the raw texts before capitals are made, so "abc" against "ABC" keeps OK off.
    control<QPushButton>(1)->setEnabled(control<QLineEdit>(kEntryId)->text()
                                        == control<QLineEdit>(kConfirmationId)->text());
}

void CSetPasswordDlg::clearEntries()
{
    control<QLineEdit>(kEntryId)->clear();
    control<QLineEdit>(kConfirmationId)->clear();
    control<QLineEdit>(kEntryId)->setFocus();
}

void CSetPasswordDlg::OnOK()
{
    // Capitals of the text as typed; a letter that has no capital among
    // A to Z stays what it is and is refused below.
    std::string entry = codepage::utf8ToAnsi(control<QLineEdit>(kEntryId)->text().toStdString());
    for (char &c : entry) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    // Length is counted in code-page bytes and checked before the characters. A 26-byte entry only
    // warns and leaves both entries as typed.
    if (entry.size() > kMaxLength) {
        ShowMessage(IDS_PASSWORD_TOO_LONG, MsgIcon::Warning);
        return;
    }
    if (entry.empty()) {
        // Any answer but Yes keeps the dialog open; Yes accepts an empty password.
        if (ShowMessage(IDS_PASSWORD_EMPTY, MsgIcon::Warning, MsgButtons::YesNo) != IDYES)
            return;
        m_strPassword.clear();
        accept();
        return;
    }
    for (const char c : entry) {
        // Checks the text in capitals, so "ab(1)" passes as "AB(1)". "AB_C" is refused, and both
        // entries are cleared with focus back on the first.
        if (kAllowed.find(c) == std::string_view::npos) {
            ShowMessage(IDS_PASSWORD_BAD_CHARACTER, MsgIcon::Warning);
            clearEntries();
            return;
        }
    }
    m_strPassword = entry;
    accept();
}
