/*
 * Builds the compensation question from a template and turns each button into an answer. Ask skips
 * the dialog while the preference is off.
 */
#include "CompensateDialog.h"

#include "AppContext.h"
#include "HelpContext.h"
#include "StringIds.h"

#include <QPushButton>

namespace compensatedialog {
using K = ControlKind;
using D = CCompensateDialog;
// Label id of the question text, local to this template.
constexpr int kQuestion = 1401;

constexpr ControlSpec kTemplate[] = {
    {.id = kQuestion,
     .kind = K::Label,
     .textId = IDS_COMPENSATE_QUESTION,
     .row = 0,
     .column = 0,
     .columnSpan = 4},
    // Yes first: Enter compensates, as the question proposes.
    {.id = D::kCompensate, .kind = K::Button, .textId = IDS_COMPENSATE_YES, .row = 1, .column = 0},
    {.id = D::kWithout, .kind = K::Button, .textId = IDS_COMPENSATE_NO, .row = 1, .column = 1},
    {.id = D::kDontAskAgain,
     .kind = K::Button,
     .textId = IDS_COMPENSATE_DONT_ASK,
     .row = 1,
     .column = 2},
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 1, .column = 3},
};
} // namespace compensatedialog

CCompensateDialog::CCompensateDialog(QWidget *parent)
    : CTemplateDialog(compensatedialog::kTemplate, IDS_TITLE_COMPENSATION, parent)
{
    CHelpContext::Set(this, kTemplateId);
    auto *yes = control<QPushButton>(kCompensate);
    // Makes Enter press Yes and gives it the first focus.
    yes->setDefault(true);
    yes->setFocus(Qt::OtherFocusReason);
    connect(yes, &QPushButton::clicked, this, [this] { answer(Answer::Compensate); });
    connect(control<QPushButton>(kWithout), &QPushButton::clicked, this, [this] {
        answer(Answer::Without);
    });
    connect(control<QPushButton>(kDontAskAgain), &QPushButton::clicked, this, [this] {
        // Switches the question off for good and saves it at once, then answers without
        // compensation; later calls to Ask return Without unasked.
        TheApp().m_bMeasureCompensation = false;
        TheApp().SaveChosenSettings();
        answer(Answer::Without);
    });
}

void CCompensateDialog::answer(Answer choice)
{
    m_choice = choice;
    accept();
}

CCompensateDialog::Answer CCompensateDialog::Ask()
{
    // The preference off means no dialog and no compensation.
    if (!TheApp().m_bMeasureCompensation)
        return Answer::Without;
    // Reset before each showing, so Escape or the close box, which answer nothing, yield Cancel
    // rather than an earlier run's choice.
    m_choice = Answer::Cancel;
    exec();
    return m_choice;
}
