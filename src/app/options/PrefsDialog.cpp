/*
 * Builds the preferences dialog from a template with one check box, a defaults button, and
 * OK/Cancel. The constructor shows the given compensation setting. The result reaches
 * m_bMeasureCompensation only in OnOK, so Cancel leaves the constructor's value in place.
 */
#include "PrefsDialog.h"

#include "HelpContext.h"
#include "StringIds.h"

#include <QCheckBox>
#include <QPushButton>

namespace prefsdialog {
using K = ControlKind;
constexpr ControlSpec kTemplate[] = {
    {.id = CPrefsDialog::kCompensationCheckId,
     .kind = K::Check,
     .textId = IDS_PREFS_COMPENSATION,
     .row = 0,
     .column = 0,
     .columnSpan = 2},
    {.id = CPrefsDialog::kDefaultsButtonId,
     .kind = K::Button,
     .textId = IDS_PREFS_DEFAULTS,
     .row = 1,
     .column = 0},
    {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 2, .column = 0},
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 2, .column = 1},
};
} // namespace prefsdialog

DialogTemplate CPrefsDialog::Template()
{
    return prefsdialog::kTemplate;
}

CPrefsDialog::CPrefsDialog(bool measureCompensation, QWidget *parent)
    : CTemplateDialog(prefsdialog::kTemplate, IDS_PREFS_TITLE, parent)
    , m_bMeasureCompensation(measureCompensation)
{
    CHelpContext::Set(this, kTemplateId);
    setObjectName(QString::number(kTemplateId));
    auto *check = control<QCheckBox>(kCompensationCheckId);
    check->setChecked(measureCompensation);
    // Defaults only ticks the box; nothing is stored until OK.
    connect(control<QPushButton>(kDefaultsButtonId), &QPushButton::clicked, this, [check] {
        check->setChecked(true);
    });
}

void CPrefsDialog::OnOK()
{
    // The box is read only at this point, so a Defaults click followed by Cancel changes nothing.
    m_bMeasureCompensation = control<QCheckBox>(kCompensationCheckId)->isChecked();
    accept();
}
