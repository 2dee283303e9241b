/*
 * Builds the text of a numbered message from the language pack and sends it through the installed
 * IMessageService. Until another service is installed, the default writes each message to standard
 * error and returns a fixed answer for each set of buttons. MessageArgs joins up to three values
 * with a separator byte, and MessageText splits them out again to fill the text's placeholders
 * through SafeFormat.
 */
#include "MessageService.h"

#include "CodePage.h"
#include "LanguagePack.h"
#include "SafeFormat.h"

#include <cstdio>

namespace {
constexpr char kArgSeparator = '\x1F';

// "%%" is skipped as an escaped percent sign, so "100%%" has no placeholder; a '%' as the last
// character does not count either.
bool hasPlaceholder(const std::string &text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%') {
            if (text[i + 1] == '%') {
                ++i;
                continue;
            }
            return true;
        }
    }
    return false;
}

class StderrMessageService : public IMessageService
{
public:
    int Show(int id, MsgIcon, MsgButtons buttons, const std::string &extra) override
    {
        // The terminal reads UTF-8, as the file system names files: a path in
        // the message shows as the user typed it.
        std::fprintf(stderr, "tessel: %s\n", codepage::ansiToUtf8(MessageText(id, extra)).c_str());
        switch (buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return IDYES;
        case MsgButtons::RetryCancel:
            return IDCANCEL;
        case MsgButtons::AbortRetryIgnore:
            return IDABORT;
        default:
            return IDOK;
        }
    }
    // Nobody answers: the answer a user who only pressed Enter would give.
    int ShowWithDefault(int id,
                        MsgIcon icon,
                        MsgButtons buttons,
                        const std::string &extra,
                        int defaultAnswer) override
    {
        const int first = Show(id, icon, buttons, extra);
        // A nonzero defaultAnswer replaces the fixed answer; the message is still printed.
        return defaultAnswer != 0 ? defaultAnswer : first;
    }
};

} // namespace

template<>
IMessageService &DefaultService<IMessageService>()
{
    static StderrMessageService stderrMessages;
    return stderrMessages;
}

IMessageService &MessageService()
{
    return CService<IMessageService>::Get();
}

IMessageService *SetMessageService(IMessageService *service)
{
    return CService<IMessageService>::Install(service);
}

int ShowMessage(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra)
{
    return MessageService().Show(id, icon, buttons, extra);
}

int AskMessage(
    int id, MsgIcon icon, MsgButtons buttons, int defaultAnswer, const std::string &extra)
{
    return MessageService().ShowWithDefault(id, icon, buttons, extra, defaultAnswer);
}

std::string MessageText(int id, const std::string &extra)
{
    if (id == 0)
        return extra;
    std::string text = LoadString(id);
    // A number missing from the pack still shows something, such as "Message 42".
    if (text.empty())
        text = "Message " + std::to_string(id);
    if (extra.empty())
        return hasPlaceholder(text) ? SafeFormat(text, {}) : text;
    if (hasPlaceholder(text)) {
        if (extra.find(kArgSeparator) == std::string::npos)
            return SafeFormat(text, {Arg(extra)});
        // Values "a" and "b" give first "a", second "b" and third empty; any text after a third
        // separator stays inside the third value.
        const size_t cut = extra.find(kArgSeparator);
        const size_t cut2 = extra.find(kArgSeparator, cut + 1);
        const std::string first = extra.substr(0, cut);
        const std::string second
            = extra.substr(cut + 1, cut2 == std::string::npos ? cut2 : cut2 - cut - 1);
        const std::string third
            = cut2 == std::string::npos ? std::string() : extra.substr(cut2 + 1);
        return SafeFormat(text, {Arg(first), Arg(second), Arg(third)});
    }
    // Without a placeholder, extra is shown on its own line below the text.
    return text + "\n" + extra;
}

std::string MessageArgs(std::initializer_list<std::string> values)
{
    std::string joined;
    for (const std::string &value : values) {
        if (&value != values.begin())
            joined += kArgSeparator;
        joined += value;
    }
    return joined;
}
