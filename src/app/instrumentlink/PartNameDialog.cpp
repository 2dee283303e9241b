/*
 * Asks for a part name in a dialog built from a control table. The constructor limits the entry to
 * CPartName::kMaxLength characters. OnOK keeps the typed text only when CPartName::IsValidTyped
 * takes it; otherwise it warns and puts the cursor back in the entry, leaving the dialog open.
 */
#include "PartNameDialog.h"

#include "DialogText.h"
#include "HelpContext.h"
#include "MessageService.h"
#include "PartName.h"
#include "StringIds.h"

#include <QLineEdit>

#include <string>

namespace partnamedialog {
using K = ControlKind;
constexpr int kNameLabel = 1208;

constexpr ControlSpec kTemplate[] = {
    {.id = kNameLabel, .kind = K::Label, .textId = IDS_PART_NAME_LABEL, .row = 0, .column = 0},
    {.id = CPartNameDialog::kName, .kind = K::Edit, .row = 0, .column = 1, .columnSpan = 2},
    {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 1, .column = 1},
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 1, .column = 2},
};

} // namespace partnamedialog

CPartNameDialog::CPartNameDialog(QWidget *parent)
    : CTemplateDialog(partnamedialog::kTemplate, IDS_TITLE_PART_NAME, parent)
{
    CHelpContext::Set(this, kTemplateId);
    control<QLineEdit>(kName)->setMaxLength(int(CPartName::kMaxLength));
}

void CPartNameDialog::OnOK()
{
    const std::string name = dialogtext::toAnsi(control<QLineEdit>(kName)->text());
    if (!CPartName::IsValidTyped(name)) {
        // Blanks alone are characters of the set all the same: the message
        // says what such a name lacks.
        const bool blanks = !name.empty() && name.find_first_not_of(' ') == std::string::npos;
        // The maximum length goes in as the message argument, whichever of the two messages is
        // chosen.
        ShowMessage(blanks ? IDS_PART_NAME_BLANKS : IDS_PART_NAME_NOT_ALLOWED,
                    MsgIcon::Warning,
                    MsgButtons::Ok,
                    std::to_string(CPartName::kMaxLength));
        control<QLineEdit>(kName)->setFocus();
        return;
    }
    // A refused name leaves m_strPartName as it was, so PartName() is meant to be read after
    // accept.
    m_strPartName = name;
    accept();
}
