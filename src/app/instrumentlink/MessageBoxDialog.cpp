#include "MessageBoxDialog.h"

#include "DialogText.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace messageboxdialog {
int to16Bit(int value)
{
    return std::clamp(
        value, int(std::numeric_limits<short>::min()), int(std::numeric_limits<short>::max()));
}
} // namespace messageboxdialog

CMessageBoxDialog::CMessageBoxDialog(QWidget *parent)
    : QDialog(parent)
    , m_pStatus(new QLabel(this))
    , m_pBar(new QProgressBar(this))
    , m_pCompanion(new QLabel(this))
{
    setObjectName(QString::number(kTemplateId));
    m_pStatus->setObjectName(QString::number(kStatusTextId));
    m_pBar->setObjectName(QString::number(kProgressBarId));
    m_pCompanion->setObjectName(QString::number(kProgressCompanionId));
    m_pStatus->setWordWrap(true);
    m_pStatus->setMinimumWidth(300);
    m_pBar->setTextVisible(false);

    auto *layout = new QVBoxLayout(this);
    // The window takes the size its text needs, every line of it, whenever
    // the text changes: a status that wraps to a second line is not cut.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_pStatus);
    layout->addWidget(m_pBar);
    layout->addWidget(m_pCompanion);

    setModal(false);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    // Closing the main window still ends the program (and with it the wait).
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_pBar->setRange(0, 100);
    m_pBar->setValue(0);
    // Centred over the window it stands above (the window placement makes it
    // transient for the window in front), on the screen of that window.
    show();
}

CMessageBoxDialog::~CMessageBoxDialog() = default;

void CMessageBoxDialog::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void CMessageBoxDialog::SetCaption(const std::string &text)
{
    setWindowTitle(dialogtext::fromAnsi(text));
}

void CMessageBoxDialog::SetStatusText(const std::string &text)
{
    m_pStatus->setText(dialogtext::fromAnsi(text));
    fitToText();
}

void CMessageBoxDialog::fitToText()
{
    // At once, not when the layout's request comes: the link may wait a
    // while before it runs events again. About the window's centre, where
    // it was placed.
    const QPoint centre = geometry().center();
    layout()->activate();
    if (isVisible())
        move(pos() + centre - geometry().center());
}

void CMessageBoxDialog::SetRange(int lower, int upper)
{
    m_pBar->setRange(messageboxdialog::to16Bit(lower), messageboxdialog::to16Bit(upper));
}

void CMessageBoxDialog::StepBy(int amount, bool wrap)
{
    m_nPosition += amount;
    if (m_nPosition > m_pBar->maximum())
        m_nPosition = wrap ? m_pBar->minimum() : m_pBar->maximum();
    m_pBar->setValue(m_nPosition);
}

void CMessageBoxDialog::ShowProgress()
{
    m_pBar->show();
    m_pCompanion->show();
    fitToText();
}

void CMessageBoxDialog::HideProgress()
{
    m_pBar->hide();
    m_pCompanion->hide();
    fitToText();
}
