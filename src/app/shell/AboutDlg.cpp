/*
 * Builds the about box from a fixed template: an icon button spanning two rows beside the version
 * and maker labels, with OK below. The constructor has the icon button sized and painted with the
 * application folder's image, then fills the version into the label's text.
 */
#include "AboutDlg.h"

#include "BigIcon.h"
#include "DialogText.h"
#include "HelpContext.h"
#include "ProgramVersion.h"
#include "SafeFormat.h"
#include "StringIds.h"
#include "TesselApp.h"

#include <QAbstractButton>
#include <QLabel>

namespace aboutdlg {
using K = ControlKind;
constexpr ControlSpec kTemplate[] = {
    {.id = CAboutDlg::kIconId, .kind = K::Button, .row = 0, .column = 0, .rowSpan = 2},
    {.id = CAboutDlg::kVersionId,
     .kind = K::Label,
     .textId = IDS_ABOUT_VERSION,
     .row = 0,
     .column = 1},
    {.id = CAboutDlg::kCopyrightId,
     .kind = K::Label,
     .textId = IDS_ABOUT_MAKER,
     .row = 1,
     .column = 1},
    {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 2, .column = 1},
};
} // namespace aboutdlg

DialogTemplate CAboutDlg::Template()
{
    return aboutdlg::kTemplate;
}

CAboutDlg::CAboutDlg(QWidget *parent)
    : CTemplateDialog(aboutdlg::kTemplate, IDS_ABOUT_TITLE, parent)
    , m_pIcon(new CBigIcon(this))
{
    CHelpContext::Set(this, kTemplateId);
    setObjectName(QString::number(kTemplateId));
    const CTesselApp *app = CTesselApp::Instance();
    // Without an application instance the path is empty, the pixmap is null, and CBigIcon draws
    // nothing on the button.
    const QString iconPath
        = app ? dialogtext::fromPath(app->m_strAppDir + "tessel.png") : QString();
    m_pIcon->SizeToContent(control<QAbstractButton>(kIconId), QPixmap(iconPath));
    auto *version = control<QLabel>(kVersionId);
    // The label's template text serves as the format the version is put into.
    version->setText(
        QString::fromStdString(SafeFormat(version->text().toStdString(), {Arg(kProgramVersion)})));
}
