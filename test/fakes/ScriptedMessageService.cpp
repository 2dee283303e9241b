/*
 * Stands in for message boxes: each box is recorded, then answered by the next planned answer,
 * with kEnter resolved to the box's default, or by a fixed per-button fallback once the script
 * runs out.
 */
#include "ScriptedMessageService.h"

ScriptedMessageService::ScriptedMessageService() = default;

ScriptedMessageService::~ScriptedMessageService() = default;

void ScriptedMessageService::Plan(std::initializer_list<int> answers)
{
    m_answers.insert(m_answers.end(), answers.begin(), answers.end());
}

int ScriptedMessageService::Show(int id, MsgIcon icon, MsgButtons buttons, const std::string &extra)
{
    // Zero marks that the caller asked for no default button.
    return ShowWithDefault(id, icon, buttons, extra, 0);
}

int ScriptedMessageService::ShowWithDefault(
    int id, MsgIcon icon, MsgButtons buttons, const std::string &extra, int defaultAnswer)
{
    m_shown.push_back({id, icon, buttons, extra, defaultAnswer});
    if (!m_answers.empty()) {
        const int answer = m_answers.front();
        m_answers.pop_front();
        if (answer != kEnter)
            return answer;
        // Example: kEnter on a YesNoCancel box with default IDNO returns IDNO; with default 0 it
        // returns IDYES.
        if (defaultAnswer != 0)
            return defaultAnswer;
        // The first button, as a box without a default of its own takes it.
        switch (buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return IDYES;
        case MsgButtons::RetryCancel:
            return IDRETRY;
        case MsgButtons::AbortRetryIgnore:
            return IDABORT;
        default:
            return IDOK;
        }
    }
    // Unlike with kEnter, OkCancel falls back to IDCANCEL here and AbortRetryIgnore to IDABORT.
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return IDNO;
    case MsgButtons::RetryCancel:
    case MsgButtons::OkCancel:
        return IDCANCEL;
    case MsgButtons::AbortRetryIgnore:
        return IDABORT;
    default:
        return IDOK;
    }
}

std::vector<int> ScriptedMessageService::Ids() const
{
    std::vector<int> ids;
    for (const Shown &s : m_shown)
        ids.push_back(s.id);
    return ids;
}
