#include "TRIMDialog.h"

#include "StringIds.h"
#include "TRIMTestObject.h"

namespace {
using K = ControlKind;

enum : int { kNote = 30001 };

// Template 281.
constexpr ControlSpec kTemplate[] = {
    {3, K::Logo, IDS_DLG_LOGO, 0, 0, 0, 0, 0, 1, 2},
    {kNote, K::Label, IDS_DLG_TRIM_NOTE, 0, 1, 0, 0, 0, 1, 2},
    {1, K::Button, IDS_BUTTON_OK, 0, 2, 0},
    {2, K::Button, IDS_BUTTON_CANCEL, 0, 2, 1},
};
} // namespace

DialogTemplate CTRIMDialog::Template()
{
    return kTemplate;
}

CTRIMDialog::CTRIMDialog(QWidget *parent)
    : CStepDialog(kTemplate, IDS_DLG_TITLE_TRIM, parent)
{}

void CTRIMDialog::toControls()
{
    test()->m_strKeyword = "TRIM";
}
