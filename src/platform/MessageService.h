#pragma once

#include "Service.h"

#include <initializer_list>
#include <string>

// Message boxes, reached by the model and the link through this one
// interface. The application shows them in a window; tests answer them from
// a script.

enum class MsgIcon { None, Error, Warning, Question, Information };

// The buttons a message box offers.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

// The button a message box was closed with, as Show returns it.
enum MsgAnswer {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7
};

class IMessageService
{
public:
    virtual ~IMessageService() = default;

    // Shows string `id` of the language pack. `extra` fills the string's
    // placeholder when it has one and is otherwise shown below it. With id 0
    // `extra` is the whole text. Returns the button the user chose.
    virtual int Show(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra) = 0;
    // The same with `defaultAnswer` (IDNO, IDCANCEL, ...) as the answer Enter
    // gives; 0 leaves the box's own default, its first button.
    virtual int ShowWithDefault(
        int id, MsgIcon icon, MsgButtons buttons, const std::string &extra, int defaultAnswer)
    {
        (void)defaultAnswer;
        return Show(id, icon, buttons, extra);
    }
};

template<>
IMessageService &DefaultService<IMessageService>();

// The service in use (CService<IMessageService>). Until one is installed, messages go to the
// standard error stream and are answered with the first button.
IMessageService &MessageService();
// Installs `service` (not owned; null restores the default) and returns the previous one.
IMessageService *SetMessageService(IMessageService *service);

// Shorthands as the program uses them.
int ShowMessage(int id,
                MsgIcon icon = MsgIcon::Warning,
                MsgButtons buttons = MsgButtons::Ok,
                const std::string &extra = std::string());
// A question whose Enter gives `defaultAnswer` rather than the first button.
int AskMessage(int id,
               MsgIcon icon,
               MsgButtons buttons,
               int defaultAnswer,
               const std::string &extra = std::string());

// The text a message box shows for `id` and `extra` (see IMessageService::Show).
// An `extra` made by MessageArgs fills the text's placeholders one by one.
std::string MessageText(int id, const std::string &extra);

// Several values for a text with several placeholders, carried in one
// `extra` (joined by the unit separator 0x1F, which no text holds); up to three.
std::string MessageArgs(std::initializer_list<std::string> values);
