#pragma once

#include "MessageService.h"
#include "ScopedService.h"

#include <deque>
#include <string>
#include <vector>

// Answers message boxes from a script and records every one shown.
// Installs itself for its lifetime.
class ScriptedMessageService : public IMessageService
{
public:
    struct Shown
    {
        int id;
        MsgIcon icon;
        MsgButtons buttons;
        std::string extra;
        int defaultAnswer; // the answer of Enter the caller asked for; 0 for none
    };

    // A planned answer: the user presses Enter, choosing the default button.
    static constexpr int kEnter = -1;

    ScriptedMessageService();
    ~ScriptedMessageService() override;

    // Answers for the next boxes, in order (kEnter: the default button, else
    // the first); past the script, boxes are answered IDOK (or IDNO for a
    // question, IDCANCEL for retry/cancel).
    void Plan(std::initializer_list<int> answers);

    int Show(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra) override;
    int ShowWithDefault(int id,
                        MsgIcon icon,
                        MsgButtons buttons,
                        const std::string &extra,
                        int defaultAnswer) override;

    const std::vector<Shown> &Messages() const { return m_shown; }
    std::vector<int> Ids() const;
    void Clear() { m_shown.clear(); }

private:
    std::deque<int> m_answers;
    std::vector<Shown> m_shown;
    CScopedService<IMessageService> m_installed{*this};
};
