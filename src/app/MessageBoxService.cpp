/*
 * Shows language-pack messages in a QMessageBox over the active window and turns the button
 * pressed into an IDOK/IDYES-style answer. The icon and button set are mapped from the caller's
 * enums. kAnswers links each Qt button to its answer both ways: for choosing the default button
 * before exec and for translating the result after it. All text is converted from the ANSI code
 * page to UTF-8 before display.
 */
#include "MessageBoxService.h"

#include "CodePage.h"
#include "LanguagePack.h"
#include "StringIds.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon iconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    // MsgIcon::None, like any value outside the switch, gives a box with no icon.
    return QMessageBox::NoIcon;
}

struct ButtonAnswer
{
    QMessageBox::StandardButton button;
    int answer;
};

constexpr ButtonAnswer kAnswers[] = {
    {QMessageBox::Ok, IDOK},
    {QMessageBox::Cancel, IDCANCEL},
    {QMessageBox::Abort, IDABORT},
    {QMessageBox::Retry, IDRETRY},
    {QMessageBox::Ignore, IDIGNORE},
    {QMessageBox::Yes, IDYES},
    {QMessageBox::No, IDNO},
};

QMessageBox::StandardButtons buttonsOf(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Any value outside the switch falls back to a single OK button.
    return QMessageBox::Ok;
}

QString qt(const std::string &ansi)
{
    return QString::fromStdString(codepage::ansiToUtf8(ansi));
}

} // namespace

int CMessageBoxService::Show(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra)
{
    // A default of 0 sets no default button, so the box chooses its own.
    return ShowWithDefault(id, icon, buttons, extra, 0);
}

int CMessageBoxService::ShowWithDefault(
    int id, MsgIcon icon, MsgButtons buttons, const std::string &extra, int defaultAnswer)
{
    QMessageBox box(iconOf(icon),
                    qt(LoadString(IDS_APP_TITLE)),
                    qt(MessageText(id, extra)),
                    buttonsOf(buttons),
                    QApplication::activeWindow());
    for (const ButtonAnswer &entry : kAnswers) {
        // A default is set only when one was asked for and the box has that button. IDNO on a
        // YesNo box makes No the default; IDRETRY on the same box is ignored.
        if (defaultAnswer != 0 && entry.answer == defaultAnswer && box.button(entry.button))
            box.setDefaultButton(entry.button);
    }
    const int chosen = box.exec();
    for (const ButtonAnswer &entry : kAnswers) {
        if (entry.button == chosen)
            return entry.answer;
    }
    // Closed without a button: the way out the box offers.
    return buttons == MsgButtons::Ok ? IDOK : buttons == MsgButtons::YesNo ? IDNO : IDCANCEL;
}
