#pragma once

#include "MessageService.h"

#include <QString>

class QMessageBox;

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

    // The text with break chances in its long words, so that the box wraps
    // a long path rather than cutting it.
    static QString Wrappable(const QString &text);
    // The box's buttons with the texts of the pack in use.
    static void UsePackButtons(QMessageBox &box);
};
