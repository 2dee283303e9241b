#include "TestDialog.h"

#include "AppContext.h"
#include "ControlHelp.h"
#include "DialogText.h"
#include "DialogValues.h"
#include "Document.h"
#include "HelpContext.h"
#include "MessageService.h"
#include "SafeFormat.h"
#include "SpeedRadios.h"
#include "StringIds.h"
#include "TesselLink.h"
#include "TestObject.h"
#include "TesterIdentity.h"
#include "TrialLine.h"
#include "TrialRunner.h"
#include "WindowKeys.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>

#include <string>
#include <vector>

QKeySequence CTestDialog::MeasureKey()
{
    return QKeySequence(Qt::Key_F9);
}

CTestDialog::CTestDialog(DialogTemplate table, int titleId, QWidget *parent)
    : CTemplateDialog(table, titleId, parent)
{
    // What a user learns in one parameter window holds in the next: a
    // letter that ticks or presses means one control in all of them and no
    // entry answers it, and a control that stands in several of them
    // answers one key in all (Alt+N, Alt+M and Alt+P the nominal and its
    // tolerances wherever they show).
    describeKeys(CWindowKeys::KeyRows(table), true);
    // Some dialogs measure nothing.
    if (auto *measure = findControl<QAbstractButton>(kMeasure)) {
        connect(measure, &QAbstractButton::clicked, this, [this] {
            if (m_bMeasuring || !m_pTest)
                return;
            OnMeasure();
            // The reading may have completed an entry.
            UpdateControls();
        });
        // Measure has no letter left in the windows: a key of its own,
        // the same in all of them, which a greyed or hidden Measure does
        // not answer.
        const QString key = MeasureKey().toString(QKeySequence::NativeText);
        measure->setToolTip(dialogtext::fromAnsi(
            SafeFormat(LoadString(IDS_DLG_MEASURE_TIP), {Arg(dialogtext::toAnsi(key))})));
        auto *shortcut = new QShortcut(MeasureKey(), this);
        connect(shortcut, &QShortcut::activated, measure, [measure] {
            if (measure->isVisible() && measure->isEnabled())
                measure->click();
        });
    }
}

CTestDialog::~CTestDialog() = default;

const TesterRange &CTestDialog::TesterPair(int index) const
{
    return m_pDocument->m_TestContainer.m_Limits.GetPair(index);
}

bool CTestDialog::IsNewStep() const
{
    return m_pTest && m_pTest->m_strKeyword.empty();
}

bool CTestDialog::Open(Document *document, CTestObject *step)
{
    if (!document || !step || !acceptsStep(*step))
        return false;
    m_pDocument = document;
    m_pTest = step;
    prepareOpen();
    if (!IsNewStep()) {
        loadFields();
        loadFromStep();
    }
    showFields();
    toControls();
    PlaceDialog();
    finishOpen();
    UpdateControls();
    return true;
}

int CTestDialog::EditModal(Document *document, CTestObject *step)
{
    if (!Open(document, step))
        return IDCANCEL;
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CTestDialog::UpdateControls()
{
    control<QPushButton>(kOk)->setEnabled(!m_bMeasuring && isInputComplete());
}

void CTestDialog::OnOK()
{
    if (m_bMeasuring || !m_pTest || !isInputComplete())
        return;
    if (!readFields() || !fromControls() || !checkValues() || !checkStoredLine())
        return;
    storeFields(*m_pTest);
    storeToStep();
    accept();
}

void CTestDialog::StoreInto(CTestObject &target)
{
    // The hooks store into the step being edited: for the time of the
    // store, that is the target.
    struct Redirect
    {
        CTestObject *&step;
        CTestObject *const edited;
        ~Redirect() { step = edited; }
    } redirect{m_pTest, m_pTest};
    m_pTest = &target;
    storeFields(target);
    storeToStep();
}

void CTestDialog::OnCancel()
{
    // The link is still talking to the instrument: the dialog must not go
    // away under it.
    if (m_bMeasuring)
        return;
    CTemplateDialog::OnCancel();
}

void CTestDialog::closeEvent(QCloseEvent *event)
{
    if (m_bMeasuring) {
        event->ignore();
        return;
    }
    CTemplateDialog::closeEvent(event);
}

void CTestDialog::PlaceDialog()
{
    // At the bottom right of the window the dialog was opened over, frame
    // and all; where that is off the screen, the shared placement moves it in
    // as it shows.
    const QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main || !main->isVisible())
        return;
    adjustSize();
    const QRect client = main->geometry();
    const QSize frame = size().grownBy(CWindowPlacement::FrameMargins(*this));
    move(client.right() + 1 - frame.width(), client.bottom() + 1 - frame.height());
}

void CTestDialog::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        PlaceDialog();
    CTemplateDialog::showEvent(event);
}

float CTestDialog::Clamp(float value, float lo, float hi)
{
    return dialogvalues::Clamp(value, lo, hi);
}

void CTestDialog::FocusControl(int controlId)
{
    if (controlId < 0)
        return;
    QWidget *widget = controlWidget(controlId);
    widget->setFocus(Qt::OtherFocusReason);
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->selectAll();
    }
}

void CTestDialog::ShowError(int messageId, int controlId)
{
    ShowMessage(messageId, MsgIcon::Warning, MsgButtons::Ok);
    if (controlId != -1)
        FocusControl(controlId);
}

bool CTestDialog::AskYesNo(int messageId, int controlId)
{
    const int answer = ShowMessage(messageId, MsgIcon::Warning, MsgButtons::YesNo);
    if (controlId != -1)
        FocusControl(controlId);
    return answer != IDYES;
}

std::string CTestDialog::ControlName(int id) const
{
    QWidget *widget = controlWidget(id);
    QString name = widget->accessibleName();
    // A control its label names itself has no name of its own set.
    if (QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(widget);
        name.isEmpty() && reader)
        name = reader->text(QAccessible::Name);
    return dialogtext::toAnsi(name);
}

int CTestDialog::GetTerminalNumber(int comboId)
{
    auto *combo = control<QComboBox>(comboId);
    if (combo->currentIndex() < 0) {
        // A window has up to ten of these: the message says which.
        ShowMessage(
            IDS_DLG_CHOOSE_TERMINAL_IN, MsgIcon::Warning, MsgButtons::Ok, ControlName(comboId));
        FocusControl(comboId);
        return 0;
    }
    const QString name = combo->currentText();
    if (name == text(IDS_DLG_NONE_ENTRY))
        return -1;
    const int pin = m_pDocument ? m_pDocument->m_Fixture.GetPinOfName(name.toStdString()) : 0;
    if (pin == 0) {
        ShowError(IDS_DLG_TERMINAL_UNWIRED);
        return 0;
    }
    return pin;
}

std::string CTestDialog::GetArrayTerminalNumbers(const CStringArray &names)
{
    if (names.empty())
        return "*";
    std::string pins;
    for (const std::string &name : names) {
        const int pin = m_pDocument ? m_pDocument->m_Fixture.GetPinOfName(name) : 0;
        if (pin == 0) {
            ShowError(IDS_DLG_TERMINAL_UNWIRED);
            return std::string();
        }
        if (!pins.empty())
            pins += ' ';
        pins += std::to_string(pin);
    }
    return pins;
}

bool CTestDialog::HasListTerminals(int listBoxId, int focusId)
{
    if (control<QListWidget>(listBoxId)->count() > 0)
        return true;
    ShowMessage(
        IDS_DLG_FILL_TERMINAL_LIST, MsgIcon::Warning, MsgButtons::Ok, ControlName(listBoxId));
    FocusControl(focusId);
    return false;
}

std::string CTestDialog::GetListTerminalNumbers(int listBoxId)
{
    CStringArray names;
    const auto *list = control<QListWidget>(listBoxId);
    for (int i = 0; i < list->count(); ++i)
        names.push_back(list->item(i)->text().toStdString());
    return GetArrayTerminalNumbers(names);
}

char CTestDialog::GetSpeedChar() const
{
    auto checked = [this](int id) { return control<QRadioButton>(id)->isChecked(); };
    return CSpeedRadios::Letter(checked(kSpeedShort) ? 0 : checked(kSpeedLong) ? 2 : 1);
}

char CTestDialog::GetPolarityChar() const
{
    auto checked = [this](int id) { return control<QRadioButton>(id)->isChecked(); };
    if (checked(kPolarityPlus))
        return '+';
    if (checked(kPolarityMinus))
        return '-';
    return '\'';
}

std::string CTestDialog::GetTesterType() const
{
    return TheApp().m_strTesterType;
}

bool CTestDialog::IdentifyTester(std::string &model)
{
    if (!LinkIsFree())
        return false;
    TesselLink link;
    // The link has told why the port did not open.
    if (!link.Open())
        return false;
    const bool answered = CTesterIdentity::Ask(link, model);
    link.Close();
    // A lost port has been told, once.
    if (!answered && !link.WasLost())
        ShowError(IDS_DLG_NO_MODEL);
    return answered;
}

namespace testdialog {
// The step type whose page the dialog opens.
std::string helpStepOf(const QWidget &dialog)
{
    for (const CHelpContext::Named &named : CHelpContext::Chain(&dialog)) {
        if (!named.keyword.empty())
            return named.keyword;
    }
    return {};
}

// Measure, OK and Cancel stay disabled while a conversation runs, so the
// dialog can be neither closed nor entered twice; and the conversation's
// boxes are the dialog's on F1, whatever window they stand over.
class BusyScope
{
public:
    BusyScope(CTestDialog &dialog, bool &flag)
        : m_dialog(dialog)
        , m_flag(flag)
        , m_help(helpStepOf(dialog))
    {
        m_flag = true;
        setEnabled(false);
    }
    ~BusyScope()
    {
        m_flag = false;
        setEnabled(true);
        m_dialog.UpdateControls();
    }

private:
    void setEnabled(bool enabled)
    {
        // A trial may run from a dialog without Measure (a test's).
        for (int id : {CTestDialog::kMeasure, CTestDialog::kOk, CTestDialog::kCancel}) {
            if (QWidget *widget = m_dialog.findControlWidget(id))
                widget->setEnabled(enabled);
        }
    }
    CTestDialog &m_dialog;
    bool &m_flag;
    const CHelpContext::StepScope m_help;
};
} // namespace testdialog

int CTestDialog::MeasureOnTester(
    const std::string &line, float &value, char &unit, int needs, int mode)
{
    // A conversation that holds the line keeps it: no second opening of the port.
    if (m_bMeasuring || !LinkIsFree())
        return CTrialRunner::kFailed;
    testdialog::BusyScope busy(*this, m_bMeasuring);
    CTrialRunner runner;
    const int result = runner.Measure(line, value, unit, needs, mode);
    if (result != CTrialRunner::kFailed) {
        m_nCondRequest = 2;
        m_fCondVoltage = runner.conditions().voltage;
        m_fCondFrequency = runner.conditions().frequency;
        m_fCondCurrent = runner.conditions().current;
    }
    return result;
}

bool CTestDialog::RunTrial(const TrialRequest &request, TrialReading &reading)
{
    const int needs = m_pTest ? m_pTest->GetCompensationNeeds() : 0;
    auto measure = [&](int mode) {
        const std::string line = request.line();
        if (line.empty())
            return int(CTrialRunner::kFailed);
        if (request.fits ? !request.fits(line) : !CTrialLine::Fits(*this, line))
            return int(CTrialRunner::kFailed);
        return MeasureOnTester(line, reading.value, reading.unit, needs, mode);
    };
    reading.automaticLevel = false;
    int result = measure(request.mode);
    if (result == CTrialRunner::kRepeatAutomatic) {
        reading.automaticLevel = true;
        if (request.automaticLevel && request.automaticLevel())
            result = measure(request.mode | CTrialRunner::kRepeat);
    }
    return result != CTrialRunner::kFailed;
}

bool CTestDialog::RunCompensation(int kind, TesselLink &link)
{
    return CTrialRunner::RunCompensation(kind, link);
}

bool CTestDialog::RequestConditions()
{
    if (m_bMeasuring || !LinkIsFree())
        return false;
    testdialog::BusyScope busy(*this, m_bMeasuring);
    CTrialRunner runner;
    const bool ok = runner.RequestConditions(m_nCondRequest++);
    if (ok) {
        m_fCondVoltage = runner.conditions().voltage;
        m_fCondFrequency = runner.conditions().frequency;
        m_fCondCurrent = runner.conditions().current;
    }
    return ok;
}

bool CTestDialog::RequestXY()
{
    if (m_bMeasuring || !LinkIsFree())
        return false;
    testdialog::BusyScope busy(*this, m_bMeasuring);
    CTrialRunner runner;
    const bool ok = runner.RequestXY();
    if (ok) {
        m_fX = runner.x();
        m_fY = runner.y();
    }
    return ok;
}

QString CTestDialog::controlHelp(int id, const QWidget *control) const
{
    switch (id) {
    case kMeasure:
        return CControlHelp::Line(IDS_CONTEXT_MEASURE, control);
    case kSpeedShort:
    case kSpeedMedium:
    case kSpeedLong:
        return CControlHelp::Line(IDS_CONTEXT_SPEED, control);
    default:
        return CTemplateDialog::controlHelp(id, control);
    }
}
