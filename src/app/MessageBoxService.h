#pragma once

#include "MessageService.h"

// Message boxes as windows: the text of the language pack, the icon and the
// buttons the caller asked for, over the window in front.
class CMessageBoxService : public IMessageService
{
public:
    int Show(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra) override;
    int ShowWithDefault(int id,
                        MsgIcon icon,
                        MsgButtons buttons,
                        const std::string &extra,
                        int defaultAnswer) override;
};
