#include "CompensateDialog.h"

#include "AppContext.h"
#include "HelpContext.h"
#include "StringIds.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

namespace compensatedialog {
using K = ControlKind;
using D = CCompensateDialog;
constexpr int kQuestion = 1401;

constexpr ControlSpec kTemplate[] = {
    {.id = kQuestion,
     .kind = K::Label,
     .textId = IDS_COMPENSATE_QUESTION,
     .row = 0,
     .column = 0,
     .columnSpan = 3},
    {.id = D::kWithout,
     .kind = K::Radio,
     .textId = IDS_COMPENSATE_NO,
     .row = 1,
     .column = 0,
     .runLength = 2,
     .value = 0,
     .columnSpan = 3},
    {.id = D::kCompensate,
     .kind = K::Radio,
     .textId = IDS_COMPENSATE_YES,
     .row = 2,
     .column = 0,
     .value = 1,
     .columnSpan = 3},
    {.id = D::kDontAskAgain,
     .kind = K::Button,
     .textId = IDS_COMPENSATE_DONT_ASK,
     .row = 3,
     .column = 0},
    {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 3, .column = 1},
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 3, .column = 2},
};
} // namespace compensatedialog

CCompensateDialog::CCompensateDialog(QWidget *parent)
    : CTemplateDialog(compensatedialog::kTemplate, IDS_TITLE_COMPENSATION, parent)
{
    CHelpContext::Set(this, kTemplateId);
    setRadioValue(kWithout, 0);
    connect(
        radioGroup(kWithout), &QButtonGroup::idClicked, this, [this](int id) { m_nChoice = id; });
    connect(control<QPushButton>(kDontAskAgain), &QPushButton::clicked, this, [this] {
        TheApp().m_bMeasureCompensation = false;
        TheApp().SaveChosenSettings();
        m_nChoice = 0;
        accept();
    });
}

int CCompensateDialog::Ask()
{
    if (!TheApp().m_bMeasureCompensation)
        return 0;
    exec();
    return m_nChoice;
}
