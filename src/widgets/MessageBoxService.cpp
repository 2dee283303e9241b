/*
 * Shows a language-pack message in a modal QMessageBox over the active window and returns the
 * answer as an ID* code. ShowWithDefault maps the caller's icon and button set onto Qt's, builds
 * the text through MessageText and Wrappable, and ties F1 help to the message id. It then picks
 * the default button, relabels the buttons from the pack through UsePackButtons, runs the box, and
 * maps the pressed Qt button back to an answer through kAnswers. Show is ShowWithDefault with no
 * default answer.
 */
#include "MessageBoxService.h"

#include "DialogText.h"
#include "HelpContext.h"
#include "LanguagePack.h"
#include "Reach.h"
#include "StringIds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {

// MsgIcon::None, and any value the switch does not list, yields NoIcon.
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
    return QMessageBox::NoIcon;
}

struct ButtonAnswer
{
    QMessageBox::StandardButton button;
    int answer;
    int textId; // the button's text in the pack
};

// One table serves three steps: choosing the default button by its answer code, relabelling each
// button with its pack text, and turning exec's result back into an answer code.
constexpr ButtonAnswer kAnswers[] = {
    {QMessageBox::Ok, IDOK, IDS_MSGBOX_OK},
    {QMessageBox::Cancel, IDCANCEL, IDS_MSGBOX_CANCEL},
    {QMessageBox::Abort, IDABORT, IDS_MSGBOX_ABORT},
    {QMessageBox::Retry, IDRETRY, IDS_MSGBOX_RETRY},
    {QMessageBox::Ignore, IDIGNORE, IDS_MSGBOX_IGNORE},
    {QMessageBox::Yes, IDYES, IDS_MSGBOX_YES},
    {QMessageBox::No, IDNO, IDS_MSGBOX_NO},
};

// A value the switch does not list falls back to a lone OK button.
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
    return QMessageBox::Ok;
}

} // namespace

// Example: in an unbroken 40-character path, once the run passes 30 characters, each '/', '\\',
// '.', '_' or '-' gets a zero-width space (U+200B) after it. A run of more than 60 characters with
// no separator gets one forced in, and counting restarts from zero. The reserve allows one extra
// character per eight.
QString CMessageBoxService::Wrappable(const QString &text)
{
    // A word longer than this (a file path) gets break chances after its
    // separators, so that the box wraps it instead of cutting it off.
    constexpr int kLongWord = 30;
    QString out;
    out.reserve(text.size() + text.size() / 8);
    int run = 0;
    for (const QChar c : text) {
        out += c;
        // Whitespace resets the run, so only characters within one unbroken word count toward the
        // limit.
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongWord && (c == u'/' || c == u'\\' || c == u'.' || c == u'_' || c == u'-'))
            out += QChar(0x200B);
        if (run > 2 * kLongWord) {
            out += QChar(0x200B);
            run = 0;
        }
    }
    return out;
}

// box.button returns null for buttons this box lacks, so only present buttons are relabelled.
// Access keys are dealt afterwards over the whole box, so they are taken from the pack texts just
// set.
void CMessageBoxService::UsePackButtons(QMessageBox &box)
{
    for (const ButtonAnswer &entry : kAnswers) {
        if (QAbstractButton *button = box.button(entry.button)) {
            button->setText(dialogtext::packText(entry.textId));
            // OK and Cancel answer the keys they answer in every window.
            if (entry.button == QMessageBox::Ok || entry.button == QMessageBox::Cancel)
                reach::KeepPackKey(button);
        }
    }
    reach::AssignAccessKeys(&box);
}

int CMessageBoxService::Show(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra)
{
    return ShowWithDefault(id, icon, buttons, extra, 0);
}

int CMessageBoxService::ShowWithDefault(
    int id, MsgIcon icon, MsgButtons buttons, const std::string &extra, int defaultAnswer)
{
    QMessageBox box(iconOf(icon),
                    dialogtext::packText(IDS_APP_TITLE),
                    Wrappable(dialogtext::fromAnsi(MessageText(id, extra))),
                    buttonsOf(buttons),
                    QApplication::activeWindow());
    // F1 in the box: the page of its message, or of whoever asked.
    if (id != 0)
        CHelpContext::SetMessage(&box, id);
    // A defaultAnswer of 0 leaves Qt's own default in place. An answer whose button the box lacks,
    // such as IDRETRY with YesNo, changes nothing.
    for (const ButtonAnswer &entry : kAnswers) {
        if (defaultAnswer != 0 && entry.answer == defaultAnswer && box.button(entry.button))
            box.setDefaultButton(entry.button);
    }
    UsePackButtons(box);
    const int chosen = box.exec();
    // exec returns the StandardButton that was clicked. When it matches no table entry, the code
    // falls through to the close answer below. For example, Escape on YesNoCancel gives IDCANCEL,
    // on YesNo gives IDNO, and on Ok gives IDOK.
    for (const ButtonAnswer &entry : kAnswers) {
        if (entry.button == chosen)
            return entry.answer;
    }
    // Closed without a button: the way out the box offers.
    return buttons == MsgButtons::Ok ? IDOK : buttons == MsgButtons::YesNo ? IDNO : IDCANCEL;
}
