#include "MessageService.h"

#include "LanguagePack.h"
#include "SafeFormat.h"

#include <cstdio>

namespace {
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
        std::fprintf(stderr, "tessel: %s\n", MessageText(id, extra).c_str());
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

std::string MessageText(int id, const std::string &extra)
{
    if (id == 0)
        return extra;
    std::string text = LoadString(id);
    if (text.empty())
        text = "Message " + std::to_string(id);
    if (extra.empty())
        return hasPlaceholder(text) ? SafeFormat(text, {}) : text;
    if (hasPlaceholder(text))
        return SafeFormat(text, {Arg(extra)});
    return text + "\n" + extra;
}
