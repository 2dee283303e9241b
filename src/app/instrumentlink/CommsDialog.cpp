#include "CommsDialog.h"

#include "AppContext.h"
#include "DialogText.h"
#include "FileIO.h"
#include "HelpContext.h"
#include "MessageService.h"
#include "RS232.h"
#include "StringIds.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace commsdialog {
using K = ControlKind;
constexpr int kPortLabel = 100;

constexpr ControlSpec kTemplate[] = {
    {.id = kPortLabel, .kind = K::Label, .textId = IDS_PORT_LABEL, .row = 0, .column = 0},
    {.id = CCommsDialog::kPortList, .kind = K::Combo, .row = 0, .column = 1, .columnSpan = 2},
    {.id = CCommsDialog::kTest, .kind = K::Button, .textId = IDS_PORT_TEST, .row = 0, .column = 3},
    {.id = 1, .kind = K::Button, .textId = IDS_BUTTON_OK, .row = 1, .column = 2},
    {.id = 2, .kind = K::Button, .textId = IDS_BUTTON_CANCEL, .row = 1, .column = 3},
};

// A port object without a window that counts the application's port as its
// own, so that the listing always offers it.
class PortLister : public CRS232
{
public:
    explicit PortLister(const std::string &current)
        : CRS232(Window::Without)
    {
        m_strPortName = current;
    }
};

void reportOpenFailure(const CRS232 &port, const std::string &name)
{
    const int id = port.OpenFailureMessage();
    if (id)
        ShowMessage(id, MsgIcon::Error, MsgButtons::Ok, fileio::PathText(name));
    else
        ShowMessage(IDS_PORT_NONE_CHOSEN, MsgIcon::Warning);
}
} // namespace commsdialog

CCommsDialog::CCommsDialog(std::string *target, QWidget *parent, const std::string &deviceFolder)
    : CTemplateDialog(commsdialog::kTemplate, IDS_TITLE_SERIAL_PORT, parent)
    , m_pTarget(target)
{
    CHelpContext::Set(this, kTemplateId);
    auto *combo = control<QComboBox>(kPortList);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The port is the one typed: the ports listed are offered below the
    // entry as it is typed, never written into it, so that /dev/pts/1 stays
    // itself beside /dev/pts/19 and Enter takes the entry as it stands; and
    // a name that differs in case alone (/dev/ttyS0, /dev/ttys0) is another
    // port.
    auto *completer = new QCompleter(combo->model(), combo);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setCaseSensitivity(Qt::CaseSensitive);
    combo->setCompleter(completer);
    // Before the completer's own filter, which closes the list on Escape.
    completer->popup()->installEventFilter(this);
    combo->setMinimumContentsLength(28);
    int chosen = -1;
    const commsdialog::PortLister lister(TheApp().m_strComPort);
    for (const std::string &port : lister.ListPorts(deviceFolder)) {
        if (m_pTarget && port == *m_pTarget)
            chosen = combo->count();
        combo->addItem(dialogtext::fromPath(port));
    }
    combo->setCurrentIndex(chosen);
    if (chosen < 0)
        combo->setEditText(QString());
    connect(control<QPushButton>(kTest), &QPushButton::clicked, this, [this] { onTest(); });
    FitToContents();
}

bool CCommsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Down in the ports offered below the entry shows each in the entry;
    // Escape closes the list and gives back the text as typed, as desktop
    // completion does, so that a look at the offers never changes the port.
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        auto *combo = control<QComboBox>(kPortList);
        const QCompleter *completer = combo->completer();
        if (completer && watched == completer->popup()
            && combo->lineEdit()->text() != completer->completionPrefix())
            combo->lineEdit()->setText(completer->completionPrefix());
    }
    return CTemplateDialog::eventFilter(watched, event);
}

std::string CCommsDialog::chosenPort() const
{
    return dialogtext::toPath(control<QComboBox>(kPortList)->currentText().trimmed());
}

void CCommsDialog::onTest()
{
    const std::string name = chosenPort();
    if (name.empty()) {
        ShowMessage(IDS_PORT_NONE_CHOSEN, MsgIcon::Warning);
        return;
    }
    CRS232 port(CRS232::Window::Without);
    if (!port.OpenPort(name, "19200", "\n")) {
        commsdialog::reportOpenFailure(port, name);
        return;
    }
    port.Close();
    ShowMessage(IDS_PORT_OPENS, MsgIcon::Information, MsgButtons::Ok, fileio::PathText(name));
}

void CCommsDialog::OnOK()
{
    const std::string name = chosenPort();
    if (name.empty()) {
        ShowMessage(IDS_PORT_NONE_CHOSEN, MsgIcon::Warning);
        return;
    }
    // The application's port takes the choice at once, tested or not, and
    // so does the settings file: a crash does not lose it.
    TheApp().m_strComPort = name;
    TheApp().SaveChosenSettings();
    if (TheApp().IsLinkBusy()) {
        accept();
        return;
    }
    CRS232 port(CRS232::Window::Without);
    if (!port.OpenPort(name, "19200", "\n")) {
        commsdialog::reportOpenFailure(port, name);
        return;
    }
    if (m_pTarget)
        *m_pTarget = name;
    port.Close();
    accept();
}
